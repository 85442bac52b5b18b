/*
 * Paints the analyser's boxes as filled rectangles and the sample window as a connected line, one
 * point per column.
 */
#include "ScopePainting.h"

namespace {

constexpr COLORREF kBarColour = RGB(0, 128, 0);
constexpr COLORREF kLevelColour = RGB(128, 0, 0);

void FillBox(HDC dc, const Box& box, HBRUSH brush)
{
  const RECT rect{box.left, box.top, box.right, box.bottom};
  FillRect(dc, &rect, brush);
}

}  // namespace

void PaintSpectrum(HDC dc, const SpectrumBoxes& boxes)
{
  HBRUSH green = CreateSolidBrush(kBarColour);
  HBRUSH red = CreateSolidBrush(kLevelColour);
  for (const Box& bar : boxes.Bars) FillBox(dc, bar, green);
  FillBox(dc, boxes.LevelBar, red);
  DeleteObject(green);
  DeleteObject(red);
}

void PaintTrace(HDC dc, const SampleWindow& samples, uint32_t start, int width, int height)
{
  // The pen starts at the first sample's height, so the trace has no stray segment from wherever
  // the pen last stood.
  MoveToEx(dc, 0, TraceY(SampleValue(samples, start), height), nullptr);
  for (int x = 0; x < width; ++x)
    LineTo(dc, x, TraceY(SampleValue(samples, start + static_cast<uint32_t>(x)), height));
}
