// The hierarchical list box's window procedure: its state, the list-box
// messages and its own, painting with the folder pictures, the keyboard,
// scrolling and the mouse.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ControlState.h"
#include "HierList.h"
#include "HierTree.h"
#include "Notify.h"
#include "TabMove.h"
#include "Zeltcc.h"

namespace {

using hier::HierTree;
using hier::Item;
using hier::ItemRef;

// Lives in a moveable, zero-initialised global memory block from WM_CREATE
// to WM_DESTROY.
struct HierListState {
  HierTree* Tree;             // the items, their levels and the current item
  HBITMAP FolderMask;         // the pictures' mask, drawn with SRCAND
  HBITMAP FolderPicture;      // the pictures, drawn over the mask with SRCPAINT
  HFONT Font;                 // the text font; 0 for the system font
  uint16_t ItemHeight;        // height of a row when the heights are fixed
  uint16_t HorizontalExtent;  // stored for LB_SETHORIZONTALEXTENT
  bool ButtonHeld;            // the left button went down here and the mouse is captured
  bool HasFocus;              // the control has the keyboard focus
  bool HasScrollBar;          // the window has WS_VSCROLL
  uint32_t TopIndex;          // the row shown first (the scroll position)
  uint32_t MaximumTop;        // the scroll range's maximum
  uint16_t ClientWidth;       // the client area's size
  uint16_t ClientHeight;
  bool ScrollBarStale;  // the scroll bar shows an old position until the next paint
};

// Window property that holds the handle of the state block.
constexpr StatePlace kHierListStatePlace = StatePlace::Property("ZELTHierProp");

// The picture sets: mask and picture bitmaps in the library's resources.
constexpr int kFolderMaskId = 812;
constexpr int kFolderPictureId = 813;
constexpr int kBoxMaskId = 814;
constexpr int kBoxPictureId = 815;

// The pictures: 16 × 16 each, side by side; the selected ones 48 further.
constexpr int kPictureSize = 16;
constexpr int kCollapsedPicture = 0;
constexpr int kExpandedPicture = 16;
constexpr int kLeafPicture = 32;
constexpr int kSelectedPictures = 48;

// Row layout: each level is indented by 16 pixels; the picture 4 pixels in,
// the text 24.
constexpr int kIndent = 16;
constexpr int kPictureLeft = 4;
constexpr int kTextLeft = 24;

constexpr int kInitialHorizontalExtent = 1000;
constexpr COLORREF kFocusLines = RGB(192, 192, 192);

class LockedList : public LockedState<HierListState> {
 public:
  explicit LockedList(HWND list) : LockedState(list, kHierListStatePlace) {}
};

DWORD StyleOf(HWND list)
{
  return static_cast<DWORD>(GetWindowLongPtr(list, GWL_STYLE));
}

bool Has(HWND list, DWORD style)
{
  return (StyleOf(list) & style) != 0;
}

bool IsVariable(HWND list)
{
  return Has(list, HLBS_OWNERDRAWVARIABLE);
}

bool IsOwnerDrawn(HWND list)
{
  return Has(list, HLBS_OWNERDRAWFIXED | HLBS_OWNERDRAWVARIABLE);
}

bool HasTexts(HWND list)
{
  return !IsOwnerDrawn(list) || Has(list, HLBS_HASSTRINGS);
}

WORD IdOf(HWND list)
{
  return static_cast<WORD>(GetDlgCtrlID(list));
}

// Sends the notifications in turn; stops when the parent destroyed the list.
void Notify(HWND list, const std::vector<WORD>& codes)
{
  for (WORD code : codes) {
    if (!IsWindow(list))
      return;
    NotifyParent(list, IdOf(list), code);
  }
}

// The item a request names: its level (0 for the root) and index.
ItemRef Named(const HierTree& tree, WPARAM level, WPARAM index)
{
  return {tree.Resolve(static_cast<uint16_t>(level)), static_cast<uint16_t>(index)};
}

int RowHeight(HWND list, const HierListState& state, const Item& item)
{
  return IsVariable(list) ? item.height : state.ItemHeight;
}

// The height of "A" in the list's font.
uint16_t TextHeight(HWND list, HFONT font)
{
  HDC dc = GetDC(list);
  HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
  SIZE size{};
  GetTextExtentPoint32(dc, "A", 1, &size);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  return static_cast<uint16_t>(std::max<LONG>(size.cy, 1));
}

// Asks the parent for a row height: WM_MEASUREITEM with a HierMeasureItem.
uint16_t Measure(HWND list, const HierListState& state, ItemRef ref, int depth, ULONG_PTR data)
{
  HierMeasureItem measure{
      ODT_LISTBOX,       IdOf(list),       ref.level, ref.index, static_cast<uint16_t>(depth),
      state.ClientWidth, state.ItemHeight, data};
  SendMessage(GetParent(list), WM_MEASUREITEM, IdOf(list), reinterpret_cast<LPARAM>(&measure));
  return measure.Height;
}

// Orders two data items of a sorted level by asking the parent with
// WM_COMPAREITEM; without a parent their data compare as numbers.
hier::ItemOrder DataOrder(HWND list)
{
  return [list](const Item& a, uint16_t aIndex, const Item& b, uint16_t bIndex) {
    if (a.hasText && b.hasText)
      return hier::CompareFolded(a.text, b.text);
    HWND parent = GetParent(list);
    if (!parent)
      return a.data < b.data ? -1 : (a.data > b.data ? 1 : 0);
    COMPAREITEMSTRUCT compare{ODT_LISTBOX, IdOf(list), list, aIndex, a.data, bIndex, b.data, 0};
    return static_cast<int>(
        SendMessage(parent, WM_COMPAREITEM, IdOf(list), reinterpret_cast<LPARAM>(&compare)));
  };
}

// Rows that fit the client height from the first row on.
// One row on the screen: its item, top and bottom.
struct ShownRow {
  ItemRef item;
  int top;
  int bottom;
};

// The rows from the first one that start above `bottom`, in turn, until
// `visit` returns false; the bottom of the last row visited.
template <class Visit>
int ForEachShownRow(HWND list, const HierListState& state, int bottom, Visit visit)
{
  int y = 0;
  for (auto row = state.Tree->ItemAtRow(state.TopIndex); row && y < bottom;
       row = state.Tree->NextRow(*row)) {
    const ShownRow shown{*row, y, y + RowHeight(list, state, *state.Tree->Get(*row))};
    y = shown.bottom;
    if (!visit(shown))
      break;
  }
  return y;
}

// The row of an item on the screen, if it is shown within the client area.
std::optional<ShownRow> ShownRowOf(HWND list, const HierListState& state, ItemRef ref)
{
  std::optional<ShownRow> found;
  ForEachShownRow(list, state, state.ClientHeight, [&](const ShownRow& row) {
    if (row.item == ref)
      found = row;
    return !found;
  });
  return found;
}

uint32_t RowsThatFit(HWND list, const HierListState& state)
{
  uint32_t rows = 0;
  ForEachShownRow(list, state, state.ClientHeight, [&](const ShownRow& row) {
    if (row.bottom > state.ClientHeight)
      return false;
    ++rows;
    return true;
  });
  return rows;
}

// Sets the scroll bar's position; the bar is drawn with the next paint, so
// that many changes in a row draw it once.
void SetScrollPosition(HWND list, HierListState& state)
{
  if (!state.HasScrollBar)
    return;
  SetScrollPos(list, SB_VERT, static_cast<int>(state.TopIndex), FALSE);
  state.ScrollBarStale = true;
  InvalidateRect(list, nullptr, FALSE);
}

// The scroll range from the visible count; a first row beyond it comes back
// to its maximum.
void UpdateScrollRange(HWND list, HierListState& state)
{
  const uint32_t visible = state.Tree->VisibleCount();
  const uint32_t oldMaximum = state.MaximumTop;
  const uint32_t oldTop = state.TopIndex;
  if (IsVariable(list)) {
    state.MaximumTop = visible > 0 ? visible - 1 : 0;
  } else {
    const uint32_t rows = state.ClientHeight / state.ItemHeight;
    state.MaximumTop = visible > rows ? visible - rows : 0;
  }
  if (state.TopIndex > state.MaximumTop)
    state.TopIndex = state.MaximumTop;
  // The scroll bar is told only of changes: showing or hiding it resizes
  // the window.
  if (state.HasScrollBar && state.MaximumTop != oldMaximum)
    SetScrollRange(list, SB_VERT, 0, static_cast<int>(state.MaximumTop), FALSE);
  if (state.MaximumTop != oldMaximum || state.TopIndex != oldTop)
    SetScrollPosition(list, state);
}

void Repaint(HWND list)
{
  InvalidateRect(list, nullptr, FALSE);
}

// Redraws the row of one item when it is on the screen.
void RedrawItem(HWND list, const HierListState& state, ItemRef ref)
{
  if (const auto row = ShownRowOf(list, state, ref)) {
    const RECT r = {0, row->top, state.ClientWidth, row->bottom};
    InvalidateRect(list, &r, FALSE);
  }
}

// The row under a point of the client area.
std::optional<ItemRef> ItemAtPoint(HWND list, const HierListState& state, int pointY)
{
  std::optional<ItemRef> hit;
  ForEachShownRow(list, state, state.ClientHeight, [&](const ShownRow& row) {
    if (pointY >= row.top && pointY < row.bottom)
      hit = row.item;
    return !hit;
  });
  return hit;
}

// Makes a row the first one: the contents scroll when the heights are
// fixed, else the list repaints.
void ScrollTo(HWND list, HierListState& state, uint32_t top)
{
  top = std::min(top, state.MaximumTop);
  if (top == state.TopIndex)
    return;
  const auto delta = static_cast<int64_t>(state.TopIndex) - static_cast<int64_t>(top);
  state.TopIndex = top;
  if (!IsVariable(list) && std::abs(delta) * state.ItemHeight < state.ClientHeight)
    ScrollWindowEx(list, 0, static_cast<int>(delta * state.ItemHeight), nullptr, nullptr, nullptr,
                   nullptr, SW_INVALIDATE);
  else
    Repaint(list);
  SetScrollPosition(list, state);
}

// Expands every collapsed ancestor of the item; one HLN_EXPANDED each.
void ExpandAncestors(HierListState& state, ItemRef ref, std::vector<WORD>& notes)
{
  for (const ItemRef& ancestor : state.Tree->CollapsedAncestors(ref)) {
    state.Tree->Expand(ancestor);
    notes.push_back(HLN_EXPANDED);
  }
}

void SetFlagOfLevel(HierTree& tree, hier::LevelHandle level, bool selected)
{
  for (uint16_t i = 0; i < tree.Count(level); ++i) tree.Get({level, i})->selected = selected;
}

void FreeBitmaps(HierListState& state)
{
  if (state.FolderMask)
    DeleteObject(state.FolderMask);
  if (state.FolderPicture)
    DeleteObject(state.FolderPicture);
  state.FolderMask = state.FolderPicture = nullptr;
}

HBITMAP LibraryBitmap(int id)
{
  return LoadBitmap(GetModuleHandle("ZELTCC.DLL"), MAKEINTRESOURCE(id));
}

// ---- Painting ----

void DrawTextRow(HDC dc, const HierListState& state, const Item& item, int depth, const RECT& row,
                 HBRUSH background, COLORREF textColour, HDC pictures)
{
  if (item.selected) {
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    ExtTextOut(dc, 0, 0, ETO_OPAQUE, &row, nullptr, 0, nullptr);
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    if (state.HasFocus) {
      HPEN pen = CreatePen(PS_SOLID, 1, kFocusLines);
      HGDIOBJ old = SelectObject(dc, pen);
      MoveToEx(dc, row.left, row.top, nullptr);
      LineTo(dc, row.right, row.top);
      MoveToEx(dc, row.left, row.bottom - 1, nullptr);
      LineTo(dc, row.right, row.bottom - 1);
      SelectObject(dc, old);
      DeleteObject(pen);
    }
  } else {
    FillRect(dc, &row, background);
    SetTextColor(dc, textColour);
  }
  int picture = !item.child ? kLeafPicture : (item.expanded ? kExpandedPicture : kCollapsedPicture);
  if (item.selected)
    picture += kSelectedPictures;
  const int x = row.left + depth * kIndent;
  const int y = row.top + (row.bottom - row.top - kPictureSize) / 2;
  if (state.FolderMask && state.FolderPicture) {
    SelectObject(pictures, state.FolderMask);
    BitBlt(dc, x + kPictureLeft, y, kPictureSize, kPictureSize, pictures, picture, 0, SRCAND);
    SelectObject(pictures, state.FolderPicture);
    BitBlt(dc, x + kPictureLeft, y, kPictureSize, kPictureSize, pictures, picture, 0, SRCPAINT);
  }
  ExtTextOut(dc, x + kTextLeft, row.top, ETO_CLIPPED, &row, item.text.data(),
             static_cast<UINT>(item.text.size()), nullptr);
}

// Paints the rows that meet the area, and the background below the last.
void PaintRows(HWND list, const HierListState& state, HDC dc, const RECT& area)
{
  HGDIOBJ oldFont = SelectObject(dc, state.Font ? state.Font : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  HBRUSH own = nullptr;
  auto background = reinterpret_cast<HBRUSH>(SendMessage(GetParent(list), WM_CTLCOLORLISTBOX,
                                                         reinterpret_cast<WPARAM>(dc),
                                                         reinterpret_cast<LPARAM>(list)));
  if (!background)
    background = own = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  const COLORREF textColour = GetTextColor(dc);
  HDC pictures = CreateCompatibleDC(dc);
  HGDIOBJ oldPicture = SelectObject(pictures, state.FolderMask);
  const bool ownerDrawn = IsOwnerDrawn(list);
  const int y = ForEachShownRow(list, state, area.bottom, [&](const ShownRow& row) {
    if (row.bottom <= area.top)
      return true;
    const Item& item = *state.Tree->Get(row.item);
    const RECT r = {0, row.top, state.ClientWidth, row.bottom};
    const int depth = state.Tree->Depth(row.item);
    if (ownerDrawn) {
      HierDrawItem draw{ODT_LISTBOX,
                        IdOf(list),
                        row.item.level,
                        row.item.index,
                        static_cast<uint16_t>(depth),
                        ODA_DRAWENTIRE,
                        static_cast<uint16_t>((item.selected ? ODS_SELECTED : 0) |
                                              (state.HasFocus ? ODS_FOCUS : 0)),
                        list,
                        dc,
                        r,
                        item.hasText ? reinterpret_cast<ULONG_PTR>(item.text.c_str())
                                     : static_cast<ULONG_PTR>(item.data)};
      SendMessage(GetParent(list), WM_DRAWITEM, IdOf(list), reinterpret_cast<LPARAM>(&draw));
    } else {
      DrawTextRow(dc, state, item, depth, r, background, textColour, pictures);
    }
    return true;
  });
  const RECT rest = {0, y, std::max<LONG>(state.ClientWidth, area.right),
                     std::max<LONG>(y, area.bottom)};
  FillRect(dc, &rest, background);
  SelectObject(pictures, oldPicture);
  DeleteDC(pictures);
  if (own)
    DeleteObject(own);
  SelectObject(dc, oldFont);
}

void HierList_OnPaint(HWND list)
{
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(list, &paint);
  const RECT& area = paint.rcPaint;
  // The rows are drawn off the screen and copied in one go: no flicker, and
  // one transfer to the display instead of several per row.
  const int width = std::max<LONG>(area.right, 1);
  const int height = std::max<LONG>(area.bottom, 1);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ oldCanvas = SelectObject(dc, canvas);
  bool drawScrollBar = false;
  if (LockedList state{list}) {
    PaintRows(list, *state, dc, area);
    BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, dc,
           area.left, area.top, SRCCOPY);
    drawScrollBar = state->ScrollBarStale;
    state->ScrollBarStale = false;
  }
  SelectObject(dc, oldCanvas);
  DeleteObject(canvas);
  DeleteDC(dc);
  EndPaint(list, &paint);
  if (drawScrollBar)
    SetScrollPos(list, SB_VERT, GetScrollPos(list, SB_VERT), TRUE);
}

// ---- Creation, size, font, focus ----

LRESULT HierList_OnCreate(HWND list, const CREATESTRUCT& create)
{
  const bool folders = (create.style & HLBS_FOLDERBITMAPS) != 0;
  const bool created =
      CreateState<HierListState>(list, kHierListStatePlace, [&](HierListState& state) {
        state.Tree = new HierTree((create.style & HLBS_SORT) != 0, DataOrder(list));
        state.FolderMask = LibraryBitmap(folders ? kFolderMaskId : kBoxMaskId);
        state.FolderPicture = LibraryBitmap(folders ? kFolderPictureId : kBoxPictureId);
        state.ItemHeight = TextHeight(list, nullptr);
        state.HorizontalExtent = kInitialHorizontalExtent;
        state.HasScrollBar = (create.style & WS_VSCROLL) != 0;
        RECT client;
        GetClientRect(list, &client);
        state.ClientWidth = static_cast<uint16_t>(client.right);
        state.ClientHeight = static_cast<uint16_t>(client.bottom);
      });
  if (!created)
    return -1;
  LockedList state{list};
  if (state->HasScrollBar)
    SetScrollRange(list, SB_VERT, 0, 0, FALSE);
  const uint16_t height = Measure(list, *state, {0, 0}, 0, 0);
  state->ItemHeight = std::max<uint16_t>(height, 1);
  return 0;
}

void HierList_OnDestroy(HWND list)
{
  DestroyState<HierListState>(list, kHierListStatePlace, [](HierListState& state) {
    delete state.Tree;
    FreeBitmaps(state);
  });
}

void HierList_OnSize(HWND list, int width, int height)
{
  LockedList state{list};
  if (!state)
    return;
  const DWORD style = StyleOf(list);
  if (!(style & (HLBS_NOINTEGRALHEIGHT | HLBS_OWNERDRAWVARIABLE)) && height % state->ItemHeight) {
    // Whole rows plus the frame around the client area: a border, an edge
    // (a dialog gives one for a border) and a horizontal scroll bar.
    RECT window;
    GetWindowRect(list, &window);
    const int frame = window.bottom - window.top - height;
    const int windowHeight = height / state->ItemHeight * state->ItemHeight + frame;
    SetWindowPos(list, nullptr, 0, 0, window.right - window.left, windowHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  state->ClientWidth = static_cast<uint16_t>(width);
  state->ClientHeight = static_cast<uint16_t>(height);
  UpdateScrollRange(list, *state);
}

void HierList_OnSetFont(HWND list, HFONT font, bool redraw)
{
  LockedList state{list};
  if (!state)
    return;
  state->Font = font;
  state->ItemHeight = TextHeight(list, font);
  UpdateScrollRange(list, *state);
  if (redraw)
    Repaint(list);
}

LRESULT HierList_OnGetFont(HWND list)
{
  LockedList state{list};
  return state ? reinterpret_cast<LRESULT>(state->Font) : 0;
}

void HierList_OnFocus(HWND list, bool focus)
{
  {
    LockedList state{list};
    if (!state)
      return;
    state->HasFocus = focus;
    if (state->Tree->current)
      RedrawItem(list, *state, *state->Tree->current);
  }
  Notify(list, {static_cast<WORD>(focus ? LBN_SETFOCUS : LBN_KILLFOCUS)});
}

// ---- Items ----

LRESULT HierList_OnAddString(HWND list, const HierAddItem* request,
                             std::optional<uint16_t> position)
{
  if (!request)
    return LB_ERR;
  std::optional<uint16_t> index;
  {
    LockedList state{list};
    if (!state)
      return LB_ERR;
    HierTree& tree = *state->Tree;
    std::optional<ItemRef> parent;
    if (request->ParentLevel) {
      parent = ItemRef{tree.Resolve(request->ParentLevel), request->ParentIndex};
      if (!tree.Exists(*parent))
        return LB_ERR;
    }
    Item item;
    item.hasText = HasTexts(list);
    if (item.hasText) {
      item.text = request->Item.Text ? request->Item.Text : "";
      item.data = reinterpret_cast<ULONG_PTR>(request->Item.Text);
    } else {
      item.data = request->Item.Data;
    }
    const ULONG_PTR measured = item.hasText ? 0 : item.data;
    const int depth = parent ? tree.Depth(*parent) + 1 : 0;
    index = tree.Add(parent, std::move(item), position);
    if (index) {
      const ItemRef added{parent ? tree.Get(*parent)->child : tree.Root(), *index};
      Item& stored = *tree.Get(added);
      stored.height = state->ItemHeight;
      if (IsVariable(list))
        stored.height = std::max<uint16_t>(
            Measure(list, *state, added, depth,
                    stored.hasText ? reinterpret_cast<ULONG_PTR>(stored.text.c_str()) : measured),
            1);
      UpdateScrollRange(list, *state);
      Repaint(list);
    }
  }
  if (!index) {
    Notify(list, {static_cast<WORD>(LBN_ERRSPACE)});
    return LB_ERRSPACE;
  }
  return *index;
}

LRESULT HierList_OnDeleteString(HWND list, WPARAM index, uint16_t level)
{
  LockedList state{list};
  if (!state || !state->Tree->Remove(Named(*state->Tree, level, index)))
    return LB_ERR;
  UpdateScrollRange(list, *state);
  Repaint(list);
  return 0;
}

void HierList_OnResetContent(HWND list)
{
  LockedList state{list};
  if (!state)
    return;
  state->Tree->Clear();
  state->TopIndex = 0;
  state->MaximumTop = 0;
  if (state->HasScrollBar) {
    SetScrollRange(list, SB_VERT, 0, 0, FALSE);
    SetScrollPos(list, SB_VERT, 0, TRUE);
  }
  Repaint(list);
}

LRESULT HierList_OnGetCount(HWND list, uint16_t level)
{
  LockedList state{list};
  return state ? state->Tree->Count(state->Tree->Resolve(level)) : 0;
}

LRESULT HierList_OnGetText(HWND list, const HierGetText* request, bool copy)
{
  LockedList state{list};
  if (!state || !request)
    return LB_ERR;
  const Item* item = state->Tree->Get(Named(*state->Tree, request->Level, request->Index));
  if (!item)
    return LB_ERR;
  if (copy && request->Buffer) {
    if (item->hasText) {
      std::memcpy(request->Buffer, item->text.c_str(), item->text.size() + 1);
    } else {
      const auto data = static_cast<uint32_t>(item->data);
      std::memcpy(request->Buffer, &data, sizeof data);
    }
  }
  return item->hasText ? static_cast<LRESULT>(item->text.size()) : 0;
}

LRESULT HierList_OnGetItemData(HWND list, WPARAM index, uint16_t level)
{
  LockedList state{list};
  const Item* item = state ? state->Tree->Get(Named(*state->Tree, level, index)) : nullptr;
  return item ? static_cast<LRESULT>(item->data) : LB_ERR;
}

LRESULT HierList_OnSetItemData(HWND list, const HierItemData* request)
{
  LockedList state{list};
  Item* item = state && request
                   ? state->Tree->Get(Named(*state->Tree, request->Level, request->Index))
                   : nullptr;
  if (!item)
    return LB_ERR;
  item->data = request->Data;
  return request->Data;
}

// ---- Searching ----

LRESULT HierList_OnFindString(HWND list, bool subLevels, HierFind* request, bool exact)
{
  if (!request)
    return LB_ERR;
  LockedList state{list};
  if (!state)
    return LB_ERR;
  const bool sorted = Has(list, HLBS_SORT);
  const std::string text = HasTexts(list) && request->Item.Text ? request->Item.Text : "";
  const uint32_t value = request->Item.Data;
  const auto match = [&](const Item& item, ItemRef ref) {
    if (item.hasText)
      return exact ? hier::CompareFolded(item.text, text) == 0
                   : hier::StartsWithFolded(item.text, text);
    if (!sorted)
      return static_cast<uint32_t>(item.data) == value;
    COMPAREITEMSTRUCT compare{ODT_LISTBOX, IdOf(list), list,      static_cast<UINT>(-1),
                              value,       ref.index,  item.data, 0};
    return SendMessage(GetParent(list), WM_COMPAREITEM, IdOf(list),
                       reinterpret_cast<LPARAM>(&compare)) == 0;
  };
  const auto found = state->Tree->FindIf(request->Level, request->StartIndex, subLevels, match);
  if (!found)
    return LB_ERR;
  request->Level = found->level;
  request->StartIndex = found->index;
  return 0;
}

// ---- Selection ----

LRESULT HierList_OnSetCurSel(HWND list, WPARAM index, uint16_t level);

LRESULT HierList_OnSetSel(HWND list, bool selected, uint16_t index, uint16_t level)
{
  if (!Has(list, HLBS_MULTIPLESEL)) {
    if (index == hier::kAllItems)
      return LB_ERR;
    if (selected)
      return HierList_OnSetCurSel(list, index, level);
    LockedList state{list};
    if (!state)
      return LB_ERR;
    const ItemRef ref = Named(*state->Tree, level, index);
    if (Item* item = state->Tree->Get(ref)) {
      item->selected = false;
      if (state->Tree->current == ref)
        state->Tree->current.reset();
      RedrawItem(list, *state, ref);
    }
    return 0;
  }
  LockedList state{list};
  if (!state)
    return LB_ERR;
  const ItemRef ref = Named(*state->Tree, level, index);
  if (index == hier::kAllItems) {
    SetFlagOfLevel(*state->Tree, ref.level, selected);
    Repaint(list);
  } else if (Item* item = state->Tree->Get(ref)) {
    item->selected = selected;
    RedrawItem(list, *state, ref);
  }
  return 0;
}

// Makes the item the current one and shows it: its collapsed ancestors are
// expanded, and the list scrolls so that it is the first row when it is
// not among the rows shown. With multiple selection it only sets the item's
// flag, as LB_SETSEL does.
LRESULT HierList_OnSetCurSel(HWND list, WPARAM index, uint16_t level)
{
  if (Has(list, HLBS_MULTIPLESEL))
    return HierList_OnSetSel(list, true, static_cast<uint16_t>(index), level);
  if (static_cast<uint16_t>(index) == hier::kAllItems)
    return LB_ERR;
  std::vector<WORD> notes;
  {
    LockedList state{list};
    if (!state)
      return LB_ERR;
    HierTree& tree = *state->Tree;
    const ItemRef ref = Named(tree, level, index);
    Item* item = tree.Get(ref);
    if (!item)
      return LB_ERR;
    if (tree.current && tree.current != ref) {
      tree.Get(*tree.current)->selected = false;
      RedrawItem(list, *state, *tree.current);
    }
    tree.current = ref;
    item->selected = true;
    ExpandAncestors(*state, ref, notes);
    UpdateScrollRange(list, *state);
    const uint32_t row = tree.RowOf(ref);
    if (notes.empty())
      RedrawItem(list, *state, ref);
    else
      Repaint(list);
    if (row < state->TopIndex || row >= state->TopIndex + RowsThatFit(list, *state))
      ScrollTo(list, *state, row);
  }
  Notify(list, notes);
  return 0;
}

LRESULT HierList_OnSelectString(HWND list, bool subLevels, HierFind* request)
{
  if (HierList_OnFindString(list, subLevels, request, false) != 0)
    return LB_ERR;
  if (Has(list, HLBS_MULTIPLESEL))
    return HierList_OnSetSel(list, true, request->StartIndex, request->Level);
  return HierList_OnSetCurSel(list, request->StartIndex, request->Level);
}

LRESULT HierList_OnGetSel(HWND list, WPARAM index, uint16_t level)
{
  LockedList state{list};
  const Item* item = state ? state->Tree->Get(Named(*state->Tree, level, index)) : nullptr;
  return item ? (item->selected ? 1 : 0) : LB_ERR;
}

LRESULT HierList_OnGetCurSel(HWND list, uint16_t* level)
{
  LockedList state{list};
  if (!state || !state->Tree->current)
    return LB_ERR;
  if (level)
    *level = state->Tree->current->level;
  return state->Tree->current->index;
}

// LB_GETSELCOUNT (no array) and LB_GETSELITEMS: the selected items of the
// whole tree, an item before its sub-items.
LRESULT HierList_OnGetSelItems(HWND list, size_t maximum, HierItemName* pairs)
{
  LockedList state{list};
  if (!state || !Has(list, HLBS_MULTIPLESEL) || !state->Tree->Root())
    return LB_ERR;
  size_t stored = 0;
  if (maximum == 0)
    return 0;
  state->Tree->Walk([&](const Item& item, ItemRef ref) {
    if (item.selected) {
      if (pairs)
        pairs[stored] = {ref.level, ref.index};
      ++stored;
    }
    return stored < maximum;
  });
  return static_cast<LRESULT>(stored);
}

LRESULT HierList_OnSelItemRange(HWND list, bool selected, uint16_t first, uint16_t last)
{
  LockedList state{list};
  if (!state || !Has(list, HLBS_MULTIPLESEL) || !state->Tree->Root())
    return LB_ERR;
  if (last < first)
    std::swap(first, last);
  if (first >= state->Tree->VisibleCount())
    return LB_ERR;
  uint32_t row = first;
  for (auto item = state->Tree->ItemAtRow(first); item && row < last;
       item = state->Tree->NextRow(*item), ++row)
    state->Tree->Get(*item)->selected = selected;
  Repaint(list);
  return 0;
}

// ---- Rows ----

LRESULT HierList_OnGetTopIndex(HWND list, HierItemName* first)
{
  LockedList state{list};
  if (!state)
    return LB_ERR;
  if (first) {
    const auto row = state->Tree->ItemAtRow(state->TopIndex);
    *first = row ? HierItemName{row->level, row->index} : HierItemName{0, 0};
  }
  return static_cast<LRESULT>(state->TopIndex);
}

LRESULT HierList_OnSetTopIndex(HWND list, WPARAM index, uint16_t level)
{
  std::vector<WORD> notes;
  {
    LockedList state{list};
    if (!state || !state->Tree->Root())
      return LB_ERR;
    const ItemRef ref = Named(*state->Tree, level, index);
    if (!state->Tree->Exists(ref))
      return LB_ERR;
    ExpandAncestors(*state, ref, notes);
    UpdateScrollRange(list, *state);
    const uint32_t top = std::min(state->Tree->RowOf(ref), state->MaximumTop);
    if (!notes.empty() || top != state->TopIndex) {
      state->TopIndex = top;
      UpdateScrollRange(list, *state);
      Repaint(list);
    }
  }
  Notify(list, notes);
  return 0;
}

LRESULT HierList_OnGetItemRect(HWND list, HierItemRect* request)
{
  LockedList state{list};
  if (!state || !request)
    return LB_ERR;
  const ItemRef ref = Named(*state->Tree, request->Level, request->Index);
  const auto row = ShownRowOf(list, *state, ref);
  if (!row)
    return LB_ERR;
  *request = {request->Level,
              request->Index,
              0,
              static_cast<int16_t>(row->top),
              static_cast<int16_t>(state->ClientWidth),
              static_cast<int16_t>(row->bottom),
              static_cast<uint16_t>(state->Tree->Depth(ref))};
  return 0;
}

LRESULT HierList_OnSetItemHeight(HWND list, int height, const HierItemName* name)
{
  if (height < 1)
    return LB_ERR;
  LockedList state{list};
  if (!state)
    return LB_ERR;
  uint16_t* target = &state->ItemHeight;
  if (name) {
    Item* item = state->Tree->Get(Named(*state->Tree, name->Level, name->Index));
    if (!item || !IsVariable(list))
      return LB_ERR;
    target = &item->height;
  }
  if (*target != height) {
    *target = static_cast<uint16_t>(height);
    UpdateScrollRange(list, *state);
    Repaint(list);
  }
  return height;
}

LRESULT HierList_OnGetItemHeight(HWND list, const HierItemName* name)
{
  LockedList state{list};
  if (!state)
    return LB_ERR;
  if (!name)
    return state->ItemHeight;
  const Item* item = state->Tree->Get(Named(*state->Tree, name->Level, name->Index));
  return item && IsVariable(list) ? item->height : LB_ERR;
}

// ---- Expanding and collapsing ----

// HLM_EXPAND, HLM_COLLAPSE, HLM_COLLAPSEALL.
void HierList_OnExpand(HWND list, uint16_t level, uint16_t index, bool expand)
{
  LockedList state{list};
  if (!state)
    return;
  const ItemRef ref = Named(*state->Tree, level, index);
  if (expand)
    state->Tree->Expand(ref);
  else
    state->Tree->Collapse(ref);
  UpdateScrollRange(list, *state);
  Repaint(list);
}

void HierList_OnCollapseAll(HWND list)
{
  LockedList state{list};
  if (!state)
    return;
  state->Tree->CollapseAll();
  UpdateScrollRange(list, *state);
  Repaint(list);
}

LRESULT HierList_OnGetChild(HWND list, WPARAM index, uint16_t level)
{
  LockedList state{list};
  if (!state)
    return 0;
  if (level == 0)
    return state->Tree->Root();
  const Item* item = state->Tree->Get(Named(*state->Tree, level, index));
  return item ? item->child : 0;
}

void HierList_OnSetBitmaps(HWND list, HBITMAP mask, HBITMAP picture)
{
  LockedList state{list};
  if (!state)
    return;
  FreeBitmaps(*state);
  state->FolderMask = mask;
  state->FolderPicture = picture;
  Repaint(list);
}

void HierList_OnRefresh(HWND list)
{
  LockedList state{list};
  if (!state)
    return;
  UpdateScrollRange(list, *state);
  Repaint(list);
}

// ---- Scrolling ----

void HierList_OnVScroll(HWND list, int code, uint32_t position)
{
  LockedList state{list};
  if (!state)
    return;
  const uint32_t top = state->TopIndex;
  const uint32_t rows = state->ItemHeight ? state->ClientHeight / state->ItemHeight : 0;
  const bool variable = IsVariable(list);
  switch (code) {
    case SB_LINEUP:
      if (top == 0)
        MessageBeep(MB_ICONEXCLAMATION);
      else
        ScrollTo(list, *state, top - 1);
      break;
    case SB_LINEDOWN:
      if (top >= state->MaximumTop)
        MessageBeep(MB_ICONEXCLAMATION);
      else
        ScrollTo(list, *state, top + 1);
      break;
    case SB_PAGEUP:
      if (variable)
        break;
      if (top == 0)
        MessageBeep(MB_ICONEXCLAMATION);
      else
        ScrollTo(list, *state, top > rows ? top - rows : 0);
      break;
    case SB_PAGEDOWN: {
      const uint32_t step = variable ? RowsThatFit(list, *state) : rows;
      if (top >= state->MaximumTop || step == 0)
        MessageBeep(MB_ICONEXCLAMATION);
      else
        ScrollTo(list, *state, top + step);
      break;
    }
    case SB_THUMBTRACK:
      ScrollTo(list, *state, position);
      break;
    case SB_TOP:
      ScrollTo(list, *state, 0);
      break;
    case SB_BOTTOM:
      ScrollTo(list, *state, state->MaximumTop);
      break;
    case SB_ENDSCROLL:
      if (state->HasScrollBar)
        SetScrollPos(list, SB_VERT, static_cast<int>(state->TopIndex), TRUE);
      break;
    default:
      break;
  }
}

// ---- Keyboard ----

// The one-character search text of a letter or digit key; 0 for other keys.
char SearchCharacter(WPARAM key)
{
  if (key >= 'A' && key <= 'Z')
    return static_cast<char>(key);
  if (key >= '0' && key <= '9')
    return static_cast<char>(key);
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
    return static_cast<char>('0' + (key - VK_NUMPAD0));
  return 0;
}

// The row before or after the current item; for no current item the first
// row. None (a beep) past the ends.
std::optional<ItemRef> RowFromCurrent(HWND list, bool down)
{
  LockedList state{list};
  if (!state)
    return std::nullopt;
  const HierTree& tree = *state->Tree;
  if (!tree.current)
    return tree.ItemAtRow(state->TopIndex);
  return down ? tree.NextRow(*tree.current) : tree.PreviousRow(*tree.current);
}

LRESULT HierList_OnKeyDown(HWND list, WPARAM key, LPARAM lParam)
{
  if (IsSystemKey(key))
    return DefWindowProc(list, WM_KEYDOWN, key, lParam);
  if (key == VK_TAB && MoveFocusByTab(list))
    return 0;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0) {
    MessageBeep(MB_ICONHAND);
    return 0;
  }
  if (const char c = SearchCharacter(key)) {
    const char text[2] = {c, 0};
    HierFind find{0, hier::kAllItems, {}};
    find.Item.Text = text;
    HierList_OnSelectString(list, true, &find);
    return 0;
  }
  switch (key) {
    case VK_PRIOR:
      HierList_OnVScroll(list, SB_PAGEUP, 0);
      break;
    case VK_NEXT:
      HierList_OnVScroll(list, SB_PAGEDOWN, 0);
      break;
    case VK_UP:
    case VK_DOWN:
      if (const auto row = RowFromCurrent(list, key == VK_DOWN))
        HierList_OnSetCurSel(list, row->index, row->level);
      else
        MessageBeep(MB_ICONHAND);
      break;
    default:
      break;
  }
  return 0;
}

// ---- Mouse ----

void HierList_OnLButtonDown(HWND list, int y)
{
  std::vector<WORD> notes;
  {
    LockedList state{list};
    if (!state)
      return;
    SetCapture(list);
    state->ButtonHeld = true;
    HierTree& tree = *state->Tree;
    if (const auto hit = ItemAtPoint(list, *state, y)) {
      Item& item = *tree.Get(*hit);
      if (Has(list, HLBS_MULTIPLESEL)) {
        item.selected = !item.selected;
      } else {
        const bool wasSelected = item.selected;
        if (tree.current && tree.current != hit)
          tree.Get(*tree.current)->selected = false;
        tree.current = hit;
        item.selected = true;
        if (!wasSelected)
          notes.push_back(LBN_SELCHANGE);
      }
      Repaint(list);
    }
  }
  SetFocus(list);
  Notify(list, notes);
}

void HierList_OnMouseMove(HWND list, int y)
{
  {
    LockedList state{list};
    if (!state || !state->ButtonHeld || Has(list, HLBS_MULTIPLESEL))
      return;
    HierTree& tree = *state->Tree;
    const auto hit = ItemAtPoint(list, *state, y);
    if (!hit || hit == tree.current)
      return;
    if (tree.current)
      tree.Get(*tree.current)->selected = false;
    tree.current = hit;
    tree.Get(*hit)->selected = true;
    Repaint(list);
  }
  Notify(list, {LBN_SELCHANGE});
}

void HierList_OnLButtonUp(HWND list)
{
  LockedList state{list};
  if (state)
    state->ButtonHeld = false;
  ReleaseCapture();
}

void HierList_OnLButtonDblClk(HWND list, int y)
{
  std::vector<WORD> notes;
  {
    LockedList state{list};
    if (!state)
      return;
    const auto hit = ItemAtPoint(list, *state, y);
    if (!hit)
      return;
    if (state->Tree->Get(*hit)->expanded) {
      state->Tree->Collapse(*hit);
      notes.push_back(HLN_COLLAPSED);
    } else {
      state->Tree->Expand(*hit);
      notes.push_back(HLN_EXPANDED);
    }
    UpdateScrollRange(list, *state);
    Repaint(list);
  }
  notes.push_back(LBN_DBLCLK);
  Notify(list, notes);
}

uint16_t Low(LPARAM lParam)
{
  return LOWORD(lParam);
}

uint16_t High(LPARAM lParam)
{
  return HIWORD(lParam);
}

template <class T>
T* Record(LPARAM lParam)
{
  return reinterpret_cast<T*>(lParam);
}

}  // namespace

extern "C" LRESULT CALLBACK ZELTHIERLISTWINFN(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_CREATE:
      return HierList_OnCreate(list, *Record<CREATESTRUCT>(lParam));
    case WM_DESTROY:
      HierList_OnDestroy(list);
      return 0;
    case WM_SIZE:
      HierList_OnSize(list, Low(lParam), High(lParam));
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      HierList_OnFocus(list, message == WM_SETFOCUS);
      return 0;
    case WM_PAINT:
      HierList_OnPaint(list);
      return 0;
    case WM_SETFONT:
      HierList_OnSetFont(list, reinterpret_cast<HFONT>(wParam), Low(lParam) != 0);
      return 0;
    case WM_GETFONT:
      return HierList_OnGetFont(list);
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      return HierList_OnKeyDown(list, wParam, lParam);
    case WM_VSCROLL:
      HierList_OnVScroll(list, LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_LBUTTONDOWN:
      HierList_OnLButtonDown(list, static_cast<short>(High(lParam)));
      return 0;
    case WM_MOUSEMOVE:
      HierList_OnMouseMove(list, static_cast<short>(High(lParam)));
      return 0;
    case WM_LBUTTONUP:
      HierList_OnLButtonUp(list);
      return 0;
    case WM_LBUTTONDBLCLK:
      HierList_OnLButtonDblClk(list, static_cast<short>(High(lParam)));
      return 0;
    case LB_ADDSTRING:
      return HierList_OnAddString(list, Record<const HierAddItem>(lParam), std::nullopt);
    case LB_INSERTSTRING:
      return HierList_OnAddString(list, Record<const HierAddItem>(lParam),
                                  static_cast<uint16_t>(wParam));
    case LB_DELETESTRING:
      return HierList_OnDeleteString(list, wParam, Low(lParam));
    case LB_RESETCONTENT:
      HierList_OnResetContent(list);
      return 0;
    case LB_SETSEL:
      return HierList_OnSetSel(list, wParam != 0, Low(lParam), High(lParam));
    case LB_SETCURSEL:
      return HierList_OnSetCurSel(list, wParam, Low(lParam));
    case LB_GETSEL:
      return HierList_OnGetSel(list, wParam, Low(lParam));
    case LB_GETCURSEL:
      return HierList_OnGetCurSel(list, Record<uint16_t>(lParam));
    case LB_GETTEXT:
    case LB_GETTEXTLEN:
      return HierList_OnGetText(list, Record<const HierGetText>(lParam), message == LB_GETTEXT);
    case LB_GETCOUNT:
      return HierList_OnGetCount(list, Low(lParam));
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      return HierList_OnFindString(list, wParam != 0, Record<HierFind>(lParam),
                                   message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING:
      return HierList_OnSelectString(list, wParam != 0, Record<HierFind>(lParam));
    case LB_GETTOPINDEX:
      return HierList_OnGetTopIndex(list, Record<HierItemName>(lParam));
    case LB_GETSELCOUNT:
      return HierList_OnGetSelItems(list, SIZE_MAX, nullptr);
    case LB_GETSELITEMS:
      return HierList_OnGetSelItems(list, wParam, Record<HierItemName>(lParam));
    case LB_GETHORIZONTALEXTENT: {
      LockedList state{list};
      return state ? state->HorizontalExtent : 0;
    }
    case LB_SETHORIZONTALEXTENT: {
      LockedList state{list};
      if (state)
        state->HorizontalExtent = static_cast<uint16_t>(wParam);
      return 0;
    }
    case LB_SETTOPINDEX:
      return HierList_OnSetTopIndex(list, wParam, Low(lParam));
    case LB_GETITEMRECT:
      return HierList_OnGetItemRect(list, Record<HierItemRect>(lParam));
    case LB_GETITEMDATA:
      return HierList_OnGetItemData(list, wParam, Low(lParam));
    case LB_SETITEMDATA:
      return HierList_OnSetItemData(list, Record<const HierItemData>(lParam));
    case LB_SELITEMRANGE:
      return HierList_OnSelItemRange(list, wParam != 0, Low(lParam), High(lParam));
    case LB_SETITEMHEIGHT:
      return HierList_OnSetItemHeight(list, static_cast<int>(wParam),
                                      Record<const HierItemName>(lParam));
    case LB_GETITEMHEIGHT:
      return HierList_OnGetItemHeight(list, Record<const HierItemName>(lParam));
    case HLM_SETBITMAPS:
      HierList_OnSetBitmaps(list, reinterpret_cast<HBITMAP>(wParam),
                            reinterpret_cast<HBITMAP>(lParam));
      return 0;
    case HLM_REFRESH:
      HierList_OnRefresh(list);
      return 0;
    case HLM_EXPAND:
    case HLM_COLLAPSE:
      HierList_OnExpand(list, Low(lParam), High(lParam), message == HLM_EXPAND);
      return 0;
    case HLM_COLLAPSEALL:
      HierList_OnCollapseAll(list);
      return 0;
    case HLM_GETCHILD:
      return HierList_OnGetChild(list, wParam, Low(lParam));
    default:
      return DefWindowProc(list, message, wParam, lParam);
  }
}
