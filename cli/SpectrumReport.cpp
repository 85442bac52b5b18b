/*
 * Computes the analyser's bars at a series of positions, using the controller's tables and
 * transform, and prints them as text.
 */
#include "SpectrumReport.h"

#include <vector>

#include "SpectrumPicture.h"
#include "SpectrumTransform.h"

bool PrintSpectrum(TWaveDocument& doc, uint32_t position, uint32_t ticks, std::ostream& out,
                   std::ostream& err)
{
  // Both missing tables are reported before the function gives up.
  const SpectrumTables tables;
  if (!tables.HasSinTable())
    err << kNoRoomForSineTable << '\n';
  if (!tables.HasBitReversed())
    err << kNoRoomForBitReversed << '\n';
  if (!tables.Ready())
    return false;
  const WaveBuffer& buffer = *doc.GetBuffer();
  const SampleWindow samples{reinterpret_cast<const uint8_t*>(buffer.Header->lpData),
                             buffer.SampleCount};
  // Samples per tick: at 22050 Hz this is 22050 * 40 / 1000 = 882, so tick 3 lies 2646 samples
  // after the start.
  const uint64_t step = uint64_t{doc.GetSampleRate()} * kTickMilliseconds / 1000;
  std::vector<int16_t> work(kWorkSize);
  for (uint32_t tick = 0; tick < ticks; ++tick) {
    const auto at = static_cast<uint32_t>(position + step * tick);
    // The transform is given the window that starts kDisplayWidth samples before the position.
    const int32_t level = Transform(work.data(), tables, samples, at - kDisplayWidth);
    const SpectrumBoxes boxes =
        SpectrumBars(work.data(), tables, level, {0, 0, kDisplayWidth, kDisplayHeight}, false);
    out << "position " << at << " level " << level << " bars";
    for (const Box& bar : boxes.Bars) out << ' ' << bar.bottom - bar.top;
    out << '\n';
  }
  return true;
}
