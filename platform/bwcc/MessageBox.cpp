// The kit's message box: a modal BorDlg with the caption, an icon, the text
// and the buttons that the MB_* flags ask for, centred on the screen, ending
// with the id of the pressed button. Its template (IDD_MESSAGE_BOX) holds
// every answer button once; the box removes those it does not need and lays
// out the rest around the measured text.
#include <windows.h>

#include <algorithm>
#include <iterator>

#include "Bwcc.h"
#include "Kit.h"
#include "Resources.h"

namespace bwcc {

namespace {

constexpr int kMargin = 12;        // between the box's edges and its contents
constexpr int kIconGap = 12;       // between the icon and the text
constexpr int kButtonGap = 8;      // between two buttons
constexpr int kMaxButtons = 3;
constexpr int kCaptionSpare = 16;  // besides the caption text and its buttons

// The answer buttons in the template's order.
constexpr int kAnswerIds[] = {IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDOK, IDCANCEL};

// Buttons of each MB_TYPEMASK value, left to right; 0 ends a shorter set.
constexpr int kButtonSets[][kMaxButtons] = {
    {IDOK},                       // MB_OK
    {IDOK, IDCANCEL},             // MB_OKCANCEL
    {IDABORT, IDRETRY, IDIGNORE}, // MB_ABORTRETRYIGNORE
    {IDYES, IDNO, IDCANCEL},      // MB_YESNOCANCEL
    {IDYES, IDNO},                // MB_YESNO
    {IDRETRY, IDCANCEL},          // MB_RETRYCANCEL
};

// Icons of each MB_ICONMASK value shifted right by 4; 0 is none.
constexpr int kIcons[] = {0, IDI_BOX_STOP, IDI_BOX_QUESTION, IDI_BOX_EXCLAMATION,
                          IDI_BOX_INFORMATION};

// What the caller asked for; the box keeps a pointer to it in DWLP_USER.
struct Request {
  const char* text;
  const char* caption;
  UINT flags;
};

// The button set of the flags; an unknown set is taken as MB_OK.
const int* ButtonSet(UINT flags)
{
  const UINT type = flags & MB_TYPEMASK;
  return kButtonSets[type < std::size(kButtonSets) ? type : MB_OK];
}

int ButtonCount(const int* set)
{
  return static_cast<int>(std::find(set, set + kMaxButtons, 0) - set);
}

bool HasButton(const int* set, int id)
{
  return id != 0 && std::find(set, set + kMaxButtons, id) != set + kMaxButtons;
}

int IconOf(UINT flags)
{
  const UINT index = (flags & MB_ICONMASK) >> 4;
  return index < std::size(kIcons) ? kIcons[index] : 0;
}

const Request& RequestOf(HWND box)
{
  return *reinterpret_cast<const Request*>(GetWindowLongPtr(box, DWLP_USER));
}

SIZE WindowSize(HWND window)
{
  RECT rect;
  GetWindowRect(window, &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

SIZE MeasureText(HDC dc, HFONT font, const char* text, int maxWidth, UINT format)
{
  HGDIOBJ old = SelectObject(dc, font);
  RECT rect{0, 0, maxWidth, 0};
  DrawText(dc, text, -1, &rect, format | DT_CALCRECT);
  SelectObject(dc, old);
  return {rect.right, rect.bottom};
}

// The width the caption needs in the title bar, with its system buttons.
int CaptionWidth(HWND box, HDC dc)
{
  NONCLIENTMETRICS metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    return 0;
  HFONT font = CreateFontIndirect(&metrics.lfCaptionFont);
  const SIZE caption =
      MeasureText(dc, font, WindowText(box).c_str(), 0, DT_SINGLELINE | DT_NOPREFIX);
  DeleteObject(font);
  return caption.cx + 2 * GetSystemMetrics(SM_CXSIZE) + kCaptionSpare;
}

RECT WorkAreaOf(HWND window)
{
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfo(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

// Places the icon, the text and the buttons, sizes the box around them and
// centres it on the work area of the owner's screen.
void LayOut(HWND box, const int* set)
{
  HWND icon = GetDlgItem(box, IDC_BOX_ICON);
  HWND text = GetDlgItem(box, IDC_BOX_TEXT);
  const RECT workArea = WorkAreaOf(GetWindow(box, GW_OWNER) ? GetWindow(box, GW_OWNER) : box);

  HDC dc = GetDC(box);
  const auto font = reinterpret_cast<HFONT>(SendMessage(box, WM_GETFONT, 0, 0));
  const SIZE textSize = MeasureText(dc, font, WindowText(text).c_str(),
                                    (workArea.right - workArea.left) / 2,
                                    DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  const int captionWidth = CaptionWidth(box, dc);
  ReleaseDC(box, dc);

  const SIZE iconSize = icon ? SIZE{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}
                             : SIZE{0, 0};
  const int count = ButtonCount(set);
  const SIZE buttonSize = WindowSize(GetDlgItem(box, set[0]));
  const int rowWidth = count * buttonSize.cx + (count - 1) * kButtonGap;
  const int textLeft = kMargin + (icon ? iconSize.cx + kIconGap : 0);
  const int contentHeight = std::max<int>(iconSize.cy, textSize.cy);
  const int buttonsTop = kMargin + contentHeight + kMargin;
  const int width = std::max({textLeft + static_cast<int>(textSize.cx) + kMargin,
                              rowWidth + 2 * kMargin, captionWidth});
  const int height = buttonsTop + buttonSize.cy + kMargin;

  if (icon)
    SetWindowPos(icon, nullptr, kMargin, kMargin + (contentHeight - iconSize.cy) / 2,
                 iconSize.cx, iconSize.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(text, nullptr, textLeft, kMargin + (contentHeight - textSize.cy) / 2,
               textSize.cx, textSize.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  int buttonLeft = (width - rowWidth) / 2;
  for (int i = 0; i < count; ++i) {
    SetWindowPos(GetDlgItem(box, set[i]), nullptr, buttonLeft, buttonsTop, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    buttonLeft += buttonSize.cx + kButtonGap;
  }

  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, GetWindowLong(box, GWL_STYLE), FALSE,
                     GetWindowLong(box, GWL_EXSTYLE));
  const int frameWidth = frame.right - frame.left;
  const int frameHeight = frame.bottom - frame.top;
  SetWindowPos(box, nullptr, (workArea.left + workArea.right - frameWidth) / 2,
               (workArea.top + workArea.bottom - frameHeight) / 2, frameWidth, frameHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL MessageBox_OnInitDialog(HWND box, const Request& request)
{
  SetWindowLongPtr(box, DWLP_USER, reinterpret_cast<LONG_PTR>(&request));
  SetWindowText(box, request.caption ? request.caption : "Error");
  SetDlgItemText(box, IDC_BOX_TEXT, request.text ? request.text : "");

  if (const int icon = IconOf(request.flags))
    SendDlgItemMessage(box, IDC_BOX_ICON, STM_SETICON,
                       reinterpret_cast<WPARAM>(LoadIcon(KitModule(), MAKEINTRESOURCE(icon))), 0);
  else
    DestroyWindow(GetDlgItem(box, IDC_BOX_ICON));
  const int* set = ButtonSet(request.flags);
  for (int id : kAnswerIds) {
    if (!HasButton(set, id))
      DestroyWindow(GetDlgItem(box, id));
  }
  LayOut(box, set);

  // Without a Cancel button only a lone OK may be closed without a choice.
  if (!HasButton(set, IDCANCEL) && ButtonCount(set) > 1)
    EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);

  int defaultIndex = static_cast<int>((request.flags & MB_DEFMASK) >> 8);
  if (defaultIndex >= ButtonCount(set))
    defaultIndex = 0;
  SendMessage(box, DM_SETDEFID, set[defaultIndex], 0);
  SetFocus(GetDlgItem(box, set[defaultIndex]));

  if (request.flags & (MB_SYSTEMMODAL | MB_TOPMOST))
    SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (request.flags & MB_SETFOREGROUND)
    SetForegroundWindow(box);
  MessageBeep(request.flags & MB_ICONMASK);
  return FALSE;  // the focus is set
}

// A button ends the box with its id. Escape and the close box send
// IDCANCEL: that is the answer when there is a Cancel button, OK when OK is
// the only button, and nothing otherwise.
void MessageBox_OnCommand(HWND box, int id)
{
  const int* set = ButtonSet(RequestOf(box).flags);
  if (HasButton(set, id))
    EndDialog(box, id);
  else if (id == IDCANCEL && ButtonCount(set) == 1)
    EndDialog(box, set[0]);
}

INT_PTR CALLBACK MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_INITDIALOG:
      return MessageBox_OnInitDialog(box, *reinterpret_cast<const Request*>(lParam));
    case WM_COMMAND:
      MessageBox_OnCommand(box, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

}  // namespace bwcc

extern "C" int WINAPI BwccMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags)
{
  const bwcc::Request request{text, caption, flags};
  const INT_PTR answer =
      DialogBoxParam(bwcc::KitModule(), MAKEINTRESOURCE(IDD_MESSAGE_BOX), owner,
                     bwcc::MessageBoxProc, reinterpret_cast<LPARAM>(&request));
  return answer > 0 ? static_cast<int>(answer) : 0;
}
