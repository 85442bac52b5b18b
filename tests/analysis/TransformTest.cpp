/*
 * Runs FixedPointTransform and Transform beside the reference model on random values and on sound
 * ticks and requires all 512 results to be equal. It then checks the level for constant samples
 * and which indices SampleValue reads.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "AnalysisSignals.h"
#include "ReferenceAnalyser.h"
#include "SpectrumTransform.h"

namespace {

class TransformTest : public ::testing::Test {
 protected:
  const SpectrumTables tables;
  const reference::Tables expected = reference::MakeTables();
};

// Arbitrary values, the extremes among them, through the bare transform.
TEST_F(TransformTest, RandomValuesMatchTheReferenceBitForBit)
{
  std::mt19937 random(7);
  std::uniform_int_distribution<int> extreme(0, 9);
  for (int round = 0; round < 300; ++round) {
    std::array<int16_t, kWorkSize> work{};
    std::array<int64_t, 512> model{};
    for (int j = 0; j < 512; ++j) {
      const int pick = extreme(random);
      // About one value in ten is -32768 and one in ten is 32767, so most rounds exercise wrapping
      // at the extremes; the rest are the low 16 bits of the generator's output.
      work[j] = pick == 0 ? -32768 : pick == 1 ? 32767 : static_cast<int16_t>(random());
      model[j] = work[j];
    }
    FixedPointTransform(work.data(), tables);
    reference::Transform(model, expected);
    for (int j = 0; j < 512; ++j)
      ASSERT_EQ(model[j], work[j]) << "round " << round << " value " << j;
  }
}

struct TickCase {
  const char* name;
  std::vector<uint8_t> samples;
  uint32_t start;
};

std::vector<TickCase> TickCases()
{
  using namespace signals;
  // 100 - 199 wraps in uint32_t to 2^32 - 99, so positions 12 to 98 read nothing and position 99
  // reads sample 0; from 3900 only positions 12 to 99 find samples, and past the end none do.
  std::vector<TickCase> cases = {
      {"silence", Constant(4000, 128), 1000},
      {"all zero", Constant(4000, 0), 1000},
      {"all 255", Constant(4000, 255), 1000},
      {"square 1", Square(4000, 1), 1000},
      {"square 3", Square(4000, 3), 1001},
      {"square 64", Square(4000, 64), 999},
      {"random", Random(4000, 1), 1234},
      {"random near the end", Random(4000, 2), 3900},
      {"random near the start", Random(4000, 3), static_cast<uint32_t>(100 - 199)},
      {"past the end", Random(100, 4), 500},
  };
  for (int bar : {0, 3, 9, 15, 21, 27, 31})
    cases.push_back({"tone", Tone(4000, BandCentre(bar), 120), 2000});
  return cases;
}

TEST_F(TransformTest, TicksOnSoundsMatchTheReferenceBitForBit)
{
  std::array<int16_t, kWorkSize> work{};
  std::mt19937 random(11);
  for (const TickCase& c : TickCases()) {
    // Whatever the last tick left in the work area plays no part.
    for (int16_t& v : work) v = static_cast<int16_t>(random());
    std::array<int64_t, 512> model{};
    const int64_t level = reference::Tick(model, expected, c.samples, c.start);
    EXPECT_EQ(level,
              Transform(work.data(), tables,
                        {c.samples.data(), static_cast<uint32_t>(c.samples.size())}, c.start))
        << c.name;
    for (int j = 0; j < 512; ++j) ASSERT_EQ(model[j], work[j]) << c.name << " value " << j;
  }
}

TEST_F(TransformTest, LevelOfSilenceIsZeroAndOfAllZeroSamplesFullScale)
{
  std::array<int16_t, kWorkSize> work{};
  const struct {
    uint8_t sample;
    int32_t level;
  } cases[] = {{128, 0}, {0, 32768}, {255, 32512}, {192, 16384}};
  for (const auto& c : cases) {
    const std::vector<uint8_t> samples = signals::Constant(1000, c.sample);
    EXPECT_EQ(c.level, Transform(work.data(), tables, {samples.data(), 1000}, 100))
        << "sample " << int{c.sample};
  }
}

TEST_F(TransformTest, SamplesAreReadOnlyBelowTheCount)
{
  const uint8_t samples[] = {0, 255, 128, 64};
  const SampleWindow window{samples, 3};
  EXPECT_EQ(-32768, SampleValue(window, 0));
  EXPECT_EQ(32512, SampleValue(window, 1));
  EXPECT_EQ(0, SampleValue(window, 2));
  // Index 3 holds 64 but is not below the count, so it reads as 0, as does 0xFFFFFFFF.
  EXPECT_EQ(0, SampleValue(window, 3));
  EXPECT_EQ(0, SampleValue(window, 0xFFFFFFFFu));
}

}  // namespace
