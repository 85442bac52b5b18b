// Window objects: the C++ side of a window.
//
// A TWindowsObject is bound to its window from the window's first message to
// its last (WM_NCDESTROY); HWindow is the handle while the window exists and
// null before and after. Every message of a bound window reaches the object's
// HandleMessage; classes answer the messages they want and pass the rest on
// to their base class, whose root hands them to DefWndProc. Commands (menu
// items, accelerators, control notifications) arrive in HandleCommand by id.
//
// Objects form a tree through Parent: an object deletes its children when it
// is deleted. ShutDownWindow destroys the window and deletes the object; a
// window destroyed together with its parent window only loses its handle, its
// object lives until the parent object is deleted.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

class TApplication;
class TMDIClient;

// Directions of TransferData and Transfer.
constexpr int TF_GETDATA = 0;  // controls into the transfer record
constexpr int TF_SETDATA = 1;  // transfer record into the controls

// Error states kept in Status of a window object or of the application.
constexpr int EM_INVALIDCHILD = -1;       // a child window could not be created or bound
constexpr int EM_INVALIDWINDOW = -2;      // a window could not be created
constexpr int EM_INVALIDMAINWINDOW = -3;  // the main window could not be created

// Closes the main window when it reaches it (File Exit).
constexpr int CM_EXIT = 24340;

// One message as the window received it; a handler stores its answer in Result.
struct TMessage {
  HWND Receiver;
  UINT Message;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
  bool Defaulted;  // the message went to default processing
};

class TWindowsObject {
 public:
  explicit TWindowsObject(TWindowsObject* parent);
  virtual ~TWindowsObject();
  TWindowsObject(const TWindowsObject&) = delete;
  TWindowsObject& operator=(const TWindowsObject&) = delete;

  HWND HWindow = nullptr;          // the window while it exists
  TWindowsObject* Parent;          // owner of this object; null for top-level objects
  std::string Title;               // caption (a control's text)
  void* TransferBuffer = nullptr;  // record that TransferData copies to and from
  int Status = 0;                  // 0, or an EM_ error state

  // The object bound to a window, or null.
  static TWindowsObject* FromHandle(HWND window);

  TApplication* GetApplication() const;
  HINSTANCE GetModule() const;  // where classes, menus and templates come from
  const std::vector<TWindowsObject*>& Children() const { return children_; }
  // The MDI client of an MDI frame; null for every other window.
  virtual TMDIClient* GetClient() { return nullptr; }

  // Creates (or, for a dialog item, binds) the window; true when it exists.
  virtual bool Create() = 0;
  // Runs once the window exists: creates the child windows not yet made.
  virtual void SetupWindow();
  // Whether the window may close; by default every child must agree.
  virtual bool CanClose();
  // Closes when CanClose agrees: the main window through the application,
  // any other window through ShutDownWindow.
  virtual void CloseWindow();
  // Destroys the window and deletes the object.
  virtual void ShutDownWindow();
  // Destroys the window (an MDI child through its client); the object stays.
  virtual void Destroy();
  void Show(int showCommand);
  void SetCaption(const char* title);
  // The window became active (active) or inactive; iconic while minimised.
  // A keyboard handler registers with the application here.
  virtual void ActivationResponse(bool active, bool iconic);

  // Asks the application's loop to give this window dialog-style keyboard
  // navigation (Tab, arrows, Enter, Esc) while it is active.
  void EnableKBHandler() { kbHandler_ = true; }
  bool IsKBHandler() const { return kbHandler_; }

  // Transfer records: TransferData walks the children in creation order and
  // lets each one that takes part copy its field; fields lie where a plain
  // struct with one member per control, in that order, puts them.
  void EnableTransfer() { transferEnabled_ = true; }
  void DisableTransfer() { transferEnabled_ = false; }
  bool IsTransferEnabled() const { return transferEnabled_; }
  virtual void TransferData(int direction);
  // Copies this control's field in `direction`; returns the field's size.
  virtual size_t Transfer(void* field, int direction);
  virtual size_t TransferAlignment() const { return 1; }

 protected:
  // Every message of the window. The root answers WM_COMMAND (to
  // HandleCommand), scroll notifications of controls, WM_ACTIVATE, WM_CLOSE
  // and WM_DESTROY of the main window (ends the message loop).
  virtual void HandleMessage(TMessage& msg);
  // A command by id: a menu item or accelerator (WM_COMMAND without a
  // control), a control's WM_COMMAND notification, or a WM_HSCROLL /
  // WM_VSCROLL that a control's object passed on; msg.Message says which.
  virtual void HandleCommand(int id, TMessage& msg);
  // A control's chance to answer a notification it sent to its parent,
  // before the parent's HandleCommand; true when answered.
  virtual bool HandleNotification(TMessage& msg);
  // What the window does with a message nobody answered.
  virtual void DefWndProc(TMessage& msg) = 0;

  bool IsMainWindow() const;
  // Creates the children that are not yet created; false if one failed.
  bool CreateChildren();
  void DisableAutoCreate() { autoCreate_ = false; }

  // Binding. The next window whose first message reaches StdWndProc or
  // StdDlgProc binds to the object that called BeginCreation.
  void BeginCreation();
  void EndCreation();
  // Binds a window of a class that is not ours by replacing its window
  // procedure; its own procedure then answers what the object passes on.
  void Subclass(HWND window);
  bool IsSubclassed() const { return subclassedProc_ != nullptr; }
  void CallSubclassedProc(TMessage& msg);
  static LRESULT CALLBACK StdWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static INT_PTR CALLBACK StdDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static TWindowsObject* BoundObject(HWND window);
  void Attach(HWND window);
  void Detach(bool restoreProc);
  void DetachTree();
  void Receive(TMessage& msg);
  void ForwardScroll(TMessage& msg);

  std::vector<TWindowsObject*> children_;  // in creation order; owned
  WNDPROC subclassedProc_ = nullptr;       // the window's own procedure when subclassed
  bool kbHandler_ = false;                 // registers as keyboard handler when active
  bool transferEnabled_ = false;           // takes part in its parent's transfer
  bool autoCreate_ = true;                 // created by the parent's SetupWindow
};

// Creation attributes of a window, read by Create.
struct TWindowAttr {
  DWORD Style;
  DWORD ExStyle;
  int X, Y, W, H;
  const char* Menu;  // menu resource of a top-level window, or null
  int Id;            // child window id
  void* Param;       // creation parameter
};

// A window of a class that we register on demand. A window whose parent is
// an MDI frame and whose style lacks WS_CHILD becomes an MDI child in the
// frame's client; with WS_CHILD it is a plain child of the frame.
class TWindow : public TWindowsObject {
 public:
  TWindow(TWindowsObject* parent, const char* title);
  TWindowAttr Attr;

  bool Create() override;
  // The window class: registered under this name the first time a window of
  // it is created, with the fields GetWindowClass fills in.
  virtual const char* GetClassName();
  virtual void GetWindowClass(WNDCLASS& windowClass);
  virtual void Paint(HDC dc, PAINTSTRUCT& paintInfo);

 protected:
  // A window bound to the dialog item `resourceId` of its parent dialog.
  TWindow(TWindowsObject* parent, int resourceId);
  // Registers the class unless it exists already.
  virtual bool Register();
  // Answers WM_CREATE (runs SetupWindow), WM_PAINT (Paint) and, for an MDI
  // child, WM_MDIACTIVATE (ActivationResponse).
  void HandleMessage(TMessage& msg) override;
  void HandleCommand(int id, TMessage& msg) override;
  void DefWndProc(TMessage& msg) override;

 private:
  bool BindToDialogItem();
  bool WillBeMDIChild();

  bool fromResource_ = false;  // bound to a dialog item, not created
  bool mdiChild_ = false;      // created as an MDI child
};

// A window with the light-grey look of the custom-control kit.
class TBWindow : public TWindow {
 public:
  using TWindow::TWindow;
  const char* GetClassName() override { return "OwlBWindow"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
};
