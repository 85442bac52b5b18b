// The date and time edits' texts: reading, typing with its caret moves and
// limits, deleting, stepping and the EM_GETLINE forms.
#include <gtest/gtest.h>

#include <string>

#include "DateText.h"
#include "PartText.h"
#include "TimeText.h"

namespace {

// A cursor with its first three members at `caret` and its last zero, as the tests use for a caret
// placed by a click.
EditCursor At(uint16_t caret)
{
  return {caret, caret, caret, 0};
}

// One typed digit after another, each from where the last left the caret.
struct Typed {
  std::string text;
  uint16_t caret;
  // 0 marks a refused digit; otherwise this is the part from 1 to 3 the caret is in.
  int part;
};

// Carries the text and cursor from one TypePartDigit call to the next, as a field does between
// keys, so a row can be checked after several digits.
class PartTyping {
 public:
  PartTyping(const PartRules& rules, std::string text, const EditCursor& cursor)
      : rules_(rules), text_(std::move(text)), cursor_(cursor)
  {
  }
  PartTyping(const PartRules& rules, std::string text, uint16_t caret)
      : PartTyping(rules, std::move(text), At(caret))
  {
  }

  // The text shown, the caret and the current part after the digit; a
  // refused digit leaves them and gives part 0.
  Typed Type(char k)
  {
    const PartEdit edit = TypePartDigit(text_, cursor_, k, rules_);
    // The text, cursor and stored part are all kept; only the returned value carries 0.
    if (edit.refused)
      return {text_, cursor_.caret, 0};
    text_ = edit.text;
    cursor_ = edit.cursor;
    part_ = edit.part;
    return {text_, cursor_.caret, part_};
  }

  // Only the state after the last digit is returned. An empty string gives the starting text and
  // caret with the part kept so far.
  Typed TypeAll(const std::string& digits)
  {
    Typed typed{text_, cursor_.caret, part_};
    for (char k : digits) typed = Type(k);
    return typed;
  }

 private:
  PartRules rules_;
  std::string text_;
  EditCursor cursor_;
  int part_ = 0;
};

bool operator==(const Typed& a, const Typed& b)
{
  return a.text == b.text && a.caret == b.caret && a.part == b.part;
}

std::ostream& operator<<(std::ostream& out, const Typed& t)
{
  return out << t.text << " caret " << t.caret << " part " << t.part;
}

// 1 rewrites 12 as 12 and waits at 1. 0 completes month 10 and moves to the day. 3 makes day 35,
// held at 31. 0 gives 30 and moves to the year. 2 turns 1993 into 2993.
TEST(PartTextTest, DateTypingMovesThroughThePartsWithTheDayLimit)
{
  PartTyping typing(DateRules('-', 2026), "12-15-1993", 0);
  EXPECT_EQ(typing.Type('1'), (Typed{"12-15-1993", 1, 1}));
  EXPECT_EQ(typing.Type('0'), (Typed{"10-15-1993", 3, 2}));
  EXPECT_EQ(typing.Type('3'), (Typed{"10-31-1993", 4, 2})) << "35 held at 31";
  EXPECT_EQ(typing.Type('0'), (Typed{"10-30-1993", 6, 3}));
  EXPECT_EQ(typing.Type('2'), (Typed{"10-30-2993", 7, 3}));
}

// February has no day from 30 up, so 3 becomes day 03 and the caret jumps to the year, while 2
// replaces the 1 of 15. In March, 3 could still lead to 30 or 31, so the caret waits.
TEST(PartTextTest, FebruaryTakesAThreeAsACompleteDay)
{
  struct Row {
    char k;
    Typed typed;
  };
  const Row rows[] = {
      {'3', {"02-03-1993", 6, 3}},
      {'2', {"02-25-1993", 4, 2}},
  };
  for (const Row& row : rows) {
    PartTyping typing(DateRules('-', 2026), "02-15-1993", 3);
    EXPECT_EQ(typing.Type(row.k), row.typed) << row.k;
  }
  PartTyping march(DateRules('-', 2026), "03-15-1993", 3);
  EXPECT_EQ(march.Type('3'), (Typed{"03-31-1993", 4, 2})) << "other months wait after a 3";
}

// No month starts with 5 and continues, so 5 becomes month 05. The day is filled with 01, and
// DateRules' second argument gives the year.
TEST(PartTextTest, EmptyDateTakesTheFirstDigitAsItsMonth)
{
  PartTyping typing(DateRules('-', 1993), "", 0);
  EXPECT_EQ(typing.Type('5'), (Typed{"05-01-1993", 3, 2}));
}

TEST(PartTextTest, ASelectedPartIsReplacedAndItsShapeRepaired)
{
  const PartRules rules = DateRules('-', 2026);
  const PartEdit month = TypePartDigit("12-15-1993", {0, 2, 2, 0}, '1', rules);
  EXPECT_EQ(MakePartText(month.values, rules), "01-15-1993");
  EXPECT_EQ(month.cursor.caret, 1);
  // With everything selected, 7 gives month 07, and the day and year are filled with 01 and the
  // rules' 2026.
  const PartEdit all = TypePartDigit("12-15-1993", {0, 10, 10, 0}, '7', rules);
  EXPECT_EQ(MakePartText(all.values, rules), "07-01-2026") << "the missing parts filled in";
  EXPECT_EQ(all.cursor.caret, 3);
}

// Digits typed into each part of a date and a time, from a selected part
// (as the focus, a double click and Shift with Home or End select it), from
// an empty field and from a caret placed by a click: the part reads as the
// digits were typed, and the caret moves on once the part is full or its
// first digit could not be continued.
TEST(PartTextTest, TypedDigitsFillEachPartAsTheyAreRead)
{
  const PartRules date = DateRules('-', 2026);
  const PartRules time = TimeRules();
  struct Row {
    const char* name;
    const PartRules& rules;
    const char* text;
    EditCursor cursor;
    const char* digits;
    Typed typed;
  };
  const EditCursor month{0, 2, 0, 0};
  const EditCursor day{3, 5, 3, 0};
  const EditCursor year{6, 10, 6, 0};
  const EditCursor hours{0, 2, 0, 0};
  const EditCursor minutes{3, 5, 3, 0};
  const EditCursor seconds{6, 8, 6, 0};
  // A first digit that can still continue, such as 1 for a month or 2 for a day, leaves a blank
  // and the caret waiting. One that cannot, such as 3 for a month, 4 for hours or 8 for seconds,
  // gets a leading zero and the caret moves on.
  const Row rows[] = {
      {"selected month 12", date, "03-15-1993", month, "12", {"12-15-1993", 3, 2}},
      {"selected month 1", date, "03-15-1993", month, "1", {"1 -15-1993", 1, 1}},
      {"selected month 05", date, "12-15-1993", month, "05", {"05-15-1993", 3, 2}},
      {"selected month 3", date, "12-15-1993", month, "3", {"03-15-1993", 3, 2}},
      {"selected day 25", date, "12-15-1993", day, "25", {"12-25-1993", 6, 3}},
      {"selected day 2", date, "12-15-1993", day, "2", {"12-2 -1993", 4, 2}},
      {"selected day 7", date, "12-15-1993", day, "7", {"12-07-1993", 6, 3}},
      {"selected year 2024", date, "12-15-1993", year, "2024", {"12-15-2024", 10, 3}},
      {"selected year 20", date, "12-15-1993", year, "20", {"12-15-20  ", 8, 3}},
      {"empty 12", date, "", At(0), "12", {"12-01-2026", 3, 2}},
      {"empty 1225", date, "", At(0), "1225", {"12-25-2026", 6, 3}},
      {"empty 12251999", date, "", At(0), "12251999", {"12-25-1999", 10, 3}},
      {"clicked month 05", date, "12-15-1993", At(0), "05", {"05-15-1993", 3, 2}},
      {"clicked day 25", date, "12-15-1993", At(3), "25", {"12-25-1993", 6, 3}},
      {"clicked year 2024", date, "12-15-1993", At(6), "2024", {"12-15-2024", 10, 3}},
      {"clicked second month digit", date, "12-15-1993", At(1), "0", {"10-15-1993", 3, 2}},
      {"selected hours 15", time, "09:30:45", hours, "15", {"15:30:45", 3, 2}},
      {"selected hours 1", time, "09:30:45", hours, "1", {"1 :30:45", 1, 1}},
      {"selected hours 4", time, "12:30:45", hours, "4", {"04:30:45", 3, 2}},
      {"selected minutes 42", time, "12:30:45", minutes, "42", {"12:42:45", 6, 3}},
      {"selected minutes 7", time, "12:30:45", minutes, "7", {"12:07:45", 6, 3}},
      {"selected seconds 07", time, "12:30:45", seconds, "07", {"12:30:07", 8, 3}},
      {"selected seconds 5", time, "12:30:45", seconds, "5", {"12:30:5 ", 7, 3}},
      {"selected seconds 8", time, "12:30:45", seconds, "8", {"12:30:08", 8, 3}},
      {"clicked hours 15", time, "09:30:45", At(0), "15", {"15:30:45", 3, 2}},
      {"clicked minutes 42", time, "12:30:45", At(3), "42", {"12:42:45", 6, 3}},
      {"clicked seconds 07", time, "12:30:45", At(6), "07", {"12:30:07", 8, 3}},
      {"whole time 235959", time, "12:30:45", {0, 8, 0, 0}, "235959", {"23:59:59", 8, 3}},
  };
  for (const Row& row : rows) {
    PartTyping typing(row.rules, row.text, row.cursor);
    EXPECT_EQ(typing.TypeAll(row.digits), row.typed) << row.name;
  }
}

// A part typed over its selection reads as its digits, whatever the digits
// it had before, and a half-typed year keeps the 29 February it will have.
TEST(PartTextTest, APartTypedOverItsSelectionReadsAsItsDigits)
{
  const PartRules rules = DateRules('-', 2026);
  const PartEdit one = TypePartDigit("09-15-1993", {0, 2, 0, 0}, '1', rules);
  EXPECT_EQ(one.values.first, 1) << "1, not 19 held at 12";
  const PartEdit year = TypePartDigit("12-15-1993", {6, 10, 6, 0}, '2', rules);
  EXPECT_EQ(year.values.third, 2);
  // The partial years 2 and 209 are not leap years, yet the day keeps 29, so the complete year
  // 2096 shows 02-29-2096.
  PartTyping leap(rules, "02-29-1996", EditCursor{6, 10, 6, 0});
  EXPECT_EQ(leap.TypeAll("2096"), (Typed{"02-29-2096", 10, 3}));
}

// A digit at the end of a part, whose places are all taken, changes nothing:
// after a complete year (no 19937 held at 9999) or seconds, and at the
// separators.
TEST(PartTextTest, ADigitAfterAFullPartIsRefused)
{
  const PartRules date = DateRules('-', 2026);
  // Carets 2 and 5 sit on separators, and 10 sits at the end of the full year. The time checks 2,
  // 5 and 8 the same way.
  for (uint16_t caret : {2, 5, 10})
    EXPECT_TRUE(TypePartDigit("12-15-1993", At(caret), '7', date).refused) << caret;
  for (uint16_t caret : {2, 5, 8})
    EXPECT_TRUE(TypePartDigit("12:30:45", At(caret), '1', TimeRules()).refused) << caret;
  PartTyping typing(date, "12-15-1993", EditCursor{6, 10, 6, 0});
  typing.TypeAll("2024");
  // After 2024 the caret is at 10, so the fifth digit leaves the text and reports part 0.
  EXPECT_EQ(typing.Type('5'), (Typed{"12-15-2024", 10, 0})) << "refused";
}

TEST(PartTextTest, DeletingReadsTheRestAndRefusesSeparatorsAndTheEnd)
{
  const PartRules rules = DateRules('-', 2026);
  // Removing the month's first digit leaves 2, which reads as month 02.
  const PartEdit first = DeletePartText("12-15-1993", At(0), 1, rules);
  ASSERT_FALSE(first.refused);
  EXPECT_EQ(MakePartText(first.values, rules), "02-15-1993");
  for (uint16_t refused : {2, 5, 10})
    EXPECT_TRUE(DeletePartText("12-15-1993", At(refused), 1, rules).refused) << refused;
  EXPECT_TRUE(DeletePartText("", At(0), 1, rules).refused);
}

TEST(PartTextTest, ReadingSkipsBlanksAndLimitsTheDate)
{
  struct Row {
    const char* text;
    Date date;
  };
  // Blanks are skipped and zeros become 1. The day is held to its month, with 1996 and 2000 leap
  // years and 1900 not. Out-of-range parts hold at 12, 31 and 9999.
  const Row rows[] = {
      {"1 -15-1993", {1, 15, 1993}}, {"00-00-1993", {1, 1, 1993}},  {"02-31-1996", {2, 29, 1996}},
      {"02-29-1900", {2, 28, 1900}}, {"02-29-2000", {2, 29, 2000}}, {"13-45-99999", {12, 31, 9999}},
  };
  for (const Row& row : rows) {
    const PartValues read = LimitDate(ReadParts(row.text));
    EXPECT_EQ(read.first, row.date.month) << row.text;
    EXPECT_EQ(read.second, row.date.day) << row.text;
    EXPECT_EQ(read.third, row.date.year) << row.text;
  }
}

TEST(PartTextTest, DateSteppingClampsToTheMonthAndStopsAtTheEnds)
{
  struct Row {
    Date date;
    int part;
    int step;
    Date stepped;
  };
  // Part 1 steps the month, 2 the day and 3 the year, and none wraps: December +1 month, year 0
  // -1, year 9999 +1, day 29 of February 1996 +1 and day 1 -1 all stay. 31 January +1 month clamps
  // to 28 February.
  const Row rows[] = {
      {{1, 31, 1993}, 1, 1, {2, 28, 1993}}, {{2, 29, 1996}, 3, 1, {2, 28, 1997}},
      {{12, 5, 1993}, 1, 1, {12, 5, 1993}}, {{1, 1, 0}, 3, -1, {1, 1, 0}},
      {{1, 1, 9999}, 3, 1, {1, 1, 9999}},   {{2, 28, 1996}, 2, 1, {2, 29, 1996}},
      {{2, 29, 1996}, 2, 1, {2, 29, 1996}}, {{3, 1, 1993}, 2, -1, {3, 1, 1993}},
  };
  for (const Row& row : rows) {
    const Date stepped = StepDate(row.date, row.part, row.step);
    EXPECT_EQ(DateText(stepped, '-'), DateText(row.stepped, '-'))
        << DateText(row.date, '-') << " part " << row.part << " by " << row.step;
  }
}

TEST(PartTextTest, DateTextsAndLines)
{
  // Each part is padded to two digits with the given separator, and an all-zero date gives an
  // empty text. DateLine writes unpadded parts joined by '-'.
  EXPECT_EQ(DateText({5, 1, 1993}, '-'), "05-01-1993");
  EXPECT_EQ(DateText({5, 1, 1993}, '/'), "05/01/1993");
  EXPECT_EQ(DateText({0, 0, 0}, '-'), "");
  EXPECT_EQ(DateLine({1, 5, 1993}), "1-5-1993");
  EXPECT_EQ(DateLine({0, 0, 0}), "");
}

TEST(PartTextTest, TimeTypingLimitsTheHoursAndCompletesTheMinutes)
{
  // 2 could lead to 20 through 23, so the caret waits. 5 would make 25 and is held at 23. 7 cannot
  // start a minute and becomes 07.
  PartTyping hours(TimeRules(), "12:30:45", 0);
  EXPECT_EQ(hours.Type('2'), (Typed{"22:30:45", 1, 1}));
  EXPECT_EQ(hours.Type('5'), (Typed{"23:30:45", 3, 2})) << "25 held at 23";
  EXPECT_EQ(hours.Type('7'), (Typed{"23:07:45", 6, 3}));
  EXPECT_EQ(hours.Type('9'), (Typed{"23:07:09", 8, 3})) << "no second digit could follow a 9";
  PartTyping late(TimeRules(), "12:30:45", 0);
  EXPECT_EQ(late.Type('4'), (Typed{"04:30:45", 3, 2}));
}

TEST(PartTextTest, TimeSteppingStopsAtTheEnds)
{
  // Steps stop instead of wrapping: 23 hours +1, 0 seconds -1 and 59 minutes +1 all stay, while 10
  // minutes -1 gives 09.
  EXPECT_EQ(TimeText(StepTime({23, 0, 0}, 1, 1)), "23:00:00");
  EXPECT_EQ(TimeText(StepTime({5, 0, 0}, 3, -1)), "05:00:00");
  EXPECT_EQ(TimeText(StepTime({5, 59, 0}, 2, 1)), "05:59:00");
  EXPECT_EQ(TimeText(StepTime({5, 10, 0}, 2, -1)), "05:09:00");
  EXPECT_EQ(TimeLine({9, 5, 0}), "9-5-0");
}

// The widths the fields accept for a height of 24 (12-pixel cells, a
// 21-pixel calendar button) and a text 70 pixels wide.
TEST(PartTextTest, FieldWidths)
{
  struct Row {
    DisplayKind kind;
    bool button;
    int date;
  };
  const Row rows[] = {
      {DisplayKind::Led, false, 122},     {DisplayKind::Led, true, 142},
      {DisplayKind::Counter, false, 121}, {DisplayKind::Counter, true, 141},
      {DisplayKind::Normal, false, 82},   {DisplayKind::Normal, true, 102},
  };
  // The button adds 20 in every kind, and the counter is one narrower than the LED. TimeFieldWidth
  // takes no button or height.
  for (const Row& row : rows)
    EXPECT_EQ(DateFieldWidth(row.kind, row.button, 12, 70, 24), row.date)
        << static_cast<int>(row.kind) << " button " << row.button;
  EXPECT_EQ(TimeFieldWidth(DisplayKind::Led, 12, 70), 86);
  EXPECT_EQ(TimeFieldWidth(DisplayKind::Counter, 12, 70), 85);
  EXPECT_EQ(TimeFieldWidth(DisplayKind::Normal, 12, 70), 80);
}

}  // namespace
