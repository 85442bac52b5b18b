// Window objects that record what the layer does to them, and helpers that
// drive the message loop and modal dialogs the way a user would.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "owl/Application.h"
#include "owl/Dialog.h"
#include "owl/Mdi.h"
#include "owl/Window.h"

namespace owltest {

// An application whose main window comes from a function and whose error
// reports are recorded instead of shown.
class TestApp : public TApplication {
 public:
  explicit TestApp(std::function<TWindowsObject*()> makeMain = nullptr);
  // Also discards the loop's end that a main window closed outside Run asked
  // for, so that the next test's loop runs.
  ~TestApp() override;
  void InitMainWindow() override;
  void Error(int errorCode) override { Errors.push_back(errorCode); }

  std::function<TWindowsObject*()> MakeMain;  // the main window object
  std::vector<int> Errors;                    // every error reported
  int InitMainWindowCalls = 0;
};

// A command as a window received it.
struct Command {
  int Id;
  WORD Code;       // HIWORD(wParam): 0 menu, 1 accelerator, else a notification
  LPARAM Control;  // the control's window, 0 for menus and accelerators
};

// An MDI frame that records its commands, may refuse to close, and runs a
// script of steps inside the message loop: each step runs after everything
// the previous step posted has been handled.
class TestFrame : public TMDIFrame {
 public:
  explicit TestFrame(std::vector<std::function<void()>> steps = {});
  void SetupWindow() override;
  bool CanClose() override;

  std::vector<Command> Commands;
  std::vector<std::function<void()>> Steps;
  bool AllowClose = true;
  int CloseAsked = 0;
  bool* Deleted = nullptr;  // set to true by the destructor
  ~TestFrame() override;

 protected:
  void HandleMessage(TMessage& msg) override;
  void HandleCommand(int id, TMessage& msg) override;

 private:
  size_t nextStep_ = 0;
};

// An MDI child (or plain window) that records its activations and close
// questions and may refuse to close.
class TestChild : public TWindow {
 public:
  TestChild(TWindowsObject* parent, const char* title, bool* deleted = nullptr);
  ~TestChild() override;
  bool CanClose() override;
  void ActivationResponse(bool active, bool iconic) override;

  bool AllowClose = true;
  int CloseAsked = 0;
  std::vector<bool> Activations;  // the `active` argument of each call
  bool* Deleted;
};

// Runs `act` on the visible dialog with `caption` from a timer of this
// thread, so it also works inside a modal dialog's own loop.
class DialogDriver {
 public:
  DialogDriver(const char* caption, std::function<void(HWND)> act);
  ~DialogDriver();
  bool Done() const { return done_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

  const char* caption_;
  std::function<void(HWND)> act_;
  UINT_PTR timer_;
  bool done_ = false;
};

// Presses a push button as a click would.
void Click(HWND dialog, int id);

// Makes the custom-control kit's classes available: loads BWCC.DLL when it
// lies beside the test, else registers stand-ins over the system's button
// and static classes. Returns whether the real kit is loaded.
bool LoadKit();

// The window's class name.
std::string ClassOf(HWND window);

}  // namespace owltest
