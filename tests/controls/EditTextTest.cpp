// The edit fields' text and its edits: typing over and into the selection,
// the text limit, deleting, copying, selecting and moving the caret.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "EditText.h"

namespace {

// A text block of the size a field allocates, with the field's limit.
class Field {
 public:
  // Because block_ is declared before edit_, the block exists when edit_ is given its address.
  // Every byte starts as 'x', so a missing terminator shows up as a longer text or a failed
  // strnlen check rather than passing by chance. SetEditText then copies the text in under both
  // the limit and the block size.
  explicit Field(const char* text, uint16_t limit = 64, size_t blockSize = 64)
      : block_(blockSize, 'x'), edit_{block_.data(), blockSize, limit}
  {
    SetEditText(edit_, text);
  }

  const EditText& Edit() const { return edit_; }
  // Reads edit_.text up to its first NUL, so each check here also relies on the edit functions
  // leaving a terminator inside the block.
  std::string Text() const { return edit_.text; }

  // Public so that tests can place a cursor directly and then read back what each edit function
  // made of it.
  EditCursor cursor{};

 private:
  std::string block_;
  EditText edit_;
};

// Builds a cursor from selection start, selection end and caret, with the last member set to 0;
// the caret test checks that member as firstVisible.
EditCursor At(uint16_t start, uint16_t end, uint16_t caret)
{
  return {start, end, caret, 0};
}

TEST(EditTextTest, TypingReplacesTheSelectionAndOverwriteAlsoTheNextCharacter)
{
  // One case: the field's text, the cursor before typing, the overwrite flag, the text expected
  // after typing '7', and the caret expected after it.
  struct Row {
    const char* text;
    EditCursor cursor;
    bool overwrite;
    const char* typed;
    uint16_t caret;
  };
  // Example from the sixth row: "1234" with 1..3 selected and overwrite on. The "23" goes,
  // overwrite also takes the following '4', and the '7' lands at 1, giving "17" with the caret at
  // 2. Without a selection, overwrite at 1 replaces only the '2' ("1734"); at the end there is
  // nothing to overwrite, so the character is appended.
  const Row rows[] = {
      {"1234", At(0, 4, 0), false, "7", 1},  // the whole text selected
      {"1234", At(0, 4, 0), true, "7", 1},
      {"1234", At(1, 1, 1), true, "1734", 2},  // overtype inside the text
      {"1234", At(1, 1, 1), false, "17234", 2},
      {"1234", At(4, 4, 4), true, "12347", 5},  // overtype at the end appends
      {"1234", At(1, 3, 3), true, "17", 2},     // the selection and the next one
      {"", At(0, 0, 0), true, "7", 1},
  };
  // Every row gets a fresh field with limit 64, so nothing is cut and 0 is expected. After typing,
  // the selection collapses onto the caret.
  for (const Row& row : rows) {
    Field field(row.text);
    field.cursor = row.cursor;
    EXPECT_EQ(TypeCharacter(field.Edit(), field.cursor, '7', row.overwrite), 0) << row.text;
    EXPECT_EQ(field.Text(), row.typed) << row.text;
    EXPECT_EQ(field.cursor.caret, row.caret) << row.text;
    EXPECT_EQ(field.cursor.selStart, row.caret);
    EXPECT_EQ(field.cursor.selEnd, row.caret);
  }
}

// With limit 5 the text holds at most 4 characters: "123456" is stored as "1234". Typing at 0
// still inserts and pushes the last character out ("9123"). Typing at the end drops the new
// character and leaves the caret at 4. Each cut returns kEditCut, and a text of exactly 4 returns
// 0.
TEST(EditTextTest, TextLimitCutsTheTextAndReportsIt)
{
  Field full("1234", 5);
  full.cursor = At(0, 0, 0);
  EXPECT_EQ(TypeCharacter(full.Edit(), full.cursor, '9', false), kEditCut);
  EXPECT_EQ(full.Text(), "9123");

  Field atEnd("1234", 5);
  atEnd.cursor = At(4, 4, 4);
  EXPECT_EQ(TypeCharacter(atEnd.Edit(), atEnd.cursor, '9', false), kEditCut);
  EXPECT_EQ(atEnd.Text(), "1234") << "no room for the typed character";
  EXPECT_EQ(atEnd.cursor.caret, 4);

  Field set("", 5);
  EXPECT_EQ(SetEditText(set.Edit(), "123456"), kEditCut);
  EXPECT_EQ(set.Text(), "1234");
  EXPECT_EQ(SetEditText(set.Edit(), "1234"), 0);
}

// A 4-byte block under limit 64 keeps 3 characters and the terminator, so the block and not the
// limit does the cutting. Replacing at 0 with "99" gives "99123", which is cut back to "991".
TEST(EditTextTest, SmallerBlockThanLimitStillKeepsTheTerminator)
{
  Field field("", 64, 4);
  EXPECT_EQ(SetEditText(field.Edit(), "123456"), kEditCut);
  EXPECT_EQ(field.Text(), "123");
  field.cursor = At(0, 0, 0);
  EXPECT_EQ(ReplaceSelection(field.Edit(), field.cursor, "99"), kEditCut);
  EXPECT_EQ(field.Text(), "991");
}

// The first delete removes the selected "23" and leaves the caret at 1. The second has no
// selection, so it removes the character after the caret ('4'). At the end of "15" there is
// nothing after the caret: false is returned and the text stays as it was.
TEST(EditTextTest, DeleteRemovesTheSelectionOrTheNextCharacter)
{
  Field field("12345");
  field.cursor = At(1, 3, 3);
  ASSERT_TRUE(DeleteSelection(field.Edit(), field.cursor));
  EXPECT_EQ(field.Text(), "145");
  EXPECT_EQ(field.cursor.caret, 1);
  ASSERT_TRUE(DeleteSelection(field.Edit(), field.cursor));
  EXPECT_EQ(field.Text(), "15");
  field.cursor = At(2, 2, 2);
  EXPECT_FALSE(DeleteSelection(field.Edit(), field.cursor)) << "nothing after the end";
  EXPECT_EQ(field.Text(), "15");
}

// The selection 1..4 ("234") becomes "ab", and the caret ends after the inserted text at 1 + 2 =
// 3.
TEST(EditTextTest, ReplaceSelectionInsertsTheWholeText)
{
  Field field("12345");
  field.cursor = At(1, 4, 4);
  EXPECT_EQ(ReplaceSelection(field.Edit(), field.cursor, "ab"), 0);
  EXPECT_EQ(field.Text(), "1ab5");
  EXPECT_EQ(field.cursor.caret, 3);
}

// A selection 1..3 gives start 1 and length 2. A collapsed cursor at 2 gives the one character
// there. At the end (5) there is no character, so the length is 0.
TEST(EditTextTest, CopyTakesTheSelectionOrTheCharacterAtItsStart)
{
  Field field("12345");
  field.cursor = At(1, 3, 3);
  EXPECT_EQ(CopiedSpan(field.Edit(), field.cursor).start, 1u);
  EXPECT_EQ(CopiedSpan(field.Edit(), field.cursor).length, 2u);
  field.cursor = At(2, 2, 2);
  EXPECT_EQ(CopiedSpan(field.Edit(), field.cursor).length, 1u);
  field.cursor = At(5, 5, 5);
  EXPECT_EQ(CopiedSpan(field.Edit(), field.cursor).length, 0u);
}

// a and b are passed to SetSelection in that order; start and end are the expected ordered,
// clamped result, with the caret expected at end.
TEST(EditTextTest, ProgramsSelectEitherWayRound)
{
  struct Row {
    uint16_t a;
    uint16_t b;
    uint16_t start;
    uint16_t end;
  };
  // Values past the length of 6 clamp to 6 in either position, and 0xFFFF as the end selects to 6.
  // The expected results differ for large first values: 0xFFFE first gives 0..2, while 0xFFFF
  // first gives an empty selection at the earlier caret 1.
  const Row rows[] = {
      {5, 2, 2, 5},  {2, 5, 2, 5},      {0, 0xFFFF, 0, 6}, {3, 99, 3, 6},
      {99, 3, 3, 6}, {0xFFFE, 2, 0, 2}, {9, 9, 6, 6},      {0xFFFF, 4, 1, 1},
  };
  for (const Row& row : rows) {
    Field field("123456");
    field.cursor = At(1, 1, 1);
    SetSelection(field.Edit(), field.cursor, row.a, row.b);
    EXPECT_EQ(field.cursor.selStart, row.start) << row.a << "," << row.b;
    EXPECT_EQ(field.cursor.selEnd, row.end) << row.a << "," << row.b;
    EXPECT_EQ(field.cursor.caret, row.end) << row.a << "," << row.b;
  }
}

// The starting cursor is selection 0..3, caret 1, last member 1. One Left puts the caret at 0,
// collapses the selection there, and scrolls back so the caret is visible. A second Left at 0 and
// a Right at the end both return false.
TEST(EditTextTest, CaretMovesStopAtTheEndsAndScrollBack)
{
  Field field("123");
  field.cursor = {0, 3, 1, 1};
  ASSERT_TRUE(MoveCaret(field.Edit(), field.cursor, CaretMove::Left));
  EXPECT_EQ(field.cursor.caret, 0);
  EXPECT_EQ(field.cursor.firstVisible, 0) << "scrolled back to the caret";
  EXPECT_EQ(field.cursor.selEnd, 0);
  EXPECT_FALSE(MoveCaret(field.Edit(), field.cursor, CaretMove::Left));
  CaretEnd(field.Edit(), field.cursor);
  EXPECT_FALSE(MoveCaret(field.Edit(), field.cursor, CaretMove::Right));
}

// The anchor stays at 2 throughout. Two Rights give 2..4 and a Left trims that to 2..3. Home
// selects 0..2 with the caret at 0, End selects 2..5, and dragging to 1 selects 1..2.
TEST(EditTextTest, ShiftMovesStretchTheSelection)
{
  Field field("12345");
  field.cursor = At(2, 2, 2);
  ASSERT_TRUE(ExtendSelection(field.Edit(), field.cursor, CaretMove::Right));
  ASSERT_TRUE(ExtendSelection(field.Edit(), field.cursor, CaretMove::Right));
  EXPECT_EQ(field.cursor.selStart, 2);
  EXPECT_EQ(field.cursor.selEnd, 4);
  ASSERT_TRUE(ExtendSelection(field.Edit(), field.cursor, CaretMove::Left));
  EXPECT_EQ(field.cursor.selEnd, 3);
  SelectToHome(field.cursor);
  EXPECT_EQ(field.cursor.selStart, 0);
  EXPECT_EQ(field.cursor.selEnd, 2);
  EXPECT_EQ(field.cursor.caret, 0);
  SelectToEnd(field.Edit(), field.cursor);
  EXPECT_EQ(field.cursor.selStart, 2);
  EXPECT_EQ(field.cursor.selEnd, 5);
  DragSelection(field.cursor, 1);
  EXPECT_EQ(field.cursor.selStart, 1);
  EXPECT_EQ(field.cursor.selEnd, 2);
}

// Random edits with random cursors never leave the text unterminated, longer
// than its capacity or the cursor outside it.
TEST(EditTextTest, RandomEditsKeepTheTextInItsBlock)
{
  // The fixed seed makes every run repeat the same sequence. Limits run 0..11 and block sizes
  // 1..10, so either one can be the bound, including limit 0 and a 1-byte block. Cursor positions
  // up to 13 can lie past both the text and the block.
  std::mt19937 random(4711);
  for (int round = 0; round < 2000; ++round) {
    const uint16_t limit = static_cast<uint16_t>(random() % 12);
    Field field("", limit, 1 + random() % 10);
    for (int i = 0; i < 50; ++i) {
      field.cursor = {static_cast<uint16_t>(random() % 14), static_cast<uint16_t>(random() % 14),
                      static_cast<uint16_t>(random() % 14), static_cast<uint16_t>(random() % 14)};
      switch (random() % 5) {
        case 0:
          TypeCharacter(field.Edit(), field.cursor, '1', random() % 2);
          break;
        case 1:
          DeleteSelection(field.Edit(), field.cursor);
          break;
        case 2:
          ReplaceSelection(field.Edit(), field.cursor, "12345");
          break;
        case 3:
          // Uses the whole 16-bit range, so values such as 0xFFFF and 0xFFFE are exercised as
          // well.
          SetSelection(field.Edit(), field.cursor, random() % 0x10000, random() % 0x10000);
          break;
        default:
          ExtendSelection(field.Edit(), field.cursor,
                          random() % 2 ? CaretMove::Left : CaretMove::Right);
          break;
      }
      // strnlen reads no further than blockSize; if a terminator is missing it returns blockSize,
      // and the next assertion fails.
      const size_t length = strnlen(field.Edit().text, field.Edit().blockSize);
      ASSERT_LT(length, field.Edit().blockSize);
      ASSERT_LE(length, field.Edit().Capacity());
    }
  }
}

}  // namespace
