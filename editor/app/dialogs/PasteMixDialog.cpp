#include "PasteMixDialog.h"

#include <cstdlib>
#include <string>

#include "ResourceIds.h"

namespace {

constexpr int kPercentTextLen = sizeof(PasteMixRecord::Percent);

}  // namespace

// The controls are made in the order of the record's fields.
TPasteMixDialog::TPasteMixDialog(TWindowsObject* parent, PasteMixRecord& record)
    : TCenteredDialog(parent, IDD_PASTE_MIX)
{
  AmountText = new TEdit(this, IDC_MIX_PERCENT, kPercentTextLen);
  AmountBar = new TScrollBar(this, IDC_MIX_AMOUNT);
  AmountBar->LineMagnitude = 1;
  AmountBar->PageMagnitude = 10;
  TransferBuffer = &record;
}

void TPasteMixDialog::SetupWindow()
{
  TCenteredDialog::SetupWindow();
  if (Status != 0)
    return;
  char text[kPercentTextLen] = "";
  AmountText->GetText(text, sizeof text);
  AmountBar->SetPosition(std::atoi(text));
}

// The bar has moved itself already; while its thumb is dragged the text
// stays as it was.
void TPasteMixDialog::HandleCommand(int id, TMessage& msg)
{
  if (id == IDC_MIX_AMOUNT && msg.Message == WM_HSCROLL && LOWORD(msg.WParam) == SB_ENDSCROLL) {
    AmountText->SetText((std::to_string(AmountBar->GetPosition()) + "%").c_str());
    return;
  }
  TCenteredDialog::HandleCommand(id, msg);
}
