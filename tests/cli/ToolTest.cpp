// vnwave end to end on real files: info, conversions and copies, the steps
// against the sample accessor's own results, and every failure with its
// message, its exit status and the output file left alone.
#include "Tool.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandLine.h"
#include "DocumentTesting.h"
#include "EditOperations.h"
#include "SampleArray.h"
#include "ReferenceAnalyser.h"
#include "SampleClipboard.h"
#include "TempDir.h"
#include "ToolRunning.h"
#include "VocBytes.h"
#include "VocFile.h"
#include "WaveFile.h"

namespace {

using namespace vornel::test;

// Samples that every transform changes: a wide, uneven wave.
Bytes Signal(uint32_t count)
{
  Bytes samples(count);
  uint32_t seed = 12345;
  for (uint32_t i = 0; i < count; ++i) {
    // Each step advances the seed, and its top four bits add 0 to 15 to a sawtooth that rises by 7
    // per sample over 200 values. For example, at i = 30, (30 × 7) % 200 = 10, so the sample is
    // 128 + 10 − 100 = 38 plus that noise. The values stay between 28 and 242, so the cast to
    // uint8_t never wraps.
    seed = seed * 1103515245u + 12345u;
    samples[i] = static_cast<uint8_t>(128 + static_cast<int>((i * 7) % 200) - 100 +
                                      static_cast<int>(seed >> 28));
  }
  return samples;
}

// The samples a file holds (dwBufferLength bytes) and its rate.
struct Loaded {
  Bytes samples;
  uint32_t rate = 0;
};

Loaded LoadAny(const std::string& path, bool voc)
{
  RecordingHost host;
  TWaveDocument doc(host);
  Loaded loaded;
  // A zero result is a failed load. The test is then marked failed and an empty Loaded is
  // returned, so the comparisons that follow fail as well rather than reading a buffer that was
  // never filled.
  if ((voc ? doc.LoadVoc(path.c_str()) : doc.LoadWave(path.c_str())) == 0) {
    ADD_FAILURE() << "cannot load " << path;
    return loaded;
  }
  // The raw buffer length is copied in full, including the bytes past the document's sample count,
  // so a whole file's bytes can be compared with what was written.
  const WAVEHDR& header = *doc.GetBuffer()->Header;
  const auto* data = reinterpret_cast<const uint8_t*>(header.lpData);
  loaded.samples.assign(data, data + header.dwBufferLength);
  loaded.rate = doc.GetSampleRate();
  return loaded;
}

// Each test gets its own TempDir, so every file written by a test lands in a fresh folder. That
// lets the checks with dir.Names() see exactly the files a run added or removed.
class ToolTest : public testing::Test {
 protected:
  // A wave file of `samples` in the test folder; returns its path.
  std::string Wave(const std::string& name, const Bytes& samples, uint32_t rate = 11025)
  {
    const std::string path = dir.File(name);
    WriteBytes(path, MonoWave(samples, rate));
    return path;
  }

  TempDir dir;
};

TEST_F(ToolTest, InfoPrintsTheDocumentsFormatAndSizes)
{
  struct Row {
    const char* name;
    Bytes file;
    const char* out;
  };
  // The names mix upper and lower case to show that the extension decides wave or VOC in any case.
  // Each expected "samples" line is the byte count less two, with one byte giving 0, in the
  // four-channel, 7-bit file too. The VOC rows show that time constants 131 and 166 are reported
  // as rates 8000 and 11111.
  const std::vector<Row> rows = {
      {"sound.wav", MonoWave(Ramp(1000), 22050),
       "format: 1\nchannels: 1\nrate: 22050\nbits: 8\nbytes: 1000\nsamples: 998\n"},
      {"SOUND.WAV", MonoWave(Ramp(1), 8000),
       "format: 1\nchannels: 1\nrate: 8000\nbits: 8\nbytes: 1\nsamples: 0\n"},
      {"four.Wav", Riff(Cat({Chunk("fmt ", Fmt(1, 4, 8000, 32000, 4, 7)), Chunk("data", Ramp(9))})),
       "format: 1\nchannels: 4\nrate: 8000\nbits: 7\nbytes: 9\nsamples: 7\n"},
      {"voice.voc", MonoVoc(Ramp(1002), 131),
       "format: 1\nchannels: 1\nrate: 8000\nbits: 8\nbytes: 1002\nsamples: 1000\n"},
      {"VOICE.VoC", MonoVoc(Ramp(10), 166),
       "format: 1\nchannels: 1\nrate: 11111\nbits: 8\nbytes: 10\nsamples: 8\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = dir.File(row.name);
    WriteBytes(path, row.file);

    const ToolRun run = Vnwave({"info", path});

    EXPECT_EQ(run.status, kSucceeded);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(ToolTest, EditWithoutStepsWritesTheSameDataChunk)
{
  struct Row {
    const char* name;
    Bytes file;
  };
  const Bytes samples = Signal(1001);
  // The second file has LIST chunks before and after the data and an fmt chunk two bytes longer
  // than usual. Its expected output is still a plain mono wave of the same samples, so the extra
  // chunks and fmt bytes are not carried over.
  const std::vector<Row> rows = {
      {"a plain file", MonoWave(samples, 8000)},
      {"extra chunks and a longer fmt",
       Riff(Cat({Chunk("LIST", Text("INFOjunk")), Chunk("fmt ", Cat({MonoFmt(8000), Le16(0)})),
                 Chunk("data", samples), Chunk("LIST", Text("INFOtail"))}))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string in = dir.File("in.wav");
    WriteBytes(in, row.file);
    const std::string out = dir.File("out.wav");

    const ToolRun run = Vnwave({"edit", in, out});

    ASSERT_EQ(run.status, kSucceeded) << run.err;
    // The output is compared whole against a freshly built wave, which shows the rate and the data
    // chunk survive a load and save with no steps.
    EXPECT_EQ(ReadBytes(out), MonoWave(samples, 8000));
    EXPECT_EQ(run.out + run.err, "");
  }
}

TEST_F(ToolTest, ARoundTripThroughVocKeepsTheSamples)
{
  struct Row {
    uint32_t rate;
    uint32_t rateAfter;  // the rate of the VOC file's time constant
  };
  // A VOC file stores its rate as a time constant, so 11025 and 22050 come back as 11111 and
  // 22222. Only 8000 returns unchanged.
  for (const Row& row : std::vector<Row>{{8000, 8000}, {11025, 11111}, {22050, 22222}}) {
    SCOPED_TRACE("rate " + std::to_string(row.rate));
    const Bytes samples = Signal(4001);
    const std::string a = Wave("a.wav", samples, row.rate);
    const std::string b = dir.File("b.voc");
    const std::string c = dir.File("c.wav");

    ASSERT_EQ(Vnwave({"edit", a, b}).status, kSucceeded);
    ASSERT_EQ(Vnwave({"edit", b, c}).status, kSucceeded);

    const Loaded voc = LoadAny(b, true);
    // All 4001 bytes must survive both conversions, not only the document's sample count.
    EXPECT_EQ(voc.samples, samples);
    const Loaded wave = LoadAny(c, false);
    EXPECT_EQ(wave.samples, samples);
    EXPECT_EQ(wave.rate, row.rateAfter);
  }
}

TEST_F(ToolTest, TheExtensionMayBeInAnyCaseAndTheNameStaysAsGiven)
{
  const Bytes samples = Signal(100);
  const std::string in = Wave("Mixed.WaV", samples);
  const std::string out = dir.File("Out.vOc");

  ASSERT_EQ(Vnwave({"edit", in, out}).status, kSucceeded);

  // After sorting, the folder must hold exactly the input and the output under the names given.
  // This rules out a renamed or case-changed output and any leftover extra file.
  std::vector<std::string> names = dir.Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Mixed.WaV", "Out.vOc"}));
  EXPECT_EQ(LoadAny(out, true).samples, samples);
}

// A command that must fail: exit status 1, its message on standard error,
// nothing on standard output, and the output file as it was.
struct Failure {
  // The name labels the row in the trace. err is the whole of standard error, compared exactly.
  const char* name;
  Args args;
  std::string err;
};

TEST_F(ToolTest, AFailureNamesItsCauseAndLeavesTheOutputAlone)
{
  const std::string wave = Wave("in.wav", Signal(1002));  // 1000 samples
  const std::string voc = dir.File("in.voc");
  // The VOC input has the same 1002 bytes as the wave input, so both hold 1000 samples for the
  // block checks.
  WriteBytes(voc, MonoVoc(Signal(1002)));
  const std::string text = dir.File("text.voc");
  WriteBytes(text, Text("Hello, this is no sound at all."));
  const std::string textWave = dir.File("text.wav");
  WriteBytes(textWave, Text("Hello, this is no sound at all."));
  const std::string out = dir.File("out.wav");
  // Before every row the output path is rewritten with this text, so any write, truncation or
  // removal by a failing run shows up as a changed file.
  const Bytes previous = Text("the previous file");
  const std::string needsBlock =
      " needs a marked block: mark one with --block LEFT RIGHT before it.\n";
  // Right may equal the sample count but not exceed it, and Left may not be negative or past the
  // end. Left is reported first when both are wrong. After cutting 500 of 1000 samples, 500
  // remain, so a Right of 501 fails. The rows with a folder named sounds.wav show that only the
  // last path component's ending counts. A cut, and also --unmark, leave no marked block for steps
  // that need one.
  const std::vector<Failure> rows = {
      {"missing wave file", {"edit", dir.File("gone.wav"), out}, "Unable to open file\n"},
      {"missing VOC file", {"edit", dir.File("gone.voc"), out}, "Unable to open the VOC file.\n"},
      {"missing file for info", {"info", dir.File("gone.WAV")}, "Unable to open file\n"},
      {"not a wave file", {"edit", textWave, out}, "File is not in WaveAudio format.\n"},
      {"not a VOC file",
       {"edit", text, out},
       "File does not appear to be a Creative VOC File.\nHello, this is no s\n"},
      {"unknown input extension",
       {"edit", dir.File("song.mp3"), out},
       "The name " + dir.File("song.mp3") + " does not end in .wav or .voc.\n"},
      {"unknown output extension",
       {"edit", wave, dir.File("out.wave")},
       "The name " + dir.File("out.wave") + " does not end in .wav or .voc.\n"},
      {"no extension",
       {"info", dir.File("README")},
       "The name " + dir.File("README") + " does not end in .wav or .voc.\n"},
      {"extension of a folder",
       {"edit", wave, dir.File("sounds.wav/take1")},
       "The name " + dir.File("sounds.wav/take1") + " does not end in .wav or .voc.\n"},
      {"block beyond the end",
       {"edit", wave, out, "--block", "0", "1001", "reverse"},
       "Right Sample value must be with the allowed range of samples.\n"},
      {"block starting beyond the end",
       {"edit", voc, out, "--block", "5000", "10"},
       "Left Sample value must be with the allowed range of samples.\n"},
      {"block starting before the start",
       {"edit", voc, out, "--block", "-1", "10"},
       "Left Sample value must be with the allowed range of samples.\n"},
      {"left checked before right",
       {"edit", voc, out, "--block", "-1", "-1"},
       "Left Sample value must be with the allowed range of samples.\n"},
      {"empty block",
       {"edit", wave, out, "--block", "7", "7"},
       "Left Sample and Right Sample values cannot be equal.\n"},
      {"block outside after a cut",
       {"edit", wave, out, "--block", "0", "500", "cut", "--block", "0", "501"},
       "Right Sample value must be with the allowed range of samples.\n"},
      {"copy without a block", {"edit", wave, out, "copy"}, "copy" + needsBlock},
      {"cut without a block", {"edit", wave, out, "cut"}, "cut" + needsBlock},
      {"crop after --unmark",
       {"edit", wave, out, "--block", "1", "2", "--unmark", "crop"},
       "crop" + needsBlock},
      {"repeat after a cut cleared the block",
       {"edit", wave, out, "--block", "1", "2", "cut", "repeat"},
       "repeat" + needsBlock},
      {"output folder missing",
       {"edit", wave, dir.File("no-such-folder/out.wav")},
       "Unable to open the file for saving.\n"},
      {"VOC output folder missing",
       {"edit", wave, dir.File("no-such-folder/out.voc")},
       "Unable to open the file for saving.\n"},
      {"undo before any change",
       {"edit", wave, out, "--block", "1", "2", "undo"},
       "undo: there is no change to take back.\n"},
      {"undo once too often",
       {"edit", wave, out, "--block", "1", "2", "cut", "undo", "undo"},
       "undo: there is no change to take back.\n"},
      {"redo with nothing undone",
       {"edit", wave, out, "reverse", "redo"},
       "redo: there is no change taken back to make again.\n"},
      {"redo after a new change",
       {"edit", wave, out, "reverse", "undo", "invert", "redo"},
       "redo: there is no change taken back to make again.\n"},
  };
  for (const Failure& row : rows) {
    SCOPED_TRACE(row.name);
    // Restoring the file before each row keeps rows independent. A row that wrongly wrote the
    // output would otherwise hide a later row's write.
    WriteBytes(out, previous);
    // The snapshot is taken after out exists, so it includes out and every earlier input. A run
    // that creates or deletes anything makes the sorted lists differ.
    std::vector<std::string> names = dir.Names();
    std::sort(names.begin(), names.end());

    const ToolRun run = Vnwave(row.args);

    EXPECT_EQ(run.status, kFailed);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(out), previous);
    std::vector<std::string> after = dir.Names();
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, names) << "no file is added or removed";
  }
}

// The analyser's numbers for a file, tick by tick, against the plain
// reference in a 200 x 96 area; at 11025 samples a second a tick is 441.
TEST_F(ToolTest, SpectrumPrintsLevelAndBarsOfEachTick)
{
  // The samples are a 1300 Hz sine of amplitude 90 around 128, with (i % 7) × 3 added. The values
  // stay between 38 and 236, and the added pattern keeps the spectrum from being a single pure
  // bin.
  Bytes tone(6000);
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<uint8_t>(128 + 90 * std::sin(i * 6.283185307179586 * 1300 / 11025) +
                                   (i % 7) * 3);
  const std::string path = Wave("tone.wav", tone);
  // 150 is the first position and 12 the number of ticks, so twelve lines are expected, one per
  // tick.
  const ToolRun run = Vnwave({"spectrum", path, "150", "12"});
  ASSERT_EQ(run.status, kSucceeded) << run.err;
  EXPECT_EQ(run.err, "");

  const reference::Tables tables = reference::MakeTables();
  // The document counts two samples fewer than the file holds.
  const std::vector<uint8_t> samples(tone.begin(), tone.end() - 2);
  std::string expected;
  for (uint32_t tick = 0; tick < 12; ++tick) {
    // Each tick moves 441 samples, a 25th of 11025. The twelfth tick, for example, is at 150 + 441
    // × 11 = 5001, within the 5998 samples the document counts.
    const uint32_t position = 150 + 441 * tick;
    // The reference keeps its working values in this array between the level and the bars, so a
    // fresh zeroed array is used per tick, as each tick is computed on its own.
    std::array<int64_t, 512> work{};
    const int64_t level = reference::Tick(work, tables, samples, position - 200);
    expected +=
        "position " + std::to_string(position) + " level " + std::to_string(level) + " bars";
    const std::vector<reference::Bar> bars = reference::Bars(work, tables, level, 200, 96, false);
    // Each bar is printed as its height, bottom minus top, for all 32 bars in order.
    for (int b = 0; b < 32; ++b) expected += " " + std::to_string(bars[b].bottom - bars[b].top);
    expected += "\n";
  }
  EXPECT_EQ(run.out, expected);
}

TEST_F(ToolTest, SpectrumOfSilenceIsFlatAndOfAllZeroSamplesFullLevel)
{
  std::string flat = "position 1000 level 0 bars";
  for (int b = 0; b < 32; ++b) flat += " 0";
  // Samples all at 128 are the midpoint, so the level is 0 and every bar is 0. With one position
  // argument only, exactly one line is printed.
  const ToolRun silence = Vnwave({"spectrum", Wave("flat.wav", Bytes(2000, 128)), "1000"});
  EXPECT_EQ(silence.status, kSucceeded);
  EXPECT_EQ(silence.out, flat + "\n");
  const ToolRun low = Vnwave({"spectrum", Wave("low.wav", Bytes(2000, 0)), "1000"});
  // Samples all at 0 are the lowest value and give a level of 32768. Only the prefix is checked,
  // so the bar heights are left open.
  EXPECT_EQ(low.out.substr(0, 31), "position 1000 level 32768 bars ");
}

TEST_F(ToolTest, UsageErrorsPrintTheReasonAndTheUsage)
{
  const std::string in = Wave("in.wav", Signal(100));
  const std::string out = dir.File("out.wav");
  struct Row {
    Args args;
    std::string reason;
  };
  // Each row is wrong in how the command is written rather than in the file. The range rows reject
  // 9 for quantize and 3999 for the rate, one below the 4000 Hz limit in the message.
  const std::vector<Row> rows = {
      {{}, "no command given"},
      {{"transcode", in, out}, "unknown command 'transcode'"},
      {{"edit", in, out, "reverse", "louder"}, "unknown step 'louder'"},
      {{"edit", in, out, "ramp", "10"}, "ramp needs START END"},
      {{"edit", in, out, "volume", "two"}, "volume FACTOR: 'two' is not a number"},
      {{"edit", in, out, "quantize", "9"}, "The Quantize valus should lie between 1 and 8"},
      {{"edit", in, out, "rate", "3999"}, "Sampling rate must be between 4000 Hz and 48000 Hz."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    const ToolRun run = Vnwave(row.args);

    // A usage error has its own status, apart from kFailed. Its standard error is the reason, a
    // blank line and the full usage text.
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_EQ(run.err, row.reason + "\n\n" + Usage());
    EXPECT_EQ(run.out, "");
    // The folder must still hold only in.wav, so no row creates out.wav, not even the rows that
    // name it.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"in.wav"});
  }
}

// What the sample accessor and the edit operations themselves make of the
// input file: the operation is applied to a document loaded from it, which
// is then saved as a wave file.
// The clipboard starts empty, as in a run of the tool.
using Operation = std::function<void(TWaveDocument&, TSampleArray&, SampleClipboard&)>;

// The file is loaded into a document and a TSampleArray is built over its buffer and storage. The
// operation runs with a fresh clipboard, and the document is saved as a wave file at saveAs and
// read back. Because both this and the tool save from a document, the bytes can be compared
// directly.
Bytes ExpectedFile(const std::string& in, const std::string& saveAs, const Operation& operation)
{
  RecordingHost host;
  TWaveDocument doc(host);
  EXPECT_EQ(doc.LoadWave(in.c_str()), 1);
  TSampleArray samples(*doc.GetBuffer(), doc.GetSampleStorage());
  SampleClipboard clipboard;
  operation(doc, samples, clipboard);
  EXPECT_EQ(doc.SaveWave(saveAs.c_str()), 1);
  return ReadBytes(saveAs);
}

TEST_F(ToolTest, StepsGiveTheAccessorsAndTheEditOperationsResults)
{
  // The third field is the value the mark lambda below sets as well, so the blocks given to the
  // accessor match the ones set on the document.
  const MarkedBlock block{1000, 3000, 1};
  auto mark = [](TWaveDocument& doc, uint32_t left, uint32_t right) {
    doc.SetMarkedBlock(MarkedBlock{left, right, 1});
  };
  struct Row {
    Args steps;
    Operation operation;
  };
  // The rows show that --block takes its ends in either order and that --unmark turns the next
  // step into a whole-file one, passed as nullptr. silence scales by 0/1. Volume factors are given
  // over 6000, with 2 as 12000 and 0.7 as 4199. gate N passes N over 100. echo and echo-feedback
  // differ only in the first Echo argument. The last rows go through the Edit functions, which
  // also take the document and the clipboard.
  const std::vector<Row> rows = {
      {{"reverse"}, [](auto&, auto& s, auto&) { s.Reverse(nullptr); }},
      {{"--block", "3000", "1000", "reverse"}, [&](auto&, auto& s, auto&) { s.Reverse(&block); }},
      {{"--block", "1000", "3000", "invert"}, [&](auto&, auto& s, auto&) { s.Invert(&block); }},
      {{"--block", "1000", "3000", "--unmark", "invert"},
       [](auto&, auto& s, auto&) { s.Invert(nullptr); }},
      {{"silence"}, [](auto&, auto& s, auto&) { s.ScaleVolume(0, 1, nullptr); }},
      {{"ringmod"}, [](auto&, auto& s, auto&) { s.RingModulate(nullptr); }},
      {{"--block", "1000", "3000", "maxvol"}, [&](auto&, auto& s, auto&) { s.MaxVolume(&block); }},
      {{"ramp", "25", "75"}, [](auto&, auto& s, auto&) { s.VolumeRamp(25, 75, nullptr); }},
      {{"echo", "50", "100"}, [](auto&, auto& s, auto&) { s.Echo(0, 50, 100, nullptr); }},
      {{"--block", "1000", "3000", "echo-feedback", "30", "20"},
       [&](auto&, auto& s, auto&) { s.Echo(1, 30, 20, &block); }},
      {{"volume", "0.7"}, [](auto&, auto& s, auto&) { s.ScaleVolume(4199, 6000, nullptr); }},
      {{"gate", "5.0"}, [](auto&, auto& s, auto&) { s.NoiseGate(5, 100, nullptr); }},
      {{"quantize", "4"}, [](auto&, auto& s, auto&) { s.Quantize(4, nullptr); }},
      {{"rate", "22050"}, [](auto& doc, auto&, auto&) { doc.SetSampleRate(22050); }},
      {{"reverse", "invert", "volume", "2"},
       [](auto&, auto& s, auto&) {
         s.Reverse(nullptr);
         s.Invert(nullptr);
         s.ScaleVolume(12000, 6000, nullptr);
       }},
      {{"--block", "1000", "3000", "copy", "--block", "2500", "2501", "paste-mix", "50"},
       [&](auto& doc, auto& s, auto& clip) {
         mark(doc, 1000, 3000);
         Edit::Copy(doc, s, clip);
         mark(doc, 2500, 2501);
         Edit::PasteMix(doc, s, clip, 50);
       }},
      // The clipboard reaches past the end: the mix stops there.
      {{"select-all", "copy", "--block", "4000", "4001", "paste-mix", "100"},
       [&](auto& doc, auto& s, auto& clip) {
         Edit::SelectAll(doc);
         Edit::Copy(doc, s, clip);
         mark(doc, 4000, 4001);
         Edit::PasteMix(doc, s, clip, 100);
       }},
      {{"--block", "0", "2000", "copy", "--block", "1000", "1001", "paste-ringmod"},
       [&](auto& doc, auto& s, auto& clip) {
         mark(doc, 0, 2000);
         Edit::Copy(doc, s, clip);
         mark(doc, 1000, 1001);
         Edit::PasteRingMod(doc, s, clip);
       }},
      {{"--block", "300", "700", "cut", "paste", "paste"},
       [&](auto& doc, auto& s, auto& clip) {
         mark(doc, 300, 700);
         Edit::Cut(doc, s, clip);
         Edit::Paste(doc, s, clip);
         Edit::Paste(doc, s, clip);
       }},
      {{"--block", "10", "4000", "repeat", "add", "3"},
       [&](auto& doc, auto& s, auto&) {
         mark(doc, 10, 4000);
         Edit::RepeatMarkedBlock(doc, s);
         Edit::AddSamples(doc, s, 3);
       }},
      {{"volume", "0.7", "gate", "5.0"},
       [](auto& doc, auto& s, auto&) {
         Edit::SetVolume(doc, s, Edit::VolumeNumerator(0.7f));
         Edit::NoiseGate(doc, s, 5);
       }},
  };
  // The file has 5002 bytes, so the document holds 5000 samples. The paste-mix row starting at
  // 4000 with all 5000 copied runs past the end.
  const std::string in = Wave("in.wav", Signal(5002));
  const std::string out = dir.File("out.wav");
  for (const Row& row : rows) {
    std::string line;
    for (const std::string& arg : row.steps) line += arg + " ";
    SCOPED_TRACE(line);
    Args args = {"edit", in, out};
    args.insert(args.end(), row.steps.begin(), row.steps.end());

    const ToolRun run = Vnwave(args);

    ASSERT_EQ(run.status, kSucceeded) << run.err;
    EXPECT_EQ(run.err, "");
    // The comparison is made with == inside EXPECT_TRUE, so a mismatch reports false instead of
    // printing both whole files.
    EXPECT_TRUE(ReadBytes(out) == ExpectedFile(in, dir.File("expected.wav"), row.operation));
  }
  // out still holds the last row's result here. It must differ from the input, which shows that at
  // least that run changed the samples.
  EXPECT_FALSE(ReadBytes(out) == ReadBytes(in)) << "the steps change the samples";
}

// The steps that change the length, against the samples they must leave.
// The input has N = 1000 samples (1002 bytes) at 11025 samples per second;
// after a length change the file holds exactly the N samples. The VOC file
// written is compared whole (time constant 166), as no reader takes one
// without samples.
TEST_F(ToolTest, BlockStepsLeaveTheRightSamples)
{
  // The last two bytes of file are not among the document's samples. The expected results are
  // therefore built from the first 1000 alone, except in the rows where no length change happens.
  const Bytes file = Signal(1002);
  const Bytes n(file.begin(), file.begin() + 1000);
  auto part = [&](uint32_t from, uint32_t to) { return Bytes(n.begin() + from, n.begin() + to); };
  const Bytes silence5(5, 128);
  struct Row {
    Args steps;
    Bytes samples;
  };
  // The rows show that a cut or crop keeps [Left, Right) and that repeat inserts the block again
  // right after itself. add N without a block appends N samples of 128 at the end, and with a
  // block inserts them before Left. A second "0 10 cut" removes the next ten samples, leaving
  // part(20, 1000).
  const std::vector<Row> rows = {
      {{"--block", "100", "200", "cut"}, Cat({part(0, 100), part(200, 1000)})},
      {{"--block", "0", "1000", "cut"}, {}},
      {{"--block", "0", "10", "cut", "--block", "0", "10", "cut"}, part(20, 1000)},
      {{"--block", "10", "20", "crop"}, part(10, 20)},
      {{"--block", "20", "10", "crop"}, part(10, 20)},
      {{"--block", "0", "1000", "repeat"}, Cat({n, n})},
      {{"--block", "10", "20", "repeat"}, Cat({part(0, 20), part(10, 1000)})},
      {{"add", "5"}, Cat({n, silence5})},
      // Before the block: the sample that stood at Left keeps its value.
      {{"--block", "10", "20", "add", "5"}, Cat({part(0, 10), silence5, part(10, 1000)})},
      {{"--block", "0", "1", "add", "5"}, Cat({silence5, n})},
      // Cut and paste at the same place puts the samples back exactly.
      {{"--block", "100", "200", "cut", "--block", "100", "101", "paste"}, n},
      {{"--block", "10", "20", "copy", "--block", "0", "1", "paste"}, Cat({part(10, 20), n})},
      // Without a marked block Left is still the insertion point.
      {{"--block", "10", "20", "copy", "clear", "paste"}, Cat({part(10, 20), n})},
      {{"select-all", "copy", "paste"}, Cat({n, n})},
      // Crop empties the clipboard, so the paste adds nothing.
      {{"--block", "10", "20", "copy", "crop", "paste"}, part(10, 20)},
      {{"add", "0"}, file},
      {{"add", "-7"}, file},
  };
  const std::string in = Wave("in.wav", file);
  // The output is a VOC file so that every row, the empty cut included, is compared as whole
  // bytes. 166 is the time constant these files carry for 11025.
  const std::string out = dir.File("out.voc");
  for (const Row& row : rows) {
    std::string line;
    for (const std::string& arg : row.steps) line += arg + " ";
    SCOPED_TRACE(line);
    Args args = {"edit", in, out};
    args.insert(args.end(), row.steps.begin(), row.steps.end());

    const ToolRun run = Vnwave(args);

    ASSERT_EQ(run.status, kSucceeded) << run.err;
    EXPECT_TRUE(ReadBytes(out) == MonoVoc(row.samples, 166));
  }
}

// The program itself: its exit statuses and where it prints.
TEST_F(ToolTest, TheProgramExitsWithTheStatusOfItsRun)
{
  const std::string in = Wave("in.wav", Signal(100));
  const std::string out = dir.File("out.txt");
  const std::string err = dir.File("err.txt");
  auto status = [&](const std::string& args) {
    // The real program runs through the shell, with each stream sent to a file that is read back
    // after the call.
    const int result =
        std::system(("'" VNWAVE_PATH "' " + args + " >'" + out + "' 2>'" + err + "'").c_str());
    // A run that did not end through exit, for instance one killed by a signal, yields -1 and so
    // matches none of the expected statuses.
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  };

  // The process exits with 0, 1 and 2 in the cases that the in-process runs report as kSucceeded,
  // kFailed and kUsageError, and it prints the same text.
  EXPECT_EQ(status("info '" + in + "'"), 0);
  EXPECT_EQ(ReadBytes(out),
            Text("format: 1\nchannels: 1\nrate: 11025\nbits: 8\nbytes: 100\nsamples: 98\n"));
  EXPECT_EQ(ReadBytes(err), Bytes());

  EXPECT_EQ(status("info '" + dir.File("gone.wav") + "'"), 1);
  EXPECT_EQ(ReadBytes(err), Text("Unable to open file\n"));

  // With no arguments at all, the run is a usage error. Standard output must be empty, which also
  // shows the previous call's file was overwritten.
  EXPECT_EQ(status(""), 2);
  EXPECT_EQ(ReadBytes(out), Bytes());
  EXPECT_EQ(ReadBytes(err), Text((std::string("no command given\n\n") + Usage()).c_str()));
}

// undo and redo go through the document's history: undoing every change
// writes the input again byte for byte (its rate and the two bytes behind
// the samples of a loaded file included), and a redo gives what the
// change alone gives.
TEST_F(ToolTest, UndoAndRedoStepsTakeChangesBackAndMakeThemAgain)
{
  struct Row {
    const char* name;
    Args steps;
    Args same;  // the steps whose output the steps must give; none: the input
  };
  // A row with an empty "same" must give back the input byte for byte. Otherwise its output is
  // compared with a second run of only the listed steps. The effects row undoes three changes in
  // reverse order. The last row shows that a new change after an undo starts from the undone
  // state.
  const std::vector<Row> rows = {
      {"cut", {"--block", "100", "200", "cut", "undo"}, {}},
      {"crop", {"--block", "100", "200", "crop", "undo"}, {}},
      {"paste", {"--block", "100", "200", "copy", "paste", "undo"}, {}},
      {"add", {"add", "77", "undo"}, {}},
      {"rate", {"rate", "8000", "undo"}, {}},
      {"effects",
       {"--block", "10", "900", "echo", "50", "10", "reverse", "maxvol", "undo", "undo", "undo"},
       {}},
      {"redo of a cut",
       {"--block", "100", "200", "cut", "undo", "redo"},
       {"--block", "100", "200", "cut"}},
      {"redo of two",
       {"--block", "0", "999", "repeat", "echo-feedback", "30", "20", "undo", "undo", "redo",
        "redo"},
       {"--block", "0", "999", "repeat", "echo-feedback", "30", "20"}},
      {"a new change after undo",
       {"--block", "5", "50", "cut", "undo", "invert"},
       {"--block", "5", "50", "invert"}},
  };
  for (const char* kind : {"wav", "voc"}) {
    const std::string in = dir.File(std::string("in.") + kind);
    // Both inputs hold 1001 bytes, or 999 samples, so the block from 0 to 999 in the repeat row
    // covers the whole file.
    WriteBytes(in, std::string(kind) == "wav" ? MonoWave(Signal(1001)) : MonoVoc(Signal(1001)));
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " on " + kind);
      const std::string out = dir.File(std::string("out.") + kind);
      Args args = {"edit", in, out};
      args.insert(args.end(), row.steps.begin(), row.steps.end());

      const ToolRun run = Vnwave(args);

      ASSERT_EQ(run.status, kSucceeded) << run.err;
      EXPECT_EQ(run.out + run.err, "");
      if (row.same.empty()) {
        // Comparing whole files checks that undo also restores the rate and the trailing bytes,
        // not only the samples.
        EXPECT_EQ(ReadBytes(out), ReadBytes(in));
        continue;
      }
      const std::string expected = dir.File(std::string("expected.") + kind);
      // The reference run writes its own file. Its bytes become the expected result, so the test
      // depends on no separately built file.
      Args plain = {"edit", in, expected};
      plain.insert(plain.end(), row.same.begin(), row.same.end());
      ASSERT_EQ(Vnwave(plain).status, kSucceeded);
      EXPECT_EQ(ReadBytes(out), ReadBytes(expected));
    }
  }
}

}  // namespace
