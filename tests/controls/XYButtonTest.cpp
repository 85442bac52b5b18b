// The X-Y button window: its size and pictures, the direction of a press, the
// slide into another triangle, the repeat of a held triangle after the
// keyboard delay, and the end of a press.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "KeyboardDelay.h"
#include "MessageStorm.h"
#include "RecordingParent.h"
#include "ShowsPicture.h"
#include "WinWait.h"
#include "WindowShot.h"
#include "XYButton.h"
#include "Zeltcc.h"

namespace {

using vornel::test::Command;
using vornel::test::KeyboardDelay;
using vornel::test::LibraryPicture;
using vornel::test::Notification;
using vornel::test::RecordingParent;
using vornel::test::Shows;

// Control id the fixture gives the button; Told() expects it as the low word of every WM_COMMAND
// the parent records.
constexpr int kId = 120;

// Points of the four triangles and the centre, on both diagonals.
constexpr POINT kUp = {14, 3};
// Each point lies well inside one triangle, at distance 3 from that triangle's side and 14 from
// the opposite side; the centre, where both diagonals cross, lies in none.
constexpr POINT kLeft = {3, 14};
constexpr POINT kDown = {14, 25};
constexpr POINT kRight = {25, 14};
constexpr POINT kCentre = {14, 14};

// The library's pictures of the button.
constexpr int kNormalPicture = 305;
// The picture a pressed triangle shows, one per direction, in the order up, right, down, left.
constexpr int kUpPicture = 306;
constexpr int kRightPicture = 307;
constexpr int kDownPicture = 308;
constexpr int kLeftPicture = 309;

// Packs a client point into the lParam of a mouse message; for example, (14, 3) becomes
// MAKELPARAM(14, 3).
LPARAM At(POINT p)
{
  return MAKELPARAM(p.x, p.y);
}

class XYButtonTest : public testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_EQ(GETZELTVERSION(), 0x0100);
    // The fixture asks for 100 x 60, yet the first test expects the window to end up 29 x 29, so
    // the button sets its own size.
    button = parent.CreateChild(kXYButtonClassName, 0, kId, 20, 20, 100, 60);
    ASSERT_NE(button, nullptr);
  }

  // The mouse and timer messages go straight to the button with SendMessage. Each helper returns
  // only once the button has handled its message. Tick hands over the timer id, so the repeat
  // logic runs with no real timer.
  void Press(POINT p) { SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, At(p)); }
  void Move(POINT p) { SendMessage(button, WM_MOUSEMOVE, MK_LBUTTON, At(p)); }
  void Release(POINT p) { SendMessage(button, WM_LBUTTONUP, 0, At(p)); }
  void Tick(WPARAM timer) { SendMessage(button, WM_TIMER, timer, 0); }

  // The WM_COMMAND the button must send its parent for a notification code, tagged with the
  // button's window and kId.
  Notification Told(WORD code) const { return Command(button, kId, code); }
  const std::vector<Notification>& Sent() const { return parent.Notifications(); }

  RecordingParent parent;
  HWND button = nullptr;
};

TEST_F(XYButtonTest, New29SquareButtonShowsItsNormalPicture)
{
  RECT r;
  GetWindowRect(button, &r);
  EXPECT_EQ(r.right - r.left, 29);
  EXPECT_EQ(r.bottom - r.top, 29);
  // The button keeps a window property under this name from creation onward.
  EXPECT_NE(GetProp(button, "UDLRProp"), nullptr);
  EXPECT_TRUE(Shows(button, LibraryPicture(kNormalPicture), 0));
}

TEST_F(XYButtonTest, PressTellsTheTriangleAndShowsItPressed)
{
  struct Row {
    POINT point;
    std::vector<Notification> told;
    int picture;
  };
  const Row rows[] = {
      {kUp, {Told(XYN_UP)}, kUpPicture},       {kLeft, {Told(XYN_LEFT)}, kLeftPicture},
      {kDown, {Told(XYN_DOWN)}, kDownPicture}, {kRight, {Told(XYN_RIGHT)}, kRightPicture},
      {kCentre, {}, kNormalPicture},
  };
  // Each row starts with an empty record. The centre row expects no notification and the normal
  // picture, because the diagonals belong to no triangle.
  for (const Row& row : rows) {
    parent.Clear();
    Press(row.point);
    EXPECT_EQ(Sent(), row.told) << row.point.x << ", " << row.point.y;
    EXPECT_TRUE(Shows(button, LibraryPicture(row.picture), 0))
        << row.point.x << ", " << row.point.y;
    Release(row.point);
    // Still equal to row.told, so the release adds no notification of its own.
    EXPECT_EQ(Sent(), row.told) << "the release tells nothing";
    EXPECT_TRUE(Shows(button, LibraryPicture(kNormalPicture), 0)) << "released";
  }
}

// Tick counts after the press, with the first delay of (delay + 1) ticks of
// timer 1, then every tick of timer 2.
TEST_F(XYButtonTest, HeldTriangleRepeatsAfterTheKeyboardDelay)
{
  struct Row {
    UINT delay;
    std::vector<size_t> toldAfterTick;
  };
  const Row rows[] = {
      {0, {2, 3, 4}},     // the first tick after the press already repeats
      {1, {1, 2, 3, 4}},  // the second does
      {3, {1, 1, 1, 2, 3}},
  };
  for (const Row& row : rows) {
    KeyboardDelay delay(row.delay);
    parent.Clear();
    Press(kUp);
    ASSERT_EQ(Sent().size(), 1u) << "the press tells at once";
    std::vector<size_t> counts;
    for (size_t i = 0; i < row.toldAfterTick.size(); ++i) {
      // The first delay + 1 ticks come from timer 1 and the rest from timer 2. With delay 3 the
      // ticks are 1, 1, 1, 1, 2 and the counts are 1, 1, 1, 2, 3: the fourth timer-1 tick gives
      // the first repeat, and each timer-2 tick adds one more.
      Tick(i < row.delay + 1 ? 1 : 2);
      counts.push_back(Sent().size());
    }
    EXPECT_EQ(counts, row.toldAfterTick) << "delay " << row.delay;
    Release(kUp);
    // A timer-2 tick after the release must not add a repeat.
    Tick(2);
    EXPECT_EQ(Sent().size(), row.toldAfterTick.back()) << "nothing after the release";
    for (const Notification& n : Sent()) EXPECT_EQ(n, Told(XYN_UP)) << "delay " << row.delay;
  }
}

TEST_F(XYButtonTest, HeldTriangleRepeatsOnItsOwnTimers)
{
  KeyboardDelay delay(0);
  // The captured button sees where the real pointer is while messages flow.
  POINT onUp = kUp;
  ClientToScreen(button, &onUp);
  // The real pointer is put over the up triangle; otherwise the button may read another position
  // as the messages flow, and stop repeating.
  SetCursorPos(onUp.x, onUp.y);
  Press(kUp);
  // Real timers are pumped until the press and at least two repeats have been recorded.
  EXPECT_TRUE(vornel::test::PumpUntil([&] { return Sent().size() >= 3; }, 10000));
  Release(kUp);
  for (const Notification& n : Sent()) EXPECT_EQ(n, Told(XYN_UP));
}

TEST_F(XYButtonTest, SlidingIntoAnotherTriangleTellsItOnceAndRepeatsIt)
{
  KeyboardDelay delay(0);
  Press(kUp);
  // (15, 3) is still in the up triangle, so this move tells nothing. Only the move onto kRight
  // tells a direction, and the move to (24, 14) stays in it.
  Move({15, 3});
  Move(kRight);
  Move({24, 14});
  EXPECT_EQ(Sent(), (std::vector{Told(XYN_UP), Told(XYN_RIGHT)}));
  EXPECT_TRUE(Shows(button, LibraryPicture(kRightPicture), 0));
  Tick(1);
  Tick(2);
  // With delay 0, the first tick of timer 1 already repeats, so both ticks repeat the new
  // triangle.
  EXPECT_EQ(Sent(), (std::vector{Told(XYN_UP), Told(XYN_RIGHT), Told(XYN_RIGHT), Told(XYN_RIGHT)}));
}

TEST_F(XYButtonTest, DiagonalOrOutsideTellsNothingAndPausesTheRepeat)
{
  KeyboardDelay delay(0);
  Press(kUp);
  Move(kCentre);
  EXPECT_TRUE(Shows(button, LibraryPicture(kNormalPicture), 0));
  // Ticks on the diagonal and outside the button tell nothing.
  Tick(1);
  Move({40, 40});
  Tick(2);
  EXPECT_EQ(Sent(), (std::vector{Told(XYN_UP)}));
  Move(kDown);
  Tick(2);
  // Moving back into a triangle tells it at once, and the next timer-2 tick repeats it.
  EXPECT_EQ(Sent(), (std::vector{Told(XYN_UP), Told(XYN_DOWN), Told(XYN_DOWN)}));
}

TEST_F(XYButtonTest, MovingWithoutAPressTellsNothing)
{
  Move(kUp);
  Move(kRight);
  Tick(1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Shows(button, LibraryPicture(kNormalPicture), 0));
}

TEST_F(XYButtonTest, LosingTheMouseEndsThePressQuietly)
{
  // Both messages take the mouse away from the button. After either one, ticks and moves must tell
  // nothing and the normal picture must come back.
  for (UINT lost : {WM_CANCELMODE, WM_CAPTURECHANGED}) {
    KeyboardDelay delay(0);
    parent.Clear();
    Press(kLeft);
    SendMessage(button, lost, 0, 0);
    Tick(1);
    Tick(2);
    Move(kUp);
    EXPECT_EQ(Sent(), (std::vector{Told(XYN_LEFT)})) << lost;
    EXPECT_TRUE(Shows(button, LibraryPicture(kNormalPicture), 0)) << lost;
    Release(kUp);
  }
}

TEST_F(XYButtonTest, DisabledButtonShowsTheSamePicture)
{
  EnableWindow(button, FALSE);
  UpdateWindow(button);
  EXPECT_TRUE(Shows(button, LibraryPicture(kNormalPicture), 0));
}

TEST_F(XYButtonTest, ParentMayDestroyTheButtonWhileToldOfAPress)
{
  // The parent destroys the button inside its handler for the press notification. The press must
  // still end with the window gone and the one notification recorded.
  parent.OnNotification([&](const Notification&) { DestroyWindow(button); });
  Press(kDown);
  EXPECT_FALSE(IsWindow(button));
  EXPECT_EQ(Sent(), (std::vector{Told(XYN_DOWN)}));
}

TEST_F(XYButtonTest, StormOfRandomMessages)
{
  vornel::test::RunMessageStorm(
      button, {7177, 4000, [](HWND control, std::mt19937& random) {
                 // wParam runs from 0 to 3 and each coordinate from 0 to 30, which covers the 29 x
                 // 29 button and a little beyond it. WM_LBUTTONUP is never sent, so a press may
                 // still be held when the storm ends.
                 const UINT messages[] = {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_TIMER, WM_CANCELMODE};
                 SendMessage(control, messages[random() % 4], random() % 4,
                             MAKELPARAM(random() % 31, random() % 31));
               }});
  ASSERT_TRUE(IsWindow(button));
  // Whatever the storm did, each notification must be a WM_COMMAND whose code lies from XYN_UP to
  // XYN_LEFT.
  for (const Notification& n : Sent()) {
    ASSERT_EQ(n.message, static_cast<UINT>(WM_COMMAND));
    ASSERT_GE(n.high, XYN_UP);
    ASSERT_LE(n.high, XYN_LEFT);
  }
  parent.Clear();
  Release(kUp);
  Tick(2);
  EXPECT_TRUE(Sent().empty()) << "released, it repeats nothing";
}

// Each triangle pressed in a button of its own beside the normal one; with
// VORNEL_SHOTS set, a picture of each for a person to look at (a press on one
// button ends the press on the one before, which loses the mouse).
TEST_F(XYButtonTest, EachTriangleShowsItsOwnPicture)
{
  const POINT points[] = {kUp, kRight, kDown, kLeft};
  const int pictures[] = {kUpPicture, kRightPicture, kDownPicture, kLeftPicture};
  for (int i = 0; i < 4; ++i) {
    // Each extra button gets its own id, sits 40 units to the right of the one before, and is
    // pressed in its own triangle.
    HWND other = parent.CreateChild(kXYButtonClassName, 0, kId + 1 + i, 60 + 40 * i, 20, 29, 29);
    SendMessage(other, WM_LBUTTONDOWN, MK_LBUTTON, At(points[i]));
    EXPECT_TRUE(Shows(other, LibraryPicture(pictures[i]), 0)) << i;
    vornel::test::SaveWindowShot(parent.Window(), "xy-buttons-" + std::to_string(i));
  }
  EXPECT_TRUE(Shows(button, LibraryPicture(kNormalPicture), 0));
  // The last extra button still holds the mouse after its press, so the capture is given up here.
  ReleaseCapture();
}

}  // namespace
