// The exported functions through which programs set and read a dial.
#include "DialState.h"
#include "Zeltcc.h"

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
  if (LockedDial state{dial}) {
    state->RangeMin = rangeMin;
    state->RangeMax = rangeMax;
    if (redraw)
      RepaintDial(dial);
  }
}

void WINAPI GETDIALRANGE(HWND dial, SHORT* rangeMin, SHORT* rangeMax)
{
  LockedDial state{dial};
  *rangeMin = state ? state->RangeMin : 0;
  *rangeMax = state ? state->RangeMax : 0;
}

void WINAPI GETDIALTURNRANGE(HWND dial, SHORT* turnStart, SHORT* turnEnd)
{
  LockedDial state{dial};
  *turnStart = state ? state->TurnStart : 0;
  *turnEnd = state ? state->TurnEnd : 0;
}

void WINAPI SETDIALTURNRANGE(HWND dial, SHORT turnStart, SHORT turnEnd, BOOL redraw)
{
  if (LockedDial state{dial}) {
    state->TurnStart = turnStart;
    state->TurnEnd = turnEnd;
    if (redraw)
      RepaintDial(dial);
  }
}

}
