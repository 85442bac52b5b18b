/*
 * Builds the Echo dialog's amount field, delay field, feedback box and dial over the record. At
 * set-up it turns the dial to match the amount text, and on each turn it writes the amount back
 * into the text.
 */
#include "EchoDialog.h"

#include <string>

#include "EditLimits.h"
#include "NumberTexts.h"
#include "ResourceIds.h"

// The controls are made in the order of the record's fields.
TEchoDialog::TEchoDialog(TWindowsObject* parent, EchoRecord& record)
    : TCenteredDialog(parent, IDD_ECHO)
{
  AmountText = new TNumericEdit(this, IDC_ECHO_AMOUNT, sizeof record.Amount, false);
  new TNumericEdit(this, IDC_ECHO_DELAY, sizeof record.Delay, false);
  new TBCheckBox(this, IDC_ECHO_FEEDBACK);
  AmountDial = new TDial(this, IDC_ECHO_DIAL);
  TransferBuffer = &record;
}

void TEchoDialog::SetupWindow()
{
  TCenteredDialog::SetupWindow();
  // The dial is set only when the base set-up left Status at zero.
  if (Status != 0)
    return;
  char text[sizeof(EchoRecord::Amount)] = "";
  AmountText->GetText(text, sizeof text);
  // The range comes before the position, so SetPosition clamps into the new range.
  AmountDial->SetRange(EditLimit::kMinEchoAmount, EditLimit::kMaxEchoAmount, 0);
  // "40%" reads as 40, which puts the dial at 60; turning the dial to 60 then shows 101 - 60 =
  // 41%.
  AmountDial->SetPosition(ClampToShort(100LL - DecimalValue(text)));
}

void TEchoDialog::HandleCommand(int id, TMessage& msg)
{
  if (id == IDC_ECHO_DIAL && msg.Message == WM_VSCROLL) {
    AmountText->SetText((std::to_string(101 - AmountDial->GetPosition()) + "%").c_str());
    return;
  }
  TCenteredDialog::HandleCommand(id, msg);
}
