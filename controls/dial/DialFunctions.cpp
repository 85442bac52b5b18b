// The exported functions through which programs set and read a dial.
#include "DialState.h"
#include "Zeltcc.h"

namespace {

using Field = int16_t DialState::*;

// Sets two fields of the dial's state (a range) and repaints when asked.
void SetPair(HWND dial, Field first, Field second, SHORT firstValue, SHORT secondValue, BOOL redraw)
{
  if (LockedDial state{dial}) {
    (*state).*first = firstValue;
    (*state).*second = secondValue;
    if (redraw)
      RepaintDial(dial);
  }
}

// Reads two fields of the dial's state; 0 for a window without one.
void GetPair(HWND dial, Field first, Field second, SHORT* firstValue, SHORT* secondValue)
{
  LockedDial state{dial};
  *firstValue = state ? (*state).*first : 0;
  *secondValue = state ? (*state).*second : 0;
}

}  // namespace

extern "C" {

SHORT WINAPI SETDIALPOS(HWND dial, SHORT pos, BOOL redraw)
{
  LockedDial state{dial};
  if (!state)
    return 0;
  const SHORT previous = state->Pos;
  state->Pos = pos;
  if (redraw)
    RepaintDial(dial);
  return previous;
}

SHORT WINAPI GETDIALPOS(HWND dial)
{
  LockedDial state{dial};
  return state ? state->Pos : 0;
}

void WINAPI SETDIALRANGE(HWND dial, SHORT rangeMin, SHORT rangeMax, BOOL redraw)
{
  SetPair(dial, &DialState::RangeMin, &DialState::RangeMax, rangeMin, rangeMax, redraw);
}

void WINAPI GETDIALRANGE(HWND dial, SHORT* rangeMin, SHORT* rangeMax)
{
  GetPair(dial, &DialState::RangeMin, &DialState::RangeMax, rangeMin, rangeMax);
}

void WINAPI GETDIALTURNRANGE(HWND dial, SHORT* turnStart, SHORT* turnEnd)
{
  GetPair(dial, &DialState::TurnStart, &DialState::TurnEnd, turnStart, turnEnd);
}

void WINAPI SETDIALTURNRANGE(HWND dial, SHORT turnStart, SHORT turnEnd, BOOL redraw)
{
  SetPair(dial, &DialState::TurnStart, &DialState::TurnEnd, turnStart, turnEnd, redraw);
}
}
