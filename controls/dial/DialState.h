// The state record of a dial window, shared by its window procedure and the
// exported dial functions.
#pragma once

#include <windows.h>

#include <cstdint>

#include "ControlState.h"
#include "DialMath.h"
#include "RepeatLogic.h"

// Window property that holds the handle of the dial's state block.
constexpr char kDialProp[] = "VCProp";

// What the last mouse press hit (DragMode).
constexpr int16_t kDragPlus = 1;
constexpr int16_t kDragMinus = 2;
constexpr int16_t kDragKnob = 3;

// Lives in a moveable, zero-initialised global memory block from WM_CREATE
// to WM_DESTROY.
struct DialState {
  HBITMAP NormalBitmap;  // picture shown normally (300)
  HBITMAP PlusBitmap;    // picture while the plus button is held down (301)
  HBITMAP MinusBitmap;   // picture while the minus button is held down (302)
  int16_t TurnStart;     // angle in degrees that shows RangeMin
  int16_t TurnEnd;       // angle that shows RangeMax
  int16_t RangeMin;      // smallest value
  int16_t RangeMax;      // largest value
  int16_t Pos;           // current value
  RepeatState Timer;     // which of the held buttons' timers runs (TimerState)
  int16_t DragMode;      // kDragPlus, kDragMinus or kDragKnob
  int16_t MinusPressed;  // 1 while the minus button is shown pressed
  int16_t PlusPressed;   // 1 while the plus button is shown pressed
  int16_t Captured;      // 1 between a press on the dial and its release
  int16_t Disabled;      // 1 after WM_ENABLE with FALSE; changes nothing else

  DialScale Scale() const { return {TurnStart, TurnEnd, RangeMin, RangeMax}; }
};

constexpr StatePlace kDialStatePlace = StatePlace::Property(kDialProp);

// The dial's state block, locked for the lifetime of this object; empty for a
// window without one.
class LockedDial : public LockedState<DialState> {
 public:
  explicit LockedDial(HWND dial) : LockedState(dial, kDialStatePlace) {}
};

// Paints the dial now.
inline void RepaintDial(HWND dial)
{
  InvalidateRect(dial, nullptr, FALSE);
  UpdateWindow(dial);
}
