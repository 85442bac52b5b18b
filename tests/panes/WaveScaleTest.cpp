// The arithmetic between a wave view's pixels and a document's samples.
#include <gtest/gtest.h>

#include "WaveScale.h"

namespace {

using namespace wavescale;

TEST(WaveScale, SampleOffsetIsTheFlooredShareOfTheHeight)
{
  struct Case {
    const char* name;
    uint8_t sample;
    int height;
    int offset;
  };
  // The offset is floored from (sample - 128) * height / 256. For example, 127 over 100 gives
  // -0.39, which floors to -1, and 192 over 101 gives 6464 / 256 = 25.25, so 25.
  const Case cases[] = {
      {"silence on the centre line", 128, 100, 0},
      {"loudest positive below the line", 255, 256, 127},
      {"loudest negative above the line", 0, 256, -128},
      {"a small step rounds down", 129, 100, 0},
      {"a small negative step rounds towards minus infinity", 127, 100, -1},
      {"odd height", 192, 101, 25},
  };
  for (const Case& c : cases) EXPECT_EQ(SampleOffset(c.sample, c.height), c.offset) << c.name;
}

TEST(WaveScale, ColumnSampleSpreadsTheRangeExactly)
{
  // 1000 samples over 400 columns: 2.5 per column.
  EXPECT_EQ(ColumnSample(0, 1000, 400), 0u);
  EXPECT_EQ(ColumnSample(1, 1000, 400), 2u);
  // ColumnSample floors column * count / width: 3 * 1000 / 400 = 7.5 gives 7, and below, 3 * 4 /
  // 10 = 1.2 gives 1.
  EXPECT_EQ(ColumnSample(3, 1000, 400), 7u);
  EXPECT_EQ(ColumnSample(399, 1000, 400), 997u);
  // Fewer samples than columns: each sample covers several columns.
  EXPECT_EQ(ColumnSample(3, 4, 10), 1u);
  EXPECT_EQ(ColumnSample(9, 4, 10), 3u);
  // The largest documents do not overflow.
  EXPECT_EQ(ColumnSample(999, 0xFFFFFFFFu, 1000), 4290672327u);
}

TEST(WaveScale, OffsetsMarkWholeColumnsOfSamples)
{
  struct Case {
    const char* name;
    int offset;
    uint32_t count;
    int width;
    uint32_t sample;
  };
  // The offset is held within 0 to width. With at least as many samples as columns it counts whole
  // samples per column, 1000 / 400 = 2, so 400 gives 800. With fewer samples it scales instead: 5
  // * 4 / 10 = 2, and 3 * 4 / 10 = 1.2 floors to 1.
  const Case cases[] = {
      {"left edge", 0, 1000, 400, 0},
      {"two samples per column", 100, 1000, 400, 200},
      {"right edge leaves the remainder out", 400, 1000, 400, 800},
      {"left of the area is the left edge", -30, 1000, 400, 0},
      {"right of the area is the right edge", 450, 1000, 400, 800},
      {"short document: right edge is the end", 10, 4, 10, 4},
      {"short document: proportional inside", 5, 4, 10, 2},
      {"short document: rounds down", 3, 4, 10, 1},
      {"empty document", 7, 0, 10, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OffsetToSample(c.offset, c.count, c.width), c.sample) << c.name;
}

TEST(WaveScale, SampleToOffsetInvertsTheMarking)
{
  // Uses the same two samples per column: 200 / 2 = 100, and 1000 / 2 = 500 is held at 400.
  EXPECT_EQ(SampleToOffset(0, 1000, 400), 0);
  EXPECT_EQ(SampleToOffset(200, 1000, 400), 100);
  EXPECT_EQ(SampleToOffset(800, 1000, 400), 400);
  // Beyond the last marked column the offset stays at the right edge.
  EXPECT_EQ(SampleToOffset(1000, 1000, 400), 400);
  // Short documents never divide by a samples-per-column of 0.
  EXPECT_EQ(SampleToOffset(2, 4, 10), 5);
  EXPECT_EQ(SampleToOffset(4, 4, 10), 10);
  EXPECT_EQ(SampleToOffset(0, 0, 10), 0);
}

TEST(WaveScale, DragMarksTheSameBlockInBothDirections)
{
  // The first two arguments are swapped between the two calls, and both give samples 0 to 800,
  // marked.
  const MarkedBlock forward = BlockFromDrag(0, 400, 1000, 400);
  const MarkedBlock backward = BlockFromDrag(400, 0, 1000, 400);
  EXPECT_EQ(forward.Left, 0u);
  EXPECT_EQ(forward.Right, 800u);
  EXPECT_EQ(forward.Marked, 1);
  EXPECT_EQ(backward.Left, forward.Left);
  EXPECT_EQ(backward.Right, forward.Right);
  EXPECT_EQ(backward.Marked, 1);
}

}  // namespace
