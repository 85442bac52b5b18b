#include "MediaController.h"

#include "Bwcc.h"
#include "ControllerStatus.h"
#include "ResourceIds.h"
#include "ScopePainting.h"
#include "owl/Application.h"

namespace {

constexpr UINT_PTR kDisplayTimer = 2;
constexpr UINT kDisplayInterval = 40;  // ms: 25 pictures a second

// Room for the status text, the zero included.
constexpr int kStatusTextLen = 255;

// The dialog's controls.
constexpr int kScopeCheck = 105;
constexpr int kBarsRadio = 102;
constexpr int kDotsRadio = 107;
constexpr int kOffRadio = 108;
constexpr int kStatusText = 116;
constexpr int kSurface = 115;

constexpr char kNoTimer[] =
    "The oscilloscope/analyser cannot operate because there are no Timer resources available. "
    "Close some applications (eg the Windows Clock accessory) to use the oscilloscope/analyser";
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

// What the last full picture showed, for the whole run and every
// controller: a picture that would be the same is not drawn again.
uint32_t LastStart = 0;
uint16_t LastScope = 0;
uint16_t LastBars = 0;
uint16_t LastDots = 0;
uint16_t LastOff = 0;

bool Started(int result)
{
  return result == 1 || result == 2;
}

}  // namespace

TMediaController::TMediaController(TWindowsObject* parent, TWaveDevice& device,
                                   ControllerHost& host)
    : TCenteredDialog(parent, IDD_CONTROLLER), Device(device), Host(host)
{
  ScopeCheck = new TBCheckBox(this, kScopeCheck);
  BarsRadio = new TBRadioButton(this, kBarsRadio);
  DotsRadio = new TBRadioButton(this, kDotsRadio);
  OffRadio = new TBRadioButton(this, kOffRadio);
  StatusText = new TBStatic(this, kStatusText, kStatusTextLen);
  Surface = new TBButton(this, kSurface);
  TransferBuffer = &Device.ControllerSettings;
  if (!Tables.HasSinTable())
    ShowMessage(kNoRoomForSineTable);
  if (!Tables.HasBitReversed())
    ShowMessage(kNoRoomForBitReversed);
}

// The timer goes with the window; the area it drew into is gone too, so
// nothing is drawn on the way out.
TMediaController::~TMediaController()
{
  if (Monitoring) {
    if (HWindow)
      KillTimer(HWindow, kDisplayTimer);
    Monitoring = 0;
  }
  Closed();
}

// The icon is the window's own rather than its class's: every dialog of
// the kit shares that class.
void TMediaController::SetupWindow()
{
  TCenteredDialog::SetupWindow();
  if (Status != 0)
    return;
  const auto icon =
      reinterpret_cast<LPARAM>(LoadIcon(GetModule(), MAKEINTRESOURCE(IDI_CONTROLLER)));
  SendMessage(HWindow, WM_SETICON, ICON_BIG, icon);
  SendMessage(HWindow, WM_SETICON, ICON_SMALL, icon);
  if (Device.GetState() & (WD_PLAYING | WD_RECORDING))
    StartMonitor();
  UpdateStatus();
}

// The message box leaves the frame usable, and closing its last wave
// window meanwhile destroys this controller: nothing of it is touched once
// the box is up.
void TMediaController::StartMonitor()
{
  if (StartDisplayTimer()) {
    Monitoring = 1;
    return;
  }
  Monitoring = 0;
  ShowMessage(kNoTimer);
}

bool TMediaController::StartDisplayTimer()
{
  return SetTimer(HWindow, kDisplayTimer, kDisplayInterval, nullptr) != 0;
}

void TMediaController::StopMonitor()
{
  if (!Monitoring)
    return;
  KillTimer(HWindow, kDisplayTimer);
  Display(kDisplayClear);
  Monitoring = 0;
}

// The picture shows the w samples that end at the device's position
// (w the area's width); close to the start of the sound the start index
// wraps, and what lies outside the sound is silence.
void TMediaController::Display(int mode)
{
  if (Device.IsInputSync() || Device.IsOutputSync())
    return;
  HWND area = Surface->HWindow;
  RECT rect;
  GetClientRect(area, &rect);
  HDC dc = GetDC(area);
  const int saved = SaveDC(dc);
  if (mode == kDisplayClear || !Monitoring) {
    ++rect.right;
    ++rect.bottom;
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    UpdateStatus();
    RestoreDC(dc, saved);
    ReleaseDC(area, dc);
    return;
  }

  const WaveBuffer* buffer = Device.GetCurrentData();
  const uint32_t start = Device.GetPosition() - static_cast<uint32_t>(rect.right);
  const uint16_t scope = ScopeCheck->GetCheck() == BST_CHECKED;
  const uint16_t bars = BarsRadio->GetCheck() == BST_CHECKED;
  const uint16_t dots = DotsRadio->GetCheck() == BST_CHECKED;
  const uint16_t off = OffRadio->GetCheck() == BST_CHECKED;
  if (start != LastStart || scope != LastScope || bars != LastBars || dots != LastDots ||
      off != LastOff) {
    const bool spectrum = !off && Tables.Ready() && buffer != nullptr;
    if (spectrum)
      Transform(*buffer, start);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    if (spectrum)
      DrawSpectrum(dc, rect);
    if (scope)
      DrawTrace(dc, buffer, start, rect.right, rect.bottom);
  }
  LastStart = start;
  LastScope = scope;
  LastBars = bars;
  LastDots = dots;
  LastOff = off;
  UpdateStatus();
  RestoreDC(dc, saved);
  ReleaseDC(area, dc);
}

void TMediaController::Transform(const WaveBuffer& buffer, uint32_t start)
{
  const SampleWindow samples{reinterpret_cast<const uint8_t*>(buffer.Header->lpData),
                             buffer.SampleCount};
  Level = ::Transform(Work, Tables, samples, start);
}

void TMediaController::DrawSpectrum(HDC dc, const RECT& rect)
{
  const bool dots = DotsRadio->GetCheck() == BST_CHECKED;
  PaintSpectrum(
      dc, SpectrumBars(Work, Tables, Level, {rect.left, rect.top, rect.right, rect.bottom}, dots));
}

void TMediaController::DrawTrace(HDC dc, const WaveBuffer* buffer, uint32_t start, int w, int h)
{
  const SampleWindow samples{
      buffer ? reinterpret_cast<const uint8_t*>(buffer->Header->lpData) : nullptr,
      buffer ? buffer->SampleCount : 0};
  PaintTrace(dc, samples, start, w, h);
}

void TMediaController::UpdateStatus()
{
  const WaveBuffer* buffer = Device.GetCurrentData();
  const uint16_t state = Device.GetState();
  const bool sync = Device.IsInputSync() || Device.IsOutputSync();
  const uint32_t position = (state & WD_IDLE) || sync ? 0 : Device.GetPosition();
  StatusText->SetText(
      ControllerStatusText(state, sync, position, buffer ? buffer->SampleCount : 0).c_str());
}

void TMediaController::HandleMessage(TMessage& msg)
{
  switch (msg.Message) {
    case WM_TIMER:
      if (msg.WParam == kDisplayTimer)
        Display(kDisplayTick);
      return;
    case WM_SYSCOMMAND:
      // The user closes it (system menu, Alt+F4): its choices are kept.
      if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
        TransferData(TF_GETDATA);
        Closed();
        ShutDownWindow();
        return;
      }
      break;
    case WM_DESTROY:
      Closed();
      break;
  }
  TCenteredDialog::HandleMessage(msg);
}

void TMediaController::HandleCommand(int id, TMessage& msg)
{
  if (msg.Message == WM_COMMAND && HIWORD(msg.WParam) == BN_CLICKED) {
    switch (id) {
      case IDC_CONTROLLER_PLAY:
        PlayPressed(false);
        return;
      case IDC_CONTROLLER_LOOP:
        PlayPressed(true);
        return;
      case IDC_CONTROLLER_PAUSE:
        PausePressed();
        return;
      case IDC_CONTROLLER_STOP:
        StopPressed();
        return;
      case IDC_CONTROLLER_RECORD:
        RecordPressed();
        return;
    }
  }
  TCenteredDialog::HandleCommand(id, msg);
}

// A running playback is not stopped first: the device's Play ends it.
void TMediaController::PlayPressed(bool loop)
{
  UpdateStatus();
  const int result = Host.PlayActive(loop);
  if (Started(result))
    return;
  if (result == kPlayNoDevice || result == kPlayDeviceBusy)
    ShowMessage(kNoPlaybackDevice);
  else if (result == kPlayBadFormat)
    ShowMessage(kCannotPlayFormat);
  else
    ShowMessage(kCannotPlay);
}

void TMediaController::PausePressed()
{
  const uint16_t state = Device.GetState();
  if (state & WD_PLAYING) {
    Device.TogglePause();
    Host.UpdatePauseCheck();
  }
  if (state & WD_RECORDING) {
    Device.PauseRecording();
    Host.UpdatePauseCheck();
  }
}

// Ends playback or recording; the menu's Pause mark keeps its old state
// until the next menu command updates it.
void TMediaController::StopPressed()
{
  const uint16_t state = Device.GetState();
  if (state & WD_PLAYING) {
    Device.StopPlayback();
    StopMonitor();
  }
  if (state & WD_RECORDING) {
    Device.StopRecording();
    StopMonitor();
  }
}

// Codes 10 to 13 on a file with samples end silently.
void TMediaController::RecordPressed()
{
  UpdateStatus();
  const int result = Host.RecordActive();
  if (Started(result))
    return;
  if (result == kRecordBadFormat)
    ShowMessage(kCannotRecordFormat);
  else if (Host.ActiveSampleCount() == 0)
    ShowMessage(kNoSamples);
}

void TMediaController::ShowMessage(const char* text)
{
  BwccMessageBox(HWindow, text, "Vornel", MB_ICONEXCLAMATION | MB_OK);
}

void TMediaController::Closed()
{
  if (Told)
    return;
  Told = true;
  Device.ControllerClosed();
}
