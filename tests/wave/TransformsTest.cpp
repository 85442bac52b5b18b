// The sample transforms: the edge cases that pin down each rule, then every
// transform against its plain sample-by-sample reference on random blocks,
// ranges and parameters.
#include "Transforms.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ReferenceTransforms.h"
#include "WaveBytes.h"

namespace {

using namespace vornel::test;
namespace ref = vornel::test::reference;

// A block holding `samples` as its N samples and two more positions behind
// them, filled with `tail`.
Bytes BlockOf(Bytes samples, uint8_t tail = 0x55)
{
  // The two appended positions give every block N + 2 bytes. This lets each case check what a
  // transform does at position N and whether it leaves position N + 1 alone.
  samples.push_back(tail);
  samples.push_back(tail);
  return samples;
}

uint32_t N(const Bytes& block)
{
  // The block must hold at least its two trailing positions. A 2-byte block gives N = 0.
  return static_cast<uint32_t>(block.size() - 2);
}

MarkedBlock Block(uint32_t left, uint32_t right)
{
  // Builds a range from left to right. The third field is always 1 in these tests.
  return MarkedBlock{left, right, 1};
}

// ---------------------------------------------------------------------------
// Edge cases, one table per rule family.

// A transform applied to a block, and the block it must leave.
struct EdgeCase {
  const char* name;
  Bytes before;                          // the N + 2 bytes
  std::function<void(Bytes&)> apply;     // the call under test
  Bytes after;                           // all N + 2 bytes afterwards
};

// Lets googletest print a failing parameter by its descriptive name instead of dumping its bytes.
void PrintTo(const EdgeCase& c, std::ostream* os)
{
  *os << c.name;
}

class TransformEdges : public testing::TestWithParam<EdgeCase> {};

// Works on a copy of the case's bytes and compares all N + 2 bytes afterwards. A stray write at N
// or N + 1 therefore fails the case too.
TEST_P(TransformEdges, LeaveTheExpectedBlock)
{
  Bytes block = GetParam().before;
  GetParam().apply(block);
  EXPECT_EQ(block, GetParam().after);
}

// Shorthands for the calls under test.
auto Whole(void (*f)(uint8_t*, uint32_t, const MarkedBlock*))
{
  // A null range means the whole document, as the Reverse case "no range reverses 0..N" shows.
  return [f](Bytes& b) { f(b.data(), N(b), nullptr); };
}
auto Ranged(void (*f)(uint8_t*, uint32_t, const MarkedBlock*), uint32_t left, uint32_t right)
{
  return [=](Bytes& b) {
    const MarkedBlock block = Block(left, right);
    f(b.data(), N(b), &block);
  };
}
auto Scale(uint16_t m, uint16_t d)
{
  return [=](Bytes& b) { Transform::ScaleVolume(b.data(), N(b), m, d, nullptr); };
}
auto Gate(uint16_t level, uint16_t scale)
{
  return [=](Bytes& b) { Transform::NoiseGate(b.data(), N(b), level, scale, nullptr); };
}
auto Quantize(int16_t bits)
{
  return [=](Bytes& b) { Transform::Quantize(b.data(), N(b), bits, nullptr); };
}
// Unlike the other shorthands, this one always passes a range, because every ramp case pins its
// own Left and Right.
auto Ramp(uint16_t p0, uint16_t p1, uint32_t left, uint32_t right)
{
  return [=](Bytes& b) {
    const MarkedBlock block = Block(left, right);
    Transform::VolumeRamp(b.data(), N(b), p0, p1, &block);
  };
}

const Bytes kZeros6(6, 0);

// Reverse treats Right as inclusive and clamps it to N. For example, in {1, 2, 3, 4, 5}, N is 3,
// so range 1..900 becomes 1..3 and gives {1, 4, 3, 2, 5}. With N = 1, though, nothing moves, even
// though 0..1 would swap two bytes.
INSTANTIATE_TEST_SUITE_P(
    Reverse, TransformEdges,
    testing::Values(
        EdgeCase{"range 1..4 swaps 1 with 4 and 2 with 3", BlockOf({0, 1, 2, 3, 4, 5}),
                 Ranged(Transform::Reverse, 1, 4), BlockOf({0, 4, 3, 2, 1, 5})},
        EdgeCase{"no range reverses 0..N, so N moves to 0", {10, 11, 12, 13, 14},
                 Whole(Transform::Reverse), {13, 12, 11, 10, 14}},
        EdgeCase{"odd length keeps the middle", BlockOf({1, 2, 3, 4, 5}),
                 Ranged(Transform::Reverse, 0, 4), BlockOf({5, 4, 3, 2, 1})},
        EdgeCase{"a one-sample document is left alone", {7, 8, 9}, Whole(Transform::Reverse),
                 {7, 8, 9}},
        EdgeCase{"a range past N stops at N", {1, 2, 3, 4, 5},
                 Ranged(Transform::Reverse, 1, 900), {1, 4, 3, 2, 5}},
        EdgeCase{"Left above Right is empty", BlockOf({1, 2, 3, 4}),
                 Ranged(Transform::Reverse, 3, 1), BlockOf({1, 2, 3, 4})}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Invert maps x to (256 − x) mod 256 over positions 0..N, so 1 becomes 255 and both 0 and 128 stay
// put. With N = 0, however, even position 0 keeps its value. RingModulate's results fit squaring
// the signed sample and dividing by 256: 64 is −64, which squared over 256 gives 16, stored as
// 144.
INSTANTIATE_TEST_SUITE_P(
    InvertAndRingModulate, TransformEdges,
    testing::Values(
        EdgeCase{"invert 0 1 127 128 255 and position N", {0, 1, 127, 128, 255, 2, 3},
                 Whole(Transform::Invert), {0, 255, 129, 128, 1, 254, 3}},
        EdgeCase{"invert of an empty document leaves positions 0 and 1", {5, 6},
                 Whole(Transform::Invert), {5, 6}},
        EdgeCase{"ring modulate 0 255 128 and N", {0, 255, 128, 64, 0},
                 Whole(Transform::RingModulate), {192, 191, 128, 144, 0}},
        EdgeCase{"ring modulate twice leaves 128 ... 144", {0, 255, 128, 64, 0},
                 [](Bytes& b) {
                   Transform::RingModulate(b.data(), N(b), nullptr);
                   Transform::RingModulate(b.data(), N(b), nullptr);
                 },
                 {144, 143, 128, 129, 0}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Scaling works on 16-bit values and shifts back by 8, which floors. Under 1/2, 85 is −43, or
// −11008; halved that is −5504, and shifted it is −22, stored as 106. MaxVolume scales by 32767
// divided by the peak: 112 is −4096, and times 32767/8192 that gives −16383, shifted −64, stored
// 64.
INSTANTIATE_TEST_SUITE_P(
    ScaleAndMaxVolume, TransformEdges,
    testing::Values(
        EdgeCase{"2/1 clamps 255 at 32766 and 0 at -32767, and scales N",
                 {255, 0, 160, 96, 85, 85}, Scale(2, 1), {255, 0, 192, 64, 42, 85}},
        EdgeCase{"1/2 turns 255 into 191 and 0 into 64", {255, 0, 85, 85}, Scale(1, 2),
                 {191, 64, 106, 85}},
        EdgeCase{"0/1 silences 0..N", {0, 255, 7, 9, 9}, Scale(0, 1), {128, 128, 128, 128, 9}},
        EdgeCase{"denominator 0 does nothing", {0, 255, 7}, Scale(5, 0), {0, 255, 7}},
        EdgeCase{"6000/6000 keeps everything, 0 staying 0", {0, 1, 128, 255, 3}, Scale(6000, 6000),
                 {0, 1, 128, 255, 3}},
        EdgeCase{"max volume of 96..160 reaches 0 and 255", BlockOf({96, 160, 128, 112}, 128),
                 Whole(Transform::MaxVolume), BlockOf({0, 255, 128, 64}, 128)},
        EdgeCase{"max volume of a silent range does nothing", {128, 128, 128, 7},
                 Whole(Transform::MaxVolume), {128, 128, 128, 7}},
        EdgeCase{"max volume: a negative peak lands on 0", BlockOf({64, 160}, 128),
                 Whole(Transform::MaxVolume), BlockOf({0, 191}, 128)},
        EdgeCase{"max volume of -32768 scales by 32767/32768", BlockOf({0, 255}, 128),
                 Whole(Transform::MaxVolume), BlockOf({0, 254}, 128)}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The gate silences samples whose distance from 128 is inside the level's share of full scale:
// 5/100 silences 122..134 but keeps 121 and 135. Quantize keeps only the top `bits` bits, so 4
// bits masks with 0xF0. Both change positions 0..N and leave N + 1.
INSTANTIATE_TEST_SUITE_P(
    NoiseGateAndQuantize, TransformEdges,
    testing::Values(
        EdgeCase{"5/100 silences 122 ... 134 only", {121, 122, 134, 135, 0, 255, 255},
                 Gate(5, 100), {121, 128, 128, 135, 0, 255, 255}},
        EdgeCase{"level 0 gates nothing", {127, 129, 0}, Gate(0, 100), {127, 129, 0}},
        EdgeCase{"scale 0 does nothing", {127, 129, 0}, Gate(5, 0), {127, 129, 0}},
        EdgeCase{"100/100 keeps only the most negative sample", {0, 1, 255, 128, 5},
                 Gate(100, 100), {0, 128, 128, 128, 5}},
        EdgeCase{"a level above its scale gates like the full scale", {0, 1, 255, 128, 5},
                 Gate(60000, 3), {0, 128, 128, 128, 5}},
        EdgeCase{"4 bits turn 0x97 into 0x90", {0x97, 0xFF, 0x0F, 0}, Quantize(4),
                 {0x90, 0xF0, 0x00, 0}},
        EdgeCase{"8 bits leave the samples", {0x97, 0x01, 0}, Quantize(8), {0x97, 0x01, 0}},
        EdgeCase{"1 bit leaves 0 and 128", {0x7F, 0x80, 0xFF, 0x33}, Quantize(1),
                 {0x00, 0x80, 0x80, 0x33}},
        EdgeCase{"0 bits clear every bit", {0x97, 0xFF, 0x33, 1}, Quantize(0), {0, 0, 0, 1}},
        EdgeCase{"9 bits wrap to a shift beyond 8 and clear every bit", {0x97, 0xFF, 0x33, 1},
                 Quantize(9), {0, 0, 0, 1}},
        EdgeCase{"only the low 8 bits of the count are used", {0x97, 0xFF, 0x33, 1},
                 Quantize(0x0104), {0x90, 0xF0, 0x30, 1}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A ramp covers Left up to but not including Right. The 200 percent case shows the 16-bit product
// wrapping: 32512 times 2 is 65024, which as a 16-bit signed value is −512; shifted that is −2,
// stored as 126.
INSTANTIATE_TEST_SUITE_P(
    VolumeRamp, TransformEdges,
    testing::Values(
        // w = 4: gains 0, 25, 50, 75 percent at 0..3; position 4 = b untouched.
        EdgeCase{"0 to 100 percent over 0..4", BlockOf({255, 255, 255, 255, 255, 255}),
                 Ramp(0, 100, 0, 4), BlockOf({128, 159, 191, 223, 255, 255})},
        EdgeCase{"100 to 0 percent", BlockOf({0, 0, 0, 0, 0}), Ramp(100, 0, 0, 4),
                 BlockOf({0, 32, 64, 96, 0})},
        EdgeCase{"an empty range changes nothing", BlockOf({0, 0, 0}), Ramp(0, 100, 1, 1),
                 BlockOf({0, 0, 0})},
        EdgeCase{"200 percent is not clamped: 255 wraps to 126", BlockOf({255, 0}),
                 Ramp(200, 200, 0, 2), BlockOf({126, 128})}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Both paste kinds stop before position N. In "mix stops at N", position 2 equals N and keeps 30
// even though the count reaches it. The 50% mix result fits a weighted average: half of −32512
// plus half of 32512 is 0, stored as 128.
INSTANTIATE_TEST_SUITE_P(
    Paste, TransformEdges,
    testing::Values(
        EdgeCase{"mix 50% of clipboard 255 into 1 gives 128", BlockOf({1, 1}),
                 [](Bytes& b) {
                   const int16_t clip[] = {32512};
                   Transform::PasteMix(b.data(), N(b), 1, 1, 50, clip);
                 },
                 BlockOf({1, 128})},
        EdgeCase{"mix stops at N", {10, 20, 30, 40},
                 [](Bytes& b) {
                   const int16_t clip[] = {-32768, -32768, -32768};
                   Transform::PasteMix(b.data(), N(b), 1, 3, 100, clip);
                 },
                 {10, 0, 30, 40}},
        EdgeCase{"ring mod of full scale by full scale", BlockOf({0, 255, 0, 128}),
                 [](Bytes& b) {
                   const int16_t clip[] = {-32768, 32512, 32512, 32767};
                   Transform::PasteRingMod(b.data(), N(b), 0, 4, clip);
                 },
                 BlockOf({192, 191, 64, 128})},
        EdgeCase{"ring mod stops at N", {0, 0, 0},
                 [](Bytes& b) {
                   const int16_t clip[] = {-32768, -32768};
                   Transform::PasteRingMod(b.data(), N(b), 0, 2, clip);
                 },
                 {192, 0, 0}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---------------------------------------------------------------------------
// Echo.

struct DelayCase {
  // A delay in milliseconds, a sample rate, and the delay in samples that EchoDelay must return
  // for them.
  uint32_t ms;
  uint32_t rate;
  uint32_t samples;
};

TEST(EchoDelay, RoundsBothQuotientsToSinglePrecision)
{
  const DelayCase cases[] = {
      {100, 11025, 1102},  // the dialog's initial 100 ms
      {250, 8000, 1999},   // 1/8000 rounds up in single precision
      {1000, 8000, 7999},
      {0, 44100, 0},
      {3, 4000, 11},       // where a single-precision quotient would give 12
      {100, 0, 0},         // no rate: no delay
      {4294967295u, 4294967295u, 0xFFFFFFFFu},  // beyond 32 bits: the largest delay
  };
  // Each failure names its milliseconds and rate, so the failing row is visible without a trace.
  for (const DelayCase& c : cases)
    EXPECT_EQ(Transform::EchoDelay(c.ms, c.rate), c.samples) << c.ms << " ms at " << c.rate;
}

TEST(Echo, BackwardMixesEachSampleWithTheOneDelayAfter)
{
  // D = 2 at 1000 samples per second and 2 ms; 50 percent.
  Bytes block = BlockOf({128, 128, 128, 128, 255, 128});
  const MarkedBlock all = Block(0, 6);
  // The arguments are rate 1000, feedback 0, amount 50 and 2 ms, so the delay D is 2 samples over
  // the range 0..6.
  Transform::Echo(block.data(), N(block), 1000, 0, 50, 2, &all);
  // i = 6 is N and reads as silence: 4 keeps half of 32512. i = 4 then
  // mixes half of that into 2. i = 2 and 1 have no target above 0 and keep
  // half of themselves; position 0 never receives an echo.
  EXPECT_EQ(block, BlockOf({128, 128, 143, 128, 191, 128}));
}

TEST(Echo, ForwardFeedsEchoesBack)
{
  Bytes block = BlockOf({255, 128, 128, 128, 128, 128, 128});
  // Feedback 1 runs from the start toward N. A sample that has already received an echo passes
  // that echo on again, so each step halves it once more.
  Transform::Echo(block.data(), N(block), 1000, 1, 50, 2, nullptr);
  // 0 echoes into 2 (half), 2 into 4 (a quarter), 4 into 6 (an eighth);
  // 5 and 6 have no target below N = 7 and keep half of themselves.
  EXPECT_EQ(block, BlockOf({255, 128, 191, 128, 159, 128, 135}));
}

// Without a rate the delay is 0 and no sample changes, whichever feedback mode runs.
TEST(Echo, WithoutARateLeavesTheSamples)
{
  const Bytes before = BlockOf({1, 2, 3, 4, 5, 6, 7});
  for (int16_t feedback : {0, 1}) {
    Bytes block = before;
    Transform::Echo(block.data(), N(block), 0, feedback, 50, 100, nullptr);
    EXPECT_EQ(block, before) << "feedback " << feedback;
  }
}

// Left 5 above Right 2 makes an empty range, so neither pass touches anything, even with a delay
// of 0 ms at 8000.
TEST(Echo, AnEmptyRangeChangesNothing)
{
  const Bytes before = BlockOf({1, 2, 3, 4, 5, 6, 7});
  for (int16_t feedback : {0, 1}) {
    Bytes block = before;
    const MarkedBlock reversed = Block(5, 2);
    Transform::Echo(block.data(), N(block), 8000, feedback, 50, 0, &reversed);
    EXPECT_EQ(block, before) << "feedback " << feedback;
  }
}

// ---------------------------------------------------------------------------
// A ramp over more samples than 32-bit products of position and step hold
// keeps rising instead of wrapping.

TEST(VolumeRamp, StaysExactOverVeryLongRanges)
{
  // 21,474,837 is the first position whose product with 100 passes 2^31: 2,147,483,700 against
  // 2,147,483,648. Positions before and after it are sampled.
  const uint32_t n = 30'000'000;  // (n - 1) * 100 exceeds 2^31
  // All n + 2 bytes start at 255, the loudest positive sample, so each position's result depends
  // only on its gain.
  Bytes block(n + 2, 255);
  Transform::VolumeRamp(block.data(), n, 0, 100, nullptr);
  for (uint32_t i : {0u, 1u, 21'474'837u, 25'000'000u, n - 1}) {
    // Recomputes the gain in 64-bit arithmetic. For position 25,000,000, the gain is 83; 32512 ×
    // 83 / 100 is 26984, which shifted by 8 is 105, stored as 233.
    const int64_t g = int64_t{i} * 100 / n;
    EXPECT_EQ(block[i], static_cast<uint8_t>(((g * 32512 / 100) >> 8) + 128)) << i;
  }
}

// ---------------------------------------------------------------------------
// Randomized comparison with the references.

class RandomCase {
 public:
  // Every draw comes from this seeded generator, so a trial reproduces exactly from its seed.
  explicit RandomCase(uint32_t seed) : rng_(seed) {}

  // N + 2 random bytes; N is 0, 1, 2, small or a few thousand.
  Bytes Samples()
  {
    // All five sizes are drawn before one is picked. Elements of a braced initializer are
    // evaluated left to right, so the draws consumed stay the same whichever size is chosen.
    const uint32_t sizes[] = {0, 1, 2, Below(40), Below(5000)};
    Bytes block(sizes[Below(5)] + 2);
    // The two trailing positions are random as well, so a transform that wrongly reads or writes
    // them changes the result.
    for (uint8_t& s : block)
      s = static_cast<uint8_t>(Below(256));
    return block;
  }

  // A position near 0, near N, inside or (rarely) beyond N.
  uint32_t Position(uint32_t n)
  {
    // Case 2 guards n = 0, where n − 1 would wrap around. Case 4 goes up to two positions past N.
    switch (Below(6)) {
      case 0: return 0;
      case 1: return n;
      case 2: return n > 0 ? n - 1 : 0;
      case 3: return Below(3);
      case 4: return n + Below(3);
      default: return Below(n + 1);
    }
  }

  // No range (the whole document) in one case of five, otherwise a block
  // that is mostly ordered.
  bool Range(uint32_t n, MarkedBlock& block)
  {
    if (Below(5) == 0)
      return false;
    block = Block(Position(n), Position(n));
    // Reversed pairs are put in order seven times out of eight. The rest stay reversed, so empty
    // ranges are still tested.
    if (block.Left > block.Right && Below(8) != 0)
      std::swap(block.Left, block.Right);
    return true;
  }

  // A value from the usual range of the dialogs, or any 16-bit value.
  uint16_t Parameter(uint16_t usual)
  {
    // One draw in four ignores the usual dialog range and takes any 16-bit value. Otherwise the
    // value is between 0 and usual, inclusive.
    return static_cast<uint16_t>(Below(4) == 0 ? Below(65536) : Below(usual + 1u));
  }

  std::vector<int16_t> Clip(uint32_t count)
  {
    std::vector<int16_t> clip(count);
    for (int16_t& x : clip)
      x = static_cast<int16_t>(Below(65536));
    return clip;
  }

  uint32_t Below(uint32_t limit)
  {
    // Returns 0..limit − 1. Every caller here passes a limit of at least 1.
    return std::uniform_int_distribution<uint32_t>(0, limit - 1)(rng_);
  }

 private:
  std::mt19937 rng_;
};

// Runs `trials` random cases: `fast` and `slow` get the same random block,
// range and random source state, and must leave the same N + 2 bytes.
template <class Trial>
void Compare(const char* name, int trials, Trial trial)
{
  for (int k = 0; k < trials; ++k) {
    // Seeds start at 1000, and the failure message prints the seed, so a failing trial can be
    // rerun alone.
    const uint32_t seed = 1000 + k;
    RandomCase random(seed);
    const Bytes block = random.Samples();
    // Zero-initialised, and only passed on when Range chose a range.
    MarkedBlock marked{};
    const bool ranged = random.Range(N(block), marked);
    const MarkedBlock* range = ranged ? &marked : nullptr;
    Bytes fast = block;
    Bytes slow = block;
    // The trial draws its parameters from the same generator after the block and range, so one
    // seed fixes the whole case. The string it returns describes those parameters for the failure
    // message.
    std::string call = trial(random, fast, slow, range);
    // On a mismatch, reports the first differing byte with both values. The return after the first
    // failure keeps each test to a single message.
    if (fast != slow) {
      size_t at = 0;
      while (fast[at] == slow[at])
        ++at;
      ADD_FAILURE() << name << " seed " << seed << ": N=" << N(block) << " range "
                    << (ranged ? std::to_string(marked.Left) + ".." + std::to_string(marked.Right)
                               : std::string("none"))
                    << " " << call << ": first difference at " << at << ", "
                    << int{fast[at]} << " instead of " << int{slow[at]};
      return;
    }
  }
}

constexpr int kTrials = 400;

TEST(RandomizedAgainstReference, Reverse)
{
  Compare("Reverse", kTrials, [](RandomCase&, Bytes& fast, Bytes& slow, const MarkedBlock* r) {
    Transform::Reverse(fast.data(), N(fast), r);
    ref::Reverse(slow, r);
    return std::string();
  });
}

TEST(RandomizedAgainstReference, Invert)
{
  Compare("Invert", kTrials, [](RandomCase&, Bytes& fast, Bytes& slow, const MarkedBlock* r) {
    Transform::Invert(fast.data(), N(fast), r);
    ref::Invert(slow, r);
    return std::string();
  });
}

TEST(RandomizedAgainstReference, RingModulate)
{
  Compare("RingModulate", kTrials,
          [](RandomCase&, Bytes& fast, Bytes& slow, const MarkedBlock* r) {
            Transform::RingModulate(fast.data(), N(fast), r);
            ref::RingModulate(slow, r);
            return std::string();
          });
}

TEST(RandomizedAgainstReference, ScaleVolume)
{
  Compare("ScaleVolume", kTrials,
          [](RandomCase& random, Bytes& fast, Bytes& slow, const MarkedBlock* r) {
            const uint16_t m = random.Parameter(12000);
            // A denominator of 0 is forced in one trial in ten, so the do-nothing case is compared
            // as well.
            const uint16_t d = random.Below(10) == 0 ? 0 : random.Parameter(6000);
            Transform::ScaleVolume(fast.data(), N(fast), m, d, r);
            ref::ScaleVolume(slow, m, d, r);
            return "m=" + std::to_string(m) + " d=" + std::to_string(d);
          });
}

TEST(RandomizedAgainstReference, MaxVolume)
{
  Compare("MaxVolume", kTrials, [](RandomCase& random, Bytes& fast, Bytes& slow,
                                   const MarkedBlock* r) {
    // Quieter blocks too, so that the scaling does something visible.
    const int quiet = static_cast<int>(random.Below(8));
    for (size_t i = 0; i < fast.size(); ++i)
      fast[i] = slow[i] = static_cast<uint8_t>(128 + ((fast[i] - 128) >> quiet));
    Transform::MaxVolume(fast.data(), N(fast), r);
    ref::MaxVolume(slow, r);
    return "quiet=" + std::to_string(quiet);
  });
}

TEST(RandomizedAgainstReference, NoiseGate)
{
  Compare("NoiseGate", kTrials,
          [](RandomCase& random, Bytes& fast, Bytes& slow, const MarkedBlock* r) {
            const uint16_t level = random.Parameter(100);
            // A scale of 0 is forced in one trial in ten, the case in which the gate does nothing.
            const uint16_t scale = random.Below(10) == 0 ? 0 : random.Parameter(100);
            Transform::NoiseGate(fast.data(), N(fast), level, scale, r);
            ref::NoiseGate(slow, level, scale, r);
            return "level=" + std::to_string(level) + " scale=" + std::to_string(scale);
          });
}

TEST(RandomizedAgainstReference, Quantize)
{
  Compare("Quantize", kTrials,
          [](RandomCase& random, Bytes& fast, Bytes& slow, const MarkedBlock* r) {
            // Usually 0..9, where 9 covers a shift beyond 8. Sometimes it is any 16-bit value,
            // which as an int16_t can be negative or carry a high byte.
            const int16_t bits = static_cast<int16_t>(random.Parameter(9));
            Transform::Quantize(fast.data(), N(fast), bits, r);
            ref::Quantize(slow, bits, r);
            return "bits=" + std::to_string(bits);
          });
}

TEST(RandomizedAgainstReference, VolumeRamp)
{
  Compare("VolumeRamp", kTrials,
          [](RandomCase& random, Bytes& fast, Bytes& slow, const MarkedBlock* r) {
            const uint16_t p0 = random.Parameter(100);
            const uint16_t p1 = random.Parameter(100);
            Transform::VolumeRamp(fast.data(), N(fast), p0, p1, r);
            ref::VolumeRamp(slow, p0, p1, r);
            return "p0=" + std::to_string(p0) + " p1=" + std::to_string(p1);
          });
}

TEST(RandomizedAgainstReference, Echo)
{
  Compare("Echo", kTrials, [](RandomCase& random, Bytes& fast, Bytes& slow,
                              const MarkedBlock* r) {
    const uint32_t rates[] = {0, 1000, 8000, 11025, 22050, 44100, random.Below(100000)};
    const uint32_t rate = rates[random.Below(7)];
    // Delays up to a little beyond the document, in milliseconds.
    const uint32_t ms = random.Below(10) == 0
                            ? random.Below(0xFFFFFFFFu)
                            : random.Below(static_cast<uint32_t>((N(fast) + 10) * 1200.0 /
                                                                 (rate == 0 ? 1 : rate)) + 1);
    // Mostly 0 and 1, sometimes 2 (which also runs the backward pass).
    const int16_t feedback =
        static_cast<int16_t>(random.Below(5) == 0 ? random.Below(3) : random.Below(2));
    const int16_t amount = static_cast<int16_t>(random.Parameter(100));
    Transform::Echo(fast.data(), N(fast), rate, feedback, amount, ms, r);
    ref::Echo(slow, rate, feedback, amount, ms, r);
    return "rate=" + std::to_string(rate) + " feedback=" + std::to_string(feedback) +
           " amount=" + std::to_string(amount) + " ms=" + std::to_string(ms);
  });
}

TEST(RandomizedAgainstReference, PasteMix)
{
  Compare("PasteMix", kTrials,
          [](RandomCase& random, Bytes& fast, Bytes& slow, const MarkedBlock*) {
            // Paste ignores the range. Its position may lie at or past N, and the count reaches up
            // to N + 4, so pastes regularly run past the end.
            const uint32_t pos = random.Position(N(fast));
            const uint32_t count = random.Below(N(fast) + 5);
            const std::vector<int16_t> clip = random.Clip(count);
            const int16_t amount = static_cast<int16_t>(random.Parameter(100));
            Transform::PasteMix(fast.data(), N(fast), pos, count, amount, clip.data());
            ref::PasteMix(slow, pos, count, amount, clip);
            return "pos=" + std::to_string(pos) + " count=" + std::to_string(count) +
                   " amount=" + std::to_string(amount);
          });
}

// Long mixes take another path (a table of sample pairs).
TEST(RandomizedAgainstReference, LongPasteMix)
{
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    RandomCase random(seed);
    Bytes fast(200000 + 2);
    for (uint8_t& s : fast)
      s = static_cast<uint8_t>(random.Below(256));
    Bytes slow = fast;
    const uint32_t pos = random.Below(100000);
    // Counts of 65536 to 165535 start at up to position 99999 in 200000 samples, so some long
    // pastes also run past N.
    const uint32_t count = 65536 + random.Below(100000);
    const std::vector<int16_t> clip = random.Clip(count);
    const int16_t amount = static_cast<int16_t>(random.Parameter(100));
    Transform::PasteMix(fast.data(), N(fast), pos, count, amount, clip.data());
    ref::PasteMix(slow, pos, count, amount, clip);
    EXPECT_EQ(fast, slow) << "seed " << seed << " pos " << pos << " count " << count
                          << " amount " << amount;
  }
}

TEST(RandomizedAgainstReference, PasteRingMod)
{
  Compare("PasteRingMod", kTrials,
          [](RandomCase& random, Bytes& fast, Bytes& slow, const MarkedBlock*) {
            const uint32_t pos = random.Position(N(fast));
            const uint32_t count = random.Below(N(fast) + 5);
            const std::vector<int16_t> clip = random.Clip(count);
            Transform::PasteRingMod(fast.data(), N(fast), pos, count, clip.data());
            ref::PasteRingMod(slow, pos, count, clip);
            return "pos=" + std::to_string(pos) + " count=" + std::to_string(count);
          });
}

}  // namespace
