/*
 * Reads, writes and takes a state block's handle from the place StatePlace names: the named
 * property when one is set, otherwise the window word at offset_.
 */
#include "ControlState.h"

HGLOBAL StatePlace::Get(HWND window) const
{
  if (property_)
    return GetProp(window, property_);
  return reinterpret_cast<HGLOBAL>(GetWindowLongPtr(window, offset_));
}

void StatePlace::Set(HWND window, HGLOBAL block) const
{
  if (property_)
    SetProp(window, property_, block);
  else
    SetWindowLongPtr(window, offset_, reinterpret_cast<LONG_PTR>(block));
}

HGLOBAL StatePlace::Take(HWND window) const
{
  if (property_)
    return RemoveProp(window, property_);
  // SetWindowLongPtr returns the old value, so zeroing the word also yields the handle.
  return reinterpret_cast<HGLOBAL>(SetWindowLongPtr(window, offset_, 0));
}
