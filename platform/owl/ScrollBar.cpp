// Scroll bar controls: range, position, and the scroll actions they answer
// themselves.
#include "Controls.h"

#include <algorithm>
#include <cstring>

TScrollBar::TScrollBar(TWindowsObject* parent, int id, int x, int y, int w, int h,
                       bool isHScrollBar)
    : TControl(parent, id, nullptr, x, y, w, h)
{
  // Either bit is added to the styles that TControl gives the bar.
  Attr.Style |= isHScrollBar ? SBS_HORZ : SBS_VERT;
  EnableTransfer();
}

TScrollBar::TScrollBar(TWindowsObject* parent, int resourceId) : TControl(parent, resourceId)
{
  EnableTransfer();
}

void TScrollBar::SetupWindow()
{
  TControl::SetupWindow();
  // Every bar starts at 0..100. In a dialog, TransferData with TF_SETDATA runs after this, so a
  // transfer record's range replaces it.
  SetRange(0, 100);
}

void TScrollBar::GetRange(int& low, int& high)
{
  // The zeros stand if GetScrollRange fails.
  low = 0;
  high = 0;
  GetScrollRange(HWindow, SB_CTL, &low, &high);
}

void TScrollBar::SetRange(int low, int high)
{
  SetScrollRange(HWindow, SB_CTL, low, high, TRUE);
}

int TScrollBar::GetPosition()
{
  return GetScrollPos(HWindow, SB_CTL);
}

void TScrollBar::SetPosition(int position)
{
  int low, high;
  GetRange(low, high);
  // For example, with range 0..100, position 95 and a page step of 10, the result is 105, which is
  // clamped to 100.
  position = std::max(low, std::min(position, high));
  if (position != GetPosition())
    SetScrollPos(HWindow, SB_CTL, position, TRUE);
}

bool TScrollBar::HandleNotification(TMessage& msg)
{
  int low, high;
  switch (LOWORD(msg.WParam)) {
    case SB_LINEUP:
      SetPosition(GetPosition() - LineMagnitude);
      break;
    case SB_LINEDOWN:
      SetPosition(GetPosition() + LineMagnitude);
      break;
    case SB_PAGEUP:
      SetPosition(GetPosition() - PageMagnitude);
      break;
    case SB_PAGEDOWN:
      SetPosition(GetPosition() + PageMagnitude);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The thumb position is the signed 16-bit high word, so 0xFFFE becomes -2.
      SetPosition(static_cast<short>(HIWORD(msg.WParam)));
      break;
    case SB_TOP:
      GetRange(low, high);
      SetPosition(low);
      break;
    case SB_BOTTOM:
      GetRange(low, high);
      SetPosition(high);
      break;
    default:
      // Codes such as SB_ENDSCROLL return false, so ForwardScroll passes them to the parent's
      // HandleCommand.
      return false;
  }
  msg.Result = 0;
  return true;
}

size_t TScrollBar::Transfer(void* field, int direction)
{
  TScrollBarData data;
  if (direction == TF_GETDATA) {
    int low, high;
    GetRange(low, high);
    data.LowValue = static_cast<short>(low);
    data.HighValue = static_cast<short>(high);
    data.Position = static_cast<short>(GetPosition());
    std::memcpy(field, &data, sizeof data);
  } else if (direction == TF_SETDATA) {
    std::memcpy(&data, field, sizeof data);
    // The range is set first, so the clamp in SetPosition uses the new range.
    SetRange(data.LowValue, data.HighValue);
    SetPosition(data.Position);
  }
  // The size is returned for any direction, so the offsets of the fields that follow stay the
  // same.
  return sizeof data;
}
