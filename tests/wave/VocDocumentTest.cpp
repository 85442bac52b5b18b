// A document loading and saving VOC files: the sample-count rules, the
// messages it shows, the rate through the time constant, and saves that
// replace a file only when written whole.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentTesting.h"
#include "FileSizeLimit.h"
#include "OpenFiles.h"
#include "TempDir.h"
#include "VocBytes.h"
#include "VocFile.h"
#include "WaveDocument.h"

namespace {

using namespace vornel::test;

// The count may exceed SampleCount (1002 against 1000 below) to read the two positions past the
// samples. It must stay within dwBufferLength.
Bytes FirstSamples(TWaveDocument& doc, uint32_t count)
{
  const auto* data = reinterpret_cast<const uint8_t*>(doc.GetBuffer()->Header->lpData);
  return Bytes(data, data + count);
}

class VocDocumentTest : public testing::Test {
 protected:
  RecordingHost host;
  TempDir dir;
};

TEST_F(VocDocumentTest, LoadsTheFileAndItsRate)
{
  const std::string path = dir.File("BELL.VOC");
  // The second argument, 131, is the time constant written into the file. The document reads it
  // back as 8000 per second.
  WriteBytes(path, MonoVoc(Ramp(1002), 131));  // a file of 1035 bytes
  TWaveDocument doc(host);

  ASSERT_EQ(doc.Load(path.c_str()), 1);

  const WaveBuffer& buffer = *doc.GetBuffer();
  EXPECT_EQ(buffer.HasData, 1);
  EXPECT_EQ(buffer.Header->dwBufferLength, 1002u) << "file size - 33";
  EXPECT_EQ(buffer.SampleCount, 1000u) << "file size - 35";
  EXPECT_EQ(buffer.Format->wf.wFormatTag, 1);
  EXPECT_EQ(buffer.Format->wf.nChannels, 1);
  EXPECT_EQ(doc.GetSampleRate(), 8000u);
  // For 8-bit mono, one byte makes one sample, so the byte rate equals the sample rate and each
  // block is one byte.
  EXPECT_EQ(buffer.Format->wf.nAvgBytesPerSec, 8000u);
  EXPECT_EQ(buffer.Format->wf.nBlockAlign, 1);
  EXPECT_EQ(buffer.Format->wBitsPerSample, 8);
  EXPECT_EQ(FirstSamples(doc, 1002), Ramp(1002));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VocDocumentTest, LoadVocSetsHasDataItself)
{
  const std::string path = dir.File("BELL.VOC");
  WriteBytes(path, MonoVoc(Ramp(10)));
  TWaveDocument doc(host);

  // LoadVoc marks the document as holding data by itself, without going through Load. A 10-byte
  // data block gives 8 samples.
  ASSERT_EQ(doc.LoadVoc(path.c_str()), 1);

  EXPECT_EQ(doc.HasData(), 1);
  EXPECT_EQ(doc.GetBuffer()->SampleCount, 8u);
}

TEST_F(VocDocumentTest, LoadVocWithoutAPathFailsSilently)
{
  TWaveDocument doc(host);
  // A null path returns 0 before any file work and shows nothing.
  EXPECT_EQ(doc.LoadVoc(nullptr), 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VocDocumentTest, AFailedLoadShowsItsMessagesAndLeavesNoFileOpen)
{
  struct Row {
    const char* name;
    Bytes file;
    std::vector<std::string> messages;
  };
  // A file that is not VOC shows two messages, the second being the file's leading characters. A
  // data block whose header makes the file exactly 33 bytes leaves nothing to hold, and is
  // reported as no memory.
  const std::vector<Row> rows = {
      {"not a VOC file: the characters read follow",
       Cat({Text("MThd this is a MIDI file"), Bytes(20, 0)}),
       {FileErrorMessage(FileError::NotVoc), "MThd this is a MIDI"}},
      {"extended first block",
       Cat({VocFileHeader(), VocBlockHeader(8, 4, 0), Ramp(10)}),
       {FileErrorMessage(FileError::VocCannotDecode)}},
      {"exactly 33 bytes",
       Cat({VocFileHeader(), VocBlockHeader(1, 2, 166), Bytes{0}}),
       {FileErrorMessage(FileError::NoMemory)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = dir.File("BAD.VOC");
    WriteBytes(path, row.file);
    host.messages.clear();
    TWaveDocument doc(host);

    EXPECT_EQ(doc.Load(path.c_str()), 0);

    EXPECT_EQ(host.messages, row.messages);
    EXPECT_EQ(doc.HasData(), 0);
    // After every failure, no file handle on the path may remain open.
    EXPECT_FALSE(IsOpen(path));
  }
}

TEST_F(VocDocumentTest, AMissingFileCannotBeOpened)
{
  TWaveDocument doc(host);
  EXPECT_EQ(doc.Load(dir.File("GONE.VOC").c_str()), 0);
  EXPECT_EQ(host.messages, std::vector<std::string>{FileErrorMessage(FileError::VocUnableToOpen)});
}

TEST_F(VocDocumentTest, SavedUnchangedItReadsBackTheSame)
{
  const std::string path = dir.File("IN.VOC");
  const Bytes file = MonoVoc(Ramp(1002), 131);
  WriteBytes(path, file);
  // Constructing with a path loads the file.
  TWaveDocument doc(host, path.c_str());
  const std::string copy = dir.File("OUT.VOC");

  ASSERT_EQ(doc.Save(copy.c_str()), SaveResult::Saved);

  // A successful save also renames the document to the new path.
  EXPECT_EQ(doc.GetName(), copy);
  EXPECT_EQ(ReadBytes(copy), file);
  TWaveDocument again(host, copy.c_str());
  EXPECT_EQ(again.GetBuffer()->Header->dwBufferLength, 1002u);
  EXPECT_EQ(again.GetBuffer()->SampleCount, 1000u);
  EXPECT_EQ(FirstSamples(again, 1002), Ramp(1002));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VocDocumentTest, SavesTheSamplesOfTheEditedLength)
{
  const std::string path = dir.File("IN.VOC");
  WriteBytes(path, MonoVoc(Ramp(1002)));
  TWaveDocument doc(host, path.c_str());
  // What a length change to 1000 samples leaves in the header.
  doc.GetBuffer()->Header->dwBufferLength = 1000;
  doc.GetBuffer()->Header->dwBytesRecorded = 1000;

  ASSERT_EQ(doc.SaveVoc(dir.File("OUT.VOC").c_str()), 1);

  EXPECT_EQ(ReadBytes(dir.File("OUT.VOC")).size(), 1033u);
}

TEST_F(VocDocumentTest, AWaveFileSavedAsVocKeepsItsSamplesAtTheTimeConstantsRate)
{
  struct Row {
    uint32_t rate;      // of the wave file
    uint32_t readBack;  // of the VOC file written from it
  };
  // Each wave rate is written as the time constant nearest to it. Reading back gives that
  // constant's rate, so 11025 comes back as 11111.
  const std::vector<Row> rows = {
      {11025, 11111},
      {8000, 8000},
      {22050, 22222},
      {44100, 45454},
      // Rates no time constant expresses get the slowest one.
      {3000, 3906},
      {0, 3906},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("rate " + std::to_string(row.rate));
    const std::string wave = dir.File("IN.WAV");
    WriteBytes(wave, MonoWave(Ramp(501), row.rate));
    TWaveDocument doc(host, wave.c_str());
    const std::string voc = dir.File("OUT.VOC");

    ASSERT_EQ(doc.Save(voc.c_str()), SaveResult::Saved);

    TWaveDocument again(host, voc.c_str());
    EXPECT_EQ(again.GetSampleRate(), row.readBack);
    // 501 data bytes give 499 samples, and the ramp's bytes survive the conversion unchanged.
    EXPECT_EQ(again.GetBuffer()->SampleCount, 499u);
    EXPECT_EQ(FirstSamples(again, 501), Ramp(501));
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VocDocumentTest, AFileThatCannotBeCreatedIsReported)
{
  const std::string path = dir.File("IN.VOC");
  WriteBytes(path, MonoVoc(Ramp(10)));
  TWaveDocument doc(host, path.c_str());
  // The directory does not exist, so the VOC file cannot be created.
  const std::string target = dir.File("NO-SUCH-DIR/OUT.VOC");
  DocumentState expected(doc);
  // The expected state takes the new name even though the save fails: only the name may change.
  expected.name = target;

  EXPECT_EQ(doc.SaveVoc(target.c_str()), 0);

  EXPECT_EQ(host.messages,
            std::vector<std::string>{FileErrorMessage(FileError::UnableToOpenForSaving)});
  EXPECT_TRUE(DocumentState(doc) == expected);
}

#ifndef _WIN32
// FileSizeLimit is used only on systems other than Windows.
TEST_F(VocDocumentTest, ASaveThatFailsMidwayKeepsThePreviousFile)
{
  const std::string path = dir.File("KEEP.VOC");
  const Bytes previous = MonoVoc(Ramp(100));
  WriteBytes(path, previous);
  const std::string bigPath = dir.File("BIG.VOC");
  WriteBytes(bigPath, MonoVoc(Ramp(50000)));
  TWaveDocument doc(host, bigPath.c_str());
  DocumentState expected(doc);
  expected.name = path;
  int result;
  {
    // The limit applies only within this block. A 50000-sample file cannot fit into 20000 bytes,
    // so the write fails partway.
    FileSizeLimit diskFull(20000);
    result = doc.SaveVoc(path.c_str());
  }

  EXPECT_EQ(result, 0);
  EXPECT_EQ(host.messages, std::vector<std::string>{FileErrorMessage(FileError::VocSaveError)});
  // The file that was already at the path keeps its exact previous bytes.
  EXPECT_EQ(ReadBytes(path), previous);
  EXPECT_TRUE(DocumentState(doc) == expected);
  EXPECT_FALSE(IsOpen(path));
  // Only KEEP.VOC and BIG.VOC remain, so the failed save left no extra file in the directory.
  EXPECT_EQ(dir.Names().size(), 2u) << "no partly written file is left beside them";
}
#endif

}  // namespace
