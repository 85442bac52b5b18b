// The base of Set Sampling Rate and Quantize: one number field whose value
// OK checks, keeping the dialog open with the check's message when it
// fails.
#pragma once

#include <cstdint>

#include "CenteredDialog.h"
#include "EditorMessages.h"
#include "NumericEdit.h"

class TCheckedNumberDialog : public TCenteredDialog {
 public:
  using Check = EditResult (*)(int64_t value);

  // The field `fieldId` holds the record's text of `textLen` characters; OK
  // reads the decimal value of at most `readChars` of them, and a failed
  // `check` shows its message with `icon`.
  TCheckedNumberDialog(TWindowsObject* parent, int resourceId, void* record, int fieldId,
                       int textLen, int readChars, Check check, UINT icon);

  void Ok(TMessage& msg) override;

 private:
  TNumericEdit* Field;
  int ReadChars;
  Check CheckValue;
  UINT Icon;
};
