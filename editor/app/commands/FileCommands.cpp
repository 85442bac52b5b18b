/*
 * Handlers of the File menu and the helpers that open windows. New and Open both end in
 * frame.OpenWaveWindow. New passes a WaveBuffer with an empty header and the format from the New
 * File record. Open passes null and then loads the path into the returned window. Open and Save As
 * both load the dialog's filter from the module and show a message when that fails.
 */
#include "FileCommands.h"

#include <string>

#include "CommandSupport.h"
#include "FileDialogs.h"
#include "NewFormatDialog.h"
#include "owl/Application.h"

namespace {

constexpr char kOpenMaskFailed[] = "Error Loading 'Open' File Mask.";
constexpr char kSaveAsFailed[] = "Error while loading 'Save As' information.";

}  // namespace

void FileNew(TMainFrame& frame)
{
  TApplication* app = frame.GetApplication();
  if (app->ExecDialog(new TNewFormatDialog(&frame, frame.DialogSettings.NewFormat)) != IDOK)
    return;
  OpenNewFile(frame);
}

void OpenNewFile(TMainFrame& frame)
{
  PCMWAVEFORMAT format = NewFileFormat(frame.DialogSettings.NewFormat);
  WAVEHDR header{};
  // The buffer holds zero samples. Its header and format are locals, valid only for the duration
  // of the OpenWaveWindow call.
  const WaveBuffer newFile{&header, &format, 0, 0};
  frame.OpenWaveWindow(&newFile);
}

void FileOpen(TMainFrame& frame)
{
  char filter[kFileNameSize];
  if (!LoadFileFilter(frame.GetModule(), filter)) {
    ShowMessage(frame, kOpenMaskFailed);
    return;
  }
  const FileDialogSetup setup{frame.HWindow, filter, 1, frame.LastDir,
                              OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST};
  std::string path;
  if (!ChooseOpenPath(setup, path))
    return;
  // LastDir changes only after a path is chosen; lstrcpyn copies at most kLastDirSize - 1
  // characters of it.
  lstrcpyn(frame.LastDir, DriveAndDirectory(path).c_str(), kLastDirSize);
  OpenFile(frame, path.c_str());
}

void FileSave(TMainFrame& frame)
{
  if (TWaveWindow* window = ActiveWaveWindow(frame))
    window->SaveFile(nullptr);
}

void FileSaveAs(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window)
    return;
  char filter[kFileNameSize];
  if (!LoadFileFilter(frame.GetModule(), filter)) {
    ShowMessage(frame, kSaveAsFailed);
    return;
  }
  // Save As starts in the active document's directory rather than LastDir, and leaves LastDir as
  // it is.
  const std::string directory = DriveAndDirectory(window->GetDocument()->GetName());
  const FileDialogSetup setup{frame.HWindow, filter, 0, directory.c_str(), OFN_OVERWRITEPROMPT};
  std::string path;
  if (ChooseSavePath(setup, path))
    window->SaveFile(path.c_str());
}

void Exit(TMainFrame& frame)
{
  frame.CloseWindow();
}

void OpenFile(TMainFrame& frame, const char* path)
{
  // The frame's drawing is held while the window is made and loaded; LockWindowUpdate(nullptr)
  // releases it even when no window was made.
  LockWindowUpdate(frame.HWindow);
  if (TWaveWindow* window = frame.OpenWaveWindow(nullptr))
    window->LoadFile(path);
  LockWindowUpdate(nullptr);
}
