// The media controller: a small modeless dialog with five transport buttons
// (Play, Loop, Pause, Stop, Record) that act on the program's active file,
// the device's state and progress as text, and a framed area that shows
// the sound while it plays or records. The wave device creates it, tells
// it when an activity starts and ends, and closes it; the controller tells
// the device whenever it goes away, however that happens.
#pragma once

#include <cstdint>

#include "CenteredDialog.h"
#include "ControllerHost.h"
#include "MediaControllerLink.h"
#include "SpectrumTransform.h"
#include "WaveDevice.h"
#include "owl/Controls.h"

class TMediaController : public TCenteredDialog, public MediaControllerLink {
 public:
  // The dialog object over `device` with `parent` (the frame) as its
  // owner; its choices are the device's ControllerSettings, which last for
  // the run. `host` runs the buttons on the active file.
  TMediaController(TWindowsObject* parent, TWaveDevice& device, ControllerHost& host);
  // Stops its timer and tells the device it is gone.
  ~TMediaController() override;

  // The controls take the device's settings, the minimised window gets the
  // controller icon, a running activity starts the display, and the
  // status shows.
  void SetupWindow() override;

  // The display timer runs (25 ticks a second) while sound plays or
  // records. Without a timer a message says so and nothing moves.
  void StartMonitor() override;
  // Stops the timer and clears the display (the status reads "Stopped").
  void StopMonitor() override;
  // Mode 1: one tick of the display: the spectrum, the level bar and the
  // scope trace of the samples that end at the device's position, drawn
  // only when the position or a choice changed since the last picture;
  // mode 2: clears the area. Either way the status text is refreshed.
  void Display(int mode);
  void UpdateStatus();
  void ShutDownWindow() override { TCenteredDialog::ShutDownWindow(); }

  bool IsMonitoring() const { return Monitoring != 0; }

  static constexpr int kDisplayTick = 1;
  static constexpr int kDisplayClear = 2;

 protected:
  void HandleMessage(TMessage& msg) override;
  void HandleCommand(int id, TMessage& msg) override;
  // Sets the display's timer; false when the system has none to give.
  virtual bool StartDisplayTimer();

 private:
  void PlayPressed(bool loop);
  void PausePressed();
  void StopPressed();
  void RecordPressed();
  // Analyses the display window that starts at `start` into Work and Level.
  void Transform(const WaveBuffer& buffer, uint32_t start);
  // The 32 spectrum bars and the level bar of Work and Level in `rect`.
  void DrawSpectrum(HDC dc, const RECT& rect);
  void DrawTrace(HDC dc, const WaveBuffer* buffer, uint32_t start, int w, int h);
  void ShowMessage(const char* text);
  // Tells the device once that this controller is going away.
  void Closed();

  TWaveDevice& Device;
  ControllerHost& Host;
  TBCheckBox* ScopeCheck;        // "Oscilloscope"
  TBRadioButton* BarsRadio;      // "Bars"
  TBRadioButton* DotsRadio;      // "Dots"
  TBRadioButton* OffRadio;       // "Off"
  TBStatic* StatusText;          // two lines: the state and the percentage done
  TBButton* Surface;             // the framed drawing area
  uint16_t Monitoring = 0;       // 1 while the display timer runs
  int16_t Work[kWorkSize] = {};  // the transform's values; every tick rewrites them
  SpectrumTables Tables;         // without them the display shows no spectrum
  int32_t Level = 0;             // mean magnitude of the last window, 0 ... 32768
  bool Told = false;             // the device knows this controller is gone
};
