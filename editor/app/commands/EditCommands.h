// The Edit menu: Cut, Cut Unmarked Areas, Copy, Paste, Paste Mix, Paste
// RingMod, Repeat Marked Block, Set Marked Block, Clear and Select All on
// the active wave window's document, through the editor's own sample
// clipboard that the frame keeps.
//
// The samples are the core's edit operations'; these handlers add what the
// user meets around them: the refusal while sound plays or records (for the
// commands that change a document's length), the question of Cut Unmarked
// Areas, the dialogs, the wait cursor, the window marked modified, and the
// message of a failure.
#pragma once

class TMainFrame;

void EditCut(TMainFrame& frame);
// Asks first, as the cut cannot be undone.
void EditCutUnmarkedAreas(TMainFrame& frame);
// Works while sound plays or records; the document stays as it is.
void EditCopy(TMainFrame& frame);
void EditPaste(TMainFrame& frame);
// The Paste Mix dialog, then the mix at its amount.
void EditPasteMix(TMainFrame& frame);
void EditPasteRingMod(TMainFrame& frame);
void EditRepeatMarkedBlock(TMainFrame& frame);
// The Set Marked Block dialog with the document's block, then the typed one.
void EditSetMarkedBlock(TMainFrame& frame);
void EditClear(TMainFrame& frame);
void EditSelectAll(TMainFrame& frame);
// Undo and Redo of the active document's history, under the wait cursor;
// refused while sound plays or records, as a step may change the length.
void EditUndo(TMainFrame& frame);
void EditRedo(TMainFrame& frame);
