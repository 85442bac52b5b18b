// MDI: the frame window, its client window and the frame's MDI children.
//
// The frame constructs its TMDIClient and creates its window first in
// SetupWindow. A TWindow constructed with the frame as parent (and without
// WS_CHILD) becomes an MDI child: its object is the frame's child, its window
// the client's. The frame answers the four Window commands.
#pragma once

#include "Window.h"

#include <vector>

// Window menu commands answered by the frame.
constexpr int CM_ARRANGEICONS = 24335;
constexpr int CM_TILECHILDREN = 24336;
constexpr int CM_CASCADECHILDREN = 24337;
constexpr int CM_CLOSECHILDREN = 24338;

class TMDIFrame;

// The MDI client window (the system's MDI client class), without a window menu.
class TMDIClient : public TWindow {
 public:
  explicit TMDIClient(TMDIFrame* frame);
  const char* GetClassName() override { return "MDICLIENT"; }

  void CascadeChildren();
  void TileChildren();
  void ArrangeIcons();

 protected:
  bool Register() override { return true; }

 private:
  CLIENTCREATESTRUCT clientCreate_;
};

class TMDIFrame : public TWindow {
 public:
  TMDIFrame(const char* title, const char* menuName);

  TMDIClient* ClientWnd;

  TMDIClient* GetClient() override { return ClientWnd; }
  const char* GetClassName() override { return "OwlMDIFrame"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  // Creates the client window, then the other children.
  void SetupWindow() override;
  // Restores a keyboard-handler MDI child when the frame becomes active again.
  void ActivationResponse(bool active, bool iconic) override;

  // The active MDI child's object, or null.
  TWindowsObject* GetActiveChild();
  // The objects of the MDI children, in creation order.
  std::vector<TWindowsObject*> MDIChildren();
  // Asks every MDI child whether it may close; only if all agree are they
  // all shut down. Returns whether they were.
  bool CloseChildren();

 protected:
  void HandleCommand(int id, TMessage& msg) override;
  void DefWndProc(TMessage& msg) override;
};
