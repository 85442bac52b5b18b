/*
 * Converts between a view's pixel columns or offsets and a document's 8-bit samples, with no
 * window code. WaveformOffsets uses ColumnSample and SampleOffset for each column when painting.
 * OffsetToSample and SampleToOffset map the same proportion in opposite directions, and
 * BlockFromDrag builds a block with the first.
 */
#include "WaveScale.h"

#include <algorithm>
#include <utility>

namespace wavescale {

int SampleOffset(uint8_t sample, int innerHeight)
{
  // With height 100, sample 0 gives -12800 and ends as -50, sample 255 gives 12700 and ends as 49,
  // and sample 127 gives -100 and ends as -1.
  const int64_t scaled = (int64_t{sample} - 128) * innerHeight;
  // Floor division: negative values round towards minus infinity.
  return static_cast<int>(scaled >= 0 ? scaled / 256 : -((-scaled + 255) / 256));
}

uint32_t ColumnSample(int column, uint32_t span, int innerWidth)
{
  // The 64-bit product keeps column 1000 times a span of 5,000,000 from wrapping.
  return static_cast<uint32_t>(uint64_t(column) * span / uint64_t(innerWidth));
}

std::vector<int> WaveformOffsets(const uint8_t* samples, uint32_t count, uint32_t start,
                                 uint32_t span, int innerWidth, int innerHeight)
{
  std::vector<int> offsets(innerWidth);
  for (int column = 0; column < innerWidth; ++column) {
    // Start plus the column's sample is summed in 64 bits, so the index cannot wrap past the count
    // check below.
    const uint64_t index = uint64_t(start) + ColumnSample(column, span, innerWidth);
    offsets[column] = index < count ? SampleOffset(samples[index], innerHeight) : 0;
  }
  return offsets;
}

uint32_t OffsetToSample(int offset, uint32_t count, int innerWidth)
{
  // Count 1000 over width 300 gives 3 per column, so offset 300 maps to 900 rather than 1000.
  // Count 100 gives 0 per column, and offset 150 maps through the proportion to 50.
  const uint64_t pixels = std::clamp(offset, 0, innerWidth);
  const uint64_t perColumn = count / uint64_t(innerWidth);
  if (perColumn > 0)
    return static_cast<uint32_t>(pixels * perColumn);
  return static_cast<uint32_t>(pixels * count / uint64_t(innerWidth));
}

int SampleToOffset(uint32_t position, uint32_t count, int innerWidth)
{
  const uint64_t perColumn = count / uint64_t(innerWidth);
  // With 3 per column, position 1000 gives 333 and is cut to the width of 300.
  const uint64_t pixels = perColumn > 0 ? position / perColumn
                          : count > 0   ? uint64_t(position) * innerWidth / count
                                        : 0;
  return static_cast<int>(std::min<uint64_t>(pixels, innerWidth));
}

MarkedBlock BlockFromDrag(int pressOffset, int releaseOffset, uint32_t count, int innerWidth)
{
  uint32_t left = OffsetToSample(pressOffset, count, innerWidth);
  uint32_t right = OffsetToSample(releaseOffset, count, innerWidth);
  // With fewer samples than columns, two different offsets may map to one sample; the block is
  // still marked.
  if (left > right)
    std::swap(left, right);
  return MarkedBlock{left, right, 1};
}

}  // namespace wavescale
