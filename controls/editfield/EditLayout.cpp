#include "EditLayout.h"

#include <algorithm>

int FieldHeight(int fontHeight)
{
  return fontHeight * 3 / 2;
}

int ArrowWidth(int height)
{
  return height * 5 / 8;
}

LedCells LedCellsFor(int height)
{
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
  const int c = std::max(cellWidth, 1);
  switch (kind) {
    case DisplayKind::Led:
      return arrows ? std::max(width - a - 1, 0) / c * c + a + 1
                    : std::max(width - 2, 0) / c * c + 2;
    case DisplayKind::Counter:
      return arrows ? std::max(width - a, 0) / c * c + a : std::max(width - 1, 0) / c * c + 1;
    default:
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
  const int a = arrows ? columnWidth : ArrowWidth(height);
  FieldBoxes boxes{};
  boxes.frame = {0, 0, width - 1, height - 1};
  boxes.textArea = arrows ? EditBox{0, 0, width - a - 1, height - 1} : boxes.frame;
  boxes.arrows = {width - a - 1, 0, width - 1, height - 1};
  if (kind == DisplayKind::Led || kind == DisplayKind::Counter) {
    boxes.text = {1, 1, arrows ? width - a - 1 : width - 2, height - 2};
  } else if (height - 2 < fontHeight) {
    boxes.text = {5, 1, boxes.textArea.right, height - 1};
  } else {
    const int top = (height - 2 - fontHeight) / 2 + 1;
    boxes.text = {5, top, boxes.textArea.right, top + fontHeight - 1};
  }
  return boxes;
}

int LedCellOf(char c)
{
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
  return c == ':' ? cellWidth / 2 : cellWidth;
}

int LedCellCount(const EditBox& text, int cellWidth)
{
  return cellWidth > 0 ? std::max(text.right - text.left + 1, 0) / cellWidth : 0;
}

int CounterCellCount(const EditBox& text, int cellWidth)
{
  return cellWidth > 0 ? std::max(text.right - text.left + 2, 0) / cellWidth : 0;
}

int LeadingCells(Alignment alignment, int cells, int length)
{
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

CounterCell CounterCellFor(int fieldHeight)
{
  const int c = std::min(fieldHeight - 2, 26);
  if (c < 14)
    return {c, 0};
  if (c <= 18)
    return {c, 7 * (c - 13)};
  if (c <= 21)
    return {c, 42 + 10 * (c - 19)};
  if (c <= 25)
    return {c, 72 + 12 * (c - 22)};
  return {c, 120};
}
