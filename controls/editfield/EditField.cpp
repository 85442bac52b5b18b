/*
 * Keeps the state that all edit fields share. It allocates and frees the moveable text block and
 * the bitmaps, sets, reads and limits the text, measures text in the font or in cells, lays the
 * field out for its size and places the caret. The text is reached through LockedText, which keeps
 * the block locked for as long as the object lives. While a handler holds the state, it records
 * notifications, repaints, caret placement and beeps in a FieldActions list. Run then carries them
 * out afterwards, and locks the state again only for the steps that read it.
 */
#include "EditField.h"

#include <algorithm>
#include <cstring>

#include "Library.h"
#include "Notify.h"

namespace {

// The text limit and block of a new field.
constexpr uint16_t kInitialLimit = 63;
// The block is allocated zeroed, so it reads as empty text until SetFieldText fills it; a limit of
// 63 allows 62 characters and the zero.
constexpr size_t kInitialBlock = 64;
// The limit that EM_LIMITTEXT 0 stands for.
constexpr uint16_t kLargestLimit = 65535;
// LED and counter cells before the first layout.
constexpr int16_t kInitialCellWidth = 12;
// These sizes stay in use until the first SizeFieldTo replaces them with the cells of the real
// height.
constexpr int16_t kInitialCellHeight = 22;
// The arrow glyphs, the counter cells and the first LED strips.
constexpr int kArrowGlyphs = 700;
constexpr int kCounterCells = 820;
// The LED ids are bases: LoadLedStrips adds the set number from LedCellsFor, so each height band
// loads its own three strips.
constexpr int kLedNormal = 900;
constexpr int kLedDisabled = 910;
constexpr int kLedSelected = 920;
// The caret's width in pixels.
constexpr int kCaretWidth = 2;

// Loads from the library's module instance rather than the application's; LoadBitmap gives null
// when the resource is missing.
HBITMAP LoadLibraryBitmap(int id)
{
  return LoadBitmap(LibInstance, MAKEINTRESOURCE(id));
}

// The handle is nulled afterwards, so a second call or FreeField after a reload never deletes the
// same bitmap twice.
void DeleteBitmap(HBITMAP& bitmap)
{
  if (bitmap)
    DeleteObject(bitmap);
  bitmap = nullptr;
}

// The current strips are deleted before loading, so repeated resizes leave no old strips behind; a
// strip that fails to load stays null.
void LoadLedStrips(EditFieldState& state, int set)
{
  DeleteBitmap(state.ledNormal);
  DeleteBitmap(state.ledDisabled);
  DeleteBitmap(state.ledSelected);
  state.ledNormal = LoadLibraryBitmap(kLedNormal + set);
  state.ledDisabled = LoadLibraryBitmap(kLedDisabled + set);
  state.ledSelected = LoadLibraryBitmap(kLedSelected + set);
}

HFONT FontOf(const EditFieldState& state)
{
  // A null font means the stock system font, both for measuring and for drawing.
  return state.font ? state.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

int MeasureFontHeight(HFONT font)
{
  // Measures on the screen DC, which works before the field has a size; the old font is selected
  // back before the DC is released.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight;
}

// Width in pixels of `count` characters of `text` in the field's font.
int TextWidth(HWND field, const EditFieldState& state, const char* text, size_t count)
{
  // LED and counter kinds draw fixed cells, so the width is counted, not measured. With cellWidth
  // 12, "12:30" is 60 pixels, or 54 with partCells, where the colon is half a cell.
  if (state.kind == DisplayKind::Led || state.kind == DisplayKind::Counter) {
    if (!state.partCells)
      return static_cast<int>(count) * state.cellWidth;
    int width = 0;
    for (size_t i = 0; i < count; ++i) width += PartCellWidth(text[i], state.cellWidth);
    return width;
  }
  HDC dc = GetDC(field);
  HGDIOBJ old = SelectObject(dc, FontOf(state));
  SIZE size{};
  GetTextExtentPoint32(dc, text, static_cast<int>(count), &size);
  SelectObject(dc, old);
  ReleaseDC(field, dc);
  return size.cx;
}

}  // namespace

// When there is no block or the lock fails, text stays null and blockSize 0, and Text() then gives
// an empty string; the limit comes from the state.
LockedText::LockedText(const EditFieldState& state)
    : block_(state.textBlock), edit_{nullptr, 0, state.limit}
{
  if (block_) {
    edit_.text = static_cast<char*>(GlobalLock(block_));
    edit_.blockSize = edit_.text ? GlobalSize(block_) : 0;
  }
}

LockedText::~LockedText()
{
  // Only a successful lock is undone, so the block's lock count stays balanced.
  if (edit_.text)
    GlobalUnlock(block_);
}

void FieldActions::Add(Step step, WORD code)
{
  // Once twelve steps are queued, further requests are dropped.
  if (count_ == kMaxSteps)
    return;
  steps_[count_] = step;
  codes_[count_] = code;
  ++count_;
}

void FieldActions::Moved(bool moved, bool repaint)
{
  if (!moved) {
    Beep();
    return;
  }
  if (repaint)
    Repaint();
  PlaceCaret();
}

void FieldActions::Edited(int result)
{
  // EN_ERRSPACE comes first when the edit reported kEditCut; EN_UPDATE precedes the repaint and
  // EN_CHANGE follows it.
  if (result == kEditCut)
    Notify(EN_ERRSPACE);
  Notify(EN_UPDATE);
  Repaint();
  Notify(EN_CHANGE);
  PlaceCaret();
}

void FieldActions::Run(HWND field) const
{
  // IsWindow is checked before every step because a parent handling a notification may destroy the
  // field; the remaining steps are then skipped.
  for (int i = 0; i < count_ && IsWindow(field); ++i) {
    switch (steps_[i]) {
      case Step::Notify:
        NotifyParent(field, static_cast<WORD>(GetDlgCtrlID(field)), codes_[i]);
        break;
      case Step::Repaint:
      case Step::RepaintErase:
        // Repaint and RepaintErase differ only in whether the background is erased; UpdateWindow
        // paints at once instead of waiting for the message queue.
        InvalidateRect(field, nullptr, steps_[i] == Step::RepaintErase);
        UpdateWindow(field);
        break;
      case Step::RepaintText: {
        RECT text{};
        // The state is locked just long enough to read the text box; the box's right and bottom
        // are inclusive, hence the added one.
        if (LockedField state{field}) {
          const EditBox& box = state->boxes.text;
          text = {box.left, box.top, box.right + 1, box.bottom + 1};
        }
        InvalidateRect(field, &text, FALSE);
        UpdateWindow(field);
        break;
      }
      case Step::PlaceCaret: {
        FieldActions more;
        // The lock ends with the if statement, so the scrolls and repaints that PlaceFieldCaret
        // adds run afterwards with the state released.
        if (LockedField state{field})
          PlaceFieldCaret(field, *state, more);
        more.Run(field);
        break;
      }
      case Step::Beep:
        MessageBeep(MB_ICONHAND);
        break;
    }
  }
}

void InitField(EditFieldState& state, const FieldStyle& style, const char* text)
{
  // The limit is set before SetFieldText, so the creation text is cut to it.
  state.limit = kInitialLimit;
  state.textBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kInitialBlock);
  SetFieldText(state, text ? text : "");
  state.arrowGlyphs = LoadLibraryBitmap(kArrowGlyphs);
  // Only the counter and LED kinds load cell bitmaps, and the LED set is the one for the initial
  // cell height.
  if (style.kind == DisplayKind::Counter)
    state.counterCells = LoadLibraryBitmap(kCounterCells);
  else if (style.kind == DisplayKind::Led)
    LoadLedStrips(state, LedCellsFor(kInitialCellHeight).set);
  state.cellWidth = kInitialCellWidth;
  state.cellHeight = kInitialCellHeight;
  state.border = style.border;
  state.autoScroll = style.autoScroll;
  state.keepSelection = style.keepSelection;
  state.readOnly = style.readOnly;
  state.hasArrows = style.arrows;
  // The field starts with the system font; that font's height sizes the caret and the layout until
  // SetFieldFont changes it.
  state.font = nullptr;
  state.fontHeight = static_cast<int16_t>(MeasureFontHeight(FontOf(state)));
  state.kind = style.kind;
  state.alignment = style.alignment;
}

void FreeField(EditFieldState& state)
{
  if (state.textBlock)
    GlobalFree(state.textBlock);
  // The handle is cleared, so a later LockedText finds no block.
  state.textBlock = nullptr;
  DeleteBitmap(state.arrowGlyphs);
  DeleteBitmap(state.ledNormal);
  DeleteBitmap(state.ledDisabled);
  DeleteBitmap(state.ledSelected);
  DeleteBitmap(state.counterCells);
}

int SetFieldText(EditFieldState& state, const char* text)
{
  LockedText locked(state);
  const int result = SetEditText(locked.Edit(), text);
  // A shorter text can leave the caret or selection past its end, so the cursor is pulled back
  // into the text.
  KeepCursorInText(locked.Edit(), state.cursor);
  return result;
}

LRESULT GetFieldText(const EditFieldState& state, char* buffer, size_t size)
{
  // With no room even for the zero, nothing is copied and 0 is returned.
  if (!buffer || size == 0)
    return 0;
  LockedText locked(state);
  const size_t length = locked.Edit().Length();
  // Example: text "1234" with size 3 copies "12" and a zero and returns 3; with size 10 it copies
  // all five bytes and returns 5.
  if (length >= size) {
    memcpy(buffer, locked.Text(), size - 1);
    buffer[size - 1] = '\0';
    return static_cast<LRESULT>(size);
  }
  memcpy(buffer, locked.Text(), length + 1);
  return static_cast<LRESULT>(length + 1);
}

size_t FieldTextLength(const EditFieldState& state)
{
  LockedText locked(state);
  return locked.Edit().Length();
}

void SetFieldLimit(EditFieldState& state, WPARAM limit)
{
  // 0 and larger values both become 65535, so newLimit is at least 1 and the write at newLimit − 1
  // stays inside the block.
  const uint16_t newLimit =
      limit == 0 ? kLargestLimit : static_cast<uint16_t>(std::min<WPARAM>(limit, kLargestLimit));
  {
    // A longer text is cut while the old block still holds it.
    LockedText locked(state);
    const EditText& edit = locked.Edit();
    // Example: limit 5 and text "123456" puts the zero at index 4, leaving "1234"; that zero lies
    // within the first five bytes, which the resized block keeps.
    if (edit.text && edit.Length() >= newLimit)
      edit.text[newLimit - 1] = '\0';
  }
  // When the block cannot change its size the old one stays; the text keeps
  // within whichever is smaller, the block or the limit.
  if (HGLOBAL resized = GlobalReAlloc(state.textBlock, newLimit, GMEM_MOVEABLE | GMEM_ZEROINIT))
    state.textBlock = resized;
  // The limit changes even when the block kept its old size.
  state.limit = newLimit;
  LockedText locked(state);
  // A cut text can leave the cursor past the end, so the cursor is fitted again under the new
  // limit.
  KeepCursorInText(locked.Edit(), state.cursor);
}

void SetFieldFont(HWND field, EditFieldState& state, HFONT font)
{
  state.font = font;
  // The field's height follows the font: FieldHeight of a 16-pixel font is 24.
  state.fontHeight = static_cast<int16_t>(MeasureFontHeight(FontOf(state)));
  RECT client;
  GetClientRect(field, &client);
  // Only the height is changed; the width is taken from the client rectangle.
  SetWindowPos(field, nullptr, 0, 0, client.right + 1, FieldHeight(state.fontHeight),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SizeField(HWND field, EditFieldState& state, int width, int height)
{
  // The accepted height comes from the font, not from the height given.
  const int h = FieldHeight(state.fontHeight);
  const bool arrows = state.hasArrows != 0;
  // The accepted width is rounded so that LED and counter cells fit whole.
  const int accepted = AcceptedWidth(state.kind, arrows, width, h, LedCellsFor(h).width);
  SizeFieldTo(field, state, width, height, accepted, arrows ? ArrowWidth(h) : 0);
}

void SizeFieldTo(HWND field, EditFieldState& state, int width, int height, int accepted,
                 int columnWidth)
{
  const int h = FieldHeight(state.fontHeight);
  const LedCells cells = LedCellsFor(h);
  // The strips and cell sizes are renewed on every size, since the height band chooses them.
  LoadLedStrips(state, cells.set);
  state.cellWidth = static_cast<int16_t>(cells.width);
  state.cellHeight = static_cast<int16_t>(cells.height);
  // The layout is made only when the window already has exactly the accepted width and the font's
  // height; otherwise the window is resized to them and the boxes stay as they were.
  if (accepted == width && height == h) {
    state.boxes = LayOutBeside(state.kind, columnWidth, width, h, state.fontHeight);
    return;
  }
  SetWindowPos(field, nullptr, 0, 0, accepted, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int FieldTextWidth(HWND field, const EditFieldState& state, const char* text)
{
  return TextWidth(field, state, text, strlen(text));
}

void CreateFieldCaret(HWND field, const EditFieldState& state)
{
  CreateFieldCaret(field, state.fontHeight);
}

void CreateFieldCaret(HWND field, int height)
{
  // The caret is two pixels wide and as tall as the height passed in; CreateCaret makes it hidden,
  // which matches caretShown starting at 0.
  CreateCaret(field, nullptr, kCaretWidth, height);
}

void PlaceFieldCaret(HWND field, EditFieldState& state, FieldActions& actions)
{
  // Without the focus the field has no caret, so nothing is placed.
  if (!state.hasFocus)
    return;
  LockedText locked(state);
  // The cursor is fitted to the text first, so that caret and firstVisible index inside it.
  KeepCursorInText(locked.Edit(), state.cursor);
  const char* text = locked.Text();
  EditCursor& cursor = state.cursor;
  // When the caret is left of the view, the view scrolls so that the caret becomes the first
  // visible character.
  if (cursor.caret < cursor.firstVisible) {
    cursor.firstVisible = cursor.caret;
    actions.Notify(EN_HSCROLL);
    actions.Repaint();
  }
  const EditBox& box = state.boxes.text;
  // The caret's x is the text box's left plus the width of the visible characters before the
  // caret.
  auto caretX = [&] {
    return box.left +
           TextWidth(field, state, text + cursor.firstVisible, cursor.caret - cursor.firstVisible);
  };
  int x = caretX();
  if (x > box.right) {
    if (state.autoScroll) {
      // The view scrolls one character at a time until the caret's x is within the box or the
      // caret is the first visible character. For example, box right 100 and caret x 112 with
      // 12-pixel cells take one step.
      while (x > box.right && cursor.firstVisible < cursor.caret) {
        ++cursor.firstVisible;
        x = caretX();
      }
      actions.Notify(EN_HSCROLL);
      actions.Repaint();
    } else {
      // Without auto-scroll the view stays and the parent gets EN_MAXTEXT; the caret then lies
      // right of the box and is hidden below.
      actions.Notify(EN_MAXTEXT);
    }
  }
  SetCaretPos(x, box.top);
  // caretShown keeps ShowCaret and HideCaret paired, since the system counts them; while the mouse
  // button is held, the caret is not shown.
  const bool inside = x >= box.left && x <= box.right;
  if (inside && !state.caretShown && !state.buttonHeld) {
    ShowCaret(field);
    state.caretShown = 1;
  } else if (!inside && state.caretShown) {
    HideCaret(field);
    state.caretShown = 0;
  }
}

uint16_t BoundaryAt(HWND field, const EditFieldState& state, int x)
{
  LockedText locked(state);
  const char* text = locked.Text();
  const size_t length = locked.Edit().Length();
  // firstVisible is clamped so that a stale scroll position cannot index past the text.
  const size_t first = std::min<size_t>(state.cursor.firstVisible, length);
  const int left = state.boxes.text.left;
  int previous = left;
  // Boundary i has its edge at the width of the characters from first to i; x picks the nearer of
  // the two edges around it.
  for (size_t i = first; i <= length; ++i) {
    const int edge = left + TextWidth(field, state, text + first, i - first);
    // Example with 12-pixel cells, left 1 and first 0: x 20 lies between edges 13 and 25, 7 from
    // the left and 5 from the right, so it gives 2; x 17 gives 1.
    if (previous <= x && x <= edge) {
      if (i > first && x - previous < edge - x)
        return static_cast<uint16_t>(i - 1);
      return static_cast<uint16_t>(i);
    }
    previous = edge;
  }
  // A point left of the text gives the first visible boundary; a point past the last edge gives
  // the end of the text.
  return static_cast<uint16_t>(x < left ? first : length);
}

bool InTextArea(const EditFieldState& state, int x, int y)
{
  const EditBox& area = state.boxes.textArea;
  // The column shared with the arrow box counts as arrows, because textArea.right equals
  // arrows.left and the arrow test excludes it.
  return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom &&
         !(state.hasArrows && InArrowArea(state, x, y));
}

bool InArrowArea(const EditFieldState& state, int x, int y)
{
  const EditBox& area = state.boxes.arrows;
  return state.hasArrows && x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}
