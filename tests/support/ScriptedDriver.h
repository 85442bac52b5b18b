// A wave driver for the device tests that behaves like winmm's bookkeeping
// (handles, prepared and queued headers, done flags) without any sound, logs
// every call, and fails the calls a test scripts.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "WaveDriver.h"

namespace vornel::test {

class ScriptedDriver : public WaveDriver {
 public:
  // One output and one input device that play and record 8-bit mono at
  // every rate; tests replace the lists (empty: no device installed).
  ScriptedDriver();

  // The next call of `call` ("OutWrite", "InOpen", ...) returns `result`;
  // scripted results are used up in order, later calls succeed.
  void Script(const std::string& call, MMRESULT result) { script_[call].push_back(result); }

  // The driver has played or filled every queued buffer: each is marked
  // done and leaves the queue. Recorded buffers are filled with `recorded`
  // (cut to their length), and dwBytesRecorded says how much came.
  void FinishQueued(const std::vector<uint8_t>& recorded = {});

  // Device handles open at the moment.
  size_t OpenHandles() const { return open_.size(); }

  std::vector<WAVEOUTCAPSA> outDevices;  // capabilities; the count is the number of devices
  std::vector<WAVEINCAPSA> inDevices;
  DWORD position = 0;                    // the sample count GetPosition reports
  // Every call in order: the function name, opens with their device number
  // and ", WAVE_ALLOWSYNC" when asked; other parties may log here too.
  std::vector<std::string> calls;
  int staleHandleCalls = 0;              // calls that named a handle not open

  UINT OutGetNumDevs() override;
  MMRESULT OutGetDevCaps(UINT device, WAVEOUTCAPSA* caps) override;
  MMRESULT OutOpen(HWAVEOUT* handle, UINT device, const PCMWAVEFORMAT* format,
                   DWORD flags) override;
  MMRESULT OutPrepareHeader(HWAVEOUT handle, WAVEHDR* header) override;
  MMRESULT OutUnprepareHeader(HWAVEOUT handle, WAVEHDR* header) override;
  MMRESULT OutWrite(HWAVEOUT handle, WAVEHDR* header) override;
  MMRESULT OutPause(HWAVEOUT handle) override;
  MMRESULT OutRestart(HWAVEOUT handle) override;
  MMRESULT OutReset(HWAVEOUT handle) override;
  MMRESULT OutClose(HWAVEOUT handle) override;
  MMRESULT OutGetPosition(HWAVEOUT handle, MMTIME* time) override;

  UINT InGetNumDevs() override;
  MMRESULT InGetDevCaps(UINT device, WAVEINCAPSA* caps) override;
  MMRESULT InOpen(HWAVEIN* handle, UINT device, const PCMWAVEFORMAT* format,
                  DWORD flags) override;
  MMRESULT InPrepareHeader(HWAVEIN handle, WAVEHDR* header) override;
  MMRESULT InUnprepareHeader(HWAVEIN handle, WAVEHDR* header) override;
  MMRESULT InAddBuffer(HWAVEIN handle, WAVEHDR* header) override;
  MMRESULT InStart(HWAVEIN handle) override;
  MMRESULT InReset(HWAVEIN handle) override;
  MMRESULT InClose(HWAVEIN handle) override;
  MMRESULT InGetPosition(HWAVEIN handle, MMTIME* time) override;

 private:
  struct Queued {
    WAVEHDR* header;
    bool input;
  };

  // Logs the call and answers its scripted result, if one is left.
  MMRESULT Enter(const std::string& call);
  // Logs the call, then checks the handle and the script, in that order.
  MMRESULT EnterWith(const std::string& call, const void* handle);
  MMRESULT Open(const std::string& call, void** handle, UINT device, UINT count, DWORD flags);
  MMRESULT Prepare(const std::string& call, const void* handle, WAVEHDR* header);
  MMRESULT Unprepare(const std::string& call, const void* handle, WAVEHDR* header);
  MMRESULT Queue(const std::string& call, const void* handle, WAVEHDR* header, bool input);
  MMRESULT Reset(const std::string& call, const void* handle);
  MMRESULT Close(const std::string& call, const void* handle);
  MMRESULT Position(const std::string& call, const void* handle, MMTIME* time);

  std::map<std::string, std::deque<MMRESULT>> script_;
  std::set<const void*> open_;
  std::map<const void*, std::vector<Queued>> queued_;  // by handle, in order
  uintptr_t nextHandle_ = 0x1000;
};

}  // namespace vornel::test
