// One display tick of the media controller as the Windows program does it,
// painted into a memory bitmap of the drawing area's size: the transform,
// the grey background, the bars, the level bar and the trace. Prints the
// mean time of a tick and its share of the 40 ms between ticks. Run it
// under Wine by hand (see docs/performance.md); it is no test.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "ScopePainting.h"
#include "PaintClock.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 96;
constexpr int kTicks = 5000;
constexpr double kTickMs = 40;

}  // namespace

int main()
{
  // A sweep of ten seconds at 22050 samples a second.
  std::vector<uint8_t> sound(220500);
  double phase = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    phase += 6.283185307179586 * (100 + 10000.0 * i / sound.size()) / 22050;
    sound[i] = static_cast<uint8_t>(std::lround(128 + 100 * std::sin(phase)));
  }
  const SampleWindow samples{sound.data(), static_cast<uint32_t>(sound.size())};
  const SpectrumTables tables;
  std::vector<int16_t> work(kWorkSize);

  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT rect{0, 0, kWidth, kHeight};

  double arithmetic = 0;
  const double begin = Now();
  for (int tick = 0; tick < kTicks; ++tick) {
    const uint32_t start = static_cast<uint32_t>(tick * 882 % (sound.size() - kWidth));
    const double t0 = Now();
    const int32_t level = Transform(work.data(), tables, samples, start);
    const SpectrumBoxes boxes =
        SpectrumBars(work.data(), tables, level, {0, 0, kWidth, kHeight}, false);
    arithmetic += Now() - t0;
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    PaintSpectrum(dc, boxes);
    PaintTrace(dc, samples, start, kWidth, kHeight);
  }
  GdiFlush();
  const double total = Now() - begin;

  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);

  const double tickMs = total * 1000 / kTicks;
  std::printf("ticks: %d\n", kTicks);
  std::printf("whole tick: %.4f ms (%.3f %% of the %g ms tick)\n", tickMs, tickMs / kTickMs * 100,
              kTickMs);
  std::printf("arithmetic alone: %.4f ms\n", arithmetic * 1000 / kTicks);
  return 0;
}
