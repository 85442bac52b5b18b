// The device's result codes and state machine against the scripted driver:
// every code of Play and Record with the driver calls behind it, pause and
// resume, stop, a new activity while another runs, and the destructor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceTesting.h"
#include "ScriptedDriver.h"
#include "WaveDevice.h"

namespace vornel::test {
namespace {

using Calls = std::vector<std::string>;

// Each test gets its own frame, scripted driver, two sounds and device. The device is declared
// last, so it is destroyed first, ending any activity while the sounds and the client window it
// uses still exist.
class StateTest : public testing::Test {
 protected:
  // The device's calls since the last look.
  Calls TakeCalls()
  {
    // Swapping empties the driver's log, so each call of TakeCalls sees only what came after the
    // previous one.
    Calls taken;
    taken.swap(driver.calls);
    return taken;
  }

  TestFrame frame;
  ScriptedDriver driver;
  Sound sound{1000};  // what plays or is recorded into
  Sound other{500};   // a second document
  TWaveDevice device{driver, frame.Client()};
};

// Before any call, the device is idle, points at no buffer and uses device 0 in both directions;
// its stop and pause calls return 0 because nothing is running.
TEST_F(StateTest, AFreshDeviceIsIdleOnDevicesZero)
{
  EXPECT_EQ(device.GetState(), WD_IDLE);
  EXPECT_EQ(device.GetPosition(), 0u);
  EXPECT_EQ(device.GetCurrentData(), nullptr);
  EXPECT_EQ(device.StopPlayback(), 0);
  EXPECT_EQ(device.StopRecording(), 0);
  EXPECT_EQ(device.TogglePause(), 0);
  EXPECT_EQ(device.GetInputDevice(), 0);
  EXPECT_EQ(device.GetOutputDevice(), 0);
  EXPECT_EQ(device.IsInputSync(), 0);
  EXPECT_EQ(device.IsOutputSync(), 0);
  EXPECT_EQ(device.IsControllerOpen(), 0);
  EXPECT_EQ(device.ControllerSettings.Oscilloscope, 1) << "the controller's first choices";
  EXPECT_EQ(device.ControllerSettings.Bars, 1);
  EXPECT_EQ(device.ControllerSettings.Dots, 0);
  EXPECT_EQ(device.ControllerSettings.Off, 0);
  // None of these queries or refused stops calls the driver.
  EXPECT_EQ(driver.calls, Calls{}) << "nothing reaches the driver";
}

TEST_F(StateTest, TheMediaWindowIsAHiddenChildOfTheClient)
{
  const HWND media = device.MediaWindowHandle();
  ASSERT_NE(media, nullptr);
  // The window is found by class and title among the client's children, which shows that the
  // client is its parent.
  EXPECT_EQ(FindWindowExA(frame.Client(), nullptr, "VNMediaWindow", "MediaWindow"), media);
  EXPECT_FALSE(IsWindowVisible(media));
  RECT rect;
  GetWindowRect(media, &rect);
  // GetWindowRect gives screen coordinates; mapping both corners into the client shows that the
  // window sits at the client's origin and is 10 by 10.
  MapWindowPoints(nullptr, frame.Client(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right - rect.left, 10);
  EXPECT_EQ(rect.bottom - rect.top, 10);
}

// One row per result of Play: the driver function that fails (none: all
// succeed), what it says, the code, the driver calls, and the state after.
struct PlayRow {
  const char* name;
  const char* failing;  // driver function scripted to fail, or nullptr
  MMRESULT error;       // what it returns
  // The Play result that the row expects.
  int code;
  // The driver calls the row expects, in order.
  Calls calls;
  // The state word after the call.
  uint16_t state;
};

// Each row gets a fresh driver and device, so its scripted failure and its log stay within that
// row. An open that answers WAVERR_SYNC is retried with WAVE_ALLOWSYNC and reported as a
// synchronous start. A refused write is unprepared and closed, while a failed prepare is only
// closed. MMSYSERR_ALLOCATED and MMSYSERR_NOMEM both give device busy.
TEST_F(StateTest, PlayResultCodes)
{
  const Calls started = {"OutOpen(0)", "OutPrepareHeader", "OutWrite"};
  const std::vector<PlayRow> rows = {
      {"started", nullptr, 0, kPlayStarted, started, WD_PLAYING},
      {"synchronous driver",
       "OutOpen",
       WAVERR_SYNC,
       kPlayStartedSync,
       {"OutOpen(0)", "OutOpen(0, WAVE_ALLOWSYNC)", "OutPrepareHeader", "OutWrite"},
       WD_PLAYING},
      {"write refused",
       "OutWrite",
       MMSYSERR_NOMEM,
       kPlayWriteRefused,
       {"OutOpen(0)", "OutPrepareHeader", "OutWrite", "OutUnprepareHeader", "OutClose"},
       WD_IDLE},
      {"prepare failed",
       "OutPrepareHeader",
       MMSYSERR_NOMEM,
       kPlayNotPrepared,
       {"OutOpen(0)", "OutPrepareHeader", "OutClose"},
       WD_IDLE},
      {"bad device id", "OutOpen", MMSYSERR_BADDEVICEID, kPlayNoDevice, {"OutOpen(0)"}, WD_IDLE},
      {"allocated", "OutOpen", MMSYSERR_ALLOCATED, kPlayDeviceBusy, {"OutOpen(0)"}, WD_IDLE},
      {"no memory", "OutOpen", MMSYSERR_NOMEM, kPlayDeviceBusy, {"OutOpen(0)"}, WD_IDLE},
      {"bad format", "OutOpen", WAVERR_BADFORMAT, kPlayBadFormat, {"OutOpen(0)"}, WD_IDLE},
  };
  for (const PlayRow& row : rows) {
    ScriptedDriver rowDriver;
    // Without a script, every driver call succeeds.
    if (row.failing != nullptr)
      rowDriver.Script(row.failing, row.error);
    TWaveDevice rowDevice(rowDriver, frame.Client());

    EXPECT_EQ(rowDevice.Play(&sound.buffer), row.code) << row.name;
    EXPECT_EQ(rowDriver.calls, row.calls) << row.name;
    EXPECT_EQ(rowDevice.GetState(), row.state) << row.name;
    // Only a playback that started keeps a handle open.
    EXPECT_EQ(rowDriver.OpenHandles(), row.state == WD_PLAYING ? 1u : 0u)
        << row.name << ": a failed start closes the device again";
    // staleHandleCalls must stay 0: no call names a handle that the device never got or has
    // already closed.
    EXPECT_EQ(rowDriver.staleHandleCalls, 0) << row.name;
    // Only the WAVERR_SYNC row leaves the output marked as synchronous.
    EXPECT_EQ(rowDevice.IsOutputSync(), row.code == kPlayStartedSync ? 1 : 0) << row.name;
  }
}

// A synchronous driver that also refuses the second open, allowed to be
// synchronous: the start ends there with that open's code, and the device
// names no handle it never got.
struct SyncRetryRow {
  const char* name;
  bool record;
  MMRESULT retry;  // what the second open returns
  int code;
};

TEST_F(StateTest, RefusedSynchronousReopenEndsTheStart)
{
  // Each scripted result is used by one call, in order: the first open returns WAVERR_SYNC, and
  // the retry returns the row's error, which gives the result code.
  const SyncRetryRow rows[] = {
      {"play, allocated", false, MMSYSERR_ALLOCATED, kPlayDeviceBusy},
      {"play, bad format", false, WAVERR_BADFORMAT, kPlayBadFormat},
      {"record, no driver", true, MMSYSERR_NODRIVER, kRecordNoDriver},
      {"record, bad device id", true, MMSYSERR_BADDEVICEID, kRecordNoDevice},
  };
  for (const SyncRetryRow& row : rows) {
    ScriptedDriver rowDriver;
    const char* open = row.record ? "InOpen" : "OutOpen";
    rowDriver.Script(open, WAVERR_SYNC);
    rowDriver.Script(open, row.retry);
    TWaveDevice rowDevice(rowDriver, frame.Client());

    const int code = row.record ? rowDevice.Record(&sound.buffer) : rowDevice.Play(&sound.buffer);
    EXPECT_EQ(code, row.code) << row.name;
    const std::string first = std::string(open) + "(0)";
    // The second expected call is built from the first: "InOpen(0)" loses its ")" and gains ",
    // WAVE_ALLOWSYNC)", which gives "InOpen(0, WAVE_ALLOWSYNC)".
    EXPECT_EQ(rowDriver.calls,
              (Calls{first, first.substr(0, first.size() - 1) + ", WAVE_ALLOWSYNC)"}))
        << row.name;
    EXPECT_EQ(rowDevice.GetState(), WD_IDLE) << row.name;
    EXPECT_EQ(rowDriver.staleHandleCalls, 0) << row.name;
    // A refused retry does not leave the sync flag set.
    EXPECT_EQ(row.record ? rowDevice.IsInputSync() : rowDevice.IsOutputSync(), 0) << row.name;
  }
}

// An open error the table does not name passes as started; the driver's
// refusal of the handle at the prepare then ends the start.
TEST_F(StateTest, AnUnnamedOpenErrorShowsUpAtTheNextCall)
{
  // MMSYSERR_ERROR is returned only by the first OutOpen.
  driver.Script("OutOpen", MMSYSERR_ERROR);

  EXPECT_EQ(device.Play(&sound.buffer), kPlayNotPrepared);
  // The prepare is refused, and the device still closes the handle its open reported.
  EXPECT_EQ(driver.calls, (Calls{"OutOpen(0)", "OutPrepareHeader", "OutClose"}));
  EXPECT_EQ(device.GetState(), WD_IDLE);
}

TEST_F(StateTest, PlayWithoutABufferTouchesNothing)
{
  // Without a buffer, Play gives up before making any driver call.
  EXPECT_EQ(device.Play(nullptr), kPlayNotPrepared);
  EXPECT_EQ(driver.calls, Calls{});
  EXPECT_EQ(device.GetState(), WD_IDLE);
}

// One row per result of Record, as for Play.
struct RecordRow {
  const char* name;
  const char* failing;
  MMRESULT error;
  int code;
  Calls calls;
  uint16_t state;
};

// Unlike Play, Record reports a synchronous start as a plain start, and it reports MMSYSERR_NOMEM
// on open as no device rather than busy. Every failure after the open resets and closes the input.
// The header is unprepared only once InAddBuffer has been reached.
TEST_F(StateTest, RecordResultCodes)
{
  const std::vector<RecordRow> rows = {
      {"started",
       nullptr,
       0,
       kRecordStarted,
       {"InOpen(0)", "InPrepareHeader", "InAddBuffer", "InStart"},
       WD_RECORDING},
      {"synchronous driver",
       "InOpen",
       WAVERR_SYNC,
       kRecordStarted,
       {"InOpen(0)", "InOpen(0, WAVE_ALLOWSYNC)", "InPrepareHeader", "InAddBuffer", "InStart"},
       WD_RECORDING},
      {"prepare failed",
       "InPrepareHeader",
       MMSYSERR_NOMEM,
       kRecordStartFailed,
       {"InOpen(0)", "InPrepareHeader", "InReset", "InClose"},
       WD_IDLE},
      {"add refused",
       "InAddBuffer",
       MMSYSERR_NOMEM,
       kRecordStartFailed,
       {"InOpen(0)", "InPrepareHeader", "InAddBuffer", "InReset", "InUnprepareHeader", "InClose"},
       WD_IDLE},
      {"start refused",
       "InStart",
       MMSYSERR_ERROR,
       kRecordStartFailed,
       {"InOpen(0)", "InPrepareHeader", "InAddBuffer", "InStart", "InReset", "InUnprepareHeader",
        "InClose"},
       WD_IDLE},
      {"bad device id", "InOpen", MMSYSERR_BADDEVICEID, kRecordNoDevice, {"InOpen(0)"}, WD_IDLE},
      {"no memory", "InOpen", MMSYSERR_NOMEM, kRecordNoDevice, {"InOpen(0)"}, WD_IDLE},
      {"no driver", "InOpen", MMSYSERR_NODRIVER, kRecordNoDriver, {"InOpen(0)"}, WD_IDLE},
      {"allocated", "InOpen", MMSYSERR_ALLOCATED, kRecordDeviceBusy, {"InOpen(0)"}, WD_IDLE},
      {"bad format", "InOpen", WAVERR_BADFORMAT, kRecordBadFormat, {"InOpen(0)"}, WD_IDLE},
  };
  for (const RecordRow& row : rows) {
    ScriptedDriver rowDriver;
    if (row.failing != nullptr)
      rowDriver.Script(row.failing, row.error);
    TWaveDevice rowDevice(rowDriver, frame.Client());

    EXPECT_EQ(rowDevice.Record(&sound.buffer), row.code) << row.name;
    EXPECT_EQ(rowDriver.calls, row.calls) << row.name;
    EXPECT_EQ(rowDevice.GetState(), row.state) << row.name;
    EXPECT_EQ(rowDriver.OpenHandles(), row.state == WD_RECORDING ? 1u : 0u)
        << row.name << ": a failed start closes the device again";
    // The rows share one sound, so a header left prepared by a failed row would also show up in
    // the rows after it.
    if (row.state == WD_IDLE) {
      EXPECT_EQ(sound.header.dwFlags & WHDR_PREPARED, 0u) << row.name << ": header left prepared";
    }
    EXPECT_EQ(rowDriver.staleHandleCalls, 0) << row.name;
  }
}

TEST_F(StateTest, RecordNeedsABufferWithSamples)
{
  // A zero-sample Sound with HasData cleared models a document with no samples.
  Sound empty(0);
  empty.buffer.HasData = 0;

  EXPECT_EQ(device.Record(nullptr), kRecordNoDevice);
  EXPECT_EQ(device.Record(&empty.buffer), kRecordNoDevice);
  EXPECT_EQ(driver.calls, Calls{}) << "the driver is not asked";
  EXPECT_EQ(device.GetState(), WD_IDLE);
}

TEST_F(StateTest, PauseAndResumePlayback)
{
  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  TakeCalls();

  // Pausing calls OutPause and sets WD_PAUSED alongside WD_PLAYING; the second toggle calls
  // OutRestart and clears the bit.
  EXPECT_EQ(device.TogglePause(), 1);
  EXPECT_EQ(device.GetState(), WD_PLAYING | WD_PAUSED);
  EXPECT_EQ(device.TogglePause(), 1);
  EXPECT_EQ(device.GetState(), WD_PLAYING);
  EXPECT_EQ(TakeCalls(), (Calls{"OutPause", "OutRestart"}));
}

TEST_F(StateTest, APauseTheDriverRefusesChangesNothing)
{
  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  // The scripted failure covers this one pause only, and the state gains no paused bit.
  driver.Script("OutPause", MMSYSERR_ERROR);
  EXPECT_EQ(device.TogglePause(), 0);
  EXPECT_EQ(device.GetState(), WD_PLAYING);

  // This pause succeeds because the failure was used up; after it, a refused restart must leave
  // the paused bit in place.
  ASSERT_EQ(device.TogglePause(), 1);
  driver.Script("OutRestart", MMSYSERR_ERROR);
  EXPECT_EQ(device.TogglePause(), 0);
  EXPECT_EQ(device.GetState(), WD_PLAYING | WD_PAUSED);
}

TEST_F(StateTest, PauseActsOnPlaybackOnly)
{
  ASSERT_EQ(device.Record(&sound.buffer), kRecordStarted);
  TakeCalls();

  // Pausing applies only to playback: while recording, both calls return 0 and reach no driver
  // function.
  EXPECT_EQ(device.TogglePause(), 0);
  EXPECT_EQ(device.PauseRecording(), 0);
  EXPECT_EQ(device.GetState(), WD_RECORDING);
  EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(StateTest, StopPlaybackReleasesHeaderAndDevice)
{
  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  ASSERT_EQ(device.TogglePause(), 1);
  TakeCalls();

  // Reset comes first, then unprepare, then close, so the driver gives the header back before it
  // is unprepared.
  EXPECT_EQ(device.StopPlayback(), 1);
  EXPECT_EQ(TakeCalls(), (Calls{"OutReset", "OutUnprepareHeader", "OutClose"}));
  EXPECT_EQ(device.GetState(), WD_IDLE) << "the paused bit goes too";
  EXPECT_EQ(driver.OpenHandles(), 0u);
  // The unprepare clears the header's prepared flag.
  EXPECT_EQ(sound.header.dwFlags & WHDR_PREPARED, 0u);
  EXPECT_EQ(device.StopPlayback(), 0) << "nothing left to stop";
  EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(StateTest, AStopTheDriverRefusesKeepsTheActivity)
{
  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  driver.Script("OutReset", MMSYSERR_ERROR);
  TakeCalls();
  // A refused reset ends the sequence there: there is no unprepare and no close, and the state
  // stays playing.
  EXPECT_EQ(device.StopPlayback(), 0);
  EXPECT_EQ(TakeCalls(), Calls{"OutReset"});
  EXPECT_EQ(device.GetState(), WD_PLAYING);
  // The failure was used up, so this stop succeeds and frees the device for the recording.
  ASSERT_EQ(device.StopPlayback(), 1);

  ASSERT_EQ(device.Record(&sound.buffer), kRecordStarted);
  driver.Script("InReset", MMSYSERR_ERROR);
  TakeCalls();
  EXPECT_EQ(device.StopRecording(), 0);
  EXPECT_EQ(TakeCalls(), Calls{"InReset"});
  // The test ends with the recording still running, and the device's destructor ends it.
  EXPECT_EQ(device.GetState(), WD_RECORDING);
}

TEST_F(StateTest, StopRecordingReleasesHeaderAndDevice)
{
  ASSERT_EQ(device.Record(&sound.buffer), kRecordStarted);
  TakeCalls();

  EXPECT_EQ(device.StopPlayback(), 0) << "Stop of playback leaves a recording running";
  EXPECT_EQ(device.GetState(), WD_RECORDING);
  EXPECT_EQ(device.StopRecording(), 1);
  EXPECT_EQ(TakeCalls(), (Calls{"InReset", "InUnprepareHeader", "InClose"}));
  EXPECT_EQ(device.GetState(), WD_IDLE);
  EXPECT_EQ(driver.OpenHandles(), 0u);
}

TEST_F(StateTest, PlayWhilePausedStartsTheNewBufferFromScratch)
{
  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  ASSERT_EQ(device.TogglePause(), 1);
  TakeCalls();

  // A paused playback is reset and closed, not restarted, and the new buffer gets a fresh open.
  EXPECT_EQ(device.Play(&other.buffer), kPlayStarted);
  EXPECT_EQ(TakeCalls(), (Calls{"OutReset", "OutUnprepareHeader", "OutClose", "OutOpen(0)",
                                "OutPrepareHeader", "OutWrite"}));
  EXPECT_EQ(device.GetState(), WD_PLAYING);
  EXPECT_EQ(device.GetCurrentData(), &other.buffer);
  // Only the new handle is open.
  EXPECT_EQ(driver.OpenHandles(), 1u);
}

// A new activity takes the whole state word, so the device first ends the
// one that runs; if the driver will not stop it, the new one is refused and
// the old one keeps its buffer.
struct SwitchRow {
  const char* name;
  bool firstPlays;   // the running activity: playback, else recording
  bool secondPlays;  // the new one
  int code;          // the new one's result
  Calls calls;       // from the new call on
  // The state after the new call.
  uint16_t state;
};

// The running activity uses sound and the new one uses other. In every row the old activity is
// ended first; afterwards the device holds other's buffer and a single open handle.
TEST_F(StateTest, ANewActivityEndsTheRunningOne)
{
  const std::vector<SwitchRow> rows = {
      {"record while playing",
       true,
       false,
       kRecordStarted,
       {"OutReset", "OutUnprepareHeader", "OutClose", "InOpen(0)", "InPrepareHeader", "InAddBuffer",
        "InStart"},
       WD_RECORDING},
      {"play while recording",
       false,
       true,
       kPlayStarted,
       {"InReset", "InUnprepareHeader", "InClose", "OutOpen(0)", "OutPrepareHeader", "OutWrite"},
       WD_PLAYING},
      {"record while recording",
       false,
       false,
       kRecordStarted,
       {"InReset", "InUnprepareHeader", "InClose", "InOpen(0)", "InPrepareHeader", "InAddBuffer",
        "InStart"},
       WD_RECORDING},
  };
  for (const SwitchRow& row : rows) {
    ScriptedDriver rowDriver;
    TWaveDevice rowDevice(rowDriver, frame.Client());
    ASSERT_EQ(row.firstPlays ? rowDevice.Play(&sound.buffer) : rowDevice.Record(&sound.buffer), 1)
        << row.name;
    // Clears the first start's calls, so the row compares only from the new call on.
    rowDriver.calls.clear();

    EXPECT_EQ(row.secondPlays ? rowDevice.Play(&other.buffer) : rowDevice.Record(&other.buffer),
              row.code)
        << row.name;
    EXPECT_EQ(rowDriver.calls, row.calls) << row.name;
    EXPECT_EQ(rowDevice.GetState(), row.state) << row.name;
    EXPECT_EQ(rowDevice.GetCurrentData(), &other.buffer) << row.name;
    EXPECT_EQ(rowDriver.OpenHandles(), 1u) << row.name << ": only the new activity's device";
  }
}

TEST_F(StateTest, AnActivityThatWillNotStopIsNotForgotten)
{
  // A refused reset makes the new start report device busy, and the old activity keeps its state
  // and its buffer.
  const std::vector<SwitchRow> rows = {
      {"record while playing", true, false, kRecordDeviceBusy, {"OutReset"}, WD_PLAYING},
      {"play while recording", false, true, kPlayDeviceBusy, {"InReset"}, WD_RECORDING},
      {"play while playing", true, true, kPlayDeviceBusy, {"OutReset"}, WD_PLAYING},
  };
  for (const SwitchRow& row : rows) {
    ScriptedDriver rowDriver;
    TWaveDevice rowDevice(rowDriver, frame.Client());
    ASSERT_EQ(row.firstPlays ? rowDevice.Play(&sound.buffer) : rowDevice.Record(&sound.buffer), 1)
        << row.name;
    // Scripted after the first start, so the failure hits the reset that the new call makes.
    rowDriver.Script(row.firstPlays ? "OutReset" : "InReset", MMSYSERR_ERROR);
    rowDriver.calls.clear();

    EXPECT_EQ(row.secondPlays ? rowDevice.Play(&other.buffer) : rowDevice.Record(&other.buffer),
              row.code)
        << row.name;
    EXPECT_EQ(rowDriver.calls, row.calls) << row.name;
    EXPECT_EQ(rowDevice.GetState(), row.state) << row.name;
    EXPECT_EQ(rowDevice.GetCurrentData(), &sound.buffer) << row.name;
    rowDriver.calls.clear();
    // The second stop succeeds, because the scripted failure was used only once.
    EXPECT_EQ(row.firstPlays ? rowDevice.StopPlayback() : rowDevice.StopRecording(), 1)
        << row.name << ": the old activity can still be stopped";
    EXPECT_EQ(rowDriver.OpenHandles(), 0u) << row.name;
  }
}

TEST_F(StateTest, ReleaseDataStopsOnlyTheBufferInUse)
{
  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  // A buffer other than the one in use is ignored.
  device.ReleaseData(&other.buffer);
  EXPECT_EQ(device.GetState(), WD_PLAYING);
  // Releasing the buffer in use stops the activity, whether it is playback or recording.
  device.ReleaseData(&sound.buffer);
  EXPECT_EQ(device.GetState(), WD_IDLE);

  ASSERT_EQ(device.Record(&sound.buffer), kRecordStarted);
  device.ReleaseData(&other.buffer);
  EXPECT_EQ(device.GetState(), WD_RECORDING);
  device.ReleaseData(&sound.buffer);
  EXPECT_EQ(device.GetState(), WD_IDLE);
  EXPECT_EQ(driver.OpenHandles(), 0u);
}

TEST_F(StateTest, TheOutputAndInputDevicesAreTheChosenOnes)
{
  // Three outputs and two inputs make the numbers 2 and 1 valid.
  driver.outDevices.resize(3);
  driver.inDevices.resize(2);
  device.SetOutputDevice(2);
  device.SetInputDevice(1);

  ASSERT_EQ(device.Play(&sound.buffer), kPlayStarted);
  // Record while playing first ends the playback on output 2, so the log starts with that open.
  ASSERT_EQ(device.Record(&sound.buffer), kRecordStarted);
  EXPECT_EQ(device.GetOutputDevice(), 2);
  EXPECT_EQ(device.GetInputDevice(), 1);
  // The first call of the test opens output 2, the chosen number.
  EXPECT_EQ(TakeCalls()[0], "OutOpen(2)");
  device.SetOutputDevice(3);
  // With outputs numbered 0 to 2, number 3 is refused as no device.
  EXPECT_EQ(device.Play(&sound.buffer), kPlayNoDevice) << "a device number beyond the last";
}

// The destructor ends a playback and a recording and releases both devices.
TEST_F(StateTest, DestructionEndsWhatRuns)
{
  // One pass plays and one records, each with its own driver and device.
  for (bool playing : {true, false}) {
    ScriptedDriver rowDriver;
    {
      TWaveDevice rowDevice(rowDriver, frame.Client());
      ASSERT_EQ(playing ? rowDevice.Play(&sound.buffer) : rowDevice.Record(&sound.buffer), 1);
      // Clears the start's calls, so only the destructor's calls remain.
      rowDriver.calls.clear();
    }
    const Calls released = playing ? Calls{"OutReset", "OutUnprepareHeader", "OutClose"}
                                   : Calls{"InReset", "InUnprepareHeader", "InClose"};
    // The destructor stops the activity the same way StopPlayback or StopRecording would: reset,
    // unprepare, close.
    EXPECT_EQ(rowDriver.calls, released);
    EXPECT_EQ(rowDriver.OpenHandles(), 0u);
  }
}

TEST_F(StateTest, NoDeviceInstalled)
{
  // Empty device lists model a system with no wave devices installed.
  driver.outDevices.clear();
  driver.inDevices.clear();

  EXPECT_EQ(device.CountOutputDevices(), 0);
  EXPECT_EQ(device.CountInputDevices(), 0);
  EXPECT_EQ(device.Play(&sound.buffer), kPlayNoDevice);
  EXPECT_EQ(device.Record(&sound.buffer), kRecordNoDevice);
  // With no output device, no 8-bit mono rate is offered.
  EXPECT_EQ(device.MaxPlaybackRate(), 0u);
  EXPECT_EQ(device.GetState(), WD_IDLE);
}

}  // namespace
}  // namespace vornel::test
