// The sample accessor: the 16-bit conversions, the length changes with
// their failure paths, and the transforms reaching the document's block.
#include "SampleArray.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentTesting.h"
#include "VectorStorage.h"
#include "WaveBytes.h"

namespace {

using namespace vornel::test;

// A document's sample storage without the document: a WaveBuffer over a
// block in a vector that can be told to run out of memory.
class Samples {
 public:
  // `samples` are the N samples; positions N and N + 1 hold 0xEE.
  explicit Samples(const Bytes& samples, uint32_t rate = 11025)
  {
    storage.block = samples;
    // The two 0xEE bytes show whether an operation touched positions N or N + 1.
    storage.block.insert(storage.block.end(), {0xEE, 0xEE});
    header.lpData = reinterpret_cast<char*>(storage.block.data());
    // Both lengths count the N samples only, not the two trailing bytes.
    header.dwBufferLength = header.dwBytesRecorded = static_cast<uint32_t>(samples.size());
    format.wf.nSamplesPerSec = rate;
    buffer.SampleCount = static_cast<uint32_t>(samples.size());
    buffer.HasData = 1;
  }

  // The N samples.
  Bytes Current() const
  {
    const uint8_t* data = reinterpret_cast<const uint8_t*>(header.lpData);
    // This reads through lpData and SampleCount, so it follows a block the accessor reallocated or
    // shortened.
    return Bytes(data, data + buffer.SampleCount);
  }

  // Everything an operation may change, for checking that it changed nothing.
  std::tuple<Bytes, char*, uint32_t, uint32_t, uint32_t, uint16_t> State() const
  {
    // The data pointer is part of the state, so a reallocation shows even when every byte is
    // equal.
    return {storage.block,          header.lpData,      header.dwBufferLength,
            header.dwBytesRecorded, buffer.SampleCount, buffer.HasData};
  }

  alignas(alignof(void*)) WAVEHDR header{};
  alignas(alignof(uint32_t)) PCMWAVEFORMAT format{};
  VectorStorage storage;
  // The buffer points at header and format, so what the constructor sets there is what the
  // accessor reads.
  WaveBuffer buffer{&header, &format, 0, 0};
};

Bytes Iota(uint32_t count, uint8_t first = 1)
{
  Bytes bytes(count);
  // Sample i holds i + first, so a moved sample's value tells where it came from. Values wrap past
  // 255.
  for (uint32_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  return bytes;
}

// --- 16-bit conversions ------------------------------------------------------

TEST(SampleConversion, SamplesReadAsCentredSixteenBitValues)
{
  Samples s({0, 128, 255, 1});
  TSampleArray array(s.buffer, s.storage);
  std::vector<int16_t> values(3);
  // GetSamples returns the destination it filled, and for a zero count with a null destination it
  // returns null.
  EXPECT_EQ(array.GetSamples(0, 3, values.data()), values.data());
  EXPECT_EQ(values, (std::vector<int16_t>{-32768, 0, 32512}));
  // Only three values are read, so the 1 at position 3 is never converted.
  EXPECT_EQ(array.GetSamples(1, 0, nullptr), nullptr);
}

TEST(SampleConversion, ValuesWriteAsTheirHighByteAroundSilence)
{
  struct Row {
    int16_t value;
    uint8_t sample;
  };
  // The high byte of -1 and of -256 is -1, giving 127, while 255 has a high byte of 0 and stays at
  // silence.
  const Row rows[] = {{-32768, 0}, {0, 128},   {32512, 255}, {32767, 255},
                      {-1, 127},   {255, 128}, {-256, 127}};
  // Each position starts at 9 so every write visibly changes it.
  Samples s(Bytes(std::size(rows), 9));
  TSampleArray array(s.buffer, s.storage);
  std::vector<int16_t> values;
  for (const Row& row : rows) values.push_back(row.value);
  array.PutSamples(0, static_cast<uint32_t>(values.size()), values.data());
  for (size_t k = 0; k < std::size(rows); ++k)
    EXPECT_EQ(s.Current()[k], rows[k].sample) << "value " << rows[k].value;

  const auto before = s.State();
  // A null source leaves every byte, pointer and count as it was.
  array.PutSamples(0, 3, nullptr);
  EXPECT_EQ(s.State(), before);
}

TEST(SampleConversion, ReadingThenWritingGivesEverySampleBack)
{
  Bytes all(256);
  for (int k = 0; k < 256; ++k) all[k] = static_cast<uint8_t>(k);
  Samples s(all);
  TSampleArray array(s.buffer, s.storage);
  std::vector<int16_t> values(256);
  array.GetSamples(0, 256, values.data());
  // Zeros written in between make the last write, not leftovers, restore each byte.
  array.PutSamples(0, 256, std::vector<int16_t>(256, 0).data());
  array.PutSamples(0, 256, values.data());
  EXPECT_EQ(s.Current(), all);
}

// --- SetLength ----------------------------------------------------------------

TEST(SetLength, ResizesTheBlockAndKeepsEveryCopyInStep)
{
  for (uint32_t n : {0u, 1u, 5u, 100000u}) {
    Samples s(Iota(5));
    // HasData is cleared first, to show SetLength sets it to 1 for every n, 0 included.
    s.buffer.HasData = 0;
    TSampleArray array(s.buffer, s.storage);
    ASSERT_EQ(array.SetLength(n), 1) << n;
    EXPECT_EQ(s.storage.block.size(), n + 2u) << n;
    EXPECT_EQ(s.header.lpData, reinterpret_cast<char*>(s.storage.block.data())) << n;
    EXPECT_EQ(s.buffer.SampleCount, n);
    EXPECT_EQ(s.header.dwBufferLength, n);
    EXPECT_EQ(s.header.dwBytesRecorded, n);
    EXPECT_EQ(s.buffer.HasData, 1);
    // The operations now work on the new block: Invert with no range
    // reaches position N of it.
    s.storage.block.assign(n + 2, 1);
    array.Invert(nullptr);
    // With n = 0 Invert returns on an empty count, so the 1 stays. Otherwise position N goes from
    // 1 to 255, and N + 1 is outside the range.
    EXPECT_EQ(s.storage.block[n], n == 0 ? 1 : 255) << n;
    EXPECT_EQ(s.storage.block[n + 1], 1) << n;
  }
}

TEST(SetLength, GrowthAddsSilenceThatAWholeDocumentReverseMayBringToTheStart)
{
  Samples s(Iota(4));
  TSampleArray array(s.buffer, s.storage);
  ASSERT_EQ(array.SetLength(8), 1);
  // The old N and N + 1 stay; what the growth added is silence.
  EXPECT_EQ(s.storage.block, (Bytes{1, 2, 3, 4, 0xEE, 0xEE, 128, 128, 128, 128}));
  array.Reverse(nullptr);
  EXPECT_EQ(s.storage.block[0], 128);
}

TEST(SetLength, WithoutMemoryLeavesEverythingAsItWas)
{
  Samples s(Iota(10));
  TSampleArray array(s.buffer, s.storage);
  // The storage is told to refuse the resize, standing for a failed allocation.
  s.storage.outOfMemory = true;
  const auto before = s.State();
  EXPECT_EQ(array.SetLength(20), 0);
  EXPECT_EQ(s.State(), before);
  // The accessor still works on the old block and count.
  s.storage.outOfMemory = false;
  array.Reverse(nullptr);
  // The reverse runs over 0 to 10 inclusive, so the 0xEE at position N comes first and sample 1
  // goes to position 10, beyond the shown samples.
  EXPECT_EQ(s.Current(), (Bytes{0xEE, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

TEST(SetLength, RefusesCountsWhoseBlockSizeWouldNotFitIn32Bits)
{
  // n + 2 is 2^32 or more here, so the count is refused before any resize is tried.
  for (uint32_t n : {0xFFFFFFFEu, 0xFFFFFFFFu}) {
    Samples s(Iota(3));
    TSampleArray array(s.buffer, s.storage);
    const auto before = s.State();
    EXPECT_EQ(array.SetLength(n), 0) << n;
    EXPECT_EQ(s.State(), before) << n;
    EXPECT_EQ(s.storage.resizes, 0) << n;
  }
}

// --- DeleteRange ----------------------------------------------------------------

struct DeleteCase {
  const char* name;
  uint32_t count;  // N before
  uint32_t pos;
  uint32_t removed;
  Bytes remaining;   // the samples afterwards
  uint16_t hasData;  // HasData afterwards
};

void PrintTo(const DeleteCase& c, std::ostream* os)
{
  *os << c.name;
}

class DeleteRangeTest : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteRangeTest, RemovesTheRangeAndKeepsACopy)
{
  const DeleteCase& c = GetParam();
  Samples s(Iota(c.count));
  TSampleArray array(s.buffer, s.storage);
  // The copy is one longer and filled with 7, to catch a write past the removed count.
  std::vector<int16_t> copy(c.removed + 1, 7);
  EXPECT_EQ(array.DeleteRange(c.pos, c.removed, copy.data()), copy.data());

  EXPECT_EQ(s.Current(), c.remaining);
  EXPECT_EQ(s.buffer.SampleCount, c.remaining.size());
  EXPECT_EQ(s.storage.block.size(), c.remaining.size() + 2);
  EXPECT_EQ(s.header.dwBufferLength, c.remaining.size());
  EXPECT_EQ(s.buffer.HasData, c.hasData);
  // Each removed sample is copied as a 16-bit value, and sample pos + k held 1 + pos + k.
  for (uint32_t k = 0; k < c.removed; ++k) EXPECT_EQ(copy[k], (1 + c.pos + k - 128) * 256) << k;
  EXPECT_EQ(copy[c.removed], 7) << "nothing written past the copy";
}

// HasData ends 0 once fewer than two samples remain: none or one gives 0, two give 1.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteRangeTest,
                         testing::Values(DeleteCase{"middle", 6, 2, 2, {1, 2, 5, 6}, 1},
                                         DeleteCase{"start", 6, 0, 3, {4, 5, 6}, 1},
                                         DeleteCase{"end", 6, 3, 3, {1, 2, 3}, 1},
                                         DeleteCase{"nothing", 6, 6, 0, {1, 2, 3, 4, 5, 6}, 1},
                                         DeleteCase{"everything", 6, 0, 6, {}, 0},
                                         DeleteCase{"leaving one sample", 6, 1, 5, {1}, 0},
                                         DeleteCase{"leaving two samples", 6, 1, 4, {1, 6}, 1}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(DeleteRange, WithoutACopyOnlyRemoves)
{
  Samples s(Iota(5));
  TSampleArray array(s.buffer, s.storage);
  EXPECT_EQ(array.DeleteRange(1, 2, nullptr), nullptr);
  EXPECT_EQ(s.Current(), (Bytes{1, 4, 5}));
}

TEST(DeleteRange, StillRemovesWhenTheBlockCannotShrink)
{
  Samples s(Iota(6));
  TSampleArray array(s.buffer, s.storage);
  s.storage.outOfMemory = true;
  array.DeleteRange(1, 3, nullptr);
  EXPECT_EQ(s.Current(), (Bytes{1, 5, 6}));
  EXPECT_EQ(s.buffer.SampleCount, 3u);
  EXPECT_EQ(s.header.dwBufferLength, 3u);
  // The block keeps its 6 + 2 bytes while the count is 3.
  EXPECT_EQ(s.storage.block.size(), 8u) << "the old, larger block serves";
  // The next length change goes on from the new count.
  s.storage.outOfMemory = false;
  // Inserting at position 3, which is the new N, goes through, so the accessor works from the
  // shortened count.
  ASSERT_EQ(array.InsertRange(3, 1), 1);
  EXPECT_EQ(s.buffer.SampleCount, 4u);
}

TEST(DeleteRange, ARangeBeyondTheSamplesChangesNothing)
{
  Samples s(Iota(6));
  TSampleArray array(s.buffer, s.storage);
  const auto before = s.State();
  // pos + removed reaches past N, and 0xFFFFFFFF + 2 would wrap in 32 bits, so neither call
  // changes anything.
  array.DeleteRange(4, 3, nullptr);
  array.DeleteRange(0xFFFFFFFFu, 2, nullptr);
  EXPECT_EQ(s.State(), before);
}

// --- InsertRange ----------------------------------------------------------------

struct InsertCase {
  const char* name;
  uint32_t count;  // N before
  uint32_t pos;
  uint32_t added;
  Bytes kept;  // the samples afterwards, gap bytes left out as 0
};

void PrintTo(const InsertCase& c, std::ostream* os)
{
  *os << c.name;
}

class InsertRangeTest : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertRangeTest, OpensAGapAndMovesTheRestUp)
{
  const InsertCase& c = GetParam();
  Samples s(Iota(c.count));
  TSampleArray array(s.buffer, s.storage);
  ASSERT_EQ(array.InsertRange(c.pos, c.added), 1);

  Bytes samples = s.Current();
  ASSERT_EQ(samples.size(), c.count + c.added);
  EXPECT_EQ(s.storage.block.size(), samples.size() + 2);
  EXPECT_EQ(s.header.dwBufferLength, samples.size());
  EXPECT_EQ(s.buffer.HasData, 1);
  // The contents of the gap are not fixed, so they are zeroed before comparing.
  for (uint32_t k = c.pos; k < c.pos + c.added; ++k) samples[k] = 0;
  EXPECT_EQ(samples, c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertRangeTest,
    testing::Values(InsertCase{"into an empty document", 0, 0, 3, {0, 0, 0}},
                    InsertCase{"at the end nothing moves", 3, 3, 2, {1, 2, 3, 0, 0}},
                    InsertCase{"at the start everything moves", 3, 0, 2, {0, 0, 1, 2, 3}},
                    InsertCase{"as many as there are, inside", 4, 1, 4, {1, 0, 0, 0, 0, 2, 3, 4}},
                    InsertCase{"nothing", 3, 1, 0, {1, 2, 3}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(InsertRange, FailsWithTheDocumentUnchanged)
{
  struct Row {
    const char* name;
    uint32_t pos;
    uint32_t added;
    bool outOfMemory;
  };
  const Row rows[] = {
      {"no memory at the end", 4, 10, true},
      {"no memory inside", 1, 10, true},
      {"a position beyond N", 5, 1, false},
      {"a count beyond 32 bits", 1, 0xFFFFFFFFu - 4, false},
  };
  for (const Row& row : rows) {
    Samples s(Iota(4));
    TSampleArray array(s.buffer, s.storage);
    s.storage.outOfMemory = row.outOfMemory;
    const auto before = s.State();
    EXPECT_EQ(array.InsertRange(row.pos, row.added), 0) << row.name;
    EXPECT_EQ(s.State(), before) << row.name;
  }
}

// --- The transforms through the accessor -------------------------------------------

TEST(Transforms, WorkOnTheWholeDocumentOrTheGivenRange)
{
  Samples s({10, 20, 30, 40});
  TSampleArray array(s.buffer, s.storage);
  array.Reverse(nullptr);
  EXPECT_EQ(s.storage.block, (Bytes{0xEE, 40, 30, 20, 10, 0xEE}));
  // Left 1 and Right 2, inclusive, so the 40 and 30 at block positions 1 and 2 are inverted.
  const MarkedBlock block{1, 2, 1};
  array.Invert(&block);
  EXPECT_EQ(s.storage.block, (Bytes{0xEE, 216, 226, 20, 10, 0xEE}));
}

TEST(Transforms, EchoTakesItsDelayFromTheDocumentsRate)
{
  // 100 ms at 11025 samples per second is 1102 samples: backwards, each
  // sample mixes half of the one 1102 later into itself and passes half of
  // that on again; the first 1102 samples, having no target, then keep half
  // of themselves.
  Bytes samples(3000, 128);
  samples[2302] = 255;
  Samples s(samples, 11025);
  TSampleArray array(s.buffer, s.storage);
  array.Echo(0, 50, 100, nullptr);
  const Bytes after = s.Current();
  // The 255 at 2302 is v = 32512, and half of it, 16256, lands at 2302 - 1102 = 1200 as 191.
  EXPECT_EQ(after[1200], 191);
  // 1200 then passes half of 16128 to position 98, giving 159, and 98, having no target, keeps
  // half of itself, 143.
  EXPECT_EQ(after[98], 143);
  EXPECT_EQ(after[2302], 255);
  EXPECT_EQ(std::count(after.begin(), after.end(), 128), 2997);
}

// The accessor over a real document: its block is the document's own.
TEST(SampleArrayOverDocument, LengthChangesReachTheDocument)
{
  RecordingHost host;
  TWaveDocument doc(host);
  // The accessor is handed the document's own buffer and storage, so every length change lands in
  // the document.
  TSampleArray array(*doc.GetBuffer(), doc.GetSampleStorage());
  ASSERT_EQ(array.InsertRange(0, 1000), 1);
  const WaveBuffer& buffer = *doc.GetBuffer();
  ASSERT_EQ(buffer.SampleCount, 1000u);
  EXPECT_EQ(doc.HasData(), 1);
  EXPECT_EQ(buffer.Header->dwBufferLength, 1000u);
  std::vector<int16_t> values(1000);
  for (int k = 0; k < 1000; ++k) values[k] = static_cast<int16_t>((k % 256 - 128) * 256);
  array.PutSamples(0, 1000, values.data());
  // Only sample 999 is left, written as (999 % 256 - 128) * 256, which stores back as 999 % 256.
  array.DeleteRange(0, 999, nullptr);
  ASSERT_EQ(buffer.SampleCount, 1u);
  // One sample left gives HasData 0, as in the delete cases.
  EXPECT_EQ(doc.HasData(), 0);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(buffer.Header->lpData)[0], 999 % 256);
}

}  // namespace
