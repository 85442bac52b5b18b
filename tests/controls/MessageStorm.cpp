/*
 * Drives one control with a seeded random stream of mouse, key, timer, enable, resize, paint,
 * standard and control-specific input, draining the thread's queue every 64 steps. RunMessageStorm
 * owns a Watch, which hooks the messages sent in this thread. SendRandomInput brackets each step
 * with Begin and End, so a step slower than the bound fails with the seed, step, kind and first
 * message the control received. The same seed draws the same numbers again, which lets a reported
 * step be replayed. VORNEL_STORM_SCALE multiplies the step count and VORNEL_STORM_SLOW_MS replaces
 * the slow bound.
 */
#include "MessageStorm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vornel::test {

namespace {

// Points this far around the control are also hit.
constexpr int kMargin = 20;
// Most sizes stay near a dialog's; now and then a width goes up to the
// largest a window may have.
constexpr int kLargestSide = 600;
constexpr int kWidestWindow = 32767;

// Kinds of input in the storm; the control's own messages come up five times
// as often as any other kind.
enum Kind {
  Press,
  Move,
  Release,
  DoubleClick,
  Key,
  Tick,
  Enable,
  Resize,
  Paint,
  Standard,
  Own,
  // The number of kinds; kKindNames must hold one name per kind in this order.
  kKinds
};

// Both bounds are inclusive.
int Between(std::mt19937& random, int low, int high)
{
  return std::uniform_int_distribution<int>(low, high)(random);
}

// Unset, non-numeric, zero and negative values all fall back to otherwise, since atoi gives 0 for
// text it cannot read.
int EnvironmentNumber(const char* name, int otherwise)
{
  const char* value = getenv(name);
  const int number = value ? atoi(value) : 0;
  return number > 0 ? number : otherwise;
}

// Draws a point up to kMargin outside the client area on every side, so x and y may be negative;
// MAKELPARAM keeps each of them as a 16-bit word.
LPARAM RandomPoint(HWND control, std::mt19937& random)
{
  RECT r;
  GetClientRect(control, &r);
  return MAKELPARAM(Between(random, -kMargin, r.right + kMargin),
                    Between(random, -kMargin, r.bottom + kMargin));
}

// Dispatches everything queued for any window of this thread, so the timer, posted and paint
// messages that the control raised get handled.
void Pump()
{
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

// What the storm is doing now, for the watchdog: the step, its kind, and the
// first message the control was sent in it with its arguments (a hook on
// the messages sent in this thread sees them, also those of the control's
// own messages that the tests send themselves).
class Watch {
 public:
  Watch(HWND control, uint32_t seed, DWORD slowBound)
      : control_(control), seed_(seed), slowBound_(slowBound)
  {
    // The hook callback gets no pointer of its own, so the live Watch is kept in a static, and
    // only one Watch may exist at a time.
    current_ = this;
    // A thread hook of this kind sees each message sent to this thread's windows before the window
    // procedure runs. If the hook cannot be set, hook_ stays null and the reports lack the
    // message.
    hook_ = SetWindowsHookEx(WH_CALLWNDPROC, Record, nullptr, GetCurrentThreadId());
  }

  ~Watch()
  {
    if (hook_)
      UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }

  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  // Clears the recorded message, so each step reports only a message sent during that step.
  void Begin(int step, const char* kind)
  {
    step_ = step;
    kind_ = kind;
    sent_ = false;
    started_ = std::chrono::steady_clock::now();
    running_ = true;
  }

  // Fails the test when the step took longer than the slow bound.
  void End()
  {
    running_ = false;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started_);
    // A non-fatal failure, so the storm goes on and every slow step is reported.
    if (took.count() > static_cast<long long>(slowBound_))
      ADD_FAILURE() << "slow step (" << took.count() << " ms): " << Describe();
  }

 private:
  static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam)
  {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // Keeps only the first message sent to the control while a step is running; messages to other
    // windows and later messages are ignored.
    if (code == HC_ACTION && current_ && sent->hwnd == current_->control_ &&
        current_->running_ && !current_->sent_) {
      current_->sent_ = true;
      current_->message_ = sent->message;
      current_->wParam_ = sent->wParam;
      current_->lParam_ = sent->lParam;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  std::string Describe() const
  {
    char text[200];
    // snprintf cuts any description longer than the 200-character buffer.
    if (sent_)
      snprintf(text, sizeof text,
               "step %d of the storm with seed %u, %s: message 0x%04X, wParam 0x%llX, "
               "lParam 0x%llX",
               step_, seed_, kind_, message_, static_cast<unsigned long long>(wParam_),
               static_cast<unsigned long long>(lParam_));
    else
      snprintf(text, sizeof text, "step %d of the storm with seed %u, %s", step_, seed_, kind_);
    return text;
  }

  static inline Watch* current_ = nullptr;

  HWND control_;
  uint32_t seed_;
  DWORD slowBound_;
  HHOOK hook_ = nullptr;
  bool running_ = false;
  int step_ = 0;
  const char* kind_ = "";
  bool sent_ = false;
  UINT message_ = 0;
  WPARAM wParam_ = 0;
  LPARAM lParam_ = 0;
  std::chrono::steady_clock::time_point started_;
};

// Indexed by Kind, so the order must follow the enum.
const char* const kKindNames[] = {"press",       "move",   "release",  "double click",
                                  "key",         "tick",   "enable",   "resize",
                                  "paint",       "standard message", "own message"};

int RandomWidth(std::mt19937& random)
{
  // Three draws in four stay within kLargestSide; the fourth may reach kWidestWindow.
  return Between(random, 0, 3) ? Between(random, 0, kLargestSide)
                               : Between(random, 0, kWidestWindow);
}

// The standard messages any control may be sent, with valid arguments.
void SendStandardMessage(HWND control, std::mt19937& random)
{
  // Static so that WM_GETTEXT has somewhere to write; the requested length runs from 0 to 256 and
  // never goes past the buffer.
  static char buffer[256];
  static const char* const texts[] = {"", "7", "-12.5", "12-31-1999", "23:59:59",
                                      "a text longer than any field shows at its width"};
  static const int fonts[] = {SYSTEM_FONT, ANSI_VAR_FONT, DEFAULT_GUI_FONT, SYSTEM_FIXED_FONT};
  // Ten cases at even odds: draws 0 to 8 pick their cases and 9 falls to the default.
  switch (Between(random, 0, 9)) {
    case 0:
      SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(fonts[random() % 4])),
                  random() % 2);
      break;
    case 1:
      SendMessage(control, WM_GETFONT, 0, 0);
      break;
    case 2:
      SendMessage(control, WM_GETTEXT, random() % (sizeof buffer + 1),
                  reinterpret_cast<LPARAM>(buffer));
      break;
    case 3:
      SendMessage(control, WM_GETTEXTLENGTH, 0, 0);
      break;
    case 4:
      SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texts[random() % 6]));
      break;
    case 5:
      SendMessage(control, WM_GETDLGCODE, 0, 0);
      break;
    case 6:
      SendMessage(control, random() % 2 ? WM_CANCELMODE : WM_CAPTURECHANGED, 0, 0);
      break;
    case 7:
      SetFocus(random() % 2 ? control : GetParent(control));
      break;
    case 8: {
      HDC dc = GetDC(control);
      SendMessage(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
      ReleaseDC(control, dc);
      break;
    }
    default:
      // A WM_SIZE sent directly tells the control of a size its window does not have.
      SendMessage(control, WM_SIZE, SIZE_RESTORED,
                  MAKELPARAM(RandomWidth(random), Between(random, 0, kLargestSide / 4)));
      break;
  }
}

// Resizes the control without moving it, through SetWindowPos or MoveWindow.
void ResizeRandomly(HWND control, std::mt19937& random)
{
  const int width = RandomWidth(random);
  const int height = Between(random, 0, kLargestSide / 4);
  if (random() % 2) {
    SetWindowPos(control, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    return;
  }
  // MoveWindow takes the parent's client coordinates, while GetWindowRect gives screen ones;
  // mapping both corners keeps the control where it is.
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  MoveWindow(control, place.left, place.top, width, height, TRUE);
}

Kind SendRandomInput(HWND control, std::mt19937& random, const StormSettings& settings,
                     Watch& watch, int step)
{
  // kKinds is 11, so the draw runs from 0 to 14. Draws 0 to 9 pick their own kind, and the five
  // values 10 to 14 all become Own, which is one draw in three.
  const int drawn = Between(random, 0, kKinds + 3);
  const Kind kind = drawn < Own ? static_cast<Kind>(drawn) : Own;
  watch.Begin(step, kKindNames[kind]);
  switch (kind) {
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
      // The same code is sent as a key down or a key up and then as a character.
      const WPARAM key = static_cast<WPARAM>(Between(random, 0, 255));
      SendMessage(control, Between(random, 0, 1) ? WM_KEYDOWN : WM_KEYUP, key, 0);
      SendMessage(control, WM_CHAR, key, 0);
      break;
    }
    case Tick:
      SendMessage(control, WM_TIMER, static_cast<WPARAM>(Between(random, 0, 3)), 0);
      break;
    case Enable:
      // Disables the control one time in four; it stays disabled until a later Enable step draws a
      // nonzero value.
      EnableWindow(control, Between(random, 0, 3) != 0);
      break;
    case Resize:
      ResizeRandomly(control, random);
      break;
    case Paint:
      InvalidateRect(control, nullptr, TRUE);
      // UpdateWindow sends WM_PAINT at once, so the painting falls inside the timed step.
      UpdateWindow(control);
      break;
    case Standard:
      SendStandardMessage(control, random);
      break;
    default:
      // The caller's callback sends the control's own messages, and the hook records them too.
      settings.ownMessage(control, random);
      break;
  }
  watch.End();
  return kind;
}

}  // namespace

void RunMessageStorm(HWND control, const StormSettings& settings)
{
  // A count of 500 with VORNEL_STORM_SCALE set to 4 runs 2000 steps.
  const int count = settings.count * EnvironmentNumber("VORNEL_STORM_SCALE", 1);
  const DWORD slowBound = static_cast<DWORD>(
      EnvironmentNumber("VORNEL_STORM_SLOW_MS", static_cast<int>(kSlowStep)));
  std::mt19937 random(settings.seed);
  Watch watch(control, settings.seed, slowBound);
  // Stops early if an input destroyed the control.
  for (int i = 0; i < count && IsWindow(control); ++i) {
    SendRandomInput(control, random, settings, watch, i);
    // Step 0 and every 64th step after it then drain the queue, timed as a step of its own under
    // the same index.
    if (i % 64 == 0) {
      watch.Begin(i, "the queued messages");
      Pump();
      watch.End();
    }
  }
  // Sends a release, so any press the storm left behind is followed by one before the test goes
  // on.
  SendMessage(control, WM_LBUTTONUP, 0, 0);
  Pump();
}

}  // namespace vornel::test
