// How an Effects or Tools command changes the active wave window's
// document: under the wait cursor, then the window marked modified and
// redrawn once.
#pragma once

#include "EditOperations.h"
#include "MainFrame.h"
#include "WaveWindow.h"

// The active wave window, or nullptr.
TWaveWindow* ActiveWaveWindow(TMainFrame& frame);

// Runs `change`(document, samples, range) on the window's document, the
// range being its marked block or nullptr for the whole document.
template <typename Change>
void RunOnRange(TMainFrame& frame, TWaveWindow& window, Change change)
{
  frame.SetBusy(true);
  TWaveDocument& document = *window.GetDocument();
  change(document, *window.GetSamples(), Edit::EffectRange(document));
  window.DocumentChanged();
  frame.SetBusy(false);
}
