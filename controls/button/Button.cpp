// The push button's window procedure: pictures, painting, mouse, space bar,
// state and repeat buttons, and the click notification. The button keeps its
// whole state in its window bytes.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <iterator>

#include "AutoRepeat.h"
#include "Button.h"
#include "ButtonLogic.h"
#include "GreyPicture.h"
#include "Guard.h"
#include "Library.h"
#include "Notify.h"
#include "Zeltcc.h"

namespace {

// Layout of the window bytes.
constexpr int kStateWord = 2;         // state bits (kState...)
// The picture slots lie eight bytes apart so a pointer-sized handle fits; together the three slots
// end at 28, where the repeat words begin.
constexpr int kDownPicture = 4;       // bitmap shown down
constexpr int kUpPicture = 12;        // bitmap shown up
constexpr int kFocusPicture = 20;     // bitmap shown with the focus
constexpr int kTickCountWord = 28;    // timer ticks of the first delay
constexpr int kRepeatPhaseWord = 30;  // kRepeatIdle, kRepeatFirstDelay or kRepeatRepeating
constexpr int kCommandIdWord = 32;    // id to send instead of the control id; 0 none
// Ties this layout to the window bytes the class declares; a new field must grow
// kButtonWindowBytes.
static_assert(kCommandIdWord + sizeof(WORD) == kButtonWindowBytes);

// The frame is one pixel on buttons that are not icon buttons. Pictures are drawn inside it, the
// window is grown by it on each side, and presses on it are ignored.
constexpr int kFrameWidth = 1;

WORD State(HWND button)
{
  return GetWindowWord(button, kStateWord);
}

bool IsIconButton(HWND button)
{
  return (GetWindowLong(button, GWL_STYLE) & WBS_ICONBUTTON) != 0;
}

HBITMAP Picture(HWND button, int slot)
{
  return reinterpret_cast<HBITMAP>(GetWindowLongPtr(button, slot));
}

void SetPicture(HWND button, int slot, HBITMAP picture)
{
  SetWindowLongPtr(button, slot, reinterpret_cast<LONG_PTR>(picture));
}

// Up, and any face not listed, uses the up picture.
int SlotOf(ButtonFace face)
{
  switch (face) {
    case ButtonFace::Down: return kDownPicture;
    case ButtonFace::Focused: return kFocusPicture;
    case ButtonFace::Up: break;
  }
  return kUpPicture;
}

// A null handle, or one GetObject cannot read, gives a zero size. Painting then draws no picture,
// and creation sizes the window to the frame alone.
SIZE PictureSize(HBITMAP picture)
{
  BITMAP info;
  if (!picture || !GetObject(picture, sizeof info, &info))
    return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

// The library's picture, or the caller's, by the candidates' order.
HBITMAP FindPicture(HWND button, int number, WORD controlId)
{
  // Candidates are tried in order and the first bitmap that loads wins. A caller's picture comes
  // through the dialog editor's loader when the button sits in that editor. The result is null
  // when none loads.
  for (const PictureCandidate& candidate :
       PictureCandidates(static_cast<uint16_t>(number), controlId)) {
    LPCSTR name = MAKEINTRESOURCE(candidate.number);
    HBITMAP picture = nullptr;
    if (candidate.source == PictureSource::Library)
      picture = LoadBitmap(LibInstance, name);
    else if (IsInDialogEditor(button))
      picture = LoadEditorBitmap(name);
    else
      picture = LoadBitmap(CallerInstance(), name);
    if (picture)
      return picture;
  }
  return nullptr;
}

// Colours of the screen's palette; -1 for a display of more colours than a
// palette holds.
int ScreenColours()
{
  HDC screen = GetDC(nullptr);
  const int colours = GetDeviceCaps(screen, NUMCOLORS);
  ReleaseDC(nullptr, screen);
  return colours;
}

void PaintButton(HWND button, HDC dc)
{
  const WORD state = State(button);
  const bool iconButton = IsIconButton(button);
  if (!iconButton) {
    RECT client;
    GetClientRect(button, &client);
    const int frame = state & kStateDefault ? BLACK_BRUSH : LTGRAY_BRUSH;
    FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(frame)));
  }

  // FaceToShow picks down, up or focused from the state and the icon flag.
  HBITMAP picture = Picture(button, SlotOf(FaceToShow(state, iconButton)));
  const SIZE size = PictureSize(picture);
  // With no picture only the frame is drawn; WM_ERASEBKGND is swallowed, so the rest of the client
  // area is left as it was.
  if (size.cx == 0 || size.cy == 0)
    return;
  const int origin = iconButton ? 0 : kFrameWidth;
  HDC memory = CreateCompatibleDC(dc);
  // The old object is put back before DeleteDC, so the slot's bitmap is not left selected into a
  // context that is being deleted.
  HGDIOBJ old = SelectObject(memory, picture);
  if (state & kStateDisabled)
    DrawGreyed(dc, {origin, origin, origin + size.cx, origin + size.cy}, memory, {0, 0});
  else
    BitBlt(dc, origin, origin, size.cx, size.cy, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

void PaintNow(HWND button)
{
  // Paints outside WM_PAINT, so a state change shows at once without waiting for the message
  // queue.
  HDC dc = GetDC(button);
  PaintButton(button, dc);
  ReleaseDC(button, dc);
}

// Sets and clears state bits; a change repaints the button at once.
void ChangeState(HWND button, WORD set, WORD clear)
{
  const WORD old = State(button);
  // Bits are cleared before they are set, so a bit in both masks ends up set; an unchanged state
  // is neither written nor repainted.
  const WORD state = static_cast<WORD>((old & ~clear) | set);
  if (state == old)
    return;
  SetWindowWord(button, kStateWord, state);
  PaintNow(button);
}

void SetStateBit(HWND button, WORD bit, bool on)
{
  ChangeState(button, on ? bit : 0, on ? 0 : bit);
}

void SendClick(HWND button)
{
  WORD id = GetWindowWord(button, kCommandIdWord);
  if (id == 0)
    id = static_cast<WORD>(GetDlgCtrlID(button));
  NotifyParent(button, id, BN_CLICKED);
}

void Click(HWND button)
{
  // The press bits are cleared, and the button repainted, before the parent hears of the click.
  ChangeState(button, 0, kStateSpaceDown | kStateMouseDown | kStateMouseLeft);
  SendClick(button);
}

// Whether the point lies inside the client area shrunk by the frame.
bool IsOverButton(HWND button, int x, int y)
{
  RECT client;
  GetClientRect(button, &client);
  InflateRect(&client, -kFrameWidth, -kFrameWidth);
  return PtInRect(&client, POINT{x, y}) != 0;
}

RepeatState Repeat(HWND button)
{
  // The two repeat words travel as one RepeatState. Callers read it, let the repeat functions
  // change the copy, and write it back.
  return {GetWindowWord(button, kTickCountWord), GetWindowWord(button, kRepeatPhaseWord)};
}

void SetRepeat(HWND button, const RepeatState& repeat)
{
  SetWindowWord(button, kTickCountWord, repeat.ticks);
  SetWindowWord(button, kRepeatPhaseWord, repeat.phase);
}

void EndRepeat(HWND button)
{
  RepeatState repeat = Repeat(button);
  StopRepeat(button, repeat);
  SetRepeat(button, repeat);
}

LRESULT Button_OnCreate(HWND button, const CREATESTRUCT& create)
{
  // A picture number is a base chosen by screen height and palette size, plus the control id; the
  // down and focus pictures sit at fixed offsets from the up one.
  const WORD id = static_cast<WORD>(GetDlgCtrlID(button));
  const int number = PictureBase(GetSystemMetrics(SM_CYSCREEN), ScreenColours()) + id;
  SetPicture(button, kUpPicture, FindPicture(button, number, id));
  SetPicture(button, kDownPicture, FindPicture(button, number + kDownPictureOffset, id));
  SetPicture(button, kFocusPicture, FindPicture(button, number + kFocusPictureOffset, id));

  const uint16_t style = LOWORD(create.style);
  const int border = (style & WBS_ICONBUTTON) ? 0 : 2 * kFrameWidth;
  // The window takes the down picture's size plus the frame on both sides; an icon button has no
  // frame.
  const SIZE size = PictureSize(Picture(button, kDownPicture));
  SetWindowPos(button, nullptr, 0, 0, size.cx + border, size.cy + border,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  // Only the low word of the style feeds the initial state; WS_DISABLED lies in the high word and
  // is passed on its own.
  SetWindowWord(button, kStateWord, InitialState(style, (create.style & WS_DISABLED) != 0));
  SetRepeat(button, {0, kRepeatIdle});
  SetWindowWord(button, kCommandIdWord, 0);
  return 0;
}

LRESULT Button_OnNcDestroy(HWND button, WPARAM wParam, LPARAM lParam)
{
  // The handles are read before DefWindowProc, and the window bytes are not touched after it.
  const HBITMAP pictures[] = {Picture(button, kDownPicture), Picture(button, kUpPicture),
                              Picture(button, kFocusPicture)};
  const LRESULT result = DefWindowProc(button, WM_NCDESTROY, wParam, lParam);
  // A bitmap handed over for two pictures is deleted once.
  for (size_t i = 0; i < std::size(pictures); ++i) {
    // An entry is deleted only if no earlier entry holds the same handle, so up and down sharing
    // one bitmap delete it once.
    if (std::find(pictures, pictures + i, pictures[i]) == pictures + i)
      DeleteObject(pictures[i]);
  }
  return result;
}

void Button_OnPaint(HWND button)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(button, &paint);
  PaintButton(button, dc);
  EndPaint(button, &paint);
}

void Button_OnSetFocus(HWND button, HWND previous)
{
  // An icon button gives the focus straight back, so the focus bit is not set on it.
  if (IsIconButton(button))
    SetFocus(previous);
  else
    SetStateBit(button, kStateFocus, true);
}

LRESULT Button_OnGetDlgCode(HWND button)
{
  // The dialog manager reads DEFPUSHBUTTON or UNDEFPUSHBUTTON from this when it moves the default
  // between buttons.
  return (State(button) & kStateDefault) ? DLGC_BUTTON | DLGC_DEFPUSHBUTTON
                                         : DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
}

void Button_OnKeyDown(HWND button, WPARAM key)
{
  // Ignored while the mouse holds the button or space is already down, so the key's auto-repeat
  // does not press it again.
  if (key == VK_SPACE && !(State(button) & (kStateMouseDown | kStateSpaceDown)))
    SetStateBit(button, kStateSpaceDown, true);
}

void Button_OnKeyUp(HWND button, WPARAM key)
{
  // A click needs the space-down bit, which is set by this button's own key down or by
  // BM_SETSTATE.
  if (key == VK_SPACE && (State(button) & kStateSpaceDown))
    Click(button);
}

void Button_OnLButtonDown(HWND button, int x, int y)
{
  const WORD state = State(button);
  // A press on the frame, or while space holds the button, does nothing.
  if (!IsOverButton(button, x, y) || (state & kStateSpaceDown))
    return;
  if (!(state & kStateFocus))
    SetFocus(button);
  // A state button turns over, any other goes down.
  const bool down = (state & kStateToggle) ? !(state & kStateDown) : true;
  ChangeState(button, kStateMouseDown | (down ? kStateDown : 0), down ? 0 : kStateDown);
  // Capture makes the release arrive here even when it happens over another window.
  SetCapture(button);
  if (State(button) & kStateRepeat) {
    RepeatState repeat = Repeat(button);
    StartRepeat(button, repeat);
    SetRepeat(button, repeat);
  }
}

void Button_OnMouseMove(HWND button, int x, int y)
{
  // Leaving sets the left mark and coming back clears it; a release with the mark set sends no
  // click.
  if (State(button) & kStateMouseDown)
    SetStateBit(button, kStateMouseLeft, !IsOverButton(button, x, y));
}

// The bits a press leaves set: a button that is not a state button comes up.
WORD PressBits(WORD state)
{
  // A state button keeps the down bit its press gave it.
  return (state & kStateToggle) ? kStateMouseDown | kStateMouseLeft
                                : kStateMouseDown | kStateMouseLeft | kStateDown;
}

void Button_OnLButtonUp(HWND button)
{
  const WORD state = State(button);
  if (!(state & kStateMouseDown))
    return;
  // The hold ends before the mouse is let go, so that losing the mouse finds
  // nothing held.
  const bool click = !(state & kStateMouseLeft);
  ChangeState(button, 0, click ? kStateSpaceDown | kStateMouseDown | kStateMouseLeft
                               : kStateMouseDown | kStateMouseLeft);
  // Releasing the capture sends WM_CAPTURECHANGED, which finds the mouse-down bit already clear.
  ReleaseCapture();
  if (click)
    SendClick(button);
  // The click goes out before a plain button comes up, so a handler asking BM_GETCHECK still finds
  // it down.
  if (!(state & kStateToggle))
    SetStateBit(button, kStateDown, false);
  if (state & kStateRepeat)
    EndRepeat(button);
}

// The button lost the mouse without a release: as after a release away from
// it, no click, and the repeat stops.
void Button_OnMouseLost(HWND button)
{
  const WORD state = State(button);
  if (!(state & kStateMouseDown))
    return;
  ChangeState(button, 0, PressBits(state));
  if (state & kStateRepeat)
    EndRepeat(button);
}

void Button_OnTimer(HWND button)
{
  if (!(State(button) & kStateRepeat))
    return;
  RepeatState repeat = Repeat(button);
  // The repeat words are written back whether or not a click is due, since RepeatStepDue works on
  // the copy.
  const bool due = RepeatStepDue(button, repeat, KeyboardDelayTicks());
  SetRepeat(button, repeat);
  if (due)
    SendClick(button);
}

void Button_OnSetBitmap(HWND button, HBITMAP picture, WORD which, bool repaint)
{
  int slot;
  switch (which) {
    case ButtonPictureUp: slot = kUpPicture; break;
    case ButtonPictureDown: slot = kDownPicture; break;
    case ButtonPictureFocused: slot = kFocusPicture; break;
    // Any other value of which is ignored, and the bitmap is not taken.
    default: return;
  }
  HBITMAP old = Picture(button, slot);
  SetPicture(button, slot, picture);
  // The button owns the new bitmap; the old one is deleted unless the same handle is set again.
  if (old && old != picture)
    DeleteObject(old);
  if (repaint)
    PaintNow(button);
}

void Button_OnStopRepeat(HWND button)
{
  if (State(button) & kStateRepeat)
    EndRepeat(button);
}

}  // namespace

static LRESULT ButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE: return Button_OnCreate(button, *reinterpret_cast<CREATESTRUCT*>(lParam));
    case WM_NCDESTROY: return Button_OnNcDestroy(button, wParam, lParam);
    case WM_PAINT: Button_OnPaint(button); return 0;
    case WM_ERASEBKGND: return 0;
    case WM_SETFOCUS: Button_OnSetFocus(button, reinterpret_cast<HWND>(wParam)); return 0;
    case WM_KILLFOCUS: SetStateBit(button, kStateFocus, false); return 0;
    case WM_ENABLE: SetStateBit(button, kStateDisabled, wParam == 0); return 0;
    case WM_GETDLGCODE: return Button_OnGetDlgCode(button);
    case WM_KEYDOWN: Button_OnKeyDown(button, wParam); return 0;
    case WM_KEYUP: Button_OnKeyUp(button, wParam); return 0;
    case WM_LBUTTONDOWN:
    // A double click counts as another press, so quick clicks each notify.
    case WM_LBUTTONDBLCLK: Button_OnLButtonDown(button, x, y); return 0;
    case WM_MOUSEMOVE: Button_OnMouseMove(button, x, y); return 0;
    case WM_LBUTTONUP: Button_OnLButtonUp(button); return 0;
    case WM_TIMER: Button_OnTimer(button); return 0;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      Button_OnMouseLost(button);
      return DefWindowProc(button, message, wParam, lParam);
    case BM_GETCHECK: return (State(button) & kStateDown) ? 1 : 0;
    case BM_SETCHECK: SetStateBit(button, kStateDown, wParam != 0); return 0;
    // BM_GETSTATE and BM_SETSTATE use the space-down bit as the pressed highlight.
    case BM_GETSTATE: return (State(button) & kStateSpaceDown) ? 1 : 0;
    case BM_SETSTATE: SetStateBit(button, kStateSpaceDown, wParam != 0); return 0;
    case BM_SETSTYLE: SetStateBit(button, kStateDefault, wParam == BS_DEFPUSHBUTTON); return 0;
    case WBM_SETBITMAP:
      // The low word of lParam chooses the picture, and a nonzero high word repaints.
      Button_OnSetBitmap(button, reinterpret_cast<HBITMAP>(wParam), LOWORD(lParam),
                         HIWORD(lParam) != 0);
      return 0;
    case WBM_STOPREPEAT: Button_OnStopRepeat(button); return 0;
    case WBM_SETCOMMANDID:
      SetWindowWord(button, kCommandIdWord, static_cast<WORD>(wParam));
      return 0;
    default: return DefWindowProc(button, message, wParam, lParam);
  }
}

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTBUTTONWINFN(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
  return GuardedWindowProc(ButtonProcedure, button, message, wParam, lParam);
}
