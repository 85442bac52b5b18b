// The wave driver seam over winmm: each call goes straight to the function
// of the same name with the record sizes added.
#include "WaveDriver.h"

namespace {

// winmm takes the format as a WAVEFORMATEX; for PCM it reads only the 16
// bytes of a PCMWAVEFORMAT.
const WAVEFORMATEX* AsFormatEx(const PCMWAVEFORMAT* format)
{
  return reinterpret_cast<const WAVEFORMATEX*>(format);
}

// Reachable only through SystemWaveDriver, because it sits in an unnamed namespace.
class WinmmDriver final : public WaveDriver {
 public:
  UINT OutGetNumDevs() override { return waveOutGetNumDevs(); }
  MMRESULT OutGetDevCaps(UINT device, WAVEOUTCAPSA* caps) override
  {
    // The size argument tells winmm how large the ANSI capability record is that it fills.
    return waveOutGetDevCapsA(device, caps, sizeof *caps);
  }
  MMRESULT OutOpen(HWAVEOUT* handle, UINT device, const PCMWAVEFORMAT* format, DWORD flags) override
  {
    // The zero callback and callback data leave notification off, so completion shows only in the
    // header's flags.
    return waveOutOpen(handle, device, AsFormatEx(format), 0, 0, flags);
  }
  MMRESULT OutPrepareHeader(HWAVEOUT handle, WAVEHDR* header) override
  {
    return waveOutPrepareHeader(handle, header, sizeof *header);
  }
  MMRESULT OutUnprepareHeader(HWAVEOUT handle, WAVEHDR* header) override
  {
    return waveOutUnprepareHeader(handle, header, sizeof *header);
  }
  MMRESULT OutWrite(HWAVEOUT handle, WAVEHDR* header) override
  {
    return waveOutWrite(handle, header, sizeof *header);
  }
  MMRESULT OutPause(HWAVEOUT handle) override { return waveOutPause(handle); }
  MMRESULT OutRestart(HWAVEOUT handle) override { return waveOutRestart(handle); }
  MMRESULT OutReset(HWAVEOUT handle) override { return waveOutReset(handle); }
  // winmm refuses to close a device that still has buffers queued.
  MMRESULT OutClose(HWAVEOUT handle) override { return waveOutClose(handle); }
  MMRESULT OutGetPosition(HWAVEOUT handle, MMTIME* time) override
  {
    // The caller picks the time format in time->wType before the call, and winmm fills the
    // matching member of the union.
    return waveOutGetPosition(handle, time, sizeof *time);
  }

  UINT InGetNumDevs() override { return waveInGetNumDevs(); }
  MMRESULT InGetDevCaps(UINT device, WAVEINCAPSA* caps) override
  {
    return waveInGetDevCapsA(device, caps, sizeof *caps);
  }
  MMRESULT InOpen(HWAVEIN* handle, UINT device, const PCMWAVEFORMAT* format, DWORD flags) override
  {
    // As with output, no callback is passed.
    return waveInOpen(handle, device, AsFormatEx(format), 0, 0, flags);
  }
  MMRESULT InPrepareHeader(HWAVEIN handle, WAVEHDR* header) override
  {
    return waveInPrepareHeader(handle, header, sizeof *header);
  }
  MMRESULT InUnprepareHeader(HWAVEIN handle, WAVEHDR* header) override
  {
    return waveInUnprepareHeader(handle, header, sizeof *header);
  }
  MMRESULT InAddBuffer(HWAVEIN handle, WAVEHDR* header) override
  {
    return waveInAddBuffer(handle, header, sizeof *header);
  }
  MMRESULT InStart(HWAVEIN handle) override { return waveInStart(handle); }
  MMRESULT InReset(HWAVEIN handle) override { return waveInReset(handle); }
  MMRESULT InClose(HWAVEIN handle) override { return waveInClose(handle); }
  MMRESULT InGetPosition(HWAVEIN handle, MMTIME* time) override
  {
    return waveInGetPosition(handle, time, sizeof *time);
  }
};

}  // namespace

WaveDriver& SystemWaveDriver()
{
  // A function-local static: it is built on the first call, with an initialisation the language
  // makes thread-safe, and the same object is returned each time.
  static WinmmDriver driver;
  return driver;
}
