// The font selector's window procedure: its two lists, the face table from
// the system's font families, the drawing and order of the lists' items, the
// selection messages and the notifications to the parent.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ControlState.h"
#include "FontSelect.h"
#include "FontSelectLogic.h"
#include "Guard.h"
#include "Library.h"
#include "Zeltcc.h"

namespace {

// One face of the face table: 34 bytes, in a moveable block of such entries.
struct FaceEntry {
  uint16_t TrueType;  // TRUETYPE_FONTTYPE when the enumeration reported it, else 0
  char Name[32];      // the face name, zero-terminated
};
static_assert(sizeof(FaceEntry) == 34);

// Lives in a moveable, zero-initialised global memory block from WM_CREATE
// to WM_DESTROY.
struct FontSelectState {
  HWND FaceList;            // the face combo box (kFaceListId)
  HWND SizeList;            // the size combo box (kSizeListId)
  HFONT ListFont;           // the font both lists draw their items in
  uint16_t FaceCommandId;   // id of face notifications; 0 for the control id
  uint16_t SizeCommandId;   // id of size notifications; 0 for the control id
  HBITMAP TrueTypeMask;     // the TrueType mark's mask (355), drawn with SRCAND
  HBITMAP TrueTypePicture;  // the TrueType mark (356), drawn over the mask with SRCPAINT
  uint16_t FaceCount;       // entries in the face table
  HGLOBAL FaceTable;        // moveable block of FaceCount entries; null while empty
};

constexpr StatePlace kFontSelectStatePlace = StatePlace::Property("FontSelectProp");

// The library's bitmaps of the TrueType mark, 12 × 12.
constexpr int kTrueTypeMaskId = 355;
constexpr int kTrueTypePictureId = 356;
constexpr int kMarkSize = 12;
constexpr int kMarkLeft = 2;
constexpr int kFaceTextLeft = 16;
constexpr int kSizeTextLeft = 4;

// The lists' font: Arial, bold, characters 12 pixels high.
constexpr int kListFontHeight = -12;
constexpr char kListFontFace[] = "Arial";
// A face to measure a cell height in when no face is selected.
constexpr char kFallbackFace[] = "Arial";

constexpr UINT kItemHeight = 15;

// The lists' places and sizes (dropped down), whatever the selector's size.
constexpr RECT kFaceListPlace = {1, 2, 161, 122};
constexpr RECT kSizeListPlace = {168, 2, 218, 102};
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL | WS_TABSTOP |
                             CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_AUTOHSCROLL | CBS_SORT |
                             CBS_DISABLENOSCROLL;

// The size of the list that the lists start with: 10 points.
constexpr int kInitialSizeIndex = 2;

// Item data above this is a search text that the list passes while it looks
// for a text; item data of the lists themselves (face table indexes and
// point sizes) is never above it, and no text lies at an address this low.
constexpr ULONG_PTR kLargestItemData = 0xFFFF;

class LockedSelector : public LockedState<FontSelectState> {
 public:
  explicit LockedSelector(HWND selector) : LockedState(selector, kFontSelectStatePlace) {}
};

// The face table, locked for the lifetime of this object.
class LockedFaces : public LockedState<FaceEntry> {
 public:
  explicit LockedFaces(const FontSelectState& state)
      : LockedState(state.FaceTable), count_(state.FaceTable ? state.FaceCount : 0)
  {
  }
  // The entry, or null for an index outside the table.
  const FaceEntry* At(ULONG_PTR index) const
  {
    return index < count_ ? &(**this) + index : nullptr;
  }

 private:
  uint16_t count_;
};

HWND MakeList(HWND selector, const RECT& place, int id)
{
  return CreateWindowEx(WS_EX_NOPARENTNOTIFY, kComboBoxClassName, "", kListStyle, place.left,
                        place.top, place.right - place.left, place.bottom - place.top, selector,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), LibInstance, nullptr);
}

// The face table grows by one entry for each font family, and the face list
// by one item whose data is the entry's index.
struct Enumeration {
  FontSelectState* state;
};

bool AddFace(FontSelectState& state, const char* name, bool trueType)
{
  const SIZE_T bytes = (state.FaceCount + 1u) * sizeof(FaceEntry);
  HGLOBAL table = state.FaceTable ? GlobalReAlloc(state.FaceTable, bytes, GMEM_MOVEABLE)
                                  : GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  if (!table)
    return false;
  state.FaceTable = table;
  {
    LockedState<FaceEntry> faces{table};
    if (!faces)
      return false;
    FaceEntry& entry = (&*faces)[state.FaceCount];
    entry.TrueType = trueType ? TRUETYPE_FONTTYPE : 0;
    std::snprintf(entry.Name, sizeof entry.Name, "%s", name);
  }
  const uint16_t index = state.FaceCount++;
  SendMessage(state.FaceList, CB_ADDSTRING, 0, index);
  return true;
}

// Whether the face table's last entry has this name: the platform may report
// a family once for each of its character sets, one after the other.
bool IsLastFace(const FontSelectState& state, const char* name)
{
  if (state.FaceCount == 0)
    return false;
  LockedFaces faces{state};
  const FaceEntry* last = faces.At(state.FaceCount - 1u);
  return last && std::strncmp(last->Name, name, sizeof last->Name - 1) == 0;
}

int CALLBACK OnFontFamily(const LOGFONT* font, const TEXTMETRIC*, DWORD fontType, LPARAM data)
{
  FontSelectState& state = *reinterpret_cast<Enumeration*>(data)->state;
  if (IsLastFace(state, font->lfFaceName))
    return 1;
  const bool more = state.FaceCount < UINT16_MAX &&
                    AddFace(state, font->lfFaceName, (fontType & TRUETYPE_FONTTYPE) != 0);
  return more ? 1 : 0;
}

void FillFaceList(HWND selector, FontSelectState& state)
{
  HDC dc = GetDC(selector);
  Enumeration enumeration{&state};
  EnumFontFamilies(dc, nullptr, OnFontFamily, reinterpret_cast<LPARAM>(&enumeration));
  ReleaseDC(selector, dc);
  SendMessage(state.FaceList, CB_SETCURSEL, 0, 0);
}

void FillSizeList(const FontSelectState& state)
{
  for (int size : kPointSizes) SendMessage(state.SizeList, CB_ADDSTRING, 0, size);
  SendMessage(state.SizeList, CB_SETCURSEL, kInitialSizeIndex, 0);
}

// The selected item's data, or -1 when nothing is selected.
LRESULT SelectedData(HWND list)
{
  const LRESULT selected = SendMessage(list, CB_GETCURSEL, 0, 0);
  return selected == CB_ERR ? -1 : SendMessage(list, CB_GETITEMDATA, selected, 0);
}

int SelectedPointSize(const FontSelectState& state)
{
  const LRESULT size = SelectedData(state.SizeList);
  return size < 0 ? kDefaultPointSize : static_cast<int>(size);
}

// The selected face name into `name` (of `size` bytes, at least 1); the empty
// text when no face is selected.
void SelectedFace(const FontSelectState& state, char* name, std::size_t size)
{
  name[0] = '\0';
  const LRESULT index = SelectedData(state.FaceList);
  if (index < 0)
    return;
  LockedFaces faces{state};
  if (const FaceEntry* entry = faces.At(static_cast<ULONG_PTR>(index)))
    std::snprintf(name, size, "%s", entry->Name);
}

int ScreenPixelsPerInch()
{
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// The character height of a bold font of the face with this cell height.
int CharHeightOfCell(const char* face, int cellHeight)
{
  HFONT font =
      CreateFont(cellHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  TEXTMETRIC metrics{};
  GetTextMetrics(screen, &metrics);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  return cellHeight - metrics.tmInternalLeading;
}

void DrawMark(HDC dc, const FontSelectState& state, const RECT& item)
{
  HDC memory = CreateCompatibleDC(dc);
  const int top = item.top + (item.bottom - item.top - kMarkSize) / 2;
  HGDIOBJ old = SelectObject(memory, state.TrueTypeMask);
  BitBlt(dc, item.left + kMarkLeft, top, kMarkSize, kMarkSize, memory, 0, 0, SRCAND);
  SelectObject(memory, state.TrueTypePicture);
  BitBlt(dc, item.left + kMarkLeft, top, kMarkSize, kMarkSize, memory, 0, 0, SRCPAINT);
  SelectObject(memory, old);
  DeleteDC(memory);
}

void DrawItemText(HDC dc, const RECT& item, int left, const char* text)
{
  ExtTextOut(dc, item.left + left, item.top, ETO_CLIPPED, &item, text,
             static_cast<UINT>(std::strlen(text)), nullptr);
}

// A face list item's name: its own entry's, or the search text the list
// passes as item data while it looks for a text.
const char* NameOfItem(const LockedFaces& faces, ULONG_PTR data)
{
  if (data > kLargestItemData)
    return reinterpret_cast<const char*>(data);
  const FaceEntry* entry = faces.At(data);
  return entry ? entry->Name : "";
}

int32_t SizeOfItem(ULONG_PTR data)
{
  return data > kLargestItemData ? SizeOfText(reinterpret_cast<const char*>(data))
                                 : static_cast<int32_t>(data);
}

LRESULT FontSelect_OnCreate(HWND selector)
{
  CreateState<FontSelectState>(selector, kFontSelectStatePlace, [](FontSelectState& state) {
    state.TrueTypeMask = LoadBitmap(LibInstance, MAKEINTRESOURCE(kTrueTypeMaskId));
    state.TrueTypePicture = LoadBitmap(LibInstance, MAKEINTRESOURCE(kTrueTypePictureId));
    state.ListFont = CreateFont(kListFontHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, kListFontFace);
  });
  LockedSelector state{selector};
  if (!state)
    return 0;
  state->FaceList = MakeList(selector, kFaceListPlace, kFaceListId);
  state->SizeList = MakeList(selector, kSizeListPlace, kSizeListId);
  FillFaceList(selector, *state);
  FillSizeList(*state);
  return 0;
}

void FontSelect_OnDestroy(HWND selector)
{
  DestroyState<FontSelectState>(selector, kFontSelectStatePlace, [](FontSelectState& state) {
    if (state.FaceTable)
      GlobalFree(state.FaceTable);
    DeleteObject(state.ListFont);
    DeleteObject(state.TrueTypeMask);
    DeleteObject(state.TrueTypePicture);
  });
}

LRESULT FontSelect_OnMeasureItem(MEASUREITEMSTRUCT* item)
{
  item->itemHeight = kItemHeight;
  return 1;
}

LRESULT FontSelect_OnDrawItem(HWND selector, const DRAWITEMSTRUCT* item)
{
  LockedSelector state{selector};
  if (!state)
    return 1;
  HDC dc = item->hDC;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const COLORREF back = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  SetBkColor(dc, back);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  ExtTextOut(dc, 0, 0, ETO_OPAQUE, &item->rcItem, nullptr, 0, nullptr);
  if (item->itemID == static_cast<UINT>(-1))
    return 1;
  HGDIOBJ oldFont = SelectObject(dc, state->ListFont);
  if (item->CtlID == kFaceListId) {
    LockedFaces faces{*state};
    if (const FaceEntry* entry = faces.At(item->itemData)) {
      if (entry->TrueType)
        DrawMark(dc, *state, item->rcItem);
      DrawItemText(dc, item->rcItem, kFaceTextLeft, entry->Name);
    }
  } else if (item->CtlID == kSizeListId) {
    char text[12];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(item->itemData));
    DrawItemText(dc, item->rcItem, kSizeTextLeft, text);
  }
  SelectObject(dc, oldFont);
  return 1;
}

LRESULT FontSelect_OnCompareItem(HWND selector, const COMPAREITEMSTRUCT* items)
{
  if (items->CtlID == kSizeListId)
    return CompareSizes(SizeOfItem(items->itemData1), SizeOfItem(items->itemData2));
  LockedSelector state{selector};
  if (!state)
    return 0;
  LockedFaces faces{*state};
  const char* first = NameOfItem(faces, items->itemData1);
  const char* second = NameOfItem(faces, items->itemData2);
  if (items->itemData1 > kLargestItemData)
    return CompareSearchText(first, second);
  return CompareFaceNames(first, second);
}

// A choice in a list goes to the parent, posted; a list that closes gives
// the focus back to the window that had it before.
void FontSelect_OnCommand(HWND selector, int listId, int code, HWND list)
{
  if (code == CBN_SELCHANGE) {
    WORD id = 0;
    if (LockedSelector state{selector})
      id = listId == kFaceListId ? state->FaceCommandId : state->SizeCommandId;
    if (id == 0)
      id = static_cast<WORD>(GetDlgCtrlID(selector));
    const WORD notification = listId == kFaceListId ? FSN_FACECHANGE : FSN_SIZECHANGE;
    PostMessage(GetParent(selector), WM_COMMAND, MAKEWPARAM(id, notification),
                reinterpret_cast<LPARAM>(selector));
  } else if (code == CBN_CLOSEUP) {
    const LRESULT selected = SendMessage(list, CB_GETCURSEL, 0, 0);
    SetFocus(reinterpret_cast<HWND>(SendMessage(list, CBM_GETPREVFOCUS, 0, 0)));
    if (selected != CB_ERR)
      SendMessage(list, CB_SETCURSEL, selected, 0);
  }
}

// The first face in the list's order that the name begins or that begins the
// name, letters folded alike, as the list's own search by WM_COMPAREITEM
// finds it; -1 when there is none. The list is searched here rather than
// with CB_FINDSTRING, which not every platform sorts through WM_COMPAREITEM
// for a list without texts.
LRESULT FindFace(const FontSelectState& state, const char* name)
{
  const LRESULT count = SendMessage(state.FaceList, CB_GETCOUNT, 0, 0);
  LockedFaces faces{state};
  for (LRESULT i = 0; i < count; ++i) {
    const FaceEntry* entry =
        faces.At(static_cast<ULONG_PTR>(SendMessage(state.FaceList, CB_GETITEMDATA, i, 0)));
    if (entry && CompareSearchText(name, entry->Name) == 0)
      return i;
  }
  return -1;
}

void FontSelect_OnSelectFace(HWND selector, const char* name)
{
  LockedSelector state{selector};
  if (!state || !name)
    return;
  const LRESULT found = FindFace(*state, name);
  if (found >= 0)
    SendMessage(state->FaceList, CB_SETCURSEL, found, 0);
}

void FontSelect_OnSelectSize(HWND selector, int height)
{
  LockedSelector state{selector};
  if (!state)
    return;
  int64_t charHeight = -int64_t{height};
  if (height > 0) {
    char face[LF_FACESIZE];
    SelectedFace(*state, face, sizeof face);
    charHeight = CharHeightOfCell(face[0] ? face : kFallbackFace, height);
  }
  const int64_t points = PointsOfCharHeight(charHeight, ScreenPixelsPerInch());
  SendMessage(state->SizeList, CB_SETCURSEL, NearestSizeIndex(points), 0);
}

void FontSelect_OnGetFace(HWND selector, WPARAM size, char* buffer)
{
  if (!buffer || size == 0)
    return;
  buffer[0] = '\0';
  if (LockedSelector state{selector})
    SelectedFace(*state, buffer, size);
}

LRESULT FontSelect_OnGetHeight(HWND selector)
{
  int points = kDefaultPointSize;
  if (LockedSelector state{selector})
    points = SelectedPointSize(*state);
  return HeightOfPoints(points, ScreenPixelsPerInch());
}

void FontSelect_OnSetCommandId(HWND selector, bool face, WPARAM id)
{
  if (LockedSelector state{selector})
    (face ? state->FaceCommandId : state->SizeCommandId) = static_cast<uint16_t>(id);
}

}  // namespace

static LRESULT FontSelectProcedure(HWND selector, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_CREATE:
      return FontSelect_OnCreate(selector);
    case WM_DESTROY:
      FontSelect_OnDestroy(selector);
      return 0;
    case WM_SETFOCUS:
      SetFocus(reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_MEASUREITEM:
      return FontSelect_OnMeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_DRAWITEM:
      return FontSelect_OnDrawItem(selector, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_COMPAREITEM:
      return FontSelect_OnCompareItem(selector, reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam));
    case WM_COMMAND:
      FontSelect_OnCommand(selector, LOWORD(wParam), HIWORD(wParam),
                           reinterpret_cast<HWND>(lParam));
      return 0;
    case FSM_SELECTFACE:
      FontSelect_OnSelectFace(selector, reinterpret_cast<const char*>(lParam));
      return 0;
    case FSM_SELECTSIZE:
      FontSelect_OnSelectSize(selector, static_cast<int>(wParam));
      return 0;
    case FSM_GETFACE:
      FontSelect_OnGetFace(selector, wParam, reinterpret_cast<char*>(lParam));
      return 0;
    case FSM_GETHEIGHT:
      return FontSelect_OnGetHeight(selector);
    case FSM_SETFACEID:
      FontSelect_OnSetCommandId(selector, true, wParam);
      return 0;
    case FSM_SETSIZEID:
      FontSelect_OnSetCommandId(selector, false, wParam);
      return 0;
    default:
      return DefWindowProc(selector, message, wParam, lParam);
  }
}

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTFONTSELECTWINFN(HWND selector, UINT message, WPARAM wParam,
                                                LPARAM lParam)
{
  return GuardedWindowProc(FontSelectProcedure, selector, message, wParam, lParam);
}
