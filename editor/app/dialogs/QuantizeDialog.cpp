#include "QuantizeDialog.h"

#include "EditOperations.h"
#include "ResourceIds.h"

namespace {

// OK reads the bits from at most this many characters.
constexpr int kReadChars = 2;

}  // namespace

TQuantizeDialog::TQuantizeDialog(TWindowsObject* parent, QuantizeRecord& record)
    : TCheckedNumberDialog(parent, IDD_QUANTIZE, &record, IDC_QUANTIZE_BITS, sizeof record.Bits,
                           kReadChars, Edit::CheckQuantizeBits, MB_ICONEXCLAMATION)
{
}
