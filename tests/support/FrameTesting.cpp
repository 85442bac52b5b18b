/*
 * Shared fixtures for the editor's tests. FrameTest builds a TMainFrame on a settings file in its
 * temporary folder and hands it to FrameApp, whose MainWindow owns it until DeleteMainWindow.
 * TestWaveWindow children report their opening, closing and destruction to that frame. MakeFrame
 * must come before OpenWaveWindow, Command, MessageArea or Pane, because they all use `frame`.
 * SettingsFileGuard and EditorProcess wrap the editor run as its own program: one puts the Windows
 * directory's settings file aside, the other ends the process if a test leaves it running.
 */
#include "FrameTesting.h"

#include <filesystem>
#include <fstream>

#include "Bwcc.h"
#include "ResourceIds.h"
#include "WaveBytes.h"
#include "WinWait.h"
#include "Zeltcc.h"

namespace apptest {

FrameApp::FrameApp()
    : TApplication("Vornel", GetModuleHandle(nullptr), nullptr, nullptr, SW_SHOWNORMAL)
{
  BwccGetVersion();
  GETZELTVERSION();
}

FrameApp::~FrameApp()
{
  DeleteMainWindow();
}

void FrameApp::DeleteMainWindow()
{
  // Clearing MainWindow keeps the destructor's second call from deleting the same frame again.
  delete MainWindow;
  MainWindow = nullptr;
  MSG quit;
  // With WM_QUIT as both filter bounds, only quit messages are removed, one per pass, until none
  // remain; other queued messages stay for later pumping.
  while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

TestWaveWindow::TestWaveWindow(TMainFrame* frame) : TWindow(frame, ""), frame_(frame)
{
  // The window counts itself in at construction; CanClose counts it out, and WM_DESTROY reports
  // the document separately.
  frame->WaveWindowOpened();
  Attr.W = 300;
  Attr.H = 200;
}

bool TestWaveWindow::CanClose()
{
  // A refused close skips WaveWindowClosed, so the frame's count stays unchanged.
  if (!AllowClose)
    return false;
  frame_->WaveWindowClosed();
  return true;
}

void TestWaveWindow::HandleMessage(TMessage& msg)
{
  // The frame is told before TWindow's own handling runs, while Document is still a live member.
  if (msg.Message == WM_DESTROY)
    frame_->WaveWindowGone(Document);
  TWindow::HandleMessage(msg);
}

namespace {

BOOL WINAPI NoHelpViewer(HWND, LPCSTR, UINT, ULONG_PTR)
{
  // Every help request is answered as shown, so no viewer ever opens.
  return TRUE;
}

}  // namespace

// folder is declared before settingsFile, so the temporary folder exists when the path is built;
// savedHelp is copied before the body replaces Help.
FrameTest::FrameTest() : savedHelp(TheHelpPlatform), settingsFile(folder.File("VORNEL.INI"))
{
  TheHelpPlatform.Help = NoHelpViewer;
}

FrameTest::~FrameTest()
{
  TheHelpPlatform = savedHelp;
}

TMainFrame* FrameTest::MakeFrame(TMainFrame* unmade)
{
  frame = unmade ? unmade
                 : new TMainFrame("Vornel", MAKEINTRESOURCE(IDM_NO_FILE), settingsFile.c_str());
  app.MainWindow = app.MakeWindow(frame);
  // A null MainWindow means window creation failed, and the test gets null instead of a frame.
  if (!app.MainWindow)
    frame = nullptr;
  return frame;
}

TMainFrame* FrameTest::MakeScriptedFrame()
{
  return MakeFrame(
      new TMainFrame("Vornel", MAKEINTRESOURCE(IDM_NO_FILE), settingsFile.c_str(), driver));
}

void FrameTest::DeleteFrame()
{
  app.DeleteMainWindow();
  frame = nullptr;
}

TestWaveWindow* FrameTest::OpenWaveWindow(const char* name, int samples)
{
  auto* window = new TestWaveWindow(frame);
  if (samples >= 0) {
    const std::string path = folder.File(name);
    // The document counts two bytes fewer samples than the data chunk has.
    vornel::test::WriteBytes(path, vornel::test::MonoWave(vornel::test::Ramp(samples + 2)));
    // A failed load is recorded as a test failure, but the window is still created and returned.
    if (window->Document.Load(path.c_str()) != 1)
      ADD_FAILURE() << "the test document did not load";
  } else {
    // A negative count writes no file and loads the document with no path.
    window->Document.Load();
  }
  return static_cast<TestWaveWindow*>(app.MakeWindow(window));
}

void FrameTest::Command(int id)
{
  // SendMessage returns only after the frame has handled the command.
  SendMessage(frame->HWindow, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

std::string FrameTest::MessageArea() const
{
  return frame->StatusBar->GetPaneText(TStatusBar::kMaxPanes);
}

std::string FrameTest::Pane(int index) const
{
  return frame->StatusBar->GetPaneText(index);
}

SettingsFileGuard::SettingsFileGuard()
{
  char windows[MAX_PATH];
  GetWindowsDirectory(windows, MAX_PATH);
  path_ = std::string(windows) + "\\VORNEL.INI";
  backup_ = path_ + ".test-backup";
  std::error_code ignored;
  // A backup left by a killed test is restored first and then set aside again below, so the user's
  // original ends up in the backup and the killed test's settings are overwritten.
  if (std::filesystem::exists(backup_))
    std::filesystem::rename(backup_, path_, ignored);
  if (std::filesystem::exists(path_))
    std::filesystem::rename(path_, backup_, ignored);
}

SettingsFileGuard::~SettingsFileGuard()
{
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  // When no backup exists, the settings file stays absent after the test's copy is removed.
  if (std::filesystem::exists(backup_))
    std::filesystem::rename(backup_, path_, ignored);
}

EditorProcess::EditorProcess()
{
  STARTUPINFO si{};
  si.cb = sizeof si;
  // CreateProcess may write into the command line, so it needs a writable array, not a literal.
  char commandLine[] = "VN2.EXE";
  started_ = CreateProcess(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                           &info_) != 0;
}

EditorProcess::~EditorProcess()
{
  if (!started_)
    return;
  // A zero timeout only polls; a process still running is killed with code 99 and given up to five
  // seconds to end.
  if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(info_.hProcess, 99);
    WaitForSingleObject(info_.hProcess, 5000);
  }
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

bool EditorProcess::WaitForEnd()
{
  return vornel::test::PumpUntil(
      [&] { return WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0; });
}

DWORD EditorProcess::ExitCode() const
{
  DWORD code = 0;
  // If the query fails, the result is 0.
  GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

std::vector<HWND> TopWindowsOfClass(const char* className)
{
  std::vector<HWND> found;
  HWND window = nullptr;
  // Each call resumes the search after the window found last, until none is left.
  while ((window = FindWindowEx(nullptr, window, className, nullptr)) != nullptr)
    found.push_back(window);
  return found;
}

RECT RectIn(HWND window, HWND parent)
{
  RECT rect;
  GetWindowRect(window, &rect);
  // Both corners are mapped from screen coordinates to the parent's client coordinates.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace apptest
