// The MDI frame and client windows.
#include "Mdi.h"

#include "Application.h"

namespace {

// Ids of MDI children; above every command id the programs use.
constexpr UINT kFirstChildId = 0xFF00;

}  // namespace

// The client is built at once so GetClient is non-null while the frame's children are still being
// constructed; TWindow's constructor checks it to give them MDI-child styles.
TMDIClient::TMDIClient(TMDIFrame* frame) : TWindow(frame, nullptr)
{
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL;
  clientCreate_.hWindowMenu = nullptr;
  // With no window menu, the client numbers MDI children from 0xFF00 upward.
  clientCreate_.idFirstChild = kFirstChildId;
  // Attr.Param passes this member to CreateWindowEx, and the MDI client class reads it at
  // creation, so it must live in the object.
  Attr.Param = &clientCreate_;
}

void TMDIClient::CascadeChildren()
{
  SendMessage(HWindow, WM_MDICASCADE, 0, 0);
}

void TMDIClient::TileChildren()
{
  SendMessage(HWindow, WM_MDITILE, MDITILE_VERTICAL, 0);
}

void TMDIClient::ArrangeIcons()
{
  SendMessage(HWindow, WM_MDIICONARRANGE, 0, 0);
}

TMDIFrame::TMDIFrame(const char* title, const char* menuName) : TWindow(nullptr, title)
{
  Attr.Menu = menuName;
  ClientWnd = new TMDIClient(this);
}

void TMDIFrame::GetWindowClass(WNDCLASS& windowClass)
{
  TWindow::GetWindowClass(windowClass);
  // A system colour brush is the colour index plus one.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
}

void TMDIFrame::SetupWindow()
{
  // The client must exist before any MDI child is created, since TWindow::Create fails when
  // GetClient()->HWindow is null. On failure no other child is created, and the EM_ status makes
  // WM_CREATE fail.
  if (!ClientWnd->Create()) {
    Status = EM_INVALIDCHILD;
    return;
  }
  TWindow::SetupWindow();
}

void TMDIFrame::ActivationResponse(bool active, bool iconic)
{
  TWindow::ActivationResponse(active, iconic);
  TApplication* app = GetApplication();
  // An inactive frame hands the keyboard to no child here.
  TWindowsObject* child = active ? GetActiveChild() : nullptr;
  if (app && child && child->IsKBHandler())
    app->SetKBHandler(child);
}

TWindowsObject* TMDIFrame::GetActiveChild()
{
  if (!ClientWnd->HWindow)
    return nullptr;
  return FromHandle(reinterpret_cast<HWND>(SendMessage(ClientWnd->HWindow, WM_MDIGETACTIVE, 0, 0)));
}

std::vector<TWindowsObject*> TMDIFrame::MDIChildren()
{
  std::vector<TWindowsObject*> children;
  for (TWindowsObject* child : Children()) {
    // Only windows whose parent window is the client count, so the client itself, plain WS_CHILD
    // children and objects without windows are left out.
    if (child->HWindow && GetParent(child->HWindow) == ClientWnd->HWindow)
      children.push_back(child);
  }
  return children;
}

bool TMDIFrame::CloseChildren()
{
  const std::vector<TWindowsObject*> children = MDIChildren();
  // No child is shut down unless every one agrees.
  for (TWindowsObject* child : children) {
    if (!child->CanClose())
      return false;
  }
  for (TWindowsObject* child : children) child->ShutDownWindow();
  return true;
}

void TMDIFrame::HandleCommand(int id, TMessage& msg)
{
  switch (id) {
    case CM_CASCADECHILDREN:
      ClientWnd->CascadeChildren();
      break;
    case CM_TILECHILDREN:
      ClientWnd->TileChildren();
      break;
    case CM_ARRANGEICONS:
      ClientWnd->ArrangeIcons();
      break;
    case CM_CLOSECHILDREN:
      CloseChildren();
      break;
    default:
      TWindow::HandleCommand(id, msg);
      break;
  }
}

void TMDIFrame::DefWndProc(TMessage& msg)
{
  // DefFrameProc needs the client's handle to pass MDI and window-menu handling on to it.
  msg.Result = DefFrameProc(msg.Receiver, ClientWnd->HWindow, msg.Message, msg.WParam, msg.LParam);
}
