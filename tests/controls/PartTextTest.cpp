// The date and time edits' texts: reading, typing with its caret moves and
// limits, deleting, stepping and the EM_GETLINE forms.
#include <gtest/gtest.h>

#include <string>

#include "DateText.h"
#include "PartText.h"
#include "TimeText.h"

namespace {

EditCursor At(uint16_t caret)
{
  return {caret, caret, caret, 0};
}

// One typed digit after another, each from where the last left the caret.
struct Typed {
  std::string text;
  uint16_t caret;
  int part;
};

class PartTyping {
 public:
  PartTyping(const PartRules& rules, std::string text, uint16_t caret, int part)
      : rules_(rules), text_(std::move(text)), cursor_(At(caret)), part_(part)
  {
  }

  Typed Type(char k)
  {
    const PartEdit edit = TypePartDigit(text_, cursor_, part_, k, rules_);
    text_ = MakePartText(edit.values, rules_);
    cursor_ = edit.cursor;
    part_ = edit.part;
    return {text_, cursor_.caret, part_};
  }

 private:
  PartRules rules_;
  std::string text_;
  EditCursor cursor_;
  int part_;
};

bool operator==(const Typed& a, const Typed& b)
{
  return a.text == b.text && a.caret == b.caret && a.part == b.part;
}

std::ostream& operator<<(std::ostream& out, const Typed& t)
{
  return out << t.text << " caret " << t.caret << " part " << t.part;
}

TEST(PartTextTest, DateTypingMovesThroughThePartsWithTheDayLimit)
{
  PartTyping typing(DateRules('-', 2026), "12-15-1993", 0, 1);
  EXPECT_EQ(typing.Type('1'), (Typed{"12-15-1993", 1, 1}));
  EXPECT_EQ(typing.Type('0'), (Typed{"10-15-1993", 3, 2}));
  EXPECT_EQ(typing.Type('3'), (Typed{"10-31-1993", 4, 2})) << "35 held at 31";
  EXPECT_EQ(typing.Type('0'), (Typed{"10-30-1993", 6, 3}));
  EXPECT_EQ(typing.Type('2'), (Typed{"10-30-2993", 7, 3}));
}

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
    PartTyping typing(DateRules('-', 2026), "02-15-1993", 3, 2);
    EXPECT_EQ(typing.Type(row.k), row.typed) << row.k;
  }
  PartTyping march(DateRules('-', 2026), "03-15-1993", 3, 2);
  EXPECT_EQ(march.Type('3'), (Typed{"03-31-1993", 4, 2})) << "other months wait after a 3";
}

TEST(PartTextTest, EmptyDateTakesTheFirstDigitAsItsMonth)
{
  PartTyping typing(DateRules('-', 1993), "", 0, 1);
  EXPECT_EQ(typing.Type('5'), (Typed{"05-01-1993", 3, 2}));
}

TEST(PartTextTest, ASelectedPartIsReplacedAndItsShapeRepaired)
{
  const PartRules rules = DateRules('-', 2026);
  const PartEdit month = TypePartDigit("12-15-1993", {0, 2, 2, 0}, 1, '1', rules);
  EXPECT_EQ(MakePartText(month.values, rules), "01-15-1993");
  EXPECT_EQ(month.cursor.caret, 1);
  const PartEdit all = TypePartDigit("12-15-1993", {0, 10, 10, 0}, 1, '7', rules);
  EXPECT_EQ(MakePartText(all.values, rules), "07-01-2026") << "the missing parts filled in";
  EXPECT_EQ(all.cursor.caret, 3);
}

TEST(PartTextTest, DeletingReadsTheRestAndRefusesSeparatorsAndTheEnd)
{
  const PartRules rules = DateRules('-', 2026);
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
  EXPECT_EQ(DateText({5, 1, 1993}, '-'), "05-01-1993");
  EXPECT_EQ(DateText({5, 1, 1993}, '/'), "05/01/1993");
  EXPECT_EQ(DateText({0, 0, 0}, '-'), "");
  EXPECT_EQ(DateLine({1, 5, 1993}), "1-5-1993");
  EXPECT_EQ(DateLine({0, 0, 0}), "");
}

TEST(PartTextTest, TimeTypingLimitsTheHoursAndCompletesTheMinutes)
{
  PartTyping hours(TimeRules(), "12:30:45", 0, 1);
  EXPECT_EQ(hours.Type('2'), (Typed{"22:30:45", 1, 1}));
  EXPECT_EQ(hours.Type('5'), (Typed{"23:30:45", 3, 2})) << "25 held at 23";
  EXPECT_EQ(hours.Type('7'), (Typed{"23:07:45", 6, 3}));
  EXPECT_EQ(hours.Type('9'), (Typed{"23:07:59", 7, 3}));
  PartTyping late(TimeRules(), "12:30:45", 0, 1);
  EXPECT_EQ(late.Type('4'), (Typed{"04:30:45", 3, 2}));
}

TEST(PartTextTest, TimeSteppingStopsAtTheEnds)
{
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
  for (const Row& row : rows)
    EXPECT_EQ(DateFieldWidth(row.kind, row.button, 12, 70, 24), row.date)
        << static_cast<int>(row.kind) << " button " << row.button;
  EXPECT_EQ(TimeFieldWidth(DisplayKind::Led, 12, 70), 86);
  EXPECT_EQ(TimeFieldWidth(DisplayKind::Counter, 12, 70), 85);
  EXPECT_EQ(TimeFieldWidth(DisplayKind::Normal, 12, 70), 80);
}

}  // namespace
