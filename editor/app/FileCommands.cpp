// The File commands of the frame: New, Open, Save and Save As, and the
// files dropped on the frame from the file manager. Each file opens in a
// wave window of its own; the document reads and writes WAV or VOC by the
// extension of its name.
#include "MainFrame.h"

#include <string>
#include <vector>

#include "Bwcc.h"
#include "FileDialogs.h"
#include "NewFormatDialog.h"
#include "WaveWindow.h"
#include "owl/Application.h"

namespace {

constexpr char kOpenMaskFailed[] = "Error Loading 'Open' File Mask.";
constexpr char kSaveAsFailed[] = "Error while loading 'Save As' information.";

// DragQueryFile's index that asks for the number of files.
constexpr UINT kCountFiles = 0xFFFFFFFF;

}  // namespace

TWaveWindow* TMainFrame::CreateWaveWindow(const WaveBuffer* newFile)
{
  WaveWindowOpened();
  return new TWaveWindow(this, "", newFile);
}

TWaveWindow* TMainFrame::OpenWaveWindow(const WaveBuffer* newFile)
{
  return static_cast<TWaveWindow*>(GetApplication()->MakeWindow(CreateWaveWindow(newFile)));
}

void TMainFrame::CmFileNew()
{
  if (GetApplication()->ExecDialog(new TNewFormatDialog(this, DialogSettings.NewFormat)) != IDOK)
    return;
  PCMWAVEFORMAT format = NewFileFormat(DialogSettings.NewFormat);
  WAVEHDR header{};
  const WaveBuffer newFile{&header, &format, 0, 0};
  OpenWaveWindow(&newFile);
}

void TMainFrame::CmFileOpen()
{
  char filter[kFileNameSize];
  if (!LoadFileFilter(GetModule(), filter)) {
    BwccMessageBox(HWindow, kOpenMaskFailed, "Vornel", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  const FileDialogSetup setup{HWindow, filter, 1, LastDir,
                              OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST};
  std::string path;
  if (!ChooseOpenPath(setup, path))
    return;
  lstrcpyn(LastDir, DriveAndDirectory(path).c_str(), kLastDirSize);
  OpenFile(path.c_str());
}

void TMainFrame::CmFileSave()
{
  if (auto* window = dynamic_cast<TWaveWindow*>(ActiveWaveWindow()))
    window->SaveFile(nullptr);
}

void TMainFrame::CmFileSaveAs()
{
  auto* window = dynamic_cast<TWaveWindow*>(ActiveWaveWindow());
  if (!window)
    return;
  char filter[kFileNameSize];
  if (!LoadFileFilter(GetModule(), filter)) {
    BwccMessageBox(HWindow, kSaveAsFailed, "Vornel", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  const std::string directory = DriveAndDirectory(window->GetDocument()->GetName());
  const FileDialogSetup setup{HWindow, filter, 0, directory.c_str(), OFN_OVERWRITEPROMPT};
  std::string path;
  if (ChooseSavePath(setup, path))
    window->SaveFile(path.c_str());
}

void TMainFrame::OpenFile(const char* path)
{
  LockWindowUpdate(HWindow);
  if (TWaveWindow* window = OpenWaveWindow(nullptr))
    window->LoadFile(path);
  LockWindowUpdate(nullptr);
}

// Only names that end exactly in ".WAV" or ".VOC" open, as dropped; the
// others are refused one by one. Dropping on the minimised frame with no
// file open restores it first.
void TMainFrame::WMDropFiles(HDROP drop)
{
  const UINT count = DragQueryFile(drop, kCountFiles, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::vector<char> path(DragQueryFile(drop, i, nullptr, 0) + 1);
    DragQueryFile(drop, i, path.data(), static_cast<UINT>(path.size()));
    const std::string extension = Extension(path.data());
    if (extension != ".WAV" && extension != ".VOC") {
      RejectDroppedFile(path.data());
      continue;
    }
    if (IsIconic(HWindow) && OpenWindowCount == 0)
      ShowWindow(HWindow, SW_SHOWNORMAL);
    OpenFile(path.data());
  }
  DragFinish(drop);
}

void TMainFrame::RejectDroppedFile(const char* /*path*/)
{
  MessageBeep(MB_ICONEXCLAMATION);
}
