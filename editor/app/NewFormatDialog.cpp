#include "NewFormatDialog.h"

#include <cstdlib>

#include "Bwcc.h"
#include "EditLimits.h"
#include "ResourceIds.h"

namespace {

constexpr int kRateTextLen = 6;  // five digits and the zero
constexpr char kRateRefused[] = "The Sampling Rate must be between 4000 and 48000";

}  // namespace

// The controls are made in the order of the record's fields.
TNewFormatDialog::TNewFormatDialog(TWindowsObject* parent, NewFormatRecord& record)
    : TCenteredDialog(parent, IDD_NEW_FORMAT)
{
  new TBRadioButton(this, IDC_8_BIT);
  new TBRadioButton(this, IDC_16_BIT);
  new TBRadioButton(this, IDC_MONO);
  new TBRadioButton(this, IDC_STEREO);
  RateBox = new TComboBox(this, IDC_RATE, kRateTextLen);
  TransferBuffer = &record;
}

// The list holds only valid rates, so only a box that shows no rate at all
// is refused.
void TNewFormatDialog::Ok(TMessage& msg)
{
  char text[kRateTextLen] = "";
  GetWindowText(RateBox->HWindow, text, sizeof text);
  const long rate = std::strtol(text, nullptr, 10);
  if (rate < EditLimit::kMinSampleRate || rate > EditLimit::kMaxSampleRate) {
    BwccMessageBox(HWindow, kRateRefused, "Vornel", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  TCenteredDialog::Ok(msg);
}

// The block alignment is the bytes of one sample of all channels.
PCMWAVEFORMAT NewFileFormat(const NewFormatRecord& record)
{
  PCMWAVEFORMAT format{};
  format.wf.wFormatTag = WAVE_FORMAT_PCM;
  format.wf.nBlockAlign = 1;
  format.wBitsPerSample = 8;
  if (!record.Bits8) {
    format.wBitsPerSample = 16;
    format.wf.nBlockAlign *= 2;
  }
  format.wf.nChannels = 1;
  if (!record.Mono) {
    format.wf.nChannels = 2;
    format.wf.nBlockAlign *= 2;
  }
  format.wf.nSamplesPerSec = std::strtoul(record.Rates->Selection.c_str(), nullptr, 10);
  format.wf.nAvgBytesPerSec =
      (format.wf.nChannels * format.wBitsPerSample / 8) * format.wf.nSamplesPerSec;
  return format;
}
