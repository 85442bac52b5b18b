#include "CheckedNumberDialog.h"

#include <string>

#include "Bwcc.h"
#include "NumberTexts.h"

// The base constructor runs first, and the field is made after it.
TCheckedNumberDialog::TCheckedNumberDialog(TWindowsObject* parent, int resourceId, void* record,
                                           int fieldId, int textLen, int readChars, Check check,
                                           UINT icon)
    : TCenteredDialog(parent, resourceId), ReadChars(readChars), CheckValue(check), Icon(icon)
{
  Field = new TNumericEdit(this, fieldId, textLen, false);
  TransferBuffer = record;
}

// OK opens with a check of the field's value before the base does its work.
void TCheckedNumberDialog::Ok(TMessage& msg)
{
  // The extra byte is room for the terminating zero.
  std::string text(ReadChars + 1, '\0');
  Field->GetLine(&text[0], ReadChars + 1, 0);
  // DecimalValue's 32-bit result always fits the check's int64_t parameter.
  const EditResult check = CheckValue(DecimalValue(text.c_str()));
  if (check != EditResult::Done) {
    BwccMessageBox(HWindow, EditMessage(check), "Vornel", Icon | MB_OK);
    // Without the base Ok the dialog stays open with the typed text for correction.
    return;
  }
  TCenteredDialog::Ok(msg);
}
