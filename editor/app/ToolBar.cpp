#include "ToolBar.h"

#include <algorithm>

TToolBar::TToolBar(TWindowsObject* parent) : TBWindow(parent, "Title")
{
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_GROUP | WS_TABSTOP;
}

void TToolBar::AddButton(int buttonId, int commandId)
{
  if (buttonId == 0 && commandId == 0) {
    GapX += kButtonWidth;
    return;
  }
  const int x = GetButtonCount() * kButtonWidth + GapX;
  auto* button = new TBButton(this, buttonId, "", x, -1, kButtonWidth, kButtonHeight, true);
  if (HWindow)
    button->Create();
  Buttons.push_back({buttonId, button, commandId});
}

void TToolBar::ClearButtons()
{
  for (const ToolButton& record : Buttons) record.Button->ShutDownWindow();
  Buttons.clear();
  GapX = 0;
}

void TToolBar::Place(const RECT& rect)
{
  MoveWindow(HWindow, rect.left + GapX - 2, rect.top - 1, rect.right + 3, rect.bottom + 1, TRUE);
}

const TToolBar::ToolButton* TToolBar::Find(int buttonId) const
{
  auto found = std::find_if(Buttons.begin(), Buttons.end(),
                            [buttonId](const ToolButton& b) { return b.ButtonId == buttonId; });
  return found == Buttons.end() ? nullptr : &*found;
}

TBButton* TToolBar::FindButton(int buttonId) const
{
  const ToolButton* record = Find(buttonId);
  return record ? record->Button : nullptr;
}

// A click on a button becomes its menu command at the parent, as if the menu
// item had been chosen (no control in lParam). Other notifications of the
// buttons mean nothing here.
void TToolBar::HandleCommand(int id, TMessage& msg)
{
  if (msg.Message != WM_COMMAND || msg.LParam == 0 || HIWORD(msg.WParam) != BN_CLICKED)
    return;
  const ToolButton* record = Find(id);
  if (record && Parent && Parent->HWindow)
    SendMessage(Parent->HWindow, WM_COMMAND, MAKEWPARAM(record->CommandId, 0), 0);
}
