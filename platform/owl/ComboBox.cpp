// Combo boxes: the list operations and the list-and-selection transfer.
#include "Controls.h"

#include <cstring>

namespace {

// The CBS_ bits that choose between a simple, drop-down and drop-down-list box.
constexpr LONG_PTR kComboKindMask = CBS_SIMPLE | CBS_DROPDOWN | CBS_DROPDOWNLIST;

}  // namespace

void TComboBoxData::AddString(const char* text, bool isSelected)
{
  // Duplicates are kept. A later selected string replaces the earlier selection.
  Strings.emplace_back(text);
  if (isSelected)
    Selection = text;
}

TComboBox::TComboBox(TWindowsObject* parent, int id, int x, int y, int w, int h, DWORD style,
                     int textLen)
    : TControl(parent, id, nullptr, x, y, w, h), TextLen(textLen)
{
  // The CBS_ kind bits are added to TControl's child, visible and tab-stop style. WS_VSCROLL lets
  // a long list scroll.
  Attr.Style |= WS_VSCROLL | style;
  EnableTransfer();
}

TComboBox::TComboBox(TWindowsObject* parent, int resourceId, int textLen)
    : TControl(parent, resourceId), TextLen(textLen)
{
  EnableTransfer();
}

void TComboBox::SetupWindow()
{
  TControl::SetupWindow();
  // TextLen counts the zero, so a TextLen of 20 allows 19 typed characters. A TextLen of 0 sets no
  // limit.
  if (TextLen > 0)
    SendMessage(HWindow, CB_LIMITTEXT, TextLen - 1, 0);
}

int TComboBox::AddString(const char* text)
{
  return static_cast<int>(SendMessage(HWindow, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void TComboBox::ClearList()
{
  SendMessage(HWindow, CB_RESETCONTENT, 0, 0);
}

int TComboBox::GetCount()
{
  return static_cast<int>(SendMessage(HWindow, CB_GETCOUNT, 0, 0));
}

std::string TComboBox::GetString(int index)
{
  // A bad index gives CB_ERR and an empty string.
  const LRESULT length = SendMessage(HWindow, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR)
    return {};
  // One extra char takes the zero that CB_GETLBTEXT writes, and the resize then drops it.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessage(HWindow, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

int TComboBox::GetSelIndex()
{
  return static_cast<int>(SendMessage(HWindow, CB_GETCURSEL, 0, 0));
}

int TComboBox::SetSelIndex(int index)
{
  return static_cast<int>(SendMessage(HWindow, CB_SETCURSEL, index, 0));
}

int TComboBox::SetSelString(const char* prefix, int startIndex)
{
  return static_cast<int>(
      SendMessage(HWindow, CB_SELECTSTRING, startIndex, reinterpret_cast<LPARAM>(prefix)));
}

// Setting fills the list and selects the entry that equals the selection
// text (an editable combo box also shows the text itself); getting reads the
// list and the shown text back.
size_t TComboBox::Transfer(void* field, int direction)
{
  TComboBoxData* data;
  // The field holds a TComboBoxData pointer, copied out of the record's bytes. A null pointer
  // skips the transfer but still reports the field's size, so later fields keep their offsets.
  std::memcpy(&data, field, sizeof data);
  if (!data)
    return sizeof data;
  if (direction == TF_SETDATA) {
    ClearList();
    for (const std::string& text : data->Strings) AddString(text.c_str());
    // An empty selection gives CB_ERR, and SetSelIndex(-1) then clears the selection.
    // CB_FINDSTRINGEXACT with -1 searches the whole list and ignores case.
    const LRESULT index = data->Selection.empty()
                              ? CB_ERR
                              : SendMessage(HWindow, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(data->Selection.c_str()));
    SetSelIndex(static_cast<int>(index));
    // CBS_DROPDOWNLIST is CBS_SIMPLE | CBS_DROPDOWN, so the whole mask is compared. A drop-down
    // list has no edit field to show the text in.
    if ((GetWindowLongPtr(HWindow, GWL_STYLE) & kComboKindMask) != CBS_DROPDOWNLIST)
      SetText(data->Selection.c_str());
  } else if (direction == TF_GETDATA) {
    data->Strings.clear();
    const int count = GetCount();
    for (int i = 0; i < count; ++i) data->Strings.push_back(GetString(i));
    // With no TextLen, the room is the current length plus the zero. For "44100" that is 6, and
    // GetText returns 5, which trims the string.
    const int room = TextLen > 0 ? TextLen : GetWindowTextLength(HWindow) + 1;
    std::string text(static_cast<size_t>(room), '\0');
    text.resize(static_cast<size_t>(GetText(text.data(), room)));
    data->Selection = text;
  }
  return sizeof data;
}
