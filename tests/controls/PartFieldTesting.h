// What the date and time edit tests share: the three numbers a field holds,
// and the caret and keys as the tests read and press them.
#pragma once

#include <windows.h>

#include <ostream>

namespace vornel::test {

// Month, day and year, or hours, minutes and seconds.
struct ThreeParts {
  int first;
  int second;
  int third;
  bool operator==(const ThreeParts& other) const
  {
    return first == other.first && second == other.second && third == other.third;
  }
};

inline std::ostream& operator<<(std::ostream& out, const ThreeParts& parts)
{
  return out << parts.first << "/" << parts.second << "/" << parts.third;
}

// The caret stands at the selection's start after every key.
inline int Caret(HWND field)
{
  return LOWORD(SendMessage(field, EM_GETSEL, 0, 0));
}

inline void Key(HWND field, WPARAM key)
{
  SendMessage(field, WM_KEYDOWN, key, 0);
}

}  // namespace vornel::test
