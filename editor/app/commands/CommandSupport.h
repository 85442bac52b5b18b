// What the menu commands share: the active wave window, the editor's message
// box, the refusal while sound plays, and how a change to the active
// document ends (the window marked modified and redrawn, or a message).
#pragma once

#include "EditOperations.h"
#include "MainFrame.h"
#include "WaveWindow.h"

// The active wave window, or nullptr.
TWaveWindow* ActiveWaveWindow(TMainFrame& frame);

// The editor's message: the kit's box owned by the frame, caption "Vornel",
// exclamation icon, OK.
void ShowMessage(TMainFrame& frame, const char* text);

// Shows the refusal when `command` changes a document's length while the
// wave device plays or records (any document); true when it refused. A
// command that asks the user first checks before it asks and again after
// the answer: the media controller stays usable while the frame's dialogs
// and questions are open, so sound may start in between.
bool RefuseWhenBusy(TMainFrame& frame, EditCommand command);

// What an operation came to, shown to the user: a change marks the window
// modified and redraws it, a failure shows its message.
void Finish(TMainFrame& frame, TWaveWindow& window, EditResult result);

// Runs `change`(document, samples, range) on the window's document under the
// wait cursor, the range being its marked block or nullptr for the whole
// document; then the window is marked modified and redrawn once.
template <typename Change>
void RunOnRange(TMainFrame& frame, TWaveWindow& window, Change change)
{
  frame.SetBusy(true);
  TWaveDocument& document = *window.GetDocument();
  change(document, *window.GetSamples(), Edit::EffectRange(document));
  window.DocumentChanged();
  frame.SetBusy(false);
}
