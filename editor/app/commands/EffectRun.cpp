/*
 * Casts the frame's active child; the result is null when that child is not a TWaveWindow.
 */
#include "EffectRun.h"

TWaveWindow* ActiveWaveWindow(TMainFrame& frame)
{
  return dynamic_cast<TWaveWindow*>(frame.ActiveWaveWindow());
}
