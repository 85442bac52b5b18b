// The number of handles (file descriptors natively) the process holds, to
// see that an operation leaves no file open.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <filesystem>
#include <iterator>
#endif

namespace vornel::test {

inline long OpenHandles()
{
#ifdef _WIN32
  DWORD count = 0;
  GetProcessHandleCount(GetCurrentProcess(), &count);
  return static_cast<long>(count);
#else
  const std::filesystem::directory_iterator fds("/proc/self/fd");
  return static_cast<long>(std::distance(begin(fds), end(fds)));
#endif
}

}  // namespace vornel::test
