// DLGEDIT.EXE: the dialog editor for the controls of ZELTCC.DLL, which it
// loads from its own folder or the system's search path.
#include <windows.h>

#include "DesignLibrary.h"
#include "DialogEditor.h"

namespace {

constexpr char kLibraryName[] = "ZELTCC.DLL";
constexpr char kCaption[] = "ZELT Dialog Editor";

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
  DesignLibrary library(kLibraryName);
  if (!library.Loaded()) {
    MessageBox(nullptr, "ZELTCC.DLL could not be loaded.", kCaption, MB_OK | MB_ICONSTOP);
    return 1;
  }
  if (!RegisterDialogEditor(instance))
    return 1;
  HWND editor = CreateDialogEditor(instance, library, true);
  if (!editor)
    return 1;
  ShowWindow(editor, show);
  MSG message;
  while (GetMessage(&message, nullptr, 0, 0) > 0) {
    if (TranslateEditorKeys(editor, message))
      continue;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return 0;
}
