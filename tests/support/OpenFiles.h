// Whether this process still holds a file open, to see that an operation
// closed what it opened.
#pragma once

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <filesystem>
#include <system_error>
#endif

namespace vornel::test {

// `path` must name an existing file.
inline bool IsOpen(const std::string& path)
{
#ifdef _WIN32
  // The C library opens files without delete sharing, so Windows refuses to
  // rename a file while it is open.
  const std::string moved = path + ".moved";
  if (!MoveFileA(path.c_str(), moved.c_str()))
    return true;
  MoveFileA(moved.c_str(), path.c_str());
  return false;
#else
  namespace fs = std::filesystem;
  const fs::path file = fs::canonical(path);
  for (const auto& descriptor : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (fs::read_symlink(descriptor.path(), error) == file && !error)
      return true;
  }
  return false;
#endif
}

}  // namespace vornel::test
