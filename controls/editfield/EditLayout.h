// The geometry of the edit fields (numeric, date and time): the one height a
// field accepts for its font, the widths its display kind accepts, the
// rectangles of its text and arrows, the LED cell sizes and pictures, and the
// counter cells. No window code: tested natively.
#pragma once

#include <cstdint>
#include <functional>

// How a field shows its text.
enum class DisplayKind : uint16_t { Normal = 0, Formatted = 1, Led = 2, Counter = 3 };

// Where the text stands when the field has no focus.
enum class Alignment : uint16_t { Left = 0, Centre = 1, Right = 2 };

// A rectangle with inclusive right and bottom edges, as the layout gives them.
struct EditBox {
  int left;
  int top;
  int right;
  int bottom;
};

// The one height a field accepts: font height × 3 / 2.
int FieldHeight(int fontHeight);

// The width of the arrow column: height × 5 / 8.
int ArrowWidth(int height);

// The LED digit pictures that fit a field height: strip set 1 to 4 (bitmaps
// 900 + set, 910 + set, 920 + set) and its cell size.
struct LedCells {
  int set;
  int width;
  int height;
};
LedCells LedCellsFor(int height);

// The width a field of this kind accepts when asked for `width`, with cells
// of `cellWidth` pixels in the LED and counter kinds.
int AcceptedWidth(DisplayKind kind, bool arrows, int width, int height, int cellWidth);

struct FieldBoxes {
  EditBox frame;     // the whole client area
  EditBox textArea;  // without the arrows
  EditBox arrows;    // the arrow column
  EditBox text;      // where the characters go
};

// The rectangles of a field of the accepted size.
FieldBoxes LayOut(DisplayKind kind, bool arrows, int width, int height, int fontHeight);
// The same with a column `columnWidth` wide at the right end in place of the
// arrows (the date edit's calendar button), or none for 0; `arrows` of the
// result is that column.
FieldBoxes LayOutBeside(DisplayKind kind, int columnWidth, int width, int height, int fontHeight);

// Cells of the LED strips: '1' to '9' are 0 to 8, '0' is 9, '-' is 10, any
// other character 11; kLedBlank is the empty cell.
constexpr int kLedBlank = 12;
int LedCellOf(char c);
// The date and time edits' cells add the blank (12), the colon (13) and the
// slash (14).
constexpr int kLedColon = 13;
constexpr int kLedSlash = 14;
int PartLedCellOf(char c);
// In the time edit a colon is half a cell wide (integer division).
int PartCellWidth(char c, int cellWidth);

// Cells that fit the text rectangle: (right − left + 1) / cell width for LED
// digits, (right − left + 2) / cell width for counter wheels.
int LedCellCount(const EditBox& text, int cellWidth);
int CounterCellCount(const EditBox& text, int cellWidth);

// Blank cells before a text of `length` characters in `cells` cells when the
// field has no focus: half the spare cells when centred, all of them right
// aligned, none when left aligned or when the text fills the cells.
int LeadingCells(Alignment alignment, int cells, int length);

// The cells of a row of `count` equal cells `width` pixels wide from x =
// `origin` that meet the pixel columns from clipLeft up to clipRight
// (excluded): the first index and one past the last, within 0 to count.
struct CellSpan {
  int first;
  int end;
};
CellSpan CellsMeeting(int origin, int width, int count, int clipLeft, int clipRight);

// A row of LED or counter cells as a field paints it: `leading` blank cells
// from `start`, then a cell for each character of the text while it fits,
// then (with `trailing`) blank cells while they fit. A cell fits when it ends
// by `right` (LED digits, `whole`) or when it starts left of `right` (counter
// wheels). Cells are `cellWidth` wide; with `partCells` (the date and time
// edits) a colon's cell is half as wide.
struct CellRow {
  int start;
  int right;
  bool whole;
  int cellWidth;
  int leading;
  const char* text;
  int length;
  bool partCells;
  bool trailing;
};

// One cell of a row: where it starts, its width, and the position in the
// row's text of the character it shows, or kBlankCell.
constexpr int kBlankCell = -1;
struct RowCell {
  int x;
  int width;
  int character;
};

// Calls `visit` for each cell of the row that meets the pixel columns from
// clipLeft up to clipRight (excluded), from left to right, and returns the x
// where the row's cells end. The work is bounded by the cells in the clip
// range, whatever the row's width (the characters of a row with part cells,
// at most a date's, are walked one by one).
int VisitCells(const CellRow& row, int clipLeft, int clipRight,
               const std::function<void(const RowCell&)>& visit);

// The counter cell background for a field height: its height min(h − 2, 26)
// and where it lies in bitmap 820.
struct CounterCell {
  int height;
  int sourceX;
};
CounterCell CounterCellFor(int fieldHeight);
