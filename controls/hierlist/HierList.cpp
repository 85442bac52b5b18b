// The hierarchical list box's window procedure: its state, the list-box
// messages and its own, painting with the folder pictures, the keyboard,
// scrolling and the mouse.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ControlState.h"
#include "Guard.h"
#include "HierList.h"
#include "HierTree.h"
#include "Library.h"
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

// The tallest row LB_SETITEMHEIGHT takes, as for the platform's list box.
constexpr WPARAM kMaxItemHeight = 255;

// A message that ran out of memory: LBN_ERRSPACE to the parent, and
// LB_ERRSPACE as its result.
constexpr MemoryFailureAnswer kHierListMemoryFailure{static_cast<WORD>(LBN_ERRSPACE), LB_ERRSPACE};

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

// Whole rows of the control's item height in `height` pixels; none while
// there is no item height.
uint32_t WholeRows(int height, uint16_t itemHeight)
{
  return itemHeight && height > 0 ? static_cast<uint32_t>(height) / itemHeight : 0;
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
  return static_cast<uint16_t>(std::clamp<LONG>(size.cy, 1, UINT16_MAX));
}

// Asks the parent for a row height: WM_MEASUREITEM with the record, sent
// with nothing of the list held; the height the parent left in it.
uint16_t Measure(HWND list, HierMeasureItem measure)
{
  SendMessage(GetParent(list), WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
  return measure.Height;
}

// Asks the parent to order two data items: WM_COMPAREITEM, sent with nothing
// of the list held; negative, 0 or positive.
int Compare(HWND list, COMPAREITEMSTRUCT compare)
{
  return static_cast<int>(SendMessage(GetParent(list), WM_COMPAREITEM, compare.CtlID,
                                      reinterpret_cast<LPARAM>(&compare)));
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
    const uint32_t rows = WholeRows(state.ClientHeight, state.ItemHeight);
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
  return LoadBitmap(LibInstance, MAKEINTRESOURCE(id));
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

// The background brush: the parent's answer to WM_CTLCOLORLISTBOX, asked
// with nothing of the list held; null when it gives none.
HBRUSH AskBackground(HWND list, HDC dc)
{
  return reinterpret_cast<HBRUSH>(SendMessage(GetParent(list), WM_CTLCOLORLISTBOX,
                                              reinterpret_cast<WPARAM>(dc),
                                              reinterpret_cast<LPARAM>(list)));
}

// Draws the rows that meet the area with their texts and pictures; the
// bottom of the last row.
int DrawTextRows(HWND list, const HierListState& state, HDC dc, const RECT& area, HBRUSH background,
                 COLORREF textColour)
{
  HDC pictures = CreateCompatibleDC(dc);
  HGDIOBJ oldPicture = SelectObject(pictures, state.FolderMask);
  const int y = ForEachShownRow(list, state, area.bottom, [&](const ShownRow& row) {
    if (row.bottom > area.top) {
      const RECT r = {0, row.top, state.ClientWidth, row.bottom};
      DrawTextRow(dc, state, *state.Tree->Get(row.item), state.Tree->Depth(row.item), r, background,
                  textColour, pictures);
    }
    return true;
  });
  SelectObject(pictures, oldPicture);
  DeleteDC(pictures);
  return y;
}

// The owner-draw record of one row, made while the list is locked.
HierDrawItem DrawRecord(HWND list, const HierListState& state, ItemRef ref, const RECT& row)
{
  const Item& item = *state.Tree->Get(ref);
  return {
      ODT_LISTBOX,
      IdOf(list),
      ref.level,
      ref.index,
      static_cast<uint16_t>(state.Tree->Depth(ref)),
      ODA_DRAWENTIRE,
      static_cast<uint16_t>((item.selected ? ODS_SELECTED : 0) | (state.HasFocus ? ODS_FOCUS : 0)),
      list,
      nullptr,
      row,
      item.hasText ? reinterpret_cast<ULONG_PTR>(item.text.c_str())
                   : static_cast<ULONG_PTR>(item.data)};
}

// Under owner draw the parent draws each row that meets the area with
// WM_DRAWITEM. The parent may change the items meanwhile, so the list holds
// only the row's number between the messages and finds its item afresh
// after each one. The bottom of the last row; nothing when the parent
// destroyed the list.
std::optional<int> DrawOwnerRows(HWND list, HDC dc, const RECT& area)
{
  int y = 0;
  std::optional<ItemRef> item;
  uint64_t removals = 0;
  for (uint32_t k = 0; y < area.bottom; ++k) {
    if (!IsWindow(list))
      return std::nullopt;
    HierDrawItem draw;
    {
      LockedList state{list};
      if (!state)
        return std::nullopt;
      const HierTree& tree = *state->Tree;
      item = item && tree.Removals() == removals ? tree.NextRow(*item)
                                                 : tree.ItemAtRow(state->TopIndex + k);
      removals = tree.Removals();
      if (!item)
        break;
      const RECT row = {0, y, state->ClientWidth, y + RowHeight(list, *state, *tree.Get(*item))};
      y = row.bottom;
      if (row.bottom <= area.top)
        continue;
      draw = DrawRecord(list, *state, *item, row);
    }
    draw.Dc = dc;
    SendMessage(GetParent(list), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
  }
  return y;
}

void HierList_OnPaint(HWND list)
{
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(list, &paint);
  const RECT area = paint.rcPaint;
  // The rows are drawn off the screen and copied in one go: no flicker, and
  // one transfer to the display instead of several per row.
  const int width = std::max<LONG>(area.right, 1);
  const int height = std::max<LONG>(area.bottom, 1);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ oldCanvas = SelectObject(dc, canvas);
  HGDIOBJ oldFont = nullptr;
  if (LockedList state{list})
    oldFont = SelectObject(dc, state->Font ? state->Font : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  HBRUSH own = nullptr;
  HBRUSH background = AskBackground(list, dc);
  if (!background)
    background = own = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  const COLORREF textColour = GetTextColor(dc);

  std::optional<int> bottom;
  if (IsOwnerDrawn(list)) {
    bottom = DrawOwnerRows(list, dc, area);
  } else if (LockedList state{list}) {
    bottom = DrawTextRows(list, *state, dc, area, background, textColour);
  }
  bool drawScrollBar = false;
  if (LockedList state{list}; state && bottom) {
    // Below the last row, the rest of the area.
    const RECT rest = {0, *bottom, std::max<LONG>(state->ClientWidth, area.right),
                       std::max<LONG>(*bottom, area.bottom)};
    FillRect(dc, &rest, background);
    BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, dc,
           area.left, area.top, SRCCOPY);
    drawScrollBar = state->ScrollBarStale;
    state->ScrollBarStale = false;
  }
  if (own)
    DeleteObject(own);
  if (oldFont)
    SelectObject(dc, oldFont);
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
  auto tree = std::make_unique<HierTree>((create.style & HLBS_SORT) != 0);
  const bool created =
      CreateState<HierListState>(list, kHierListStatePlace, [&](HierListState& state) {
        state.Tree = tree.release();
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
  // The parent may change the control's row height: a record of level 0,
  // index 0, depth 0 and width 0 with the height of "A".
  HierMeasureItem measure{ODT_LISTBOX, IdOf(list), 0, 0, 0, 0, 0, 0};
  if (LockedList state{list}) {
    if (state->HasScrollBar)
      SetScrollRange(list, SB_VERT, 0, 0, FALSE);
    measure.Height = state->ItemHeight;
  }
  const uint16_t height = Measure(list, measure);
  LockedList state{list};
  if (!state)
    return -1;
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
  if (!(style & (HLBS_NOINTEGRALHEIGHT | HLBS_OWNERDRAWVARIABLE)) &&
      height != static_cast<int>(WholeRows(height, state->ItemHeight) * state->ItemHeight)) {
    // Whole rows plus the frame around the client area: a border, an edge
    // (a dialog gives one for a border) and a horizontal scroll bar.
    RECT window;
    GetWindowRect(list, &window);
    const int frame = window.bottom - window.top - height;
    const int windowHeight =
        static_cast<int>(WholeRows(height, state->ItemHeight) * state->ItemHeight) + frame;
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

// Gives a new item of a variable-height list the height its parent asks
// for. The parent may change the items meanwhile: the item is named by its
// level and index only, and keeps the control's item height when the parent
// removed items before it answered.
void MeasureAdded(HWND list, ItemRef added, HierMeasureItem measure, uint64_t removals)
{
  const uint16_t height = Measure(list, measure);
  if (!IsWindow(list))
    return;
  LockedList state{list};
  if (!state || state->Tree->Removals() != removals)
    return;
  if (Item* item = state->Tree->Get(added)) {
    item->height = std::max<uint16_t>(height, 1);
    UpdateScrollRange(list, *state);
    Repaint(list);
  }
}

// Puts a new data item of a sorted list in its place among its level's
// display positions, asking the parent to compare it with the items there
// (a binary search; equal items stay before it). The list holds positions
// only while the parent answers and looks at the level afresh after each
// answer; when the parent changed the items meanwhile, the item stays
// where it is.
void SortInByParent(HWND list, ItemRef added, uint64_t removals)
{
  uint32_t low = 0;
  uint32_t high = 0;  // the place lies in [low, high]; high: the item's own, the last
  uint64_t changes = 0;
  if (LockedList state{list}; state && state->Tree->Removals() == removals) {
    high = state->Tree->PositionOf(added);
    changes = state->Tree->Changes();
  }
  while (low < high) {
    const uint32_t middle = (low + high) / 2;
    COMPAREITEMSTRUCT compare{};
    {
      LockedList state{list};
      if (!state || state->Tree->Changes() != changes)
        return;
      const HierTree& tree = *state->Tree;
      const uint16_t other = tree.IndexAt(added.level, static_cast<uint16_t>(middle));
      compare = {ODT_LISTBOX,
                 IdOf(list),
                 list,
                 added.index,
                 tree.Get(added)->data,
                 other,
                 tree.Get({added.level, other})->data,
                 0};
    }
    if (Compare(list, compare) < 0)
      high = middle;
    else
      low = middle + 1;
    if (!IsWindow(list))
      return;
  }
  LockedList state{list};
  if (state && state->Tree->Changes() == changes) {
    state->Tree->Place(added, static_cast<uint16_t>(low));
    Repaint(list);
  }
}

LRESULT HierList_OnAddString(HWND list, const HierAddItem* request,
                             std::optional<uint16_t> position)
{
  if (!request)
    return LB_ERR;
  Item item;
  item.hasText = HasTexts(list);
  if (item.hasText) {
    item.text = request->Item.Text ? request->Item.Text : "";
    item.data = reinterpret_cast<ULONG_PTR>(request->Item.Text);
  } else {
    item.data = request->Item.Data;
  }
  // A sorted list orders its data items by asking the parent, once the item
  // is in; texts, and data without a parent, it orders itself.
  const bool sorted = Has(list, HLBS_SORT);
  const bool parentOrders = sorted && !item.hasText && GetParent(list);
  if (sorted)
    position = parentOrders ? std::optional<uint16_t>(hier::kAllItems) : std::nullopt;
  std::optional<ItemRef> added;
  HierMeasureItem measure{};
  uint64_t removals = 0;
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
    const int depth = parent ? tree.Depth(*parent) + 1 : 0;
    if (const auto index = tree.Add(parent, std::move(item), position)) {
      added = ItemRef{parent ? tree.Get(*parent)->child : tree.Root(), *index};
      Item& stored = *tree.Get(*added);
      stored.height = state->ItemHeight;
      measure = {ODT_LISTBOX,
                 IdOf(list),
                 added->level,
                 added->index,
                 static_cast<uint16_t>(depth),
                 state->ClientWidth,
                 state->ItemHeight,
                 stored.hasText ? reinterpret_cast<ULONG_PTR>(stored.text.c_str())
                                : static_cast<ULONG_PTR>(stored.data)};
      removals = tree.Removals();
      UpdateScrollRange(list, *state);
      Repaint(list);
    }
  }
  if (!added) {
    Notify(list, {static_cast<WORD>(LBN_ERRSPACE)});
    return LB_ERRSPACE;
  }
  if (IsVariable(list))
    MeasureAdded(list, *added, measure, removals);
  if (parentOrders && IsWindow(list))
    SortInByParent(list, *added, removals);
  return added->index;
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

// Whether a text item matches the search text: its beginning, or with
// `exact` its whole text, letters folded.
bool TextMatches(const Item& item, const std::string& text, bool exact)
{
  return exact ? hier::CompareFolded(item.text, text) == 0
               : hier::StartsWithFolded(item.text, text);
}

// The search of a sorted list of data items: the parent compares the value
// with each item in turn (WM_COMPAREITEM, first id −1). The list holds the
// search order's positions only while the parent answers; when the parent
// removed items meanwhile, the search ends without a match.
std::optional<ItemRef> FindByParent(HWND list, bool subLevels, const HierFind& request,
                                    const std::string& text, bool exact)
{
  std::vector<ItemRef> order;
  uint64_t removals = 0;
  if (LockedList state{list}) {
    order = state->Tree->SearchOrder(request.Level, request.StartIndex, subLevels);
    removals = state->Tree->Removals();
  }
  for (const ItemRef ref : order) {
    COMPAREITEMSTRUCT compare{};
    {
      LockedList state{list};
      if (!state || state->Tree->Removals() != removals)
        return std::nullopt;
      const Item& item = *state->Tree->Get(ref);
      if (item.hasText) {
        if (TextMatches(item, text, exact))
          return ref;
        continue;
      }
      compare = {ODT_LISTBOX,       IdOf(list), list,      static_cast<UINT>(-1),
                 request.Item.Data, ref.index,  item.data, 0};
    }
    const bool equal = Compare(list, compare) == 0;
    if (!IsWindow(list))
      return std::nullopt;
    if (equal) {
      LockedList state{list};
      return state && state->Tree->Removals() == removals ? std::optional<ItemRef>(ref)
                                                          : std::nullopt;
    }
  }
  return std::nullopt;
}

LRESULT HierList_OnFindString(HWND list, bool subLevels, HierFind* request, bool exact)
{
  if (!request)
    return LB_ERR;
  const std::string text = HasTexts(list) && request->Item.Text ? request->Item.Text : "";
  std::optional<ItemRef> found;
  if (Has(list, HLBS_SORT) && !HasTexts(list)) {
    found = FindByParent(list, subLevels, *request, text, exact);
  } else if (LockedList state{list}) {
    const uint32_t value = request->Item.Data;
    found = state->Tree->FindIf(request->Level, request->StartIndex, subLevels,
                                [&](const Item& item, ItemRef) {
                                  return item.hasText ? TextMatches(item, text, exact)
                                                      : static_cast<uint32_t>(item.data) == value;
                                });
  }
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

// A height the rows cannot take (below 1, above 255) is refused, so the
// control's item height is never 0.
LRESULT HierList_OnSetItemHeight(HWND list, WPARAM height, const HierItemName* name)
{
  if (height < 1 || height > kMaxItemHeight)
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
  return static_cast<LRESULT>(height);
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

// The thumb's position while it is dragged. The message carries only 16
// bits of it; the scroll bar's own tracking position has all 32. A position
// whose low 16 bits differ from the tracking position's was sent by a
// program, not by a drag, and is taken as it comes.
uint32_t ThumbPosition(HWND list, uint16_t reported)
{
  SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
  if (GetScrollInfo(list, SB_VERT, &info) && info.nTrackPos >= 0 &&
      static_cast<uint16_t>(info.nTrackPos) == reported)
    return static_cast<uint32_t>(info.nTrackPos);
  return reported;
}

void HierList_OnVScroll(HWND list, int code, uint16_t position)
{
  LockedList state{list};
  if (!state)
    return;
  const uint32_t top = state->TopIndex;
  const uint32_t rows = WholeRows(state->ClientHeight, state->ItemHeight);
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
      ScrollTo(list, *state, ThumbPosition(list, position));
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
  // The capture first: the window that had it hears of its loss before the
  // list holds anything.
  SetCapture(list);
  std::vector<WORD> notes;
  {
    LockedList state{list};
    if (!state)
      return;
    state->ButtonHeld = GetCapture() == list;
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

// The mouse was taken away (another window captured it, or the system
// cancelled the drag): the drag ends, so moving the pointer over the list
// selects nothing more.
void HierList_OnMouseLost(HWND list)
{
  if (LockedList state{list})
    state->ButtonHeld = false;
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

static LRESULT HierListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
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
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      HierList_OnMouseLost(list);
      return DefWindowProc(list, message, wParam, lParam);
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
      return HierList_OnSetItemHeight(list, wParam, Record<const HierItemName>(lParam));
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

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTHIERLISTWINFN(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
  return GuardedWindowProc(HierListProcedure, list, message, wParam, lParam,
                           kHierListMemoryFailure);
}
