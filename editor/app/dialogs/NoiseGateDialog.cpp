/*
 * Sets up the Noise Gate dial-and-field dialog with the gate's percent limit and scale 1. It also
 * converts between the dial's position and the percent text.
 */
#include "NoiseGateDialog.h"

#include <cmath>

#include "EditLimits.h"
#include "NumberTexts.h"
#include "ResourceIds.h"

namespace {

// Set-up reads the percentage from at most this many characters.
constexpr int kSetupReadChars = 3;

}  // namespace

TNoiseGateDialog::TNoiseGateDialog(TWindowsObject* parent, NoiseGateRecord& record)
    : TDialFieldDialog(parent, IDD_NOISE_GATE, &record, sizeof record.Percent,
                       EditLimit::kMaxGatePercent, 1)
{
}

void TNoiseGateDialog::SetupWindow()
{
  TDialFieldDialog::SetupWindow();
  if (Status != 0)
    return;
  // Setting the range first lets SetPosition clamp into 0 ... 100.
  Dial->SetRange(0, 100, 0);
  char text[sizeof(NoiseGateRecord::Percent)] = "";
  Field->GetText(text, sizeof text);
  // Only three characters are read: "45%" gives 45 and a dial at 55; text with no digits gives 0
  // and a dial at 100.
  Dial->SetPosition(TruncateToShort(100 - std::trunc(RealValue(text, kSetupReadChars))));
}

std::string TNoiseGateDialog::DialText(int16_t position)
{
  return std::to_string(100 - position);
}
