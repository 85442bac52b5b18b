/*
 * Reads and writes the frame's placement, last directory and undo limit as keys of one profile
 * section, and chooses the opening rectangle when nothing usable was saved.
 */
#include "FrameSettings.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool WriteNumber(const char* file, const char* key, long value)
{
  // A 32-bit long, as on Windows, needs at most 11 characters with its sign.
  char text[16];
  std::snprintf(text, sizeof text, "%ld", value);
  return WritePrivateProfileString(kSettingsSection, key, text, file) != 0;
}

}  // namespace

FrameSettings ReadFrameSettings(const char* file)
{
  FrameSettings settings;
  settings.X = static_cast<int>(GetPrivateProfileInt(kSettingsSection, "MainX", 0, file));
  settings.Y = static_cast<int>(GetPrivateProfileInt(kSettingsSection, "MainY", 0, file));
  settings.W = static_cast<int>(GetPrivateProfileInt(kSettingsSection, "MainW", 0, file));
  settings.H = static_cast<int>(GetPrivateProfileInt(kSettingsSection, "MainH", 0, file));
  GetPrivateProfileString(kSettingsSection, "LastDir", "\\", settings.LastDir, kLastDirSize, file);
  // GetPrivateProfileInt returns a UINT; the default -1 comes back as its all-ones value, and the
  // cast restores -1.
  settings.UndoMemoryMB = static_cast<int>(
      GetPrivateProfileInt(kSettingsSection, "UndoMemoryMB", kUndoMemoryUnset, file));
  return settings;
}

RECT OpeningPlacement(const FrameSettings& settings, const RECT& workArea)
{
  // Only the sizes must be positive, since 0 is a real position: saved 10, 20, 800, 600 gives {10,
  // 20, 810, 620}.
  if (settings.W > 0 && settings.H > 0)
    return {settings.X, settings.Y, settings.X + settings.W, settings.Y + settings.H};
  // A 1024x768 work area at the origin gives 768x576, offset by 128 and 96: {128, 96, 896, 672}.
  const int width = (workArea.right - workArea.left) * 3 / 4;
  const int height = (workArea.bottom - workArea.top) * 3 / 4;
  const int left = workArea.left + (workArea.right - workArea.left - width) / 2;
  const int top = workArea.top + (workArea.bottom - workArea.top - height) / 2;
  return {left, top, left + width, top + height};
}

// Only a trailing backslash becomes a blank: a directory read back from the
// file has lost its backslash already, and blanking its last letter would
// shorten it by one at every close.
bool WriteFrameSettings(const char* file, const RECT& window, const char* lastDir)
{
  // Only this first write decides the result.
  const bool written = WriteNumber(file, "MainX", window.left);
  WriteNumber(file, "MainY", window.top);
  WriteNumber(file, "MainW", window.right - window.left);
  WriteNumber(file, "MainH", window.bottom - window.top);

  std::string dir = lastDir;
  if (!dir.empty() && dir.back() == '\\')
    dir.back() = ' ';
  WritePrivateProfileString(kSettingsSection, "LastDir", dir.c_str(), file);
  return written;
}
