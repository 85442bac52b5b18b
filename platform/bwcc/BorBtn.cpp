// "BorBtn": the kit's push button. Its face is one of
// - a standard picture with its word, for the answer ids (IDOK, IDCANCEL, ...);
// - the bitmaps id + 1000 (normal) and id + 3000 (pressed) from the module
//   the button was created for, when that module has them; the button takes
//   the picture's size and the picture is the whole face;
// - the parent's drawing (BBS_OWNERDRAW) over a plain light grey area;
// - otherwise its window text on a raised 3-D face.
// The default button has a second black ring; the focus is a dotted mark.
#include <windows.h>

#include <algorithm>
#include <initializer_list>

#include "Bwcc.h"
#include "Draw3d.h"
#include "Kit.h"
#include "Press.h"
#include "Resources.h"

namespace bwcc {

namespace {

// Window words after the font: the press state (Press.h) and the pictures.
constexpr int kNormalPictureWord = kFirstStateWord + sizeof(LONG_PTR);
constexpr int kPressedPictureWord = kFirstStateWord + 2 * sizeof(LONG_PTR);
constexpr int kWindowWords = kFirstStateWord + 3 * sizeof(LONG_PTR);

constexpr int kNormalPictureOffset = 1000;
constexpr int kPressedPictureOffset = 3000;
constexpr int kGlyphGap = 3;         // between a standard picture and its word
constexpr int kFocusMargin = 2;      // between a label and the focus mark around it
constexpr int kPictureFocusInset = 3;  // of the focus mark inside a picture face

struct StandardButton {
  int id;
  int glyph;  // IDB_GLYPH_*
  const char* word;
};

constexpr StandardButton kStandardButtons[] = {
    {IDOK, IDB_GLYPH_CHECK, "OK"},
    {IDCANCEL, IDB_GLYPH_CROSS, "Cancel"},
    {IDABORT, IDB_GLYPH_ABORT, "&Abort"},
    {IDRETRY, IDB_GLYPH_RETRY, "&Retry"},
    {IDIGNORE, IDB_GLYPH_IGNORE, "&Ignore"},
    {IDYES, IDB_GLYPH_CHECK, "&Yes"},
    {IDNO, IDB_GLYPH_CROSS, "&No"},
    {IDHELP, IDB_GLYPH_HELP, "&Help"},
};

const StandardButton* FindStandardButton(HWND button)
{
  const int id = GetDlgCtrlID(button);
  for (const StandardButton& standard : kStandardButtons) {
    if (standard.id == id)
      return &standard;
  }
  return nullptr;
}

bool IsDefault(HWND button)
{
  return (GetWindowLong(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

bool IsOwnerDrawn(HWND button)
{
  return (GetWindowLong(button, GWL_STYLE) & BBS_OWNERDRAW) != 0;
}

HBITMAP Picture(HWND button, int word)
{
  return reinterpret_cast<HBITMAP>(GetWindowLongPtr(button, word));
}

// Bitmap `number` of the module, or null when it has none or the number
// lies beyond the 16-bit resource numbers.
HBITMAP LoadModulePicture(HINSTANCE module, int number)
{
  if (number < 0 || number > 0xFFFF)
    return nullptr;
  return LoadBitmap(module, MAKEINTRESOURCE(number));
}

// The black outline without its corner pixels, a second black ring for the
// default button, then the raised bevel (or the pushed-in shadow) around a
// light grey face. Returns the face.
RECT DrawButtonFrame(HDC dc, const RECT& rect, bool isDefault, bool pressed)
{
  FillSolid(dc, {rect.left + 1, rect.top, rect.right - 1, rect.top + 1}, kInk);
  FillSolid(dc, {rect.left + 1, rect.bottom - 1, rect.right - 1, rect.bottom}, kInk);
  FillSolid(dc, {rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, kInk);
  FillSolid(dc, {rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, kInk);
  RECT face{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  if (isDefault)
    face = DrawBevel(dc, face, kInk, kInk);
  if (pressed) {
    face = DrawBevel(dc, face, kShadow, kFace);
  } else {
    face = DrawBevel(dc, face, kHighlight, kShadow);
    face = DrawBevel(dc, face, kHighlight, kShadow);
  }
  FillSolid(dc, face, kFace);
  return face;
}

// A standard picture above its word, or beside it when the face is too low
// for that and wide enough; the gap between them shrinks on small faces.
RECT DrawStandardLabel(HDC dc, const RECT& face, const StandardButton& standard, bool enabled)
{
  HBITMAP glyph = KitPicture(standard.glyph);
  const SIZE glyphSize = PictureSize(glyph);
  RECT word{0, 0, 0, 0};
  DrawText(dc, standard.word, -1, &word, DT_CALCRECT | DT_SINGLELINE);
  const int faceWidth = face.right - face.left;
  const int faceHeight = face.bottom - face.top;
  const int spareHeight = faceHeight - glyphSize.cy - word.bottom;
  const bool fitsBeside = faceWidth >= glyphSize.cx + kGlyphGap + word.right;
  POINT glyphAt;
  POINT wordAt;
  if (spareHeight >= 0 || !fitsBeside) {
    const int gap = std::clamp(spareHeight, 0, kGlyphGap);
    const int top = face.top + (spareHeight - gap) / 2;
    glyphAt = {face.left + (faceWidth - glyphSize.cx) / 2, top};
    wordAt = {face.left + (faceWidth - word.right) / 2, top + glyphSize.cy + gap};
  } else {
    const int left = face.left + (faceWidth - glyphSize.cx - kGlyphGap - word.right) / 2;
    glyphAt = {left, face.top + (faceHeight - glyphSize.cy) / 2};
    wordAt = {left + glyphSize.cx + kGlyphGap, face.top + (faceHeight - word.bottom) / 2};
  }
  if (enabled)
    DrawPicture(dc, glyphAt.x, glyphAt.y, glyph);
  else
    DrawPictureEtched(dc, glyphAt.x, glyphAt.y, glyph);
  OffsetRect(&word, wordAt.x, wordAt.y);
  DrawLabel(dc, standard.word, word, DT_SINGLELINE, enabled);
  return word;
}

RECT DrawTextLabel(HDC dc, const RECT& face, const std::string& text, bool enabled)
{
  RECT label{0, 0, 0, 0};
  DrawText(dc, text.c_str(), -1, &label, DT_CALCRECT | DT_SINGLELINE);
  OffsetRect(&label, face.left + (face.right - face.left - label.right) / 2,
             face.top + (face.bottom - face.top - label.bottom) / 2);
  DrawLabel(dc, text.c_str(), label, DT_SINGLELINE, enabled);
  return label;
}

void PaintOwnerDrawn(HWND button, HDC dc, const RECT& client, bool pressed, bool enabled,
                     bool focused)
{
  FillSolid(dc, client, kFace);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.CtlID = GetDlgCtrlID(button);
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = (pressed ? ODS_SELECTED : 0) | (focused ? ODS_FOCUS : 0) |
                   (enabled ? 0 : ODS_DISABLED);
  item.hwndItem = button;
  item.hDC = dc;
  item.rcItem = client;
  SendMessage(GetParent(button), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

// A pressed button without its own pressed picture shows the normal one
// moved one pixel down and right.
void PaintPictureFace(HWND button, HDC dc, const RECT& client, bool pressed, bool enabled,
                      bool focused)
{
  HBITMAP pressedPicture = Picture(button, kPressedPictureWord);
  HBITMAP picture = pressed && pressedPicture ? pressedPicture : Picture(button, kNormalPictureWord);
  const int shift = pressed && !pressedPicture ? 1 : 0;
  FillSolid(dc, client, kFace);
  const SIZE size = PictureSize(picture);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture);
  BitBlt(dc, shift, shift, size.cx, size.cy, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  if (!enabled)
    GreyOut(dc, client);
  if (focused) {
    RECT mark = client;
    InflateRect(&mark, -kPictureFocusInset, -kPictureFocusInset);
    DrawFocusRect(dc, &mark);
  }
}

void PaintTextFace(HWND button, HDC dc, const RECT& client, bool pressed, bool enabled,
                   bool focused)
{
  // The parent's background shows at the four cut corners.
  FillRect(dc, &client, ParentBrush(button, dc, WM_CTLCOLORBTN));
  RECT face = DrawButtonFrame(dc, client, IsDefault(button), pressed);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, face.left, face.top, face.right, face.bottom);
  if (pressed)
    OffsetRect(&face, 1, 1);
  SelectObject(dc, ControlFont(button));
  SetBkMode(dc, TRANSPARENT);
  const StandardButton* standard = FindStandardButton(button);
  RECT label = standard ? DrawStandardLabel(dc, face, *standard, enabled)
                        : DrawTextLabel(dc, face, WindowText(button), enabled);
  if (focused) {
    InflateRect(&label, kFocusMargin, kFocusMargin);
    IntersectRect(&label, &label, &face);
    DrawFocusRect(dc, &label);
  }
  RestoreDC(dc, saved);
}

void BorBtn_Paint(HWND button, HDC dc)
{
  RECT client;
  GetClientRect(button, &client);
  const bool pressed = (ButtonState(button) & kPressed) != 0;
  const bool enabled = IsWindowEnabled(button) != FALSE;
  const bool focused = GetFocus() == button;
  if (IsOwnerDrawn(button))
    PaintOwnerDrawn(button, dc, client, pressed, enabled, focused);
  else if (Picture(button, kNormalPictureWord))
    PaintPictureFace(button, dc, client, pressed, enabled, focused);
  else
    PaintTextFace(button, dc, client, pressed, enabled, focused);
}

// A standard button carries its word as its text, so that its mnemonic
// works; a picture button loads its pictures and takes their size.
void BorBtn_OnCreate(HWND button)
{
  if (const StandardButton* standard = FindStandardButton(button)) {
    SetWindowText(button, standard->word);
    return;
  }
  if (IsOwnerDrawn(button))
    return;
  const auto module = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(button, GWLP_HINSTANCE));
  const int id = GetDlgCtrlID(button);
  HBITMAP normal = LoadModulePicture(module, id + kNormalPictureOffset);
  if (!normal)
    return;
  SetWindowLongPtr(button, kNormalPictureWord, reinterpret_cast<LONG_PTR>(normal));
  SetWindowLongPtr(button, kPressedPictureWord,
                   reinterpret_cast<LONG_PTR>(LoadModulePicture(module, id + kPressedPictureOffset)));
  const SIZE size = PictureSize(normal);
  SetWindowPos(button, nullptr, 0, 0, size.cx, size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void BorBtn_OnNcDestroy(HWND button)
{
  for (int word : {kNormalPictureWord, kPressedPictureWord}) {
    if (HBITMAP picture = Picture(button, word))
      DeleteObject(picture);
    SetWindowLongPtr(button, word, 0);
  }
}

LRESULT BorBtn_OnGetDlgCode(HWND button)
{
  return DLGC_BUTTON | (IsDefault(button) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

// The dialog manager moves the default look between push buttons with this.
void BorBtn_OnSetStyle(HWND button, WPARAM style, bool redraw)
{
  const LONG type = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  SetWindowLong(button, GWL_STYLE, (GetWindowLong(button, GWL_STYLE) & ~BS_TYPEMASK) | type);
  if (redraw)
    RedrawNow(button);
}

LRESULT CALLBACK BorBtnProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_CREATE:
      BorBtn_OnCreate(button);
      return 0;
    case WM_NCDESTROY:
      BorBtn_OnNcDestroy(button);
      return DefWindowProc(button, message, wParam, lParam);
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintControl(button, message, wParam, BorBtn_Paint);
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      SetControlFont(button, reinterpret_cast<HFONT>(wParam), LOWORD(lParam));
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtr(button, kFontWord);
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProc(button, message, wParam, lParam);
      RedrawNow(button);
      return result;
    }
    case WM_GETDLGCODE:
      return BorBtn_OnGetDlgCode(button);
    case WM_LBUTTONDOWN:
      Press_OnLButtonDown(button);
      return 0;
    case WM_MOUSEMOVE:
      Press_OnMouseMove(button, MousePoint(lParam));
      return 0;
    case WM_LBUTTONUP:
      if (Press_OnLButtonUp(button, MousePoint(lParam)))
        NotifyParent(button, BN_CLICKED);
      return 0;
    case WM_KEYDOWN:
      Press_OnKeyDown(button, static_cast<UINT>(wParam), lParam);
      return 0;
    case WM_KEYUP:
      if (Press_OnKeyUp(button, static_cast<UINT>(wParam)))
        NotifyParent(button, BN_CLICKED);
      return 0;
    case WM_SETFOCUS:
      RedrawNow(button);
      return 0;
    case WM_KILLFOCUS:
      Press_OnKillFocus(button);
      return 0;
    case WM_CAPTURECHANGED:
      Press_OnCaptureChanged(button);
      return 0;
    case WM_ENABLE:
      Press_OnEnable(button, wParam != 0);
      return 0;
    case BM_GETCHECK:
    case BM_SETCHECK:
      return 0;
    case BM_GETSTATE:
      return Press_GetState(button);
    case BM_SETSTATE:
      Press_OnSetState(button, wParam != 0);
      return 0;
    case BM_SETSTYLE:
      BorBtn_OnSetStyle(button, wParam, LOWORD(lParam) != 0);
      return 0;
    case BM_CLICK:
      Press_OnClick(button);
      return 0;
    default:
      return DefWindowProc(button, message, wParam, lParam);
  }
}

}  // namespace

ATOM RegisterBorBtn(HINSTANCE module)
{
  WNDCLASS windowClass{};
  windowClass.style = CS_GLOBALCLASS;
  windowClass.lpfnWndProc = BorBtnProc;
  windowClass.cbWndExtra = kWindowWords;
  windowClass.hInstance = module;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kBorBtnClass;
  return RegisterClass(&windowClass);
}

}  // namespace bwcc
