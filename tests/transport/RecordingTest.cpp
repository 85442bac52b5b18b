// Recording into a new file as a user does: Wave | Record answered Yes,
// Tools | Add Samples, the controller's Record.
//
// Over the scripted driver: the new file has a format to record in. For
// real: the system's wave functions (Wine's winmm) over the test session's
// PulseAudio daemon, whose default source plays what the test writes into
// its FIFO and whose default sink's output lands in the sound file. The
// test feeds a tone in real time, records it, saves it and checks that the
// file carries the tone, then plays it and compares what the sink played
// with it. That test runs in a session started with VORNEL_SOUND=pulse (a
// CTest entry of its own).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "BoxWatch.h"
#include "CommandIds.h"
#include "DialogUser.h"
#include "NewFormatDialog.h"
#include "ResourceIds.h"
#include "SoundSink.h"
#include "TransportTesting.h"
#include "WinWait.h"

namespace vornel::test {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr uint32_t kRate = 11025;  // the session's source and sink
constexpr uint8_t kSilence = 128;

// The tone fed in: 1 kHz, swinging 64 either side of silence.
constexpr double kToneHz = 1000;
constexpr double kToneAmplitude = 64;
constexpr double kTwoPi = 6.283185307179586;

// One second of recording; its length is the file's.
constexpr uint32_t kRecordSamples = kRate;
// The writer keeps this far ahead of the clock (40 ms).
constexpr uint64_t kFeedAhead = kRate / 25;
// All the writer ever writes, well below what the FIFO holds (64 KB), so
// that no write waits for a reader.
constexpr uint64_t kMostFed = 3 * kRecordSamples;

// What a saved file may differ from the tone by: the count of crossings
// (a sample or two at the ends), the level (rounding to whole samples).
constexpr double kFrequencyTolerance = 0.02;
constexpr double kLevelTolerance = 0.05;

// The tone never holds a value for more samples running than this.
constexpr size_t kLongestToneHold = 4;
// What the sink plays of a recording at the least: where a busy machine
// feeds the stream late, PulseAudio drops what comes too late.
constexpr double kMostlyPlayed = 0.75;

// The editor writes a 44-byte header before the samples of a WAV file; its
// last four bytes give their count.
constexpr size_t kWaveHeaderSize = 44;

// Where the session's source reads its samples from, as a Windows path, or
// "" when the session has no PulseAudio.
std::string SourceFifo()
{
  char path[MAX_PATH];
  DWORD length = GetEnvironmentVariableA("VORNEL_SOUND_SOURCE", path, sizeof path);
  if (length == 0 || length >= sizeof path)
    return "";
  return std::string("Z:") + path;
}

// Writes the tone into the source's FIFO as time passes, a little ahead of
// it: the source passes on whatever comes, so a faster writer would flood
// the recorder.
class ToneFeed {
 public:
  explicit ToneFeed(const std::string& fifo)
      : fifo_(CreateFileA(fifo.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr))
  {
  }
  ~ToneFeed()
  {
    if (IsOpen())
      CloseHandle(fifo_);
  }
  ToneFeed(const ToneFeed&) = delete;
  ToneFeed& operator=(const ToneFeed&) = delete;

  bool IsOpen() const { return fifo_ != INVALID_HANDLE_VALUE; }

  // Writes what the time since the first call asks for.
  void KeepUp()
  {
    if (written_ == 0)
      start_ = GetTickCount();
    const uint64_t due =
        std::min(uint64_t{GetTickCount() - start_} * kRate / 1000 + kFeedAhead, kMostFed);
    Bytes samples;
    while (written_ + samples.size() < due) samples.push_back(Sample(written_ + samples.size()));
    DWORD done = 0;
    if (!samples.empty() &&
        WriteFile(fifo_, samples.data(), static_cast<DWORD>(samples.size()), &done, nullptr))
      written_ += done;
  }

  static uint8_t Sample(uint64_t index)
  {
    return static_cast<uint8_t>(
        std::lround(kSilence + kToneAmplitude * std::sin(kTwoPi * kToneHz * index / kRate)));
  }

 private:
  HANDLE fifo_;
  DWORD start_ = 0;
  uint64_t written_ = 0;
};

// Crossings of the middle line upwards, per second.
double Frequency(const Bytes& samples)
{
  int crossings = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    crossings += samples[i - 1] < kSilence && samples[i] >= kSilence;
  return crossings * double{kRate} / samples.size();
}

// The root mean square of the swing about the middle line.
double Level(const Bytes& samples)
{
  double sum = 0;
  for (uint8_t sample : samples) sum += (sample - kSilence) * (sample - kSilence);
  return std::sqrt(sum / samples.size());
}

// What the sink played of the tone: its samples without the runs of one
// value held longer than the tone holds any. Such runs are silence where
// the stream ran dry (before and after the playback, and where a busy
// machine fed it late) and the zeros Wine writes after the end of a sound
// of 8-bit samples.
Bytes Sounding(const Bytes& sink)
{
  Bytes sounding;
  for (size_t at = 0; at < sink.size();) {
    size_t end = at + 1;
    while (end < sink.size() && sink[end] == sink[at]) ++end;
    if (end - at <= kLongestToneHold)
      sounding.insert(sounding.end(), sink.begin() + at, sink.begin() + end);
    at = end;
  }
  return sounding;
}

class RecordingTest : public TransportTest {
 protected:
  // Wave | Record on a file with samples, answered Yes: the new window is
  // the active one and the controller is open.
  TWaveWindow* RecordIntoNewFile()
  {
    TWaveWindow* old = OpenFile();
    if (!old)
      return nullptr;
    BoxWatch boxes(IDYES);
    Command(CM_WAVE_RECORD);
    EXPECT_EQ(boxes.boxes.size(), 1u) << "the question";
    EXPECT_NE(ControllerWindow(), nullptr);
    return Active() != old ? Active() : nullptr;
  }

  // Types `text` into the field `id` of the dialog that `command` opens
  // and presses OK.
  void TypeAndOk(int command, const char* caption, int id, const std::string& text)
  {
    DialogUser user(caption, [id, text](HWND dialog) {
      HWND field = GetDlgItem(dialog, id);
      SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
      TypeChars(field, text.c_str());
      PressDialogButton(dialog, IDOK);
    });
    Command(command);
    EXPECT_TRUE(user.Finished()) << caption;
  }

  void AddSamples(uint32_t count)
  {
    TypeAndOk(CM_TOOL_ADD_SAMPLES, "Add Samples", IDC_ADD_COUNT, std::to_string(count));
  }

  // File | Save As under `path`.
  void SaveAs(const std::string& path)
  {
    DialogUser user("Save As", [path](HWND dialog) { EXPECT_TRUE(ChooseFileName(dialog, path)); });
    Command(CM_FILE_SAVE_AS);
    EXPECT_TRUE(user.Finished());
  }
};

// The new file takes the format File | New would give it; without one the
// input driver refuses it.
TEST_F(RecordingTest, WaveRecordsNewFileHasTheNewFileFormat)
{
  TWaveWindow* window = RecordIntoNewFile();
  ASSERT_NE(window, nullptr);
  const PCMWAVEFORMAT expected = NewFileFormat(frame->DialogSettings.NewFormat);
  const PCMWAVEFORMAT& format = *window->GetDocument()->GetBuffer()->Format;
  EXPECT_EQ(format.wf.wFormatTag, WAVE_FORMAT_PCM);
  EXPECT_EQ(format.wf.nChannels, 1);
  EXPECT_EQ(format.wBitsPerSample, 8);
  EXPECT_EQ(format.wf.nSamplesPerSec, expected.wf.nSamplesPerSec);
  EXPECT_EQ(format.wf.nAvgBytesPerSec, expected.wf.nSamplesPerSec);
  EXPECT_EQ(format.wf.nBlockAlign, 1);

  AddSamples(100);
  BoxWatch boxes;
  Press(IDC_CONTROLLER_RECORD);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(Device().GetState(), WD_RECORDING);
}

// A recording is one step of the window's history: undone, the samples are
// those the recording overwrote; redone, the recorded ones again.
TEST_F(RecordingTest, ARecordingIsOneUndoStep)
{
  TWaveWindow* window = RecordIntoNewFile();
  ASSERT_NE(window, nullptr);
  AddSamples(100);
  const WaveBuffer& buffer = *window->GetDocument()->GetBuffer();
  auto samples = [&buffer] {
    const auto* data = reinterpret_cast<const unsigned char*>(buffer.Header->lpData);
    return Bytes(data, data + buffer.SampleCount);
  };
  const Bytes silent = samples();

  Press(IDC_CONTROLLER_RECORD);
  ASSERT_EQ(Device().GetState(), WD_RECORDING);
  driver.FinishQueued(Bytes(102, 200));
  ASSERT_TRUE(PumpUntil([&] { return Device().GetState() == WD_IDLE; }));
  const Bytes recorded = samples();
  ASSERT_EQ(recorded, Bytes(100, 200));

  char text[64] = "";
  GetMenuString(GetMenu(frame->HWindow), CM_EDIT_UNDO, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&Undo Record\tCtrl+Z");
  Command(CM_EDIT_UNDO);
  EXPECT_EQ(samples(), silent);
  Command(CM_EDIT_REDO);
  EXPECT_EQ(samples(), recorded);
}

class PulseSoundTest : public RecordingTest {
 protected:
  void SetUp() override
  {
    char sound[16] = "";
    GetEnvironmentVariableA("VORNEL_SOUND", sound, sizeof sound);
    if (std::string(sound) != "pulse")
      GTEST_SKIP() << "runs in a session with PulseAudio only (VORNEL_SOUND=pulse)";
    ASSERT_NE(SourceFifo(), "") << "the session has no PulseAudio daemon "
                                   "(tools/setup installs pulseaudio)";
    ASSERT_NE(MakeFrame(), nullptr);
  }
};

TEST_F(PulseSoundTest, RecordsAToneSavesItAndPlaysItBack)
{
  ToneFeed tone(SourceFifo());
  ASSERT_TRUE(tone.IsOpen()) << SourceFifo();
  TWaveWindow* window = RecordIntoNewFile();
  ASSERT_NE(window, nullptr);
  // A second at the source's rate, silence to record over.
  TypeAndOk(CM_TOOL_SAMPLING_RATE, "Set Sampling Rate", IDC_SAMPLE_RATE, std::to_string(kRate));
  AddSamples(kRecordSamples);
  const WaveBuffer& buffer = *window->GetDocument()->GetBuffer();
  ASSERT_EQ(buffer.SampleCount, kRecordSamples);
  ASSERT_EQ(buffer.Format->wf.nSamplesPerSec, kRate);

  {
    BoxWatch boxes;
    Press(IDC_CONTROLLER_RECORD);
    EXPECT_EQ(boxes.boxes, std::vector<std::string>{});
  }
  ASSERT_EQ(Device().GetState(), WD_RECORDING);
  ASSERT_TRUE(PumpUntil([&] {
    tone.KeepUp();
    return Device().GetState() == WD_IDLE;
  })) << "the recording ends when the samples are full";
  EXPECT_EQ(Status(), "Stopped");

  const std::string path = folder.File("RECORDED.WAV");
  SaveAs(path);
  const Bytes file = ReadAll(path);
  ASSERT_GE(file.size(), kWaveHeaderSize + kRecordSamples);
  const uint32_t count = file[40] | file[41] << 8 | file[42] << 16 | uint32_t{file[43]} << 24;
  ASSERT_EQ(count, kRecordSamples);
  const Bytes samples(file.begin() + kWaveHeaderSize,
                      file.begin() + kWaveHeaderSize + kRecordSamples);
  const auto* recorded = reinterpret_cast<const unsigned char*>(buffer.Header->lpData);
  EXPECT_TRUE(samples == Bytes(recorded, recorded + kRecordSamples))
      << "the file holds the window's";
  EXPECT_NEAR(Frequency(samples), kToneHz, kToneHz * kFrequencyTolerance);
  const double level = kToneAmplitude / std::sqrt(2.0);
  EXPECT_NEAR(Level(samples), level, level * kLevelTolerance);

  Command(CM_WAVE_PLAY);
  ASSERT_EQ(Device().GetState(), WD_PLAYING);
  ASSERT_TRUE(PumpUntil([&] { return Device().GetState() == WD_IDLE; }));
  Bytes played;
  EXPECT_TRUE(PumpUntil([&] {
    played = Sounding(ReadAll(SoundFile()));
    return played.size() >= kRecordSamples * kMostlyPlayed;
  })) << "the sink played "
      << played.size() << " samples";
  EXPECT_NEAR(Frequency(played), Frequency(samples), kToneHz * kFrequencyTolerance);
  EXPECT_NEAR(Level(played), Level(samples), level * kLevelTolerance);
}

}  // namespace
}  // namespace vornel::test
