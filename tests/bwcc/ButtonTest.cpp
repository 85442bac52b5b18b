// "BorBtn": clicks by mouse, keyboard and message; the default button; the
// standard pictures and words; picture buttons from the module's bitmaps;
// the pressed, disabled and owner-drawn looks.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "TestDialog.h"
#include "TestIds.h"

namespace bwcc_test {

namespace {

// The picture colours are pure primaries and their mixes so that an exact match against a snapshot
// pixel finds them; the standard pictures and the module's test bitmaps are checked against these
// values.
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// Each test builds a fresh dialog from IDD_EVERYTHING through the fixture member, so a pushed
// button, a moved default or collected notifications never carry over from one test to the next.
class ButtonTest : public testing::Test {
 protected:
  SIZE SizeOf(int id) const
  {
    RECT rect = dialog.ItemRect(id);
    // Width and height come from the item's rectangle, right minus left and bottom minus top: a
    // rectangle {10, 20, 50, 34} gives 40 x 14.
    return {rect.right - rect.left, rect.bottom - rect.top};
  }
  // The pixel in the middle of the button's left edge, one pixel in: white
  // for a raised face, grey when pushed, black for the default button.
  COLORREF EdgePixel(int id) { return dialog.Pixel(id, 1, SizeOf(id).cy / 2); }
  bool IsPushed(int id) const
  {
    // BM_GETSTATE returns several state bits; only BST_PUSHED is tested, so a focused or checked
    // button does not count as pushed.
    return (SendMessage(dialog.Item(id), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  }

  TestDialog dialog{IDD_EVERYTHING};
};

TEST_F(ButtonTest, EveryWayOfPressingSendsOneClick)
{
  struct Case {
    const char* how;
    std::function<void(TestDialog&)> press;
    int clickedId;
  };
  // Each row presses in one way and names the control that must report the click. The last four
  // rows press no button directly: Enter elsewhere must reach the default IDOK, Escape IDCANCEL,
  // and the key 'Y' the button whose word is "&Yes".
  const Case cases[] = {
      {"mouse on a text button", [](TestDialog& d) { d.Click(IDC_PLAIN); }, IDC_PLAIN},
      {"mouse on a picture button", [](TestDialog& d) { d.Click(IDC_PICTURE); }, IDC_PICTURE},
      {"mouse on an owner-drawn area", [](TestDialog& d) { d.Click(IDC_SURFACE); }, IDC_SURFACE},
      {"space bar",
       [](TestDialog& d) {
         d.Focus(IDC_PLAIN);
         d.PressKey(VK_SPACE);
       },
       IDC_PLAIN},
      {"BM_CLICK", [](TestDialog& d) { SendMessage(d.Item(IDYES), BM_CLICK, 0, 0); }, IDYES},
      {"Enter on a focused button",
       [](TestDialog& d) {
         d.Focus(IDNO);
         d.PressKey(VK_RETURN);
       },
       IDNO},
      {"Enter elsewhere presses the default button",
       [](TestDialog& d) {
         d.Focus(IDC_AUTO_CHECK);
         d.PressKey(VK_RETURN);
       },
       IDOK},
      {"Escape presses Cancel",
       [](TestDialog& d) {
         d.Focus(IDC_AUTO_CHECK);
         d.PressKey(VK_ESCAPE);
       },
       IDCANCEL},
      {"the mnemonic of a standard word",
       [](TestDialog& d) {
         d.Focus(IDC_AUTO_CHECK);
         d.PressKey('Y');
       },
       IDYES},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.how);
    // Clearing before each row makes the size check count only this row's press, so a press that
    // reported twice, or reported another control, fails here.
    dialog.ClearNotifications();
    row.press(dialog);
    ASSERT_EQ(dialog.Notifications().size(), 1u);
    EXPECT_EQ(dialog.Notifications()[0].id, row.clickedId);
    EXPECT_EQ(dialog.Notifications()[0].code, BN_CLICKED);
    // The notification must carry the button's own window handle as well as its id.
    EXPECT_EQ(dialog.Notifications()[0].control, dialog.Item(row.clickedId));
  }
}

TEST_F(ButtonTest, MouseReleasedOutsideDoesNotClick)
{
  // The second point has negative coordinates, so it lies outside the button; the test expects
  // neither a click nor a button left looking pushed.
  dialog.Click(IDC_PLAIN, {10, 5}, {-5, -5});
  EXPECT_TRUE(dialog.Notifications().empty());
  EXPECT_FALSE(IsPushed(IDC_PLAIN));
}

TEST_F(ButtonTest, LooksPushedWhileHeld)
{
  EXPECT_EQ(EdgePixel(IDC_PLAIN), kHighlight);
  // The mouse messages go straight to the button with client point (5, 5), so the edge pixel can
  // be read between the press and the release.
  SendMessage(dialog.Item(IDC_PLAIN), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_TRUE(IsPushed(IDC_PLAIN));
  EXPECT_EQ(EdgePixel(IDC_PLAIN), kShadow);
  SendMessage(dialog.Item(IDC_PLAIN), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_FALSE(IsPushed(IDC_PLAIN));
  EXPECT_EQ(EdgePixel(IDC_PLAIN), kHighlight);
}

TEST_F(ButtonTest, DefaultButtonHasABlackRingThatFollowsTheFocus)
{
  // At the start IDOK holds the black ring. Moving the focus to another push button moves the ring
  // to it, and WM_GETDLGCODE must report DLGC_DEFPUSHBUTTON for the new one and
  // DLGC_UNDEFPUSHBUTTON for IDOK.
  EXPECT_EQ(EdgePixel(IDOK), kBlack);
  EXPECT_EQ(EdgePixel(IDYES), kHighlight);

  dialog.Focus(IDYES);
  EXPECT_EQ(EdgePixel(IDYES), kBlack);
  EXPECT_EQ(EdgePixel(IDOK), kHighlight);
  EXPECT_TRUE(SendMessage(dialog.Item(IDYES), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
  EXPECT_TRUE(SendMessage(dialog.Item(IDOK), WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);
}

TEST_F(ButtonTest, SetStyleMakesTheDefaultButton)
{
  // The lParam of TRUE asks for a redraw, so the edge pixel read right afterwards already shows
  // the new style; the style word is masked with BS_TYPEMASK so other style bits do not disturb
  // the comparison.
  SendMessage(dialog.Item(IDC_PLAIN), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(GetWindowLong(dialog.Item(IDC_PLAIN), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(EdgePixel(IDC_PLAIN), kBlack);
  SendMessage(dialog.Item(IDC_PLAIN), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(EdgePixel(IDC_PLAIN), kHighlight);
}

TEST_F(ButtonTest, StandardIdsShowTheirPictureAndWord)
{
  struct Case {
    int id;
    const char* word;
    COLORREF pictureColour;
  };
  // Every word except "OK" and "Cancel" carries an '&' mnemonic; the colour is the main colour of
  // that id's picture.
  const Case cases[] = {
      {IDOK, "OK", kGreen},          {IDCANCEL, "Cancel", kRed},  {IDABORT, "&Abort", kRed},
      {IDRETRY, "&Retry", kBlue},    {IDIGNORE, "&Ignore", kYellow}, {IDYES, "&Yes", kGreen},
      {IDNO, "&No", kRed},           {IDHELP, "&Help", kBlue},
  };
  // One snapshot serves every row; more than 5 pixels of the picture's colour inside a button's
  // rectangle count as its picture being shown.
  const Snapshot shown = dialog.Take();
  for (const Case& row : cases) {
    SCOPED_TRACE(row.word);
    char text[32] = "";
    GetWindowText(dialog.Item(row.id), text, sizeof text);
    EXPECT_STREQ(text, row.word);
    EXPECT_GT(CountColour(shown, dialog.ItemRect(row.id), row.pictureColour), 5);
  }
}

TEST_F(ButtonTest, DisabledButtonIsGreyAndDoesNotClick)
{
  EnableWindow(dialog.Item(IDOK), FALSE);
  const Snapshot shown = dialog.Take();
  const RECT button = dialog.ItemRect(IDOK);
  // A disabled OK shows none of its green and more than 10 shadow pixels; a BM_CLICK sent to it
  // afterwards must produce no notification.
  EXPECT_EQ(CountColour(shown, button, kGreen), 0);
  EXPECT_GT(CountColour(shown, button, kShadow), 10);

  SendMessage(dialog.Item(IDOK), BM_CLICK, 0, 0);
  dialog.Pump();
  EXPECT_TRUE(dialog.Notifications().empty());
}

// Bitmaps 1210 and 3210 are solid blue and red, 20 x 14; 1211 is solid
// green, 16 x 12, without a pressed picture.
TEST_F(ButtonTest, PictureButtonsShowTheModulesBitmapsAtTheirSize)
{
  // The button takes the 20 x 14 size of its bitmap; (10, 7) is its middle, blue normally and red
  // after BM_SETSTATE TRUE selects the pressed picture.
  EXPECT_EQ(SizeOf(IDC_PICTURE).cx, 20);
  EXPECT_EQ(SizeOf(IDC_PICTURE).cy, 14);
  EXPECT_EQ(dialog.Pixel(IDC_PICTURE, 10, 7), kBlue);
  SendMessage(dialog.Item(IDC_PICTURE), BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(dialog.Pixel(IDC_PICTURE, 10, 7), kRed);

  EXPECT_EQ(SizeOf(IDC_PICTURE_NO_PRESSED).cx, 16);
  EXPECT_EQ(SizeOf(IDC_PICTURE_NO_PRESSED).cy, 12);
  EXPECT_EQ(dialog.Pixel(IDC_PICTURE_NO_PRESSED, 0, 0), kGreen);
  // Pushed without a pressed picture, the top-left pixel turns to the face colour while the pixel
  // at (1, 1) stays green.
  SendMessage(dialog.Item(IDC_PICTURE_NO_PRESSED), BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(dialog.Pixel(IDC_PICTURE_NO_PRESSED, 0, 0), kFace);
  EXPECT_EQ(dialog.Pixel(IDC_PICTURE_NO_PRESSED, 1, 1), kGreen);
}

TEST_F(ButtonTest, ButtonWithoutBitmapsKeepsItsSizeAndText)
{
  // A plain button keeps its template size of 40 x 14 dialog units, turned into pixels by
  // MapDialogRect with the dialog's own font; its outermost left column is black, unlike the
  // column one pixel in that EdgePixel reads.
  RECT expected{0, 0, 40, 14};
  MapDialogRect(dialog.Window(), &expected);
  EXPECT_EQ(SizeOf(IDC_PLAIN).cx, expected.right);
  EXPECT_EQ(SizeOf(IDC_PLAIN).cy, expected.bottom);
  EXPECT_EQ(dialog.Pixel(IDC_PLAIN, 0, SizeOf(IDC_PLAIN).cy / 2), kBlack);
}

TEST_F(ButtonTest, OwnerDrawnAreaLeavesItsFaceToTheParent)
{
  const SIZE size = SizeOf(IDC_SURFACE);
  // Both opposite corners of the owner-drawn area stay the face colour; the assertion that
  // DrawnItems is not empty guards the call to back(), and the last item drawn must be this area.
  EXPECT_EQ(dialog.Pixel(IDC_SURFACE, 0, 0), kFace);
  EXPECT_EQ(dialog.Pixel(IDC_SURFACE, size.cx - 1, size.cy - 1), kFace);
  ASSERT_FALSE(dialog.DrawnItems().empty());
  EXPECT_EQ(dialog.DrawnItems().back(), IDC_SURFACE);
}

}  // namespace

}  // namespace bwcc_test
