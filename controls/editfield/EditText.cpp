/*
 * Edits a fixed-size, zero-terminated text block for a one-line field, and keeps its 16-bit cursor
 * in step with the text. Capacity bounds every insertion, so the text holds at most min(limit − 1,
 * block − 1) characters. The editing and moving functions first pull the cursor back into the text
 * with KeepCursorInText, so indices left over from an earlier text never reach past its end.
 * ReplaceSelection is DeleteSelection followed by one TypeCharacter per character, and both caret
 * moves share StepCaret before they adjust the selection.
 */
#include "EditText.h"

#include <algorithm>
#include <cstring>

namespace {

// Narrows to the cursor's 16 bits; lengths fit, since Capacity is at most limit − 1.
uint16_t Index(size_t i)
{
  return static_cast<uint16_t>(i);
}

}  // namespace

// strnlen stops one byte short of the block, so a block without a zero still gives a bounded
// length; a zero-size block is empty.
size_t EditText::Length() const
{
  if (blockSize == 0)
    return 0;
  return std::min(strnlen(text, blockSize - 1), Capacity());
}

size_t EditText::Capacity() const
{
  const size_t byLimit = limit > 0 ? limit - 1u : 0u;
  const size_t byBlock = blockSize > 0 ? blockSize - 1 : 0;
  return std::min(byLimit, byBlock);
}

int SetEditText(const EditText& edit, const char* source)
{
  if (edit.blockSize == 0)
    return kEditCut;
  const size_t capacity = edit.Capacity();
  // Reads at most one character past the capacity, which is enough to tell that the source is
  // longer. With capacity 10 and a 15-character source, length is 11, 10 characters are kept, and
  // the result is kEditCut. memmove allows a source that lies inside the block.
  const size_t length = strnlen(source, capacity + 1);
  const size_t kept = std::min(length, capacity);
  memmove(edit.text, source, kept);
  edit.text[kept] = '\0';
  return length > capacity ? kEditCut : 0;
}

int TypeCharacter(const EditText& edit, EditCursor& cursor, char k, bool overwrite)
{
  if (edit.blockSize == 0)
    return kEditCut;
  KeepCursorInText(edit, cursor);
  const size_t length = edit.Length();
  const size_t capacity = edit.Capacity();
  const size_t start = cursor.selStart;
  size_t tailStart = cursor.selEnd;
  // When overwriting with a character after the caret, the kept tail starts one character further
  // on, which drops that character.
  if (overwrite && tailStart < length)
    ++tailStart;
  const size_t tail = length - tailStart;
  // Example: "12345" with capacity 5 and an empty selection at 2 gives tail 3; 2 + 1 + 3 = 6 > 5,
  // so the text is cut. keptTail = min(3, 5 − 2 − 1) = 2, which gives "12k34". The tail is moved
  // before k is written because it may start at k's place.
  const bool cut = start + 1 + tail > capacity;
  size_t newLength = start;
  // With start at the capacity there is no room: the text ends at start, k is dropped, and the
  // caret stays there.
  if (start < capacity) {
    const size_t keptTail = std::min(tail, capacity - start - 1);
    memmove(edit.text + start + 1, edit.text + tailStart, keptTail);
    edit.text[start] = k;
    newLength = start + 1 + keptTail;
  }
  edit.text[newLength] = '\0';
  const uint16_t after = Index(std::min(start + 1, newLength));
  cursor.selStart = cursor.selEnd = cursor.caret = after;
  return cut ? kEditCut : 0;
}

bool DeleteSelection(const EditText& edit, EditCursor& cursor)
{
  KeepCursorInText(edit, cursor);
  const size_t length = edit.Length();
  const size_t start = cursor.selStart;
  if (start >= length)
    return false;
  // An empty selection removes the one character at start. The move copies the terminator too, so
  // "1234" at 1 becomes "134".
  const size_t end = cursor.selEnd > start ? cursor.selEnd : start + 1;
  memmove(edit.text + start, edit.text + end, length - end + 1);
  cursor.selEnd = cursor.caret = cursor.selStart;
  return true;
}

int ReplaceSelection(const EditText& edit, EditCursor& cursor, const char* source)
{
  KeepCursorInText(edit, cursor);
  if (cursor.selEnd > cursor.selStart)
    DeleteSelection(edit, cursor);
  int result = 0;
  for (const char* p = source; *p; ++p) result = TypeCharacter(edit, cursor, *p, false);
  return result;
}

size_t CopyLine(const char* line, size_t length, char* buffer)
{
  uint16_t size = 0;
  // The size word is read with memcpy before the buffer is overwritten, so the buffer need not be
  // aligned for a 16-bit read.
  memcpy(&size, buffer, sizeof size);
  const size_t copied = std::min<size_t>(length, size);
  memcpy(buffer, line, copied);
  if (copied < size)
    buffer[copied] = '\0';
  return copied;
}

TextSpan CopiedSpan(const EditText& edit, const EditCursor& cursor)
{
  const size_t length = edit.Length();
  const size_t start = std::min<size_t>(cursor.selStart, length);
  const size_t end = std::min<size_t>(cursor.selEnd, length);
  if (end > start)
    return {start, end - start};
  return {start, start < length ? 1u : 0u};
}

void SetSelection(const EditText& edit, EditCursor& cursor, uint16_t a, uint16_t b)
{
  const int length = static_cast<int>(edit.Length());
  if (a == 0 && b == 0xFFFF) {
    cursor.selStart = 0;
    cursor.selEnd = cursor.caret = Index(length);
    return;
  }
  if (a == 0xFFFF) {
    cursor.selStart = cursor.selEnd = std::min(cursor.caret, Index(length));
    cursor.caret = cursor.selStart;
    return;
  }
  // The ends are taken as signed 16-bit numbers.
  const int one = static_cast<int16_t>(a);
  const int other = static_cast<int16_t>(b);
  // Negative ends become 0 and both ends are clamped to the text: a = 3 with b = 0xFFFF reads b as
  // −1 and selects 0 to 3. A start past the text collapses both ends onto the text's end.
  int start = std::max(std::min(one, other), 0);
  int end = std::max(one, other);
  if (start > length)
    start = end = length;
  end = std::clamp(end, start, length);
  cursor.selStart = Index(start);
  cursor.selEnd = cursor.caret = Index(end);
}

void SelectAll(const EditText& edit, EditCursor& cursor)
{
  cursor.selStart = 0;
  cursor.selEnd = Index(edit.Length());
  cursor.caret = 0;
  cursor.firstVisible = 0;
}

void KeepCursorInText(const EditText& edit, EditCursor& cursor)
{
  const uint16_t length = Index(edit.Length());
  cursor.selStart = std::min(cursor.selStart, length);
  cursor.selEnd = std::min(cursor.selEnd, length);
  if (cursor.selStart > cursor.selEnd)
    std::swap(cursor.selStart, cursor.selEnd);
  cursor.caret = std::min(cursor.caret, length);
  cursor.firstVisible = std::min(cursor.firstVisible, length);
}

namespace {

// Moves the caret one step; false at the end it would pass.
bool StepCaret(const EditText& edit, EditCursor& cursor, CaretMove move)
{
  KeepCursorInText(edit, cursor);
  if (move == CaretMove::Left) {
    if (cursor.caret == 0)
      return false;
    --cursor.caret;
    cursor.firstVisible = std::min(cursor.firstVisible, cursor.caret);
    return true;
  }
  if (cursor.caret >= edit.Length())
    return false;
  ++cursor.caret;
  return true;
}

}  // namespace

bool MoveCaret(const EditText& edit, EditCursor& cursor, CaretMove move)
{
  if (!StepCaret(edit, cursor, move))
    return false;
  cursor.selStart = cursor.selEnd = cursor.caret;
  return true;
}

bool ExtendSelection(const EditText& edit, EditCursor& cursor, CaretMove move)
{
  if (!StepCaret(edit, cursor, move))
    return false;
  if (move == CaretMove::Left) {
    // The end next to the caret follows it: 2..5 with the caret at 5, moved left, gives 2..4; an
    // empty 2..2 moved left gives 1..2.
    if (cursor.caret < cursor.selStart)
      cursor.selStart = cursor.caret;
    else
      cursor.selEnd = cursor.caret;
  } else {
    if (cursor.caret > cursor.selEnd)
      cursor.selEnd = cursor.caret;
    else
      cursor.selStart = cursor.caret;
  }
  if (cursor.selStart > cursor.selEnd)
    std::swap(cursor.selStart, cursor.selEnd);
  return true;
}

void CaretHome(EditCursor& cursor)
{
  cursor.selStart = cursor.selEnd = cursor.caret = cursor.firstVisible;
}

void CaretEnd(const EditText& edit, EditCursor& cursor)
{
  cursor.selStart = cursor.selEnd = cursor.caret = Index(edit.Length());
}

void SelectToStartAt(EditCursor& cursor, uint16_t position)
{
  // The anchor is the end away from the caret. For position 0: with 4..7 and the caret at 7, 4
  // becomes the end and the selection is 0..4; with the caret at 4, the selection is 0..7.
  if (cursor.caret != cursor.selStart)
    cursor.selEnd = cursor.selStart;
  cursor.caret = cursor.selStart = position;
  if (cursor.selStart > cursor.selEnd)
    std::swap(cursor.selStart, cursor.selEnd);
}

void SelectToEndAt(EditCursor& cursor, uint16_t position)
{
  // The mirror case: 4..7 with the caret at 4 and position 9 gives 7..9.
  if (cursor.selEnd != cursor.caret)
    cursor.selStart = cursor.selEnd;
  cursor.caret = cursor.selEnd = position;
  if (cursor.selStart > cursor.selEnd)
    std::swap(cursor.selStart, cursor.selEnd);
}

void SelectToHome(EditCursor& cursor)
{
  SelectToStartAt(cursor, cursor.firstVisible);
}

void SelectToEnd(const EditText& edit, EditCursor& cursor)
{
  SelectToEndAt(cursor, Index(edit.Length()));
}

void DragSelection(EditCursor& cursor, uint16_t boundary)
{
  // 3..6 with the caret at 3 anchors at 6, so dragging to 1 selects 1..6 with the caret at 1.
  const uint16_t anchor = cursor.caret < cursor.selEnd ? cursor.selEnd : cursor.selStart;
  cursor.selStart = std::min(anchor, boundary);
  cursor.selEnd = std::max(anchor, boundary);
  cursor.caret = boundary;
}
