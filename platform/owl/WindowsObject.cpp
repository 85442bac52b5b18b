// Window objects: binding to windows, the object tree, message dispatch,
// closing and transfer records.
#include "Application.h"
#include "Window.h"

#include <algorithm>

namespace {

// Window property that holds the bound object.
constexpr char kObjectProperty[] = "OwlObject";

// The object whose window is being created on this thread; its window binds
// to it on the first message.
thread_local TWindowsObject* creating = nullptr;

bool IsMDIChildWindow(HWND window)
{
  return (GetWindowLongPtr(window, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0;
}

// Destroys a window the way its kind asks for: an MDI child through its client.
void DestroyHandle(HWND window)
{
  if (IsMDIChildWindow(window))
    SendMessage(GetParent(window), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
  else
    DestroyWindow(window);
}

// Messages whose answer a dialog procedure returns itself instead of through
// DWLP_MSGRESULT.
bool IsDirectDialogResult(UINT message)
{
  switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
      return true;
    default:
      return false;
  }
}

}  // namespace

TWindowsObject::TWindowsObject(TWindowsObject* parent) : Parent(parent)
{
  if (Parent)
    Parent->children_.push_back(this);
}

// The normal path destroys the window while the object is whole (closing,
// ShutDownWindow, the parent window's destruction). Deleting an object whose
// window still exists first unbinds the window and its descendants, so no
// message reaches an object that is being taken apart.
TWindowsObject::~TWindowsObject()
{
  if (HWindow) {
    HWND window = HWindow;
    DetachTree();
    DestroyHandle(window);
  }
  while (!children_.empty()) delete children_.front();
  if (Parent) {
    auto& siblings = Parent->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  if (TApplication* app = GetApplication()) {
    if (app->MainWindow == this)
      app->MainWindow = nullptr;
    if (app->KBHandlerWnd == this)
      app->KBHandlerWnd = nullptr;
  }
}

TWindowsObject* TWindowsObject::FromHandle(HWND window)
{
  return window ? static_cast<TWindowsObject*>(GetProp(window, kObjectProperty)) : nullptr;
}

TApplication* TWindowsObject::GetApplication() const
{
  return TApplication::Current();
}

HINSTANCE TWindowsObject::GetModule() const
{
  TApplication* app = GetApplication();
  return app ? app->hInstance : GetModuleHandle(nullptr);
}

bool TWindowsObject::IsMainWindow() const
{
  TApplication* app = GetApplication();
  return app && app->MainWindow == this;
}

// --- Life cycle -----------------------------------------------------------

void TWindowsObject::SetupWindow()
{
  if (!CreateChildren())
    Status = EM_INVALIDCHILD;
}

bool TWindowsObject::CreateChildren()
{
  const std::vector<TWindowsObject*> children = children_;
  for (TWindowsObject* child : children) {
    if (!child->HWindow && child->autoCreate_ && !child->Create())
      return false;
  }
  return true;
}

bool TWindowsObject::CanClose()
{
  const std::vector<TWindowsObject*> children = children_;
  return std::all_of(children.begin(), children.end(),
                     [](TWindowsObject* child) { return child->CanClose(); });
}

void TWindowsObject::CloseWindow()
{
  if (IsMainWindow()) {
    if (GetApplication()->CanClose())
      Destroy();
  } else if (CanClose()) {
    ShutDownWindow();
  }
}

void TWindowsObject::ShutDownWindow()
{
  Destroy();
  delete this;
}

void TWindowsObject::Destroy()
{
  if (HWindow)
    DestroyHandle(HWindow);
}

void TWindowsObject::Show(int showCommand)
{
  if (HWindow)
    ShowWindow(HWindow, showCommand);
}

void TWindowsObject::SetCaption(const char* title)
{
  Title = title ? title : "";
  if (HWindow)
    SetWindowText(HWindow, Title.c_str());
}

void TWindowsObject::ActivationResponse(bool active, bool /*iconic*/)
{
  TApplication* app = GetApplication();
  if (!kbHandler_ || !app)
    return;
  if (active)
    app->SetKBHandler(this);
  else if (app->KBHandlerWnd == this)
    app->SetKBHandler(nullptr);
}

// --- Transfer records -----------------------------------------------------

void TWindowsObject::TransferData(int direction)
{
  if (!TransferBuffer)
    return;
  auto* record = static_cast<char*>(TransferBuffer);
  size_t offset = 0;
  for (TWindowsObject* child : children_) {
    if (!child->transferEnabled_)
      continue;
    const size_t alignment = child->TransferAlignment();
    offset = (offset + alignment - 1) / alignment * alignment;
    offset += child->Transfer(record + offset, direction);
  }
}

size_t TWindowsObject::Transfer(void* /*field*/, int /*direction*/)
{
  return 0;
}

// --- Messages -------------------------------------------------------------

void TWindowsObject::HandleMessage(TMessage& msg)
{
  switch (msg.Message) {
    case WM_COMMAND:
      HandleCommand(LOWORD(msg.WParam), msg);
      return;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (msg.LParam) {
        ForwardScroll(msg);
        return;
      }
      break;
    case WM_ACTIVATE:
      ActivationResponse(LOWORD(msg.WParam) != WA_INACTIVE, HIWORD(msg.WParam) != 0);
      break;
    case WM_CLOSE:
      CloseWindow();
      return;
    case WM_DESTROY:
      if (IsMainWindow())
        PostQuitMessage(0);
      break;
  }
  DefWndProc(msg);
}

void TWindowsObject::HandleCommand(int /*id*/, TMessage& msg)
{
  DefWndProc(msg);
}

bool TWindowsObject::HandleNotification(TMessage& /*msg*/)
{
  return false;
}

// A scroll bar control reports to its parent; its object acts on the report
// first and passes on what it leaves (the end of a scroll action).
void TWindowsObject::ForwardScroll(TMessage& msg)
{
  const HWND control = reinterpret_cast<HWND>(msg.LParam);
  TWindowsObject* child = FromHandle(control);
  if (child && child->HandleNotification(msg))
    return;
  HandleCommand(GetDlgCtrlID(control), msg);
}

// --- Binding --------------------------------------------------------------

void TWindowsObject::BeginCreation()
{
  creating = this;
}

void TWindowsObject::EndCreation()
{
  if (creating == this)
    creating = nullptr;
}

TWindowsObject* TWindowsObject::BoundObject(HWND window)
{
  if (TWindowsObject* object = FromHandle(window))
    return object;
  if (!creating)
    return nullptr;
  TWindowsObject* object = creating;
  creating = nullptr;
  object->Attach(window);
  return object;
}

void TWindowsObject::Attach(HWND window)
{
  HWindow = window;
  SetProp(window, kObjectProperty, this);
}

void TWindowsObject::Subclass(HWND window)
{
  Attach(window);
  subclassedProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StdWndProc)));
}

void TWindowsObject::CallSubclassedProc(TMessage& msg)
{
  msg.Result = CallWindowProc(subclassedProc_, msg.Receiver, msg.Message, msg.WParam, msg.LParam);
}

void TWindowsObject::Detach(bool restoreProc)
{
  if (!HWindow)
    return;
  RemoveProp(HWindow, kObjectProperty);
  if (subclassedProc_ && restoreProc)
    SetWindowLongPtr(HWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassedProc_));
  subclassedProc_ = nullptr;
  HWindow = nullptr;
  TApplication* app = GetApplication();
  if (app && app->KBHandlerWnd == this)
    app->KBHandlerWnd = nullptr;
}

void TWindowsObject::DetachTree()
{
  for (TWindowsObject* child : children_) child->DetachTree();
  Detach(true);
}

// The object may delete itself while it answers (ShutDownWindow), so nothing
// here touches it afterwards except on WM_NCDESTROY, which never deletes.
void TWindowsObject::Receive(TMessage& msg)
{
  HandleMessage(msg);
  if (msg.Message == WM_NCDESTROY)
    Detach(false);
}

LRESULT CALLBACK TWindowsObject::StdWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  TWindowsObject* object = BoundObject(window);
  if (!object) {
    return IsMDIChildWindow(window) ? DefMDIChildProc(window, message, wParam, lParam)
                                    : DefWindowProc(window, message, wParam, lParam);
  }
  TMessage msg{window, message, wParam, lParam, 0, false};
  object->Receive(msg);
  return msg.Result;
}

INT_PTR CALLBACK TWindowsObject::StdDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  TWindowsObject* object = BoundObject(dialog);
  if (!object)
    return FALSE;
  TMessage msg{dialog, message, wParam, lParam, 0, false};
  object->Receive(msg);
  if (msg.Defaulted)
    return FALSE;
  if (IsDirectDialogResult(message))
    return msg.Result;
  if (IsWindow(dialog))
    SetWindowLongPtr(dialog, DWLP_MSGRESULT, msg.Result);
  return TRUE;
}
