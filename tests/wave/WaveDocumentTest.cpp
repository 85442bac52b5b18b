// The wave document: construction, loading and saving by extension, the
// sample-count rules, the marked block, the title and the rate.
#include "WaveDocument.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentTesting.h"
#include "FileSizeLimit.h"
#include "OpenFiles.h"
#include "TempDir.h"
#include "VocBytes.h"
#include "WaveBytes.h"
#include "WaveFile.h"

namespace {

using namespace vornel::test;

// The document's sample block as bytes, read straight through the header's lpData pointer, so the
// tests see exactly what a device would be handed.
const uint8_t* Samples(TWaveDocument& doc)
{
  return reinterpret_cast<const uint8_t*>(doc.GetBuffer()->Header->lpData);
}

// Copies the first `count` bytes of the sample block; nothing checks `count` against the block's
// size, so each caller stays within what the document holds.
Bytes FirstSamples(TWaveDocument& doc, uint32_t count)
{
  return Bytes(Samples(doc), Samples(doc) + count);
}

// Each test gets a fresh RecordingHost, whose messages, questions and handed buffers the tests
// inspect, and a fresh TempDir for the files they write.
class WaveDocumentTest : public testing::Test {
 protected:
  RecordingHost host;
  TempDir dir;
};

TEST_F(WaveDocumentTest, StartsEmpty)
{
  TWaveDocument doc(host);
  const WaveBuffer& buffer = *doc.GetBuffer();

  EXPECT_EQ(doc.GetName(), "");
  EXPECT_EQ(buffer.SampleCount, 0u);
  EXPECT_EQ(buffer.HasData, 0);
  EXPECT_EQ(doc.HasData(), 0);
  EXPECT_EQ(buffer.Header->dwBufferLength, 0u);
  // Even with no samples and a zero buffer length the document owns a block, so code reading
  // lpData never meets null here.
  EXPECT_NE(buffer.Header->lpData, nullptr) << "a 2-byte block";
  const MarkedBlock& block = *doc.GetMarkedBlock();
  EXPECT_EQ(block.Left, 0u);
  EXPECT_EQ(block.Right, 0u);
  EXPECT_EQ(block.Marked, 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WaveDocumentTest, ConstructedWithAPathLoadsTheFile)
{
  const std::string path = dir.File("BELL.WAV");
  WriteBytes(path, MonoWave(Ramp(1000), 22050));

  TWaveDocument doc(host, path.c_str());

  EXPECT_EQ(doc.GetName(), path);
  EXPECT_EQ(doc.HasData(), 1);
  // 1000 data bytes give 998 samples: SampleCount runs two below the data length, as the
  // sample-count test pins down.
  EXPECT_EQ(doc.GetBuffer()->SampleCount, 998u);
  EXPECT_EQ(doc.GetBuffer()->Header->dwBufferLength, 1000u);
  EXPECT_EQ(doc.GetSampleRate(), 22050u);
  EXPECT_EQ(FirstSamples(doc, 1000), Ramp(1000));
}

TEST_F(WaveDocumentTest, LoadWithoutAPathOnlyNamesItUntitled)
{
  const std::string path = dir.File("BELL.WAV");
  WriteBytes(path, MonoWave(Ramp(100)));
  TWaveDocument doc(host);
  ASSERT_EQ(doc.Load(path.c_str()), 1);
  // A snapshot of name, samples and header after a good load, so the bare Load below can be
  // compared field by field.
  const DocumentState loaded(doc);

  // Load with no path returns 0 and, per the expectation below, only renames the document to
  // Untitled; samples and header stay as loaded and no message is shown.
  EXPECT_EQ(doc.Load(), 0);

  DocumentState expected = loaded;
  expected.name = "Untitled";
  EXPECT_TRUE(DocumentState(doc) == expected);
  EXPECT_TRUE(host.messages.empty());
}

// The name's extension, in any letter case, selects the reader; a dot in a
// folder or before the last extension does not count.
TEST_F(WaveDocumentTest, LoadChoosesTheReaderByTheExtension)
{
  struct Row {
    const char* name;
    const char* file;  // inside the test folder
    Bytes contents;
    uint32_t sampleCount;
  };
  // Ramp(1002) in the VOC container yields 1000 samples, the same two-below rule as 1000 wave
  // bytes giving 998.
  const Bytes wave = MonoWave(Ramp(1000));
  const Bytes voc = MonoVoc(Ramp(1002));
  const std::vector<Row> rows = {
      {"upper-case .WAV", "BELL.WAV", wave, 998},
      {"lower-case .wav", "bell.wav", wave, 998},
      {"mixed-case .Wav", "Bell.Wav", wave, 998},
      {"lower-case .voc", "bell.voc", voc, 1000},
      {"a folder named like a wave file", "SOUNDS.WAVES/BELL.VOC", voc, 1000},
      {"only the last extension counts", "X.WAV.VOC", voc, 1000},
      {"no extension loads nothing", "BELL", wave, 0},
      {"another last extension loads nothing", "BELL.WAV.BAK", wave, 0},
      {"an extension of a folder loads nothing", "SOUNDS.WAV/BELL", wave, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = dir.File(row.file);
    // Rows whose file lies in a folder need that folder before WriteBytes; for the others the
    // parent is the test folder itself, which already exists.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteBytes(path, row.contents);
    TWaveDocument doc(host);

    // Rows whose extension picks no reader still expect Load to return 1 with HasData set; only
    // their SampleCount of 0 tells them apart.
    EXPECT_EQ(doc.Load(path.c_str()), 1);
    EXPECT_EQ(doc.HasData(), 1);
    EXPECT_EQ(doc.GetBuffer()->SampleCount, row.sampleCount);
    EXPECT_EQ(doc.GetName(), path);
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WaveDocumentTest, SampleCountIsTwoLessThanTheDataBytes)
{
  struct Row {
    uint32_t dataBytes;
    uint32_t sampleCount;
  };
  // Each row pairs data bytes with expected samples: 1000 gives 998 and 3 gives 1 by the two-below
  // rule, while 2 and 1 bytes both stop at 0 instead of wrapping the unsigned count.
  for (const Row& row : std::vector<Row>{{1000, 998}, {1001, 999}, {3, 1}, {2, 0}, {1, 0}}) {
    SCOPED_TRACE("data bytes " + std::to_string(row.dataBytes));
    const std::string path = dir.File("N.WAV");
    WriteBytes(path, MonoWave(Ramp(row.dataBytes)));
    TWaveDocument doc(host);

    ASSERT_EQ(doc.Load(path.c_str()), 1);
    EXPECT_EQ(doc.GetBuffer()->SampleCount, row.sampleCount);
    EXPECT_EQ(doc.GetBuffer()->Header->dwBufferLength, row.dataBytes);
    // Positions N and N + 1 exist: the block holds N + 2 bytes.
    EXPECT_EQ(FirstSamples(doc, row.sampleCount + 2).size(), row.sampleCount + 2);
  }
}

// One bad file: its row name, its bytes, and the single message the host must receive when loading
// it.
struct LoadFailure {
  const char* name;
  Bytes file;
  const char* message;
};

TEST_F(WaveDocumentTest, AFailedLoadShowsOneMessageAndLeavesNoFileOpen)
{
  // Each row breaks one rule the reader checks: the wrong container, two channels, 16-bit samples,
  // no data chunk, and a data chunk that claims 50 bytes but holds 20.
  const std::vector<LoadFailure> rows = {
      {"not a wave file", Text("MThd this is a MIDI file"),
       FileErrorMessage(FileError::NotWaveAudio)},
      {"stereo", Riff(Cat({Chunk("fmt ", Fmt(1, 2, 8000, 16000, 2, 8)), Chunk("data", Ramp(8))})),
       FileErrorMessage(FileError::Stereo)},
      {"16 bits", Riff(Cat({Chunk("fmt ", Fmt(1, 1, 8000, 16000, 2, 16)), Chunk("data", Ramp(8))})),
       FileErrorMessage(FileError::SixteenBit)},
      {"no data", Riff(Chunk("fmt ", MonoFmt())), FileErrorMessage(FileError::NoWaveformData)},
      {"data cut off",
       Cat({Text("RIFF"), Le32(100), Text("WAVE"), Chunk("fmt ", MonoFmt()), Text("data"), Le32(50),
            Ramp(20)}),
       FileErrorMessage(FileError::UnreadableWaveSamples)},
  };
  for (const LoadFailure& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = dir.File("BAD.WAV");
    WriteBytes(path, row.file);
    // The host is shared across the loop, so its messages are cleared per row and each row checks
    // exactly its own one message.
    host.messages.clear();
    TWaveDocument doc(host);

    EXPECT_EQ(doc.Load(path.c_str()), 0);

    EXPECT_EQ(host.messages, std::vector<std::string>{row.message});
    EXPECT_EQ(doc.HasData(), 0);
    // IsOpen confirms the failed load closed the file again, whichever check stopped it.
    EXPECT_FALSE(IsOpen(path));
  }
}

TEST_F(WaveDocumentTest, AMissingFileCannotBeOpened)
{
  TWaveDocument doc(host);
  EXPECT_EQ(doc.Load(dir.File("GONE.WAV").c_str()), 0);
  EXPECT_EQ(host.messages, std::vector<std::string>{FileErrorMessage(FileError::WaveUnableToOpen)});
}

TEST_F(WaveDocumentTest, LoadWaveWithoutAPathFailsSilently)
{
  TWaveDocument doc(host);
  // A null path given to LoadWave returns 0 with no message, unlike the missing file above, which
  // reports one.
  EXPECT_EQ(doc.LoadWave(nullptr), 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WaveDocumentTest, AWriteProtectedFileLoads)
{
  namespace fs = std::filesystem;
  const std::string path = dir.File("LOCKED.WAV");
  WriteBytes(path, MonoWave(Ramp(100)));
  // Removing every write bit makes the file read-only, so the load must succeed without asking for
  // write access.
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  TWaveDocument doc(host);

  EXPECT_EQ(doc.Load(path.c_str()), 1);
  EXPECT_EQ(doc.GetBuffer()->SampleCount, 98u);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WaveDocumentTest, SavesWhatItLoadedByteForByte)
{
  const std::string original = dir.File("IN.WAV");
  const Bytes file = MonoWave(Ramp(1001), 8000);
  WriteBytes(original, file);
  TWaveDocument doc(host, original.c_str());
  const std::string copy = dir.File("OUT.WAV");

  // Saving under another name also renames the document to that path.
  EXPECT_EQ(doc.Save(copy.c_str()), SaveResult::Saved);

  EXPECT_EQ(doc.GetName(), copy);
  const Bytes saved = ReadBytes(copy);
  EXPECT_EQ(saved, file);
  // The RIFF length field at bytes 4 to 8 counts everything after the first 8 bytes, so this
  // 1046-byte file carries 1038 there.
  ASSERT_EQ(saved.size(), 8u + 1038u);
  EXPECT_EQ(Bytes(saved.begin() + 4, saved.begin() + 8), Le32(1038));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WaveDocumentTest, SavingDropsExtraChunks)
{
  const std::string path = dir.File("LIST.WAV");
  const Bytes list = Chunk("LIST", Text("INFOjunk"));
  WriteBytes(
      path,
      Riff(Cat({list, Chunk("fmt ", Cat({MonoFmt(), Le16(0)})), list, Chunk("data", Ramp(11))})));
  TWaveDocument doc(host, path.c_str());

  EXPECT_EQ(doc.Save(), SaveResult::Saved);

  EXPECT_EQ(ReadBytes(path), MonoWave(Ramp(11)));
}

TEST_F(WaveDocumentTest, SavesDocumentsOfSeveralMegabytes)
{
  // Five MiB plus 3 bytes: an odd data length of several megabytes, whose sample count is kBytes -
  // 2 like any other.
  constexpr uint32_t kBytes = 5 * 1024 * 1024 + 3;
  const std::string path = dir.File("BIG.WAV");
  const Bytes file = MonoWave(Ramp(kBytes));
  WriteBytes(path, file);
  TWaveDocument doc(host, path.c_str());
  ASSERT_EQ(doc.GetBuffer()->SampleCount, kBytes - 2);
  const std::string copy = dir.File("COPY.WAV");

  ASSERT_EQ(doc.Save(copy.c_str()), SaveResult::Saved);

  EXPECT_TRUE(ReadBytes(copy) == file);
}

TEST_F(WaveDocumentTest, UntitledAsksForANameAndCancelWritesNothing)
{
  TWaveDocument doc(host);
  // A bare Load on an empty document only names it Untitled, which makes the Save below ask the
  // host for a name.
  doc.Load();

  // The fixture host has no saveName set, and the test expects that to cancel: one question, no
  // file written, the name unchanged.
  EXPECT_EQ(doc.Save(), SaveResult::Cancelled);

  EXPECT_EQ(host.questions, 1);
  EXPECT_EQ(doc.GetName(), "Untitled");
  EXPECT_TRUE(dir.Names().empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WaveDocumentTest, UntitledIsSavedUnderTheChosenName)
{
  TWaveDocument doc(host);
  // The format is set to mono 8-bit at 11025 per second so the header written for zero samples
  // equals MonoWave({}).
  doc.GetBuffer()->Format->wf = WAVEFORMAT{1, 1, 11025, 11025, 1};
  doc.GetBuffer()->Format->wBitsPerSample = 8;
  doc.Load();
  host.saveName = dir.File("NEW.WAV");

  EXPECT_EQ(doc.Save(), SaveResult::Saved);

  EXPECT_EQ(host.questions, 1);
  EXPECT_EQ(doc.GetName(), host.saveName);
  EXPECT_EQ(ReadBytes(host.saveName), MonoWave({}));
}

// The name's extension, in any letter case, selects the writer; a name of
// neither kind fails without a message and writes nothing.
TEST_F(WaveDocumentTest, SaveChoosesTheWriterByTheExtension)
{
  struct Row {
    const char* name;
    const char* file;  // inside the test folder
    SaveResult result;
    const char* start;  // how the written file starts; nullptr for none
  };
  const std::vector<Row> rows = {
      {"lower-case .wav", "sound.wav", SaveResult::Saved, "RIFF"},
      {"mixed-case .Voc", "Sound.Voc", SaveResult::Saved, "Creative Voice File"},
      {"a folder named like a wave file", "SOUNDS.WAVES/BELL.VOC", SaveResult::Saved,
       "Creative Voice File"},
      {"only the last extension counts", "X.VOC.WAV", SaveResult::Saved, "RIFF"},
      {"another extension", "SOUND.WAV.BAK", SaveResult::Failed, nullptr},
      {"no extension", "SOUND", SaveResult::Failed, nullptr},
  };
  std::filesystem::create_directories(dir.File("SOUNDS.WAVES"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TWaveDocument doc(host);
    const std::string path = dir.File(row.file);

    // Every row renames the document to the path, even the rows that fail; a failure writes no
    // file, asks nothing and shows no message.
    EXPECT_EQ(doc.Save(path.c_str()), row.result);

    EXPECT_EQ(doc.GetName(), path);
    if (row.start == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(path));
    } else {
      const Bytes written = ReadBytes(path);
      // Only the first strlen(row.start) bytes are compared: the RIFF tag of a wave file, or the
      // text at the front of a VOC file.
      EXPECT_EQ(Bytes(written.begin(), written.begin() + std::strlen(row.start)), Text(row.start));
    }
  }
  EXPECT_EQ(host.questions, 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WaveDocumentTest, AFileThatCannotBeCreatedIsReported)
{
  const std::string path = dir.File("IN.WAV");
  WriteBytes(path, MonoWave(Ramp(10)));
  TWaveDocument doc(host, path.c_str());
  const std::string target = dir.File("NO-SUCH-DIR/OUT.WAV");
  // A failed SaveWave still takes the new name but keeps samples and header, so only the name
  // differs from the loaded state.
  DocumentState expected(doc);
  expected.name = target;

  EXPECT_EQ(doc.SaveWave(target.c_str()), 0);

  EXPECT_EQ(host.messages,
            std::vector<std::string>{FileErrorMessage(FileError::UnableToOpenForSaving)});
  EXPECT_TRUE(DocumentState(doc) == expected);
}

#ifndef _WIN32
TEST_F(WaveDocumentTest, ASaveThatFailsMidwayKeepsThePreviousFile)
{
  const std::string path = dir.File("KEEP.WAV");
  const Bytes previous = MonoWave(Ramp(100));
  WriteBytes(path, previous);
  const std::string bigPath = dir.File("BIG.WAV");
  WriteBytes(bigPath, MonoWave(Ramp(50000)));
  TWaveDocument doc(host, bigPath.c_str());
  DocumentState expected(doc);
  expected.name = path;
  int result;
  {
    // FileSizeLimit caps how large a file may grow while it is in scope; 50000 samples cannot fit
    // under 20000 bytes, so the write fails partway. The braces end the cap before the checks read
    // files back.
    FileSizeLimit diskFull(20000);
    result = doc.SaveWave(path.c_str());
  }

  EXPECT_EQ(result, 0);
  EXPECT_EQ(host.messages, std::vector<std::string>{FileErrorMessage(FileError::UnableToSave)});
  // KEEP.WAV is still byte for byte what it was, and afterwards the folder holds only KEEP.WAV and
  // BIG.WAV.
  EXPECT_EQ(ReadBytes(path), previous);
  EXPECT_TRUE(DocumentState(doc) == expected);
  EXPECT_FALSE(IsOpen(path));
  EXPECT_EQ(dir.Names().size(), 2u) << "no partly written file is left beside them";
}
#endif

TEST_F(WaveDocumentTest, SetMarkedBlockOrdersTheEnds)
{
  TWaveDocument doc(host);
  // Ends given in reverse order are swapped so Left never exceeds Right; Marked passes through
  // unchanged.
  doc.SetMarkedBlock(MarkedBlock{500, 100, 0});
  EXPECT_EQ(doc.GetMarkedBlock()->Left, 100u);
  EXPECT_EQ(doc.GetMarkedBlock()->Right, 500u);
  EXPECT_EQ(doc.GetMarkedBlock()->Marked, 0);

  // 0xFFFFFFFF stays on the right: read as signed it would be -1 and would sort before 7.
  doc.SetMarkedBlock(MarkedBlock{7, 0xFFFFFFFF, 1});
  EXPECT_EQ(doc.GetMarkedBlock()->Left, 7u);
  EXPECT_EQ(doc.GetMarkedBlock()->Right, 0xFFFFFFFFu) << "the comparison is unsigned";
  EXPECT_EQ(doc.GetMarkedBlock()->Marked, 1);
}

TEST_F(WaveDocumentTest, TheMarkedBlockIsTheDocumentsOwnRecord)
{
  TWaveDocument doc(host);
  // GetMarkedBlock points into the document itself, so a write through it is seen by the next
  // call.
  doc.GetMarkedBlock()->Right = 42;
  EXPECT_EQ(doc.GetMarkedBlock()->Right, 42u);
}

TEST_F(WaveDocumentTest, SetSampleRateRelabelsInThirtyTwoBits)
{
  struct Row {
    const char* name;
    uint16_t channels;
    uint16_t bits;
    uint32_t rate;
    uint32_t avgBytes;
  };
  // nAvgBytesPerSec is rate times channels times whole bytes per sample, kept in 32 bits: 44100 x
  // 2 x 2 = 176400; 7 bits give 7 / 8 = 0 bytes; 0x40000000 x 2 x 2 = 2^32, which wraps to 0.
  const std::vector<Row> rows = {
      {"mono 8-bit", 1, 8, 22050, 22050},
      {"stereo 16-bit", 2, 16, 44100, 176400},
      {"7 bits count as 0 bytes", 1, 7, 8000, 0},
      {"wraps at 32 bits", 2, 16, 0x40000000, 0},
  };
  const std::string path = dir.File("RATE.WAV");
  WriteBytes(path, MonoWave(Ramp(100)));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TWaveDocument doc(host, path.c_str());
    doc.GetBuffer()->Format->wf.nChannels = row.channels;
    doc.GetBuffer()->Format->wBitsPerSample = row.bits;
    DocumentState expected(doc);

    doc.SetSampleRate(row.rate);

    EXPECT_EQ(doc.GetSampleRate(), row.rate);
    EXPECT_EQ(doc.GetBuffer()->Format->wf.nAvgBytesPerSec, row.avgBytes);
    const DocumentState after(doc);
    // Only the format is relabelled: the samples and the wave header stay exactly as before.
    EXPECT_EQ(after.samples, expected.samples);
    EXPECT_EQ(after.header, expected.header);
  }
}

TEST_F(WaveDocumentTest, TitleIsTheFileNameWithoutFolder)
{
  struct Row {
    const char* name;
    const char* title;
  };
  // The title is whatever follows the last backslash, slash or colon; a name with none of these is
  // its own title, and an empty name gives an empty title.
  const std::vector<Row> rows = {
      {"C:\\SOUNDS\\BELL.WAV", "BELL.WAV"}, {"C:BELL.VOC", "BELL.VOC"}, {"BELL.WAV", "BELL.WAV"},
      {"/tmp/sounds/BELL.WAV", "BELL.WAV"}, {"Untitled", "Untitled"},   {"", ""},
  };
  TWaveDocument doc(host);
  for (const Row& row : rows) {
    doc.SetName(row.name);
    EXPECT_EQ(doc.GetTitle(), row.title) << row.name;
  }
}

TEST_F(WaveDocumentTest, ResizeSamplesMovesLpDataAndKeepsTheSamples)
{
  const std::string path = dir.File("GROW.WAV");
  WriteBytes(path, MonoWave(Ramp(100)));
  TWaveDocument doc(host, path.c_str());

  // Growing to 4 MiB returns the new block and points lpData at it, carrying over the first 100
  // loaded bytes.
  uint8_t* block = doc.ResizeSamples(4 * 1024 * 1024);

  ASSERT_NE(block, nullptr);
  EXPECT_EQ(doc.GetBuffer()->Header->lpData, reinterpret_cast<char*>(block));
  EXPECT_EQ(FirstSamples(doc, 100), Ramp(100));
  // Writing the last byte checks that the block really spans the requested size.
  block[4 * 1024 * 1024 - 1] = 1;
}

TEST_F(WaveDocumentTest, PlayAndRecordHandTheDocumentsBufferToTheDevice)
{
  TWaveDocument doc(host);
  // The host's device answer is set to 7, and it records each operation name along with the buffer
  // it was given.
  host.deviceResult = 7;

  EXPECT_EQ(doc.Play(), 7);
  EXPECT_EQ(doc.Record(), 7);

  using Handed = std::pair<std::string, WaveBuffer*>;
  // Both calls hand over the document's own WaveBuffer, the same pointer GetBuffer returns, first
  // for play and then for record.
  EXPECT_EQ(host.handed,
            (std::vector<Handed>{{"play", doc.GetBuffer()}, {"record", doc.GetBuffer()}}));
}

// A program without a wave device (the command-line tool) keeps the host's
// answers of a machine without sound devices.
TEST_F(WaveDocumentTest, WithoutAWaveDeviceNothingPlaysOrRecords)
{
  // SilentHost overrides only the message and save-name calls, so Play and Record reach
  // DocumentHost's own device answers, which the test expects to be 5 and 11.
  class SilentHost : public DocumentHost {
   public:
    void ShowMessage(const char*) override {}
    bool AskSaveName(std::string&) override { return false; }
  } silent;
  TWaveDocument doc(silent);

  EXPECT_EQ(doc.Play(), 5);
  EXPECT_EQ(doc.Record(), 11);
}

}  // namespace
