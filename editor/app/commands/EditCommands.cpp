/*
 * Handlers of the Edit menu. Each looks up the active wave window through ActiveWaveWindow and
 * returns at once when there is none. Most pass the result of the core's Edit operation to Finish.
 * The longer ones wrap that work in the frame's busy state through RunBusy or StepHistory, and the
 * ones that change the document's length ask RefuseWhenBusy first. The dialog commands read their
 * values from records in frame.DialogSettings. These records outlive each dialog, so a record
 * keeps what was last typed unless the handler refills it.
 */
#include "EditCommands.h"

#include <windows.h>

#include <string>

#include "Bwcc.h"
#include "CommandSupport.h"
#include "MarkedBlockDialog.h"
#include "NumberTexts.h"
#include "PasteMixDialog.h"
#include "owl/Application.h"

namespace {

// Runs `operation` on the active window under the wait cursor.
template <typename Operation>
void RunBusy(TMainFrame& frame, TWaveWindow& window, Operation operation)
{
  // SetBusy(true) comes before the operation and SetBusy(false) comes after Finish, so the wait
  // cursor also covers the call to Finish.
  frame.SetBusy(true);
  const EditResult result = operation();
  Finish(frame, window, result);
  frame.SetBusy(false);
}

// Runs `step` (Edit::Undo or Edit::Redo) on the active window's document.
void StepHistory(TMainFrame& frame, EditCommand command,
                 EditResult (*step)(TWaveDocument&, TSampleArray&))
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window || RefuseWhenBusy(frame, command))
    return;
  frame.SetBusy(true);
  // Undo and Redo are the only calls here that pass Finish a fourth argument,
  // TWaveWindow::HistoryMoved.
  Finish(frame, *window, step(*window->GetDocument(), *window->GetSamples()),
         &TWaveWindow::HistoryMoved);
  frame.SetBusy(false);
}

void SetText(char* field, size_t size, uint32_t value)
{
  // lstrcpyn copies at most size - 1 characters and always ends with a null, so a number longer
  // than the field is cut: 4294967295 in a 6-byte field becomes "42949".
  lstrcpyn(field, std::to_string(value).c_str(), static_cast<int>(size));
}

}  // namespace

// Cut runs without the wait cursor.
void EditCut(TMainFrame& frame)
{
  // Unlike the other handlers, Cut checks OpenWindowCount before RefuseWhenBusy, so with no window
  // open RefuseWhenBusy is not asked at all.
  if (frame.OpenWindowCount == 0 || RefuseWhenBusy(frame, EditCommand::Cut))
    return;
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window)
    return;
  Finish(frame, *window, Edit::Cut(*window->GetDocument(), *window->GetSamples(), frame.Clipboard));
}

void EditCutUnmarkedAreas(TMainFrame& frame)
{
  if (RefuseWhenBusy(frame, EditCommand::CutUnmarkedAreas))
    return;
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window || window->GetDocument()->GetMarkedBlock()->Marked == 0)
    return;
  // Any answer other than IDYES leaves the document untouched.
  if (BwccMessageBox(frame.HWindow, EditorMessage::kCutUnmarkedQuestion, "Vornel",
                     MB_ICONEXCLAMATION | MB_YESNO) != IDYES)
    return;
  // The controller stays usable while the question is open, so sound may
  // have started meanwhile.
  if (RefuseWhenBusy(frame, EditCommand::CutUnmarkedAreas))
    return;
  // The lambda captures window and frame by reference; RunBusy calls it at once, so both
  // references are still valid.
  RunBusy(frame, *window, [&] {
    return Edit::CutUnmarkedAreas(*window->GetDocument(), *window->GetSamples(), frame.Clipboard);
  });
}

void EditCopy(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (frame.OpenWindowCount == 0 || !window)
    return;
  // Copy calls neither RefuseWhenBusy nor Finish, and the document stays as it is; a failure's
  // message is shown while the wait cursor is still set.
  frame.SetBusy(true);
  const EditResult result =
      Edit::Copy(*window->GetDocument(), *window->GetSamples(), frame.Clipboard);
  if (const char* text = EditMessage(result))
    ShowMessage(frame, text);
  frame.SetBusy(false);
}

void EditPaste(TMainFrame& frame)
{
  if (RefuseWhenBusy(frame, EditCommand::Paste) || frame.OpenWindowCount == 0)
    return;
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window)
    return;
  frame.SetBusy(true);
  const EditResult result =
      Edit::Paste(*window->GetDocument(), *window->GetSamples(), frame.Clipboard);
  // ShowChange runs only on Done. The busy state is cleared before any message, unlike in Copy.
  if (result == EditResult::Done)
    ShowChange(frame, *window);
  frame.SetBusy(false);
  if (const char* text = EditMessage(result))
    ShowMessage(frame, text);
}

void EditPasteMix(TMainFrame& frame)
{
  PasteMixRecord& record = frame.DialogSettings.PasteMix;
  // The dialog runs even when no window is active, and no RefuseWhenBusy check is made. The amount
  // is read from record.Amount.Position after the dialog has closed.
  if (frame.GetApplication()->ExecDialog(new TPasteMixDialog(&frame, record)) != IDOK)
    return;
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window)
    return;
  RunBusy(frame, *window, [&] {
    return Edit::PasteMix(*window->GetDocument(), *window->GetSamples(), frame.Clipboard,
                          record.Amount.Position);
  });
}

void EditPasteRingMod(TMainFrame& frame)
{
  // There is no dialog and no RefuseWhenBusy check; the ring modulation runs at once under the
  // wait cursor.
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window)
    return;
  RunBusy(frame, *window, [&] {
    return Edit::PasteRingMod(*window->GetDocument(), *window->GetSamples(), frame.Clipboard);
  });
}

void EditRepeatMarkedBlock(TMainFrame& frame)
{
  if (RefuseWhenBusy(frame, EditCommand::RepeatMarkedBlock))
    return;
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window)
    return;
  RunBusy(frame, *window,
          [&] { return Edit::RepeatMarkedBlock(*window->GetDocument(), *window->GetSamples()); });
}

// The texts are the document's every time, whatever the last use left.
void EditSetMarkedBlock(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window)
    return;
  TWaveDocument& document = *window->GetDocument();
  const uint32_t total = document.GetBuffer()->SampleCount;
  // A document of 0 or 1 samples returns here without opening the dialog.
  if (total < 2)
    return;
  const MarkedBlock& block = *document.GetMarkedBlock();
  MarkedBlockRecord& record = frame.DialogSettings.MarkedBlock;
  SetText(record.Total, sizeof record.Total, total);
  // With no block marked, the dialog offers the whole document: Left 0 and Right total, for
  // example 0 and 44100 for a document of 44100 samples.
  SetText(record.Left, sizeof record.Left, block.Marked ? block.Left : 0);
  SetText(record.Right, sizeof record.Right, block.Marked ? block.Right : total);
  if (frame.GetApplication()->ExecDialog(new TMarkedBlockDialog(&frame, record)) != IDOK)
    return;
  // No range check is made here; MarkBlock receives the parsed texts as they are.
  Finish(frame, *window,
         Edit::MarkBlock(document, DecimalValue(record.Left), DecimalValue(record.Right)));
}

void EditClear(TMainFrame& frame)
{
  // Clear and Select All work on the document alone, with no samples array, no busy state and no
  // refusal.
  if (TWaveWindow* window = ActiveWaveWindow(frame))
    Finish(frame, *window, Edit::Clear(*window->GetDocument()));
}

void EditSelectAll(TMainFrame& frame)
{
  if (TWaveWindow* window = ActiveWaveWindow(frame))
    Finish(frame, *window, Edit::SelectAll(*window->GetDocument()));
}

void EditUndo(TMainFrame& frame)
{
  // Undo and Redo differ only in the command given to RefuseWhenBusy and in the step function.
  StepHistory(frame, EditCommand::Undo, Edit::Undo);
}

void EditRedo(TMainFrame& frame)
{
  StepHistory(frame, EditCommand::Redo, Edit::Redo);
}
