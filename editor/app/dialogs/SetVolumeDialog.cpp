/*
 * Sets up the Set Volume dial-and-field dialog with the volume-factor limit and ten dial steps per
 * unit. It also converts dial positions to factor texts.
 */
#include "SetVolumeDialog.h"

#include "EditLimits.h"
#include "NumberTexts.h"
#include "ResourceIds.h"

namespace {

// Where the dial starts: the factor 1.
constexpr int16_t kStartPosition = 90;
// Dial steps per unit of the factor.
constexpr int kStepsPerUnit = 10;

}  // namespace

TSetVolumeDialog::TSetVolumeDialog(TWindowsObject* parent, SetVolumeRecord& record)
    : TDialFieldDialog(parent, IDD_SET_VOLUME, &record, sizeof record.Factor,
                       EditLimit::kMaxVolumeFactor, kStepsPerUnit)
{
}

void TSetVolumeDialog::SetupWindow()
{
  TDialFieldDialog::SetupWindow();
  if (Status != 0)
    return;
  Dial->SetRange(0, 100, 0);
  Dial->SetPosition(kStartPosition);
}

std::string TSetVolumeDialog::DialText(int16_t position)
{
  // Position 63 gives 37 / 10 = 3.7, shown as "3.7"; the field reads 3.7 back and turns the dial
  // to 100 - 37 = 63.
  return TwoDigits((100 - position) / double(kStepsPerUnit));
}
