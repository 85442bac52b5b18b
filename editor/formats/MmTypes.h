// The multimedia records of a wave format and of a driver buffer. On Windows
// they come from the platform headers; elsewhere the same records are defined
// field for field with fixed-width types and byte packing, as mmsystem.h
// declares them, so the portable code sees one layout everywhere. Being
// byte-packed, the records have alignment 1: variables of these types are
// declared alignas their widest field, so that the fields are aligned.
#pragma once

#ifdef _WIN32

#include <windows.h>
#include <mmsystem.h>

#else

#include <cstdint>

#pragma pack(push, 1)

struct WAVEFORMAT {
  uint16_t wFormatTag;
  uint16_t nChannels;
  uint32_t nSamplesPerSec;
  uint32_t nAvgBytesPerSec;
  uint16_t nBlockAlign;
};

struct PCMWAVEFORMAT {
  WAVEFORMAT wf;
  uint16_t wBitsPerSample;
};

struct WAVEHDR {
  char* lpData;
  uint32_t dwBufferLength;
  uint32_t dwBytesRecorded;
  uintptr_t dwUser;
  uint32_t dwFlags;
  uint32_t dwLoops;
  WAVEHDR* lpNext;
  uintptr_t reserved;
};

#pragma pack(pop)

#endif

#include <cstddef>

static_assert(sizeof(PCMWAVEFORMAT) == 16, "the format record is 16 bytes");
static_assert(offsetof(PCMWAVEFORMAT, wBitsPerSample) == 14, "bits per sample at byte 14");
static_assert(sizeof(WAVEHDR) == 4 * sizeof(void*) + 16, "a wave header is 4 pointers and 4 DWORDs");
