// The run sequence, the message loop and its pre-translation chain.
#include "Application.h"

#include "Dialog.h"
#include "Mdi.h"
#include "Window.h"

#include <cstdio>

TApplication* TApplication::current_ = nullptr;

TApplication::TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance,
                           LPSTR cmdLine, int cmdShow)
    : Name(name ? name : ""),
      hInstance(instance),
      hPrevInstance(prevInstance),
      lpCmdLine(cmdLine),
      nCmdShow(cmdShow)
{
  current_ = this;
}

TApplication::~TApplication()
{
  if (MainWindow) {
    const bool hadWindow = MainWindow->HWindow != nullptr;
    MainWindow->Destroy();
    delete MainWindow;
    // The main window's destruction asked for the end of a loop that no
    // longer runs; a later loop of this thread must not end at once.
    MSG quit;
    if (hadWindow)
      PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
  if (current_ == this)
    current_ = nullptr;
}

int TApplication::Run()
{
  if (!hPrevInstance)
    InitApplication();
  if (Status == 0)
    InitInstance();
  if (Status == 0)
    MessageLoop();
  return Status;
}

void TApplication::InitInstance()
{
  InitMainWindow();
  MainWindow = MakeWindow(MainWindow);
  if (MainWindow)
    MainWindow->Show(nCmdShow);
  else
    Status = EM_INVALIDMAINWINDOW;
}

void TApplication::InitMainWindow()
{
  MainWindow = new TWindow(nullptr, Name.c_str());
}

bool TApplication::CanClose()
{
  return !MainWindow || MainWindow->CanClose();
}

TWindowsObject* TApplication::MakeWindow(TWindowsObject* window)
{
  if (!window)
    return nullptr;
  if (window->Create())
    return window;
  Error(window->Status != 0 ? window->Status : EM_INVALIDWINDOW);
  delete window;
  return nullptr;
}

int TApplication::ExecDialog(TDialog* dialog)
{
  if (!dialog)
    return IDCANCEL;
  int result = dialog->Execute();
  if (result < 0) {
    Error(dialog->Status != 0 ? dialog->Status : EM_INVALIDWINDOW);
    result = IDCANCEL;
  }
  delete dialog;
  return result;
}

void TApplication::Error(int errorCode)
{
  char text[80];
  std::snprintf(text, sizeof text, "A window could not be created (error %d).", errorCode);
  MessageBox(nullptr, text, Name.c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

// No idle work: an empty queue just waits.
void TApplication::MessageLoop()
{
  MSG msg{};
  while (GetMessage(&msg, nullptr, 0, 0) > 0) {
    if (!ProcessAppMsg(msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  Status = static_cast<int>(msg.wParam);
}

// The order of the steps depends on the keyboard handler: without one, MDI
// system keys and accelerators; an MDI child handler puts its dialog keys
// between the two; any other handler takes its dialog keys first.
bool TApplication::ProcessAppMsg(MSG& msg)
{
  if (!KBHandlerWnd)
    return ProcessMDIAccels(msg) || ProcessAccels(msg);
  const HWND handler = KBHandlerWnd->HWindow;
  if (handler && (GetWindowLongPtr(handler, GWL_EXSTYLE) & WS_EX_MDICHILD))
    return ProcessMDIAccels(msg) || ProcessDlgMsg(msg) || ProcessAccels(msg);
  return ProcessDlgMsg(msg) || ProcessMDIAccels(msg) || ProcessAccels(msg);
}

bool TApplication::ProcessDlgMsg(MSG& msg)
{
  return KBHandlerWnd && KBHandlerWnd->HWindow && IsDialogMessage(KBHandlerWnd->HWindow, &msg);
}

bool TApplication::ProcessMDIAccels(MSG& msg)
{
  TMDIClient* client = MainWindow ? MainWindow->GetClient() : nullptr;
  return client && client->HWindow && TranslateMDISysAccel(client->HWindow, &msg);
}

bool TApplication::ProcessAccels(MSG& msg)
{
  return HAccTable && MainWindow && MainWindow->HWindow &&
         TranslateAccelerator(MainWindow->HWindow, HAccTable, &msg);
}
