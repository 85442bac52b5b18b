// Interchange with sox: files the document writes are read by sox, and files
// sox makes are loaded by the document.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentTesting.h"
#include "TempDir.h"
#include "VocBytes.h"
#include "WaveBytes.h"
#include "WaveFile.h"

namespace {

using namespace vornel::test;

// Runs a shell command and returns its standard output; fails the test when
// the command fails.
Bytes Shell(const std::string& command)
{
  // Collects everything the command writes to standard output. The appended "2>/dev/null" drops
  // standard error, so diagnostics from sox never end up in the returned bytes.
  Bytes output;
  std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  // If the pipe cannot be opened, the test failure is recorded and an empty result is returned.
  // Callers comparing against expected bytes then fail too, instead of crashing.
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return output;
  }
  // Reads in 64 KiB chunks until fread returns 0, at end of output or on a read error. Each chunk
  // is appended whole, so the output keeps its byte order.
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    output.insert(output.end(), buffer, buffer + n);
  // pclose reports the command's exit status. A non-zero status marks the test failed, but the
  // output read so far is still returned.
  EXPECT_EQ(pclose(pipe), 0) << command;
  return output;
}

// Strips trailing newlines and carriage returns, so a "sox --i" answer such as "11025\n" compares
// equal to the bare string "11025".
std::string ShellText(const std::string& command)
{
  const Bytes output = Shell(command);
  std::string text(output.begin(), output.end());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Single quotes keep the temporary directory's path as one shell word, even if it contains spaces.
std::string Quoted(const std::string& path)
{
  return "'" + path + "'";
}

// host collects every message the document shows. dir gives each test its own temporary directory
// for the files passed between the document and sox.
class SoxTest : public testing::Test {
 protected:
  RecordingHost host;
  TempDir dir;
};

// A 1001-sample ramp at 11025 per second is loaded, then saved under another name. sox must then
// describe the saved file exactly as it was made and decode the same samples.
TEST_F(SoxTest, ReadsWhatTheDocumentWrites)
{
  const std::string in = dir.File("IN.WAV");
  const Bytes samples = Ramp(1001);
  WriteBytes(in, MonoWave(samples, 11025));
  TWaveDocument doc(host, in.c_str());
  const std::string out = dir.File("OUT.WAV");
  ASSERT_EQ(doc.Save(out.c_str()), SaveResult::Saved);

  EXPECT_EQ(ShellText("sox --i -t " + Quoted(out)), "wav");
  EXPECT_EQ(ShellText("sox --i -r " + Quoted(out)), "11025");
  EXPECT_EQ(ShellText("sox --i -c " + Quoted(out)), "1");
  EXPECT_EQ(ShellText("sox --i -b " + Quoted(out)), "8");
  EXPECT_EQ(ShellText("sox --i -s " + Quoted(out)), "1001");
  EXPECT_EQ(ShellText("sox --i -e " + Quoted(out)), "Unsigned Integer PCM");
  // "-t raw -" makes sox write only the decoded sample bytes to standard output, with no header,
  // so they can be compared byte for byte with the ramp.
  EXPECT_EQ(Shell("sox " + Quoted(out) + " -t raw -"), samples);
}

TEST_F(SoxTest, LoadsWhatSoxMakes)
{
  struct Row {
    const char* name;
    const char* effect;  // sox arguments after the output file
    uint32_t rate;
  };
  // Each row makes a different rate and length. The 0.0999 s square wave gives a length that is
  // not a round number of samples.
  const std::vector<Row> rows = {
      {"tone at 8000", "synth 0.1 sine 440", 8000},
      {"odd length at 11025", "synth 0.0999 square 300", 11025},
      {"a second of noise at 22050", "synth 1 whitenoise", 22050},
      {"short tone at 44100", "synth 0.05 sine 1000", 44100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = dir.File("SOX.WAV");
    // "-n" gives sox no input file; the synth effect generates the sound. "-b 8 -c 1" makes it
    // 8-bit mono, which the document can edit.
    Shell("sox -n -r " + std::to_string(row.rate) + " -b 8 -c 1 " + Quoted(path) + " " +
          row.effect);
    // sox's own decoding of the file it made is the reference for what the document must hold.
    const Bytes samples = Shell("sox " + Quoted(path) + " -t raw -");
    const auto length = static_cast<uint32_t>(samples.size());
    // The document's sample count is expected to be the data length minus 2, so at least 3 bytes
    // are needed for that count to be positive.
    ASSERT_GT(length, 2u);

    TWaveDocument doc(host);
    ASSERT_EQ(doc.Load(path.c_str()), 1);

    const WaveBuffer& buffer = *doc.GetBuffer();
    // The buffer holds every data byte, but the document counts two fewer samples. For example, an
    // 800-byte data chunk would give a SampleCount of 798.
    EXPECT_EQ(buffer.Header->dwBufferLength, length);
    EXPECT_EQ(buffer.SampleCount, length - 2);
    EXPECT_EQ(buffer.Format->wf.wFormatTag, 1);
    EXPECT_EQ(buffer.Format->wf.nChannels, 1);
    EXPECT_EQ(buffer.Format->wf.nSamplesPerSec, row.rate);
    EXPECT_EQ(buffer.Format->wBitsPerSample, 8);
    const auto* data = reinterpret_cast<const uint8_t*>(buffer.Header->lpData);
    // All length bytes are compared, including the two positions past SampleCount, so those must
    // also hold sox's data.
    EXPECT_EQ(Bytes(data, data + length), samples);
  }
  // Across all four rows, loading showed no message at all.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SoxTest, RefusesSoxFilesItCannotEdit)
{
  struct Row {
    const char* format;  // sox output options
    const char* message;
  };
  // Each format that the document loads but cannot edit maps to exactly one error message: stereo,
  // 16-bit, and a-law encoded.
  const std::vector<Row> rows = {
      {"-b 8 -c 2", FileErrorMessage(FileError::Stereo)},
      {"-b 16 -c 1", FileErrorMessage(FileError::SixteenBit)},
      {"-e a-law -c 1", FileErrorMessage(FileError::CannotDecode)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.format);
    const std::string path = dir.File("SOX.WAV");
    Shell("sox -n -r 8000 " + std::string(row.format) + " " + Quoted(path) + " synth 0.1 sine 440");
    // Messages are cleared per row, so each row is checked only against the message its own file
    // produced.
    host.messages.clear();
    TWaveDocument doc(host);

    EXPECT_EQ(doc.Load(path.c_str()), 0);
    EXPECT_EQ(host.messages, std::vector<std::string>{row.message});
  }
}

// The same round trip as the wave test, but saving as VOC. The output name's extension is what
// selects the VOC format here.
TEST_F(SoxTest, ReadsTheVocFilesTheDocumentWrites)
{
  const std::string in = dir.File("IN.WAV");
  const Bytes samples = Ramp(1001);
  WriteBytes(in, MonoWave(samples, 8000));
  TWaveDocument doc(host, in.c_str());
  const std::string out = dir.File("OUT.VOC");
  ASSERT_EQ(doc.Save(out.c_str()), SaveResult::Saved);

  // sox must recognise the saved file as VOC by its contents and report the rate, channels and
  // bits the document wrote.
  EXPECT_EQ(ShellText("sox --i -t " + Quoted(out)), "voc");
  EXPECT_EQ(ShellText("sox --i -r " + Quoted(out)), "8000");
  EXPECT_EQ(ShellText("sox --i -c " + Quoted(out)), "1");
  EXPECT_EQ(ShellText("sox --i -b " + Quoted(out)), "8");
  EXPECT_EQ(Shell("sox " + Quoted(out) + " -t raw -"), samples);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SoxTest, LoadsTheVocFilesSoxMakes)
{
  struct Row {
    const char* name;
    const char* effect;  // sox arguments after the output file
    uint32_t rate;       // asked of sox
  };
  const std::vector<Row> rows = {
      {"tone at 8000", "synth 0.1 sine 440", 8000},
      {"odd length at 11025", "synth 0.0999 square 300", 11025},
      {"a second of noise at 22050", "synth 1 whitenoise", 22050},
      {"short tone at 44100", "synth 0.05 sine 1000", 44100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = dir.File("SOX.VOC");
    Shell("sox -n -r " + std::to_string(row.rate) + " -b 8 -c 1 -t voc " + Quoted(path) + " " +
          row.effect);
    const Bytes samples = Shell("sox " + Quoted(path) + " -t raw -");
    const auto length = static_cast<uint32_t>(samples.size());
    ASSERT_GT(length, 2u);
    // The rate of the time constant sox chose, which sox shows with a fraction.
    const auto soxRate = static_cast<uint32_t>(std::stod(ShellText("sox --i -r " + Quoted(path))));

    TWaveDocument doc(host);
    ASSERT_EQ(doc.Load(path.c_str()), 1);

    const WaveBuffer& buffer = *doc.GetBuffer();
    EXPECT_EQ(buffer.Header->dwBufferLength, length);
    EXPECT_EQ(buffer.SampleCount, length - 2);
    // The rate is compared with sox's reading of the file rather than with row.rate, because the
    // time constant sox stored may not express the requested rate exactly.
    EXPECT_EQ(doc.GetSampleRate(), soxRate);
    const auto* data = reinterpret_cast<const uint8_t*>(buffer.Header->lpData);
    EXPECT_EQ(Bytes(data, data + length), samples);
  }
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
