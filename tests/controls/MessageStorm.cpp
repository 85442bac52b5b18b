#include "MessageStorm.h"

namespace vornel::test {

namespace {

// Points this far around the control are also hit.
constexpr int kMargin = 20;
constexpr int kLargestSide = 600;

// Kinds of input in the storm; the control's own messages come up five times
// as often as any other kind.
enum Kind { Press, Move, Release, DoubleClick, Key, Tick, Enable, Resize, Paint, Own, kKinds };

int Between(std::mt19937& random, int low, int high)
{
  return std::uniform_int_distribution<int>(low, high)(random);
}

LPARAM RandomPoint(HWND control, std::mt19937& random)
{
  RECT r;
  GetClientRect(control, &r);
  return MAKELPARAM(Between(random, -kMargin, r.right + kMargin),
                    Between(random, -kMargin, r.bottom + kMargin));
}

void Pump()
{
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

void SendRandomInput(HWND control, std::mt19937& random, const StormSettings& settings)
{
  switch (Between(random, 0, kKinds + 3)) {
    case Press:
      SendMessage(control, WM_LBUTTONDOWN, MK_LBUTTON, RandomPoint(control, random));
      break;
    case Move:
      SendMessage(control, WM_MOUSEMOVE, MK_LBUTTON, RandomPoint(control, random));
      break;
    case Release:
      SendMessage(control, WM_LBUTTONUP, 0, RandomPoint(control, random));
      break;
    case DoubleClick:
      SendMessage(control, WM_LBUTTONDBLCLK, MK_LBUTTON, RandomPoint(control, random));
      break;
    case Key: {
      const WPARAM key = static_cast<WPARAM>(Between(random, 0, 255));
      SendMessage(control, Between(random, 0, 1) ? WM_KEYDOWN : WM_KEYUP, key, 0);
      SendMessage(control, WM_CHAR, key, 0);
      break;
    }
    case Tick:
      SendMessage(control, WM_TIMER, static_cast<WPARAM>(Between(random, 0, 3)), 0);
      break;
    case Enable:
      EnableWindow(control, Between(random, 0, 3) != 0);
      break;
    case Resize:
      SetWindowPos(control, nullptr, 0, 0, Between(random, 0, kLargestSide),
                   Between(random, 0, kLargestSide / 4), SWP_NOMOVE | SWP_NOZORDER);
      break;
    case Paint:
      InvalidateRect(control, nullptr, TRUE);
      UpdateWindow(control);
      break;
    default:
      settings.ownMessage(control, random);
      break;
  }
}

}  // namespace

void RunMessageStorm(HWND control, const StormSettings& settings)
{
  std::mt19937 random(settings.seed);
  for (int i = 0; i < settings.count && IsWindow(control); ++i) {
    SendRandomInput(control, random, settings);
    if (i % 64 == 0)
      Pump();
  }
  SendMessage(control, WM_LBUTTONUP, 0, 0);
  Pump();
}

}  // namespace vornel::test
