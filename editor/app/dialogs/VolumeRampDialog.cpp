#include "VolumeRampDialog.h"

#include <string>

#include "EditLimits.h"
#include "NumberTexts.h"
#include "ResourceIds.h"

namespace {

constexpr int kPercentTextLen = sizeof(VolumeRampRecord::Start);

TScrollBar* MakeBar(TWindowsObject* parent, int id)
{
  auto* bar = new TScrollBar(parent, id);
  bar->LineMagnitude = 1;
  bar->PageMagnitude = 10;
  return bar;
}

// Moves the bar to where the field's percentage puts it.
void ShowOnBar(TEdit& text, TScrollBar& bar)
{
  char percent[kPercentTextLen] = "";
  text.GetText(percent, sizeof percent);
  bar.SetPosition(EditLimit::kMaxRampPercent - DecimalValue(percent));
}

void ShowPercent(TScrollBar& bar, TEdit& text)
{
  text.SetText((std::to_string(EditLimit::kMaxRampPercent - bar.GetPosition()) + "%").c_str());
}

}  // namespace

// The controls are made in the order of the record's fields.
TVolumeRampDialog::TVolumeRampDialog(TWindowsObject* parent, VolumeRampRecord& record)
    : TCenteredDialog(parent, IDD_VOLUME_RAMP)
{
  StartText = new TEdit(this, IDC_RAMP_START, kPercentTextLen);
  EndText = new TEdit(this, IDC_RAMP_END, kPercentTextLen);
  StartBar = MakeBar(this, IDC_RAMP_START_BAR);
  EndBar = MakeBar(this, IDC_RAMP_END_BAR);
  TransferBuffer = &record;
}

void TVolumeRampDialog::SetupWindow()
{
  TCenteredDialog::SetupWindow();
  if (Status != 0)
    return;
  ShowOnBar(*StartText, *StartBar);
  ShowOnBar(*EndText, *EndBar);
}

// The bar has moved itself already; while its thumb is dragged the text
// stays as it was.
void TVolumeRampDialog::HandleCommand(int id, TMessage& msg)
{
  const bool ended = msg.Message == WM_VSCROLL && LOWORD(msg.WParam) == SB_ENDSCROLL;
  if (ended && id == IDC_RAMP_START_BAR)
    ShowPercent(*StartBar, *StartText);
  else if (ended && id == IDC_RAMP_END_BAR)
    ShowPercent(*EndBar, *EndText);
  else
    TCenteredDialog::HandleCommand(id, msg);
}
