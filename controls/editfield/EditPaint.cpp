// The painting of the edit fields: the frame, the arrows, and the text in the
// normal, formatted, LED and counter kinds.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "EditField.h"
#include "Painting.h"
#include "GreyPicture.h"

namespace {

// The arrow glyphs in bitmap 700: 11 × 7 each, side by side.
constexpr int kGlyphWidth = 11;
constexpr int kGlyphHeight = 7;
// Source x of each glyph in the strip, one glyph width apart: up, down, pressed up, then pressed
// down.
constexpr int kUpGlyph = 0;
constexpr int kDownGlyph = 11;
constexpr int kUpPressedGlyph = 22;
constexpr int kDownPressedGlyph = 33;
// Counter cells are never taller than this; below, the field is black.
constexpr int kCounterHeight = 26;

// Turns an inclusive layout box into a GDI rectangle, whose right and bottom edges are excluded: a
// box from 0 to 9 becomes a RECT from 0 to 10, ten pixels wide.
RECT Rect(const EditBox& box)
{
  return {box.left, box.top, box.right + 1, box.bottom + 1};
}

// Takes excluded right and bottom edges; an empty or inverted rectangle draws nothing, so callers
// may pass computed edges that meet or cross.
void Fill(HDC dc, int left, int top, int right, int bottom, HBRUSH brush)
{
  if (right <= left || bottom <= top)
    return;
  const RECT r{left, top, right, bottom};
  FillRect(dc, &r, brush);
}

// A pen is made and deleted for each line, and the old pen is selected back first so the context
// never holds a deleted pen. LineTo leaves out the end point, so a line from a to b covers a up to
// b − 1.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour)
{
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

// A picture strip selected into a memory device context for one painting,
// made when it is first drawn from: however many cells a painting draws,
// each strip has one memory context.
class StripSource {
 public:
  StripSource(HDC target, HBITMAP strip) : target_(target), strip_(strip) {}
  // Only a context that Memory made is undone. The strip is selected out before the context is
  // deleted, so the bitmap itself is not deleted and can be selected into the next painting's
  // context.
  ~StripSource()
  {
    if (!memory_)
      return;
    SelectObject(memory_, old_);
    DeleteDC(memory_);
  }
  StripSource(const StripSource&) = delete;
  StripSource& operator=(const StripSource&) = delete;

  // The memory context holding the strip; null when there is no strip.
  HDC Memory()
  {
    if (!memory_ && strip_) {
      memory_ = CreateCompatibleDC(target_);
      old_ = SelectObject(memory_, strip_);
    }
    return memory_;
  }

 private:
  HDC target_;
  HBITMAP strip_;
  HDC memory_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// Copies part of a strip to the field.
void Blit(HDC dc, StripSource& source, int x, int y, int width, int height, int sourceX)
{
  if (HDC memory = source.Memory())
    BitBlt(dc, x, y, width, height, memory, sourceX, 0, SRCCOPY);
}

// A glyph of a picture strip, greyed when the field is disabled.
void PaintGlyph(HDC dc, const EditFieldState& state, HBITMAP strip, const RECT& place, int sourceX)
{
  // place has excluded edges, so its size is a plain difference. A disabled field draws the glyph
  // through DrawGreyed from the same source position; without a strip nothing is drawn in either
  // case.
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  StripSource source(dc, strip);
  if (!state.disabled)
    Blit(dc, source, place.left, place.top, width, height, sourceX);
  else if (HDC memory = source.Memory())
    DrawGreyed(dc, place, memory, {sourceX, 0});
}

// The pixel columns the painting may change: those of the update region.
struct ClipColumns {
  int left;
  int right;  // excluded
};

ClipColumns ClipOf(HDC dc, const EditFieldState& state)
{
  RECT box{};
  if (GetClipBox(dc, &box) == ERROR)
    return {state.boxes.frame.left, state.boxes.frame.right + 1};
  return {box.left, box.right};
}

// One half of the arrow column: its face, its bevel and its glyph.
void PaintArrowHalf(HDC dc, const EditFieldState& state, int top, int bottom, bool pressed,
                    int glyphY, int glyph)
{
  const EditBox& arrows = state.boxes.arrows;
  Fill(dc, arrows.left, top, arrows.right, bottom,
       static_cast<HBRUSH>(GetStockObject(pressed ? DKGRAY_BRUSH : LTGRAY_BRUSH)));
  // Centres the 11-pixel glyph in the column: for a column from 80 to 99 this gives (19 − 10) / 2
  // + 80 + 1 = 85, so the glyph covers 85 to 95.
  const int glyphX = (arrows.right - arrows.left - 10) / 2 + arrows.left + 1;
  PaintGlyph(dc, state, state.arrowGlyphs,
             {glyphX, glyphY, glyphX + kGlyphWidth, glyphY + kGlyphHeight}, glyph);
  Line(dc, arrows.left + 1, top + 1, arrows.right - 1, top + 1, kWhite);
  Line(dc, arrows.left + 1, top + 1, arrows.left + 1, bottom - 1, kWhite);
  Line(dc, arrows.left + 1, bottom - 2, arrows.right - 1, bottom - 2, kDarkGrey);
  Line(dc, arrows.right - 2, top + 1, arrows.right - 2, bottom - 1, kDarkGrey);
}

void PaintArrows(HDC dc, const EditFieldState& state, int h)
{
  const EditBox& arrows = state.boxes.arrows;
  // Each half is h / 2 high and its glyph is centred in it: with h = 24, half is 12, the upper
  // glyph starts 3 below the column's top, and the lower glyph starts 12 further down.
  const int half = h / 2;
  const int upperY = (half - kGlyphHeight) / 2 + arrows.top + 1;
  // The upper face is filled to half + 1 (excluded) and the lower one from half, so they overlap
  // on row half. The black divider, drawn last with the outline, covers that row.
  PaintArrowHalf(dc, state, arrows.top, half + 1, state.upPressed != 0, upperY,
                 state.upPressed ? kUpPressedGlyph : kUpGlyph);
  PaintArrowHalf(dc, state, half, arrows.bottom, state.downPressed != 0, upperY + half,
                 state.downPressed ? kDownPressedGlyph : kDownGlyph);
  const RECT outline = Rect(arrows);
  FrameRect(dc, &outline, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  Line(dc, arrows.left, half, arrows.right, half, RGB(0, 0, 0));
}

// Which characters are drawn selected: only with the focus or when the field
// keeps its selection.
bool ShowsSelection(const EditFieldState& state)
{
  return (state.hasFocus || state.keepSelection) && state.cursor.selEnd > state.cursor.selStart;
}

bool Selected(const EditFieldState& state, size_t i)
{
  return ShowsSelection(state) && i >= state.cursor.selStart && i < state.cursor.selEnd;
}

// The normal and formatted kinds: the text in the field's font, in three
// parts around the selection.
void PaintText(HDC dc, const EditFieldState& state, const char* shown, size_t first, HBRUSH brush)
{
  const EditBox& box = state.boxes.text;
  const size_t length = strlen(shown);
  first = std::min(first, length);
  const char* text = shown + first;
  const int count = static_cast<int>(length - first);
  SIZE extent{};
  GetTextExtentPoint32(dc, text, count, &extent);
  int x = box.left;
  // Alignment applies only without the focus and only to the normal kind; otherwise the text
  // starts at the box's left edge. Centring a 40-pixel text in a box from 2 to 61 gives 2 + (59 −
  // 40 + 1) / 2 = 12, which leaves 10 pixels on each side.
  if (!state.hasFocus && state.kind == DisplayKind::Normal) {
    if (state.alignment == Alignment::Centre)
      x = box.left + (box.right - box.left - extent.cx + 1) / 2;
    else if (state.alignment == Alignment::Right)
      x = box.right - extent.cx;
  }
  const EditBox& frame = state.boxes.frame;
  // The inside of the frame is cleared with the brush up to the text area's right edge, so
  // characters that were removed since the last painting do not stay.
  Fill(dc, frame.left + 1, frame.top + 1, state.boxes.textArea.right, frame.bottom, brush);
  const RECT clip = Rect(box);
  const COLORREF text_colour = GetTextColor(dc);
  const COLORREF background = GetBkColor(dc);
  size_t i = first;
  // The text is drawn in runs whose characters are all selected or all unselected. Each run is
  // clipped to the text box and placed after the previous run by that run's measured width: for
  // "12345" with 1 to 3 selected, the runs are "1", "23" and "45".
  while (i < length) {
    const bool selected = Selected(state, i);
    size_t end = i;
    while (end < length && Selected(state, end) == selected) ++end;
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_colour);
    SetBkColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHT) : background);
    const int part = static_cast<int>(end - i);
    ExtTextOut(dc, x, box.top, ETO_CLIPPED, &clip, shown + i, part, nullptr);
    SIZE size{};
    GetTextExtentPoint32(dc, shown + i, part, &size);
    x += size.cx;
    i = end;
  }
  SetTextColor(dc, text_colour);
  SetBkColor(dc, background);
}

void PaintLed(HDC dc, const EditFieldState& state, const char* shown, size_t first, int h)
{
  const EditBox& box = state.boxes.text;
  const int cellWidth = state.cellWidth;
  const int cellHeight = state.cellHeight;
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  // Cells shorter than the field are centred vertically, and taller ones start at row 1: with h =
  // 24 and 16-pixel cells, y = 4.
  const int y = cellHeight < h ? (h - cellHeight) / 2 : 1;
  if (y > 1)
    Fill(dc, 0, 0, box.right + 1, y, black);
  Fill(dc, box.left, y + cellHeight, box.right + 1, box.bottom + 1, black);
  const size_t length = strlen(shown);
  first = std::min(first, length);
  const int count = static_cast<int>(length - first);
  // With the focus, the row starts at the first visible character. Without it, the row is shifted
  // by LeadingCells: right alignment with 8 cells and 5 characters gives 3 blanks.
  const int blanks =
      state.hasFocus ? 0 : LeadingCells(state.alignment, LedCellCount(box, cellWidth), count);
  // Each strip gets its own context, made only when a cell first needs it. Unselected cells come
  // from the normal or the disabled strip, and selected cells from the selection strip.
  StripSource normal(dc, state.disabled ? state.ledDisabled : state.ledNormal);
  StripSource selected(dc, state.ledSelected);
  const char* text = shown + first;
  // With whole set, a digit is drawn only if its whole cell ends by box.right, and trailing blanks
  // fill the rest of the whole cells.
  const CellRow row{box.left, box.right, true, cellWidth, blanks, text, count, state.partCells != 0,
                    true};
  const ClipColumns clip = ClipOf(dc, state);
  // A narrow cell shows the middle of its picture.
  const int x = VisitCells(row, clip.left, clip.right, [&](const RowCell& cell) {
    int picture = kLedBlank;
    bool inSelection = false;
    if (cell.character != kBlankCell) {
      const char c = text[cell.character];
      picture = state.partCells ? PartLedCellOf(c) : LedCellOf(c);
      inSelection = Selected(state, first + static_cast<size_t>(cell.character));
    }
    // Each picture lies at picture × cellWidth in the strip. A half-wide colon cell starts
    // (cellWidth − width) / 2 into its picture: with cellWidth 13 and width 6, that is 3.
    Blit(dc, inSelection ? selected : normal, cell.x, y, cell.width, cellHeight,
         picture * cellWidth + (cellWidth - cell.width) / 2);
  });
  // x is where the last cell ended; the columns from there to the text box's right edge, too
  // narrow for another whole cell, are blackened.
  Fill(dc, x, 1, box.right + 1, box.bottom + 1, black);
}

void PaintCounter(HDC dc, const EditFieldState& state, const char* shown, size_t first, int h)
{
  const EditBox& box = state.boxes.text;
  const int cellWidth = std::max<int>(state.cellWidth, 1);
  const CounterCell background = CounterCellFor(h);
  const bool partCells = state.partCells != 0;
  const ClipColumns clip = ClipOf(dc, state);
  // The date and time edits' cells follow their text: a colon's cell is
  // narrower and shows the right half of the wheel.
  StripSource wheels(dc, state.counterCells);
  // The background row gets length 0 for the plain kinds, so it is all trailing blank wheels
  // across the text box. With part cells, the wheels follow the text so that colon cells are
  // narrow.
  const CellRow wheelRow{1,
                         box.right,
                         false,
                         cellWidth,
                         0,
                         shown,
                         partCells ? static_cast<int>(strlen(shown)) : 0,
                         partCells,
                         true};
  VisitCells(wheelRow, clip.left, clip.right, [&](const RowCell& cell) {
    // With cellWidth 13, a narrow cell's picture starts (13 + 1) / 2 = 7 pixels into the wheel.
    const int middle = cell.width < cellWidth ? (cellWidth + 1) / 2 : 0;
    Blit(dc, wheels, cell.x, 1, cell.width, background.height, background.sourceX + middle);
  });
  // Wheel cells start at row 1 and are at most 26 rows high, so in a taller field the rows from 27
  // down are blackened.
  if (h > kCounterHeight)
    Fill(dc, 1, kCounterHeight + 1, box.right + 1, box.bottom + 1,
         static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  const size_t length = strlen(shown);
  first = std::min(first, length);
  const int count = static_cast<int>(length - first);
  const int blanks =
      state.hasFocus ? 0 : LeadingCells(state.alignment, CounterCellCount(box, cellWidth), count);
  const char* text = shown + first;
  const CellRow textRow{1, box.right, false, cellWidth, blanks, text, count, partCells, false};
  // A character wider than its cell runs into the next ones: the cells a
  // glyph may reach the clip from are drawn too.
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  const int reach = metrics.tmMaxCharWidth + metrics.tmOverhang;
  SetBkMode(dc, TRANSPARENT);
  const int y = (h - state.fontHeight) / 2;
  VisitCells(textRow, clip.left - reach, clip.right + reach, [&](const RowCell& cell) {
    if (cell.character == kBlankCell)
      return;
    const char* c = text + cell.character;
    SIZE size{};
    GetTextExtentPoint32(dc, c, 1, &size);
    // A glyph narrower than its cell is centred in it: 7 pixels in a 13-pixel cell start 3 pixels
    // in. A wider glyph starts at the cell's left edge and runs on to the right.
    const int left = size.cx < cell.width ? cell.x + (cell.width - size.cx) / 2 : cell.x;
    const bool inSelection = Selected(state, first + static_cast<size_t>(cell.character));
    SetTextColor(dc, GetSysColor(inSelection ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    TextOut(dc, left, y, c, 1);
  });
  SetBkMode(dc, OPAQUE);
}

}  // namespace

// Paints the button in the column that LayOutBeside places where the arrows would be. The glyph is
// centred vertically in the field height from FieldHeight, not in the column. The glyph strip
// holds the normal picture at x 0 and the pressed picture at glyphSize.cx.
void PaintColumnButton(HDC dc, const EditFieldState& state, HBITMAP glyph, SIZE glyphSize,
                       bool pressed)
{
  const EditBox& area = state.boxes.arrows;
  const int h = FieldHeight(state.fontHeight);
  Fill(dc, area.left, area.top, area.right + 1, area.bottom + 1,
       static_cast<HBRUSH>(GetStockObject(pressed ? DKGRAY_BRUSH : LTGRAY_BRUSH)));
  const int x = (area.right - area.left - glyphSize.cx + 1) / 2 + area.left + 1;
  const int y = (h - glyphSize.cy) / 2 + area.top + 1;
  PaintGlyph(dc, state, glyph, {x, y, x + glyphSize.cx, y + glyphSize.cy},
             pressed ? glyphSize.cx : 0);
  const RECT outline = Rect(area);
  FrameRect(dc, &outline, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  Line(dc, area.left + 1, area.bottom - 1, area.right, area.bottom - 1, kDarkGrey);
  Line(dc, area.right - 1, area.top + 1, area.right - 1, area.bottom, kDarkGrey);
  Line(dc, area.left + 1, area.top + 1, area.right - 1, area.top + 1, kWhite);
  Line(dc, area.left + 1, area.top + 1, area.left + 1, area.bottom - 1, kWhite);
}

HBRUSH ParentBrush(HWND field, HDC dc)
{
  HWND parent = GetParent(field);
  if (!parent)
    return nullptr;
  return reinterpret_cast<HBRUSH>(SendMessage(parent, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                              reinterpret_cast<LPARAM>(field)));
}

void PaintField(HWND field, HDC dc, const EditFieldState& state, const char* shown, HBRUSH brush)
{
  const int h = FieldHeight(state.fontHeight);
  // While the button is held, the caret is already hidden (since the press), so painting leaves it
  // as it is.
  const bool caretHidden = state.hasFocus && !state.buttonHeld && state.caretShown;
  if (caretHidden)
    HideCaret(field);
  HGDIOBJ oldFont =
      SelectObject(dc, state.font ? state.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  SetTextColor(dc, GetSysColor(state.disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  HBRUSH own = nullptr;
  // Without a brush from the parent, one is made for this painting and deleted at the end: black
  // for LED fields, the window colour otherwise.
  if (!brush) {
    own = state.kind == DisplayKind::Led ? CreateSolidBrush(RGB(0, 0, 0))
                                         : CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    brush = own;
  }
  const RECT frame = Rect(state.boxes.frame);
  // The frame ring is always painted: black with a border, the window colour without.
  FrameRect(dc, &frame,
            state.border ? static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))
                         : GetSysColorBrush(COLOR_WINDOW));
  if (state.hasArrows)
    PaintArrows(dc, state, h);
  // Only a focused field scrolls; without the focus, painting starts at character 0 and the
  // alignment places the text.
  const size_t first = state.hasFocus ? state.cursor.firstVisible : 0;
  switch (state.kind) {
    case DisplayKind::Led:
      PaintLed(dc, state, shown, first, h);
      break;
    case DisplayKind::Counter:
      PaintCounter(dc, state, shown, first, h);
      break;
    default:
      PaintText(dc, state, shown, first, brush);
      break;
  }
  SelectObject(dc, oldFont);
  if (own)
    DeleteObject(own);
  if (caretHidden)
    ShowCaret(field);
}
