// The headless test session's playback device writes what it plays to the
// file named by VORNEL_SOUND_FILE; device tests read played sound back
// from there. The file starts afresh whenever a program opens the device
// (also when winmm first looks for devices), so tests look for what they
// played anywhere in it rather than at an offset taken earlier.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace vornel::test {

// The sink file as a Windows path (Wine shows the Linux root as drive Z:),
// or "" outside a test session.
inline std::string SoundFile()
{
  char path[MAX_PATH];
  DWORD length = GetEnvironmentVariableA("VORNEL_SOUND_FILE", path, sizeof path);
  if (length == 0 || length >= sizeof path)
    return "";
  return std::string("Z:") + path;
}

// The whole file; empty when it cannot be read.
inline std::vector<unsigned char> ReadAll(const std::string& path)
{
  std::vector<unsigned char> bytes;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    unsigned char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
      bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
  }
  return bytes;
}

// Whether the sink file holds `played`, byte for byte, somewhere.
inline bool SinkHolds(const std::vector<unsigned char>& played)
{
  const std::vector<unsigned char> sink = ReadAll(SoundFile());
  return std::search(sink.begin(), sink.end(), played.begin(), played.end()) != sink.end();
}

}  // namespace vornel::test
