// The application object: the run sequence, the main window and the message
// loop with its keyboard pre-translation chain.
//
// Run: InitApplication, InitInstance (InitMainWindow names the main window
// object, which is then created and shown), the message loop until WM_QUIT,
// whose parameter becomes Status, the exit status. One application object
// exists at a time; window objects reach it through GetApplication.
#pragma once

#include <windows.h>

#include <string>

class TDialog;
class TWindowsObject;

class TApplication {
 public:
  TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine,
               int cmdShow);
  // Deletes the main window object and with it every window object below it.
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  static TApplication* Current() { return current_; }

  std::string Name;
  HINSTANCE hInstance;
  HINSTANCE hPrevInstance;
  LPSTR lpCmdLine;
  int nCmdShow;
  TWindowsObject* MainWindow = nullptr;
  HACCEL HAccTable = nullptr;              // accelerators translated for the main window
  TWindowsObject* KBHandlerWnd = nullptr;  // window with dialog-style keyboard navigation
  int Status = 0;                          // an EM_ error state, or the exit status

  // The run sequence; returns Status.
  int Run();
  virtual void InitApplication() {}
  // Calls InitMainWindow, creates the main window and shows it with nCmdShow;
  // Status becomes EM_INVALIDMAINWINDOW when that fails.
  virtual void InitInstance();
  // Constructs the main window object (not its window) into MainWindow.
  virtual void InitMainWindow();
  virtual bool CanClose();

  // Creates the object's window; on failure reports it, deletes the object
  // and returns null.
  TWindowsObject* MakeWindow(TWindowsObject* window);
  // Runs the dialog modally, deletes it and returns its result (IDCANCEL,
  // after a report, when it could not run).
  int ExecDialog(TDialog* dialog);
  void SetKBHandler(TWindowsObject* window) { KBHandlerWnd = window; }
  // Reports an EM_ error state to the user.
  virtual void Error(int errorCode);

 protected:
  virtual void MessageLoop();
  // The pre-translation chain; true when a step took the message.
  virtual bool ProcessAppMsg(MSG& msg);
  bool ProcessDlgMsg(MSG& msg);
  bool ProcessMDIAccels(MSG& msg);
  bool ProcessAccels(MSG& msg);

 private:
  static TApplication* current_;
};
