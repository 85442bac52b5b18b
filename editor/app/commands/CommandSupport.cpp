#include "CommandSupport.h"

TWaveWindow* ActiveWaveWindow(TMainFrame& frame)
{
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

void Finish(TMainFrame& frame, TWaveWindow& window, EditResult result)
{
  if (result == EditResult::Done)
    window.DocumentChanged();
  else if (const char* text = EditMessage(result))
    ShowMessage(frame, text);
}
