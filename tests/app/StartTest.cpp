// Starting VN2.EXE as a user would and finding its main window.
#include <windows.h>

#include <gtest/gtest.h>

#include "WinWait.h"

namespace {

using vornel::test::PumpUntil;
using vornel::test::WaitForTopWindow;

// The editor started as its own process; ended by force if a test leaves it.
class EditorProcess {
 public:
  EditorProcess()
  {
    STARTUPINFO si{};
    si.cb = sizeof si;
    char commandLine[] = "VN2.EXE";
    started_ = CreateProcess(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &si, &info_) != 0;
  }
  ~EditorProcess()
  {
    if (!started_)
      return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
      TerminateProcess(info_.hProcess, 99);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  bool Started() const { return started_; }
  bool Ended() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0; }
  DWORD ExitCode() const
  {
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION info_{};
  bool started_ = false;
};

TEST(StartTest, ShowsItsWindowAndEndsWhenClosed)
{
  EditorProcess editor;
  ASSERT_TRUE(editor.Started()) << "error " << GetLastError();

  HWND frame = WaitForTopWindow("VNMDIFrame", "Vornel");
  ASSERT_NE(frame, nullptr);

  PostMessage(frame, WM_CLOSE, 0, 0);
  ASSERT_TRUE(PumpUntil([&] { return editor.Ended(); }));
  EXPECT_EQ(editor.ExitCode(), 0u);
}

}  // namespace
