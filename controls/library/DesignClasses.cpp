/*
 * Holds the dialog-editor description of the eight classes. Check boxes and radio groups map each
 * style dialog's controls onto style bits. Each kDesignClasses row then ties a class to its
 * default caption, size, style, toolbox text, bitmap, dialog resource, flag table and dialog
 * controls. Rows follow DesignIndex, which the class list and the info functions index by.
 */
#include "DesignClasses.h"

#include "Button.h"
#include "DateEdit.h"
#include "Dial.h"
#include "HierList.h"
#include "NumEdit.h"
#include "PercentBar.h"
#include "TimeEdit.h"
#include "XYButton.h"

namespace {

// The window style check boxes; the dial's and the percent bar's dialogs
// have no tab stop box.
const StyleCheck kVisible = {110, WS_VISIBLE, false};
// Ids 103 to 105 and 110 are the same in every dialog that has these boxes.
const StyleCheck kTabStop = {103, WS_TABSTOP, false};
const StyleCheck kDisabled = {104, WS_DISABLED, false};
const StyleCheck kGroup = {105, WS_GROUP, false};

// The edit fields' common boxes.
const StyleCheck kBorder = {118, NES_BORDER, false};
// These boxes carry NES_ bits. The date and time dialogs list their own DES_ and TES_ bits under
// the same ids 118 and 122 to 124.
const StyleCheck kAutoHScroll = {122, NES_AUTOHSCROLL, false};
const StyleCheck kNoHideSel = {123, NES_NOHIDESEL, false};
const StyleCheck kReadOnly = {124, NES_READONLY, false};

// Only this dialog sets idNameList, making field 101 its combo box of id names. WBS_PUSHBUTTON is
// 0, so its radio comes last and is chosen when neither the default-button nor the icon bit is
// set.
const StyleDialogControls kButtonDialog = {
    0,
    false,
    true,
    {kVisible,
     kTabStop,
     kDisabled,
     kGroup,
     {109, WBS_STATEBUTTON, false},
     {126, WBS_REPEATBUTTON, false}},
    {{{kDefaultButtonRadio, WBS_DEFPUSHBUTTON},
      {kIconBarButtonRadio, WBS_ICONBUTTON},
      {kPushButtonRadio, WBS_PUSHBUTTON}}},
};

// This dialog has two radio groups, alignment and display. In each, the zero bit comes last as the
// fallback: NES_LEFT and NES_NORMAL.
const StyleDialogControls kNumEditDialog = {
    0,
    false,
    false,
    {kVisible,
     kTabStop,
     kDisabled,
     kGroup,
     kBorder,
     {111, NES_ARROWCONTROLS, false},
     kAutoHScroll,
     kNoHideSel,
     kReadOnly},
    {{{120, NES_CENTER}, {121, NES_RIGHT}, {119, NES_LEFT}},
     {{113, NES_FORMATTED}, {115, NES_LEDDISPLAY}, {114, NES_COUNTERDISPLAY}, {112, NES_NORMAL}}},
};

const StyleDialogControls kDateEditDialog = {
    0,
    false,
    false,
    {kVisible,
     kTabStop,
     kDisabled,
     kGroup,
     {118, DES_BORDER, false},
     {125, DES_CALENDARCONTROL, false},
     {122, DES_AUTOHSCROLL, false},
     {123, DES_NOHIDESEL, false},
     {124, DES_READONLY, false}},
    {{{115, DES_LEDDISPLAY}, {114, DES_COUNTERDISPLAY}, {112, DES_NORMAL}}},
};

const StyleDialogControls kTimeEditDialog = {
    0,
    false,
    false,
    {kVisible,
     kTabStop,
     kDisabled,
     kGroup,
     {118, TES_BORDER, false},
     {122, TES_AUTOHSCROLL, false},
     {123, TES_NOHIDESEL, false},
     {124, TES_READONLY, false}},
    {{{115, TES_LEDDISPLAY}, {114, TES_COUNTERDISPLAY}, {112, TES_NORMAL}}},
};

// The dial has no tab stop box and no radio groups.
const StyleDialogControls kDialDialog = {0, false, false, {kVisible, kDisabled, kGroup}, {}};

const StyleDialogControls kXYButtonDialog = {
    0, false, false, {kVisible, kTabStop, kDisabled, kGroup}, {}};

// keepsStyle is set here alone, so the percent bar's OK adds checked bits to its existing style
// and never clears one.
const StyleDialogControls kPercentBarDialog = {0, true, false, {kVisible, kDisabled, kGroup}, {}};

// OK starts from WS_CHILD. Radio 141 carries bit 0 and so selects neither owner-draw bit. Box 132
// is inverted, which sets HLBS_NOINTEGRALHEIGHT when it is unchecked.
const StyleDialogControls kHierListDialog = {
    WS_CHILD,
    false,
    false,
    {kVisible,
     kTabStop,
     kDisabled,
     kGroup,
     {118, WS_BORDER, false},
     {139, WS_VSCROLL, false},
     {140, WS_HSCROLL, false},
     {127, HLBS_NOTIFY, false},
     {128, HLBS_SORT, false},
     {130, HLBS_NOREDRAW, false},
     {129, HLBS_MULTIPLESEL, false},
     {136, HLBS_HASSTRINGS, false},
     {131, HLBS_USETABSTOPS, false},
     {133, HLBS_MULTICOLUMN, false},
     {134, HLBS_WANTKEYBOARDINPUT, false},
     {135, HLBS_EXTENDEDSEL, false},
     {137, HLBS_DISABLENOSCROLL, false},
     {138, HLBS_FOLDERBITMAPS, false},
     {132, HLBS_NOINTEGRALHEIGHT, true}},
    {{{142, HLBS_OWNERDRAWFIXED}, {143, HLBS_OWNERDRAWVARIABLE}, {141, 0}}},
};

}  // namespace

// Fields run: class name, caption, width, height, default style, toolbox text, bitmap, dialog. The
// button row, for example, is 66 by 30 dialog units, visible with a tab stop, bitmap 171 and
// dialog 100. The edit fields have an empty default caption.
const DesignClass kDesignClasses[kDesignClassCount] = {
    {kButtonClassName, "Button", 66, 30, WS_VISIBLE | WS_TABSTOP, "ZELT Push Button", 171, 100,
     kButtonFlags, kButtonDialog},
    {kNumEditClassName, "", 80, 24, WS_VISIBLE | WS_TABSTOP | NES_BORDER | NES_ARROWCONTROLS,
     "ZELT Numeric Edit Control", 173, 101, kNumEditFlags, kNumEditDialog},
    {"ZELTDateEdit", "", 80, 24, WS_VISIBLE | WS_TABSTOP | DES_BORDER | DES_CALENDARCONTROL,
     "ZELT Date Edit Control", 174, 102, kDateEditFlags, kDateEditDialog},
    {kDialClassName, "Dial", 57, 57, WS_VISIBLE | WS_TABSTOP, "ZELT Dial Control", 175, 104,
     kNoFlags, kDialDialog},
    {kXYButtonClassName, "", 29, 29, WS_VISIBLE | WS_TABSTOP, "ZELT X-Y Button", 176, 105, kNoFlags,
     kXYButtonDialog},
    {kPercentBarClassName, "Percent Bar", 300, 50, WS_CHILD | WS_VISIBLE, "ZELT Percent Bar", 177,
     106, kNoFlags, kPercentBarDialog},
    // The time edit's default style has the bit 0x0004, which has no name of
    // its own.
    {"ZELTTimeEdit", "", 80, 24, WS_VISIBLE | WS_TABSTOP | TES_BORDER | 0x0004,
     "ZELT Time Edit Control", 169, 107, kTimeEditFlags, kTimeEditDialog},
    {kHierListClassName, "Hierarchy List", 100, 100,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | HLBS_NOTIFY, "ZELT Hierarchial List Box", 168,
     108, kHierListFlags, kHierListDialog},
};
