// Reading and writing VOC files over byte arrays: every error in its
// situation, the bytes the reader uses and ignores, the time-constant
// arithmetic both ways and the exact bytes written.
#include "VocFile.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VectorStorage.h"
#include "VocBytes.h"

namespace {

using namespace vornel::test;

// A file whose bytes from `damagedFrom` on cannot be read, as on a failing
// disk, while its size is known.
class DamagedReader : public MemoryReader {
 public:
  // Keeps MemoryReader's size and seeking and cuts only the reads, so a caller sees a file of the
  // full size whose reads fail partway through.
  DamagedReader(const Bytes& file, uint64_t damagedFrom)
      : MemoryReader(file.data(), file.size()), damagedFrom_(damagedFrom)
  {
  }

  uint32_t Read(void* buffer, uint32_t count) override
  {
    // The count is trimmed to the bytes before the damage. From position 490 with damagedFrom 500,
    // a read of 20 returns 10, and any read at or past 500 returns 0.
    const uint64_t readable = Position() < damagedFrom_ ? damagedFrom_ - Position() : 0;
    return MemoryReader::Read(buffer, static_cast<uint32_t>(std::min<uint64_t>(count, readable)));
  }

 private:
  uint64_t damagedFrom_;
};

// A file that claims to be larger than the bytes it has; only its first
// bytes may be read.
class ClaimedSizeReader : public MemoryReader {
 public:
  // Only Size is overridden and reads still stop at the real bytes, so a reader that trusts Size
  // works out its sample count from the claimed value.
  ClaimedSizeReader(const Bytes& file, uint64_t claimedSize)
      : MemoryReader(file.data(), file.size()), claimedSize_(claimedSize)
  {
  }
  uint64_t Size() const override { return claimedSize_; }

 private:
  uint64_t claimedSize_;
};

// One run of the reader with the records it fills; the header starts with
// fields the reader must clear.
struct Reading {
  explicit Reading(const Bytes& file, bool outOfMemory = false)
  {
    // The reader lives only for this call; afterwards only what ReadVoc put into the records
    // remains.
    MemoryReader reader(file.data(), file.size());
    Run(reader, outOfMemory);
  }
  explicit Reading(ByteReader& reader, bool outOfMemory = false) { Run(reader, outOfMemory); }

  void Run(ByteReader& reader, bool outOfMemory)
  {
    // Points the header at the storage's current block and fills flags, loops and user with
    // nonzero values, so the tests can tell whether ReadVoc repoints the header and clears these
    // fields.
    header.lpData = reinterpret_cast<char*>(samples.block.data());
    header.dwFlags = 0x10;
    header.dwLoops = 3;
    header.dwUser = 7;
    // With outOfMemory set the storage refuses to resize, which lets the tests reach the NoMemory
    // path with a file that is otherwise readable.
    samples.outOfMemory = outOfMemory;
    error = ReadVoc(reader, format, header, samples, signature);
  }

  Bytes Samples() const
  {
    // Only the first dwBufferLength bytes are samples; the block itself may be longer, as the
    // two-byte minimum shows.
    return Bytes(samples.block.begin(), samples.block.begin() + header.dwBufferLength);
  }

  alignas(4) PCMWAVEFORMAT format{};
  alignas(8) WAVEHDR header{};
  VectorStorage samples;
  std::string signature;
  FileError error = FileError::None;
};

// The first 31 bytes of a file: header and a first block of `type` up to its
// time constant.
Bytes HeaderUpToTimeConstant(uint8_t type)
{
  // Keeps only the first five bytes of the block header, so the file ends before any sample could
  // start.
  const Bytes block = VocBlockHeader(type, 12, 166);
  return Cat({VocFileHeader(), Bytes(block.begin(), block.begin() + 5)});
}

struct Refusal {
  const char* name;
  Bytes file;
  FileError error;
  std::string signature;  // what the reader read where the signature stands
};

TEST(ReadVoc, RefusesEachFaultWithItsMessage)
{
  const std::string kSignature = "Creative Voice File";
  const Bytes wave = MonoWave(Ramp(40));
  // Files that are not VOC give NotVoc with whatever signature text was read: nothing for an empty
  // file, the first 19 bytes of a wave file, and the lower-case text unchanged, because the
  // comparison is case sensitive. Only "Creative" comes back when a line feed stops the read. A
  // first block of type 2 or 8 gives VocCannotDecode even where the file is too short to hold a
  // sample, while a VOC file with no sample bytes gives NoMemory.
  const std::vector<Refusal> rows = {
      {"empty file", {}, FileError::NotVoc, ""},
      {"a wave file", wave, FileError::NotVoc, std::string(wave.begin(), wave.begin() + 19)},
      {"signature in lower case", Cat({VocFileHeader("creative voice file"), Ramp(20)}),
       FileError::NotVoc, "creative voice file"},
      {"signature cut short", Text("Creative Voice"), FileError::NotVoc, "Creative Voice"},
      {"reading stops before a line feed",
       Cat({Text("Creative\nVoice File"), Bytes{0x1A}, Ramp(30)}), FileError::NotVoc, "Creative"},
      {"first block continuation (2)",
       Cat({VocFileHeader(), VocBlockHeader(2, 12, 166), Ramp(10), Bytes{0}}),
       FileError::VocCannotDecode, kSignature},
      {"first block extended (8)",
       Cat({VocFileHeader(), VocBlockHeader(8, 4, 0), Ramp(10), Bytes{0}}),
       FileError::VocCannotDecode, kSignature},
      {"the type is checked before the size", HeaderUpToTimeConstant(5), FileError::VocCannotDecode,
       kSignature},
      {"only the signature", VocFileHeader(), FileError::NoMemory, kSignature},
      {"header without time constant", HeaderUpToTimeConstant(1), FileError::NoMemory, kSignature},
      {"header with time constant, 31 bytes", Cat({HeaderUpToTimeConstant(1), Bytes{166}}),
       FileError::NoMemory, kSignature},
      {"header and terminator, 33 bytes",
       Cat({VocFileHeader(), VocBlockHeader(1, 2, 166), Bytes{0}}), FileError::NoMemory,
       kSignature},
  };
  // SCOPED_TRACE adds the row's name to every failure inside the loop, so a failing row is named
  // among the twelve.
  for (const Refusal& row : rows) {
    SCOPED_TRACE(row.name);
    Reading reading(row.file);
    EXPECT_EQ(reading.error, row.error);
    EXPECT_EQ(reading.signature, row.signature);
  }
}

TEST(ReadVoc, RefusesFirstBlockTypesTwoToEightOnly)
{
  // All 256 values of the first block's type byte are tried. Types 2 to 8 are refused, and every
  // other type, 0 and 9 to 255 included, is read as sound data with byte 30 as the time constant;
  // 131 gives 8000 Hz.
  for (int type = 0; type <= 255; ++type) {
    SCOPED_TRACE("first block type " + std::to_string(type));
    Reading reading(Cat({VocFileHeader(), VocBlockHeader(static_cast<uint8_t>(type), 12, 131),
                         Ramp(10), Bytes{0}}));
    if (type >= 2 && type <= 8) {
      EXPECT_EQ(reading.error, FileError::VocCannotDecode);
    } else {
      ASSERT_EQ(reading.error, FileError::None) << FileErrorMessage(reading.error);
      EXPECT_EQ(reading.format.wf.nSamplesPerSec, 8000u) << "byte 30 is the time constant";
      // The block length says 12, yet ten samples come back, because the sample count comes from
      // the file size.
      EXPECT_EQ(reading.Samples(), Ramp(10));
    }
  }
}

TEST(ReadVoc, NoMemoryKeepsTheOldBlock)
{
  // outOfMemory makes the resize fail after the format has been filled. The 11111 Hz checked below
  // is the rate of MonoVoc's time constant, the same as in the plain-file row further on.
  Reading reading(MonoVoc(Ramp(100)), true);
  EXPECT_EQ(reading.error, FileError::NoMemory);
  // A failed resize leaves the header pointing at the untouched two-byte block of 0xEE that the
  // storage started with.
  EXPECT_EQ(reading.header.lpData, reinterpret_cast<char*>(reading.samples.block.data()));
  EXPECT_EQ(reading.samples.block, Bytes(2, 0xEE));
  EXPECT_EQ(reading.format.wf.nSamplesPerSec, 11111u) << "the format is filled before";
}

TEST(ReadVoc, AFileWithoutSamplesAsksForNoMemory)
{
  // The 33 bytes are 32 of header plus the terminator, so there are 33 - 33 = 0 samples, and the
  // reader refuses before asking the storage for a block.
  Reading reading(Cat({VocFileHeader(), VocBlockHeader(1, 2, 166), Bytes{0}}));
  EXPECT_EQ(reading.error, FileError::NoMemory);
  EXPECT_EQ(reading.samples.resizes, 0);
}

TEST(ReadVoc, ChecksTheSizeBeforeResizingTheBlock)
{
  const Bytes header = Cat({VocFileHeader(), VocBlockHeader(1, 2, 166)});

  // A claimed size of 33 + 2^32 gives 2^32 samples, one more than a 32-bit length can hold, so the
  // reader refuses without resizing.
  ClaimedSizeReader tooLarge(header, uint64_t{33} + 0x100000000);
  Reading beyondFourGigabytes(tooLarge);
  EXPECT_EQ(beyondFourGigabytes.error, FileError::NoMemory);
  EXPECT_EQ(beyondFourGigabytes.samples.resizes, 0);

  // 33 + 0xFFFFFFFF gives 0xFFFFFFFF samples, which fits in 32 bits. The length is stored and one
  // resize is tried, and it fails here only because outOfMemory is set.
  ClaimedSizeReader largest(header, uint64_t{33} + 0xFFFFFFFF);
  Reading fourGigabytes(largest, true);
  EXPECT_EQ(fourGigabytes.error, FileError::NoMemory);
  EXPECT_EQ(fourGigabytes.samples.resizes, 1) << "4 GB - 1 samples are asked for";
  EXPECT_EQ(fourGigabytes.header.dwBufferLength, 0xFFFFFFFFu);
}

TEST(ReadVoc, UnreadableSamplesLeaveTheSmallestBlock)
{
  const Bytes file = MonoVoc(Ramp(1000));
  // Reads fail from byte 500 of the file, which is well inside its samples, so the sample read
  // stops partway.
  DamagedReader damaged(file, 500);
  Reading reading(damaged);

  EXPECT_EQ(reading.error, FileError::UnreadableVocSamples);
  // After the failed read the block shrinks to two bytes, the header points at it again, and its
  // length is 0, so header and block agree once more.
  EXPECT_EQ(reading.samples.block.size(), 2u);
  EXPECT_EQ(reading.header.lpData, reinterpret_cast<char*>(reading.samples.block.data()));
  EXPECT_EQ(reading.header.dwBufferLength, 0u) << "the length matches the block";
}

struct Accepted {
  const char* name;
  Bytes file;
  uint32_t rate;
  Bytes samples;  // the bytes from offset 32 up to the last one
};

TEST(ReadVoc, TakesTheBytesUpToTheLastAsSamples)
{
  const Bytes header = VocFileHeader();
  // Samples run from offset 32 to the byte before the last, which is the file size minus 33 bytes.
  // The rate is 1000000 / (256 - time constant) in integer division: 131 gives 1000000 / 125 =
  // 8000, 211 gives 1000000 / 45 = 22222, 0 gives 1000000 / 256 = 3906 and 255 gives 1000000. The
  // header bytes of a second block, 2, 4, 0, 0, come back as samples.
  const std::vector<Accepted> rows = {
      {"plain file", MonoVoc(Ramp(1000)), 11111, Ramp(1000)},
      {"the block length is not read",
       Cat({header, VocBlockHeader(1, 5, 131), Ramp(100), Bytes{0}}), 8000, Ramp(100)},
      {"the last byte is dropped whatever it is",
       Cat({header, VocBlockHeader(1, 12, 131), Ramp(10), Bytes{0x77}}), 8000, Ramp(10)},
      {"further blocks count as samples",
       Cat({header, VocBlockHeader(1, 5, 131), Ramp(3), Bytes{2, 4, 0, 0}, Ramp(4), Bytes{0}}),
       8000, Cat({Ramp(3), Bytes{2, 4, 0, 0}, Ramp(4)})},
      {"bytes 19 to 25 and the pack type are not read",
       Cat({Text("Creative Voice File"), Bytes(7, 0xFF), Bytes{1, 12, 0, 0, 131, 0xFF}, Ramp(10),
            Bytes{0}}),
       8000, Ramp(10)},
      {"one sample, 34 bytes", MonoVoc(Bytes{77}), 11111, Bytes{77}},
      {"type 9 reads byte 30 as time constant",
       Cat({header, VocBlockHeader(9, 12, 211), Ramp(10), Bytes{0}}), 22222, Ramp(10)},
      {"time constant 0", MonoVoc(Ramp(10), 0), 3906, Ramp(10)},
      {"time constant 255", MonoVoc(Ramp(10), 255), 1000000, Ramp(10)},
  };
  for (const Accepted& row : rows) {
    SCOPED_TRACE(row.name);
    Reading reading(row.file);
    ASSERT_EQ(reading.error, FileError::None) << FileErrorMessage(reading.error);
    // Every accepted file becomes PCM mono at 8 bits, one byte per sample, so the average bytes
    // per second equal the rate.
    EXPECT_EQ(reading.format.wf.wFormatTag, 1);
    EXPECT_EQ(reading.format.wf.nChannels, 1);
    EXPECT_EQ(reading.format.wf.nSamplesPerSec, row.rate);
    EXPECT_EQ(reading.format.wf.nAvgBytesPerSec, row.rate);
    EXPECT_EQ(reading.format.wf.nBlockAlign, 1);
    EXPECT_EQ(reading.format.wBitsPerSample, 8);
    EXPECT_EQ(reading.header.dwBufferLength, row.samples.size());
    EXPECT_EQ(reading.Samples(), row.samples);
    EXPECT_EQ(reading.header.lpData, reinterpret_cast<char*>(reading.samples.block.data()));
    // These three fields were set nonzero before the call, so zero here means ReadVoc cleared
    // them.
    EXPECT_EQ(reading.header.dwFlags, 0u);
    EXPECT_EQ(reading.header.dwLoops, 0u);
    EXPECT_EQ(reading.header.dwUser, 0u);
  }
}

TEST(ReadVoc, GivesAtLeastATwoByteBlock)
{
  // A single sample still gets a two-byte block, and its second byte is 128, the middle of the
  // unsigned 8-bit range.
  Reading reading(MonoVoc(Bytes{77}));
  ASSERT_EQ(reading.error, FileError::None);
  EXPECT_EQ(reading.samples.block, (Bytes{77, 128})) << "the second position is silent";
}

TEST(VocTimeConstant, FollowsTheRateAndReadsBackAsTheFormatAllows)
{
  struct Row {
    uint32_t rate;
    uint8_t timeConstant;
    uint32_t readBack;
  };
  // The rows fit a time constant of 256 - 1000000 / rate in integer division, held within 0 to
  // 255. For 11025 the quotient is 90, giving 166, which reads back as 1000000 / 90 = 11111. For
  // 44100 it is 22, giving 234, which reads back as 45454. For 3891 it is 257, so the result falls
  // below 0 and becomes 0. Rates too low, 0 included, give 0, and rates above 1000000 give 255.
  const std::vector<Row> rows = {
      {11025, 166, 11111},
      {8000, 131, 8000},
      {22050, 211, 22222},
      {44100, 234, 45454},
      {48000, 236, 50000},
      {4000, 6, 4000},
      {1000000, 255, 1000000},
      {3906, 0, 3906},
      // Beyond the format's reach: the nearest time constant there is.
      {3891, 0, 3906},
      {3000, 0, 3906},
      {0, 0, 3906},
      {1000001, 255, 1000000},
      {0xFFFFFFFF, 255, 1000000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("rate " + std::to_string(row.rate));
    EXPECT_EQ(VocTimeConstant(row.rate), row.timeConstant);
    EXPECT_EQ(VocRate(row.timeConstant), row.readBack);
  }
}

TEST(VocTimeConstant, EveryTimeConstantsRateWritesItBack)
{
  // VocRate and VocTimeConstant undo each other for every time constant: 166 reads as 11111, and
  // 1000000 / 11111 = 90 gives 166 again.
  for (int tc = 0; tc <= 255; ++tc)
    EXPECT_EQ(VocTimeConstant(VocRate(static_cast<uint8_t>(tc))), tc);
}

// A document's records for the writer: `length` samples in a larger block.
struct Document {
  // The block holds two Ramp bytes past `length`, so a writer that went by the block instead of
  // dwBufferLength would write bytes the tests do not expect.
  explicit Document(uint32_t length, uint32_t rate = 8000) : block(Ramp(length + 2))
  {
    format.wf = WAVEFORMAT{1, 1, rate, rate, 1};
    format.wBitsPerSample = 8;
    header.lpData = reinterpret_cast<char*>(block.data());
    header.dwBufferLength = length;
  }

  alignas(4) PCMWAVEFORMAT format{};
  Bytes block;
  alignas(8) WAVEHDR header{};
};

TEST(WriteVoc, WritesHeaderSamplesAndTerminator)
{
  const Document doc(1002, 11025);
  MemoryWriter out;

  ASSERT_EQ(WriteVoc(out, doc.format, doc.header), FileError::None);

  // The block length 0x0003EC = 1004 counts the time constant and pack bytes besides the 1002
  // samples, and 11025 Hz gives time constant 166.
  const Bytes expected = Cat({Text("Creative Voice File"), Bytes{0x1A},  // signature
                              Le16(26), Le16(0x010A), Le16(0x1129),      // offset, version, check
                              Bytes{1}, Bytes{0xEC, 0x03, 0x00},         // sound data, 1002 + 2
                              Bytes{166, 0},                             // TC, 8-bit unpacked
                              Ramp(1002), Bytes{0}});                    // samples, terminator
  EXPECT_EQ(out.Bytes(), expected);
  // 32 bytes of headers, 1002 samples and the terminator make 1035.
  EXPECT_EQ(out.Bytes().size(), 1035u);
}

TEST(WriteVoc, WritesDwBufferLengthSamples)
{
  const Document doc(1000);
  MemoryWriter out;
  ASSERT_EQ(WriteVoc(out, doc.format, doc.header), FileError::None);
  // 32 + 1000 + 1 = 1033, so the two spare bytes of the block are not written.
  EXPECT_EQ(out.Bytes().size(), 1033u);
}

TEST(WriteVoc, ABlockLengthBeyondThreeBytesKeepsItsLowBytes)
{
  // Only the header is looked at: the writer stops at its budget.
  Document doc(0);
  // 0x01000001 + 2 = 0x01000003 needs four bytes; the three-byte field keeps 03 00 00 and drops
  // the top byte.
  doc.header.dwBufferLength = 0x01000001;
  MemoryWriter out(32);
  WriteVoc(out, doc.format, doc.header);
  ASSERT_EQ(out.Bytes().size(), 32u);
  EXPECT_EQ(Bytes(out.Bytes().begin() + 27, out.Bytes().begin() + 30), (Bytes{3, 0, 0}));
}

TEST(WriteVoc, WhatItWritesReadsBackAtTheRateOfItsTimeConstant)
{
  const Document doc(777, 22050);
  MemoryWriter out;
  ASSERT_EQ(WriteVoc(out, doc.format, doc.header), FileError::None);

  Reading reading(out.Bytes());
  ASSERT_EQ(reading.error, FileError::None);
  // 22050 Hz is written as time constant 211, which reads back as 22222 Hz, not the rate it was
  // written with.
  EXPECT_EQ(reading.format.wf.nSamplesPerSec, 22222u);
  EXPECT_EQ(reading.Samples(), Ramp(777));
}

TEST(WriteVoc, AWriteErrorAnywhereIsReported)
{
  constexpr uint32_t kLength = 5;
  // 32 header bytes, 5 samples and the terminator make 38.
  constexpr uint32_t kFileBytes = 32 + kLength + 1;
  const Document doc(kLength);
  // Every budget from 0 to 37 cuts the file somewhere, and each one must give VocSaveError,
  // whichever step it stops.
  for (uint32_t budget = 0; budget < kFileBytes; ++budget) {
    SCOPED_TRACE("budget " + std::to_string(budget));
    MemoryWriter out(budget);
    EXPECT_EQ(WriteVoc(out, doc.format, doc.header), FileError::VocSaveError);
  }
  MemoryWriter out(kFileBytes);
  EXPECT_EQ(WriteVoc(out, doc.format, doc.header), FileError::None);
}

}  // namespace
