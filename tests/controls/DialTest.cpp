// The dial window: its size, its value mark, the notifications of presses,
// drags and held buttons, and the exported functions.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "Dial.h"
#include "ModalBox.h"
#include "RecordingParent.h"
#include "WinWait.h"
#include "WindowPixels.h"
#include "Zeltcc.h"

namespace {

using vornel::test::Notification;
using vornel::test::RecordingParent;
using vornel::test::VScroll;
using vornel::test::WindowPixels;

// Mark pixels are compared with this colour exactly, so the dial must paint its value mark in
// precisely RGB(128, 0, 0).
constexpr COLORREF kMarkColour = RGB(128, 0, 0);
constexpr int kDialId = 101;

// Points of the dial, in client pixels.
constexpr POINT kPlus = {8, 48};
constexpr POINT kMinus = {48, 48};
constexpr POINT kTop = {28, 5};          // angle 90: the middle of the default range
// The gap points lie in the 90 degrees left unused below the centre, between 225 and -45; the drag
// test shows straight down reads as the maximum, one pixel right as the minimum, one pixel left as
// the maximum.
constexpr POINT kGapMiddle = {28, 50};   // straight below the centre
constexpr POINT kGapRight = {29, 50};    // just right of it
constexpr POINT kGapLeft = {27, 50};     // just left of it
constexpr POINT kAway = {28, 15};        // on the knob, off both buttons

// The inner ends of the value mark at 0, 50 and 100 for the default range.
constexpr POINT kMarkAt0 = {38, 36};
constexpr POINT kMarkAt50 = {28, 12};
// Value 0 sits at -45 degrees, down and right of the centre column x 28, hence x 38; value 100 at
// 225 degrees mirrors it to x 18 on the same row, and 50 at 90 degrees lies straight up.
constexpr POINT kMarkAt100 = {18, 36};

LPARAM At(POINT p)
{
  return MAKELPARAM(p.x, p.y);
}

// Each test gets a fresh recording parent with a dial created as its child; what the dial notifies
// arrives at the parent, and Sent() returns it in arrival order.
class DialTest : public testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_EQ(GETZELTVERSION(), 0x0100);
    // 100 by 80 is asked for, yet the first test shows the dial keeps a 57-pixel square client
    // area whatever size it is created with.
    dial = parent.CreateChild(kDialClassName, 0, kDialId, 10, 10, 100, 80);
    ASSERT_NE(dial, nullptr);
  }

  void Press(POINT p) { SendMessage(dial, WM_LBUTTONDOWN, MK_LBUTTON, At(p)); }
  void Move(POINT p) { SendMessage(dial, WM_MOUSEMOVE, MK_LBUTTON, At(p)); }
  void Release(POINT p) { SendMessage(dial, WM_LBUTTONUP, 0, At(p)); }
  // Timer 1 is delivered by hand, so a test decides exactly how many repeat steps happen without
  // waiting for a real timer.
  void Tick() { SendMessage(dial, WM_TIMER, 1, 0); }

  Notification Scroll(WORD code, short pos) const { return VScroll(dial, code, pos); }
  const std::vector<Notification>& Sent() const { return parent.Notifications(); }

  bool MarkAt(POINT p) const { return WindowPixels(dial).At(p.x, p.y) == kMarkColour; }

  // Whether the minus button is drawn sunk in: its centre differs from the
  // normal picture's.
  bool MinusShownPressed() const
  {
    // Bitmap 300 is read at kMinus's client coordinates, so it is taken to lie over the dial from
    // its top-left corner; the pixel is copied out before DeleteObject frees the bitmap.
    HBITMAP normal = LoadBitmap(GetModuleHandle("ZELTCC.DLL"), MAKEINTRESOURCE(300));
    const COLORREF unpressed = vornel::test::BitmapPixels(normal).At(kMinus.x, kMinus.y);
    DeleteObject(normal);
    return WindowPixels(dial).At(kMinus.x, kMinus.y) != unpressed;
  }

  RecordingParent parent;
  HWND dial = nullptr;
};

TEST_F(DialTest, NewDialIs57SquareAtZeroWithTheDefaultRanges)
{
  RECT client;
  GetClientRect(dial, &client);
  EXPECT_EQ(client.right, 57);
  EXPECT_EQ(client.bottom, 57);
  EXPECT_NE(GetProp(dial, "VCProp"), nullptr) << "the state record hangs on the window";
  EXPECT_EQ(GETDIALPOS(dial), 0);
  // Starting both at 1 shows that GETDIALRANGE really writes the zero low bound rather than
  // leaving the variable untouched.
  SHORT low = 1, high = 1;
  GETDIALRANGE(dial, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 100);
  GETDIALTURNRANGE(dial, &low, &high);
  EXPECT_EQ(low, -45);
  EXPECT_EQ(high, 225);
  EXPECT_TRUE(MarkAt(kMarkAt0));
}

// A dialog template naming the class, with the dial given another size.
std::vector<WORD> DialogWithDial(short width, short height)
{
  std::vector<WORD> t;
  auto dword = [&t](DWORD v) {
    t.push_back(LOWORD(v));
    t.push_back(HIWORD(v));
  };
  auto text = [&t](const char* s) {
    do
      t.push_back(static_cast<WORD>(*s));
    while (*s++);
  };
  dword(WS_POPUP | DS_SETFONT);  // DLGTEMPLATE
  dword(0);
  t.push_back(1);  // one item
  t.insert(t.end(), {0, 0, 200, 150});
  t.push_back(0);  // no menu
  t.push_back(0);  // default class
  t.push_back(0);  // no title
  t.push_back(8);
  text("MS Sans Serif");
  // Worked count: 2 + 2 + 1 + 4 + 3 + 1 words of header make 13, and the 13-letter typeface with
  // its terminator adds 14, giving 27; an odd count gets one padding WORD.
  if (t.size() % 2)
    t.push_back(0);  // items start on a DWORD boundary
  dword(WS_CHILD | WS_VISIBLE);  // DLGITEMTEMPLATE
  dword(0);
  t.insert(t.end(), {10, 10, static_cast<WORD>(width), static_cast<WORD>(height), kDialId});
  text(kDialClassName);
  t.push_back(0);  // no text
  t.push_back(0);  // no creation data
  return t;
}

TEST_F(DialTest, DialogTemplateSizeGivesWayTo57Square)
{
  const std::vector<WORD> dialog = DialogWithDial(120, 90);
  const DLGPROC noHandling = [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; };
  HWND box = CreateDialogIndirect(GetModuleHandle(nullptr),
                                  reinterpret_cast<LPCDLGTEMPLATE>(dialog.data()), parent.Window(),
                                  noHandling);
  ASSERT_NE(box, nullptr) << GetLastError();
  HWND item = GetDlgItem(box, kDialId);
  ASSERT_NE(item, nullptr);
  RECT r;
  GetWindowRect(item, &r);
  // The template asked for 120 by 90 dialog units, yet the dial's window comes out 57 pixels
  // square.
  EXPECT_EQ(r.right - r.left, 57);
  EXPECT_EQ(r.bottom - r.top, 57);
  DestroyWindow(box);
}

TEST_F(DialTest, MarkIsDrawnInDarkRedAtTheValuesAngle)
{
  struct Row {
    SHORT value;
    POINT inner, outer;
  };
  const Row rows[] = {
      {0, kMarkAt0, {39, 37}},
      {50, kMarkAt50, {28, 10}},
      {100, kMarkAt100, {17, 37}},
  };
  for (const Row& row : rows) {
    SETDIALPOS(dial, row.value, TRUE);
    const WindowPixels pixels(dial);
    EXPECT_EQ(pixels.At(row.inner.x, row.inner.y), kMarkColour) << "value " << row.value;
    EXPECT_EQ(pixels.At(row.outer.x, row.outer.y), kMarkColour) << "value " << row.value;
    // Nothing else of the dial is in the mark's colour: the 2-pixel pen stays
    // within a pixel of the line between the two ends.
    const RECT nearLine = {std::min(row.inner.x, row.outer.x) - 1,
                           std::min(row.inner.y, row.outer.y) - 1,
                           std::max(row.inner.x, row.outer.x) + 2,
                           std::max(row.inner.y, row.outer.y) + 2};
    // PtInRect excludes the right and bottom edges, so +2 admits one pixel past the larger
    // coordinate as -1 does before the smaller: for value 0 the allowed pixels are x 37 to 40, y
    // 35 to 38.
    for (int y = 0; y < pixels.Height(); ++y) {
      for (int x = 0; x < pixels.Width(); ++x) {
        if (pixels.At(x, y) == kMarkColour) {
          EXPECT_TRUE(PtInRect(&nearLine, POINT{x, y}))
              << "value " << row.value << ": mark colour at " << x << ", " << y;
        }
      }
    }
  }
}

TEST_F(DialTest, PlusPressStepsUpAndReleaseEndsTheScroll)
{
  SETDIALPOS(dial, 10, FALSE);
  Press(kPlus);
  Release(kPlus);
  // Plus raises the value yet is reported as SB_LINEUP, and each notification carries the value
  // after its step.
  EXPECT_EQ(Sent(), (std::vector{Scroll(SB_LINEUP, 11), Scroll(SB_ENDSCROLL, 11)}));
  EXPECT_EQ(GETDIALPOS(dial), 11);
}

TEST_F(DialTest, PlusPressAtTheMaximumSendsOnlyTheEnd)
{
  SETDIALPOS(dial, 100, FALSE);
  // At 100 neither the press nor the ticks step further, so no SB_LINEUP is sent, though the
  // release still ends the scroll.
  Press(kPlus);
  Tick();
  Tick();
  Release(kPlus);
  EXPECT_EQ(Sent(), (std::vector{Scroll(SB_ENDSCROLL, 100)}));
}

TEST_F(DialTest, HeldMinusStepsOnPressThenOnEveryTickDownToTheMinimum)
{
  SETDIALPOS(dial, 10, FALSE);
  Press(kMinus);
  EXPECT_EQ(Sent(), (std::vector{Scroll(SB_LINEDOWN, 9)})) << "at once";
  Tick();  // the first delay ends: one more step
  EXPECT_EQ(Sent().back(), Scroll(SB_LINEDOWN, 8));
  // From 8 it takes eight ticks to reach 0; the four left over send nothing at the minimum, so ten
  // steps from 9 down to 0 are expected.
  for (int i = 0; i < 12; ++i)
    Tick();  // repeat ticks
  Release(kMinus);

  std::vector<Notification> expected;
  for (short v = 9; v >= 0; --v)
    expected.push_back(Scroll(SB_LINEDOWN, v));
  expected.push_back(Scroll(SB_ENDSCROLL, 0));
  EXPECT_EQ(Sent(), expected);
}

TEST_F(DialTest, MovingOffAHeldButtonPausesTheSteps)
{
  SETDIALPOS(dial, 10, FALSE);
  Press(kMinus);
  // While the pointer is off the held button the ticks change nothing; moving back resumes
  // stepping on the next tick.
  Move(kAway);
  Tick();
  Tick();
  EXPECT_EQ(Sent(), (std::vector{Scroll(SB_LINEDOWN, 9)}));
  Move(kMinus);
  Tick();
  Release(kAway);
  EXPECT_EQ(Sent(), (std::vector{Scroll(SB_LINEDOWN, 9), Scroll(SB_LINEDOWN, 8),
                                 Scroll(SB_ENDSCROLL, 8)}));
}

TEST_F(DialTest, ReleaseStopsTheRepeat)
{
  SETDIALPOS(dial, 10, FALSE);
  Press(kPlus);
  Tick();
  Release(kPlus);
  // Clearing here makes the later emptiness check cover only the ticks after release; the press
  // and the one tick gave 11 and 12.
  parent.Clear();
  Tick();
  Tick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GETDIALPOS(dial), 12);
}

TEST_F(DialTest, HeldButtonRepeatsOnItsOwnTimers)
{
  SETDIALPOS(dial, 10, FALSE);
  // The captured dial sees where the real pointer is while messages flow.
  POINT onPlus = kPlus;
  ClientToScreen(dial, &onPlus);
  SetCursorPos(onPlus.x, onPlus.y);
  Press(kPlus);
  // Reaching 13 takes two timer-driven steps after the press's 11, so the first delay and at least
  // one repeat must fire within the wait.
  EXPECT_TRUE(vornel::test::PumpUntil([&] { return GETDIALPOS(dial) >= 13; }, 10000));
  Release(kPlus);
  EXPECT_EQ(Sent().back(), Scroll(SB_ENDSCROLL, GETDIALPOS(dial)));
}

TEST_F(DialTest, KnobDragTracksAndSnapsInTheGap)
{
  Press(kTop);
  Move(kGapMiddle);
  Move(kGapRight);
  Move(kGapLeft);
  Move(kGapRight);
  EXPECT_TRUE(MarkAt(kMarkAt0)) << "the mark follows the drag";
  Release(kGapRight);
  // The press itself sends a track at 50, and the release sends only the position, with the value
  // of the release point.
  EXPECT_EQ(Sent(), (std::vector{Scroll(SB_THUMBTRACK, 50), Scroll(SB_THUMBTRACK, 100),
                                 Scroll(SB_THUMBTRACK, 0), Scroll(SB_THUMBTRACK, 100),
                                 Scroll(SB_THUMBTRACK, 0), Scroll(SB_THUMBPOSITION, 0)}));
  EXPECT_EQ(GETDIALPOS(dial), 0);
}

TEST_F(DialTest, ReleaseWithoutPressRepeatsTheLastKindOfPress)
{
  Press(kTop);
  Release(kGapLeft);
  parent.Clear();
  // The release point alone sets the value here: kTop reads as 50, though no press came before it.
  Release(kTop);  // a stray release after a knob drag
  EXPECT_EQ(Sent(), (std::vector{Scroll(SB_THUMBPOSITION, 50)}));
}

TEST_F(DialTest, ParentSeesTheNewValueDuringTheNotification)
{
  std::vector<SHORT> seen;
  parent.OnNotification([&](const Notification&) { seen.push_back(GETDIALPOS(dial)); });
  SETDIALPOS(dial, 10, FALSE);
  Press(kPlus);
  Release(kPlus);
  Press(kTop);
  Release(kGapLeft);
  // 11 for plus's step and end, 50 for the knob press, 100 for the release in the gap: each value
  // is stored before the notification goes out.
  EXPECT_EQ(seen, (std::vector<SHORT>{11, 11, 50, 100}));
}

TEST_F(DialTest, SetPositionReturnsThePreviousValueAndRepaintsOnlyWhenAsked)
{
  EXPECT_EQ(SETDIALPOS(dial, 70, FALSE), 0);
  EXPECT_EQ(GETDIALPOS(dial), 70);
  // With FALSE the value changes but the old mark at 0 stays until something repaints.
  EXPECT_TRUE(MarkAt(kMarkAt0)) << "the picture waits for the next paint";
  EXPECT_EQ(SETDIALPOS(dial, 100, TRUE), 70);
  EXPECT_TRUE(MarkAt(kMarkAt100));
  EXPECT_FALSE(MarkAt(kMarkAt0));
  EXPECT_EQ(SETDIALPOS(dial, 150, FALSE), 100) << "not clamped";
  EXPECT_EQ(GETDIALPOS(dial), 150);
  EXPECT_TRUE(Sent().empty()) << "setting the value notifies nobody";
}

TEST_F(DialTest, RangeMovesTheMarkButNotTheValue)
{
  SETDIALRANGE(dial, 1, 100, FALSE);
  SHORT low = 0, high = 0;
  GETDIALRANGE(dial, &low, &high);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 100);
  EXPECT_EQ(GETDIALPOS(dial), 0) << "the value is not adjusted";

  SETDIALPOS(dial, 1, TRUE);
  EXPECT_TRUE(MarkAt(kMarkAt0)) << "the minimum shows at -45 degrees";
  SETDIALPOS(dial, 100, TRUE);
  EXPECT_TRUE(MarkAt(kMarkAt100)) << "the maximum shows at 225 degrees";

  SETDIALRANGE(dial, 0, 200, TRUE);
  // Setting the range with TRUE repaints at the current value, 100, which is halfway through 0 to
  // 200 and so at 90 degrees.
  EXPECT_TRUE(MarkAt(kMarkAt50)) << "100 of 0..200 is straight up";
}

TEST_F(DialTest, TurnRangeChangesTheAngles)
{
  SETDIALTURNRANGE(dial, 0, 180, FALSE);
  SHORT start = 0, end = 0;
  GETDIALTURNRANGE(dial, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 180);
  // With 0 to 180 degrees, 0 maps to value 0, 180 to 100 and 90 to 50: the value scales linearly
  // with the angle across the turn range.
  Press({50, 26});  // right: 0 degrees
  Move({6, 26});    // left: 180 degrees
  Move(kTop);
  Release(kTop);
  EXPECT_EQ(Sent(), (std::vector{Scroll(SB_THUMBTRACK, 0), Scroll(SB_THUMBTRACK, 100),
                                 Scroll(SB_THUMBTRACK, 50), Scroll(SB_THUMBPOSITION, 50)}));
}

TEST_F(DialTest, FunctionsLeaveOtherWindowsAlone)
{
  HWND other = parent.Window();
  EXPECT_EQ(SETDIALPOS(other, 5, TRUE), 0);
  EXPECT_EQ(GETDIALPOS(other), 0);
  SETDIALRANGE(other, 5, 6, TRUE);
  SHORT low = 1, high = 1;
  // Outputs preset to 1 come back as 0, so the getters write zeros for a window that is not a
  // dial.
  GETDIALRANGE(other, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  SETDIALTURNRANGE(other, 5, 6, TRUE);
  GETDIALTURNRANGE(other, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
}

// The parent may do anything while it handles a notification: show a modal
// box, disable the dial, even destroy it.

TEST_F(DialTest, StateIsNotLockedWhileTheParentHandlesANotification)
{
  // The state record is a global memory block; a lock count of 0 during every notification shows
  // the dial unlocks it before notifying.
  parent.OnNotification([this](const Notification& n) {
    const HANDLE block = GetProp(dial, "VCProp");
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u) << "scroll code " << n.low;
  });
  SETDIALPOS(dial, 10, FALSE);
  Press(kPlus);
  Tick();
  Release(kPlus);
  Press(kTop);
  Move(kGapLeft);
  Release(kGapLeft);
  // Six: the plus step to 11, the tick to 12, the end, the knob press at 50, the drag to 100 and
  // the release at 100.
  EXPECT_EQ(Sent().size(), 6u);
}

TEST_F(DialTest, ParentMayDestroyTheDialWhileHandlingANotification)
{
  struct Row {
    const char* gesture;
    std::function<void()> before;  // before the parent starts destroying
    std::function<void()> act;     // whose notification destroys the dial
  };
  const Row rows[] = {
      {"plus press", [] {}, [this] { Press(kPlus); }},
      {"repeat tick", [this] { Press(kMinus); }, [this] { Tick(); }},
      {"release of a button", [this] { Press(kMinus); },
       [this] { Release(kMinus); }},
      {"knob press", [] {}, [this] { Press(kTop); }},
      {"knob drag", [this] { Press(kTop); }, [this] { Move(kGapLeft); }},
      {"knob release", [this] { Press(kTop); },
       [this] { Release(kGapLeft); }},
  };
  for (const Row& row : rows) {
    dial = parent.CreateChild(kDialClassName, 0, kDialId, 10, 10, 57, 57);
    SETDIALPOS(dial, 10, FALSE);
    // No handler during the preparing gesture, so only act's notification destroys the dial.
    parent.OnNotification({});
    row.before();
    parent.Clear();
    parent.OnNotification([this](const Notification&) { DestroyWindow(dial); });
    row.act();
    EXPECT_FALSE(IsWindow(dial)) << row.gesture;
    // Exactly one notification: once its window is destroyed inside that notification, the dial
    // sends nothing more.
    EXPECT_EQ(Sent().size(), 1u) << row.gesture;
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr)) << row.gesture;
  }
  parent.OnNotification({});
}

// A held button whose dial loses the mouse without a release comes up and
// stops stepping, quietly.
TEST_F(DialTest, HeldButtonStopsWhenTheDialLosesTheMouse)
{
  struct Row {
    const char* parentDoes;
    std::function<void()> act;
  };
  const Row rows[] = {
      {"disables the dial at its own limit", [this] { EnableWindow(dial, FALSE); }},
      {"shows a modal box", [this] { vornel::test::ShowModalBoxOver(parent.Window()); }},
  };
  for (const Row& row : rows) {
    dial = parent.CreateChild(kDialClassName, 0, kDialId, 10, 10, 57, 57);
    SETDIALPOS(dial, 10, FALSE);
    parent.Clear();
    parent.OnNotification([&](const Notification& n) {
      if (n.low == SB_LINEDOWN && n.high == 8)
        row.act();
    });
    Press(kMinus);
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(Sent(), (std::vector{Scroll(SB_LINEDOWN, 9), Scroll(SB_LINEDOWN, 8)}))
        << row.parentDoes;
    EXPECT_EQ(GETDIALPOS(dial), 8) << row.parentDoes;
    EXPECT_NE(GetCapture(), dial) << row.parentDoes;
    EnableWindow(dial, TRUE);
    EXPECT_FALSE(MinusShownPressed()) << row.parentDoes;
    // The handler captures row by reference, so it is cleared before the dial is destroyed and the
    // loop moves on.
    parent.OnNotification({});
    DestroyWindow(dial);
  }
}

}  // namespace
