/*
 * Helpers the command handlers share: finding the active wave window, refusing length changes
 * while sound runs, and ending an edit by having the window follow it or by showing the failure's
 * message.
 */
#include "CommandSupport.h"

TWaveWindow* ActiveWaveWindow(TMainFrame& frame)
{
  // The cast yields null when the frame's active window is not a wave window.
  return dynamic_cast<TWaveWindow*>(frame.ActiveWaveWindow());
}

void ShowMessage(TMainFrame& frame, const char* text)
{
  frame.Host.ShowMessage(text);
}

bool RefuseWhenBusy(TMainFrame& frame, EditCommand command)
{
  TWaveDevice* device = frame.GetDevice();
  if (!Edit::ChangesLength(command) || !device ||
      !(device->GetState() & (WD_PLAYING | WD_RECORDING)))
    return false;
  ShowMessage(frame, EditMessage(EditResult::Busy));
  return true;
}

void ShowChange(TMainFrame& frame, TWaveWindow& window, FollowChange follow)
{
  (window.*follow)();
  if (window.GetDocument()->GetHistory().LastChangeLost())
    frame.ShowStatusMessage(EditorMessage::kCannotUndo);
}

void Finish(TMainFrame& frame, TWaveWindow& window, EditResult result, FollowChange follow)
{
  if (result == EditResult::Done)
    ShowChange(frame, window, follow);
  else if (const char* text = EditMessage(result))
    ShowMessage(frame, text);
}
