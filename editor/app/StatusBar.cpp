#include "StatusBar.h"

namespace {

constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr int kFontShrink = 3;  // the stock variable font made this much smaller
constexpr int kTextInset = 3;   // text area inside the border, top and bottom
constexpr int kSeparatorY = 1;  // separators hang from the row below the top line
constexpr int kSeparatorWidth = 4;
constexpr int kPaneTextIndent = 2;     // text start inside a pane's cell
constexpr int kMessageTextIndent = 4;  // text start inside the message area's cell
constexpr int kMessageRightGap = 3;    // the message area ends this far inside the text area

// A slightly smaller copy of the stock variable font, or null if the stock
// font is missing.
HFONT CreateBarFont()
{
  LOGFONT description;
  HGDIOBJ stock = GetStockObject(ANSI_VAR_FONT);
  if (!stock || !GetObject(stock, sizeof description, &description))
    return nullptr;
  if (description.lfHeight > kFontShrink)
    description.lfHeight -= kFontShrink;
  description.lfWidth = 0;
  return CreateFontIndirect(&description);
}

// Paints `text` opaque in the cell, cut at its edges.
void DrawCellText(HDC dc, const RECT& cell, int x, int y, const std::string& text)
{
  ExtTextOut(dc, x, y, ETO_OPAQUE | ETO_CLIPPED, &cell, text.c_str(),
             static_cast<UINT>(text.size()), nullptr);
}

}  // namespace

TStatusBar::TStatusBar(TWindowsObject* parent, int height)
    : TWindow(parent, nullptr), Bevel(std::make_unique<TBevelFrame>(GetModule()))
{
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP | WS_TABSTOP;
  Attr.Id = kId;
  Attr.X = -1;
  Attr.Y = -1;
  Attr.W = 10;
  Attr.H = height ? height : kDefaultHeight;
  PaneColour[kMessageArea] = RGB(0, 0, 0);
}

// The bar paints every pixel itself, so the class erases nothing.
void TStatusBar::GetWindowClass(WNDCLASS& windowClass)
{
  TWindow::GetWindowClass(windowClass);
  windowClass.hbrBackground = nullptr;
}

bool TStatusBar::AddPane(int width, const char* text, COLORREF colour)
{
  if (PaneCount == kMaxPanes)
    return false;
  PaneWidth[PaneCount] = width;
  PaneText[PaneCount] = text ? text : "";
  PaneColour[PaneCount] = colour;
  ++PaneCount;
  if (HWindow) {
    InvalidateRect(HWindow, nullptr, FALSE);
    UpdateWindow(HWindow);
  }
  return true;
}

void TStatusBar::SetPaneText(int index, const char* text)
{
  const int slot = index >= 0 && index < PaneCount ? index : kMessageArea;
  PaneText[slot] = text ? text : "";
  if (HWindow)
    InvalidateRect(HWindow, nullptr, FALSE);
}

const std::string& TStatusBar::GetPaneText(int index) const
{
  return PaneText[index >= 0 && index < PaneCount ? index : kMessageArea];
}

// A black line along the top, the sunken border below it, then the panes
// from the left, each cell followed by its separator, and the message area
// in the rest.
void TStatusBar::HandleMessage(TMessage& msg)
{
  switch (msg.Message) {
    case WM_GETTEXTLENGTH:
      msg.Result = static_cast<LRESULT>(JoinedTexts().size());
      return;
    case WM_GETTEXT:
      if (msg.WParam > 0) {
        const std::string text = JoinedTexts().substr(0, msg.WParam - 1);
        lstrcpyn(reinterpret_cast<char*>(msg.LParam), text.c_str(), static_cast<int>(msg.WParam));
        msg.Result = static_cast<LRESULT>(text.size());
      } else {
        msg.Result = 0;
      }
      return;
  }
  TWindow::HandleMessage(msg);
}

std::string TStatusBar::JoinedTexts() const
{
  std::string text;
  for (int i = 0; i < PaneCount; ++i) text += PaneText[i] + '\t';
  return text + PaneText[kMessageArea];
}

void TStatusBar::Paint(HDC dc, PAINTSTRUCT& /*paintInfo*/)
{
  RECT bar;
  GetClientRect(HWindow, &bar);
  bar.top += 1;

  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, bar.right, 0);

  HFONT font = CreateBarFont();
  Bevel->Paint(HWindow, bar, dc);

  const RECT text = {bar.left, bar.top + kTextInset, bar.right - 1, bar.bottom - kTextInset};
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  SetBkColor(dc, kLightGrey);

  int x = text.left + 1;
  RECT cell = {text.left, text.top, text.left, text.bottom};
  for (int i = 0; i < PaneCount; ++i) {
    x += PaneWidth[i];
    Bevel->PaintSeparator(HWindow, POINT{x, kSeparatorY}, dc);
    SetTextColor(dc, PaneColour[i]);
    cell.left = x - PaneWidth[i] + kSeparatorWidth - (i == 0 ? 1 : 0);
    cell.right = x;
    DrawCellText(dc, cell, cell.left + kPaneTextIndent, text.top, PaneText[i]);
  }

  SetTextColor(dc, PaneColour[kMessageArea]);
  cell.left = PaneCount ? cell.right + kSeparatorWidth : text.left;
  cell.right = text.right - kMessageRightGap;
  DrawCellText(dc, cell, cell.left + kMessageTextIndent, text.top, PaneText[kMessageArea]);

  if (oldFont)
    SelectObject(dc, oldFont);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  if (font)
    DeleteObject(font);
}
