// Tab and Shift+Tab from inside a control that takes every key itself.
#include <windows.h>

#include <gtest/gtest.h>

#include "RecordingParent.h"
#include "TabMove.h"

namespace {

using vornel::test::RecordingParent;

// Sets the keys that count as held down for GetKeyState.
void HoldKeys(std::initializer_list<int> keys)
{
  // Only the high bit 0x80 marks a key as down; every other key is cleared, so an empty list
  // releases them all.
  BYTE state[256] = {};
  for (int key : keys) state[key] = 0x80;
  SetKeyboardState(state);
}

class TabMoveTest : public testing::Test {
 protected:
  // Three edit tab stops, ids 100 to 102, stacked 30 pixels apart. The focus starts on the middle
  // one so that either direction has a neighbour.
  void SetUp() override
  {
    for (int i = 0; i < 3; ++i)
      controls[i] =
          parent.CreateChild("EDIT", WS_TABSTOP | WS_BORDER, 100 + i, 10, 10 + 30 * i, 80, 24);
    SetForegroundWindow(parent.Window());
    SetFocus(controls[1]);
    ASSERT_EQ(GetFocus(), controls[1]);
  }
  // Releases every key so that a held Shift, Ctrl or Alt does not reach later tests.
  void TearDown() override { HoldKeys({}); }

  RecordingParent parent;
  HWND controls[3] = {};
};

TEST_F(TabMoveTest, TabMovesToTheNextTabStopShiftTabToThePrevious)
{
  struct Row {
    std::initializer_list<int> held;
    int focusAfter;
  };
  // No key held moves forward to the third control; Shift moves back to the first.
  const Row rows[] = {{{}, 2}, {{VK_SHIFT}, 0}};
  for (const Row& row : rows) {
    SetFocus(controls[1]);
    HoldKeys(row.held);
    EXPECT_TRUE(MoveFocusByTab(controls[1])) << row.focusAfter;
    EXPECT_EQ(GetFocus(), controls[row.focusAfter]) << row.focusAfter;
  }
}

TEST_F(TabMoveTest, WithCtrlOrAltTheKeyStaysWithTheControl)
{
  // VK_MENU is Alt.
  for (int key : {VK_CONTROL, VK_MENU}) {
    HoldKeys({key});
    EXPECT_FALSE(MoveFocusByTab(controls[1])) << key;
    EXPECT_EQ(GetFocus(), controls[1]) << key;
  }
}

}  // namespace
