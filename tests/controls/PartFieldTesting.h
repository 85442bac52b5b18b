// What the date and time edit tests share: the three numbers a field holds,
// and the caret and keys as the tests read and press them.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <random>

#include "MessageStorm.h"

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

// One of the editing messages both fields answer, with random parameters:
// keys (with Shift or Ctrl held now and then), selections, replacing text
// from `texts`, the clipboard and the focus.
template <size_t N>
void PartFieldEditMessage(HWND control, std::mt19937& random, const char* const (&texts)[N])
{
  switch (random() % 5) {
    case 0: {
      BYTE state[256] = {};
      state[VK_SHIFT] = random() % 3 == 0 ? 0x80 : 0;
      state[VK_CONTROL] = random() % 6 == 0 ? 0x80 : 0;
      SetKeyboardState(state);
      const WPARAM keys[] = {'0',       '3',     '6',       '9',     VK_NUMPAD2, VK_BACK,
                             VK_DELETE, VK_HOME, VK_END,    VK_LEFT, VK_RIGHT,   VK_UP,
                             VK_DOWN,   VK_TAB,  VK_INSERT, 'A'};
      SendMessage(control, WM_KEYDOWN, keys[random() % 16], 0);
      break;
    }
    case 1:
      SendMessage(control, EM_SETSEL, random() % 14, random() % 14);
      break;
    case 2:
      SendMessage(control, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(texts[random() % N]));
      break;
    case 3:
      SendMessage(control, WM_CUT + random() % 4, 0, 0);
      break;
    default:
      SetFocus(random() % 2 ? control : GetParent(control));
      break;
  }
}

// A storm against a field of each style, made by `create`; the keyboard
// state is cleared afterwards.
inline void StormEachStyle(std::initializer_list<DWORD> styles,
                           const std::function<HWND(DWORD)>& create, uint32_t seed, int count,
                           const std::function<void(HWND, std::mt19937&)>& own)
{
  for (DWORD style : styles) {
    HWND field = create(style);
    RunMessageStorm(field, {seed++, count, own});
    ASSERT_TRUE(IsWindow(field)) << style;
    DestroyWindow(field);
  }
  BYTE cleared[256] = {};
  SetKeyboardState(cleared);
}

}  // namespace vornel::test
