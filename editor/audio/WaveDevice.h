// The program's one wave device: plays a document's whole sample block as a
// single driver buffer, once or in an endless loop, and records into it from
// its first byte. Completion is learnt by polling the buffer header's done
// flag on a 100 ms timer of the hidden media window; nothing is called back.
// The layer keeps references to the documents' buffers and never allocates,
// resizes or frees samples; it shows no messages: the commands turn its
// result codes into texts.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "MediaControllerLink.h"
#include "MediaWindow.h"
#include "WaveDocument.h"
#include "WaveDriver.h"

// State bits. Starting an activity makes the word exactly WD_PLAYING or
// WD_RECORDING; finishing one clears its bits and sets WD_IDLE. Callers
// test against WD_PLAYING | WD_RECORDING (6) for "busy".
constexpr uint16_t WD_IDLE = 1;
constexpr uint16_t WD_PLAYING = 2;  // also while paused
constexpr uint16_t WD_RECORDING = 4;
constexpr uint16_t WD_PAUSED = 8;      // playback paused
constexpr uint16_t WD_RECPAUSED = 16;  // never set; cleared when a recording finishes

// Results of Play.
constexpr int kPlayStarted = 1;
constexpr int kPlayStartedSync = 2;  // on a synchronous output driver
constexpr int kPlayWriteRefused = 3;
constexpr int kPlayNotPrepared = 4;  // no buffer, or the header could not be prepared
constexpr int kPlayNoDevice = 5;     // bad device number: also when no device is installed
constexpr int kPlayDeviceBusy = 6;   // allocated, out of memory, or a playback that will not stop
constexpr int kPlayBadFormat = 7;

// Results of Record.
constexpr int kRecordStarted = 1;  // also on a synchronous input driver
constexpr int kRecordStartFailed = 10;
constexpr int kRecordNoDevice = 11;  // no buffer, no samples, bad device number, out of memory
constexpr int kRecordNoDriver = 12;
constexpr int kRecordDeviceBusy = 13;  // allocated, or an activity that will not stop
constexpr int kRecordBadFormat = 14;

// The media controller's transfer record, one word per control in creation
// order (1 = set). Its choices last for the run.
struct ControllerTransfer {
  uint16_t Oscilloscope;
  uint16_t Bars;
  uint16_t Dots;
  uint16_t Off;
};

class TWaveDevice {
 public:
  // A device on devices 0, idle, with its hidden media window as a child of
  // `client` (the frame's MDI client, whose parent is the frame). The
  // driver is the system's in the program and a scripted one in tests.
  TWaveDevice(WaveDriver& driver, HWND client);
  // Stops a playback and a recording and closes the media controller.
  ~TWaveDevice();
  TWaveDevice(const TWaveDevice&) = delete;
  TWaveDevice& operator=(const TWaveDevice&) = delete;

  // Plays the buffer on the output device, once or looped as its header
  // says. Ends whatever the device is doing first. Returns a kPlay code.
  int Play(WaveBuffer* buffer);
  // Records into the buffer from the input device: the driver overwrites
  // the samples from the first byte up to dwBufferLength; length and format
  // stay. Ends whatever the device is doing first. Returns a kRecord code.
  int Record(WaveBuffer* buffer);

  // Each returns 1 when done and 0 (changing nothing) when there is nothing
  // to act on or the driver refuses.
  int StopPlayback();
  int StopRecording();
  int TogglePause();  // playback only
  // The controller's Pause calls it while sound records (Wave | Pause acts
  // on playback only): a recording cannot be paused, so it changes nothing
  // and answers 0.
  int PauseRecording() { return 0; }

  uint16_t GetState() const { return State; }
  // The buffer playing, else the one recording; nullptr while idle.
  WaveBuffer* GetCurrentData() const;
  // Stops the device if it plays or records `buffer`, and forgets the
  // buffer; a window calls it before its document is destroyed.
  void ReleaseData(const WaveBuffer* buffer);
  // The sample position inside the buffer in use, folded into the buffer's
  // length (a looped playback's position keeps growing); 0 when idle.
  uint32_t GetPosition();

  // The timer tick: finishes an activity whose header is done.
  void Poll();
  // Release the header and the device and return to idle.
  void FinishPlayback();
  void FinishRecording();

  uint16_t GetInputDevice() const { return InDevice; }
  void SetInputDevice(uint16_t device) { InDevice = device; }
  uint16_t GetOutputDevice() const { return OutDevice; }
  void SetOutputDevice(uint16_t device) { OutDevice = device; }
  uint16_t IsInputSync() const { return InSync; }
  uint16_t IsOutputSync() const { return OutSync; }

  uint16_t CountInputDevices();
  uint16_t CountOutputDevices();
  // Product names and format bits from the devices' capabilities. A bad
  // number leaves the answer of the previous call (empty before the first).
  // A name stays valid until the next call of the same operation.
  const char* InputDeviceName(uint16_t device);
  const char* OutputDeviceName(uint16_t device);
  uint32_t InputFormats(uint16_t device);
  uint32_t OutputFormats(uint16_t device);
  // The highest 8-bit mono rate any output device plays: 0, 11025, 22050
  // or 44100.
  uint32_t MaxPlaybackRate();

  // Called when a recording has finished (filled its buffer or stopped), so
  // that the program shows the recorded samples.
  void SetRecordingFinished(std::function<void()> finished)
  {
    RecordingFinished = std::move(finished);
  }

  // How OpenController creates the media controller; without a factory it
  // creates nothing.
  void SetControllerFactory(MediaControllerFactory factory) { MakeController = std::move(factory); }
  // Creates the controller with `parent` unless it exists.
  void OpenController(HWND parent);
  void CloseController();
  // The controller is going away: it is no longer called.
  void ControllerClosed();
  uint16_t IsControllerOpen() const { return ControllerOpen; }

  // The media window (nullptr once its parent has destroyed it).
  HWND MediaWindowHandle() const { return MediaWindow.Handle(); }

  ControllerTransfer ControllerSettings{1, 1, 0, 0};

 private:
  int OpenOutput();
  int OpenInput();
  bool StartInput(WAVEHDR* header);
  bool EndActivities();
  void EndRecording();
  void ReleaseOutput();
  void ReleaseInput();
  void StartTimers();
  void StopTimers();

  WaveDriver& Driver;
  HWAVEOUT OutHandle = nullptr;  // meaningful while WD_PLAYING
  HWAVEIN InHandle = nullptr;    // meaningful while WD_RECORDING
  uint16_t InDevice = 0;
  uint16_t OutDevice = 0;
  uint16_t InSync = 0;                 // 1: the last input open needed WAVE_ALLOWSYNC
  uint16_t OutSync = 0;                // the same for output
  WaveBuffer* RecordBuffer = nullptr;  // last given to Record, until its document is released
  WaveBuffer* PlayBuffer = nullptr;    // last given to Play, likewise
  uint16_t State = WD_IDLE;
  TMediaWindow MediaWindow;
  MediaControllerLink* Controller = nullptr;  // valid while ControllerOpen
  uint16_t ControllerOpen = 0;
  MediaControllerFactory MakeController;
  std::function<void()> RecordingFinished;
  // Capability records of the queries, kept for the run.
  WAVEINCAPSA InNameCaps{};
  WAVEOUTCAPSA OutNameCaps{};
  WAVEINCAPSA InFormatCaps{};
  WAVEOUTCAPSA OutFormatCaps{};
};
