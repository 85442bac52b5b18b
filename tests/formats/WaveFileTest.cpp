// Reading and writing wave files over byte arrays: every error in its
// situation, the files the reader accepts, and the exact bytes written.
#include "WaveFile.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VectorStorage.h"
#include "WaveBytes.h"

namespace {

using namespace vornel::test;

// One run of the reader over a byte array, with the records it fills.
struct Reading {
  // `before` seeds the format record, so the rows can show which fields a short fmt chunk leaves
  // as they were.
  explicit Reading(const Bytes& file, const PCMWAVEFORMAT& before = PCMWAVEFORMAT{},
                   bool outOfMemory = false)
      : format(before)
  {
    // These are the same presets as in the VOC tests: the header points at the storage's starting
    // block, with nonzero flags, loops and user for the reader to clear.
    header.lpData = reinterpret_cast<char*>(samples.block.data());
    header.dwFlags = 0x10;
    header.dwLoops = 3;
    header.dwUser = 7;
    samples.outOfMemory = outOfMemory;
    MemoryReader reader(file.data(), file.size());
    error = ReadWave(reader, format, header, samples);
  }

  // Not value-initialised here, because the constructor copies `before` into it.
  alignas(4) PCMWAVEFORMAT format;
  alignas(8) WAVEHDR header{};
  VectorStorage samples;
  FileError error;
};

PCMWAVEFORMAT MakeFormat(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t avgBytes,
                         uint16_t blockAlign, uint16_t bits)
{
  // The record is value-initialised first and then every field is set by name, so no byte is left
  // unset.
  PCMWAVEFORMAT format{};
  format.wf.wFormatTag = tag;
  format.wf.nChannels = channels;
  format.wf.nSamplesPerSec = rate;
  format.wf.nAvgBytesPerSec = avgBytes;
  format.wf.nBlockAlign = blockAlign;
  format.wBitsPerSample = bits;
  return format;
}

void ExpectFormat(const PCMWAVEFORMAT& actual, const PCMWAVEFORMAT& expected)
{
  // Compares field by field, so a failure names the field, and padding bytes never take part.
  EXPECT_EQ(actual.wf.wFormatTag, expected.wf.wFormatTag);
  EXPECT_EQ(actual.wf.nChannels, expected.wf.nChannels);
  EXPECT_EQ(actual.wf.nSamplesPerSec, expected.wf.nSamplesPerSec);
  EXPECT_EQ(actual.wf.nAvgBytesPerSec, expected.wf.nAvgBytesPerSec);
  EXPECT_EQ(actual.wf.nBlockAlign, expected.wf.nBlockAlign);
  EXPECT_EQ(actual.wBitsPerSample, expected.wBitsPerSample);
}

// A 16-byte fmt chunk, whose record the accepted rows expect to read as mono 8-bit PCM at 11025
// Hz, and a data chunk of ten Ramp bytes.
const Bytes kFmt = Chunk("fmt ", MonoFmt());
const Bytes kData = Chunk("data", Ramp(10));

// The start of a wave file whose RIFF size claims more than follows.
Bytes OpenRiff(uint32_t declaredSize = 1000)
{
  // The default of 1000 is more than the rows append, so chunks added after this header lie inside
  // the declared RIFF body while the file itself ends first.
  return Cat({Text("RIFF"), Le32(declaredSize), Text("WAVE")});
}

struct Refusal {
  const char* name;
  Bytes file;
  FileError error;
};

TEST(ReadWave, RefusesEachFaultWithItsMessage)
{
  // The rows follow the reader's order of checks. RIFF framing faults give NotWaveAudio, a missing
  // fmt chunk gives WaveCorrupted and a short fmt body gives UnreadableFormat. Then the tag, the
  // channels and the bits are checked in that order: only exactly 2 channels count as stereo, and
  // 9 bits is already refused. The data chunk is then looked for after fmt and within the RIFF
  // size, and a data size beyond the file gives UnreadableWaveSamples. A huge chunk size before a
  // chunk makes the search run out and gives that chunk's error.
  const std::vector<Refusal> rows = {
      {"empty file", {}, FileError::NotWaveAudio},
      {"shorter than a chunk header", Text("RIFF\x10"), FileError::NotWaveAudio},
      {"RIFF without its form type", Cat({Text("RIFF"), Le32(4)}), FileError::NotWaveAudio},
      {"RIFF of another form", Riff(Cat({kFmt, kData}), "AVI "), FileError::NotWaveAudio},
      {"big-endian RIFX", Chunk("RIFX", Cat({Text("WAVE"), kFmt, kData})), FileError::NotWaveAudio},
      {"no RIFF chunk at all", Chunk("LIST", Cat({Text("WAVE"), kFmt})), FileError::NotWaveAudio},
      {"no fmt chunk", Riff(kData), FileError::WaveCorrupted},
      {"RIFF size 0 holds no chunks", Cat({OpenRiff(0), kFmt, kData}), FileError::WaveCorrupted},
      {"RIFF size 4 holds only the form type", Cat({OpenRiff(4), kFmt, kData}),
       FileError::WaveCorrupted},
      {"huge chunk before fmt", Cat({OpenRiff(), Chunk("LIST", Ramp(4), 0xFFFFFF00), kFmt}),
       FileError::WaveCorrupted},
      {"fmt header cut off", Cat({OpenRiff(), Text("fmt "), Le16(16)}), FileError::WaveCorrupted},
      {"fmt contents cut off", Cat({OpenRiff(), Text("fmt "), Le32(16), Ramp(10)}),
       FileError::UnreadableFormat},
      {"18-byte fmt cut off after 16", Cat({OpenRiff(), Text("fmt "), Le32(18), MonoFmt()}),
       FileError::UnreadableFormat},
      {"fmt size near 4 GB", Cat({OpenRiff(), Text("fmt "), Le32(0xFFFFFFF0), MonoFmt(), kData}),
       FileError::UnreadableFormat},
      {"empty fmt leaves format tag 0", Riff(Cat({Chunk("fmt ", {}), kData})),
       FileError::CannotDecode},
      {"float format tag", Riff(Cat({Chunk("fmt ", Fmt(3, 1, 8000, 32000, 4, 32)), kData})),
       FileError::CannotDecode},
      {"tag is checked before channels",
       Riff(Cat({Chunk("fmt ", Fmt(2, 2, 8000, 8000, 1, 16)), kData})), FileError::CannotDecode},
      {"stereo", Riff(Cat({Chunk("fmt ", Fmt(1, 2, 8000, 16000, 2, 8)), kData})),
       FileError::Stereo},
      {"stereo is checked before bits",
       Riff(Cat({Chunk("fmt ", Fmt(1, 2, 8000, 32000, 4, 16)), kData})), FileError::Stereo},
      {"16 bits", Riff(Cat({Chunk("fmt ", Fmt(1, 1, 8000, 16000, 2, 16)), kData})),
       FileError::SixteenBit},
      {"9 bits", Riff(Cat({Chunk("fmt ", Fmt(1, 1, 8000, 16000, 2, 9)), kData})),
       FileError::SixteenBit},
      {"no data chunk", Riff(kFmt), FileError::NoWaveformData},
      {"data before fmt", Riff(Cat({kData, kFmt})), FileError::NoWaveformData},
      {"data behind the end of the RIFF chunk", Cat({Riff(kFmt), kData}),
       FileError::NoWaveformData},
      {"data header cut off", Cat({OpenRiff(), kFmt, Text("data")}), FileError::NoWaveformData},
      {"huge chunk before data", Cat({OpenRiff(), kFmt, Chunk("LIST", {}, 0xFFFFFFFE), kData}),
       FileError::NoWaveformData},
      {"empty data chunk", Riff(Cat({kFmt, Chunk("data", {})})), FileError::NoSampleData},
      {"data larger than the file", Cat({OpenRiff(), kFmt, Text("data"), Le32(11), Ramp(10)}),
       FileError::UnreadableWaveSamples},
      {"data size 4 GB - 1", Cat({OpenRiff(), kFmt, Text("data"), Le32(0xFFFFFFFF), Ramp(10)}),
       FileError::UnreadableWaveSamples},
  };
  for (const Refusal& row : rows) {
    SCOPED_TRACE(row.name);
    Reading reading(row.file);
    EXPECT_EQ(reading.error, row.error);
  }
}

TEST(ReadWave, RefusesAnOversizedDataChunkBeforeAllocating)
{
  // 0xFFFFFFFF samples with only ten in the file are refused before any resize, even though the
  // length is already stored in the header.
  Reading reading(Cat({OpenRiff(), kFmt, Text("data"), Le32(0xFFFFFFFF), Ramp(10)}));
  EXPECT_EQ(reading.error, FileError::UnreadableWaveSamples);
  EXPECT_EQ(reading.samples.resizes, 0);
  EXPECT_EQ(reading.header.dwBufferLength, 0xFFFFFFFFu);
}

TEST(ReadWave, ReportsNoMemoryAndKeepsTheOldBlock)
{
  // outOfMemory fails the resize for a well-formed 100-sample file; the header's length is already
  // 100 while it still points at the old two-byte block of 0xEE.
  Reading reading(MonoWave(Ramp(100)), PCMWAVEFORMAT{}, true);
  EXPECT_EQ(reading.error, FileError::NoMemory);
  EXPECT_EQ(reading.header.dwBufferLength, 100u);
  EXPECT_EQ(reading.header.lpData, reinterpret_cast<char*>(reading.samples.block.data()));
  EXPECT_EQ(reading.samples.block, Bytes(2, 0xEE));
}

TEST(ReadWave, ReadingTheFormatNeverPassesTheRecord)
{
  // The 16-byte record sits between two guards that a longer fmt chunk
  // would overwrite.
  struct {
    uint8_t before[8];
    alignas(4) PCMWAVEFORMAT format;
    uint8_t after[8];
  } guarded;
  // Both guards are filled with 0x5A and then the record alone is zeroed, so a guard byte that is
  // no longer 0x5A shows a write past the record.
  std::memset(&guarded, 0x5A, sizeof guarded);
  guarded.format = PCMWAVEFORMAT{};
  // The fmt chunk holds 56 bytes, the 16 of the record and 40 of 0xFF. Only the first 16 may land
  // in the record, and the rate of 8000 shows they did.
  const Bytes file = Riff(Cat({Chunk("fmt ", Cat({MonoFmt(8000), Bytes(40, 0xFF)})), kData}));
  MemoryReader reader(file.data(), file.size());
  alignas(8) WAVEHDR header{};
  VectorStorage samples;

  EXPECT_EQ(ReadWave(reader, guarded.format, header, samples), FileError::None);
  EXPECT_EQ(guarded.format.wf.nSamplesPerSec, 8000u);
  EXPECT_EQ(Bytes(guarded.after, guarded.after + 8), Bytes(8, 0x5A));
  EXPECT_EQ(Bytes(guarded.before, guarded.before + 8), Bytes(8, 0x5A));
}

struct Accepted {
  const char* name;
  Bytes file;
  PCMWAVEFORMAT before;    // the format record before reading
  PCMWAVEFORMAT expected;  // the format record after reading
  Bytes samples;           // the data chunk's contents
};

TEST(ReadWave, AcceptsWaveFilesWithTheirVariations)
{
  // mono is the record MonoFmt's bytes hold, as these rows expect, and zero is a record with every
  // field 0.
  const PCMWAVEFORMAT mono = MakeFormat(1, 1, 11025, 11025, 1, 8);
  const PCMWAVEFORMAT zero{};
  const Bytes fmt16 = MonoFmt();
  // fmt14 stops after the block alignment and fmt12 stops before it, so both lack the bits field.
  const Bytes fmt14(fmt16.begin(), fmt16.begin() + 14);
  const Bytes fmt12(fmt16.begin(), fmt16.begin() + 12);
  // 1001 samples give an odd data size.
  const Bytes odd = Ramp(1001);
  const Bytes list = Chunk("LIST", Cat({Text("INFOISFT"), Le32(4), Text("sox"), Bytes(1, 0)}));
  const Bytes oddList = Chunk("LIST", Text("INFOabc"));
  // A 14-byte fmt fills the record up to the block alignment and sets the bits to 8 where they
  // were 16, while a 12-byte fmt also leaves the old block alignment of 7. Other chunks, empty or
  // odd in size, are stepped over before, between or after. OpenRiff(4 + 24 + 8 + 3) counts the
  // form type, the fmt chunk, the data header and three samples, with no room for a pad byte. An
  // earlier RIFF of another form is passed by.
  const std::vector<Accepted> rows = {
      {"16-byte fmt", MonoWave(Ramp(1000)), zero, mono, Ramp(1000)},
      {"14-byte fmt loads as 8-bit", Riff(Cat({Chunk("fmt ", fmt14), kData})),
       MakeFormat(0, 0, 0, 0, 0, 16), mono, Ramp(10)},
      {"12-byte fmt keeps the block alignment it had", Riff(Cat({Chunk("fmt ", fmt12), kData})),
       MakeFormat(9, 9, 9, 9, 7, 16), MakeFormat(1, 1, 11025, 11025, 7, 8), Ramp(10)},
      {"18-byte fmt with its extra size field",
       Riff(Cat({Chunk("fmt ", Cat({MonoFmt(), Le16(0)})), kData})), zero, mono, Ramp(10)},
      {"odd 17-byte fmt with its pad byte",
       Riff(Cat({Chunk("fmt ", Cat({MonoFmt(), Bytes(1, 9)})), kData})), zero, mono, Ramp(10)},
      {"LIST before fmt", Riff(Cat({list, kFmt, kData})), zero, mono, Ramp(10)},
      {"LIST between fmt and data", Riff(Cat({kFmt, list, kData})), zero, mono, Ramp(10)},
      {"odd LIST between fmt and data", Riff(Cat({kFmt, oddList, kData})), zero, mono, Ramp(10)},
      {"LIST after data", Riff(Cat({kFmt, kData, list})), zero, mono, Ramp(10)},
      {"empty chunks before fmt", Riff(Cat({Chunk("JUNK", {}), Chunk("fact", {}), kFmt, kData})),
       zero, mono, Ramp(10)},
      {"odd data size", MonoWave(odd), zero, mono, odd},
      {"odd data at the very end without its pad byte",
       Cat({OpenRiff(4 + 24 + 8 + 3), kFmt, Text("data"), Le32(3), Ramp(3)}), zero, mono, Ramp(3)},
      {"RIFF size larger than the file", Cat({OpenRiff(0x7FFFFFFF), kFmt, kData}), zero, mono,
       Ramp(10)},
      {"another RIFF form first", Cat({Riff(kData, "AVI "), MonoWave(Ramp(10))}), zero, mono,
       Ramp(10)},
      {"four channels", Riff(Cat({Chunk("fmt ", Fmt(1, 4, 8000, 32000, 4, 8)), kData})), zero,
       MakeFormat(1, 4, 8000, 32000, 4, 8), Ramp(10)},
      {"7 bits", Riff(Cat({Chunk("fmt ", Fmt(1, 1, 8000, 8000, 1, 7)), kData})), zero,
       MakeFormat(1, 1, 8000, 8000, 1, 7), Ramp(10)},
      {"rate 0", Riff(Cat({Chunk("fmt ", Fmt(1, 1, 0, 0, 1, 8)), kData})), zero,
       MakeFormat(1, 1, 0, 0, 1, 8), Ramp(10)},
      {"one sample", MonoWave(Bytes(1, 77)), zero, mono, Bytes(1, 77)},
  };
  // Each row checks the format against its expected fields, the samples' length and bytes, the
  // header pointing at the storage's block, and the three preset fields cleared.
  for (const Accepted& row : rows) {
    SCOPED_TRACE(row.name);
    Reading reading(row.file, row.before);
    ASSERT_EQ(reading.error, FileError::None) << FileErrorMessage(reading.error);
    ExpectFormat(reading.format, row.expected);
    // The header's length must equal the data chunk's size while the block may be longer, so only
    // the block's first `length` bytes are compared.
    const auto length = static_cast<uint32_t>(row.samples.size());
    EXPECT_EQ(reading.header.dwBufferLength, length);
    EXPECT_EQ(reading.header.lpData, reinterpret_cast<char*>(reading.samples.block.data()));
    EXPECT_EQ(Bytes(reading.samples.block.begin(), reading.samples.block.begin() + length),
              row.samples);
    EXPECT_EQ(reading.header.dwFlags, 0u);
    EXPECT_EQ(reading.header.dwLoops, 0u);
    EXPECT_EQ(reading.header.dwUser, 0u);
  }
}

TEST(ReadWave, GivesAtLeastATwoByteBlock)
{
  // A one-sample file gets length 1 but a two-byte block padded with 128, the middle of the
  // unsigned 8-bit range.
  Reading reading(MonoWave(Bytes(1, 77)));
  ASSERT_EQ(reading.error, FileError::None);
  EXPECT_EQ(reading.header.dwBufferLength, 1u);
  EXPECT_EQ(reading.samples.block, (Bytes{77, 128})) << "the second position is silent";

  Reading exact(MonoWave(Ramp(1000)));
  EXPECT_EQ(exact.samples.block.size(), 1000u) << "the block is the data size";
}

// A document's records for the writer: `length` samples in a larger block.
struct Document {
  // As in the VOC tests, the block has two spare Ramp bytes past `length`; the default format is
  // mono 8-bit PCM at 8000 Hz.
  explicit Document(uint32_t length,
                    const PCMWAVEFORMAT& format = MakeFormat(1, 1, 8000, 8000, 1, 8))
      : format(format), block(Ramp(length + 2))
  {
    header.lpData = reinterpret_cast<char*>(block.data());
    header.dwBufferLength = length;
  }

  alignas(4) PCMWAVEFORMAT format;
  Bytes block;
  alignas(8) WAVEHDR header{};
};

TEST(WriteWave, WritesTheRecordUnchangedAndLSamplesWithAPadByte)
{
  // The record has a non-PCM tag and fields that do not agree with each other, and the writer
  // copies it as it is.
  const Document doc(5, MakeFormat(0x1234, 3, 22050, 7, 5, 0x0107));
  MemoryWriter out;

  ASSERT_EQ(WriteWave(out, doc.format, doc.header), FileError::None);

  // The RIFF size is 36 + 5 + 1 = 42: 4 for the form type, 24 for the fmt chunk, 8 for the data
  // header, 5 samples and the pad byte. The data size stays 5, without the pad.
  const Bytes expected = Cat({Text("RIFF"), Le32(36 + 5 + 1), Text("WAVE"),                 //
                              Text("fmt "), Le32(16), Fmt(0x1234, 3, 22050, 7, 5, 0x0107),  //
                              Text("data"), Le32(5), Ramp(5), Bytes(1, 0)});
  EXPECT_EQ(out.Bytes(), expected);
}

TEST(WriteWave, OddLengthGetsTheRiffSizeWithPad)
{
  const Document doc(1001);
  MemoryWriter out;
  ASSERT_EQ(WriteWave(out, doc.format, doc.header), FileError::None);

  const Bytes& bytes = out.Bytes();
  // With 1001 samples the RIFF size is 36 + 1001 + 1 = 1038 and the file is 8 + 1038 bytes. The
  // data size at offset 12 + 24 + 4 = 40 is 1001, and the last byte is the zero pad.
  ASSERT_EQ(bytes.size(), 8u + 1038u);
  EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 8), Le32(1038));
  EXPECT_EQ(Bytes(bytes.begin() + 40, bytes.begin() + 44), Le32(1001));
  EXPECT_EQ(bytes.back(), 0);
}

TEST(WriteWave, EmptyDocumentWritesAnEmptyDataChunk)
{
  const Document doc(0);
  MemoryWriter out;
  ASSERT_EQ(WriteWave(out, doc.format, doc.header), FileError::None);
  // Length 0 is even, so there is no pad byte: 44 bytes in all, with RIFF size 36.
  EXPECT_EQ(out.Bytes(), Cat({Text("RIFF"), Le32(36), Text("WAVE"), Text("fmt "), Le32(16),
                              Fmt(1, 1, 8000, 8000, 1, 8), Text("data"), Le32(0)}));
}

TEST(WriteWave, WhatItWritesReadsBack)
{
  const Document doc(777, MakeFormat(1, 1, 22050, 22050, 1, 8));
  MemoryWriter out;
  ASSERT_EQ(WriteWave(out, doc.format, doc.header), FileError::None);

  Reading reading(out.Bytes());
  ASSERT_EQ(reading.error, FileError::None);
  ExpectFormat(reading.format, doc.format);
  // The block read back holds exactly the 777 samples, not the two spare bytes of the document's
  // block.
  EXPECT_EQ(reading.samples.block, Bytes(doc.block.begin(), doc.block.begin() + 777));
}

// Which step a write error at each byte of the file hits, and its error.
// The steps write, in this order: the RIFF header (12 bytes), the fmt header
// (8), the format record (16), the fmt size (4), the data header (8), the
// samples (L), the pad byte and the data size (p + 4), the RIFF size (4).
TEST(WriteWave, AWriteErrorAtEachStepGivesThatStepsMessage)
{
  constexpr uint32_t kLength = 5;  // odd, so the data chunk gets a pad byte
  struct Step {
    const char* name;
    uint32_t bytes;
    FileError error;
  };
  // The counts add up to 62 bytes although the file is 8 + 42 = 50: the fmt, data and RIFF sizes
  // are written a second time once known, and the budget counts overwrites. Only budgets 12 to 19,
  // which stop inside the fmt header, give UnableToCommence.
  const std::vector<Step> steps = {
      {"create RIFF chunk", 12, FileError::UnableToSave},
      {"create fmt chunk", 8, FileError::UnableToCommence},
      {"write format", 16, FileError::UnableToSave},
      {"close fmt chunk", 4, FileError::UnableToSave},
      {"create data chunk", 8, FileError::UnableToSave},
      {"write samples", kLength, FileError::UnableToSave},
      {"close data chunk", 1 + 4, FileError::CannotSave},
      {"close RIFF chunk", 4, FileError::CannotSave},
  };
  const Document doc(kLength);
  uint32_t budget = 0;
  for (const Step& step : steps) {
    // The budget grows by one on each inner pass, so each budget from 0 to 61 is tried once, under
    // the step whose bytes it stops.
    for (uint32_t i = 0; i < step.bytes; ++i, ++budget) {
      SCOPED_TRACE(std::string(step.name) + ", budget " + std::to_string(budget));
      MemoryWriter out(budget);
      EXPECT_EQ(WriteWave(out, doc.format, doc.header), step.error);
    }
  }
  // 62 is enough for the whole run, overwrites included.
  MemoryWriter out(budget);
  EXPECT_EQ(WriteWave(out, doc.format, doc.header), FileError::None)
      << "the whole file is " << budget;
}

}  // namespace
