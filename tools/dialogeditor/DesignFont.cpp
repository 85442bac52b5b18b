// The designed dialog's font and dialog units: the font its FONT statement
// names (the system font when it has none), measured as the dialog manager
// measures it, so that the surface shows the dialog at the size it runs.
#include "EditorState.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetLength = 52;
constexpr int kPointsPerInch = 72;
constexpr int kUnitsAcross = 4;  // dialog units per base unit across
constexpr int kUnitsDown = 8;    // and down

HFONT MakeFont(const DialogFont& font)
{
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(font.points, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
  ReleaseDC(nullptr, screen);
  return CreateFont(height, 0, 0, 0, font.weight.value_or(FW_NORMAL), font.italic.value_or(0) != 0,
                    FALSE, FALSE, static_cast<DWORD>(font.charset.value_or(DEFAULT_CHARSET)),
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, font.face.c_str());
}

// The base units of a dialog in `font`: the average width of the alphabet,
// rounded, and the font's height.
void MeasureBaseUnits(EditorState& state)
{
  HDC screen = GetDC(nullptr);
  const auto old = SelectObject(screen, state.font);
  TEXTMETRIC metrics{};
  GetTextMetrics(screen, &metrics);
  SIZE size{};
  GetTextExtentPoint32(screen, kAlphabet, kAlphabetLength, &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  state.baseX = (size.cx / (kAlphabetLength / 2) + 1) / 2;
  state.baseY = metrics.tmHeight;
}

}  // namespace

void ChooseDesignFont(EditorState& state)
{
  if (state.ownsFont)
    DeleteObject(state.font);
  const std::optional<DialogFont>& font = state.design->Dialog().font;
  state.ownsFont = font.has_value();
  if (font) {
    state.font = MakeFont(*font);
    MeasureBaseUnits(state);
  } else {
    state.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const LONG units = GetDialogBaseUnits();
    state.baseX = LOWORD(units);
    state.baseY = HIWORD(units);
  }
}

RECT ToPixels(const EditorState& state, const UnitRect& rect)
{
  const int left = MulDiv(rect.x, state.baseX, kUnitsAcross);
  const int top = MulDiv(rect.y, state.baseY, kUnitsDown);
  return {left, top, left + MulDiv(rect.width, state.baseX, kUnitsAcross),
          top + MulDiv(rect.height, state.baseY, kUnitsDown)};
}

POINT ToDialogUnits(const EditorState& state, POINT pixels)
{
  return {MulDiv(pixels.x, kUnitsAcross, state.baseX), MulDiv(pixels.y, kUnitsDown, state.baseY)};
}
