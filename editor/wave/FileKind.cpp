#include "FileKind.h"

#include <cctype>

namespace {

// Whether `text` equals `upper`, which is written in upper case, ignoring
// the letter case of `text`.
bool EqualsIgnoringCase(const std::string& text, const char* upper)
{
  size_t i = 0;
  for (; i < text.size() && upper[i] != '\0'; ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != upper[i])
      return false;
  }
  return i == text.size() && upper[i] == '\0';
}

}  // namespace

FileKind FileKindOf(const std::string& name)
{
  const size_t dot = name.find_last_of('.');
  const size_t separator = name.find_last_of("\\/:");
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
    return FileKind::Unknown;
  const std::string extension = name.substr(dot);
  if (EqualsIgnoringCase(extension, ".WAV"))
    return FileKind::Wave;
  if (EqualsIgnoringCase(extension, ".VOC"))
    return FileKind::Voc;
  return FileKind::Unknown;
}
