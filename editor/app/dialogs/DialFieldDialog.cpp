#include "DialFieldDialog.h"

#include "NumberTexts.h"
#include "ResourceIds.h"

namespace {

// The field's number is read from at most this many characters.
constexpr int kReadChars = 4;

}  // namespace

TDialFieldDialog::TDialFieldDialog(TWindowsObject* parent, int resourceId, void* record,
                                   int textLen, float limit, int scale)
    : TCenteredDialog(parent, resourceId), Limit(limit), Scale(scale)
{
  Field = new TNumericEdit(this, IDC_LEVEL_TEXT, textLen, true);
  Dial = new TDial(this, IDC_LEVEL_DIAL);
  TransferBuffer = record;
}

void TDialFieldDialog::HandleCommand(int id, TMessage& msg)
{
  if (id == IDC_LEVEL_DIAL && msg.Message == WM_VSCROLL) {
    Field->SetText(DialText(Dial->GetPosition()).c_str());
    return;
  }
  if (id == IDC_LEVEL_TEXT && msg.Message == WM_COMMAND) {
    FieldChanged();
    return;
  }
  TCenteredDialog::HandleCommand(id, msg);
}

// Rewriting the field notifies again, which settles the dial on the
// rewritten number before this call sets it for the number read here.
void TDialFieldDialog::FieldChanged()
{
  if (!Field->HWindow || !Dial->HWindow)
    return;
  char text[kReadChars + 1] = "";
  Field->GetText(text, sizeof text);
  float number = static_cast<float>(RealValue(text, kReadChars));
  if (number > Limit) {
    number = number / 10;
    Field->SetText(TwoDigits(number).c_str());
  }
  if (number < 0)
    Field->SetText("0");
  Dial->SetPosition(ClampToShort(100 - static_cast<long long>(Scale * double(number))));
}
