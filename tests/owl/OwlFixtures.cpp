/*
 * These are the fixtures that record what the window layer does. TestApp builds its main window
 * through MakeMain and, when it is destroyed, drains any WM_QUIT still queued. TestFrame runs its
 * Steps one per kRunStep message it posts to itself, so each step runs inside the message loop.
 * TestFrame and TestChild count their close questions and report their deletion through a bool the
 * caller supplies. DialogDriver polls from a thread timer for a visible dialog with a given
 * caption and acts on it once.
 */
#include "OwlFixtures.h"

#include <string>

#include "TestResources.h"

namespace owltest {

namespace {

// Runs the next step of a TestFrame's script.
constexpr UINT kRunStep = WM_APP + 1;

}  // namespace

TestApp::TestApp(std::function<TWindowsObject*()> makeMain)
    : TApplication("OwlTest", GetModuleHandle(nullptr), nullptr, nullptr, SW_SHOWNORMAL),
      MakeMain(std::move(makeMain))
{
}

TestApp::~TestApp()
{
  delete MainWindow;
  MainWindow = nullptr;
  MSG quit;
  // Only WM_QUIT is removed here; any other message stays in the queue.
  while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

void TestApp::InitMainWindow()
{
  ++InitMainWindowCalls;
  // When MakeMain is empty, MainWindow is left null.
  MainWindow = MakeMain ? MakeMain() : nullptr;
}

TestFrame::TestFrame(std::vector<std::function<void()>> steps)
    : TMDIFrame("Test Frame", MAKEINTRESOURCE(IDM_FRAME)), Steps(std::move(steps))
{
  Attr.X = 0;
  Attr.Y = 0;
  Attr.W = 640;
  Attr.H = 480;
}

TestFrame::~TestFrame()
{
  if (Deleted)
    *Deleted = true;
}

void TestFrame::SetupWindow()
{
  TMDIFrame::SetupWindow();
  // The first step is posted only once set-up has finished, so it runs from the loop after the
  // window exists. With no steps, nothing is posted.
  if (!Steps.empty())
    PostMessage(HWindow, kRunStep, 0, 0);
}

bool TestFrame::CanClose()
{
  ++CloseAsked;
  // CloseAsked counts every question, refusals included; when AllowClose is false the base class
  // is never asked.
  return AllowClose && TMDIFrame::CanClose();
}

void TestFrame::HandleMessage(TMessage& msg)
{
  if (msg.Message != kRunStep) {
    TMDIFrame::HandleMessage(msg);
    return;
  }
  // nextStep_ is advanced before the step runs. The next step is posted only while HWindow is set,
  // so a step that destroys the frame ends the script.
  Steps[nextStep_++]();
  // The next step queues behind whatever this one posted.
  if (HWindow && nextStep_ < Steps.size())
    PostMessage(HWindow, kRunStep, 0, 0);
}

void TestFrame::HandleCommand(int id, TMessage& msg)
{
  // Only commands that arrive as WM_COMMAND are recorded; every call still reaches the base class.
  if (msg.Message == WM_COMMAND)
    Commands.push_back({id, HIWORD(msg.WParam), msg.LParam});
  TMDIFrame::HandleCommand(id, msg);
}

TestChild::TestChild(TWindowsObject* parent, const char* title, bool* deleted)
    : TWindow(parent, title), Deleted(deleted)
{
}

TestChild::~TestChild()
{
  if (Deleted)
    *Deleted = true;
}

bool TestChild::CanClose()
{
  ++CloseAsked;
  return AllowClose && TWindow::CanClose();
}

void TestChild::ActivationResponse(bool active, bool iconic)
{
  Activations.push_back(active);
  TWindow::ActivationResponse(active, iconic);
}

namespace {
// Only one driver is reachable at a time: each new driver replaces this pointer, and a driver's
// destructor clears it.
DialogDriver* activeDriver = nullptr;
}

DialogDriver::DialogDriver(const char* caption, std::function<void(HWND)> act)
    : caption_(caption), act_(std::move(act))
{
  activeDriver = this;
  // A thread timer with no window fires Tick about every 20 ms wherever this thread pumps
  // messages, a modal dialog's loop included.
  timer_ = SetTimer(nullptr, 0, 20, Tick);
}

DialogDriver::~DialogDriver()
{
  if (timer_)
    KillTimer(nullptr, timer_);
  activeDriver = nullptr;
}

void CALLBACK DialogDriver::Tick(HWND, UINT, UINT_PTR, DWORD)
{
  DialogDriver* driver = activeDriver;
  if (!driver || driver->done_)
    return;
  // This finds a top-level window of that class whose caption is caption_. The driver waits until
  // the window is visible.
  HWND dialog = FindWindow(MAKEINTATOM(32770), driver->caption_);
  if (!dialog || !IsWindowVisible(dialog))
    return;
  // The timer is stopped and done_ is set before act_ runs, so a modal loop that act_ starts
  // cannot trigger the action a second time.
  KillTimer(nullptr, driver->timer_);
  driver->timer_ = 0;
  driver->done_ = true;
  driver->act_(dialog);
}

void Click(HWND dialog, int id)
{
  SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

bool LoadKit()
{
  // The static means the load is tried only once per process; later calls reuse that result.
  static const bool kitLoaded = LoadLibrary("BWCC.DLL") != nullptr;
  if (kitLoaded)
    return true;
  const struct {
    const char* name;
    const char* base;
  } kinds[] = {
      {"BorBtn", "BUTTON"},
      {"BorCheck", "BUTTON"},
      {"BorRadio", "BUTTON"},
      {"BorStatic", "STATIC"},
  };
  const HINSTANCE module = GetModuleHandle(nullptr);
  for (const auto& kind : kinds) {
    WNDCLASS windowClass{};
    // Classes that are already registered are skipped, so repeated calls register nothing twice.
    if (GetClassInfo(module, kind.name, &windowClass))
      continue;
    windowClass = WNDCLASS{};
    // The system class's fields, its window procedure among them, are copied and then
    // re-registered under the kit's name for this module.
    GetClassInfo(nullptr, kind.base, &windowClass);
    windowClass.hInstance = module;
    windowClass.lpszClassName = kind.name;
    RegisterClass(&windowClass);
  }
  return false;
}

std::string ClassOf(HWND window)
{
  // The 64-character buffer truncates longer names; the result stays empty if GetClassName fails.
  char name[64] = "";
  ::GetClassName(window, name, sizeof name);
  return name;
}

}  // namespace owltest
