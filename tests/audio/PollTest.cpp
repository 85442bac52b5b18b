// How the device learns that the driver has finished (the done flag, seen
// on a tick of its media window's timer), what a finished recording leaves
// in the document, positions, the media controller hooks and the device
// queries, against the scripted driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DeviceTesting.h"
#include "ScriptedDriver.h"
#include "WaveDevice.h"
#include "WaveDocument.h"
#include "WinWait.h"

namespace vornel::test {
namespace {

using Calls = std::vector<std::string>;

// Each test gets its own frame, scripted driver, 1000-sample sound and device. The frame comes
// first, so its client exists when the device is built. The device comes last, so it is destroyed
// before the buffer and windows it may still refer to.
class PollTest : public testing::Test {
 protected:
  Calls TakeCalls()
  {
    // Swapping leaves driver.calls empty, so the next look sees only the calls made after this
    // one.
    Calls taken;
    taken.swap(driver.calls);
    return taken;
  }

  // One tick of the media window's timer, whatever its number.
  void Tick(WPARAM timer = 1) { SendMessage(device.MediaWindowHandle(), WM_TIMER, timer, 0); }

  // Whether timer 1 of the media window was running (it is stopped here).
  bool PollTimerWasRunning() { return KillTimer(device.MediaWindowHandle(), 1) != FALSE; }

  TestFrame frame;
  ScriptedDriver driver;
  Sound sound{1000};
  TWaveDevice device{driver, frame.Client()};
};

TEST_F(PollTest, ATickFinishesAPlaybackOnlyOnceItsHeaderIsDone)
{
  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  // Drops the start's calls, so the checks below see only what the ticks cause.
  TakeCalls();

  // A timer number other than 1 still polls; with nothing done, the device neither changes state
  // nor calls the driver.
  Tick(7);
  EXPECT_EQ(device.GetState(), WD_PLAYING) << "still playing";
  EXPECT_EQ(TakeCalls(), Calls{});

  // Lets the scripted driver finish the queued header, so the next tick finds it done.
  driver.FinishQueued();
  Tick(7);
  EXPECT_EQ(device.GetState(), WD_IDLE);
  // Unprepare comes before close, while the handle the header was prepared on is still open.
  EXPECT_EQ(TakeCalls(), (Calls{"OutUnprepareHeader", "OutClose"}));
  EXPECT_FALSE(PollTimerWasRunning()) << "the timer stops with the activity";
}

TEST_F(PollTest, TheTimerPollsWhileTheDeviceIsBusy)
{
  EXPECT_FALSE(PollTimerWasRunning()) << "no timer while idle";

  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  driver.FinishQueued();
  // Pumping messages lets the real timer fire; no tick is sent by hand here.
  EXPECT_TRUE(PumpUntil([&] { return device.GetState() == WD_IDLE; }));

  ASSERT_EQ(device.Record(&sound.buffer), kRecordStarted);
  driver.FinishQueued();
  EXPECT_TRUE(PumpUntil([&] { return device.GetState() == WD_IDLE; }));
  // Both the output and the input handle were closed by the polls alone.
  EXPECT_EQ(driver.OpenHandles(), 0u);
  EXPECT_FALSE(PollTimerWasRunning());
}

TEST_F(PollTest, DoneMessageFinishesPlaybackOnce)
{
  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  driver.FinishQueued();
  TakeCalls();

  // The done message carries the header as its lParam, the way the wave system sends it.
  SendMessage(device.MediaWindowHandle(), MM_WOM_DONE, 0, reinterpret_cast<LPARAM>(&sound.header));
  EXPECT_EQ(device.GetState(), WD_IDLE);
  EXPECT_EQ(TakeCalls(), (Calls{"OutUnprepareHeader", "OutClose"}));

  // A second done message for the same header arrives after the device has closed, and it must not
  // reach the driver.
  SendMessage(device.MediaWindowHandle(), MM_WOM_DONE, 0, reinterpret_cast<LPARAM>(&sound.header));
  EXPECT_EQ(TakeCalls(), Calls{}) << "a closed device is not named to the driver";
  EXPECT_EQ(driver.staleHandleCalls, 0);
}

TEST_F(PollTest, ARecordingOverwritesTheSamplesInPlaceAndTellsTheProgram)
{
  constexpr uint32_t kSamples = 600;
  DeviceHost host(device);
  TWaveDocument doc(host);
  // The document is filled with 9s, so recorded samples can be told apart from the old ones; the
  // returned block ends in the marker bytes 1 and 2.
  uint8_t* block = FillDocument(doc, std::vector<uint8_t>(kSamples, 9));
  ASSERT_NE(block, nullptr);
  WaveBuffer& buffer = *doc.GetBuffer();
  // The format is copied by value before recording, so the test can show afterwards that it did
  // not change.
  const PCMWAVEFORMAT format = *buffer.Format;
  std::vector<uint8_t> input(kSamples);
  // The input runs 128, 129, … 177 and then repeats, so it differs from both the 9s and the
  // markers.
  for (uint32_t i = 0; i < kSamples; ++i) input[i] = static_cast<uint8_t>(128 + (i % 50));

  int finished = 0;
  // Counts the calls of the recording-finished callback, which must fire exactly once.
  device.SetRecordingFinished([&finished] { ++finished; });

  // The document goes through DeviceHost, so this is device.Record on the document's own buffer.
  ASSERT_EQ(doc.Record(), kRecordStarted);
  EXPECT_EQ(device.GetCurrentData(), &buffer);
  // Finishes the queued header with the input as its recorded bytes.
  driver.FinishQueued(input);
  Tick();

  EXPECT_EQ(device.GetState(), WD_IDLE);
  EXPECT_EQ(std::vector<uint8_t>(block, block + kSamples), input);
  EXPECT_EQ(block[kSamples], 1) << "nothing beyond dwBufferLength";
  EXPECT_EQ(block[kSamples + 1], 2);
  // lpData still points at the document's block, so the samples were written in place and not into
  // a new block.
  EXPECT_EQ(reinterpret_cast<uint8_t*>(buffer.Header->lpData), block);
  EXPECT_EQ(buffer.SampleCount, kSamples);
  EXPECT_EQ(buffer.Header->dwBufferLength, kSamples);
  EXPECT_EQ(std::memcmp(buffer.Format, &format, sizeof format), 0);
  EXPECT_EQ(finished, 1) << "the program shows the new samples";
}

TEST_F(PollTest, StoppingARecordingTellsTheProgramToo)
{
  int finished = 0;
  device.SetRecordingFinished([&finished] { ++finished; });
  ASSERT_EQ(device.Record(&sound.buffer), kRecordStarted);

  // Stopping a recording fires the callback too, not only a buffer that fills up.
  ASSERT_EQ(device.StopRecording(), 1);
  EXPECT_EQ(finished, 1);
}

// Positions: the driver's sample count folded into the buffer's length in
// samples.
struct PositionRow {
  const char* name;
  uint16_t bitsPerSample;
  // The header's dwBufferLength, which replaces the 1000 that the Sound sets.
  DWORD bufferBytes;
  // The position that the scripted driver reports.
  DWORD driverPosition;
  // The position that GetPosition must return.
  uint32_t position;
};

// The rows expect the driver's position modulo the buffer's length in samples, which is
// dwBufferLength divided by block align. For example, 123456 mod 1000 is 456; 0xFFFFFFFF
// (4294967295) mod 1000 is 295; for 16-bit samples, 700 mod (1000 / 2 = 500) is 200. An empty
// buffer, or a block align of 0, gives 0.
TEST_F(PollTest, PositionsFoldIntoTheBuffer)
{
  const std::vector<PositionRow> rows = {
      {"inside the buffer", 8, 1000, 250, 250}, {"looped many times", 8, 1000, 123456, 456},
      {"one whole loop", 8, 1000, 1000, 0},     {"past 2^31 samples", 8, 1000, 0xFFFFFFFFu, 295},
      {"16-bit samples", 16, 1000, 700, 200},   {"empty buffer", 8, 0, 5, 0},
      {"fewer than 8 bits", 4, 1000, 250, 0},
  };
  for (const PositionRow& row : rows) {
    Sound rowSound(1000, row.bitsPerSample);
    rowSound.header.dwBufferLength = row.bufferBytes;
    driver.position = row.driverPosition;

    // Each row starts from idle, because the row before it ended with StopRecording.
    ASSERT_EQ(device.Play(&rowSound.buffer), kPlayStarted) << row.name;
    EXPECT_EQ(device.GetPosition(), row.position) << row.name << ", playing";
    // Recording on the same buffer first ends the playback; the input position then folds the same
    // way.
    ASSERT_EQ(device.Record(&rowSound.buffer), kRecordStarted) << row.name;
    EXPECT_EQ(device.GetPosition(), row.position) << row.name << ", recording";
    // The stop comes before rowSound goes out of scope at the end of the loop body, so the device
    // keeps no pointer into it.
    ASSERT_EQ(device.StopRecording(), 1);
  }
}

TEST_F(PollTest, PositionsAskTheDeviceInUse)
{
  driver.position = 10;
  // While idle, GetPosition returns 0 without asking the driver, even though the driver's position
  // is 10.
  EXPECT_EQ(device.GetPosition(), 0u);
  EXPECT_EQ(TakeCalls(), Calls{}) << "idle: no driver call";

  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  TakeCalls();
  // 10 lies inside the 1000-sample buffer, so folding leaves it unchanged.
  EXPECT_EQ(device.GetPosition(), 10u);
  EXPECT_EQ(TakeCalls(), Calls{"OutGetPosition"});

  ASSERT_EQ(device.Record(&sound.buffer), kRecordStarted);
  TakeCalls();
  EXPECT_EQ(device.GetPosition(), 10u);
  EXPECT_EQ(TakeCalls(), Calls{"InGetPosition"});

  ASSERT_EQ(device.StopRecording(), 1);
  // After the stop the device is idle again and returns 0.
  EXPECT_EQ(device.GetPosition(), 0u);
}

class ControllerTest : public PollTest {
 protected:
  // Installs a factory that writes "create" into the driver's log, so its place among the driver
  // and controller calls shows. The factory also records the parent it is given each time.
  ControllerTest()
  {
    device.SetControllerFactory([this](HWND parent) -> MediaControllerLink* {
      driver.calls.push_back("create");
      parents.push_back(parent);
      // Models a controller whose window failed to come up: the factory returns no controller.
      if (!windowCreated)
        return nullptr;
      // Replacing the pointer destroys any earlier controller; one that was already shut down does
      // not call the device again.
      controller = std::make_unique<FakeController>(device, driver.calls);
      return controller.get();
    });
  }

  // Declared in the derived fixture, so it is destroyed before the base's device, and its
  // destructor can still call ControllerClosed on that device.
  std::unique_ptr<FakeController> controller;
  std::vector<HWND> parents;  // what each creation was given
  bool windowCreated = true;  // whether the controller's window comes up
};

TEST_F(ControllerTest, OpensOnceWithTheGivenParent)
{
  // The second open, with a controller already open, does not call the factory again.
  device.OpenController(frame.Frame());
  device.OpenController(frame.Frame());

  EXPECT_EQ(device.IsControllerOpen(), 1);
  EXPECT_EQ(parents, std::vector<HWND>{frame.Frame()});
}

TEST_F(ControllerTest, AControllerWhoseWindowFailedIsNotOpen)
{
  windowCreated = false;
  device.OpenController(frame.Frame());
  EXPECT_EQ(device.IsControllerOpen(), 0);
}

TEST_F(ControllerTest, WithoutAFactoryNothingOpens)
{
  // A device built here has no factory set, unlike the fixture's device.
  TWaveDevice plain(driver, frame.Client());
  plain.OpenController(frame.Frame());
  EXPECT_EQ(plain.IsControllerOpen(), 0);
}

// The controller's monitor starts once an activity is under way and stops after that activity's
// device is closed, for playback and recording alike.
TEST_F(ControllerTest, FollowsTheActivity)
{
  device.OpenController(frame.Frame());
  TakeCalls();

  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  ASSERT_EQ(device.StopPlayback(), 1);
  // Record starts from idle here, because StopPlayback already ended the playback.
  ASSERT_EQ(device.Record(&sound.buffer), kRecordStarted);
  driver.FinishQueued();
  // The tick finds the recording done and ends it.
  Tick();

  EXPECT_EQ(TakeCalls(), (Calls{"OutOpen(0)", "OutPrepareHeader", "OutWrite", "StartMonitor",
                                "OutReset", "OutUnprepareHeader", "OutClose", "StopMonitor",
                                "InOpen(0)", "InPrepareHeader", "InAddBuffer", "InStart",
                                "StartMonitor", "InUnprepareHeader", "InClose", "StopMonitor"}));
}

TEST_F(ControllerTest, AClosedControllerIsNoLongerCalled)
{
  device.OpenController(frame.Frame());
  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  // Tells the device that its controller is gone, as the controller does when its window closes.
  device.ControllerClosed();
  TakeCalls();

  EXPECT_EQ(device.GetState(), WD_PLAYING) << "playback goes on";
  ASSERT_EQ(device.StopPlayback(), 1);
  // There is no StopMonitor here: a controller reported as closed is not called again.
  EXPECT_EQ(TakeCalls(), (Calls{"OutReset", "OutUnprepareHeader", "OutClose"}));
  EXPECT_EQ(device.IsControllerOpen(), 0);
}

TEST_F(ControllerTest, CloseShutsTheControllerDownOnce)
{
  device.OpenController(frame.Frame());
  TakeCalls();

  device.CloseController();
  // The second close finds nothing open and makes no call.
  device.CloseController();
  EXPECT_EQ(TakeCalls(), Calls{"ShutDownWindow"});
  EXPECT_EQ(device.IsControllerOpen(), 0);

  device.OpenController(frame.Frame());
  EXPECT_EQ(TakeCalls(), Calls{"create"}) << "a closed controller can be opened again";
}

TEST_F(PollTest, TheDeviceClosesItsControllerOnDestruction)
{
  ScriptedDriver ownDriver;
  // Declared outside the device's scope, so the controller outlives the device. Because the device
  // shut it down, the controller's destructor does not call the destroyed device.
  std::unique_ptr<FakeController> controller;
  {
    TWaveDevice own(ownDriver, frame.Client());
    own.SetControllerFactory([&](HWND) {
      controller = std::make_unique<FakeController>(own, ownDriver.calls);
      return controller.get();
    });
    own.OpenController(frame.Frame());
    ASSERT_EQ(own.Play(&sound.buffer), kPlayStarted);
    // Clears the start's calls, so only the calls made during destruction remain.
    ownDriver.calls.clear();
  }
  // Destruction stops the playback first, then the monitor, and then shuts the controller down.
  EXPECT_EQ(ownDriver.calls,
            (Calls{"OutReset", "OutUnprepareHeader", "OutClose", "StopMonitor", "ShutDownWindow"}));
}

TEST_F(PollTest, TheMediaWindowGoesWithTheDevice)
{
  auto own = std::make_unique<TWaveDevice>(driver, frame.Client());
  const HWND media = own->MediaWindowHandle();
  ASSERT_TRUE(IsWindow(media));
  // Destroying the device also destroys its media window.
  own.reset();
  EXPECT_FALSE(IsWindow(media));
}

TEST_F(PollTest, TheDeviceOutlivesItsMediaWindow)
{
  TestFrame other;
  TWaveDevice own(driver, other.Client());
  // Destroying the frame also destroys the client and the device's media window beneath it.
  DestroyWindow(other.Frame());

  // The device notices that its window is gone and reports no handle.
  EXPECT_EQ(own.MediaWindowHandle(), nullptr);
  ASSERT_EQ(own.Play(&sound.buffer), kPlayStarted);
  // Play and stop still work against the scripted driver, even with no window left to poll on.
  EXPECT_EQ(own.StopPlayback(), 1);
}

// The highest 8-bit mono rate over all output devices.
struct RateRow {
  const char* name;
  std::vector<DWORD> devices;  // each device's format bits
  // The expected result, which is 0 when no device offers 8-bit mono.
  uint32_t rate;
};

// WAVE_FORMAT_1M08, 2M08 and 4M08 mean 8-bit mono at 11025, 22050 and 44100 Hz. Stereo and 16-bit
// bits do not count, and the best device wins wherever it sits in the list.
TEST_F(PollTest, MaxPlaybackRate)
{
  const std::vector<RateRow> rows = {
      {"no device", {}, 0},
      {"11 kHz", {WAVE_FORMAT_1M08}, 11025},
      {"11 and 22 kHz", {WAVE_FORMAT_1M08 | WAVE_FORMAT_2M08}, 22050},
      {"44 kHz only", {WAVE_FORMAT_4M08}, 44100},
      {"no 8-bit mono", {WAVE_FORMAT_1S08 | WAVE_FORMAT_2M16 | WAVE_FORMAT_4S16}, 0},
      {"the best device counts", {WAVE_FORMAT_2M08, WAVE_FORMAT_1M08}, 22050},
      {"a later better device", {WAVE_FORMAT_1M08, WAVE_FORMAT_4M08}, 44100},
  };
  for (const RateRow& row : rows) {
    // Each row replaces the whole device list, with zeroed caps apart from the format bits.
    driver.outDevices.assign(row.devices.size(), WAVEOUTCAPSA{});
    for (size_t i = 0; i < row.devices.size(); ++i) driver.outDevices[i].dwFormats = row.devices[i];
    EXPECT_EQ(device.MaxPlaybackRate(), row.rate) << row.name;
  }
}

TEST_F(PollTest, DeviceQueriesKeepTheLastAnswerForABadNumber)
{
  // A bad number before any good call gives an empty name and no format bits.
  EXPECT_STREQ(device.OutputDeviceName(5), "") << "before any good call";
  EXPECT_EQ(device.OutputFormats(5), 0u);

  // Resizing keeps the driver's first device and adds a zeroed second one.
  driver.outDevices.resize(2);
  std::strcpy(driver.outDevices[1].szPname, "Second Out");
  driver.outDevices[1].dwFormats = WAVE_FORMAT_2M08;
  EXPECT_EQ(device.CountOutputDevices(), 2);
  EXPECT_STREQ(device.OutputDeviceName(0), "Scripted Out");
  EXPECT_STREQ(device.OutputDeviceName(1), "Second Out");
  // Number 2 is past the last device, so the answer for number 1 is given again.
  EXPECT_STREQ(device.OutputDeviceName(2), "Second Out");
  EXPECT_EQ(device.OutputFormats(1), static_cast<uint32_t>(WAVE_FORMAT_2M08));
  EXPECT_EQ(device.OutputFormats(2), static_cast<uint32_t>(WAVE_FORMAT_2M08));

  EXPECT_EQ(device.CountInputDevices(), 1);
  EXPECT_STREQ(device.InputDeviceName(0), "Scripted In");
  // There is only one input device, so number 1 repeats the answer for number 0.
  EXPECT_STREQ(device.InputDeviceName(1), "Scripted In");
  // The scripted input device offers 8-bit mono at all three rates.
  EXPECT_EQ(device.InputFormats(0),
            static_cast<uint32_t>(WAVE_FORMAT_1M08 | WAVE_FORMAT_2M08 | WAVE_FORMAT_4M08));
}

}  // namespace
}  // namespace vornel::test
