// The year calendar window: its size, the date messages, picking a day with
// the mouse and the parent's notifications, its look, and a storm of random
// messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Calendar.h"
#include "CalendarGrid.h"
#include "MessageStorm.h"
#include "RecordingParent.h"
#include "WindowPixels.h"
#include "WindowShot.h"
#include "Zeltcc.h"

namespace {

using vornel::test::Command;
using vornel::test::Notification;
using vornel::test::RecordingParent;

constexpr int kId = 300;

class CalendarTest : public testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_EQ(GETZELTVERSION(), 0x0100);
    calendar = parent.CreateChild(kCalendarClassName, 0, kId, 4, 4, 100, 100);
    ASSERT_NE(calendar, nullptr);
  }

  void SetDate(int year, int month, int day)
  {
    SendMessage(calendar, CLM_SETDATE, year, MAKELPARAM(month, day));
  }

  LRESULT GetDate(CalendarDate& date) const
  {
    return SendMessage(calendar, CLM_GETDATE, 0, reinterpret_cast<LPARAM>(&date));
  }

  // A click at a point of the client area.
  void Click(int x, int y) const
  {
    SendMessage(calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessage(calendar, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }

  // A click in the middle of the cell of a day at the picking geometry.
  void ClickDay(int month, int day, int year) const
  {
    const CalendarGrid grid = GridFor(kCalendarWidth, kCalendarHeight);
    const BoxCorner box = BoxOf(grid, month);
    const DayCell cell = CellOf(month, day, year);
    Click(box.x + cell.column * grid.cellWidth + grid.cellWidth / 2,
          box.y + kPickedRowsTop + cell.row * kPickedRowHeight + kPickedRowHeight / 2);
  }

  Notification Told(WORD code) const { return Command(calendar, kId, code); }

  RecordingParent parent{440, 420};
  HWND calendar = nullptr;
};

TEST_F(CalendarTest, CreationGivesTheYearSizeAndNoDay)
{
  RECT client;
  GetClientRect(calendar, &client);
  EXPECT_EQ(client.right, 428);
  EXPECT_EQ(client.bottom, 402);
  CalendarDate date{1, 1, 1, 1, 1};
  GetDate(date);
  EXPECT_EQ(date.month, 0);
  EXPECT_EQ(date.day, 0);
  EXPECT_EQ(date.year, 0);
}

TEST_F(CalendarTest, FirstOfJanuary1993IsAFridayWithItsDayNumber)
{
  SetDate(1993, 0, 0);
  ClickDay(1, 1, 1993);
  CalendarDate date{};
  EXPECT_EQ(GetDate(date), 727928);
  EXPECT_EQ(date.month, 1);
  EXPECT_EQ(date.day, 1);
  EXPECT_EQ(date.year, 1993);
  EXPECT_EQ(date.weekday, 5) << "a Friday";
  EXPECT_EQ(date.leap, 0);
  EXPECT_EQ(parent.Notifications(), std::vector{Told(CLN_SELECT)});
  EXPECT_EQ(CellOf(1, 1, 1993).column, 5) << "in the Friday column";
}

TEST_F(CalendarTest, PointsWithoutADaySelectNothing)
{
  SetDate(1993, 3, 10);
  const CalendarGrid grid = GridFor(kCalendarWidth, kCalendarHeight);
  const BoxCorner january = BoxOf(grid, 1);
  const int firstRow = january.y + kPickedRowsTop + 6;
  Click(january.x + grid.cellWidth / 2, firstRow);      // Sunday, before the 1st
  Click(january.x + 4 * grid.cellWidth + 2, firstRow);  // Thursday, before the 1st
  Click(kCalendarWidth - 1, kCalendarHeight - 1);       // below the boxes' days
  CalendarDate date{};
  GetDate(date);
  EXPECT_EQ(date.month, 3);
  EXPECT_EQ(date.day, 10);
  EXPECT_TRUE(parent.Notifications().empty());
}

TEST_F(CalendarTest, NameAndLetterRowsCountAsTheFirstDayRow)
{
  SetDate(1993, 0, 0);
  const CalendarGrid grid = GridFor(kCalendarWidth, kCalendarHeight);
  const BoxCorner february = BoxOf(grid, 2);  // 1 February 1993 is a Monday
  for (int y : {february.y + 3, february.y + 18}) {
    Click(february.x + grid.cellWidth + grid.cellWidth / 2, y);
    CalendarDate date{};
    GetDate(date);
    EXPECT_EQ(date.month, 2) << y;
    EXPECT_EQ(date.day, 1) << y;
  }
}

TEST_F(CalendarTest, TwentyNinthOfFebruaryIn2000ButNotIn1900)
{
  struct Row {
    int year;
    int pickedDay;  // what a click on the 29th's cell selects
  };
  const Row rows[] = {{2000, 29}, {1900, 5}};
  for (const Row& row : rows) {
    SetDate(row.year, 2, 5);
    ClickDay(2, 29, row.year);
    CalendarDate date{};
    GetDate(date);
    EXPECT_EQ(date.day, row.pickedDay) << row.year;
    EXPECT_EQ(date.leap, row.year == 2000) << row.year;
  }
}

TEST_F(CalendarTest, ZeroDateSelectsTodayAndDoubleClickTells)
{
  SendMessage(calendar, CLM_SETDATE, 0, 0);
  SYSTEMTIME now{};
  GetLocalTime(&now);
  CalendarDate date{};
  GetDate(date);
  EXPECT_EQ(date.year, now.wYear);
  EXPECT_EQ(date.month, now.wMonth);
  EXPECT_EQ(date.day, now.wDay);
  SendMessage(calendar, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(parent.Notifications(), std::vector{Told(CLN_DBLCLK)});
}

// The month names' band, the picked day in the highlight and a person's look
// at 1993 (with VORNEL_SHOTS set).
TEST_F(CalendarTest, YearWithADayPicked)
{
  SetDate(1993, 0, 0);
  ClickDay(5, 14, 1993);
  UpdateWindow(calendar);
  vornel::test::SaveWindowShot(parent.Window(), "calendar-1993");
  const vornel::test::WindowPixels shown(calendar);
  const CalendarGrid grid = GridFor(kCalendarWidth, kCalendarHeight);
  const BoxCorner may = BoxOf(grid, 5);
  EXPECT_EQ(shown.At(may.x + 1, may.y + 2), RGB(108, 139, 162)) << "the name band";
  const DayCell cell = CellOf(5, 14, 1993);
  EXPECT_EQ(shown.At(may.x + cell.column * grid.cellWidth + 1,
                     may.y + kPickedRowsTop + cell.row * kPickedRowHeight + 1),
            GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(shown.At(0, 0), RGB(0, 0, 0)) << "the black edge";
}

// A year whose month reaches the sixth day row (July 1994 ends on a Sunday
// there) followed by one whose month ends in the last column of the fifth
// (July 1993): the sixth row is filled light grey, with nothing left of the
// earlier year's 31st.
TEST_F(CalendarTest, NoDayOfAnEarlierYearStaysInAnEmptiedRow)
{
  SetDate(1994, 7, 1);
  UpdateWindow(calendar);
  SetDate(1993, 7, 1);
  UpdateWindow(calendar);
  vornel::test::SaveWindowShot(parent.Window(), "calendar-1993-after-1994");
  const vornel::test::WindowPixels shown(calendar);
  const CalendarGrid grid = GridFor(kCalendarWidth, kCalendarHeight);
  const BoxCorner july = BoxOf(grid, 7);
  const int sixthRowTop = july.y + kPickedRowsTop + 5 * kPickedRowHeight;
  int stale = 0;
  for (int y = sixthRowTop; y < july.y + grid.boxHeight - 2; ++y)
    for (int x = july.x; x < july.x + 7 * grid.cellWidth; ++x)
      stale += shown.At(x, y) != RGB(0xC0, 0xC0, 0xC0);
  EXPECT_EQ(stale, 0) << "pixels of July's sixth row that are not light grey";
}

TEST_F(CalendarTest, StormOfRandomMessages)
{
  auto own = [](HWND control, std::mt19937& random) {
    static CalendarDate date;
    const LPARAM values[] = {0, 1, 13, 0xFFFF, static_cast<LPARAM>(random())};
    if (random() % 2)
      SendMessage(control, CLM_SETDATE, values[random() % 5] & 0xFFFF,
                  MAKELPARAM(values[random() % 5], values[random() % 5]));
    else
      SendMessage(control, CLM_GETDATE, 0, reinterpret_cast<LPARAM>(&date));
  };
  vornel::test::RunMessageStorm(calendar, {19, 3000, own});
  EXPECT_TRUE(IsWindow(calendar));
}

}  // namespace
