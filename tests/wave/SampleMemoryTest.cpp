// The sample block across the size where it moves from the heap to a mapping
// of its own on huge pages (2 MB): its contents survive every resize, up and
// down and across that size, and files of those sizes load and save the same.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentTesting.h"
#include "SampleArray.h"
#include "SampleMemory.h"
#include "TempDir.h"
#include "WaveBytes.h"
#include "WaveDocument.h"

namespace vornel::test {
namespace {

constexpr uint32_t kHuge = 2u << 20;

uint8_t Pattern(uint32_t i)
{
  return static_cast<uint8_t>(i * 131u + (i >> 8));
}

void Fill(uint8_t* block, uint32_t from, uint32_t to)
{
  for (uint32_t i = from; i < to; ++i) block[i] = Pattern(i);
}

// The first mismatching byte, or `to` when all match.
uint32_t FirstMismatch(const uint8_t* block, uint32_t to)
{
  for (uint32_t i = 0; i < to; ++i) {
    if (block[i] != Pattern(i))
      return i;
  }
  return to;
}

struct ResizeRow {
  const char* name;
  std::vector<uint32_t> sizes;  // the size at creation, then each resize
};

TEST(SampleMemory, KeepsItsBytesThroughEveryResize)
{
  const ResizeRow rows[] = {
      {"heap, grown to just below the threshold", {1000, kHuge - 1}},
      {"heap, grown to exactly the threshold", {1000, kHuge}},
      {"heap, grown past it", {kHuge - 1, kHuge + 1, 3 * kHuge + 5}},
      {"mapped from the start, grown and shrunk", {kHuge, 5 * kHuge + 7, kHuge + 1, 4 * kHuge}},
      {"mapped, shrunk below the threshold and grown again", {3 * kHuge, 4096, 10, kHuge * 2}},
      {"down to nothing and back", {kHuge + 3, 0, kHuge + 3}},
  };
  for (const ResizeRow& row : rows) {
    SampleMemory memory(row.sizes.front());
    ASSERT_NE(memory.Data(), nullptr) << row.name;
    uint32_t filled = row.sizes.front();
    Fill(memory.Data(), 0, filled);
    for (size_t step = 1; step < row.sizes.size(); ++step) {
      const uint32_t size = row.sizes[step];
      uint8_t* block = memory.Resize(size);
      ASSERT_NE(block, nullptr) << row.name << ", step " << step;
      EXPECT_EQ(block, memory.Data()) << row.name;
      const uint32_t kept = std::min(filled, size);
      EXPECT_EQ(FirstMismatch(block, kept), kept) << row.name << ", step " << step;
      Fill(block, kept, size);  // every byte of the new size can be written
      filled = size;
    }
  }
}

// Files whose sample blocks lie just below, at and above the threshold come
// back from a save byte for byte; after the block grew past the threshold
// and shrank again, the document's samples do.
TEST(SampleMemory, FilesAcrossTheThresholdLoadAndSaveUnchanged)
{
  TempDir folder;
  const std::string in = folder.File("IN.WAV");
  const std::string out = folder.File("OUT.WAV");
  for (const uint32_t bytes : {kHuge - 1, kHuge, kHuge + 1}) {
    Bytes samples(bytes);
    Fill(samples.data(), 0, bytes);
    const Bytes file = MonoWave(samples);
    WriteBytes(in, file);
    RecordingHost host;

    TWaveDocument plain(host);
    ASSERT_EQ(plain.LoadWave(in.c_str()), 1) << bytes;
    ASSERT_EQ(plain.SaveWave(out.c_str()), 1) << bytes;
    EXPECT_EQ(ReadBytes(out), file) << bytes;

    TWaveDocument edited(host);
    ASSERT_EQ(edited.LoadWave(in.c_str()), 1) << bytes;
    TSampleArray array(*edited.GetBuffer(), edited.GetSampleStorage());
    const uint32_t n = edited.GetBuffer()->SampleCount;
    ASSERT_EQ(array.InsertRange(n / 2, 3 * kHuge), 1) << bytes;
    array.DeleteRange(n / 2, 3 * kHuge, nullptr);
    ASSERT_EQ(edited.SaveWave(out.c_str()), 1) << bytes;
    EXPECT_EQ(ReadBytes(out), MonoWave(Bytes(samples.begin(), samples.begin() + n))) << bytes;
    EXPECT_TRUE(host.messages.empty()) << bytes;
  }
}

}  // namespace
}  // namespace vornel::test
