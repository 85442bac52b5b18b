/*
 * Wraps the library's dial control. Range and position go through the library's macros on the
 * control's window. A factory is registered under "TDial", so an object stream can build an empty
 * dial.
 */
#include "Dial.h"

#include "Zeltcc.h"
#include "owl/Streamable.h"

namespace {

const TStreamableClass kDialStreamClass("TDial", []() -> TWindowsObject* { return new TDial(); });

}  // namespace

TDial::TDial(TWindowsObject* parent, int resourceId) : TScrollBar(parent, resourceId) {}

TDial::TDial() : TScrollBar(nullptr, 0) {}

void TDial::SetRange(int16_t low, int16_t high, int16_t redraw)
{
  SETDIALRANGE(HWindow, low, high, redraw);
}

void TDial::GetRange(int16_t& low, int16_t& high)
{
  GETDIALRANGE(HWindow, &low, &high);
}

int16_t TDial::GetPosition()
{
  return GETDIALPOS(HWindow);
}

void TDial::SetPosition(int16_t position)
{
  int16_t low = 0;
  int16_t high = 0;
  GetRange(low, high);
  // With range 0 ... 100, a position of 120 becomes 100 and -5 becomes 0.
  if (position > high)
    position = high;
  else if (position < low)
    position = low;
  // An unchanged position is skipped, so the dial is not repainted for nothing.
  if (GetPosition() != position)
    SETDIALPOS(HWindow, position, TRUE);
}

bool TDial::HandleNotification(TMessage& /*msg*/)
{
  return false;
}
