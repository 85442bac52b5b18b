// The clock of the Windows painting benchmarks, which time real windows
// under the platform: seconds from the performance counter.
#pragma once

#include <windows.h>

inline double Now()
{
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(counter.QuadPart) / frequency.QuadPart;
}
