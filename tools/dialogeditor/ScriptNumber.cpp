/*
 * Parses one numeric literal of a resource script with strtol in base 0, refusing names,
 * expressions, overflow and any trailing characters other than L and U.
 */
#include "ScriptNumber.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

std::optional<long> ScriptNumber(const std::string& text)
{
  const size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  // A sign must be followed by a digit, so "-" and "-x" fail.
  if (text.size() <= digits || !std::isdigit(static_cast<unsigned char>(text[digits])))
    return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 0);
  if (errno == ERANGE)
    return std::nullopt;
  for (; *end; ++end) {
    const int suffix = std::toupper(static_cast<unsigned char>(*end));
    if (suffix != 'L' && suffix != 'U')
      return std::nullopt;
  }
  return value;
}
