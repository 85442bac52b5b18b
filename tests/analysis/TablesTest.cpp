/*
 * Checks SpectrumTables: the first and last bit-reversal offsets, the twiddle pairs at angle zero
 * and at a quarter turn, every entry against the reference, and that failing to allocate either
 * table leaves the tables not Ready.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ReferenceAnalyser.h"
#include "SpectrumTables.h"

namespace {

TEST(SpectrumTablesTest, BitReversedBeginsAndEndsAsTheTransformNeeds)
{
  const SpectrumTables tables;
  ASSERT_TRUE(tables.Ready());
  // Reversing 0..7 in 8 bits gives 0, 128, 64, 192, 32, 160, 96, 224, doubled here.
  const uint16_t begin[] = {0, 256, 128, 384, 64, 320, 192, 448};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(begin[i], tables.BitReversed[i]) << "i=" << i;
  EXPECT_EQ(510, tables.BitReversed[SpectrumTables::Points - 1]);
}

TEST(SpectrumTablesTest, TwiddlePairsOfAngleZeroAndQuarterTurn)
{
  const SpectrumTables tables;
  EXPECT_EQ(0, tables.SinTable[tables.BitReversed[0]]);
  EXPECT_EQ(-32768, tables.SinTable[tables.BitReversed[0] + 1]);
  EXPECT_EQ(-32768, tables.SinTable[tables.BitReversed[128]]);
  EXPECT_EQ(0, tables.SinTable[tables.BitReversed[128] + 1]);
}

TEST(SpectrumTablesTest, EveryEntryMatchesTheReference)
{
  const SpectrumTables tables;
  const reference::Tables expected = reference::MakeTables();
  for (int i = 0; i < SpectrumTables::Points; ++i)
    EXPECT_EQ(expected.bitReversed[i], tables.BitReversed[i]) << "i=" << i;
  for (int i = 0; i < 2 * SpectrumTables::Points; ++i)
    EXPECT_EQ(expected.sinTable[i], tables.SinTable[i]) << "i=" << i;
}

// The sine table asks for 8 * 256 bytes, the bit-reversal table for 4 * 256.
size_t refusedSize = 0;
// Gives SpectrumTables an allocator that fails only for the size in refusedSize, so one table can
// be refused while the other is made.
void* RefuseOneSize(size_t bytes)
{
  return bytes == refusedSize ? nullptr : std::malloc(bytes);
}

TEST(SpectrumTablesTest, EitherTableMissingLeavesNoSpectrum)
{
  const struct {
    size_t refused;
    bool sinTable;
    bool bitReversed;
  } cases[] = {{2048, false, true}, {1024, true, false}};
  for (const auto& c : cases) {
    refusedSize = c.refused;
    const SpectrumTables tables(RefuseOneSize);
    EXPECT_EQ(c.sinTable, tables.HasSinTable()) << "refused " << c.refused;
    EXPECT_EQ(c.bitReversed, tables.HasBitReversed()) << "refused " << c.refused;
    EXPECT_FALSE(tables.Ready()) << "refused " << c.refused;
  }
}

}  // namespace
