// The text of a one-line edit field (the numeric, date and time edits) and
// the edits made to it: a zero-terminated text inside a block of fixed size,
// the selection, the caret and the first visible character. No window code:
// tested natively.
#pragma once

#include <cstddef>
#include <cstdint>

// Character indices into the text.
struct EditCursor {
  uint16_t selStart;      // start of the selection; never after its end
  uint16_t selEnd;        // end of the selection
  uint16_t caret;         // where the caret stands
  uint16_t firstVisible;  // first character shown (horizontal scroll)
};

// The text block as an edit sees it. The text always stays zero-terminated
// inside the block, and holds at most limit − 1 characters.
struct EditText {
  char* text;        // the block's bytes
  size_t blockSize;  // bytes in the block
  uint16_t limit;    // the text holds fewer characters than this

  size_t Length() const;
  // Characters the text may hold: limit − 1, and one fewer than the block.
  size_t Capacity() const;
};

// What an insertion reports: 0, or −2 when the limit cut the text.
constexpr int kEditCut = -2;

// Replaces the text by `source`, cut to the capacity; kEditCut when cut.
int SetEditText(const EditText& edit, const char* source);

// Types `k` over the selection: the text becomes the part before the
// selection, k, and the part from the selection end (without the character
// after the selection end when `overwrite`). What would not fit is cut off,
// k only typed when there is room. Selection and caret then stand right after
// k. Returns 0 or kEditCut.
int TypeCharacter(const EditText& edit, EditCursor& cursor, char k, bool overwrite);

// Removes the selection, or with an empty one the character after its start;
// selection and caret collapse onto the start. False when the start is at the
// end of the text, and nothing is removed.
bool DeleteSelection(const EditText& edit, EditCursor& cursor);

// Removes the selection when there is one, then types `source` character by
// character in insert mode. Returns the last insertion's result (0 when
// nothing was typed).
int ReplaceSelection(const EditText& edit, EditCursor& cursor, const char* source);

// EM_GETLINE of every field, as the platform's edit controls take it: the
// buffer's first word gives its size in characters (the line number in
// wParam does not matter for one line). Copies as much of `line` as fits,
// then a zero when there is room; returns the characters copied.
size_t CopyLine(const char* line, size_t length, char* buffer);

// The part that a copy puts on the clipboard: the selection, or with an empty
// selection the one character at its start (none at the end of the text).
struct TextSpan {
  size_t start;
  size_t length;
};
TextSpan CopiedSpan(const EditText& edit, const EditCursor& cursor);

// Selects characters `a` to `b` as a program asks for them (either order):
// 0 and 0xFFFF select all, a = 0xFFFF collapses the selection onto the caret,
// otherwise the smaller is the start and the larger the end, each kept within
// the text. The caret goes to the selection end.
void SetSelection(const EditText& edit, EditCursor& cursor, uint16_t a, uint16_t b);

// Selects the whole text with the caret and the first visible character at 0.
void SelectAll(const EditText& edit, EditCursor& cursor);

// Keeps the selection, caret and first visible character inside the text
// after the text changed under them.
void KeepCursorInText(const EditText& edit, EditCursor& cursor);

// Caret moves. Each returns false when the caret is already at that end (the
// field beeps), and scrolls the first visible character back to a caret left
// of it.
enum class CaretMove { Left, Right };
// Without Shift: the selection collapses onto the moved caret.
bool MoveCaret(const EditText& edit, EditCursor& cursor, CaretMove move);
// With Shift: the selection end next to the caret follows it.
bool ExtendSelection(const EditText& edit, EditCursor& cursor, CaretMove move);

// Home and End without Shift: caret and selection go to the first visible
// character or to the end of the text.
void CaretHome(EditCursor& cursor);
void CaretEnd(const EditText& edit, EditCursor& cursor);
// With Shift: the selection stretches from its other end to there.
void SelectToHome(EditCursor& cursor);
void SelectToEnd(const EditText& edit, EditCursor& cursor);
// The same towards any position: the date and time edits' part ends.
void SelectToStartAt(EditCursor& cursor, uint16_t position);
void SelectToEndAt(EditCursor& cursor, uint16_t position);

// A drag from the anchor (the selection end when the caret stands before it,
// else the start) to `boundary`, which becomes the caret.
void DragSelection(EditCursor& cursor, uint16_t boundary);
