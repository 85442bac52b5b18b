/*
 * Serves every document's requests to the program: messages and the Save As name go through the
 * frame's window, play and record through the frame's wave device, and undo memory through one
 * budget for the whole program.
 */
#include "EditorHost.h"

#include "Bwcc.h"
#include "FileDialogs.h"
#include "FrameSettings.h"
#include "UndoBudget.h"
#include "WaveDevice.h"
#include "owl/Window.h"

void TEditorHost::ShowMessage(const char* text)
{
  BwccMessageBox(Frame.HWindow, text, "Vornel", MB_ICONEXCLAMATION | MB_OK);
}

// The dialog starts in the current directory and offers a Help button,
// which nothing answers.
bool TEditorHost::AskSaveName(std::string& path)
{
  char filter[kFileNameSize];
  if (!LoadFileFilter(Frame.GetModule(), filter))
    return false;
  const FileDialogSetup setup{Frame.HWindow, filter, 0, "", OFN_OVERWRITEPROMPT | OFN_SHOWHELP};
  return ChooseSavePath(setup, path);
}

int TEditorHost::PlayBuffer(WaveBuffer& buffer)
{
  // Device refers to the frame's own pointer, so a device made after this host is seen; before
  // that the call reports no output device.
  return Device ? Device->Play(&buffer) : kNoOutputDevice;
}

int TEditorHost::RecordBuffer(WaveBuffer& buffer)
{
  return Device ? Device->Record(&buffer) : kNoInputDevice;
}

namespace {

UndoBudget& ProgramUndoBudget()
{
  // Made on first use and kept to program exit, so every host shares it.
  static UndoBudget budget;
  return budget;
}

}  // namespace

UndoBudget* TEditorHost::GetUndoBudget()
{
  return &ProgramUndoBudget();
}

void TEditorHost::SetUndoMemory(int megabytes)
{
  // The negative check comes before the cast, so -1 never wraps into a huge count; 0 gives a limit
  // of zero.
  ProgramUndoBudget().SetLimit(megabytes < 0
                                   ? UndoBudget::DefaultLimit()
                                   : UndoBudget::Megabytes(static_cast<uint64_t>(megabytes)));
}
