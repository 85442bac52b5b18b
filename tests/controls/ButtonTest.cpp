// The picture push button: which pictures it finds and shows, its frames,
// clicks by mouse and space bar, state and repeat buttons, and its messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Button.h"
#include "KeyboardDelay.h"
#include "ModalBox.h"
#include "ShowsPicture.h"
#include "RecordingParent.h"
#include "WindowPixels.h"
#include "Zeltcc.h"

namespace {

using vornel::test::BitmapPixels;
using vornel::test::Command;
using vornel::test::KeyboardDelay;
using vornel::test::LibraryPicture;
using vornel::test::Notification;
using vornel::test::RecordingParent;
using vornel::test::Shows;
using vornel::test::WindowPixels;

// These colours are compared against captured pixels: light grey is the frame of a non-default
// button and what disabled pixels dim to.
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The button must handle these message numbers as Win32 buttons do, so code written for the system
// button can send them unchanged.
static_assert(BM_GETCHECK == 0x00F0 && BM_SETCHECK == 0x00F1 && BM_GETSTATE == 0x00F2 &&
                  BM_SETSTATE == 0x00F3 && BM_SETSTYLE == 0x00F4,
              "the button answers the Win32 numbers of the BM_ messages");

// The client rectangle starts at 0,0, so its right and bottom are the width and height the button
// chose for itself.
SIZE ClientSize(HWND window)
{
  RECT r;
  GetClientRect(window, &r);
  return {r.right, r.bottom};
}

// Loads a bitmap resource of the running test program, to compare with what the button found.
HBITMAP ProgramPicture(int number)
{
  return LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(number));
}

class ButtonTest : public testing::Test {
 protected:
  // Every test stops at once unless the library reports the version these expectations were
  // written against.
  void SetUp() override { ASSERT_EQ(GETZELTVERSION(), 0x0100); }

  // The requested 10 by 10 size does not stick: the tests expect the button to resize itself to
  // its picture, for example 66 by 30 for OK.
  HWND MakeButton(int id, DWORD style = 0, int x = 10, int y = 10)
  {
    HWND button = parent.CreateChild(kButtonClassName, style, id, x, y, 10, 10);
    EXPECT_NE(button, nullptr);
    return button;
  }

  // The default point 20,12 lies inside the active area of a 66 by 30 button, clear of its outer
  // pixels.
  static void Press(HWND b, int x = 20, int y = 12)
  {
    SendMessage(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  }
  static void Move(HWND b, int x, int y)
  {
    SendMessage(b, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
  }
  static void Release(HWND b, int x = 20, int y = 12)
  {
    SendMessage(b, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  static void Click(HWND b)
  {
    Press(b);
    Release(b);
  }
  // Delivers a timer message at once instead of waiting for the system timer, so each test decides
  // exactly when a tick happens.
  static void Tick(HWND b) { SendMessage(b, WM_TIMER, 1, 0); }

  const std::vector<Notification>& Sent() const { return parent.Notifications(); }

  RecordingParent parent{800, 400};
};

// For IDOK, which is 1, the up face is 1001 and the held face is 3001: base 1000 plus the id, then
// 2000 more when held. 66 by 30 is the 64 by 28 inner area used below plus a one-pixel frame.
TEST_F(ButtonTest, OkButtonShowsTheLibraryFacesAndIsSizedToThem)
{
  HWND ok = MakeButton(IDOK);
  const SIZE size = ClientSize(ok);
  EXPECT_EQ(size.cx, 66);
  EXPECT_EQ(size.cy, 30);
  EXPECT_TRUE(Shows(ok, LibraryPicture(1001), 1)) << "up";
  Press(ok);
  EXPECT_TRUE(Shows(ok, LibraryPicture(3001), 1)) << "held down";
  Release(ok);
  EXPECT_TRUE(Shows(ok, LibraryPicture(1001), 1)) << "up again";
  EXPECT_EQ(Sent(), (std::vector{Command(ok, IDOK, BN_CLICKED)}));
}

// No picture 3825 is found, so the held face is the third candidate, 1000 plus the id, which is
// 1825. The last argument of Shows is 0 here against 1 for the framed buttons.
TEST_F(ButtonTest, IconBarButtonUsesItsUpFaceForDownAndGivesTheFocusAway)
{
  HWND other = MakeButton(IDOK, 0, 200, 10);
  HWND copy = MakeButton(825, WBS_ICONBUTTON);
  const SIZE size = ClientSize(copy);
  EXPECT_EQ(size.cx, 20);
  EXPECT_EQ(size.cy, 20);
  EXPECT_TRUE(Shows(copy, LibraryPicture(1825), 0)) << "up";
  SetFocus(other);
  Press(copy, 10, 10);
  EXPECT_TRUE(Shows(copy, LibraryPicture(1825), 0)) << "down falls back to the up face";
  EXPECT_EQ(GetFocus(), other) << "the focus went straight back";
  Release(copy, 10, 10);
  EXPECT_EQ(Sent(), (std::vector{Command(copy, 825, BN_CLICKED)}));
}

// Up 8000, down 10000 and the third candidate 8000 are not found, so the fourth candidate, the
// number minus the id, gives the blank faces 1000 and 3000.
TEST_F(ButtonTest, UnknownIdFallsBackToTheBlankFaces)
{
  HWND button = MakeButton(7000);
  const SIZE size = ClientSize(button);
  EXPECT_EQ(size.cx, 66);
  EXPECT_EQ(size.cy, 30);
  EXPECT_TRUE(Shows(button, LibraryPicture(1000), 1));
  Press(button);
  EXPECT_TRUE(Shows(button, LibraryPicture(3000), 1));
}

// Pictures 1050 and 3050 of the test program are the caller candidates and win over the library
// fallbacks; the 42 by 22 size follows from them.
TEST_F(ButtonTest, PicturesOfTheRunningProgramComeBeforeTheFallbacks)
{
  HWND button = MakeButton(50);
  const SIZE size = ClientSize(button);
  EXPECT_EQ(size.cx, 42);
  EXPECT_EQ(size.cy, 22);
  EXPECT_TRUE(Shows(button, ProgramPicture(1050), 1));
  Press(button);
  EXPECT_TRUE(Shows(button, ProgramPicture(3050), 1));
}

// Each full click flips the check, and while checked the state button keeps its down face 3002
// even after the mouse is up.
TEST_F(ButtonTest, StateButtonTogglesOnEachClick)
{
  HWND button = MakeButton(IDCANCEL, WBS_STATEBUTTON);
  Click(button);
  EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), 1);
  EXPECT_TRUE(Shows(button, LibraryPicture(3002), 1)) << "stays down";
  Click(button);
  EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), 0);
  EXPECT_TRUE(Shows(button, LibraryPicture(1002), 1)) << "up again";
  EXPECT_EQ(Sent(), (std::vector{Command(button, IDCANCEL, BN_CLICKED),
                                 Command(button, IDCANCEL, BN_CLICKED)}));
}

// Moving off brings the up face back, and a release there sends nothing. The second half leaves
// through the bottom and comes back before the release, which still clicks.
TEST_F(ButtonTest, ReleaseAfterMovingOffIsNoClick)
{
  HWND ok = MakeButton(IDOK);
  Press(ok);
  Move(ok, 80, 12);
  EXPECT_TRUE(Shows(ok, LibraryPicture(1001), 1)) << "up while the pointer is off";
  Release(ok, 80, 12);
  EXPECT_TRUE(Sent().empty());

  Press(ok);
  Move(ok, 20, 40);
  Move(ok, 20, 12);
  EXPECT_TRUE(Shows(ok, LibraryPicture(3001), 1)) << "down again when back on";
  Release(ok);
  EXPECT_EQ(Sent(), (std::vector{Command(ok, IDOK, BN_CLICKED)}));
}

TEST_F(ButtonTest, StateButtonKeepsThePressedStateWhenReleasedOutside)
{
  HWND button = MakeButton(IDYES, WBS_STATEBUTTON);
  Press(button);
  Move(button, 0, 0);  // the frame lies outside the button's active area
  Release(button, 0, 0);
  EXPECT_TRUE(Sent().empty());
  // The check still turns on, as after a click, yet no notification is sent.
  EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), 1);
}

// 0,10 lies on the outermost column and 65,29 is the bottom-right pixel of the 66 by 30 button,
// both on the frame, so neither press counts.
TEST_F(ButtonTest, PressOnTheFrameDoesNothing)
{
  HWND ok = MakeButton(IDOK);
  Press(ok, 0, 10);
  Release(ok, 0, 10);
  Press(ok, 65, 29);
  Release(ok, 65, 29);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SendMessage(ok, BM_GETCHECK, 0, 0), 0);
}

// KeyboardDelayTicks is the setting plus one, so the first command comes on tick 1 for delay 0,
// tick 2 for delay 1 and tick 4 for delay 3, then one per tick.
TEST_F(ButtonTest, RepeatButtonRepeatsAfterTheKeyboardDelay)
{
  struct Row {
    UINT delay;
    std::vector<size_t> commandsAfterTick;  // commands sent after each tick
  };
  const Row rows[] = {
      {0, {1, 2, 3, 4}},
      {1, {0, 1, 2, 3}},  // the first repeat on the second tick
      {3, {0, 0, 0, 1, 2}},
  };
  for (const Row& row : rows) {
    KeyboardDelay delay(row.delay);
    parent.Clear();
    HWND next = MakeButton(201, WBS_REPEATBUTTON | WBS_ICONBUTTON);
    Press(next, 10, 10);
    std::vector<size_t> counts;
    for (size_t i = 0; i < row.commandsAfterTick.size(); ++i) {
      Tick(next);
      counts.push_back(Sent().size());
    }
    EXPECT_EQ(counts, row.commandsAfterTick) << "delay " << row.delay;
    // Unlike a plain button's face, the repeat goes on with the pointer off the button, so the
    // next tick still sends one more command.
    Move(next, 100, 100);
    Tick(next);
    EXPECT_EQ(Sent().size(), row.commandsAfterTick.back() + 1)
        << "delay " << row.delay << ": repeats with the pointer off";
    // A release away from the button adds no click of its own and stops the ticks, so every
    // recorded notification is a repeat command.
    Release(next, 100, 100);
    Tick(next);
    EXPECT_EQ(Sent().size(), row.commandsAfterTick.back() + 1)
        << "delay " << row.delay << ": nothing after the release";
    for (const Notification& n : Sent())
      EXPECT_EQ(n, Command(next, 201, BN_CLICKED)) << "delay " << row.delay;
    DestroyWindow(next);
  }
}

TEST_F(ButtonTest, StopRepeatEndsTheRepeat)
{
  // With delay 0 the first tick already sends a command. After the stop, two ticks send none, yet
  // a release on the button still clicks.
  KeyboardDelay delay(0);
  HWND next = MakeButton(201, WBS_REPEATBUTTON | WBS_ICONBUTTON);
  Press(next, 10, 10);
  Tick(next);
  SendMessage(next, WBM_STOPREPEAT, 0, 0);
  Tick(next);
  Tick(next);
  EXPECT_EQ(Sent().size(), 1u);
  Release(next, 10, 10);
  EXPECT_EQ(Sent().size(), 2u) << "the release still clicks";
}

// A held repeat button that loses the mouse without a release comes up and
// stops repeating, as after a release away from it: no click.
TEST_F(ButtonTest, RepeatButtonStopsWhenItLosesTheMouse)
{
  KeyboardDelay delay(0);
  struct Row {
    const char* parentDoes;
    std::function<void(HWND)> act;
  };
  const Row rows[] = {
      {"disables the button", [](HWND button) { EnableWindow(button, FALSE); }},
      {"shows a modal box", [this](HWND) { vornel::test::ShowModalBoxOver(parent.Window()); }},
  };
  for (const Row& row : rows) {
    parent.Clear();
    HWND next = MakeButton(201, WBS_REPEATBUTTON | WBS_ICONBUTTON);
    // When the second command arrives, the parent acts inside that notification, so the remaining
    // ticks reach a button that has lost the mouse.
    parent.OnNotification([&](const Notification&) {
      if (Sent().size() == 2)
        row.act(next);
    });
    Press(next, 10, 10);
    for (int i = 0; i < 4; ++i) Tick(next);
    EXPECT_EQ(Sent().size(), 2u) << row.parentDoes;
    EXPECT_NE(GetCapture(), next) << row.parentDoes;
    // The button is enabled again first, since a disabled button shows a greyed picture rather
    // than the up face.
    EnableWindow(next, TRUE);
    EXPECT_TRUE(Shows(next, LibraryPicture(1201), 0)) << row.parentDoes << ": up again";
    parent.OnNotification({});
    Release(next, 10, 10);
    EXPECT_EQ(Sent().size(), 2u) << row.parentDoes << ": a late release is no click";
    DestroyWindow(next);
  }
}

// A non-zero command id takes the place of the control id in the command, and setting 0 goes back
// to the control id.
TEST_F(ButtonTest, CommandIdReplacesTheControlId)
{
  HWND ok = MakeButton(IDOK);
  SendMessage(ok, WBM_SETCOMMANDID, 4711, 0);
  Click(ok);
  SendMessage(ok, WBM_SETCOMMANDID, 0, 0);
  Click(ok);
  EXPECT_EQ(Sent(), (std::vector{Command(ok, 4711, BN_CLICKED), Command(ok, IDOK, BN_CLICKED)}));
}

// The frame is sampled at the middle of each edge. 0x0003 has low bits 3, so it gets no black
// frame and WM_GETDLGCODE does not report it as the default.
TEST_F(ButtonTest, DefaultFrameNeedsLowFiveBitsEqualToOne)
{
  struct Row {
    DWORD style;
    COLORREF frame;
    LRESULT dialogCode;
  };
  const Row rows[] = {
      {WBS_DEFPUSHBUTTON | WBS_STATEBUTTON, kBlack, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {0x0003, kLightGrey, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {WBS_PUSHBUTTON, kLightGrey, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
  };
  for (const Row& row : rows) {
    HWND button = MakeButton(IDOK, row.style);
    const WindowPixels pixels(button);
    for (POINT p : {POINT{0, 15}, POINT{65, 15}, POINT{30, 0}, POINT{30, 29}})
      EXPECT_EQ(pixels.At(p.x, p.y), row.frame)
          << std::hex << row.style << std::dec << " at " << p.x << ", " << p.y;
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), row.dialogCode) << std::hex << row.style;
    DestroyWindow(button);
  }
}

// The Win32 styles BS_DEFPUSHBUTTON, which is 1, and BS_PUSHBUTTON, which is 0, move the black
// frame on and off; TRUE asks for a repaint.
TEST_F(ButtonTest, SetStyleMovesTheDefaultFrame)
{
  HWND ok = MakeButton(IDOK);
  SendMessage(ok, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(WindowPixels(ok).At(0, 15), kBlack);
  EXPECT_EQ(SendMessage(ok, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  SendMessage(ok, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(WindowPixels(ok).At(0, 15), kLightGrey);
}

// Disabling either paints light grey or ANDs a pixel with light grey. White therefore becomes grey
// and black stays black, so some black pixels are kept, others turn grey, and no white remains.
TEST_F(ButtonTest, DisabledPictureIsGreyedThroughThePattern)
{
  HWND ok = MakeButton(IDOK);
  const WindowPixels enabled(ok);
  EnableWindow(ok, FALSE);
  const WindowPixels disabled(ok);
  int kept = 0;
  int greyed = 0;
  for (int y = 1; y < 29; ++y) {
    for (int x = 1; x < 65; ++x) {
      const COLORREF before = enabled.At(x, y);
      const COLORREF after = disabled.At(x, y);
      // Each pixel is either light grey or what the picture had there, dimmed to light grey's bits.
      ASSERT_TRUE(after == kLightGrey || after == (before & kLightGrey)) << x << ", " << y;
      EXPECT_NE(after, kWhite) << x << ", " << y;
      if (before == kBlack)
        (after == kBlack ? kept : greyed)++;
    }
  }
  EXPECT_GT(kept, 0) << "half of the ink stays";
  EXPECT_GT(greyed, 0) << "half of the ink turns grey";

  // Enabling again shows the exact up face, so greying left the stored picture unchanged.
  EnableWindow(ok, TRUE);
  EXPECT_TRUE(Shows(ok, LibraryPicture(1001), 1));
}

TEST_F(ButtonTest, CreatedDisabledIsGreyedFromTheStart)
{
  // WS_DISABLED at creation greys the face from the first paint, so the plain up face is not what
  // is shown.
  HWND ok = MakeButton(IDOK, WS_DISABLED);
  EXPECT_FALSE(Shows(ok, LibraryPicture(1001), 1));
  const WindowPixels pixels(ok);
  for (int y = 1; y < 29; ++y)
    for (int x = 1; x < 65; ++x) ASSERT_NE(pixels.At(x, y), kWhite) << x << ", " << y;
}

// The raw numbers are those checked at the top of the file. BM_SETSTATE only changes the pressed
// look and sends no command.
TEST_F(ButtonTest, CheckAndStateByTheirWin32Numbers)
{
  HWND ok = MakeButton(IDOK);
  EXPECT_EQ(SendMessage(ok, 0x00F0, 0, 0), 0);
  SendMessage(ok, 0x00F1, 1, 0);  // BM_SETCHECK
  EXPECT_EQ(SendMessage(ok, 0x00F0, 0, 0), 1);
  SendMessage(ok, 0x00F1, 0, 0);
  EXPECT_EQ(SendMessage(ok, 0x00F0, 0, 0), 0);

  EXPECT_EQ(SendMessage(ok, 0x00F2, 0, 0), 0);
  SendMessage(ok, 0x00F3, 1, 0);  // BM_SETSTATE: held as by the space bar
  EXPECT_EQ(SendMessage(ok, 0x00F2, 0, 0), 1);
  EXPECT_TRUE(Shows(ok, LibraryPicture(3001), 1));
  SendMessage(ok, 0x00F3, 0, 0);
  EXPECT_EQ(SendMessage(ok, 0x00F2, 0, 0), 0);
  EXPECT_TRUE(Shows(ok, LibraryPicture(1001), 1));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ButtonTest, SpaceBarClicksWithoutTurningAStateButton)
{
  HWND button = MakeButton(IDNO, WBS_STATEBUTTON);
  // Space down reports pressed state 1, and space up clicks once but leaves the state button's
  // check at 0, unlike a mouse click.
  SendMessage(button, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), 1);
  SendMessage(button, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), 0);
  EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), 0);
  SendMessage(button, WM_KEYUP, VK_SPACE, 0);  // no second click without a press
  SendMessage(button, WM_KEYDOWN, VK_RETURN, 0);
  SendMessage(button, WM_KEYUP, VK_RETURN, 0);
  EXPECT_EQ(Sent(), (std::vector{Command(button, IDNO, BN_CLICKED)}));
}

// While the mouse holds the button the space bar does nothing, so only the mouse release sends the
// one click.
TEST_F(ButtonTest, SpaceBarIsIgnoredWhileTheMouseHoldsTheButton)
{
  HWND ok = MakeButton(IDOK);
  Press(ok);
  SendMessage(ok, WM_KEYDOWN, VK_SPACE, 0);
  SendMessage(ok, WM_KEYUP, VK_SPACE, 0);
  EXPECT_TRUE(Sent().empty());
  Release(ok);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ButtonTest, MouseClickTakesTheFocus)
{
  HWND ok = MakeButton(IDOK);
  HWND cancel = MakeButton(IDCANCEL, 0, 200, 10);
  // The focus starts on another button, and a mouse click moves it to the clicked one, unlike with
  // the icon-bar button.
  SetFocus(cancel);
  Click(ok);
  EXPECT_EQ(GetFocus(), ok);
}

TEST_F(ButtonTest, SetBitmapReplacesAPictureAndRepaintsWhenAsked)
{
  HWND ok = MakeButton(IDOK);
  // Makes a 64 by 28 bitmap, the size of the OK picture area, filled with one colour; the caller
  // owns the returned handle.
  auto solid = [](COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 64, 28);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT all = {0, 0, 64, 28};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
  };
  // WPARAM carries the bitmap, and LPARAM carries the picture kind in its low word and whether to
  // repaint now in its high word.
  SendMessage(ok, WBM_SETBITMAP, reinterpret_cast<WPARAM>(solid(RGB(255, 0, 0))),
              MAKELPARAM(ButtonPictureUp, 1));
  EXPECT_EQ(WindowPixels(ok).At(30, 14), RGB(255, 0, 0)) << "repainted at once";

  SendMessage(ok, WBM_SETBITMAP, reinterpret_cast<WPARAM>(solid(RGB(0, 0, 255))),
              MAKELPARAM(ButtonPictureDown, 0));
  // Without a repaint request, the new held face appears only when the button next draws it, here
  // on the press.
  EXPECT_EQ(WindowPixels(ok).At(30, 14), RGB(255, 0, 0)) << "not shown yet";
  Press(ok);
  EXPECT_EQ(WindowPixels(ok).At(30, 14), RGB(0, 0, 255));

  HBITMAP refused = solid(RGB(0, 255, 0));
  // 4 is not a picture kind the button accepts, so the blue down face stays and the bitmap is
  // never taken.
  SendMessage(ok, WBM_SETBITMAP, reinterpret_cast<WPARAM>(refused), MAKELPARAM(4, 1));
  EXPECT_EQ(WindowPixels(ok).At(30, 14), RGB(0, 0, 255));
  EXPECT_TRUE(DeleteObject(refused)) << "an unknown picture number leaves the bitmap to the caller";
}

}  // namespace
