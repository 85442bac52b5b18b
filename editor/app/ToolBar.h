// The row of picture buttons along the top of the frame. Each button is a
// kit push button whose pictures the kit finds by the button's id (id + 1000
// normal, id + 3000 pressed); a click sends the button's menu command to the
// parent window, so it has exactly the effect of the menu item.
#pragma once

#include <vector>

#include "owl/Controls.h"
#include "owl/Window.h"

class TToolBar : public TBWindow {
 public:
  explicit TToolBar(TWindowsObject* parent);

  const char* GetClassName() override { return "VNToolBar"; }

  // Appends a button at the next place (26 pixels apart) that sends
  // `commandId`; both ids 0 leave a gap one button wide instead. The button's
  // window is created at once when the bar's window exists.
  void AddButton(int buttonId, int commandId);
  // Destroys every button and starts the row again from the left.
  void ClearButtons();
  // Moves the bar to its place in the frame: x = left + GapX - 2,
  // y = top - 1, width right + 3, height bottom + 1.
  void Place(const RECT& rect);
  // The height the frame reserves for the bar.
  int Height() const { return kHeight; }

  int GetButtonCount() const { return static_cast<int>(Buttons.size()); }
  // The button object with `buttonId`, or null.
  TBButton* FindButton(int buttonId) const;

  static constexpr int kButtonWidth = 26;
  static constexpr int kButtonHeight = 21;
  static constexpr int kHeight = 20;

 protected:
  void HandleCommand(int id, TMessage& msg) override;

 private:
  struct ToolButton {
    int ButtonId;      // control id; also selects the pictures
    TBButton* Button;  // owned through the window object tree
    int CommandId;     // sent to the parent on a click
  };

  const ToolButton* Find(int buttonId) const;

  int GapX = 0;  // extra offset added by gaps
  std::vector<ToolButton> Buttons;
};
