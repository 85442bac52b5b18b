/*
 * Computes the edit fields' geometry from plain numbers. That covers the height from the font, the
 * arrow column's width, the LED cells for each height band, the widths at which cells fit whole,
 * and the frame, text-area, arrow and text boxes. It also maps characters to LED cell indexes and
 * finds which cells meet a clip range. VisitCells walks a row as leading blanks, then the text,
 * then optional trailing blanks, passing each cell that meets the clip to a callback.
 */
#include "EditLayout.h"

#include <algorithm>

int FieldHeight(int fontHeight)
{
  // A 16-pixel font gives 24, with integer division rounding down.
  return fontHeight * 3 / 2;
}

int ArrowWidth(int height)
{
  // A 24-pixel field gives an arrow column 15 wide.
  return height * 5 / 8;
}

LedCells LedCellsFor(int height)
{
  // Each height band returns the set, width and height of its cells; the bands change at 19, 22
  // and 26 pixels.
  if (height < 19)
    return {1, 7, 13};
  if (height < 22)
    return {2, 10, 19};
  if (height < 26)
    return {3, 12, 22};
  return {4, 14, 26};
}

int AcceptedWidth(DisplayKind kind, bool arrows, int width, int height, int cellWidth)
{
  const int a = ArrowWidth(height);
  // A cell width of 0 is taken as 1, so the division is defined.
  const int c = std::max(cellWidth, 1);
  switch (kind) {
    case DisplayKind::Led:
      // LED widths keep whole cells plus 2 pixels, or plus the arrow column and 1. Width 100 with
      // 12-pixel cells gives 98; with a 13-pixel column, 86/12 gives 7 cells, and 84 + 14 = 98.
      return arrows ? std::max(width - a - 1, 0) / c * c + a + 1
                    : std::max(width - 2, 0) / c * c + 2;
    case DisplayKind::Counter:
      return arrows ? std::max(width - a, 0) / c * c + a : std::max(width - 1, 0) / c * c + 1;
    default:
      // Other kinds accept any width, but with arrows at least twice the height.
      return arrows ? std::max(width, 2 * height) : width;
  }
}

FieldBoxes LayOut(DisplayKind kind, bool arrows, int width, int height, int fontHeight)
{
  return LayOutBeside(kind, arrows ? ArrowWidth(height) : 0, width, height, fontHeight);
}

FieldBoxes LayOutBeside(DisplayKind kind, int columnWidth, int width, int height, int fontHeight)
{
  const bool arrows = columnWidth > 0;
  // Without a column, the arrow box is still filled in from ArrowWidth, while the text area is the
  // whole frame.
  const int a = arrows ? columnWidth : ArrowWidth(height);
  FieldBoxes boxes{};
  boxes.frame = {0, 0, width - 1, height - 1};
  boxes.textArea = arrows ? EditBox{0, 0, width - a - 1, height - 1} : boxes.frame;
  boxes.arrows = {width - a - 1, 0, width - 1, height - 1};
  if (kind == DisplayKind::Led || kind == DisplayKind::Counter) {
    // Cell kinds keep a 1-pixel inset on every side; all boxes are inclusive.
    boxes.text = {1, 1, arrows ? width - a - 1 : width - 2, height - 2};
  } else if (height - 2 < fontHeight) {
    boxes.text = {5, 1, boxes.textArea.right, height - 1};
  } else {
    // Other kinds start 5 pixels in and centre the font vertically: height 24 and font 16 give top
    // 4 and bottom 19. A font taller than the inner height spans it instead.
    const int top = (height - 2 - fontHeight) / 2 + 1;
    boxes.text = {5, top, boxes.textArea.right, top + fontHeight - 1};
  }
  return boxes;
}

int LedCellOf(char c)
{
  // '1' to '9' map to cells 0 to 8, '0' to 9, '-' to 10, and anything else to 11.
  if (c >= '1' && c <= '9')
    return c - '1';
  if (c == '0')
    return 9;
  if (c == '-')
    return 10;
  return 11;
}

int PartLedCellOf(char c)
{
  if (c == ' ')
    return kLedBlank;
  if (c == ':')
    return kLedColon;
  if (c == '/')
    return kLedSlash;
  return LedCellOf(c);
}

int PartCellWidth(char c, int cellWidth)
{
  // A colon is half a cell wide, rounded down.
  return c == ':' ? cellWidth / 2 : cellWidth;
}

int LedCellCount(const EditBox& text, int cellWidth)
{
  return cellWidth > 0 ? std::max(text.right - text.left + 1, 0) / cellWidth : 0;
}

int CounterCellCount(const EditBox& text, int cellWidth)
{
  // Counter cells get one pixel more than the box: a box from 1 to 95 with 12-pixel cells holds 7
  // LED cells but 8 counter cells.
  return cellWidth > 0 ? std::max(text.right - text.left + 2, 0) / cellWidth : 0;
}

int LeadingCells(Alignment alignment, int cells, int length)
{
  // A text at least as long as the row gets no padding. With eight cells and three characters,
  // centre gives 2 and right gives 5.
  if (length >= cells)
    return 0;
  switch (alignment) {
    case Alignment::Centre:
      return (cells - length) / 2;
    case Alignment::Right:
      return cells - length;
    default:
      return 0;
  }
}

CellSpan CellsMeeting(int origin, int width, int count, int clipLeft, int clipRight)
{
  const int w = std::max(width, 1);
  // Example: origin 10, width 12, five cells and clip 30 to 50. First is 20/12 = 1 and end rounds
  // up 51/12 to 4, so cells 1 to 3 are visited, ending at 57.
  const int first = clipLeft > origin ? (clipLeft - origin) / w : 0;
  const int end =
      clipRight > origin && clipRight > clipLeft ? (clipRight - origin + w - 1) / w : 0;
  // Both ends are clamped to the cell count, with end never before first, so an empty or outside
  // clip gives an empty span.
  const int clampedFirst = std::clamp(first, 0, std::max(count, 0));
  return {clampedFirst, std::clamp(end, clampedFirst, std::max(count, 0))};
}

namespace {

// Cells of width `w` from `x` that fit a row: those ending by its right edge,
// or those starting left of it.
int CellsFitting(const CellRow& row, int x, int w)
{
  // From x 1 to right 100 with 12-pixel cells, 8 whole cells fit, or 9 when a cell may start
  // anywhere left of the edge.
  const int room = row.whole ? row.right + 1 - x : row.right - x + w - 1;
  return room > 0 ? room / w : 0;
}

bool Fits(const CellRow& row, int x, int width)
{
  return row.whole ? x + width - 1 <= row.right : x < row.right;
}

// `count` equal cells from `x`, showing the characters from `character` on or
// blanks; returns the x after them.
int VisitEqualCells(int x, int w, int count, int character, int clipLeft, int clipRight,
                    const std::function<void(const RowCell&)>& visit)
{
  // Only the cells meeting the clip are visited, but the returned x still passes all count cells.
  const CellSpan span = CellsMeeting(x, w, count, clipLeft, clipRight);
  // Indexes count from the run's first cell, so a clipped run still gives each cell its own
  // character.
  for (int i = span.first; i < span.end; ++i)
    visit({x + i * w, w, character == kBlankCell ? kBlankCell : character + i});
  return x + count * w;
}

}  // namespace

int VisitCells(const CellRow& row, int clipLeft, int clipRight,
               const std::function<void(const RowCell&)>& visit)
{
  const int w = std::max(row.cellWidth, 1);
  // Leading blanks come first; a negative count is taken as none.
  int x = VisitEqualCells(row.start, w, std::max(row.leading, 0), kBlankCell, clipLeft, clipRight,
                          visit);
  if (row.partCells) {
    // Part cells differ in width, so each is placed in turn and the loop stops at the first that
    // does not fit; cells outside the clip are skipped but still advance x.
    for (int i = 0; i < row.length; ++i) {
      const int width = PartCellWidth(row.text[i], w);
      if (!Fits(row, x, width))
        break;
      if (x < clipRight && x + width > clipLeft && clipLeft < clipRight)
        visit({x, width, i});
      x += width;
    }
  } else {
    // Equal cells show as many characters as fit.
    const int shown = std::min(std::max(row.length, 0), CellsFitting(row, x, w));
    x = VisitEqualCells(x, w, shown, 0, clipLeft, clipRight, visit);
  }
  if (row.trailing)
    x = VisitEqualCells(x, w, CellsFitting(row, x, w), kBlankCell, clipLeft, clipRight, visit);
  return x;
}

CounterCell CounterCellFor(int fieldHeight)
{
  // The cell size is the field height less 2, capped at 26.
  const int c = std::min(fieldHeight - 2, 26);
  if (c < 14)
    return {c, 0};
  // The second value rises by 7 per size from 14 to 18, by 10 from 19 to 21 and by 12 from 22 to
  // 25, with no jump between bands: 18 gives 35 and 19 gives 42. A 22-pixel field gives 20 and 52.
  if (c <= 18)
    return {c, 7 * (c - 13)};
  if (c <= 21)
    return {c, 42 + 10 * (c - 19)};
  if (c <= 25)
    return {c, 72 + 12 * (c - 22)};
  return {c, 120};
}
