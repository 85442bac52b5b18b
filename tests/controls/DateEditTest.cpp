// The date edit window: its date and the messages that read and set it,
// typing with its caret moves and limits, stepping, the line it gives, the
// "Select Date" dialog driven as a user would, its looks, and a storm of
// random messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Calendar.h"
#include "CalendarGrid.h"
#include "DateEdit.h"
#include "DialogUser.h"
#include "GetLineTesting.h"
#include "HeldKeys.h"
#include "KeyboardDelay.h"
#include "NumEdit.h"
#include "PartFieldTesting.h"
#include "RecordingParent.h"
#include "WindowPixels.h"
#include "WindowShot.h"
#include "Zeltcc.h"

namespace {

using vornel::test::Command;
using vornel::test::DialogUser;
using vornel::test::HeldKeys;
using vornel::test::Notification;
using vornel::test::RecordingParent;

// Create moves each field 40 pixels further down for every id above this one, so fields that share
// one test don't overlap.
constexpr int kId = 140;

// Month, day and year.
using Shown = vornel::test::ThreeParts;
using vornel::test::Caret;
using vornel::test::Click;
using vornel::test::Key;
using vornel::test::PlaceCaret;
using vornel::test::Placed;
using vornel::test::TypeDigits;

class DateEditTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(GETZELTVERSION(), 0x0100); }

  // Example: id kId + 1 places the field at y 50, and kId places it at y 10.
  HWND Create(DWORD style = DES_BORDER, int id = kId)
  {
    HWND edit =
        parent.CreateChild(kDateEditClassName, style, id, 10, 10 + 40 * (id - kId), 100, 30);
    EXPECT_NE(edit, nullptr);
    return edit;
  }

  // Builds the format record: first field 0, second field 1 (DEM_GETFORMAT later reads it back as
  // dateGiven), then year, month, day and separator. The separator defaults to 0.
  static void SetDate(HWND edit, int month, int day, int year, char separator = 0)
  {
    const DateEditFormat format{0,
                                1,
                                static_cast<uint16_t>(year),
                                static_cast<uint16_t>(month),
                                static_cast<uint16_t>(day),
                                static_cast<uint16_t>(separator)};
    SendMessage(edit, DEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  }

  static Shown DateOf(HWND edit)
  {
    // Reads month, day and year with three separate messages, in the order Shown keeps them:
    // first, second, third.
    return {static_cast<int>(SendMessage(edit, DEM_GETMONTH, 0, 0)),
            static_cast<int>(SendMessage(edit, DEM_GETDAY, 0, 0)),
            static_cast<int>(SendMessage(edit, DEM_GETYEAR, 0, 0))};
  }

  static std::string Line(HWND edit, LRESULT* length = nullptr)
  {
    // EM_GETLINE takes the buffer's size from its first WORD. The returned count, not a
    // terminator, bounds the string built from it.
    char buffer[32] = {};
    *reinterpret_cast<WORD*>(buffer) = sizeof buffer;
    const LRESULT copied = SendMessage(edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer));
    if (length)
      *length = copied;
    return std::string(buffer, static_cast<size_t>(copied));
  }

  // A press of the calendar button at the field's right end.
  static void PressCalendarButton(HWND edit)
  {
    RECT client;
    GetClientRect(edit, &client);
    Click(edit, client.right - 4, client.bottom / 2);
  }

  // This is the command the recording parent should hold for `code` from `edit` under kId.
  Notification Told(HWND edit, WORD code) const { return Command(edit, kId, code); }
  const std::vector<Notification>& Sent() const { return parent.Notifications(); }

  // Records every notification the children send. Tests Clear it so that only the steps under
  // check are counted.
  RecordingParent parent{520, 480};
};

TEST_F(DateEditTest, CreationHoldsTodayAndAnswersAsAnEditField)
{
  HWND edit = Create();
  SYSTEMTIME now{};
  GetLocalTime(&now);
  EXPECT_EQ(DateOf(edit), (Shown{now.wMonth, now.wDay, now.wYear}));
  EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0), 0x010C);
  EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 0, 0), 11);
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 1);
  DateEditFormat format{};
  SendMessage(edit, DEM_GETFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(format.dateGiven, 1);
  EXPECT_EQ(format.separator, '-');
}

// DEM_GETDATE fills three words (month, day, year) and returns the day number counted from 1
// January 1900. The line has no leading zeros.
TEST_F(DateEditTest, DayNumbersAndTheLine)
{
  HWND edit = Create();
  struct Row {
    Shown date;
    LRESULT days;
    const char* line;
  };
  // 1-5-1993 is four days after 1-1-1993, giving 33968 + 4 = 33972, and 12-31-1899 is the day
  // before day 0, giving -1.
  const Row rows[] = {
      {{1, 1, 1900}, 0, "1-1-1900"},
      {{1, 1, 1993}, 33968, "1-1-1993"},
      {{1, 5, 1993}, 33972, "1-5-1993"},
      {{12, 31, 1899}, -1, "12-31-1899"},
  };
  for (const Row& row : rows) {
    SetDate(edit, row.date.first, row.date.second, row.date.third);
    uint16_t words[3] = {};
    EXPECT_EQ(SendMessage(edit, DEM_GETDATE, 0, reinterpret_cast<LPARAM>(words)), row.days)
        << row.date;
    EXPECT_EQ((Shown{words[0], words[1], words[2]}), row.date);
    LRESULT length = 0;
    EXPECT_EQ(Line(edit, &length), row.line);
    EXPECT_EQ(length, static_cast<LRESULT>(strlen(row.line)));
  }
}

TEST_F(DateEditTest, TheLineTakesItsSizeFromTheBuffersFirstWord)
{
  HWND edit = Create();
  SetDate(edit, 1, 5, 1993);
  // A size of 4 cuts the line to 1-5-; a size of 8 gives exactly its eight characters, and the
  // bytes after them keep the helper's fill. The last row's second column of 7 changes nothing.
  ExpectGetLine(edit, {
                          {10, 0, 8, "1-5-1993"},
                          {8, 0, 8, "1-5-1993\xAA\xAA"},
                          {4, 0, 4, "1-5-\xAA\xAA\xAA\xAA\xAA\xAA"},
                          {10, 7, 8, "1-5-1993"},
                      });
}

TEST_F(DateEditTest, TypingMovesThroughThePartsWithTheDayLimit)
{
  HWND edit = Create();
  SetDate(edit, 12, 15, 1993);
  SetFocus(edit);
  // Taking the focus selects the month, 0 to 2. The caret is then collapsed to 0 so that the
  // digits overwrite in place.
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 2)) << "the month selected";
  SendMessage(edit, EM_SETSEL, 0, 0);
  // No key is held for these presses, so none of them extends a selection.
  HeldKeys keys({});
  struct Step {
    WPARAM key;
    Shown date;
    int caret;
  };
  // Each digit overwrites the character at the caret. The 1 over 12 keeps 12 and waits. The 0
  // makes 10 and jumps past the separator to 3. The 3 over 15 reads as 35 and is held at 31. The 0
  // makes 30 and moves on to the year at 6.
  const Step steps[] = {
      {'1', {12, 15, 1993}, 1},
      {VK_NUMPAD0, {10, 15, 1993}, 3},
      {'3', {10, 31, 1993}, 4},  // 35 held at the month's 31
      {'0', {10, 30, 1993}, 6},
  };
  for (const Step& step : steps) {
    Key(edit, step.key);
    EXPECT_EQ(DateOf(edit), step.date) << static_cast<char>(step.key);
    EXPECT_EQ(Caret(edit), step.caret) << static_cast<char>(step.key);
  }
  // Every digit makes two EN_UPDATE/EN_CHANGE pairs, so the four digits give four copies of these
  // four after the single EN_SETFOCUS.
  const std::vector<Notification> typed = {Told(edit, EN_UPDATE), Told(edit, EN_CHANGE),
                                           Told(edit, EN_UPDATE), Told(edit, EN_CHANGE)};
  std::vector<Notification> expected = {Told(edit, EN_SETFOCUS)};
  for (int i = 0; i < 4; ++i) expected.insert(expected.end(), typed.begin(), typed.end());
  EXPECT_EQ(Sent(), expected);
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 1);
}

// Digits typed on the keyboard into each part of 03-14-1993, from the part
// selected by the focus or a double click, or from the caret placed by a
// click: the part reads as a person reads the digits, the caret moves on
// once the part is full or its first digit could not be continued, and a
// digit after a full year changes nothing.
TEST_F(DateEditTest, TypedDigitsFillEachPartAsTheyAreRead)
{
  struct Row {
    const char* name;
    Placed placed;
    int at;
    const char* digits;
    Shown date;
    int caret;
  };
  // A month digit of 4 can't start 4x, so the part is complete and the caret moves to 3. A 1 could
  // still become 10 to 12, so the caret waits at 1. In the same way a day of 7 is complete at
  // once, while a year of 20 waits at 8.
  const Row rows[] = {
      {"focus, month 12", Placed::Focus, 0, "12", {12, 14, 1993}, 3},
      {"focus, month 1 waits", Placed::Focus, 0, "1", {1, 14, 1993}, 1},
      {"focus, month 05", Placed::Focus, 0, "05", {5, 14, 1993}, 3},
      {"focus, month 4 complete", Placed::Focus, 0, "4", {4, 14, 1993}, 3},
      {"focus, whole date", Placed::Focus, 0, "12251999", {12, 25, 1999}, 10},
      {"double click, month 11", Placed::DoubleClick, 0, "11", {11, 14, 1993}, 3},
      {"double click, day 25", Placed::DoubleClick, 3, "25", {3, 25, 1993}, 6},
      {"double click, day 7 complete", Placed::DoubleClick, 3, "7", {3, 7, 1993}, 6},
      {"double click, year 2024", Placed::DoubleClick, 6, "2024", {3, 14, 2024}, 10},
      {"double click, year 20 waits", Placed::DoubleClick, 6, "20", {3, 14, 20}, 8},
      {"click, month 12", Placed::Click, 0, "12", {12, 14, 1993}, 3},
      {"click, day 25", Placed::Click, 3, "25", {3, 25, 1993}, 6},
      {"click, year 2024", Placed::Click, 6, "2024", {3, 14, 2024}, 10},
      {"click, second day digit", Placed::Click, 4, "9", {3, 19, 1993}, 6},
  };
  for (const Row& row : rows) {
    HWND edit = Create();
    SetDate(edit, 3, 14, 1993);
    SetFocus(edit);
    // The helper is given the text as the focused field shows it, with two-digit month and day.
    PlaceCaret(edit, "03-14-1993", row.placed, row.at);
    // Cleared after placing the caret, so only the notifications from typing are counted: four for
    // each digit.
    parent.Clear();
    TypeDigits(row.digits);
    EXPECT_EQ(DateOf(edit), row.date) << row.name;
    EXPECT_EQ(Caret(edit), row.caret) << row.name;
    EXPECT_EQ(Sent().size(), 4 * strlen(row.digits)) << row.name << ": twice per digit";
    // Every row gets a new field, so a part half typed in one row can't carry over to the next.
    DestroyWindow(edit);
  }
}

// A year half typed shows its digits and blanks for the places still to
// fill (for a person to look at, with VORNEL_SHOTS set); once the focus
// leaves, the field shows the year as a field given it does.
TEST_F(DateEditTest, AHalfTypedPartShowsItsNumberOnceTheFocusLeaves)
{
  HWND typed = Create(DES_BORDER, kId);
  // This field is given the year 20 directly, as the picture the typed field must match once its
  // focus is gone.
  HWND given = Create(DES_BORDER, kId + 1);
  SetDate(typed, 3, 14, 1993);
  SetDate(given, 3, 14, 20);
  SetFocus(typed);
  PlaceCaret(typed, "03-14-1993", Placed::DoubleClick, 6);
  TypeDigits("20");
  UpdateWindow(parent.Window());
  vornel::test::SaveWindowShot(parent.Window(), "dateedit-half-typed-year");
  // Moving the focus to the parent ends the typing in the year, so the typed field should then
  // paint pixel for pixel like the field given the year.
  SetFocus(parent.Window());
  UpdateWindow(parent.Window());
  EXPECT_EQ(DateOf(typed), (Shown{3, 14, 20}));
  const vornel::test::WindowPixels shown(typed);
  const vornel::test::WindowPixels expected(given);
  // The widths must match before the loop, since both images are read over the typed field's size.
  ASSERT_EQ(shown.Width(), expected.Width());
  int differing = 0;
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) differing += shown.At(x, y) != expected.At(x, y);
  EXPECT_EQ(differing, 0) << "03-14-0020 in both";
}

// A parent that gives the field the focus back while it hears EN_KILLFOCUS
// leaves it focused with its caret.
TEST_F(DateEditTest, FocusGivenBackOnFocusLossKeepsTheCaret)
{
  HWND edit = Create();
  SetFocus(edit);
  // While it hears EN_KILLFOCUS, the parent hands the focus back. The handler is removed right
  // after, so later focus moves aren't undone.
  parent.OnNotification([&](const Notification& n) {
    if (n.high == EN_KILLFOCUS)
      SetFocus(edit);
  });
  SetFocus(parent.Window());
  parent.OnNotification(nullptr);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // GetGUIThreadInfo reports both the window with the focus and the window that owns the caret on
  // this thread.
  ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
  EXPECT_EQ(info.hwndFocus, edit);
  EXPECT_EQ(info.hwndCaret, edit);
}

// A digit at the end of a part, whose places are all taken, beeps and
// changes nothing: after a full year (no 19937 held at 9999) and at the
// separators.
TEST_F(DateEditTest, ADigitAfterAFullPartChangesNothing)
{
  HWND edit = Create();
  SetDate(edit, 12, 15, 1993);
  SetFocus(edit);
  // Position 10 is the end of a full year; 2 and 5 are the separators after the month and the day.
  for (int at : {10, 2, 5}) {
    PlaceCaret(edit, "12-15-1993", Placed::Click, at);
    ASSERT_EQ(Caret(edit), at);
    // The modified flag is reset first, so that 0 afterwards shows that the 7 changed nothing.
    SendMessage(edit, EM_SETMODIFY, FALSE, 0);
    parent.Clear();
    TypeDigits("7");
    EXPECT_EQ(DateOf(edit), (Shown{12, 15, 1993})) << at;
    EXPECT_EQ(Caret(edit), at) << at;
    EXPECT_TRUE(Sent().empty()) << at;
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 0) << at;
  }
}

// Replacing a selection by nothing deletes it, and the parent hears of the
// change.
TEST_F(DateEditTest, AnEmptyReplacementOfASelectionTellsTheParent)
{
  HWND edit = Create();
  SetDate(edit, 12, 15, 1993);
  SendMessage(edit, EM_SETSEL, 0, 2);
  parent.Clear();
  SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(""));
  // Removing the month's 12 leaves month 1, and the pair of notifications follows, as for typing.
  EXPECT_EQ(DateOf(edit), (Shown{1, 15, 1993}));
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 1);
  EXPECT_EQ(Sent(), (std::vector{Told(edit, EN_UPDATE), Told(edit, EN_CHANGE)}));
  // An empty selection replaced by nothing removes nothing, so the parent hears nothing.
  SendMessage(edit, EM_SETSEL, 4, 4);
  parent.Clear();
  SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(""));
  EXPECT_TRUE(Sent().empty()) << "nothing replaced, nothing changed";
}

TEST_F(DateEditTest, FebruarysFirstDayDigit)
{
  struct Row {
    WPARAM key;
    Shown date;
    int caret;
  };
  // No February day starts with 3, so a 3 is complete as day 3 and the caret moves to the year at
  // 6. A 2 overwrites the 1 of 15, giving 25, and waits at 4.
  const Row rows[] = {{'3', {2, 3, 1993}, 6}, {'2', {2, 25, 1993}, 4}};
  for (const Row& row : rows) {
    HWND edit = Create();
    SetDate(edit, 2, 15, 1993);
    SetFocus(edit);
    HeldKeys keys({});
    // Home and then three Rights leave the caret at the day's start, 3.
    for (WPARAM key : {VK_HOME, VK_RIGHT, VK_RIGHT, VK_RIGHT}) Key(edit, key);
    Key(edit, row.key);
    EXPECT_EQ(DateOf(edit), row.date) << static_cast<char>(row.key);
    EXPECT_EQ(Caret(edit), row.caret) << static_cast<char>(row.key);
    DestroyWindow(edit);
  }
}

TEST_F(DateEditTest, SteppingHoldsTheDayWithinTheMonth)
{
  struct Row {
    Shown date;
    WPARAM partKey;  // Home for the month, End for the year
    WPARAM step;
    Shown stepped;
  };
  // Stepping a month or year holds the day within the new month: 31 January goes to 28 February,
  // and 29 February goes to 28 in the years 1997 and 1999. December doesn't step past 12, and the
  // year doesn't step below 0.
  const Row rows[] = {
      {{1, 31, 1993}, VK_HOME, VK_UP, {2, 28, 1993}},
      {{2, 29, 1996}, VK_END, VK_UP, {2, 28, 1997}},
      {{2, 29, 2000}, VK_END, VK_DOWN, {2, 28, 1999}},
      {{12, 1, 1993}, VK_HOME, VK_UP, {12, 1, 1993}},
      {{1, 1, 0}, VK_END, VK_DOWN, {1, 1, 0}},
  };
  HWND edit = Create();
  SetFocus(edit);
  HeldKeys keys({});
  for (const Row& row : rows) {
    // The year 0 isn't given to SetDate. The row sets the year 1 and then steps it down once with
    // End and Down.
    SetDate(edit, row.date.first, row.date.second, row.date.third ? row.date.third : 1);
    if (row.date.third == 0) {
      Key(edit, VK_END);
      Key(edit, VK_DOWN);
    }
    Key(edit, row.partKey);
    parent.Clear();
    Key(edit, row.step);
    EXPECT_EQ(DateOf(edit), row.stepped) << row.date;
    // Even the rows whose date stays the same, December and the year 0, send the update/change
    // pair.
    EXPECT_EQ(Sent(), (std::vector{Told(edit, EN_UPDATE), Told(edit, EN_CHANGE)}));
  }
}

TEST_F(DateEditTest, DeletingReadsTheRestAndRefusesTheSeparators)
{
  HWND edit = Create();
  SetDate(edit, 12, 15, 1993);
  SetFocus(edit);
  HeldKeys keys({});
  SendMessage(edit, EM_SETSEL, 0, 0);
  // Deleting the month's first digit leaves its 2, read as month 2.
  Key(edit, VK_DELETE);
  EXPECT_EQ(DateOf(edit), (Shown{2, 15, 1993}));
  SendMessage(edit, EM_SETSEL, 2, 2);
  parent.Clear();
  // Position 2 is the separator, so the delete there is refused without a notification.
  Key(edit, VK_DELETE);
  EXPECT_EQ(DateOf(edit), (Shown{2, 15, 1993}));
  EXPECT_TRUE(Sent().empty());
}

// Keys from the month part's start of 12-15-1993: the moves keep to the
// parts and change the current part at the separators.
TEST_F(DateEditTest, KeysMoveWithinAndAcrossTheParts)
{
  struct Row {
    std::vector<WPARAM> keys;
    bool shift;
    LRESULT selection;
    Shown typedSeven;  // what a 7 typed then gives
  };
  // From Home, three Rights reach the day's start, where a 7 is a complete day. Shift with End, or
  // with three Rights, selects only the month, 0 to 2, so a 7 replaces the month.
  const Row rows[] = {
      {{VK_RIGHT, VK_RIGHT, VK_RIGHT}, false, MAKELRESULT(3, 3), {12, 7, 1993}},
      {{VK_END}, false, MAKELRESULT(10, 10), {12, 15, 1993}},  // a full year takes no digit
      {{VK_END}, true, MAKELRESULT(0, 2), {7, 15, 1993}},
      {{VK_RIGHT, VK_RIGHT, VK_RIGHT}, true, MAKELRESULT(0, 2), {7, 15, 1993}},
  };
  HWND edit = Create();
  SetFocus(edit);
  for (const Row& row : rows) {
    SetDate(edit, 12, 15, 1993);
    {
      // Home is pressed with no key held, in its own block, so a row's Shift covers only that
      // row's keys.
      HeldKeys plain({});
      Key(edit, VK_HOME);
    }
    {
      HeldKeys keys(row.shift ? std::initializer_list<int>{VK_SHIFT}
                              : std::initializer_list<int>{});
      for (WPARAM key : row.keys) Key(edit, key);
    }
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), row.selection) << row.keys.size();
    HeldKeys plain({});
    Key(edit, '7');
    EXPECT_EQ(DateOf(edit), row.typedSeven) << row.keys.size() << " shift " << row.shift;
  }
}

TEST_F(DateEditTest, DoubleClickSelectsAPartAndTextIsTypedAsDigits)
{
  HWND edit = Create();
  SetDate(edit, 12, 15, 1993);
  SetFocus(edit);
  RECT client;
  GetClientRect(edit, &client);
  // Without DES_CALENDARCONTROL the right end is text. A double click 8 pixels in from it selects
  // the year, 6 to 10.
  SendMessage(edit, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(client.right - 8, client.bottom / 2));
  SendMessage(edit, WM_LBUTTONUP, 0, MAKELPARAM(client.right - 8, client.bottom / 2));
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(6, 10)) << "the year";
  {
    HeldKeys plain({});
    Key(edit, VK_HOME);
  }
  {
    HeldKeys shift({VK_SHIFT});
    Key(edit, VK_END);
  }
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 2)) << "the month";
  parent.Clear();
  // The replacement is taken as four typed digits: 07 fills the month and 04 fills the day. The
  // whole replacement gives one update/change pair.
  SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("0704"));
  EXPECT_EQ(DateOf(edit), (Shown{7, 4, 1993}));
  EXPECT_EQ(Sent(), (std::vector{Told(edit, EN_UPDATE), Told(edit, EN_CHANGE)}));
}

TEST_F(DateEditTest, ReadOnlyRefusesTheEditingKeys)
{
  HWND edit = Create(DES_READONLY);
  SetDate(edit, 12, 15, 1993);
  SetFocus(edit);
  parent.Clear();
  HeldKeys keys({});
  // On a read-only field, a digit, a step and a delete all change nothing and notify nothing.
  for (WPARAM key : {WPARAM{'5'}, WPARAM{VK_UP}, WPARAM{VK_DELETE}}) Key(edit, key);
  EXPECT_EQ(DateOf(edit), (Shown{12, 15, 1993}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DateEditTest, SeparatorAndFormatCodeComeBack)
{
  HWND edit = Create();
  SetDate(edit, 5, 1, 1993, '/');
  DateEditFormat format{};
  SendMessage(edit, DEM_GETFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(format.separator, '/');
  EXPECT_EQ(format.month, 5);
  EXPECT_EQ(format.year, 1993);
  // The separator comes back in the format record, but EM_GETLINE still gives the line with
  // dashes.
  EXPECT_EQ(Line(edit), "5-1-1993") << "the line keeps its dashes";
}

// The "Select Date" dialog, opened with the calendar button.
class SelectDateTest : public DateEditTest {
 protected:
  void SetUp() override
  {
    DateEditTest::SetUp();
    edit = Create(DES_CALENDARCONTROL | DES_BORDER);
    SetDate(edit, 5, 14, 1993);
    // Cleared after setup, so the creation's and SetDate's notifications don't count.
    parent.Clear();
  }

  // Opens the dialog with the button and lets `act` play the user.
  void OpenAndUse(std::function<void(HWND)> act)
  {
    // The user is created before the button press, so it is ready when the dialog titled "Select
    // Date" opens.
    DialogUser user("Select Date", std::move(act));
    PressCalendarButton(edit);
    EXPECT_TRUE(user.Finished());
  }

  static void PickDay(HWND dialog, int month, int day, int year)
  {
    HWND calendar = GetDlgItem(dialog, kSelectDateCalendar);
    const CalendarGrid grid = GridFor(kCalendarWidth, kCalendarHeight);
    const BoxCorner box = BoxOf(grid, month);
    const DayCell cell = CellOf(month, day, year);
    // Clicks 4 pixels inside the day's cell, on the calendar's picking geometry; the day rows
    // start kPickedRowsTop below the box's top.
    Click(calendar, box.x + cell.column * grid.cellWidth + 4,
          box.y + kPickedRowsTop + cell.row * kPickedRowHeight + 4);
  }

  static void Press(HWND dialog, int id) { Click(GetDlgItem(dialog, id), 3, 3); }

  static int YearShown(HWND dialog)
  {
    // The year field is a number edit; NEM_GETINT returns its value.
    return static_cast<int>(SendDlgItemMessage(dialog, kSelectDateYear, NEM_GETINT, 0, 0));
  }

  HWND edit = nullptr;
};

TEST_F(SelectDateTest, OkTakesThePickedDay)
{
  OpenAndUse([](HWND dialog) {
    vornel::test::SaveWindowShot(dialog, "select-date");
    PickDay(dialog, 7, 4, 1993);
    Press(dialog, IDOK);
  });
  EXPECT_EQ(DateOf(edit), (Shown{7, 4, 1993}));
  // The field gets the focus from the press and loses it to the dialog. The picked day brings an
  // update/change pair, and the focus comes back after OK.
  EXPECT_EQ(Sent(),
            (std::vector{Told(edit, EN_SETFOCUS), Told(edit, EN_KILLFOCUS), Told(edit, EN_UPDATE),
                         Told(edit, EN_CHANGE), Told(edit, EN_SETFOCUS)}));
}

TEST_F(SelectDateTest, YearButtonsAndTheYearFieldChangeTheYear)
{
  int afterButtons = 0;
  OpenAndUse([&](HWND dialog) {
    Press(dialog, kSelectDateNextYear);
    Press(dialog, kSelectDateNextYear);
    Press(dialog, kSelectDatePreviousYear);
    afterButtons = YearShown(dialog);
    HWND field = GetDlgItem(dialog, kSelectDateYear);
    SendMessage(field, WM_SETFOCUS, 0, 0);
    SendMessage(field, EM_SETSEL, 0, -1);
    for (WPARAM key : {'2', '0', '0', '0'}) SendMessage(field, WM_KEYDOWN, key, 0);
    // The 29th can be picked only because the year field typed as 2000 has put the calendar on
    // that leap year.
    PickDay(dialog, 2, 29, 2000);
    Press(dialog, IDOK);
  });
  // Two steps up and one step down take 1993 to 1994.
  EXPECT_EQ(afterButtons, 1994);
  EXPECT_EQ(DateOf(edit), (Shown{2, 29, 2000}));
}

TEST_F(SelectDateTest, CancelLeavesTheDateAlone)
{
  OpenAndUse([](HWND dialog) {
    Press(dialog, kSelectDateNextYear);
    PickDay(dialog, 1, 2, 1994);
    Press(dialog, IDCANCEL);
  });
  EXPECT_EQ(DateOf(edit), (Shown{5, 14, 1993}));
  EXPECT_EQ(Sent(), (std::vector{Told(edit, EN_SETFOCUS), Told(edit, EN_KILLFOCUS),
                                 Told(edit, EN_SETFOCUS)}))
      << "the focus goes to the dialog and back, and the date stays";
}

// The previous year button held down repeats on every tick of its timer
// (with no keyboard delay) and stops at the year 0.
TEST_F(SelectDateTest, HeldPreviousYearStopsAtTheYearZero)
{
  SetDate(edit, 3, 4, 2);
  // With no keyboard delay, the button repeats on every WM_TIMER sent here.
  vornel::test::KeyboardDelay delay(0);
  std::vector<int> years;
  OpenAndUse([&](HWND dialog) {
    HWND previous = GetDlgItem(dialog, kSelectDatePreviousYear);
    SendMessage(previous, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    for (int tick = 0; tick < 3; ++tick) {
      SendMessage(previous, WM_TIMER, 1, 0);
      years.push_back(YearShown(dialog));
    }
    SendMessage(previous, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    years.push_back(YearShown(dialog));
    Press(dialog, IDOK);
  });
  // From the year 2 the ticks show 1 and then 0. The year stays at 0 for the third tick and after
  // the release. OK then carries the year 0 with 3 and 4 kept.
  EXPECT_EQ(years, (std::vector{1, 0, 0, 0}));
  EXPECT_EQ(DateOf(edit), (Shown{3, 4, 0}));
}

// No date empties the field; digits typed into it then start a date in
// this year, the first ones its month.
TEST_F(SelectDateTest, NoDateEmptiesTheField)
{
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const int year = now.wYear;
  struct Row {
    const char* digits;
    Shown date;
    int caret;
  };
  // A first digit starts this year's date on day 1. Month 5 is complete, with the caret at 3; a 1
  // waits at 1. The digits 0704 fill month and day, leaving the caret at the year, 6.
  const Row rows[] = {
      {"5", {5, 1, year}, 3},
      {"12", {12, 1, year}, 3},
      {"1", {1, 1, year}, 1},
      {"0704", {7, 4, year}, 6},
  };
  for (const Row& row : rows) {
    // The dialog is reopened for every row, so every row starts from an empty field.
    OpenAndUse([](HWND dialog) { Press(dialog, kSelectDateNoDate); });
    EXPECT_EQ(DateOf(edit), (Shown{0, 0, 0}));
    EXPECT_EQ(Line(edit), "");
    // With no date, DEM_GETDATE with no buffer answers the day before 1 January 0, counted from
    // 1900.
    EXPECT_EQ(SendMessage(edit, DEM_GETDATE, 0, 0), -693962) << "the day before 1 January 0";
    SetFocus(edit);
    TypeDigits(row.digits);
    EXPECT_EQ(DateOf(edit), row.date) << row.digits << ": a digit starts a date";
    EXPECT_EQ(Caret(edit), row.caret) << row.digits;
  }
}

// Every kind with and without the button, focused and not, for a person to
// look at (with VORNEL_SHOTS set); the LED kind is ten cells wide.
TEST_F(DateEditTest, KindsWithAndWithoutTheButton)
{
  HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  const DWORD kinds[] = {DES_NORMAL, DES_LEDDISPLAY, DES_COUNTERDISPLAY};
  std::vector<HWND> fields;
  int id = kId;
  // The fields are made in the order normal, normal with button, LED, LED with button, counter,
  // counter with button. Indexes 2 and 3 are the LED pair.
  for (DWORD kind : kinds)
    for (DWORD button : {DWORD{0}, DES_CALENDARCONTROL}) {
      HWND edit = Create(kind | button | DES_BORDER, id++);
      SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
      SetWindowPos(edit, nullptr, 0, 0, 100, 24, SWP_NOMOVE | SWP_NOZORDER);
      SetDate(edit, 5, 14, 1993);
      fields.push_back(edit);
    }
  RECT client;
  GetClientRect(fields[2], &client);
  EXPECT_EQ(client.right, 10 * 12 + 2) << "LED, ten 12-pixel cells";
  EXPECT_EQ(client.bottom, 24);
  GetClientRect(fields[3], &client);
  // With a height of 24, the button adds 24 * 7 / 8 + 1 = 22 to the LED's 120, for 142.
  EXPECT_EQ(client.right, 10 * 12 + 24 * 7 / 8 + 1) << "LED with the button";
  SetFocus(fields[2]);
  UpdateWindow(parent.Window());
  vornel::test::SaveWindowShot(parent.Window(), "dateedit-kinds");
  // The fields are destroyed before their font is deleted.
  for (HWND edit : fields) DestroyWindow(edit);
  DeleteObject(font);
}

TEST_F(DateEditTest, StormOfRandomMessages)
{
  auto own = [](HWND control, std::mt19937& random) {
    static DateEditFormat format;
    static uint16_t words[3];
    static char line[16];
    static const char* const texts[] = {"", "1", "12/31/1999", "99999999999", "a-b", "2-29"};
    switch (random() % 5) {
      case 0:
        // Two times in three, each date part is kept in range (year below 10000, month below 13,
        // day below 32, separator 0); otherwise it is a raw random word.
        format = {static_cast<uint16_t>(random()),
                  static_cast<uint16_t>(random() % 2),
                  static_cast<uint16_t>(random() % 3 ? random() % 10000 : random()),
                  static_cast<uint16_t>(random() % 3 ? random() % 13 : random()),
                  static_cast<uint16_t>(random() % 3 ? random() % 32 : random()),
                  static_cast<uint16_t>(random() % 3 ? 0 : random() % 128)};
        SendMessage(control, DEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&format));
        break;
      case 1:
        // Reaches the six messages from DEM_GETFORMAT onward, with either the word buffer or a
        // null lParam.
        SendMessage(control, DEM_GETFORMAT + random() % 6, 0,
                    random() % 2 ? reinterpret_cast<LPARAM>(words) : 0);
        break;
      case 2:
        *reinterpret_cast<WORD*>(line) = static_cast<WORD>(random() % sizeof line);
        SendMessage(control, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line));
        break;
      default:
        vornel::test::PartFieldEditMessage(control, random, texts);
        break;
    }
  };
  // Each of the four styles gets its own field through Create and its own storm.
  vornel::test::StormEachStyle(
      {DES_NORMAL, DES_LEDDISPLAY | DES_BORDER, DES_COUNTERDISPLAY | DES_NOHIDESEL, DES_READONLY},
      [&](DWORD style) { return Create(style); }, 40, 2500, own);
}

}  // namespace
