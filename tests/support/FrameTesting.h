// What the editor's tests share: an application that records its error
// reports, a frame made through the library with a settings file of the
// test's own, wave windows that stand in for the real ones, the editor
// started as its own process, and a guard around the settings file in the
// Windows directory that the editor itself reads and writes.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentWindow.h"
#include "HelpCommands.h"
#include "MainFrame.h"
#include "ScriptedDriver.h"
#include "TempDir.h"
#include "WaveDocument.h"
#include "owl/Application.h"
#include "owl/Window.h"

namespace apptest {

// An application for frames made inside the test; error reports are
// recorded instead of shown.
class FrameApp : public TApplication {
 public:
  FrameApp();
  // Deletes the frame as the editor's application does; discards a loop
  // end the frame asked for.
  ~FrameApp() override;
  void DeleteMainWindow();
  void Error(int errorCode) override { Errors.push_back(errorCode); }

  std::vector<int> Errors;
};

// A document host that records the messages it is asked to show.
class TestHost : public DocumentHost {
 public:
  void ShowMessage(const char* text) override { Messages.emplace_back(text); }
  bool AskSaveName(std::string&) override { return false; }

  std::vector<std::string> Messages;
};

// An MDI child of the frame that shows a document and answers the close
// question as told, counting itself in and out of the frame and telling it
// when it goes, as a wave window does.
class TestWaveWindow : public TWindow, public DocumentWindow {
 public:
  explicit TestWaveWindow(TMainFrame* frame);
  TWaveDocument* GetDocument() override { return &Document; }
  ~TestWaveWindow() override = default;
  bool CanClose() override;
  void Paint(HDC, PAINTSTRUCT&) override { ++Paints; }

  bool AllowClose = true;
  int Paints = 0;
  TestHost Host;
  TWaveDocument Document{Host};

 protected:
  void HandleMessage(TMessage& msg) override;

 private:
  TMainFrame* frame_;
};

// A frame made and set up through the library with a settings file in a
// temporary folder, not shown. Its help requests reach no help viewer: they
// are answered as done and forgotten (a test may put recorders in place).
class FrameTest : public testing::Test {
 protected:
  FrameTest();
  ~FrameTest() override;

  // A new frame on the test's settings file (or `unmade`, a frame object
  // the test constructed), its window created; null when that failed.
  TMainFrame* MakeFrame(TMainFrame* unmade = nullptr);
  // The same over the scripted driver, which plays and records without
  // sound.
  TMainFrame* MakeScriptedFrame();
  // Deletes the frame with its windows and the wave device, as the editor
  // does at its end.
  void DeleteFrame();
  // Opens a wave window showing a document: `samples` samples read from a
  // wave file named `name` (no file at all when samples is negative).
  TestWaveWindow* OpenWaveWindow(const char* name = "TONE.WAV", int samples = 1000);
  // WM_COMMAND as the menu sends it.
  void Command(int id);
  // The text of the status bar's message area, and of pane i.
  std::string MessageArea() const;
  std::string Pane(int index) const;

  HelpPlatform savedHelp;  // the editor's own, put back at the end
  vornel::test::TempDir folder;
  std::string settingsFile;
  vornel::test::ScriptedDriver driver;  // outlives the frame
  FrameApp app;
  TMainFrame* frame = nullptr;
};

// The Windows directory's VORNEL.INI, which the editor started as a program
// reads and writes: set aside while a test runs and put back afterwards.
// A copy left by a test that was killed is put back first.
class SettingsFileGuard {
 public:
  SettingsFileGuard();
  ~SettingsFileGuard();
  SettingsFileGuard(const SettingsFileGuard&) = delete;
  SettingsFileGuard& operator=(const SettingsFileGuard&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string backup_;
};

// VN2.EXE started as its own process; ended by force if a test leaves it.
class EditorProcess {
 public:
  EditorProcess();
  ~EditorProcess();
  EditorProcess(const EditorProcess&) = delete;
  EditorProcess& operator=(const EditorProcess&) = delete;

  bool Started() const { return started_; }
  DWORD ProcessId() const { return info_.dwProcessId; }
  // Waits (pumping this thread's messages) until the process has ended.
  bool WaitForEnd();
  DWORD ExitCode() const;

 private:
  PROCESS_INFORMATION info_{};
  bool started_ = false;
};

// The frame's class name.
constexpr char kFrameClass[] = "VNMDIFrame";

// Every top-level window of the class, visible or not.
std::vector<HWND> TopWindowsOfClass(const char* className);

// The window's rectangle relative to the client area of `parent`.
RECT RectIn(HWND window, HWND parent);

}  // namespace apptest
