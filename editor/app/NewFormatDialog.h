// "New File - Set Format": asks for the resolution, the channels and the
// sampling rate of a new, empty file. Only 8-bit mono can be chosen; the
// rate comes from the frame's fixed list. The values live in the frame's
// record, so the dialog opens with the choices of its last use.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include "CenteredDialog.h"
#include "DialogSettings.h"
#include "owl/Controls.h"

class TNewFormatDialog : public TCenteredDialog {
 public:
  // `record` is the transfer record: copied into the controls when the
  // dialog opens and back only when it ends with OK.
  TNewFormatDialog(TWindowsObject* parent, NewFormatRecord& record);

  // Refuses a rate outside 4000 ... 48000 with a message and stays open.
  void Ok(TMessage& msg) override;

 private:
  TComboBox* RateBox;  // the sampling rates
};

// The format of a new file as the record chooses it: PCM, 8 or 16 bits,
// 1 or 2 channels, the selected rate.
PCMWAVEFORMAT NewFileFormat(const NewFormatRecord& record);
