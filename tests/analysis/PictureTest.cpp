/*
 * Checks the bar picture drawn from one analyser tick. Picture runs Transform on a reused work
 * area and passes its level to SpectrumBars. The resulting boxes are compared with the reference
 * model box for box, and with what tones, silence and full-scale input should show. The last test
 * checks the rows TraceY gives for scope samples.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "AnalysisSignals.h"
#include "ReferenceAnalyser.h"
#include "SpectrumPicture.h"
#include "SpectrumTransform.h"

namespace {

class PictureTest : public ::testing::Test {
 protected:
  // One tick at `start` and its bars in an area w x h.
  SpectrumBoxes Picture(const std::vector<uint8_t>& samples, uint32_t start, int w, int h,
                        bool dots)
  {
    // Transform loads and transforms the work area in place and returns the level; SpectrumBars
    // then reads that same area, so the two calls must stay in this order on one buffer.
    const int32_t level = Transform(work.data(), tables,
                                    {samples.data(), static_cast<uint32_t>(samples.size())}, start);
    return SpectrumBars(work.data(), tables, level, {0, 0, w, h}, dots);
  }

  static int Height(const Box& box) { return box.bottom - box.top; }

  const SpectrumTables tables;
  std::array<int16_t, kWorkSize> work{};
};

TEST_F(PictureTest, BarsAndLevelBarMatchTheReference)
{
  using namespace signals;
  const reference::Tables expected = reference::MakeTables();
  const std::vector<uint8_t> sounds[] = {Constant(3000, 128),
                                         Constant(3000, 0),
                                         Square(3000, 2),
                                         Square(3000, 40),
                                         Random(3000, 5),
                                         Random(3000, 6),
                                         Tone(3000, BandCentre(4), 127),
                                         Tone(3000, BandCentre(30), 60)};
  const struct {
    int w, h;
  } areas[] = {{199, 104}, {200, 96}, {33, 10}, {65, 300}, {20, 20}};
  // Numbers the 80 cases (8 sounds, 5 areas, with and without dots) for the failure messages.
  int n = 0;
  for (const std::vector<uint8_t>& sound : sounds) {
    for (const auto& area : areas) {
      for (bool dots : {false, true}) {
        const SpectrumBoxes boxes = Picture(sound, 500, area.w, area.h, dots);
        std::array<int64_t, 512> model{};
        const int64_t level = reference::Tick(model, expected, sound, 500);
        const std::vector<reference::Bar> bars =
            reference::Bars(model, expected, level, area.w, area.h, dots);
        // The reference lists the 32 bars and then the level bar, so the last index is checked
        // against LevelBar.
        for (int b = 0; b <= kBarCount; ++b) {
          const Box& box = b < kBarCount ? boxes.Bars[b] : boxes.LevelBar;
          EXPECT_EQ(bars[b].left, box.left) << "case " << n << " bar " << b;
          EXPECT_EQ(bars[b].top, box.top) << "case " << n << " bar " << b;
          EXPECT_EQ(bars[b].right, box.right) << "case " << n << " bar " << b;
          EXPECT_EQ(bars[b].bottom, box.bottom) << "case " << n << " bar " << b;
        }
        ++n;
      }
    }
  }
}

// A tone at the middle of a band, at several phases, gives that band the
// tallest bar.
TEST_F(PictureTest, ToneRaisesTheBarOfItsBand)
{
  for (int bar : {1, 4, 8, 13, 18, 23, 28, 31}) {
    for (double phase : {0.0, 0.8, 1.6, 2.9}) {
      // BandCentre(4), for instance, is 36 * 22050 / 512, about 1550 Hz, the middle of bins 32 to
      // 39.
      const std::vector<uint8_t> tone = signals::Tone(4000, signals::BandCentre(bar), 100, phase);
      const SpectrumBoxes boxes = Picture(tone, 1500, 199, 104, false);
      int tallest = 0;
      // The strict comparison keeps the lower bar when two heights are equal.
      for (int b = 1; b < kBarCount; ++b) {
        if (Height(boxes.Bars[b]) > Height(boxes.Bars[tallest]))
          tallest = b;
      }
      EXPECT_EQ(bar, tallest) << "phase " << phase;
      EXPECT_GT(Height(boxes.Bars[bar]), 10) << "bar " << bar << " phase " << phase;
    }
  }
}

TEST_F(PictureTest, SilenceHasNoBarsAndNoLevel)
{
  // Samples of 128 become 0 once the offset is taken off, so every transformed value and the level
  // are 0 and each bar's top sits at its bottom.
  const SpectrumBoxes boxes = Picture(signals::Constant(2000, 128), 700, 199, 104, false);
  for (int b = 0; b < kBarCount; ++b) EXPECT_EQ(0, Height(boxes.Bars[b])) << "bar " << b;
  EXPECT_EQ(0, Height(boxes.LevelBar));
}

TEST_F(PictureTest, AllZeroSamplesFillTheLevelBar)
{
  // Each sample of 0 becomes -32768, so the level is 128 * 32768 / 128 = 32768 and the level bar's
  // top is 104 - (104 * 32768 >> 15) = 0.
  const SpectrumBoxes boxes = Picture(signals::Constant(2000, 0), 700, 199, 104, false);
  EXPECT_EQ(0, boxes.LevelBar.top);
  EXPECT_EQ(104, boxes.LevelBar.bottom);
  // 33 slots of 6 pixels: the level bar is one pixel wider than the others.
  EXPECT_EQ(192, boxes.LevelBar.left);
  EXPECT_EQ(198, boxes.LevelBar.right);
  EXPECT_EQ(5, boxes.Bars[0].right - boxes.Bars[0].left);
}

TEST_F(PictureTest, DotsAreFivePixelBlocksAtTheBarTops)
{
  const std::vector<uint8_t> sound = signals::Square(3000, 3);
  const SpectrumBoxes bars = Picture(sound, 900, 199, 104, false);
  const SpectrumBoxes dots = Picture(sound, 900, 199, 104, true);
  for (int b = 0; b <= kBarCount; ++b) {
    const Box& bar = b < kBarCount ? bars.Bars[b] : bars.LevelBar;
    const Box& dot = b < kBarCount ? dots.Bars[b] : dots.LevelBar;
    EXPECT_EQ(bar.top, dot.top) << "bar " << b;
    // The block is cut off at the area's bottom when the bar's top lies closer to it than the
    // block's height.
    EXPECT_EQ(std::min(bar.top + kDotHeight, 104), dot.bottom) << "bar " << b;
  }
  // A full-height bar shows its block at the top edge.
  const SpectrumBoxes full = Picture(signals::Constant(2000, 0), 700, 199, 104, true);
  EXPECT_EQ(0, full.LevelBar.top);
  EXPECT_EQ(kDotHeight, full.LevelBar.bottom);
}

TEST(TraceTest, RowsOfTheScopeTrace)
{
  const struct {
    int16_t value;
    int height;
    int row;
  } cases[] = {{0, 104, 52},     {-32768, 104, 0}, {32512, 104, 103}, {-256, 104, 51},
               {16384, 104, 78}, {0, 7, 3},        {-32768, 7, -1},   {256, 104, 52}};
  for (const auto& c : cases)
    EXPECT_EQ(c.row, TraceY(c.value, c.height)) << c.value << " in " << c.height;
}

}  // namespace
