/*
 * A wave driver that simulates winmm without sound. Each public call goes to a helper that logs it
 * in `calls`, takes the next scripted result for its name and, for handle calls, checks the handle
 * is in `open_`. On success, the helper updates the header's flags the way winmm would. Queued
 * headers wait per handle in `queued_` until FinishQueued or a Reset marks them done, and Close
 * refuses while any remain. Handles are plain counters starting at 0x1000; they are never
 * dereferenced and never reused.
 */
#include "ScriptedDriver.h"

#include <algorithm>
#include <cstring>

namespace vornel::test {

namespace {

constexpr DWORD kAllMono8 = WAVE_FORMAT_1M08 | WAVE_FORMAT_2M08 | WAVE_FORMAT_4M08;

template <typename Caps>
Caps NamedCaps(const char* name)
{
  Caps caps{};
  // Copying at most size-1 bytes keeps the last byte from value-initialisation, so the name always
  // ends with a terminator.
  std::strncpy(caps.szPname, name, sizeof caps.szPname - 1);
  caps.dwFormats = kAllMono8;
  caps.wChannels = 1;
  return caps;
}

template <typename Caps>
MMRESULT CopyCaps(const std::vector<Caps>& devices, UINT device, Caps* caps)
{
  // An empty list rejects every device number.
  if (device >= devices.size())
    return MMSYSERR_BADDEVICEID;
  *caps = devices[device];
  return MMSYSERR_NOERROR;
}

}  // namespace

ScriptedDriver::ScriptedDriver()
    : outDevices{NamedCaps<WAVEOUTCAPSA>("Scripted Out")},
      inDevices{NamedCaps<WAVEINCAPSA>("Scripted In")}
{
}

void ScriptedDriver::FinishQueued(const std::vector<uint8_t>& recorded)
{
  // Every handle's queue is finished, output and input alike.
  for (auto& [handle, headers] : queued_) {
    for (const Queued& queued : headers) {
      WAVEHDR* header = queued.header;
      if (queued.input) {
        // A 512-byte buffer with 100 recorded bytes gets 100; with 1000 recorded bytes it gets
        // 512; an empty vector gives 0.
        const DWORD count =
            std::min<DWORD>(header->dwBufferLength, static_cast<DWORD>(recorded.size()));
        std::copy_n(recorded.begin(), count, header->lpData);
        header->dwBytesRecorded = count;
      }
      // The header stays prepared, as winmm leaves it after playing.
      header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    }
    headers.clear();
  }
}

MMRESULT ScriptedDriver::Enter(const std::string& call)
{
  calls.push_back(call);
  // The script key is the text before '(', so "OutOpen(0, WAVE_ALLOWSYNC)" uses results scripted
  // for "OutOpen"; a name with no '(' is used whole.
  const size_t nameEnd = call.find('(');
  auto found = script_.find(call.substr(0, nameEnd));
  if (found == script_.end() || found->second.empty())
    return MMSYSERR_NOERROR;
  const MMRESULT result = found->second.front();
  found->second.pop_front();
  return result;
}

MMRESULT ScriptedDriver::EnterWith(const std::string& call, const void* handle)
{
  // The script is consulted first, so a stale-handle call is still logged and uses up a scripted
  // result; the handle error then takes precedence.
  const MMRESULT scripted = Enter(call);
  if (open_.count(handle) == 0) {
    ++staleHandleCalls;
    return MMSYSERR_INVALHANDLE;
  }
  return scripted;
}

MMRESULT ScriptedDriver::Open(const std::string& call, void** handle, UINT device, UINT count,
                              DWORD flags)
{
  std::string logged = call + "(" + std::to_string(device);
  if (flags & WAVE_ALLOWSYNC)
    logged += ", WAVE_ALLOWSYNC";
  const MMRESULT scripted = Enter(logged + ")");
  // A scripted failure returns before a handle is assigned, leaving *handle untouched and nothing
  // open.
  if (scripted != MMSYSERR_NOERROR)
    return scripted;
  // The device number is checked only after the script, so a scripted result can fail an open on
  // any device.
  if (device >= count)
    return MMSYSERR_BADDEVICEID;
  *handle = reinterpret_cast<void*>(nextHandle_++);
  open_.insert(*handle);
  return MMSYSERR_NOERROR;
}

MMRESULT ScriptedDriver::Prepare(const std::string& call, const void* handle, WAVEHDR* header)
{
  const MMRESULT result = EnterWith(call, handle);
  if (result == MMSYSERR_NOERROR)
    header->dwFlags |= WHDR_PREPARED;
  return result;
}

MMRESULT ScriptedDriver::Unprepare(const std::string& call, const void* handle, WAVEHDR* header)
{
  const MMRESULT result = EnterWith(call, handle);
  if (result != MMSYSERR_NOERROR)
    return result;
  // A header still in the queue stays prepared and is refused.
  if (header->dwFlags & WHDR_INQUEUE)
    return WAVERR_STILLPLAYING;
  header->dwFlags &= ~WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT ScriptedDriver::Queue(const std::string& call, const void* handle, WAVEHDR* header,
                               bool input)
{
  const MMRESULT result = EnterWith(call, handle);
  if (result != MMSYSERR_NOERROR)
    return result;
  // An unprepared header is refused without being queued.
  if (!(header->dwFlags & WHDR_PREPARED))
    return WAVERR_UNPREPARED;
  // DONE is cleared so a resubmitted header counts as pending again.
  header->dwFlags = (header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
  queued_[handle].push_back({header, input});
  return MMSYSERR_NOERROR;
}

MMRESULT ScriptedDriver::Reset(const std::string& call, const void* handle)
{
  const MMRESULT result = EnterWith(call, handle);
  if (result != MMSYSERR_NOERROR)
    return result;
  // Only this handle's buffers are marked done; other handles keep their queues.
  for (const Queued& queued : queued_[handle])
    queued.header->dwFlags = (queued.header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
  queued_[handle].clear();
  return MMSYSERR_NOERROR;
}

MMRESULT ScriptedDriver::Close(const std::string& call, const void* handle)
{
  const MMRESULT result = EnterWith(call, handle);
  if (result != MMSYSERR_NOERROR)
    return result;
  // While buffers are queued, the handle stays open and a Reset is needed first.
  if (!queued_[handle].empty())
    return WAVERR_STILLPLAYING;
  open_.erase(handle);
  queued_.erase(handle);
  return MMSYSERR_NOERROR;
}

MMRESULT ScriptedDriver::Position(const std::string& call, const void* handle, MMTIME* time)
{
  const MMRESULT result = EnterWith(call, handle);
  // Only TIME_SAMPLES requests are filled in; other time types still report success but are left
  // as the caller set them.
  if (result == MMSYSERR_NOERROR && time->wType == TIME_SAMPLES)
    time->u.sample = position;
  return result;
}

UINT ScriptedDriver::OutGetNumDevs()
{
  return static_cast<UINT>(outDevices.size());
}

MMRESULT ScriptedDriver::OutGetDevCaps(UINT device, WAVEOUTCAPSA* caps)
{
  return CopyCaps(outDevices, device, caps);
}

MMRESULT ScriptedDriver::OutOpen(HWAVEOUT* handle, UINT device, const PCMWAVEFORMAT*,
                                 DWORD flags)
{
  // The device count is read at each call, so a test that changes outDevices changes which numbers
  // can open.
  return Open("OutOpen", reinterpret_cast<void**>(handle), device, OutGetNumDevs(), flags);
}

MMRESULT ScriptedDriver::OutPrepareHeader(HWAVEOUT handle, WAVEHDR* header)
{
  return Prepare("OutPrepareHeader", handle, header);
}

MMRESULT ScriptedDriver::OutUnprepareHeader(HWAVEOUT handle, WAVEHDR* header)
{
  return Unprepare("OutUnprepareHeader", handle, header);
}

MMRESULT ScriptedDriver::OutWrite(HWAVEOUT handle, WAVEHDR* header)
{
  return Queue("OutWrite", handle, header, false);
}

MMRESULT ScriptedDriver::OutPause(HWAVEOUT handle)
{
  return EnterWith("OutPause", handle);
}

MMRESULT ScriptedDriver::OutRestart(HWAVEOUT handle)
{
  return EnterWith("OutRestart", handle);
}

MMRESULT ScriptedDriver::OutReset(HWAVEOUT handle)
{
  return Reset("OutReset", handle);
}

MMRESULT ScriptedDriver::OutClose(HWAVEOUT handle)
{
  return Close("OutClose", handle);
}

MMRESULT ScriptedDriver::OutGetPosition(HWAVEOUT handle, MMTIME* time)
{
  return Position("OutGetPosition", handle, time);
}

UINT ScriptedDriver::InGetNumDevs()
{
  return static_cast<UINT>(inDevices.size());
}

MMRESULT ScriptedDriver::InGetDevCaps(UINT device, WAVEINCAPSA* caps)
{
  return CopyCaps(inDevices, device, caps);
}

MMRESULT ScriptedDriver::InOpen(HWAVEIN* handle, UINT device, const PCMWAVEFORMAT*, DWORD flags)
{
  return Open("InOpen", reinterpret_cast<void**>(handle), device, InGetNumDevs(), flags);
}

MMRESULT ScriptedDriver::InPrepareHeader(HWAVEIN handle, WAVEHDR* header)
{
  return Prepare("InPrepareHeader", handle, header);
}

MMRESULT ScriptedDriver::InUnprepareHeader(HWAVEIN handle, WAVEHDR* header)
{
  return Unprepare("InUnprepareHeader", handle, header);
}

MMRESULT ScriptedDriver::InAddBuffer(HWAVEIN handle, WAVEHDR* header)
{
  return Queue("InAddBuffer", handle, header, true);
}

MMRESULT ScriptedDriver::InStart(HWAVEIN handle)
{
  return EnterWith("InStart", handle);
}

MMRESULT ScriptedDriver::InReset(HWAVEIN handle)
{
  return Reset("InReset", handle);
}

MMRESULT ScriptedDriver::InClose(HWAVEIN handle)
{
  return Close("InClose", handle);
}

MMRESULT ScriptedDriver::InGetPosition(HWAVEIN handle, MMTIME* time)
{
  return Position("InGetPosition", handle, time);
}

}  // namespace vornel::test
