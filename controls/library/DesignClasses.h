// The eight classes the library offers to a dialog editor: what their
// information records say, which style dialog edits them and how its check
// boxes and radio buttons map onto style bits, and their flag texts.
#pragma once

#include <windows.h>

#include <vector>

#include "ControlState.h"
#include "FlagText.h"

// A check box of a style dialog: checked sets `bit`; an inverted one sets it
// when unchecked.
struct StyleCheck {
  int id;
  DWORD bit;
  bool inverted;
};

// A radio button of a style dialog and the bit it sets (0: none).
struct StyleRadio {
  int id;
  DWORD bit;
};

// A group of radio buttons in the order in which a dialog that opens prefers
// their bits; the last one, bit 0, is chosen when no other bit is set.
using StyleRadioGroup = std::vector<StyleRadio>;

struct StyleDialogControls {
  DWORD baseStyle;  // what OK starts from
  bool keepsStyle;  // OK adds to the style as it was, clearing nothing
  bool idNameList;  // field 101 is the button's combo box of id names
  std::vector<StyleCheck> checks;
  std::vector<StyleRadioGroup> radioGroups;
};

struct DesignClass {
  const char* className;
  const char* caption;  // default caption
  WORD width, height;   // default size in dialog units
  DWORD defaultStyle;
  const char* description;  // toolbox text
  WORD toolboxBitmap;       // the library's bitmap
  WORD dialog;              // the style dialog's resource number
  const FlagTable& flags;
  const StyleDialogControls& dialogControls;
};

// In the order of the class list.
enum DesignIndex {
  kDesignButton,
  kDesignNumEdit,
  kDesignDateEdit,
  kDesignDial,
  kDesignXYButton,
  kDesignPercentBar,
  kDesignTimeEdit,
  kDesignHierList,
  kDesignClassCount
};

extern const DesignClass kDesignClasses[kDesignClassCount];

// The controls of every style dialog.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kCaptionField = 100;
constexpr int kIdNameField = 101;
constexpr int kIdNumberField = 102;
// The radio buttons of the button's dialog that choose its id name list.
constexpr int kDefaultButtonRadio = 106;
constexpr int kPushButtonRadio = 107;
constexpr int kIconBarButtonRadio = 108;
// The drop cursor of every class.
constexpr WORD kDropCursor = 100;

// A new zero-filled moveable block of `T` filled by `fill`, handed over
// unlocked, as the dialog editor's blocks are; 0 when there is no memory.
template <typename T, typename Fill>
HGLOBAL NewDesignBlock(Fill fill)
{
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(T));
  if (!block)
    return nullptr;
  if (LockedState<T> record{block})
    fill(*record);
  return block;
}
