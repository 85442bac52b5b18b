/*
 * Sets up the sampling-rate dialog as a checked field. It reads up to five characters and refuses
 * a failed rate check with a stop icon. Two statics show the rate limits.
 */
#include "SampleRateDialog.h"

#include <string>

#include "EditLimits.h"
#include "EditOperations.h"
#include "ResourceIds.h"

namespace {

// OK reads the rate from at most this many characters.
constexpr int kReadChars = 5;
constexpr int kLimitTextLen = 10;

}  // namespace

TSampleRateDialog::TSampleRateDialog(TWindowsObject* parent, SampleRateRecord& record)
    : TCheckedNumberDialog(parent, IDD_SAMPLING_RATE, &record, IDC_SAMPLE_RATE, sizeof record.Rate,
                           kReadChars, Edit::CheckSampleRate, MB_ICONSTOP)
{
  MinText = new TStatic(this, IDC_RATE_MIN, kLimitTextLen);
  MaxText = new TStatic(this, IDC_RATE_MAX, kLimitTextLen);
}

void TSampleRateDialog::SetupWindow()
{
  // The base set-up puts the record's text into the field first; the limits are written only when
  // it succeeded.
  TCheckedNumberDialog::SetupWindow();
  if (Status != 0)
    return;
  MinText->SetText(std::to_string(EditLimit::kMinSampleRate).c_str());
  MaxText->SetText(std::to_string(EditLimit::kMaxSampleRate).c_str());
}
