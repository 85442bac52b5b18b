#include "MarkedBlockDialog.h"

#include "Bwcc.h"
#include "EditOperations.h"
#include "NumberTexts.h"
#include "ResourceIds.h"

namespace {

constexpr int kPositionTextLen = sizeof(MarkedBlockRecord::Left);
// The checks read at most this many characters of each text.
constexpr int kCheckedChars = 11;

}  // namespace

// The controls are made in the order of the record's fields; the total's
// static takes no part in the transfer.
TMarkedBlockDialog::TMarkedBlockDialog(TWindowsObject* parent, MarkedBlockRecord& record)
    : TCenteredDialog(parent, IDD_MARKED_BLOCK), Record(record)
{
  LeftEdit = new TNumericEdit(this, IDC_BLOCK_LEFT, kPositionTextLen, false);
  RightEdit = new TNumericEdit(this, IDC_BLOCK_RIGHT, kPositionTextLen, false);
  TotalText = new TStatic(this, IDC_BLOCK_TOTAL, kPositionTextLen);
  TransferBuffer = &record;
}

void TMarkedBlockDialog::SetupWindow()
{
  TCenteredDialog::SetupWindow();
  if (Status == 0)
    TotalText->SetText(Record.Total);
}

void TMarkedBlockDialog::Ok(TMessage& msg)
{
  char left[kCheckedChars + 1] = "";
  char total[kCheckedChars + 1] = "";
  char right[kCheckedChars + 1] = "";
  LeftEdit->GetText(left, sizeof left);
  TotalText->GetText(total, sizeof total);
  RightEdit->GetText(right, sizeof right);
  const EditResult check =
      Edit::CheckBlock(DecimalValue(left), DecimalValue(right), DecimalValue(total));
  if (check != EditResult::Done) {
    BwccMessageBox(HWindow, EditMessage(check), "Vornel", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  TCenteredDialog::Ok(msg);
}
