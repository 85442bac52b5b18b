// Loading and unloading BWCC.DLL: the kit's pictures, its background brush
// and its window classes live exactly as long as the DLL is loaded. Also the
// helpers every control class shares (Kit.h) and the version call.
#include <windows.h>

#include "Bwcc.h"
#include "Kit.h"
#include "Resources.h"

namespace bwcc {

namespace {

constexpr WORD kKitVersion = 0x0100;

// Pairs a resource id with its bitmap; the bitmap stays null until StartKit loads it and is set
// back to null by StopKit.
struct LoadedPicture {
  int resourceId;
  HBITMAP bitmap;
};

HINSTANCE kitModule;
HBRUSH patternBrush;
// KitPicture searches this table in order, so an id not listed here gives null; if one load fails,
// StartKit stops there and the later entries stay null.
LoadedPicture pictures[] = {
    {IDB_PATTERN, nullptr},       {IDB_GLYPH_CHECK, nullptr},    {IDB_GLYPH_CROSS, nullptr},
    {IDB_GLYPH_ABORT, nullptr},   {IDB_GLYPH_RETRY, nullptr},    {IDB_GLYPH_IGNORE, nullptr},
    {IDB_GLYPH_HELP, nullptr},    {IDB_CHECK_BOX, nullptr},      {IDB_CHECK_BOX_GREY, nullptr},
    {IDB_CHECK_MARK, nullptr},    {IDB_RADIO_RING, nullptr},     {IDB_RADIO_RING_GREY, nullptr},
    {IDB_RADIO_DOT, nullptr},
};

struct KitClass {
  const char* name;
  ATOM (*registerClass)(HINSTANCE);
};

constexpr KitClass kClasses[] = {
    {kBorDlgClass, RegisterBorDlg},     {kBorBtnClass, RegisterBorBtn},
    {kBorShadeClass, RegisterBorShade}, {kBorCheckClass, RegisterBorCheck},
    {kBorRadioClass, RegisterBorRadio}, {kBorStaticClass, RegisterBorStatic},
};

// Handles a partial start: null bitmaps and a null brush are skipped, and each handle is nulled
// after deletion, so a second call deletes nothing twice.
void StopKit()
{
  for (const KitClass& kitClass : kClasses)
    UnregisterClass(kitClass.name, kitModule);
  for (LoadedPicture& picture : pictures) {
    if (picture.bitmap)
      DeleteObject(picture.bitmap);
    picture.bitmap = nullptr;
  }
  if (patternBrush)
    DeleteObject(patternBrush);
  patternBrush = nullptr;
}

bool StartKit(HINSTANCE module)
{
  kitModule = module;
  for (LoadedPicture& picture : pictures) {
    picture.bitmap = LoadBitmap(module, MAKEINTRESOURCE(picture.resourceId));
    if (!picture.bitmap)
      return false;
  }
  // The brush is built from the IDB_PATTERN bitmap, so the picture loop must run first or
  // KitPicture would return null here.
  patternBrush = CreatePatternBrush(KitPicture(IDB_PATTERN));
  if (!patternBrush)
    return false;
  // Registration comes last; a false return at any step leaves DllMain to call StopKit, which
  // undoes the pictures and brush already made.
  for (const KitClass& kitClass : kClasses) {
    if (!kitClass.registerClass(module))
      return false;
  }
  return true;
}

}  // namespace

HINSTANCE KitModule()
{
  return kitModule;
}

HBRUSH PatternBrush()
{
  return patternBrush;
}

HBITMAP KitPicture(int resourceId)
{
  for (const LoadedPicture& picture : pictures) {
    if (picture.resourceId == resourceId)
      return picture.bitmap;
  }
  return nullptr;
}

HFONT ControlFont(HWND control)
{
  HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtr(control, kFontWord));
  // The window's extra bytes start at zero, so a control that never got WM_SETFONT falls back to
  // DEFAULT_GUI_FONT.
  return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void SetControlFont(HWND control, HFONT font, BOOL redraw)
{
  SetWindowLongPtr(control, kFontWord, reinterpret_cast<LONG_PTR>(font));
  if (redraw)
    InvalidateRect(control, nullptr, TRUE);
}

std::string WindowText(HWND window)
{
  // One extra character leaves room for the terminator; the resize then keeps only the characters
  // GetWindowText actually copied, since the length it reports can be larger.
  std::string text(GetWindowTextLength(window) + 1, '\0');
  text.resize(GetWindowText(window, text.data(), static_cast<int>(text.size())));
  return text;
}

LRESULT PaintControl(HWND control, UINT message, WPARAM wParam, Painter painter)
{
  // WM_PRINTCLIENT brings its target DC in wParam and needs no BeginPaint; WM_PAINT must go
  // through BeginPaint and EndPaint so the update region is validated.
  if (message == WM_PRINTCLIENT) {
    painter(control, reinterpret_cast<HDC>(wParam));
    return 0;
  }
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(control, &paint);
  painter(control, dc);
  EndPaint(control, &paint);
  return 0;
}

HBRUSH ParentBrush(HWND control, HDC dc, UINT ctlColorMessage)
{
  HWND parent = GetParent(control);
  HBRUSH brush = parent ? reinterpret_cast<HBRUSH>(SendMessage(
                              parent, ctlColorMessage, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control)))
                        : nullptr;
  // Without a parent, or when the parent answers 0, the painters get the system button-face brush.
  return brush ? brush : GetSysColorBrush(COLOR_BTNFACE);
}

void NotifyParent(HWND control, WORD code)
{
  // The id is cut to 16 bits to fit the low word of WM_COMMAND's wParam.
  const WORD id = static_cast<WORD>(GetDlgCtrlID(control));
  SendMessage(GetParent(control), WM_COMMAND, MAKEWPARAM(id, code),
              reinterpret_cast<LPARAM>(control));
}

}  // namespace bwcc

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      DisableThreadLibraryCalls(module);
      if (bwcc::StartKit(module))
        return TRUE;
      // Returning FALSE makes the load fail, after StopKit has released whatever StartKit managed
      // to create.
      bwcc::StopKit();
      return FALSE;
    case DLL_PROCESS_DETACH:
      // At process end the system takes everything back by itself.
      if (!reserved)
        bwcc::StopKit();
      return TRUE;
    default:
      return TRUE;
  }
}

WORD WINAPI BwccGetVersion()
{
  return bwcc::kKitVersion;
}

HBRUSH WINAPI BwccBackgroundBrush()
{
  return bwcc::PatternBrush();
}

}
