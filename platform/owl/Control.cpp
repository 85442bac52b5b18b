// The control base and the button family: push buttons, check boxes, radio
// buttons, group boxes.
#include "Controls.h"

#include <cstring>

TControl::TControl(TWindowsObject* parent, int id, const char* title, int x, int y, int w, int h)
    : TWindow(parent, title)
{
  // The base style has no BS_ bits, so each button kind ORs in its own.
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  Attr.Id = id;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
}

// Style, id and position come from the dialog template, so Attr is left as TWindow sets it.
TControl::TControl(TWindowsObject* parent, int resourceId) : TWindow(parent, resourceId) {}

int TControl::GetText(char* buffer, int maxChars)
{
  // A non-positive size leaves the buffer untouched. Otherwise the buffer is emptied first, so a
  // control without a window yields an empty string.
  if (maxChars <= 0)
    return 0;
  buffer[0] = '\0';
  return HWindow ? GetWindowText(HWindow, buffer, maxChars) : 0;
}

void TControl::SetText(const char* text)
{
  SetCaption(text);
}

TButton::TButton(TWindowsObject* parent, int id, const char* text, int x, int y, int w, int h,
                 bool isDefault)
    : TControl(parent, id, text, x, y, w, h)
{
  Attr.Style |= isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

TButton::TButton(TWindowsObject* parent, int resourceId) : TControl(parent, resourceId) {}

TCheckBox::TCheckBox(TWindowsObject* parent, int id, const char* title, int x, int y, int w, int h)
    : TControl(parent, id, title, x, y, w, h)
{
  Attr.Style |= BS_AUTOCHECKBOX;
  EnableTransfer();
}

TCheckBox::TCheckBox(TWindowsObject* parent, int resourceId) : TControl(parent, resourceId)
{
  EnableTransfer();
}

WORD TCheckBox::GetCheck()
{
  return static_cast<WORD>(SendMessage(HWindow, BM_GETCHECK, 0, 0));
}

void TCheckBox::SetCheck(WORD state)
{
  SendMessage(HWindow, BM_SETCHECK, state, 0);
}

size_t TCheckBox::Transfer(void* field, int direction)
{
  WORD state;
  // The field is a WORD copied bytewise. Any other direction does nothing, but still reports 2
  // bytes, so the offsets of the later fields hold.
  if (direction == TF_GETDATA) {
    state = GetCheck();
    std::memcpy(field, &state, sizeof state);
  } else if (direction == TF_SETDATA) {
    std::memcpy(&state, field, sizeof state);
    SetCheck(state);
  }
  return sizeof state;
}

TRadioButton::TRadioButton(TWindowsObject* parent, int id, const char* title, int x, int y, int w,
                           int h)
    : TCheckBox(parent, id, title, x, y, w, h)
{
  // BS_AUTOCHECKBOX is 3 and BS_AUTORADIOBUTTON is 9. Without clearing the 3 first, 3 | 9 gives
  // 11, which is BS_OWNERDRAW.
  Attr.Style = (Attr.Style & ~BS_AUTOCHECKBOX) | BS_AUTORADIOBUTTON;
}

TGroupBox::TGroupBox(TWindowsObject* parent, int id, const char* text, int x, int y, int w, int h)
    : TControl(parent, id, text, x, y, w, h)
{
  // A group box only frames other controls, so it takes no tab stop. BS_GROUPBOX is ORed onto bits
  // that hold no BS_ kind yet.
  Attr.Style = (Attr.Style & ~WS_TABSTOP) | BS_GROUPBOX;
}

TGroupBox::TGroupBox(TWindowsObject* parent, int resourceId) : TControl(parent, resourceId) {}
