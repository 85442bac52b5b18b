// The hierarchical list box "ZELTHierList": a list box whose items can have
// sub-items, shown as an indented tree with folder pictures. It answers the
// platform's LB_* messages with their arguments widened to name an item by
// its level and its index within the level, and messages of its own.
//
// A level is named by a 16-bit handle that the control gives out (0 names
// the root level in requests); an item by its level and its index, the order
// in which the items of its level were added, from 0.
#pragma once

#include <windows.h>

#include <cstdint>

inline constexpr char kHierListClassName[] = "ZELTHierList";

// Reserved window bytes of the class; the list keeps its state in a window
// property.
constexpr int kHierListWindowBytes = 0;

// Style bits (the low 16 bits of the window style): HLBS_*, the values of
// the platform's list-box styles plus one.
#include "ZeltccStyles.h"

// Messages of its own, numbered from WM_USER (0x0400).
constexpr UINT HLM_SETBITMAPS = 0x0400 + 36;   // wParam the mask, lParam the picture (HBITMAP)
constexpr UINT HLM_REFRESH = 0x0400 + 37;      // updates the scroll range and repaints
constexpr UINT HLM_EXPAND = 0x0400 + 38;       // lParam low word level, high word index
constexpr UINT HLM_COLLAPSE = 0x0400 + 39;     // lParam low word level, high word index
constexpr UINT HLM_COLLAPSEALL = 0x0400 + 40;  // collapses every root item
constexpr UINT HLM_GETCHILD = 0x0400 + 41;     // wParam index, lParam level: the item's child level

// Notifications of its own, besides LBN_SELCHANGE, LBN_DBLCLK,
// LBN_SETFOCUS, LBN_KILLFOCUS and LBN_ERRSPACE.
constexpr WORD HLN_EXPANDED = 6;   // a double click or making an item visible expanded an item
constexpr WORD HLN_COLLAPSED = 7;  // a double click collapsed an item

// The text of a text item or the value of a data item in a request.
union HierTextOrData {
  const char* Text;  // zero-terminated text
  uint32_t Data;     // the value of a data item
};

// LB_ADDSTRING, LB_INSERTSTRING.
struct HierAddItem {
  uint16_t ParentLevel;  // 0: a root item
  uint16_t ParentIndex;  // the parent item's index in its level
  HierTextOrData Item;
};

// LB_FINDSTRING, LB_FINDSTRINGEXACT, LB_SELECTSTRING.
struct HierFind {
  uint16_t Level;       // 0: the root level; on success the found item's level
  uint16_t StartIndex;  // 0xFFFF: from the first item; on success the found item's index
  HierTextOrData Item;
};

// LB_GETTEXT, LB_GETTEXTLEN.
struct HierGetText {
  uint16_t Level;  // 0: the root level
  uint16_t Index;
  char* Buffer;  // LB_GETTEXT: room for the text, or for a data item's 32-bit value
};

// LB_SETITEMDATA.
struct HierItemData {
  uint16_t Level;  // 0: the root level
  uint16_t Index;
  uint32_t Data;
};

// LB_GETITEMRECT: the item's row and depth, written when it is shown.
struct HierItemRect {
  uint16_t Level;
  uint16_t Index;
  int16_t Left, Top, Right, Bottom;
  uint16_t Depth;  // levels above the item's own
};

// A level and an item index: LB_SETITEMHEIGHT and LB_GETITEMHEIGHT name an
// item with it; LB_GETSELITEMS stores the selected items as these;
// LB_GETTOPINDEX writes the first row's item into one.
struct HierItemName {
  uint16_t Level;
  uint16_t Index;
};

// Sent with WM_MEASUREITEM (lParam) under owner draw: the parent writes the
// row height it wants into Height.
struct HierMeasureItem {
  uint16_t CtlType;  // ODT_LISTBOX
  uint16_t CtlID;
  uint16_t Level;
  uint16_t Index;
  uint16_t Depth;
  uint16_t Width;   // the client width
  uint16_t Height;  // the control's row height
  ULONG_PTR Data;   // the item's data, or its text's address
};

// Sent with WM_DRAWITEM (lParam) for each row under owner draw.
struct HierDrawItem {
  uint16_t CtlType;  // ODT_LISTBOX
  uint16_t CtlID;
  uint16_t Level;
  uint16_t Index;
  uint16_t Depth;
  uint16_t Action;  // ODA_DRAWENTIRE
  uint16_t State;   // ODS_SELECTED, plus ODS_FOCUS while the control has the focus
  HWND Window;
  HDC Dc;
  RECT Rect;       // the row
  ULONG_PTR Data;  // a text item's text, or the item's data
};
