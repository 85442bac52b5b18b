// "BorCheck" and "BorRadio": clicks, auto styles, radio groups, the check
// messages and the checked and disabled looks.
#include <windows.h>

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "TestIds.h"

namespace bwcc_test {

namespace {

// The box or circle is 12 pixels high, centred vertically in the control's client area.
constexpr int kBoxSize = 12;  // the box or circle left in the control

class CheckRadioTest : public testing::Test {
 protected:
  LRESULT CheckOf(int id) const { return SendMessage(dialog.Item(id), BM_GETCHECK, 0, 0); }
  void SetCheck(int id, WPARAM check) { SendMessage(dialog.Item(id), BM_SETCHECK, check, 0); }
  // The middle 4 x 4 pixels of the control's box, where the mark goes, in
  // the control's client coordinates.
  RECT BoxMiddle(int id) const
  {
    RECT client;
    GetClientRect(dialog.Item(id), &client);
    // With a client height of 20, top is (20 - 12) / 2 = 4, and the middle spans columns 4 to 7
    // and rows 8 to 11, since RECT right and bottom are exclusive: 16 pixels in all.
    const int top = (client.bottom - kBoxSize) / 2;
    return {4, top + 4, 8, top + 8};
  }
  int CountInBox(int id, COLORREF colour)
  {
    RECT box = BoxMiddle(id);
    // The two corners are mapped from the control's client coordinates into the dialog's, because
    // the snapshot is taken of the whole dialog; a new snapshot is taken on every call, so it
    // shows the latest state.
    MapWindowPoints(dialog.Item(id), dialog.Window(), reinterpret_cast<POINT*>(&box), 2);
    return CountColour(dialog.Take(), box, colour);
  }

  TestDialog dialog{IDD_EVERYTHING};
};

TEST_F(CheckRadioTest, ClicksToggleOnlyAutoCheckBoxesAndAlwaysNotify)
{
  struct Case {
    int id;
    LRESULT afterFirstClick;
    LRESULT afterSecondClick;
  };
  // The auto box flips on each click, while the manual box stays unchecked after both clicks; both
  // must report exactly two BN_CLICKED notifications.
  for (const Case& row : {Case{IDC_AUTO_CHECK, BST_CHECKED, BST_UNCHECKED},
                          Case{IDC_MANUAL_CHECK, BST_UNCHECKED, BST_UNCHECKED}}) {
    SCOPED_TRACE(row.id);
    dialog.ClearNotifications();
    dialog.Click(row.id);
    EXPECT_EQ(CheckOf(row.id), row.afterFirstClick);
    dialog.Click(row.id);
    EXPECT_EQ(CheckOf(row.id), row.afterSecondClick);
    ASSERT_EQ(dialog.Notifications().size(), 2u);
    for (const Notification& notification : dialog.Notifications()) {
      EXPECT_EQ(notification.id, row.id);
      EXPECT_EQ(notification.code, BN_CLICKED);
    }
  }
}

TEST_F(CheckRadioTest, SpaceBarTogglesTheFocusedCheckBox)
{
  dialog.Focus(IDC_AUTO_CHECK);
  dialog.PressKey(VK_SPACE);
  EXPECT_EQ(CheckOf(IDC_AUTO_CHECK), BST_CHECKED);
  ASSERT_EQ(dialog.Notifications().size(), 1u);
  EXPECT_EQ(dialog.Notifications()[0].id, IDC_AUTO_CHECK);
}

TEST_F(CheckRadioTest, SetCheckIsReadBackWithoutNotifying)
{
  // BM_SETCHECK sent by the program must not notify; the check must also show as the BST_CHECKED
  // bit of BM_GETSTATE.
  for (int id : {IDC_MANUAL_CHECK, IDC_RADIO_FIVE}) {
    SCOPED_TRACE(id);
    SetCheck(id, BST_CHECKED);
    EXPECT_EQ(CheckOf(id), BST_CHECKED);
    EXPECT_TRUE(SendMessage(dialog.Item(id), BM_GETSTATE, 0, 0) & BST_CHECKED);
    SetCheck(id, BST_UNCHECKED);
    EXPECT_EQ(CheckOf(id), BST_UNCHECKED);
  }
  EXPECT_TRUE(dialog.Notifications().empty());
}

TEST_F(CheckRadioTest, AutoRadioButtonClearsTheOthersOfItsGroupOnly)
{
  // Three radio buttons are checked first: one in the same group as IDC_RADIO_TWO, one disabled
  // but in that group, and one in the next group. A click on IDC_RADIO_TWO must clear only the
  // first two.
  SetCheck(IDC_RADIO_ONE, BST_CHECKED);
  SetCheck(IDC_RADIO_THREE, BST_CHECKED);  // disabled, but in the group
  SetCheck(IDC_RADIO_FOUR, BST_CHECKED);   // the next group
  dialog.Click(IDC_RADIO_TWO);
  EXPECT_EQ(CheckOf(IDC_RADIO_TWO), BST_CHECKED);
  EXPECT_EQ(CheckOf(IDC_RADIO_ONE), BST_UNCHECKED);
  EXPECT_EQ(CheckOf(IDC_RADIO_THREE), BST_UNCHECKED);
  EXPECT_EQ(CheckOf(IDC_RADIO_FOUR), BST_CHECKED);
  ASSERT_EQ(dialog.Notifications().size(), 1u);
  EXPECT_EQ(dialog.Notifications()[0].id, IDC_RADIO_TWO);
}

TEST_F(CheckRadioTest, CheckedRadioButtonIsTheTabStopOfItsGroup)
{
  dialog.Click(IDC_RADIO_TWO);
  // After the click only the checked radio button keeps WS_TABSTOP, so Tab lands on the selected
  // button of the group.
  EXPECT_TRUE(GetWindowLong(dialog.Item(IDC_RADIO_TWO), GWL_STYLE) & WS_TABSTOP);
  EXPECT_FALSE(GetWindowLong(dialog.Item(IDC_RADIO_ONE), GWL_STYLE) & WS_TABSTOP);
}

TEST_F(CheckRadioTest, ArrowKeyMovesToTheNextRadioButtonAndChecksIt)
{
  dialog.Click(IDC_RADIO_ONE);
  // The down arrow must move the focus to the next radio button of the group and check it,
  // clearing the one checked before.
  dialog.PressKey(VK_DOWN);
  EXPECT_EQ(GetFocus(), dialog.Item(IDC_RADIO_TWO));
  EXPECT_EQ(CheckOf(IDC_RADIO_TWO), BST_CHECKED);
  EXPECT_EQ(CheckOf(IDC_RADIO_ONE), BST_UNCHECKED);
}

TEST_F(CheckRadioTest, CheckedBoxesShowTheirMark)
{
  for (int id : {IDC_AUTO_CHECK, IDC_RADIO_ONE}) {
    SCOPED_TRACE(id);
    // The middle of an unchecked box holds no black; once checked, more than 3 of its 16 pixels
    // must be black.
    EXPECT_EQ(CountInBox(id, kBlack), 0);
    SetCheck(id, BST_CHECKED);
    EXPECT_GT(CountInBox(id, kBlack), 3);
  }
}

TEST_F(CheckRadioTest, DisabledCheckBoxIsGreyAndIgnoresClicks)
{
  // All 16 middle pixels of an enabled box are the highlight colour and none of a disabled one's;
  // BM_CLICK on the disabled box changes neither its check nor the notifications.
  EXPECT_EQ(CountInBox(IDC_AUTO_CHECK, kHighlight), 16);
  EXPECT_EQ(CountInBox(IDC_DISABLED_CHECK, kHighlight), 0);
  SendMessage(dialog.Item(IDC_DISABLED_CHECK), BM_CLICK, 0, 0);
  dialog.Pump();
  EXPECT_EQ(CheckOf(IDC_DISABLED_CHECK), BST_UNCHECKED);
  EXPECT_TRUE(dialog.Notifications().empty());
}

}  // namespace

}  // namespace bwcc_test
