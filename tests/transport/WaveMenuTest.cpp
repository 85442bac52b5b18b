// The Wave menu's commands and the media controller's transport buttons
// over the scripted driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoxWatch.h"
#include "CommandIds.h"
#include "ResourceIds.h"
#include "SoundSink.h"
#include "TransportTesting.h"
#include "WaveBytes.h"
#include "WinWait.h"

namespace vornel::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Each text must match a caught message box exactly; only kMenuCannotPlay comes from the menu's
// Play, and kRecordQuestion is the frame's question.
constexpr char kMenuCannotPlay[] = "Unable to play waveform.";
constexpr char kNoPlaybackDevice[] = "Error: No waveform playback devices are available.";
constexpr char kCannotPlayFormat[] =
    "Error: The current waveform playback device is not capable of playing back this waveform.";
constexpr char kCannotPlay[] = "Unable to play the waveform.";
constexpr char kCannotRecordFormat[] =
    "Cannot record - The format of the currently active file does not match one that is "
    "supported by the selected waveform input device.";
constexpr char kNoSamples[] =
    "Cannot record: There are no samples in the currently open file. Use 'Tools|Add Samples' to "
    "add some samples to this file.";
constexpr char kRecordQuestion[] =
    "The currently active file already contains waveform data.\n"
    "Do you wish to create a new file to record into?";

// Counts how often the scripted driver logged the named call, to tell a restart from a single
// playback.
size_t Count(const std::vector<std::string>& calls, const std::string& call)
{
  return std::count(calls.begin(), calls.end(), call);
}

using WaveMenuTest = TransportTest;

TEST_F(WaveMenuTest, PlayPlaysTheActiveFileOnceAndRestartsAPlayingOne)
{
  TWaveWindow* window = OpenFile();
  ASSERT_NE(window, nullptr);
  WAVEHDR& header = *window->GetDocument()->GetBuffer()->Header;
  // Leaves the buffer set to loop forever, as the controller's Loop does, so the test shows the
  // menu's Play clearing both loop flags and the loop count.
  header.dwFlags |= WHDR_BEGINLOOP | WHDR_ENDLOOP;
  header.dwLoops = 0xFFFFFFFF;
  BoxWatch boxes;

  Command(CM_WAVE_PLAY);
  EXPECT_EQ(Device().GetState(), WD_PLAYING);
  EXPECT_EQ(header.dwFlags & (WHDR_BEGINLOOP | WHDR_ENDLOOP), 0u);
  EXPECT_EQ(header.dwLoops, 0u);

  // A second Play while playing resets the device and writes the buffer again: one OutReset and
  // two OutWrite calls in all.
  Command(CM_WAVE_PLAY);
  EXPECT_EQ(Device().GetState(), WD_PLAYING);
  EXPECT_EQ(Count(driver.calls, "OutReset"), 1u) << "the first playback is ended";
  EXPECT_EQ(Count(driver.calls, "OutWrite"), 2u) << "and the file played from its start";
  EXPECT_TRUE(boxes.boxes.empty());
}

// What the menu's Play and the controller's Play show when the driver
// refuses a step: the menu only complains when the buffer is not prepared.
struct PlayFailure {
  const char* call;
  MMRESULT result;
  const char* menuMessage;  // nullptr: none
  const char* controllerMessage;
};

// One controller serves every case, and a case passes only if the failure left the device idle
// with no driver handle open, so the next case starts clean.
TEST_F(WaveMenuTest, PlayFailuresShowTheirMessages)
{
  const PlayFailure cases[] = {
      {"OutOpen", MMSYSERR_BADDEVICEID, nullptr, kNoPlaybackDevice},
      {"OutOpen", MMSYSERR_ALLOCATED, nullptr, kNoPlaybackDevice},
      {"OutOpen", MMSYSERR_NOMEM, nullptr, kNoPlaybackDevice},
      {"OutOpen", WAVERR_BADFORMAT, nullptr, kCannotPlayFormat},
      {"OutWrite", MMSYSERR_ERROR, nullptr, kCannotPlay},
      {"OutPrepareHeader", MMSYSERR_NOMEM, kMenuCannotPlay, kCannotPlay},
  };
  ASSERT_NE(OpenFile(), nullptr);
  Command(CM_WAVE_CONTROLLER);
  ASSERT_NE(ControllerWindow(), nullptr);
  for (const PlayFailure& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.result));
    BoxWatch boxes;
    driver.Script(c.call, c.result);
    Command(CM_WAVE_PLAY);
    // The failure is scripted again before the controller's Play so that attempt meets it too.
    driver.Script(c.call, c.result);
    Press(IDC_CONTROLLER_PLAY);

    // The menu's message, when there is one, comes before the controller's; lastOwner only shows
    // the owner of the last box.
    std::vector<std::string> expected;
    if (c.menuMessage)
      expected.push_back(c.menuMessage);
    expected.push_back(c.controllerMessage);
    EXPECT_EQ(boxes.boxes, expected);
    EXPECT_EQ(boxes.lastOwner, ControllerWindow()) << "the controller owns its messages";
    EXPECT_EQ(Device().GetState(), WD_IDLE);
    EXPECT_EQ(driver.OpenHandles(), 0u);
  }
}

TEST_F(WaveMenuTest, WithoutPlaybackDevicesOnlyTheControllerComplains)
{
  // With no output devices the menu's Play stays silent, and only the controller's Loop reports
  // the missing device.
  driver.outDevices.clear();
  ASSERT_NE(OpenFile(), nullptr);
  BoxWatch boxes;

  Command(CM_WAVE_PLAY);
  EXPECT_TRUE(boxes.boxes.empty());
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_LOOP);
  EXPECT_EQ(boxes.boxes, std::vector<std::string>{kNoPlaybackDevice});
}

TEST_F(WaveMenuTest, PauseTwicePausesAndResumesWithTheCheckMarkBetween)
{
  ASSERT_NE(OpenFile(), nullptr);
  Command(CM_WAVE_PLAY);

  Command(CM_WAVE_PAUSE);
  EXPECT_EQ(Device().GetState(), WD_PLAYING | WD_PAUSED);
  EXPECT_TRUE(PauseChecked());
  Command(CM_WAVE_PAUSE);
  EXPECT_EQ(Device().GetState(), WD_PLAYING);
  EXPECT_FALSE(PauseChecked());

  // A third Pause checks the mark again, so the Stop that follows must clear it.
  Command(CM_WAVE_PAUSE);
  Command(CM_WAVE_STOP);
  EXPECT_EQ(Device().GetState(), WD_IDLE);
  EXPECT_FALSE(PauseChecked()) << "Stop updates the mark";
}

TEST_F(WaveMenuTest, ControllerPauseAndStopActOnPlayback)
{
  ASSERT_NE(OpenFile(), nullptr);
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_PLAY);
  ASSERT_EQ(Device().GetState(), WD_PLAYING);

  Press(IDC_CONTROLLER_PAUSE);
  EXPECT_EQ(Device().GetState(), WD_PLAYING | WD_PAUSED);
  EXPECT_TRUE(PauseChecked());
  Press(IDC_CONTROLLER_STOP);
  EXPECT_EQ(Device().GetState(), WD_IDLE);
  // Unlike the menu's Stop, the controller's Stop leaves the menu mark checked.
  EXPECT_TRUE(PauseChecked()) << "the controller's Stop leaves the mark to the next command";
  EXPECT_EQ(Status(), "Stopped");
}

TEST_F(WaveMenuTest, LoopPlaysUntilStopped)
{
  TWaveWindow* window = OpenFile();
  ASSERT_NE(window, nullptr);
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_LOOP);
  const WAVEHDR& header = *window->GetDocument()->GetBuffer()->Header;
  // Loop sets the loop count to all ones and both loop flags before it plays.
  EXPECT_EQ(header.dwLoops, 0xFFFFFFFFu);
  EXPECT_EQ(header.dwFlags & (WHDR_BEGINLOOP | WHDR_ENDLOOP), WHDR_BEGINLOOP | WHDR_ENDLOOP);
  EXPECT_EQ(Device().GetState(), WD_PLAYING);

  Press(IDC_CONTROLLER_STOP);
  EXPECT_EQ(Device().GetState(), WD_IDLE);
}

// The question of Wave | Record, answered each way.
struct RecordAnswer {
  int answer;
  uint16_t windows;  // open afterwards
  bool controllerOpen;
  bool newActive;  // a new window is the active one
};

// Each case rebuilds the frame, so the window count and the controller start from one file and no
// controller. Yes opens a second window and makes it active; No keeps the file and opens the
// controller; Cancel opens nothing.
TEST_F(WaveMenuTest, RecordAsksAboutExistingSamples)
{
  const RecordAnswer cases[] = {
      {IDYES, 2, true, true},
      {IDNO, 1, true, false},
      {IDCANCEL, 1, false, false},
  };
  for (const RecordAnswer& c : cases) {
    SCOPED_TRACE(c.answer);
    DeleteFrame();
    ASSERT_NE(MakeScriptedFrame(), nullptr);
    TWaveWindow* window = OpenFile();
    ASSERT_NE(window, nullptr);
    // The watch is given the case's answer for the record question.
    BoxWatch boxes(c.answer);

    Command(CM_WAVE_RECORD);
    EXPECT_EQ(boxes.boxes, std::vector<std::string>{kRecordQuestion});
    EXPECT_EQ(boxes.lastOwner, frame->HWindow);
    EXPECT_EQ(frame->OpenWindowCount, c.windows);
    EXPECT_EQ(ControllerWindow() != nullptr, c.controllerOpen);
    EXPECT_EQ(Active() != window, c.newActive);
    // In every case the menu's Record only asks and opens the controller; nothing records yet.
    EXPECT_EQ(Device().GetState(), WD_IDLE) << "the controller's button records";
  }
}

TEST_F(WaveMenuTest, RecordIntoAnEmptyFileAsksNothingAndTheControllerSaysWhy)
{
  ASSERT_NE(NewFile(), nullptr);
  BoxWatch boxes;

  // A new file has no samples, so the menu asks nothing and opens the controller, whose Record
  // then gives the reason in kNoSamples.
  Command(CM_WAVE_RECORD);
  EXPECT_TRUE(boxes.boxes.empty());
  ASSERT_NE(ControllerWindow(), nullptr);
  Press(IDC_CONTROLLER_RECORD);
  EXPECT_EQ(boxes.boxes, std::vector<std::string>{kNoSamples});
  EXPECT_EQ(Device().GetState(), WD_IDLE);
}

// The controller's Record: the driver fills the buffer, the next tick ends
// the recording, and a save gives the recorded samples back.
TEST_F(WaveMenuTest, ControllerRecordsOverTheSamplesFromTheStart)
{
  constexpr uint32_t kSamples = 600;
  TWaveWindow* window = OpenFile(kSamples);
  ASSERT_NE(window, nullptr);
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_RECORD);
  ASSERT_EQ(Device().GetState(), WD_RECORDING);
  EXPECT_TRUE(Controller()->IsMonitoring());

  Command(CM_WAVE_STOP);
  // The menu's Stop is tried during the recording to show it does not end it.
  EXPECT_EQ(Device().GetState(), WD_RECORDING) << "the menu's Stop leaves a recording alone";

  // The driver fills the whole data chunk: 602 bytes for 600 samples. Byte i holds 255 - i % 200,
  // so byte 0 is 255, byte 199 is 56 and byte 200 is 255 again.
  Bytes recorded(kSamples + 2);
  for (size_t i = 0; i < recorded.size(); ++i) recorded[i] = static_cast<uint8_t>(255 - i % 200);
  driver.FinishQueued(recorded);
  // The recording ends on a later tick, so the message loop is pumped until the device is idle.
  ASSERT_TRUE(PumpUntil([&] { return Device().GetState() == WD_IDLE; }));
  EXPECT_EQ(Status(), "Stopped");
  EXPECT_FALSE(Controller()->IsMonitoring());

  const WaveBuffer& buffer = *window->GetDocument()->GetBuffer();
  // The sample count stays 600 even though 602 bytes came back, keeping the two-byte difference.
  EXPECT_EQ(buffer.SampleCount, kSamples);
  const std::string path = folder.File("RECORDED.WAV");
  ASSERT_EQ(window->SaveFile(path.c_str()), SaveResult::Saved);
  const Bytes saved = ReadAll(path);
  // The saved file must equal a mono wave built from all 602 recorded bytes.
  EXPECT_EQ(saved, MonoWave(recorded)) << "the whole data chunk is what was recorded";
}

TEST_F(WaveMenuTest, ControllerStopEndsARecording)
{
  ASSERT_NE(OpenFile(), nullptr);
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_RECORD);
  ASSERT_EQ(Device().GetState(), WD_RECORDING);
  Press(IDC_CONTROLLER_PAUSE);
  // Pause during a recording leaves the device recording.
  EXPECT_EQ(Device().GetState(), WD_RECORDING) << "a recording does not pause";

  Press(IDC_CONTROLLER_STOP);
  EXPECT_EQ(Device().GetState(), WD_IDLE);
  // The controller's Stop ends the recording and leaves no driver handle open.
  EXPECT_EQ(driver.OpenHandles(), 0u);
  EXPECT_EQ(Status(), "Stopped");
}

// Record's refusals: only a format the input cannot take is explained;
// the others are silent on a file that has samples.
TEST_F(WaveMenuTest, RecordFailuresOnAFileWithSamples)
{
  // Each case scripts one failing driver call for the controller's Record. Only WAVERR_BADFORMAT
  // at InOpen brings up a message; the other failures must show no box. Every case must end with
  // the device idle and no handle open.
  const struct {
    const char* call;
    MMRESULT result;
    std::vector<std::string> boxes;
  } cases[] = {
      {"InOpen", WAVERR_BADFORMAT, {kCannotRecordFormat}},
      {"InOpen", MMSYSERR_ALLOCATED, {}},
      {"InOpen", MMSYSERR_NODRIVER, {}},
      {"InStart", MMSYSERR_ERROR, {}},
  };
  ASSERT_NE(OpenFile(), nullptr);
  Command(CM_WAVE_CONTROLLER);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.result));
    BoxWatch boxes;
    driver.Script(c.call, c.result);
    Press(IDC_CONTROLLER_RECORD);
    EXPECT_EQ(boxes.boxes, c.boxes);
    EXPECT_EQ(Device().GetState(), WD_IDLE);
    EXPECT_EQ(driver.OpenHandles(), 0u);
  }
}

}  // namespace
}  // namespace vornel::test
