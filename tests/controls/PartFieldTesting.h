// What the date and time edit tests share: the three numbers a field holds,
// the caret and keys as the tests read and press them, and digits typed on
// the keyboard.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <vector>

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

// Where the normal kind's text starts in the field.
constexpr int kNormalTextLeft = 5;

// A click on a window at a point of its client area, through its own thread.
inline void Click(HWND window, int x, int y)
{
  SendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessage(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// The x of the boundary before character `n` of a normal field's text, in
// the system font it has.
inline int BoundaryX(HWND field, const std::string& text, int n)
{
  HDC dc = GetDC(field);
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SIZE size{};
  GetTextExtentPoint32(dc, text.c_str(), n, &size);
  SelectObject(dc, old);
  ReleaseDC(field, dc);
  return kNormalTextLeft + size.cx;
}

// How a test puts the caret into a part before typing.
enum class Placed {
  Focus,        // the focus selects the first part
  DoubleClick,  // on the character after `at`: selects its part
  Click,        // at `at`: the caret there, no selection
};

// Places the caret in a focused field showing `text`.
inline void PlaceCaret(HWND field, const std::string& text, Placed placed, int at)
{
  RECT client;
  GetClientRect(field, &client);
  const int y = client.bottom / 2;
  if (placed == Placed::DoubleClick) {
    const int x = BoundaryX(field, text, at + 1);
    SendMessage(field, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessage(field, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  } else if (placed == Placed::Click) {
    Click(field, BoundaryX(field, text, at), y);
  }
}

// Types digits as a person does: each key of the main keyboard pressed and
// released through the system's input, and the messages they make
// dispatched (to the window with the focus) until the last release. The
// window with the focus is brought to the foreground first, where the
// keyboard's input goes.
inline void TypeDigits(const std::string& digits)
{
  SetForegroundWindow(GetAncestor(GetFocus(), GA_ROOT));
  std::vector<INPUT> inputs;
  for (char digit : digits)
    for (DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = static_cast<WORD>(digit);
      input.ki.dwFlags = flags;
      inputs.push_back(input);
    }
  ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
            inputs.size());
  size_t released = 0;
  const DWORD start = GetTickCount();
  while (released < digits.size() && GetTickCount() - start < 2000) {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_KEYUP)
        ++released;
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    if (released < digits.size())
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  ASSERT_EQ(released, digits.size()) << "keys typed on the keyboard";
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
