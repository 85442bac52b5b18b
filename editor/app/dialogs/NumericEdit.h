// The edit control of the editor's number fields: it lets only digits,
// backspace and the signs "%", "'" and "." through as they are typed. Text
// pasted into it or set by the program is not filtered.
#pragma once

#include <cstdint>

#include "owl/Controls.h"

class TNumericEdit : public TEdit {
 public:
  // Binds to item `resourceId` of the parent dialog; `textLen` counts the
  // terminating zero. Every field lets "." through, so `allowPoint` only
  // records what the field is meant for.
  TNumericEdit(TWindowsObject* parent, int resourceId, int textLen, bool allowPoint);

  uint16_t AllowPoint;

 protected:
  void HandleMessage(TMessage& msg) override;
};

// Whether a typed character reaches a number field.
bool IsNumericChar(unsigned ch);
