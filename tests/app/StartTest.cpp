// VN2.EXE started as a user would: its frame, its exit status, a second
// start, and the settings file it keeps in the Windows directory. With
// VORNEL_SHOTS set to a folder, the first start and the first file opened
// on it are saved there as pictures.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "CommandIds.h"
#include "DialogUser.h"
#include "FrameSettings.h"
#include "FrameTesting.h"
#include "TempDir.h"
#include "WaveBytes.h"
#include "WinWait.h"
#include "WindowShot.h"

namespace apptest {
namespace {

using vornel::test::PumpUntil;
using vornel::test::WaitForTopWindow;

// A plain window of the test, put above everything else.
class CoveringWindow {
 public:
  CoveringWindow()
  {
    window_ = CreateWindowEx(0, "STATIC", "Cover", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                             nullptr, GetModuleHandle(nullptr), nullptr);
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  ~CoveringWindow() { DestroyWindow(window_); }
  HWND Handle() const { return window_; }

 private:
  HWND window_;
};

// Whether `upper` lies above `lower` in the order of top-level windows.
bool IsAbove(HWND upper, HWND lower)
{
  for (HWND window = GetWindow(lower, GW_HWNDPREV); window;
       window = GetWindow(window, GW_HWNDPREV)) {
    if (window == upper)
      return true;
  }
  return false;
}

std::string ReadKey(const std::string& file, const char* key)
{
  char text[200] = "";
  GetPrivateProfileString("Vornel", key, "(missing)", text, sizeof text, file.c_str());
  return text;
}

RECT WindowRect(HWND window)
{
  RECT rect;
  GetWindowRect(window, &rect);
  return rect;
}

TEST(StartTest, ShowsItsWindowAndEndsWhenClosed)
{
  SettingsFileGuard settings;
  EditorProcess editor;
  ASSERT_TRUE(editor.Started()) << "error " << GetLastError();

  HWND frame = WaitForTopWindow(kFrameClass, "Vornel");
  ASSERT_NE(frame, nullptr);

  PostMessage(frame, WM_CLOSE, 0, 0);
  ASSERT_TRUE(editor.WaitForEnd());
  EXPECT_EQ(editor.ExitCode(), 0u);
}

TEST(StartTest, ExitFromTheMenuEndsWithStatusZero)
{
  SettingsFileGuard settings;
  EditorProcess editor;
  HWND frame = WaitForTopWindow(kFrameClass, "Vornel");
  ASSERT_NE(frame, nullptr);
  PostMessage(frame, WM_COMMAND, MAKEWPARAM(CM_EXIT_NOFILE, 0), 0);
  ASSERT_TRUE(editor.WaitForEnd());
  EXPECT_EQ(editor.ExitCode(), 0u);
}

TEST(StartTest, SecondStartBringsTheFirstToTheTopAndEnds)
{
  SettingsFileGuard settings;
  EditorProcess first;
  HWND frame = WaitForTopWindow(kFrameClass, "Vornel");
  ASSERT_NE(frame, nullptr);
  CoveringWindow cover;
  ASSERT_TRUE(IsAbove(cover.Handle(), frame));

  EditorProcess second;
  ASSERT_TRUE(second.Started());
  ASSERT_TRUE(second.WaitForEnd());
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_EQ(TopWindowsOfClass(kFrameClass).size(), 1u) << "no second frame";
  EXPECT_TRUE(PumpUntil([&] { return IsAbove(frame, cover.Handle()); }));

  PostMessage(frame, WM_CLOSE, 0, 0);
  ASSERT_TRUE(first.WaitForEnd());
  EXPECT_EQ(first.ExitCode(), 0u);
}

TEST(StartTest, KeepsItsPlacementInTheSettingsFile)
{
  SettingsFileGuard settings;
  WritePrivateProfileString("Vornel", "MainX", "40", settings.Path().c_str());
  WritePrivateProfileString("Vornel", "MainY", "30", settings.Path().c_str());
  WritePrivateProfileString("Vornel", "MainW", "640", settings.Path().c_str());
  WritePrivateProfileString("Vornel", "MainH", "480", settings.Path().c_str());
  {
    EditorProcess editor;
    HWND frame = WaitForTopWindow(kFrameClass, "Vornel");
    ASSERT_NE(frame, nullptr);
    const RECT rect = WindowRect(frame);
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(rect.right - rect.left, 640);
    EXPECT_EQ(rect.bottom - rect.top, 480);

    MoveWindow(frame, 60, 50, 720, 540, TRUE);
    PostMessage(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(editor.WaitForEnd());
  }
  EXPECT_EQ(ReadKey(settings.Path(), "MainX"), "60");
  EXPECT_EQ(ReadKey(settings.Path(), "MainY"), "50");
  EXPECT_EQ(ReadKey(settings.Path(), "MainW"), "720");
  EXPECT_EQ(ReadKey(settings.Path(), "MainH"), "540");
  // No directory was chosen: the default "\" is written as a blank.
  EXPECT_EQ(ReadKey(settings.Path(), "LastDir"), "");
}

// Without a settings file the frame opens at a size to work in, and the
// first file opened shows its waveform in a window with room for it.
TEST(StartTest, FirstStartOpensAUsableFrameAndTheFirstFileShowsInIt)
{
  SettingsFileGuard settings;
  vornel::test::TempDir folder;
  const std::string path = folder.File("FIRST.WAV");
  vornel::test::WriteBytes(path, vornel::test::MonoWave(vornel::test::Ramp(4000)));
  EditorProcess editor;
  HWND frame = WaitForTopWindow(kFrameClass, "Vornel");
  ASSERT_NE(frame, nullptr);

  RECT work{};
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  const RECT expected = OpeningPlacement(FrameSettings{}, work);
  const RECT rect = WindowRect(frame);
  EXPECT_EQ(rect.left, expected.left);
  EXPECT_EQ(rect.top, expected.top);
  EXPECT_EQ(rect.right, expected.right);
  EXPECT_EQ(rect.bottom, expected.bottom);
  EXPECT_GE(rect.right - rect.left, (work.right - work.left) / 2);
  vornel::test::SaveWindowShot(frame, "first-start");

  PostMessage(frame, WM_COMMAND, MAKEWPARAM(CM_FILE_OPEN, 0), 0);
  HWND open = vornel::test::WaitForDialog("Open", 10000, editor.ProcessId());
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(vornel::test::ChooseFileName(open, path));
  HWND client = FindWindowEx(frame, nullptr, "MDICLIENT", nullptr);
  HWND wave = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    wave = FindWindowEx(client, nullptr, "VNMDIChild", nullptr);
    return wave != nullptr && IsWindowVisible(wave);
  }));
  RECT waveClient{};
  ASSERT_TRUE(PumpUntil([&] {
    GetClientRect(wave, &waveClient);
    return waveClient.right >= 200 && waveClient.bottom >= 100;
  })) << "the wave window's client area is "
      << waveClient.right << " x " << waveClient.bottom;
  PumpUntil([] { return false; }, 500);
  vornel::test::SaveWindowShot(frame, "first-file");

  PostMessage(frame, WM_CLOSE, 0, 0);
  ASSERT_TRUE(editor.WaitForEnd());
}

}  // namespace
}  // namespace apptest
