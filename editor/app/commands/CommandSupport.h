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

// How a wave window follows its document: after a change
// (DocumentChanged) or after Undo and Redo (HistoryMoved).
using FollowChange = void (TWaveWindow::*)();

// The window follows a change of its document through `follow`; a change
// that its history could not keep says so in the status bar.
void ShowChange(TMainFrame& frame, TWaveWindow& window,
                FollowChange follow = &TWaveWindow::DocumentChanged);

// What an operation came to, shown to the user: a change is shown
// (ShowChange through `follow`), a failure shows its message.
void Finish(TMainFrame& frame, TWaveWindow& window, EditResult result,
            FollowChange follow = &TWaveWindow::DocumentChanged);

// Runs `change`(document, samples) on the window's document under the wait
// cursor (the operations take the marked block, or the whole document
// without one); then the window follows the change and is redrawn once.
template <typename Change>
void RunOnRange(TMainFrame& frame, TWaveWindow& window, Change change)
{
  frame.SetBusy(true);
  change(*window.GetDocument(), *window.GetSamples());
  ShowChange(frame, window);
  frame.SetBusy(false);
}
