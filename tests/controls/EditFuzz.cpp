// libFuzzer target over sequences of edits of a field's text and over the
// number formats: whatever the bytes ask, the text stays zero-terminated
// within its block and its limit, the cursor within the text, and every
// format of every text prints. The same bytes typed and deleted in a date
// and a time (as pasted text is) always leave a valid date and time, shown
// in a text of the field's width that reads back as it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CalendarMath.h"
#include "DateText.h"
#include "EditText.h"
#include "NumberFormat.h"
#include "TimeText.h"

namespace {

// Reads the fuzzer's bytes one at a time; 0 once they have run out.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t Next16() { return static_cast<uint16_t>(Next() | Next() << 8); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

void Check(bool holds)
{
  if (!holds)
    abort();
}

void CheckField(const EditText& edit, const EditCursor& cursor)
{
  const size_t length = strnlen(edit.text, edit.blockSize);
  Check(length < edit.blockSize);
  Check(length <= edit.Capacity());
  Check(cursor.selStart <= cursor.selEnd && cursor.selEnd <= length && cursor.caret <= length);
}

// Types the bytes into a date or time text, a byte with its top two bits
// set selecting instead and one with only the top bit deleting, and checks
// every value read: the text shown keeps the width of a made text (so it
// fits the field's block) and reads back as the values, and a refused digit
// is one at the end of a part.
void TypeParts(const uint8_t* data, size_t size, const PartRules& rules, std::string text,
               void (*check)(const PartValues&))
{
  const size_t width = MakePartText({0, 0, 0}, rules).size();
  EditCursor cursor{};
  int part = 1;
  for (size_t i = 0; i < size; ++i) {
    if ((data[i] & 0xC0) == 0xC0) {
      const auto a = static_cast<uint16_t>(data[i] % (text.size() + 1));
      const auto b = static_cast<uint16_t>((data[i] >> 1) % (text.size() + 1));
      cursor.selStart = std::min(a, b);
      cursor.selEnd = cursor.caret = std::max(a, b);
      continue;
    }
    const bool deleting = data[i] & 0x80;
    const PartEdit edit = deleting ? DeletePartText(text, cursor, part, rules)
                                   : TypePartDigit(text, cursor, static_cast<char>(data[i]), rules);
    if (edit.refused) {
      const bool selection = cursor.selEnd > cursor.selStart;
      Check(deleting || (!selection && !text.empty() &&
                         (cursor.caret >= text.size() || cursor.caret == kFirstSeparator ||
                          cursor.caret == kSecondSeparator)));
      cursor.selStart = cursor.selEnd = cursor.caret =
          static_cast<uint16_t>(data[i] % (text.size() + 1));
      continue;
    }
    check(edit.values);
    const PartValues read = rules.limit(ReadParts(edit.text));
    Check(read.first == edit.values.first && read.second == edit.values.second &&
          read.third == edit.values.third);
    Check(edit.text.size() == width);
    text = edit.text;
    cursor = edit.cursor;
    part = edit.part;
    Check(cursor.caret <= text.size() && part >= 1 && part <= 3);
  }
}

void CheckDate(const PartValues& date)
{
  Check(date.first >= 1 && date.first <= 12 && date.third >= 0 && date.third <= 9999);
  Check(date.second >= 1 && date.second <= MonthLength(date.first, date.third));
}

void CheckTime(const PartValues& time)
{
  Check(time.first >= 0 && time.first <= 23 && time.second >= 0 && time.second <= 59);
  Check(time.third >= 0 && time.third <= 59);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  Bytes bytes(data, size);
  const size_t blockSize = 1 + bytes.Next() % 96;
  std::vector<char> block(blockSize, 'x');
  EditText edit{block.data(), blockSize, static_cast<uint16_t>(bytes.Next() % 100)};
  SetEditText(edit, "");
  EditCursor cursor{};
  char typed[2] = {};
  while (bytes.More()) {
    const uint8_t op = bytes.Next();
    switch (op % 10) {
      case 0:
        TypeCharacter(edit, cursor, static_cast<char>(bytes.Next() | 1), op & 0x10);
        break;
      case 1:
        DeleteSelection(edit, cursor);
        break;
      case 2:
        typed[0] = static_cast<char>(bytes.Next() | 1);
        ReplaceSelection(edit, cursor, typed);
        break;
      case 3: {
        const uint16_t a = bytes.Next16();
        SetSelection(edit, cursor, a, bytes.Next16());
        break;
      }
      case 4:
        MoveCaret(edit, cursor, op & 0x10 ? CaretMove::Left : CaretMove::Right);
        break;
      case 5:
        ExtendSelection(edit, cursor, op & 0x10 ? CaretMove::Left : CaretMove::Right);
        break;
      case 6:
        if (op & 0x10)
          SelectToHome(cursor);
        else
          SelectToEnd(edit, cursor);
        KeepCursorInText(edit, cursor);
        break;
      case 7:
        DragSelection(cursor, static_cast<uint16_t>(bytes.Next() % 100));
        KeepCursorInText(edit, cursor);
        break;
      case 8:
        cursor.firstVisible = bytes.Next();
        KeepCursorInText(edit, cursor);
        break;
      default: {
        const TextSpan span = CopiedSpan(edit, cursor);
        Check(span.start + span.length <= edit.Length());
        break;
      }
    }
    CheckField(edit, cursor);
  }
  const std::string text(edit.text);
  for (uint16_t format = 0; format <= 10; ++format) {
    const std::string shown = DisplayForm(format, text, format * 3 % 17, format == 10);
    Check(!shown.empty() || text.empty());
    EditForm(format, ParseNumber(text.c_str()), format, false, text);
  }
  TypeParts(data, size, DateRules('-', 1993), "", CheckDate);
  TypeParts(data, size, TimeRules(), "12:30:45", CheckTime);
  return 0;
}
