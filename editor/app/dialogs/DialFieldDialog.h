// The base of Set Volume and Noise Gate: a number field and a dial (range
// 0 ... 100) kept in step both ways. Turning the dial writes its number
// into the field; every notification of the field (also those its own
// rewriting causes) reads the number back, shrinks one above the limit
// tenfold, shows "0" for a negative one, and turns the dial to
// 100 - number x scale, clamped by the dial. A text that is not a finite
// number (pasted "inf", "nan", "1e999") counts as 0 and becomes "0".
#pragma once

#include <string>

#include "CenteredDialog.h"
#include "Dial.h"
#include "NumericEdit.h"

class TDialFieldDialog : public TCenteredDialog {
 public:
  // `record` starts with the field's text of `textLen` characters, then the
  // dial's scroll-bar words. The field reads up to `limit`, which the dial
  // shows at 100 - limit x scale.
  TDialFieldDialog(TWindowsObject* parent, int resourceId, void* record, int textLen, float limit,
                   int scale);

 protected:
  void HandleCommand(int id, TMessage& msg) override;
  // The field's text for the dial's position.
  virtual std::string DialText(int16_t position) = 0;

  TNumericEdit* Field;
  TDial* Dial;

 private:
  void FieldChanged();

  float Limit;
  int Scale;
};
