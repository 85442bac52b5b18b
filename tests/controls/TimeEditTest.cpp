// The time edit window: typing with its limits and caret moves, stepping
// that stops at the ends, the time messages and the line, the LED width and
// cells, its looks, and a storm of random messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "HeldKeys.h"
#include "PartFieldTesting.h"
#include "RecordingParent.h"
#include "TimeEdit.h"
#include "WindowPixels.h"
#include "WindowShot.h"
#include "Zeltcc.h"

namespace {

using vornel::test::HeldKeys;
using vornel::test::RecordingParent;

constexpr int kId = 150;

// Hours, minutes and seconds.
using Time = vornel::test::ThreeParts;
using vornel::test::Caret;
using vornel::test::Command;
using vornel::test::Key;
using vornel::test::PlaceCaret;
using vornel::test::Placed;
using vornel::test::TypeDigits;

class TimeEditTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(GETZELTVERSION(), 0x0100); }

  HWND Create(DWORD style = TES_BORDER, int id = kId)
  {
    HWND edit =
        parent.CreateChild(kTimeEditClassName, style, id, 10, 10 + 40 * (id - kId), 100, 30);
    EXPECT_NE(edit, nullptr);
    return edit;
  }

  static void SetTime(HWND edit, const Time& time)
  {
    uint16_t words[3] = {static_cast<uint16_t>(time.first), static_cast<uint16_t>(time.second),
                         static_cast<uint16_t>(time.third)};
    SendMessage(edit, TEM_SETTIME, 0, reinterpret_cast<LPARAM>(words));
  }

  static Time TimeOf(HWND edit)
  {
    uint16_t words[3] = {};
    SendMessage(edit, TEM_GETTIME, 0, reinterpret_cast<LPARAM>(words));
    EXPECT_EQ(SendMessage(edit, TEM_GETHOURS, 0, 0), words[0]);
    EXPECT_EQ(SendMessage(edit, TEM_GETMINUTES, 0, 0), words[1]);
    EXPECT_EQ(SendMessage(edit, TEM_GETSECONDS, 0, 0), words[2]);
    return {words[0], words[1], words[2]};
  }

  RecordingParent parent{420, 320};
};

TEST_F(TimeEditTest, TypingLimitsTheHoursAndCompletesTheMinutes)
{
  HWND edit = Create();
  SetTime(edit, {12, 30, 45});
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, 0);
  HeldKeys keys({});
  struct Step {
    WPARAM key;
    Time time;
    int caret;
  };
  const Step steps[] = {
      {'2', {22, 30, 45}, 1},
      {'5', {23, 30, 45}, 3},  // 25 held at 23, on to the minutes
      {'7', {23, 7, 45}, 6},   // a 7 completes the minutes
      {'1', {23, 7, 15}, 7},
  };
  for (const Step& step : steps) {
    Key(edit, step.key);
    EXPECT_EQ(TimeOf(edit), step.time) << static_cast<char>(step.key);
    EXPECT_EQ(Caret(edit), step.caret) << static_cast<char>(step.key);
  }
}

// Digits typed on the keyboard into each part of 09:30:45, from the part
// selected by the focus or a double click, or from the caret placed by a
// click: the part reads as a person reads the digits, and the caret moves on
// once the part is full or its first digit could not be continued (a 7 as
// the first seconds digit completes them as the minutes').
TEST_F(TimeEditTest, TypedDigitsFillEachPartAsTheyAreRead)
{
  struct Row {
    const char* name;
    Placed placed;
    int at;
    const char* digits;
    Time time;
    int caret;
  };
  const Row rows[] = {
      {"focus, hours 15", Placed::Focus, 0, "15", {15, 30, 45}, 3},
      {"focus, hours 1 waits", Placed::Focus, 0, "1", {1, 30, 45}, 1},
      {"focus, hours 4 complete", Placed::Focus, 0, "4", {4, 30, 45}, 3},
      {"focus, whole time", Placed::Focus, 0, "235959", {23, 59, 59}, 8},
      {"double click, minutes 42", Placed::DoubleClick, 3, "42", {9, 42, 45}, 6},
      {"double click, minutes 7 complete", Placed::DoubleClick, 3, "7", {9, 7, 45}, 6},
      {"double click, seconds 07", Placed::DoubleClick, 6, "07", {9, 30, 7}, 8},
      {"double click, seconds 5 waits", Placed::DoubleClick, 6, "5", {9, 30, 5}, 7},
      {"double click, seconds 8 complete", Placed::DoubleClick, 6, "8", {9, 30, 8}, 8},
      {"click, hours 15", Placed::Click, 0, "15", {15, 30, 45}, 3},
      {"click, minutes 42", Placed::Click, 3, "42", {9, 42, 45}, 6},
      {"click, seconds 07", Placed::Click, 6, "07", {9, 30, 7}, 8},
  };
  for (const Row& row : rows) {
    HWND edit = Create();
    SetTime(edit, {9, 30, 45});
    SetFocus(edit);
    PlaceCaret(edit, "09:30:45", row.placed, row.at);
    parent.Clear();
    TypeDigits(row.digits);
    EXPECT_EQ(TimeOf(edit), row.time) << row.name;
    EXPECT_EQ(Caret(edit), row.caret) << row.name;
    EXPECT_EQ(parent.Notifications().size(), 4 * strlen(row.digits))
        << row.name << ": twice per digit";
    DestroyWindow(edit);
  }
}

// A digit at the end of a part, whose places are all taken, beeps and
// changes nothing: after full seconds and at the separators.
TEST_F(TimeEditTest, ADigitAfterAFullPartChangesNothing)
{
  HWND edit = Create();
  SetTime(edit, {12, 30, 45});
  SetFocus(edit);
  for (int at : {8, 2, 5}) {
    PlaceCaret(edit, "12:30:45", Placed::Click, at);
    ASSERT_EQ(Caret(edit), at);
    parent.Clear();
    TypeDigits("1");
    EXPECT_EQ(TimeOf(edit), (Time{12, 30, 45})) << at;
    EXPECT_TRUE(parent.Notifications().empty()) << at;
  }
}

// Replacing the selected minutes by nothing deletes them, and the parent
// hears of the change.
TEST_F(TimeEditTest, AnEmptyReplacementOfASelectionTellsTheParent)
{
  HWND edit = Create();
  SetTime(edit, {12, 30, 45});
  SendMessage(edit, EM_SETSEL, 3, 5);
  parent.Clear();
  SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(""));
  EXPECT_EQ(TimeOf(edit), (Time{12, 0, 45}));
  EXPECT_EQ(parent.Notifications(),
            (std::vector{Command(edit, kId, EN_UPDATE), Command(edit, kId, EN_CHANGE)}));
}

TEST_F(TimeEditTest, SteppingStopsAtTheEnds)
{
  HWND edit = Create();
  SetFocus(edit);
  HeldKeys keys({});
  SetTime(edit, {23, 0, 0});
  Key(edit, VK_HOME);
  Key(edit, VK_UP);
  EXPECT_EQ(TimeOf(edit), (Time{23, 0, 0}));
  Key(edit, VK_DOWN);
  EXPECT_EQ(TimeOf(edit), (Time{22, 0, 0}));
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 2)) << "the hours selected";
  Key(edit, VK_END);
  Key(edit, VK_DOWN);
  EXPECT_EQ(TimeOf(edit), (Time{22, 0, 0}));
  Key(edit, VK_UP);
  EXPECT_EQ(TimeOf(edit), (Time{22, 0, 1}));
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(6, 8)) << "the seconds selected";
}

TEST_F(TimeEditTest, LineFormatAndUncheckedValues)
{
  HWND edit = Create();
  SetTime(edit, {9, 5, 0});
  char buffer[16] = {};
  *reinterpret_cast<WORD*>(buffer) = sizeof buffer;
  EXPECT_EQ(SendMessage(edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer)), 5);
  EXPECT_STREQ(buffer, "9-5-0");
  const TimeEditFormat format{1, 30, 75, 99};
  SendMessage(edit, TEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(TimeOf(edit), (Time{30, 75, 99})) << "taken unchecked";
  TimeEditFormat read{};
  SendMessage(edit, TEM_GETFORMAT, 0, reinterpret_cast<LPARAM>(&read));
  EXPECT_EQ(read.timeGiven, 1);
  EXPECT_EQ(read.hours, 30);
  const TimeEditFormat ignored{0, 1, 2, 3};
  SendMessage(edit, TEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&ignored));
  EXPECT_EQ(TimeOf(edit), (Time{30, 75, 99}));
}

// Seven cells of 12 pixels (six digits and two half-width colons) and the
// frame: 86 pixels; the caret stands half a cell back after the first colon.
TEST_F(TimeEditTest, LedTimeIsEightySixPixelsWide)
{
  HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HWND edit = Create(TES_LEDDISPLAY | TES_BORDER);
  SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  SetWindowPos(edit, nullptr, 0, 0, 120, 24, SWP_NOMOVE | SWP_NOZORDER);
  RECT client;
  GetClientRect(edit, &client);
  EXPECT_EQ(client.right, 86);
  EXPECT_EQ(client.bottom, 24);
  SetTime(edit, {12, 34, 56});
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 3, 3);
  POINT caret{};
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, 1 + 3 * 12 - 6);
  DestroyWindow(edit);
  DeleteObject(font);
}

// Every kind, focused and not, for a person to look at (with VORNEL_SHOTS
// set).
TEST_F(TimeEditTest, Kinds)
{
  HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  std::vector<HWND> fields;
  int id = kId;
  for (DWORD kind : {TES_NORMAL, TES_LEDDISPLAY, TES_COUNTERDISPLAY}) {
    HWND edit = Create(kind | TES_BORDER, id++);
    SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    SetWindowPos(edit, nullptr, 0, 0, 100, 24, SWP_NOMOVE | SWP_NOZORDER);
    SetTime(edit, {9, 5, 30});
    fields.push_back(edit);
  }
  SetFocus(fields[1]);
  UpdateWindow(parent.Window());
  vornel::test::SaveWindowShot(parent.Window(), "timeedit-kinds");
  EXPECT_NE(vornel::test::WindowPixels(fields[1]).At(8, 12),
            vornel::test::WindowPixels(fields[0]).At(8, 12))
      << "LED and normal fields look different";
  for (HWND edit : fields) DestroyWindow(edit);
  DeleteObject(font);
}

TEST_F(TimeEditTest, StormOfRandomMessages)
{
  auto own = [](HWND control, std::mt19937& random) {
    static TimeEditFormat format;
    static uint16_t words[3];
    static char line[16];
    static const char* const texts[] = {"", "7", "23:59:59", "123456789", "::"};
    switch (random() % 5) {
      case 0:
        format = {static_cast<uint16_t>(random() % 2), static_cast<uint16_t>(random() % 30),
                  static_cast<uint16_t>(random() % 3 ? random() % 70 : random()),
                  static_cast<uint16_t>(random() % 70)};
        SendMessage(control, TEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&format));
        break;
      case 1:
        words[0] = static_cast<uint16_t>(random());
        SendMessage(control, TEM_GETFORMAT + random() % 9, 0,
                    random() % 2 ? reinterpret_cast<LPARAM>(words) : 0);
        break;
      case 2:
        *reinterpret_cast<WORD*>(line) = static_cast<WORD>(random() % sizeof line);
        SendMessage(control, EM_GETLINE, random() % 3, reinterpret_cast<LPARAM>(line));
        break;
      default:
        vornel::test::PartFieldEditMessage(control, random, texts);
        break;
    }
  };
  vornel::test::StormEachStyle(
      {TES_NORMAL, TES_LEDDISPLAY | TES_BORDER, TES_COUNTERDISPLAY},
      [&](DWORD style) { return Create(style); }, 60, 2500, own);
}

}  // namespace
