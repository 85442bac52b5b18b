// TWindow: windows of our own classes, created from their attributes; and
// TBWindow, the same with the kit's light-grey background.
#include "Window.h"

#include "Mdi.h"

TWindow::TWindow(TWindowsObject* parent, const char* title) : TWindowsObject(parent)
{
  Title = title ? title : "";
  // Top-level windows (shown later by their creator) and MDI children take
  // the platform's default placement; plain children start empty.
  const bool mdiChild = parent && parent->GetClient();
  const bool plainChild = parent && !mdiChild;
  if (plainChild)
    Attr.Style = WS_CHILD | WS_VISIBLE;
  else if (mdiChild)
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  else
    Attr.Style = WS_OVERLAPPEDWINDOW;
  Attr.ExStyle = 0;
  // A plain child starts at zero size, so its creator must set Attr before the window can be seen.
  Attr.X = plainChild ? 0 : CW_USEDEFAULT;
  Attr.Y = 0;
  Attr.W = plainChild ? 0 : CW_USEDEFAULT;
  Attr.H = 0;
  Attr.Menu = nullptr;
  Attr.Id = 0;
  Attr.Param = nullptr;
}

TWindow::TWindow(TWindowsObject* parent, int resourceId) : TWindow(parent, nullptr)
{
  // Create then binds to the parent dialog's item with this id instead of creating a window.
  fromResource_ = true;
  Attr.Id = resourceId;
}

const char* TWindow::GetClassName()
{
  return "OwlWindow";
}

void TWindow::GetWindowClass(WNDCLASS& windowClass)
{
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = StdWndProc;
  windowClass.hInstance = GetModule();
  windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
}

bool TWindow::Register()
{
  WNDCLASS windowClass{};
  // A class already known to the module, whether from an earlier window or from the system, is
  // used as is; GetWindowClass is not called.
  if (GetClassInfo(GetModule(), GetClassName(), &windowClass))
    return true;
  windowClass = WNDCLASS{};
  GetWindowClass(windowClass);
  windowClass.lpszClassName = GetClassName();
  return RegisterClass(&windowClass) != 0;
}

bool TWindow::WillBeMDIChild()
{
  return Parent && Parent->GetClient() && !(Attr.Style & WS_CHILD);
}

bool TWindow::Create()
{
  if (HWindow)
    return true;
  if (fromResource_)
    return BindToDialogItem();
  if (!Register())
    return false;

  // This is decided from the style at Create time, so a style changed after construction still
  // counts.
  mdiChild_ = WillBeMDIChild();
  HWND parentWindow = nullptr;
  if (Parent) {
    parentWindow = mdiChild_ ? Parent->GetClient()->HWindow : Parent->HWindow;
    // This fails, for example, for an MDI child created before the frame's client window exists.
    if (!parentWindow)
      return false;
  }
  DWORD style = Attr.Style;
  DWORD exStyle = Attr.ExStyle;
  HMENU menu = nullptr;
  if (mdiChild_) {
    style |= WS_CHILD;
    exStyle |= WS_EX_MDICHILD;
  } else if (style & WS_CHILD) {
    // For a child window, the menu argument carries the child's id.
    menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(Attr.Id));
  } else if (Attr.Menu) {
    // A loaded menu that is not attached because creation failed is destroyed below; a child's id
    // is not a menu, so it is left alone.
    menu = LoadMenu(GetModule(), Attr.Menu);
    if (!menu)
      return false;
  }

  // The first message that StdWndProc receives binds the window to this object. EndCreation clears
  // the hand-off if no message came.
  BeginCreation();
  HWND window = CreateWindowEx(exStyle, GetClassName(), Title.c_str(), style, Attr.X, Attr.Y,
                               Attr.W, Attr.H, parentWindow, menu, GetModule(), Attr.Param);
  EndCreation();
  if (!window) {
    if (menu && !(style & WS_CHILD))
      DestroyMenu(menu);
    return false;
  }
  // A window of a class that is not ours (a control) saw none of its
  // creation messages here: bind it now and set it up.
  if (!HWindow) {
    Subclass(window);
    SetupWindow();
  }
  return HWindow != nullptr;
}

bool TWindow::BindToDialogItem()
{
  HWND item = Parent && Parent->HWindow ? GetDlgItem(Parent->HWindow, Attr.Id) : nullptr;
  if (!item)
    return false;
  Subclass(item);
  SetupWindow();
  return true;
}

void TWindow::Paint(HDC /*dc*/, PAINTSTRUCT& /*paintInfo*/) {}

void TWindow::HandleMessage(TMessage& msg)
{
  switch (msg.Message) {
    case WM_CREATE:
      // Default creation runs first; if it refuses with -1, SetupWindow is skipped. An EM_ status
      // set by SetupWindow turns the answer into -1, so CreateWindowEx returns null.
      DefWndProc(msg);
      if (msg.Result != -1) {
        SetupWindow();
        if (Status != 0)
          msg.Result = -1;
      }
      return;
    case WM_PAINT:
      // A subclassed control paints through its own procedure.
      if (!IsSubclassed()) {
        PAINTSTRUCT paintInfo;
        HDC dc = BeginPaint(msg.Receiver, &paintInfo);
        Paint(dc, paintInfo);
        EndPaint(msg.Receiver, &paintInfo);
        msg.Result = 0;
        return;
      }
      break;
    case WM_MDIACTIVATE:
      // LParam names the child being activated, so the receiver is active only when the two match.
      if (mdiChild_)
        ActivationResponse(reinterpret_cast<HWND>(msg.LParam) == msg.Receiver,
                           IsIconic(msg.Receiver) != 0);
      break;
  }
  TWindowsObject::HandleMessage(msg);
}

void TWindow::HandleCommand(int id, TMessage& msg)
{
  // LParam 0 marks a menu item or accelerator, not a control. Only the main window closes on
  // CM_EXIT; any other window passes it on.
  if (id == CM_EXIT && msg.LParam == 0 && IsMainWindow())
    CloseWindow();
  else
    TWindowsObject::HandleCommand(id, msg);
}

void TWindow::DefWndProc(TMessage& msg)
{
  // A subclassed window goes back to its own procedure before the MDI check, and an MDI child
  // needs DefMDIChildProc rather than DefWindowProc.
  if (IsSubclassed())
    CallSubclassedProc(msg);
  else if (mdiChild_)
    msg.Result = DefMDIChildProc(msg.Receiver, msg.Message, msg.WParam, msg.LParam);
  else
    msg.Result = DefWindowProc(msg.Receiver, msg.Message, msg.WParam, msg.LParam);
}

void TBWindow::GetWindowClass(WNDCLASS& windowClass)
{
  TWindow::GetWindowClass(windowClass);
  // A stock brush is shared by the system and is not deleted with the class.
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}
