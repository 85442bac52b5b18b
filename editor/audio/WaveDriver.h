// The wave driver functions the device layer calls: the multimedia system's
// waveOut* and waveIn* functions, behind one interface so that the layer's
// states and result codes can be driven by a scripted driver. The layer
// never asks for a driver callback, so the open calls take only the flags,
// and the record sizes the real functions want are filled in by the
// implementation.
#pragma once

#include <windows.h>
#include <mmsystem.h>

class WaveDriver {
 public:
  virtual UINT OutGetNumDevs() = 0;
  virtual MMRESULT OutGetDevCaps(UINT device, WAVEOUTCAPSA* caps) = 0;
  virtual MMRESULT OutOpen(HWAVEOUT* handle, UINT device, const PCMWAVEFORMAT* format,
                           DWORD flags) = 0;
  virtual MMRESULT OutPrepareHeader(HWAVEOUT handle, WAVEHDR* header) = 0;
  virtual MMRESULT OutUnprepareHeader(HWAVEOUT handle, WAVEHDR* header) = 0;
  virtual MMRESULT OutWrite(HWAVEOUT handle, WAVEHDR* header) = 0;
  virtual MMRESULT OutPause(HWAVEOUT handle) = 0;
  virtual MMRESULT OutRestart(HWAVEOUT handle) = 0;
  virtual MMRESULT OutReset(HWAVEOUT handle) = 0;
  virtual MMRESULT OutClose(HWAVEOUT handle) = 0;
  virtual MMRESULT OutGetPosition(HWAVEOUT handle, MMTIME* time) = 0;

  virtual UINT InGetNumDevs() = 0;
  virtual MMRESULT InGetDevCaps(UINT device, WAVEINCAPSA* caps) = 0;
  virtual MMRESULT InOpen(HWAVEIN* handle, UINT device, const PCMWAVEFORMAT* format,
                          DWORD flags) = 0;
  virtual MMRESULT InPrepareHeader(HWAVEIN handle, WAVEHDR* header) = 0;
  virtual MMRESULT InUnprepareHeader(HWAVEIN handle, WAVEHDR* header) = 0;
  virtual MMRESULT InAddBuffer(HWAVEIN handle, WAVEHDR* header) = 0;
  virtual MMRESULT InStart(HWAVEIN handle) = 0;
  virtual MMRESULT InReset(HWAVEIN handle) = 0;
  virtual MMRESULT InClose(HWAVEIN handle) = 0;
  virtual MMRESULT InGetPosition(HWAVEIN handle, MMTIME* time) = 0;

 protected:
  ~WaveDriver() = default;
};

// The multimedia system's own wave functions (winmm).
WaveDriver& SystemWaveDriver();
