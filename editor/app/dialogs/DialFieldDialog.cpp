#include "DialFieldDialog.h"

#include <cmath>
#include <optional>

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
// rewritten number before this call sets it for the number read here. Every
// text written reads back as a number that needs no rewriting or is a tenth
// of the last one, so the rewriting ends after a few rounds.
void TDialFieldDialog::FieldChanged()
{
  if (!Field->HWindow || !Dial->HWindow)
    return;
  char text[kReadChars + 1] = "";
  Field->GetText(text, sizeof text);
  const std::optional<float> read = SingleValue(text, kReadChars);
  float number = read.value_or(0.0f);
  if (!read) {
    Field->SetText("0");
  } else if (number > Limit) {
    number = number / 10;
    Field->SetText(TwoDigits(number).c_str());
  }
  if (number < 0)
    Field->SetText("0");
  Dial->SetPosition(TruncateToShort(100 - std::trunc(Scale * double(number))));
}
