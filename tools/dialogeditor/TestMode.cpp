// Test mode: the designed dialog made by the dialog manager from its
// template bytes, with the live controls of every class the program has
// registered (the library's among them, once it is loaded).
#include "TestMode.h"

#include <new>

#include "DialogTemplate.h"
#include "ZeltccStyles.h"

namespace {

constexpr char kTestModeCaption[] = "Test Dialog";
constexpr char kCannotTest[] = "The dialog cannot be shown.";
constexpr char kStandardButtonClass[] = "Button";
constexpr char kLibraryButtonClass[] = "ZELTButton";
constexpr int kClassNameChars = 64;
// DS_NOFAILCREATE: a control whose class is missing is left out rather
// than failing the whole dialog.
constexpr uint32_t kNoFailCreate = 0x0010;

// The dialog as test mode shows it. A menu and a window class are the
// designed program's resources, which the editor does not have: they are
// left out so that the dialog still opens; so is every control whose class
// the program lacks. A dialog designed as a child window runs as a window
// of its own: inside the editor, which its modal loop disables, the
// designer could not reach it. The controls stay exactly as designed.
DialogResource TestedDialog(const DialogResource& designed)
{
  DialogResource tested = designed;
  tested.menu.clear();
  tested.windowClass.clear();
  tested.style.value |= kNoFailCreate;
  if (tested.style.value & WS_CHILD)
    tested.style.value = (tested.style.value & ~WS_CHILD) | WS_POPUP;
  return tested;
}

// One of the dialog's own push buttons: a standard push or default push
// button, or the library's push button that does not stay down.
bool IsPushButton(HWND control)
{
  char className[kClassNameChars] = "";
  GetClassName(control, className, kClassNameChars);
  const auto style = static_cast<DWORD>(GetWindowLongPtr(control, GWL_STYLE));
  if (lstrcmpi(className, kStandardButtonClass) == 0) {
    const DWORD type = style & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
  }
  return lstrcmpi(className, kLibraryButtonClass) == 0 && !(style & WBS_STATEBUTTON);
}

// Esc (and the system menu's Close) comes as a click on IDCANCEL; a push
// button closes the dialog whatever its id. A designed field or list with
// Cancel's id sends notifications of its own, which leave it open.
void TestDialog_OnCommand(HWND dialog, WORD id, WORD code, HWND control)
{
  if (code != BN_CLICKED)
    return;
  if (id == IDCANCEL || (control && IsPushButton(control)))
    EndDialog(dialog, id);
}

INT_PTR CALLBACK TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      TestDialog_OnCommand(dialog, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void RunTestDialog(HWND owner, const DialogResource& dialog)
{
  std::vector<uint8_t> bytes;
  try {
    bytes = DialogTemplateBytes(TestedDialog(dialog));
  } catch (const std::bad_alloc&) {
    bytes.clear();
  }
  // The dialog manager reads the template in WORDs and DWORDs: a vector's
  // buffer is aligned for both.
  const INT_PTR result =
      bytes.empty() ? -1
                    : DialogBoxIndirectParam(GetModuleHandle(nullptr),
                                             reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()), owner,
                                             TestDialogProc, 0);
  if (result == -1)
    MessageBox(owner, kCannotTest, kTestModeCaption, MB_OK | MB_ICONEXCLAMATION);
}
