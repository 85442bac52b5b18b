#include "WaveDevice.h"

namespace {

constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollInterval = 100;  // ms: completion is noticed this late at most

// The 8-bit mono formats and the rate each stands for.
struct MonoRate {
  DWORD format;
  uint32_t rate;
};
constexpr MonoRate kMonoRates[] = {
    {WAVE_FORMAT_1M08, 11025},
    {WAVE_FORMAT_2M08, 22050},
    {WAVE_FORMAT_4M08, 44100},
};

bool IsPrepared(const WAVEHDR* header)
{
  return (header->dwFlags & WHDR_PREPARED) != 0;
}

bool IsDone(const WAVEHDR* header)
{
  return (header->dwFlags & WHDR_DONE) != 0;
}

// Opens a device through `open`, which takes the open flags. A synchronous
// driver opens only when allowed to be one (`synchronous` then becomes
// true); that second open can fail like the first. Returns the result of
// the last open.
template <typename Open>
MMRESULT OpenAllowingSync(Open open, bool& synchronous)
{
  const MMRESULT result = open(0);
  synchronous = result == WAVERR_SYNC;
  return synchronous ? open(WAVE_ALLOWSYNC) : result;
}

// Play's code for the result of opening the output device; `started` when
// it opened. Errors the table does not name pass as started and show up at
// the next driver call.
int OutputOpenResult(MMRESULT result, int started)
{
  switch (result) {
    case MMSYSERR_BADDEVICEID:
      return kPlayNoDevice;
    case MMSYSERR_ALLOCATED:
    case MMSYSERR_NOMEM:
      return kPlayDeviceBusy;
    case WAVERR_BADFORMAT:
      return kPlayBadFormat;
    default:
      return started;
  }
}

// Record's code for the result of opening the input device, likewise.
int InputOpenResult(MMRESULT result)
{
  switch (result) {
    case MMSYSERR_BADDEVICEID:
    case MMSYSERR_NOMEM:
      return kRecordNoDevice;
    case MMSYSERR_ALLOCATED:
      return kRecordDeviceBusy;
    case MMSYSERR_NODRIVER:
      return kRecordNoDriver;
    case WAVERR_BADFORMAT:
      return kRecordBadFormat;
    default:
      return kRecordStarted;
  }
}

}  // namespace

TWaveDevice::TWaveDevice(WaveDriver& driver, HWND client)
    : Driver(driver), MediaWindow(*this, client)
{
}

// A recording is reset and its device released here without telling the
// program, whose windows may already be gone.
TWaveDevice::~TWaveDevice()
{
  if (State & WD_PLAYING)
    StopPlayback();
  if (State & WD_RECORDING) {
    Driver.InReset(InHandle);
    EndRecording();
  }
  CloseController();
}

int TWaveDevice::Play(WaveBuffer* buffer)
{
  if (buffer == nullptr)
    return kPlayNotPrepared;
  if (!EndActivities())
    return kPlayDeviceBusy;
  PlayBuffer = buffer;
  const int opened = OpenOutput();
  if (opened != kPlayStarted && opened != kPlayStartedSync)
    return opened;
  WAVEHDR* header = buffer->Header;
  if (Driver.OutPrepareHeader(OutHandle, header) != MMSYSERR_NOERROR) {
    Driver.OutClose(OutHandle);
    return kPlayNotPrepared;
  }
  if (Driver.OutWrite(OutHandle, header) != MMSYSERR_NOERROR) {
    Driver.OutUnprepareHeader(OutHandle, header);
    Driver.OutClose(OutHandle);
    return kPlayWriteRefused;
  }
  State = WD_PLAYING;
  StartTimers();
  return opened;
}

// Opens OutDevice for PlayBuffer's format without any callback.
int TWaveDevice::OpenOutput()
{
  const PCMWAVEFORMAT* format = PlayBuffer->Format;
  bool synchronous = false;
  const MMRESULT result = OpenAllowingSync(
      [&](DWORD flags) { return Driver.OutOpen(&OutHandle, OutDevice, format, flags); },
      synchronous);
  const int opened = OutputOpenResult(result, synchronous ? kPlayStartedSync : kPlayStarted);
  if (opened == kPlayStarted || opened == kPlayStartedSync)
    OutSync = synchronous ? 1 : 0;
  return opened;
}

int TWaveDevice::Record(WaveBuffer* buffer)
{
  if (buffer == nullptr || buffer->HasData == 0)
    return kRecordNoDevice;
  if (!EndActivities())
    return kRecordDeviceBusy;
  RecordBuffer = buffer;
  const int opened = OpenInput();
  if (opened != kRecordStarted)
    return opened;
  if (!StartInput(buffer->Header)) {
    // A buffer already queued must come back from the driver before the
    // header can be unprepared and the device closed.
    Driver.InReset(InHandle);
    ReleaseInput();
    return kRecordStartFailed;
  }
  State = WD_RECORDING;
  StartTimers();
  return kRecordStarted;
}

// Opens InDevice like OpenOutput. A synchronous driver is accepted: the
// recording then starts as on any other.
int TWaveDevice::OpenInput()
{
  const PCMWAVEFORMAT* format = RecordBuffer->Format;
  bool synchronous = false;
  const MMRESULT result = OpenAllowingSync(
      [&](DWORD flags) { return Driver.InOpen(&InHandle, InDevice, format, flags); }, synchronous);
  const int opened = InputOpenResult(result);
  if (opened == kRecordStarted)
    InSync = synchronous ? 1 : 0;
  return opened;
}

bool TWaveDevice::StartInput(WAVEHDR* header)
{
  return Driver.InPrepareHeader(InHandle, header) == MMSYSERR_NOERROR &&
         Driver.InAddBuffer(InHandle, header) == MMSYSERR_NOERROR &&
         Driver.InStart(InHandle) == MMSYSERR_NOERROR;
}

// A new activity replaces the whole state word, so whatever still runs is
// ended first: the device never forgets a driver that holds a buffer. False
// when the driver refuses to stop; that activity then keeps running.
bool TWaveDevice::EndActivities()
{
  if ((State & WD_PLAYING) && !StopPlayback())
    return false;
  if ((State & WD_RECORDING) && !StopRecording())
    return false;
  return true;
}

int TWaveDevice::StopPlayback()
{
  if (!(State & WD_PLAYING))
    return 0;
  if (Driver.OutReset(OutHandle) != MMSYSERR_NOERROR)
    return 0;
  FinishPlayback();
  return 1;
}

int TWaveDevice::StopRecording()
{
  if (!(State & WD_RECORDING))
    return 0;
  if (Driver.InReset(InHandle) != MMSYSERR_NOERROR)
    return 0;
  FinishRecording();
  return 1;
}

// Also reached by MM_WOM_DONE on the media window; when nothing plays there
// is no header or device left to release.
void TWaveDevice::FinishPlayback()
{
  if (!(State & WD_PLAYING))
    return;
  ReleaseOutput();
  State = (State & ~(WD_PLAYING | WD_PAUSED)) | WD_IDLE;
  StopTimers();
}

void TWaveDevice::FinishRecording()
{
  if (!(State & WD_RECORDING))
    return;
  EndRecording();
  if (RecordingFinished)
    RecordingFinished();
}

void TWaveDevice::EndRecording()
{
  ReleaseInput();
  State = (State & ~(WD_RECORDING | WD_RECPAUSED)) | WD_IDLE;
  StopTimers();
}

void TWaveDevice::ReleaseOutput()
{
  if (IsPrepared(PlayBuffer->Header))
    Driver.OutUnprepareHeader(OutHandle, PlayBuffer->Header);
  Driver.OutClose(OutHandle);
}

void TWaveDevice::ReleaseInput()
{
  if (IsPrepared(RecordBuffer->Header))
    Driver.InUnprepareHeader(InHandle, RecordBuffer->Header);
  Driver.InClose(InHandle);
}

int TWaveDevice::TogglePause()
{
  if (!(State & WD_PLAYING))
    return 0;
  if (State & WD_PAUSED) {
    if (Driver.OutRestart(OutHandle) != MMSYSERR_NOERROR)
      return 0;
    State &= ~WD_PAUSED;
  } else {
    if (Driver.OutPause(OutHandle) != MMSYSERR_NOERROR)
      return 0;
    State |= WD_PAUSED;
  }
  return 1;
}

// An idle device's buffers may belong to documents already gone.
WaveBuffer* TWaveDevice::GetCurrentData() const
{
  if (State & WD_PLAYING)
    return PlayBuffer;
  if (State & WD_RECORDING)
    return RecordBuffer;
  return nullptr;
}

// The document is about to be freed: once the device no longer plays or
// records its buffer, it forgets the buffer. One the driver will not let go
// of stays known, so that the device can still stop it.
void TWaveDevice::ReleaseData(const WaveBuffer* buffer)
{
  if ((State & WD_PLAYING) && PlayBuffer == buffer)
    StopPlayback();
  if ((State & WD_RECORDING) && RecordBuffer == buffer)
    StopRecording();
  if (PlayBuffer == buffer && !(State & WD_PLAYING))
    PlayBuffer = nullptr;
  if (RecordBuffer == buffer && !(State & WD_RECORDING))
    RecordBuffer = nullptr;
}

uint32_t TWaveDevice::GetPosition()
{
  MMTIME time{};
  time.wType = TIME_SAMPLES;
  if (State & WD_PLAYING)
    Driver.OutGetPosition(OutHandle, &time);
  if (State & WD_RECORDING)
    Driver.InGetPosition(InHandle, &time);
  if (State & WD_IDLE)
    return 0;
  const WaveBuffer* buffer = GetCurrentData();
  // A format of fewer than 8 bits per sample has no whole bytes per sample.
  const uint32_t bytesPerSample = buffer->Format->wBitsPerSample / 8u;
  if (bytesPerSample == 0)
    return 0;
  const uint32_t length = buffer->Header->dwBufferLength / bytesPerSample;
  if (length == 0)
    return 0;
  return time.u.sample % length;
}

// A looped playback never gets the done flag: it runs until stopped. A
// recording is done when the driver has filled the whole buffer.
void TWaveDevice::Poll()
{
  if ((State & WD_PLAYING) && IsDone(PlayBuffer->Header))
    FinishPlayback();
  if ((State & WD_RECORDING) && IsDone(RecordBuffer->Header))
    FinishRecording();
}

// Without its window (the parent took it along) the device sets no timer:
// a timer without a window would be a new one of the thread's each time.
void TWaveDevice::StartTimers()
{
  if (MediaWindow.Handle() != nullptr)
    SetTimer(MediaWindow.Handle(), kPollTimer, kPollInterval, nullptr);
  if (ControllerOpen)
    Controller->StartMonitor();
}

void TWaveDevice::StopTimers()
{
  if (MediaWindow.Handle() != nullptr)
    KillTimer(MediaWindow.Handle(), kPollTimer);
  if (ControllerOpen)
    Controller->StopMonitor();
}

uint16_t TWaveDevice::CountInputDevices()
{
  return static_cast<uint16_t>(Driver.InGetNumDevs());
}

uint16_t TWaveDevice::CountOutputDevices()
{
  return static_cast<uint16_t>(Driver.OutGetNumDevs());
}

const char* TWaveDevice::InputDeviceName(uint16_t device)
{
  Driver.InGetDevCaps(device, &InNameCaps);
  return InNameCaps.szPname;
}

const char* TWaveDevice::OutputDeviceName(uint16_t device)
{
  Driver.OutGetDevCaps(device, &OutNameCaps);
  return OutNameCaps.szPname;
}

uint32_t TWaveDevice::InputFormats(uint16_t device)
{
  Driver.InGetDevCaps(device, &InFormatCaps);
  return InFormatCaps.dwFormats;
}

uint32_t TWaveDevice::OutputFormats(uint16_t device)
{
  Driver.OutGetDevCaps(device, &OutFormatCaps);
  return OutFormatCaps.dwFormats;
}

uint32_t TWaveDevice::MaxPlaybackRate()
{
  uint32_t best = 0;
  const UINT count = Driver.OutGetNumDevs();
  for (UINT device = 0; device < count; ++device) {
    WAVEOUTCAPSA caps{};
    Driver.OutGetDevCaps(device, &caps);
    for (const MonoRate& mono : kMonoRates) {
      if ((caps.dwFormats & mono.format) && best < mono.rate)
        best = mono.rate;
    }
  }
  return best;
}

void TWaveDevice::OpenController(HWND parent)
{
  if (ControllerOpen || !MakeController)
    return;
  Controller = MakeController(parent);
  if (Controller != nullptr)
    ControllerOpen = 1;
}

void TWaveDevice::CloseController()
{
  if (!ControllerOpen)
    return;
  MediaControllerLink* closing = Controller;
  ControllerClosed();
  closing->ShutDownWindow();
}

void TWaveDevice::ControllerClosed()
{
  ControllerOpen = 0;
  Controller = nullptr;
}
