// A dialog with the library's dials, every face of its push button (normal,
// pressed and disabled), its X-Y buttons, percent bars, font selector,
// numeric edits, a hierarchical list and the date and time edits, for a
// person to look at and try; the date edit's button opens "Select Date".
// The first dial drives the first percent bar.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "Button.h"
#include "DateEdit.h"
#include "FontSelect.h"
#include "HierList.h"
#include "NumEdit.h"
#include "PercentBar.h"
#include "TimeEdit.h"
#include "XYButton.h"
#include "Zeltcc.h"

namespace {

constexpr int kDialogId = 100;
constexpr int kFirstDial = 200;
constexpr int kFirstValueText = 300;
constexpr SHORT kDialValues[] = {0, 25, 50, 75, 100, 30};
constexpr int kDisabledDial = 5;  // the template creates the last dial disabled

// Face ids in rows; each face is shown three times: normal, pressed, disabled.
constexpr int kDialogFaces[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  11,
                                12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 203, 998};
constexpr int kSmallFaces[] = {200, 201, 821, 822, 823, 824, 825,
                               826, 827, 828, 829, 830, 831, 832};
constexpr int kWideFaces[] = {890, 891};

constexpr int kTop = 120;  // pixels below the dials

// The other controls, right of the dials (in pixels).
constexpr int kFirstPercentBar = 400;
constexpr int kPercentBarLeft = 470;
constexpr uint32_t kPercentBarValues[] = {0, 37};
constexpr int kFirstXYButton = 410;
constexpr int kXYButtonLeft = 790;
constexpr int kFontSelectId = 420;
constexpr int kFirstNumEdit = 430;
constexpr int kHierListId = 440;
constexpr int kFirstPartEdit = 450;
constexpr int kRightColumn = 880;  // right of the push buttons' last column
constexpr int kRightColumnWidth = 145;

// A numeric edit of each look: normal with arrows, and LED.
constexpr DWORD kNumEditStyles[] = {NES_BORDER | NES_ARROWCONTROLS,
                                    NES_BORDER | NES_LEDDISPLAY | NES_ARROWCONTROLS};

// Date and time edits below the hierarchical list: a normal date with its
// calendar button, an LED time and a counter date.
struct PartEdit {
  const char* className;
  DWORD style;
};
constexpr PartEdit kPartEdits[] = {
    {kDateEditClassName, DES_BORDER | DES_CALENDARCONTROL},
    {kTimeEditClassName, TES_BORDER | TES_LEDDISPLAY},
    {kDateEditClassName, DES_BORDER | DES_COUNTERDISPLAY},
};

void ShowValue(HWND dialog, int index)
{
  char text[32];
  std::snprintf(text, sizeof text, "%s%d", index == kDisabledDial ? "disabled " : "",
                GETDIALPOS(GetDlgItem(dialog, kFirstDial + index)));
  SetDlgItemText(dialog, kFirstValueText + index, text);
}

// The three looks of one face with their top left at (x, y); returns the
// width they take.
int AddFace(HWND dialog, int id, int x, int y, DWORD style)
{
  const DWORD kinds[] = {style, style | WBS_STATEBUTTON, style | WS_DISABLED};
  int width = 0;
  for (DWORD kind : kinds) {
    HWND button = CreateWindow(kButtonClassName, "", WS_CHILD | WS_VISIBLE | kind, x + width, y, 0,
                               0, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandle(nullptr), nullptr);
    if (kind & WBS_STATEBUTTON)
      SendMessage(button, BM_SETCHECK, 1, 0);
    RECT r;
    GetWindowRect(button, &r);
    width += r.right - r.left + 2;
  }
  return width;
}

void AddFaces(HWND dialog)
{
  int x = 10;
  int y = kTop;
  for (int id : kDialogFaces) {
    const int width = AddFace(dialog, id, x, y, id == 1 ? WBS_DEFPUSHBUTTON : 0);
    x += width + 16;
    if (x > 800) {
      x = 10;
      y += 34;
    }
  }
  if (x > 10)
    y += 34;
  x = 10;
  y += 6;
  for (int id : kSmallFaces) {
    const DWORD style = id >= 821 ? WBS_ICONBUTTON : WBS_ICONBUTTON | WBS_REPEATBUTTON;
    x += AddFace(dialog, id, x, y, style) + 12;
    if (x > 800) {
      x = 10;
      y += 28;
    }
  }
  y += 34;
  for (int id : kWideFaces) {
    AddFace(dialog, id, 10, y, 0);
    y += 34;
  }
}

HWND AddControl(HWND dialog, const char* className, DWORD style, int id, int x, int y, int width,
                int height)
{
  return CreateWindow(className, "", WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandle(nullptr),
                      nullptr);
}

// Adds `text` under the item (level, index) of the hierarchical list, or as
// a root item for level 0.
void AddListItem(HWND list, const char* text, uint16_t level = 0, uint16_t index = 0)
{
  HierAddItem add{level, index, {}};
  add.Item.Text = text;
  SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&add));
}

// A small tree of two levels, its first folder open.
void AddHierList(HWND dialog, int x, int y)
{
  HWND list =
      AddControl(dialog, kHierListClassName, WS_BORDER | WS_VSCROLL, kHierListId, x, y, 225, 150);
  AddListItem(list, "Sounds");
  AddListItem(list, "Effects");
  const auto root = static_cast<uint16_t>(SendMessage(list, HLM_GETCHILD, 0, 0));
  AddListItem(list, "BELL.WAV", root, 0);
  AddListItem(list, "TONE.VOC", root, 0);
  AddListItem(list, "Echo", root, 1);
  SendMessage(list, HLM_EXPAND, 0, MAKELPARAM(0, 0));
}

// Two percent bars, an X-Y button enabled and one disabled, a font
// selector, two numeric edits, a hierarchical list and three date and time
// edits.
void AddOtherControls(HWND dialog)
{
  int y = 8;
  for (int i = 0; i < static_cast<int>(std::size(kPercentBarValues)); ++i) {
    HWND bar = AddControl(dialog, kPercentBarClassName, 0, kFirstPercentBar + i, kPercentBarLeft, y,
                          300, 45);
    SendMessage(bar, zeltcc::PBM_SETPOS, 0, static_cast<LPARAM>(kPercentBarValues[i]));
    y += 50;
  }
  AddControl(dialog, kXYButtonClassName, 0, kFirstXYButton, kXYButtonLeft, 10, 0, 0);
  AddControl(dialog, kXYButtonClassName, WS_DISABLED, kFirstXYButton + 1, kXYButtonLeft + 40, 10, 0,
             0);
  AddControl(dialog, kFontSelectClassName, 0, kFontSelectId, kXYButtonLeft, 50, 225, 30);
  for (int i = 0; i < static_cast<int>(std::size(kNumEditStyles)); ++i) {
    HWND edit = CreateWindow(kNumEditClassName, "1234.5", WS_CHILD | WS_VISIBLE | kNumEditStyles[i],
                             kRightColumn, 95 + 30 * i, kRightColumnWidth, 24, dialog,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstNumEdit + i)),
                             GetModuleHandle(nullptr), nullptr);
    SendMessage(edit, WM_SETFONT, SendMessage(dialog, WM_GETFONT, 0, 0), TRUE);
  }
  AddHierList(dialog, kRightColumn, 160);
  for (int i = 0; i < static_cast<int>(std::size(kPartEdits)); ++i) {
    HWND edit = AddControl(dialog, kPartEdits[i].className, kPartEdits[i].style, kFirstPartEdit + i,
                           kRightColumn, 320 + 30 * i, kRightColumnWidth, 24);
    SendMessage(edit, WM_SETFONT, SendMessage(dialog, WM_GETFONT, 0, 0), TRUE);
  }
}

INT_PTR CALLBACK GalleryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_INITDIALOG:
      for (int i = 0; i < static_cast<int>(std::size(kDialValues)); ++i) {
        SETDIALPOS(GetDlgItem(dialog, kFirstDial + i), kDialValues[i], TRUE);
        ShowValue(dialog, i);
      }
      AddFaces(dialog);
      AddOtherControls(dialog);
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      // The light grey of the dialogs these controls are drawn for.
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(192, 192, 192));
      return reinterpret_cast<INT_PTR>(GetStockObject(LTGRAY_BRUSH));
    case WM_VSCROLL: {
      const int dial = GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) - kFirstDial;
      ShowValue(dialog, dial);
      if (dial == 0)
        SendDlgItemMessage(dialog, kFirstPercentBar, zeltcc::PBM_SETPOS, 0,
                           GETDIALPOS(reinterpret_cast<HWND>(lParam)));
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == 0 && lParam == 0)
        EndDialog(dialog, 0);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
  GETZELTVERSION();
  return static_cast<int>(DialogBox(instance, MAKEINTRESOURCE(kDialogId), nullptr, GalleryProc));
}
