/*
 * Maps style names to values and style values back to script text. FindName binary-searches the
 * sorted Windows name table, then scans the library's table. The Statement table holds each
 * control statement's keyword, class and styles, and every public lookup by kind goes through
 * StatementOf. StyleText writes a value as terms relative to a base. It picks field tables by
 * owner and class, and AddFieldTerms writes a NOT of the old name and the new name for each field
 * that differs. It then writes the uncovered leftover bits in hex and records in HeadersUsed which
 * headers the names need.
 */
#include "StyleNames.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "ZeltccStyles.h"

namespace {

// Entry of the name tables; FindName's lower_bound needs kWindowsNames kept sorted in
// std::string::compare order, so an entry placed out of order can be missed.
struct NamedValue {
  const char* name;
  uint32_t value;
};

// The names <windows.h> gives a resource script for dialogs: window, dialog,
// control-class and extended styles and the standard dialog ids, with the
// values of the mingw-w64 headers as the resource compiler sees them.
// Sorted by name.
const NamedValue kWindowsNames[] = {
    {"BS_3STATE", 0x00000005},
    {"BS_AUTO3STATE", 0x00000006},
    {"BS_AUTOCHECKBOX", 0x00000003},
    {"BS_AUTORADIOBUTTON", 0x00000009},
    {"BS_BITMAP", 0x00000080},
    {"BS_BOTTOM", 0x00000800},
    {"BS_CENTER", 0x00000300},
    {"BS_CHECKBOX", 0x00000002},
    {"BS_COMMANDLINK", 0x0000000E},
    {"BS_DEFCOMMANDLINK", 0x0000000F},
    {"BS_DEFPUSHBUTTON", 0x00000001},
    {"BS_DEFSPLITBUTTON", 0x0000000D},
    {"BS_FLAT", 0x00008000},
    {"BS_GROUPBOX", 0x00000007},
    {"BS_ICON", 0x00000040},
    {"BS_LEFT", 0x00000100},
    {"BS_LEFTTEXT", 0x00000020},
    {"BS_MULTILINE", 0x00002000},
    {"BS_NOTIFY", 0x00004000},
    {"BS_OWNERDRAW", 0x0000000B},
    {"BS_PUSHBOX", 0x0000000A},
    {"BS_PUSHBUTTON", 0x00000000},
    {"BS_PUSHLIKE", 0x00001000},
    {"BS_RADIOBUTTON", 0x00000004},
    {"BS_RIGHT", 0x00000200},
    {"BS_RIGHTBUTTON", 0x00000020},
    {"BS_SPLITBUTTON", 0x0000000C},
    {"BS_TEXT", 0x00000000},
    {"BS_TOP", 0x00000400},
    {"BS_TYPEMASK", 0x0000000F},
    {"BS_USERBUTTON", 0x00000008},
    {"BS_VCENTER", 0x00000C00},
    {"CBS_AUTOHSCROLL", 0x00000040},
    {"CBS_DISABLENOSCROLL", 0x00000800},
    {"CBS_DROPDOWN", 0x00000002},
    {"CBS_DROPDOWNLIST", 0x00000003},
    {"CBS_HASSTRINGS", 0x00000200},
    {"CBS_LOWERCASE", 0x00004000},
    {"CBS_NOINTEGRALHEIGHT", 0x00000400},
    {"CBS_OEMCONVERT", 0x00000080},
    {"CBS_OWNERDRAWFIXED", 0x00000010},
    {"CBS_OWNERDRAWVARIABLE", 0x00000020},
    {"CBS_SIMPLE", 0x00000001},
    {"CBS_SORT", 0x00000100},
    {"CBS_UPPERCASE", 0x00002000},
    {"DS_3DLOOK", 0x00000004},
    {"DS_ABSALIGN", 0x00000001},
    {"DS_CENTER", 0x00000800},
    {"DS_CENTERMOUSE", 0x00001000},
    {"DS_CONTEXTHELP", 0x00002000},
    {"DS_CONTROL", 0x00000400},
    {"DS_FIXEDSYS", 0x00000008},
    {"DS_LOCALEDIT", 0x00000020},
    {"DS_MODALFRAME", 0x00000080},
    {"DS_NOFAILCREATE", 0x00000010},
    {"DS_NOIDLEMSG", 0x00000100},
    {"DS_SETFONT", 0x00000040},
    {"DS_SETFOREGROUND", 0x00000200},
    {"DS_SHELLFONT", 0x00000048},
    {"DS_SYSMODAL", 0x00000002},
    {"ES_AUTOHSCROLL", 0x00000080},
    {"ES_AUTOVSCROLL", 0x00000040},
    {"ES_CENTER", 0x00000001},
    {"ES_LEFT", 0x00000000},
    {"ES_LOWERCASE", 0x00000010},
    {"ES_MULTILINE", 0x00000004},
    {"ES_NOHIDESEL", 0x00000100},
    {"ES_NUMBER", 0x00002000},
    {"ES_OEMCONVERT", 0x00000400},
    {"ES_PASSWORD", 0x00000020},
    {"ES_READONLY", 0x00000800},
    {"ES_RIGHT", 0x00000002},
    {"ES_UPPERCASE", 0x00000008},
    {"ES_WANTRETURN", 0x00001000},
    {"IDABORT", 0x00000003},
    {"IDCANCEL", 0x00000002},
    {"IDCLOSE", 0x00000008},
    {"IDCONTINUE", 0x0000000B},
    {"IDHELP", 0x00000009},
    {"IDIGNORE", 0x00000005},
    {"IDNO", 0x00000007},
    {"IDOK", 0x00000001},
    {"IDRETRY", 0x00000004},
    {"IDTRYAGAIN", 0x0000000A},
    {"IDYES", 0x00000006},
    {"LBS_COMBOBOX", 0x00008000},
    {"LBS_DISABLENOSCROLL", 0x00001000},
    {"LBS_EXTENDEDSEL", 0x00000800},
    {"LBS_HASSTRINGS", 0x00000040},
    {"LBS_MULTICOLUMN", 0x00000200},
    {"LBS_MULTIPLESEL", 0x00000008},
    {"LBS_NODATA", 0x00002000},
    {"LBS_NOINTEGRALHEIGHT", 0x00000100},
    {"LBS_NOREDRAW", 0x00000004},
    {"LBS_NOSEL", 0x00004000},
    {"LBS_NOTIFY", 0x00000001},
    {"LBS_OWNERDRAWFIXED", 0x00000010},
    {"LBS_OWNERDRAWVARIABLE", 0x00000020},
    {"LBS_SORT", 0x00000002},
    {"LBS_STANDARD", 0x00A00003},
    {"LBS_USETABSTOPS", 0x00000080},
    {"LBS_WANTKEYBOARDINPUT", 0x00000400},
    {"SBS_BOTTOMALIGN", 0x00000004},
    {"SBS_HORZ", 0x00000000},
    {"SBS_LEFTALIGN", 0x00000002},
    {"SBS_RIGHTALIGN", 0x00000004},
    {"SBS_SIZEBOX", 0x00000008},
    {"SBS_SIZEBOXBOTTOMRIGHTALIGN", 0x00000004},
    {"SBS_SIZEBOXTOPLEFTALIGN", 0x00000002},
    {"SBS_SIZEGRIP", 0x00000010},
    {"SBS_TOPALIGN", 0x00000002},
    {"SBS_VERT", 0x00000001},
    {"SS_BITMAP", 0x0000000E},
    {"SS_BLACKFRAME", 0x00000007},
    {"SS_BLACKRECT", 0x00000004},
    {"SS_CENTER", 0x00000001},
    {"SS_CENTERIMAGE", 0x00000200},
    {"SS_EDITCONTROL", 0x00002000},
    {"SS_ELLIPSISMASK", 0x0000C000},
    {"SS_ENDELLIPSIS", 0x00004000},
    {"SS_ENHMETAFILE", 0x0000000F},
    {"SS_ETCHEDFRAME", 0x00000012},
    {"SS_ETCHEDHORZ", 0x00000010},
    {"SS_ETCHEDVERT", 0x00000011},
    {"SS_GRAYFRAME", 0x00000008},
    {"SS_GRAYRECT", 0x00000005},
    {"SS_ICON", 0x00000003},
    {"SS_LEFT", 0x00000000},
    {"SS_LEFTNOWORDWRAP", 0x0000000C},
    {"SS_NOPREFIX", 0x00000080},
    {"SS_NOTIFY", 0x00000100},
    {"SS_OWNERDRAW", 0x0000000D},
    {"SS_PATHELLIPSIS", 0x00008000},
    {"SS_REALSIZECONTROL", 0x00000040},
    {"SS_REALSIZEIMAGE", 0x00000800},
    {"SS_RIGHT", 0x00000002},
    {"SS_RIGHTJUST", 0x00000400},
    {"SS_SIMPLE", 0x0000000B},
    {"SS_SUNKEN", 0x00001000},
    {"SS_TYPEMASK", 0x0000001F},
    {"SS_USERITEM", 0x0000000A},
    {"SS_WHITEFRAME", 0x00000009},
    {"SS_WHITERECT", 0x00000006},
    {"SS_WORDELLIPSIS", 0x0000C000},
    {"WS_BORDER", 0x00800000},
    {"WS_CAPTION", 0x00C00000},
    {"WS_CHILD", 0x40000000},
    {"WS_CHILDWINDOW", 0x40000000},
    {"WS_CLIPCHILDREN", 0x02000000},
    {"WS_CLIPSIBLINGS", 0x04000000},
    {"WS_DISABLED", 0x08000000},
    {"WS_DLGFRAME", 0x00400000},
    {"WS_EX_ACCEPTFILES", 0x00000010},
    {"WS_EX_APPWINDOW", 0x00040000},
    {"WS_EX_CLIENTEDGE", 0x00000200},
    {"WS_EX_COMPOSITED", 0x02000000},
    {"WS_EX_CONTEXTHELP", 0x00000400},
    {"WS_EX_CONTROLPARENT", 0x00010000},
    {"WS_EX_DLGMODALFRAME", 0x00000001},
    {"WS_EX_LAYERED", 0x00080000},
    {"WS_EX_LAYOUTRTL", 0x00400000},
    {"WS_EX_LEFT", 0x00000000},
    {"WS_EX_LEFTSCROLLBAR", 0x00004000},
    {"WS_EX_LTRREADING", 0x00000000},
    {"WS_EX_MDICHILD", 0x00000040},
    {"WS_EX_NOACTIVATE", 0x08000000},
    {"WS_EX_NOINHERITLAYOUT", 0x00100000},
    {"WS_EX_NOPARENTNOTIFY", 0x00000004},
    {"WS_EX_OVERLAPPEDWINDOW", 0x00000300},
    {"WS_EX_PALETTEWINDOW", 0x00000188},
    {"WS_EX_RIGHT", 0x00001000},
    {"WS_EX_RIGHTSCROLLBAR", 0x00000000},
    {"WS_EX_RTLREADING", 0x00002000},
    {"WS_EX_STATICEDGE", 0x00020000},
    {"WS_EX_TOOLWINDOW", 0x00000080},
    {"WS_EX_TOPMOST", 0x00000008},
    {"WS_EX_TRANSPARENT", 0x00000020},
    {"WS_EX_WINDOWEDGE", 0x00000100},
    {"WS_GROUP", 0x00020000},
    {"WS_HSCROLL", 0x00100000},
    {"WS_ICONIC", 0x20000000},
    {"WS_MAXIMIZE", 0x01000000},
    {"WS_MAXIMIZEBOX", 0x00010000},
    {"WS_MINIMIZE", 0x20000000},
    {"WS_MINIMIZEBOX", 0x00020000},
    {"WS_OVERLAPPED", 0x00000000},
    {"WS_OVERLAPPEDWINDOW", 0x00CF0000},
    {"WS_POPUP", 0x80000000},
    {"WS_POPUPWINDOW", 0x80880000},
    {"WS_SIZEBOX", 0x00040000},
    {"WS_SYSMENU", 0x00080000},
    {"WS_TABSTOP", 0x00010000},
    {"WS_THICKFRAME", 0x00040000},
    {"WS_TILED", 0x00000000},
    {"WS_TILEDWINDOW", 0x00CF0000},
    {"WS_VISIBLE", 0x10000000},
    {"WS_VSCROLL", 0x00200000},
};

// The names ZeltccStyles.h gives the library's controls' own style bits.
const NamedValue kZeltccNames[] = {
    {"WBS_PUSHBUTTON", WBS_PUSHBUTTON},
    {"WBS_DEFPUSHBUTTON", WBS_DEFPUSHBUTTON},
    {"WBS_REPEATBUTTON", WBS_REPEATBUTTON},
    {"WBS_STATEBUTTON", WBS_STATEBUTTON},
    {"WBS_ICONBUTTON", WBS_ICONBUTTON},
    {"NES_LEFT", NES_LEFT},
    {"NES_CENTER", NES_CENTER},
    {"NES_RIGHT", NES_RIGHT},
    {"NES_ARROWCONTROLS", NES_ARROWCONTROLS},
    {"NES_NORMAL", NES_NORMAL},
    {"NES_FORMATTED", NES_FORMATTED},
    {"NES_LEDDISPLAY", NES_LEDDISPLAY},
    {"NES_COUNTERDISPLAY", NES_COUNTERDISPLAY},
    {"NES_BORDER", NES_BORDER},
    {"NES_AUTOHSCROLL", NES_AUTOHSCROLL},
    {"NES_NOHIDESEL", NES_NOHIDESEL},
    {"NES_READONLY", NES_READONLY},
    {"DES_NORMAL", DES_NORMAL},
    {"DES_CALENDARCONTROL", DES_CALENDARCONTROL},
    {"DES_LEDDISPLAY", DES_LEDDISPLAY},
    {"DES_COUNTERDISPLAY", DES_COUNTERDISPLAY},
    {"DES_BORDER", DES_BORDER},
    {"DES_AUTOHSCROLL", DES_AUTOHSCROLL},
    {"DES_NOHIDESEL", DES_NOHIDESEL},
    {"DES_READONLY", DES_READONLY},
    {"TES_NORMAL", TES_NORMAL},
    {"TES_LEDDISPLAY", TES_LEDDISPLAY},
    {"TES_COUNTERDISPLAY", TES_COUNTERDISPLAY},
    {"TES_BORDER", TES_BORDER},
    {"TES_AUTOHSCROLL", TES_AUTOHSCROLL},
    {"TES_NOHIDESEL", TES_NOHIDESEL},
    {"TES_READONLY", TES_READONLY},
    {"HLBS_NOTIFY", HLBS_NOTIFY},
    {"HLBS_SORT", HLBS_SORT},
    {"HLBS_NOREDRAW", HLBS_NOREDRAW},
    {"HLBS_MULTIPLESEL", HLBS_MULTIPLESEL},
    {"HLBS_OWNERDRAWFIXED", HLBS_OWNERDRAWFIXED},
    {"HLBS_OWNERDRAWVARIABLE", HLBS_OWNERDRAWVARIABLE},
    {"HLBS_HASSTRINGS", HLBS_HASSTRINGS},
    {"HLBS_USETABSTOPS", HLBS_USETABSTOPS},
    {"HLBS_NOINTEGRALHEIGHT", HLBS_NOINTEGRALHEIGHT},
    {"HLBS_MULTICOLUMN", HLBS_MULTICOLUMN},
    {"HLBS_WANTKEYBOARDINPUT", HLBS_WANTKEYBOARDINPUT},
    {"HLBS_EXTENDEDSEL", HLBS_EXTENDEDSEL},
    {"HLBS_DISABLENOSCROLL", HLBS_DISABLENOSCROLL},
    {"HLBS_FOLDERBITMAPS", HLBS_FOLDERBITMAPS},
};

// Class names compare in any case, as the window manager compares them.
bool SameWord(const char* a, const std::string& b)
{
  // Both strings are walked together, and each byte goes to toupper as unsigned char so no byte
  // above 127 reaches it as a negative value.
  size_t i = 0;
  for (; a[i] && i < b.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  // Equal only when both end together: "button" matches "Button", but "Butto" and "Buttons" do
  // not.
  return !a[i] && i == b.size();
}

// Names compare case-sensitively here, unlike class names.
std::optional<uint32_t> FindName(const std::string& name)
{
  const auto* end = std::end(kWindowsNames);
  // The comparator says whether an entry sorts before the key (key.compare(entry.name) > 0), so
  // found is the first entry not below the name.
  const auto* found = std::lower_bound(
      std::begin(kWindowsNames), end, name,
      [](const NamedValue& entry, const std::string& key) { return key.compare(entry.name) > 0; });
  // lower_bound only gives a position: an absent name lands on its successor or the end, so the
  // name found there must still match.
  if (found != end && name == found->name)
    return found->value;
  // kZeltccNames is in no name order, so it is scanned one entry at a time.
  for (const NamedValue& entry : kZeltccNames) {
    if (name == entry.name)
      return entry.value;
  }
  // An unknown name yields no value rather than 0, so callers can tell it apart from names whose
  // value is 0, such as BS_PUSHBUTTON.
  return std::nullopt;
}

// What each statement makes: its keyword, the class, whether it has a
// text, the style it gives without a written style, and the bits a written
// style starts from. The resource compiler always starts from WS_CHILD |
// WS_VISIBLE; some statements keep their WS_TABSTOP or WS_GROUP and their
// border only when no style is written.
struct Statement {
  ControlKind kind;
  const char* keyword;
  // Empty for CONTROL, whose statement names its class itself.
  const char* className;
  // False for EDITTEXT, LISTBOX, COMBOBOX and SCROLLBAR, whose statements carry no text.
  bool hasText;
  // DefaultControlStyle hands this to new controls.
  uint32_t defaultStyle;
  // Differs from defaultStyle where a written style drops default bits, e.g. LTEXT lacks
  // 0x00020000 (WS_GROUP in kControlWindowFields) and RADIOBUTTON lacks 0x00010000 (WS_TABSTOP).
  uint32_t writtenBase;
};

// Searched in order by StatementOf and ControlKindOf. Every entry's styles hold 0x50000000, which
// is WS_CHILD | WS_VISIBLE by kWindowsNames' values.
const Statement kStatements[] = {
    {ControlKind::Control, "CONTROL", "", true, 0x50000000, 0x50000000},
    {ControlKind::PushButton, "PUSHBUTTON", "Button", true, 0x50010000, 0x50010000},
    {ControlKind::DefPushButton, "DEFPUSHBUTTON", "Button", true, 0x50010001, 0x50010001},
    {ControlKind::LText, "LTEXT", "Static", true, 0x50020000, 0x50000000},
    {ControlKind::CText, "CTEXT", "Static", true, 0x50020001, 0x50000001},
    {ControlKind::RText, "RTEXT", "Static", true, 0x50020002, 0x50000002},
    {ControlKind::EditText, "EDITTEXT", "Edit", false, 0x50810000, 0x50810000},
    {ControlKind::GroupBox, "GROUPBOX", "Button", true, 0x50000007, 0x50000007},
    {ControlKind::CheckBox, "CHECKBOX", "Button", true, 0x50010002, 0x50010002},
    {ControlKind::AutoCheckBox, "AUTOCHECKBOX", "Button", true, 0x50010003, 0x50010003},
    {ControlKind::RadioButton, "RADIOBUTTON", "Button", true, 0x50010004, 0x50000004},
    {ControlKind::AutoRadioButton, "AUTORADIOBUTTON", "Button", true, 0x50010009, 0x50000009},
    {ControlKind::ListBox, "LISTBOX", "ListBox", false, 0x50800001, 0x50800001},
    {ControlKind::ComboBox, "COMBOBOX", "ComboBox", false, 0x50010001, 0x50000000},
    {ControlKind::ScrollBar, "SCROLLBAR", "ScrollBar", false, 0x50000000, 0x50000000},
    {ControlKind::Icon, "ICON", "Static", true, 0x50000003, 0x50000003},
};

// Linear search; a kind missing from kStatements gets the first entry, CONTROL, with its empty
// class name.
const Statement& StatementOf(ControlKind kind)
{
  for (const Statement& statement : kStatements) {
    if (statement.kind == kind)
      return statement;
  }
  return kStatements[0];
}

// One name of a style field: the bits `mask` covers hold `value`. A field
// of one bit is a flag; wider fields hold one of several values.
struct FieldName {
  // Entries sharing a mask are alternatives of one field, e.g. WS_CAPTION, WS_BORDER and
  // WS_DLGFRAME all use 0x00C00000.
  uint32_t mask;
  // The field's value when this name applies; it may be 0, as with BS_PUSHBUTTON or SS_LEFT.
  uint32_t value;
  const char* name;
};

// The high 16 bits, shared by dialogs and controls, then the two bits whose
// names differ between a control and a dialog's caption bar.
const FieldName kWindowFields[] = {
    {0x80000000, 0x80000000, "WS_POPUP"},        {0x40000000, 0x40000000, "WS_CHILD"},
    {0x20000000, 0x20000000, "WS_MINIMIZE"},     {0x10000000, 0x10000000, "WS_VISIBLE"},
    {0x08000000, 0x08000000, "WS_DISABLED"},     {0x04000000, 0x04000000, "WS_CLIPSIBLINGS"},
    {0x02000000, 0x02000000, "WS_CLIPCHILDREN"}, {0x01000000, 0x01000000, "WS_MAXIMIZE"},
    {0x00C00000, 0x00C00000, "WS_CAPTION"},      {0x00C00000, 0x00800000, "WS_BORDER"},
    {0x00C00000, 0x00400000, "WS_DLGFRAME"},     {0x00200000, 0x00200000, "WS_VSCROLL"},
    {0x00100000, 0x00100000, "WS_HSCROLL"},      {0x00080000, 0x00080000, "WS_SYSMENU"},
    {0x00040000, 0x00040000, "WS_THICKFRAME"},
};
// The control meanings of these two bits; StyleText takes this table for controls and
// kDialogWindowFields for dialogs.
const FieldName kControlWindowFields[] = {
    {0x00020000, 0x00020000, "WS_GROUP"},
    {0x00010000, 0x00010000, "WS_TABSTOP"},
};
const FieldName kDialogWindowFields[] = {
    {0x00020000, 0x00020000, "WS_MINIMIZEBOX"},
    {0x00010000, 0x00010000, "WS_MAXIMIZEBOX"},
};

// Each bit is its own field, so DS_SHELLFONT (two of these bits) is written as the separate terms
// DS_SETFONT and DS_FIXEDSYS.
const FieldName kDialogFields[] = {
    {0x0001, 0x0001, "DS_ABSALIGN"},     {0x0002, 0x0002, "DS_SYSMODAL"},
    {0x0004, 0x0004, "DS_3DLOOK"},       {0x0008, 0x0008, "DS_FIXEDSYS"},
    {0x0010, 0x0010, "DS_NOFAILCREATE"}, {0x0020, 0x0020, "DS_LOCALEDIT"},
    {0x0040, 0x0040, "DS_SETFONT"},      {0x0080, 0x0080, "DS_MODALFRAME"},
    {0x0100, 0x0100, "DS_NOIDLEMSG"},    {0x0200, 0x0200, "DS_SETFOREGROUND"},
    {0x0400, 0x0400, "DS_CONTROL"},      {0x0800, 0x0800, "DS_CENTER"},
    {0x1000, 0x1000, "DS_CENTERMOUSE"},  {0x2000, 0x2000, "DS_CONTEXTHELP"},
};

// Used only for extended styles; bits outside it, such as WS_EX_LAYERED's, fall to StyleText's hex
// terms.
const FieldName kExtendedFields[] = {
    {0x00000001, 0x00000001, "WS_EX_DLGMODALFRAME"},
    {0x00000004, 0x00000004, "WS_EX_NOPARENTNOTIFY"},
    {0x00000008, 0x00000008, "WS_EX_TOPMOST"},
    {0x00000010, 0x00000010, "WS_EX_ACCEPTFILES"},
    {0x00000020, 0x00000020, "WS_EX_TRANSPARENT"},
    {0x00000040, 0x00000040, "WS_EX_MDICHILD"},
    {0x00000080, 0x00000080, "WS_EX_TOOLWINDOW"},
    {0x00000100, 0x00000100, "WS_EX_WINDOWEDGE"},
    {0x00000200, 0x00000200, "WS_EX_CLIENTEDGE"},
    {0x00000400, 0x00000400, "WS_EX_CONTEXTHELP"},
    {0x00001000, 0x00001000, "WS_EX_RIGHT"},
    {0x00002000, 0x00002000, "WS_EX_RTLREADING"},
    {0x00004000, 0x00004000, "WS_EX_LEFTSCROLLBAR"},
    {0x00010000, 0x00010000, "WS_EX_CONTROLPARENT"},
    {0x00020000, 0x00020000, "WS_EX_STATICEDGE"},
    {0x00040000, 0x00040000, "WS_EX_APPWINDOW"},
};

// The type field (mask 0x000F) names values 0 to 0x000B only, so 0x000C to 0x000F go out in hex;
// BS_CENTER is the both-bits value of BS_LEFT and BS_RIGHT's field.
const FieldName kButtonFields[] = {
    {0x000F, 0x0000, "BS_PUSHBUTTON"},  {0x000F, 0x0001, "BS_DEFPUSHBUTTON"},
    {0x000F, 0x0002, "BS_CHECKBOX"},    {0x000F, 0x0003, "BS_AUTOCHECKBOX"},
    {0x000F, 0x0004, "BS_RADIOBUTTON"}, {0x000F, 0x0005, "BS_3STATE"},
    {0x000F, 0x0006, "BS_AUTO3STATE"},  {0x000F, 0x0007, "BS_GROUPBOX"},
    {0x000F, 0x0008, "BS_USERBUTTON"},  {0x000F, 0x0009, "BS_AUTORADIOBUTTON"},
    {0x000F, 0x000A, "BS_PUSHBOX"},     {0x000F, 0x000B, "BS_OWNERDRAW"},
    {0x0020, 0x0020, "BS_LEFTTEXT"},    {0x0040, 0x0040, "BS_ICON"},
    {0x0080, 0x0080, "BS_BITMAP"},      {0x0300, 0x0300, "BS_CENTER"},
    {0x0300, 0x0100, "BS_LEFT"},        {0x0300, 0x0200, "BS_RIGHT"},
    {0x0C00, 0x0C00, "BS_VCENTER"},     {0x0C00, 0x0400, "BS_TOP"},
    {0x0C00, 0x0800, "BS_BOTTOM"},      {0x1000, 0x1000, "BS_PUSHLIKE"},
    {0x2000, 0x2000, "BS_MULTILINE"},   {0x4000, 0x4000, "BS_NOTIFY"},
    {0x8000, 0x8000, "BS_FLAT"},
};

// The type field is five bits wide. The ellipsis field's value 0 has no name, so clearing an
// ellipsis writes only a NOT term.
const FieldName kStaticFields[] = {
    {0x001F, 0x0000, "SS_LEFT"},           {0x001F, 0x0001, "SS_CENTER"},
    {0x001F, 0x0002, "SS_RIGHT"},          {0x001F, 0x0003, "SS_ICON"},
    {0x001F, 0x0004, "SS_BLACKRECT"},      {0x001F, 0x0005, "SS_GRAYRECT"},
    {0x001F, 0x0006, "SS_WHITERECT"},      {0x001F, 0x0007, "SS_BLACKFRAME"},
    {0x001F, 0x0008, "SS_GRAYFRAME"},      {0x001F, 0x0009, "SS_WHITEFRAME"},
    {0x001F, 0x000A, "SS_USERITEM"},       {0x001F, 0x000B, "SS_SIMPLE"},
    {0x001F, 0x000C, "SS_LEFTNOWORDWRAP"}, {0x001F, 0x000D, "SS_OWNERDRAW"},
    {0x001F, 0x000E, "SS_BITMAP"},         {0x001F, 0x000F, "SS_ENHMETAFILE"},
    {0x001F, 0x0010, "SS_ETCHEDHORZ"},     {0x001F, 0x0011, "SS_ETCHEDVERT"},
    {0x001F, 0x0012, "SS_ETCHEDFRAME"},    {0x0040, 0x0040, "SS_REALSIZECONTROL"},
    {0x0080, 0x0080, "SS_NOPREFIX"},       {0x0100, 0x0100, "SS_NOTIFY"},
    {0x0200, 0x0200, "SS_CENTERIMAGE"},    {0x0400, 0x0400, "SS_RIGHTJUST"},
    {0x0800, 0x0800, "SS_REALSIZEIMAGE"},  {0x1000, 0x1000, "SS_SUNKEN"},
    {0x2000, 0x2000, "SS_EDITCONTROL"},    {0xC000, 0x4000, "SS_ENDELLIPSIS"},
    {0xC000, 0x8000, "SS_PATHELLIPSIS"},   {0xC000, 0xC000, "SS_WORDELLIPSIS"},
};

// Alignment is a two-bit field whose 0 is ES_LEFT; the value 0x0003 has no name and would be
// written in hex.
const FieldName kEditFields[] = {
    {0x0003, 0x0000, "ES_LEFT"},        {0x0003, 0x0001, "ES_CENTER"},
    {0x0003, 0x0002, "ES_RIGHT"},       {0x0004, 0x0004, "ES_MULTILINE"},
    {0x0008, 0x0008, "ES_UPPERCASE"},   {0x0010, 0x0010, "ES_LOWERCASE"},
    {0x0020, 0x0020, "ES_PASSWORD"},    {0x0040, 0x0040, "ES_AUTOVSCROLL"},
    {0x0080, 0x0080, "ES_AUTOHSCROLL"}, {0x0100, 0x0100, "ES_NOHIDESEL"},
    {0x0400, 0x0400, "ES_OEMCONVERT"},  {0x0800, 0x0800, "ES_READONLY"},
    {0x1000, 0x1000, "ES_WANTRETURN"},  {0x2000, 0x2000, "ES_NUMBER"},
};

// Every name is a one-bit flag, so each bit that differs from the base gives its own term.
const FieldName kListBoxFields[] = {
    {0x0001, 0x0001, "LBS_NOTIFY"},
    {0x0002, 0x0002, "LBS_SORT"},
    {0x0004, 0x0004, "LBS_NOREDRAW"},
    {0x0008, 0x0008, "LBS_MULTIPLESEL"},
    {0x0010, 0x0010, "LBS_OWNERDRAWFIXED"},
    {0x0020, 0x0020, "LBS_OWNERDRAWVARIABLE"},
    {0x0040, 0x0040, "LBS_HASSTRINGS"},
    {0x0080, 0x0080, "LBS_USETABSTOPS"},
    {0x0100, 0x0100, "LBS_NOINTEGRALHEIGHT"},
    {0x0200, 0x0200, "LBS_MULTICOLUMN"},
    {0x0400, 0x0400, "LBS_WANTKEYBOARDINPUT"},
    {0x0800, 0x0800, "LBS_EXTENDEDSEL"},
    {0x1000, 0x1000, "LBS_DISABLENOSCROLL"},
    {0x2000, 0x2000, "LBS_NODATA"},
    {0x4000, 0x4000, "LBS_NOSEL"},
    {0x8000, 0x8000, "LBS_COMBOBOX"},
};

// The 0x0003 field has no name for 0: going from CBS_SIMPLE to 0 writes NOT CBS_SIMPLE alone.
const FieldName kComboBoxFields[] = {
    {0x0003, 0x0001, "CBS_SIMPLE"},
    {0x0003, 0x0002, "CBS_DROPDOWN"},
    {0x0003, 0x0003, "CBS_DROPDOWNLIST"},
    {0x0010, 0x0010, "CBS_OWNERDRAWFIXED"},
    {0x0020, 0x0020, "CBS_OWNERDRAWVARIABLE"},
    {0x0040, 0x0040, "CBS_AUTOHSCROLL"},
    {0x0080, 0x0080, "CBS_OEMCONVERT"},
    {0x0100, 0x0100, "CBS_SORT"},
    {0x0200, 0x0200, "CBS_HASSTRINGS"},
    {0x0400, 0x0400, "CBS_NOINTEGRALHEIGHT"},
    {0x0800, 0x0800, "CBS_DISABLENOSCROLL"},
    {0x2000, 0x2000, "CBS_UPPERCASE"},
    {0x4000, 0x4000, "CBS_LOWERCASE"},
};

// SBS_HORZ is the 0 of the direction bit; the two alignment bits are named only by their top and
// bottom meanings.
const FieldName kScrollBarFields[] = {
    {0x0001, 0x0000, "SBS_HORZ"},     {0x0001, 0x0001, "SBS_VERT"},
    {0x0002, 0x0002, "SBS_TOPALIGN"}, {0x0004, 0x0004, "SBS_BOTTOMALIGN"},
    {0x0008, 0x0008, "SBS_SIZEBOX"},  {0x0010, 0x0010, "SBS_SIZEGRIP"},
};

// Only values 0 and 1 of the five-bit type field have names here.
const FieldName kZeltButtonFields[] = {
    {0x001F, 0x0000, "WBS_PUSHBUTTON"},   {0x001F, 0x0001, "WBS_DEFPUSHBUTTON"},
    {0x0200, 0x0200, "WBS_REPEATBUTTON"}, {0x0400, 0x0400, "WBS_STATEBUTTON"},
    {0x0800, 0x0800, "WBS_ICONBUTTON"},
};

const FieldName kNumEditFields[] = {
    {0x0003, 0x0000, "NES_LEFT"},           {0x0003, 0x0001, "NES_CENTER"},
    {0x0003, 0x0002, "NES_RIGHT"},          {0x0004, 0x0004, "NES_ARROWCONTROLS"},
    {0x0008, 0x0008, "NES_FORMATTED"},      {0x0010, 0x0010, "NES_LEDDISPLAY"},
    {0x0020, 0x0020, "NES_COUNTERDISPLAY"}, {0x0040, 0x0040, "NES_BORDER"},
    {0x0080, 0x0080, "NES_AUTOHSCROLL"},    {0x0100, 0x0100, "NES_NOHIDESEL"},
    {0x0800, 0x0800, "NES_READONLY"},
};

const FieldName kDateEditFields[] = {
    {0x0004, 0x0004, "DES_CALENDARCONTROL"}, {0x0010, 0x0010, "DES_LEDDISPLAY"},
    {0x0020, 0x0020, "DES_COUNTERDISPLAY"},  {0x0040, 0x0040, "DES_BORDER"},
    {0x0080, 0x0080, "DES_AUTOHSCROLL"},     {0x0100, 0x0100, "DES_NOHIDESEL"},
    {0x0800, 0x0800, "DES_READONLY"},
};

const FieldName kTimeEditFields[] = {
    {0x0010, 0x0010, "TES_LEDDISPLAY"}, {0x0020, 0x0020, "TES_COUNTERDISPLAY"},
    {0x0040, 0x0040, "TES_BORDER"},     {0x0080, 0x0080, "TES_AUTOHSCROLL"},
    {0x0100, 0x0100, "TES_NOHIDESEL"},  {0x0800, 0x0800, "TES_READONLY"},
};

const FieldName kHierListFields[] = {
    {0x0001, 0x0001, "HLBS_NOTIFY"},
    {0x0002, 0x0002, "HLBS_SORT"},
    {0x0004, 0x0004, "HLBS_NOREDRAW"},
    {0x0008, 0x0008, "HLBS_MULTIPLESEL"},
    {0x0010, 0x0010, "HLBS_OWNERDRAWFIXED"},
    {0x0020, 0x0020, "HLBS_OWNERDRAWVARIABLE"},
    {0x0040, 0x0040, "HLBS_HASSTRINGS"},
    {0x0080, 0x0080, "HLBS_USETABSTOPS"},
    {0x0100, 0x0100, "HLBS_NOINTEGRALHEIGHT"},
    {0x0200, 0x0200, "HLBS_MULTICOLUMN"},
    {0x0400, 0x0400, "HLBS_WANTKEYBOARDINPUT"},
    {0x0800, 0x0800, "HLBS_EXTENDEDSEL"},
    {0x1000, 0x1000, "HLBS_DISABLENOSCROLL"},
    {0x2000, 0x2000, "HLBS_FOLDERBITMAPS"},
};

// A run of field names and the header that defines them.
struct FieldTable {
  const FieldName* begin;
  const FieldName* end;
  // True for the library's tables: a term from one sets headers.zeltccStyles instead of
  // headers.windows.
  bool zeltcc;
};

// The end pointer comes from the array type's size, so it always matches the table.
template <size_t N>
constexpr FieldTable Table(const FieldName (&fields)[N], bool zeltcc = false)
{
  return {fields, fields + N, zeltcc};
}

// The names of each class's own bits; class names compare in any case.
struct ClassFields {
  const char* className;
  FieldTable table;
};

// ClassTable compares these with SameWord, so "button" finds Button; a class not listed gets no
// table of its own.
const ClassFields kClassFields[] = {
    {"Button", Table(kButtonFields)},
    {"Static", Table(kStaticFields)},
    {"Edit", Table(kEditFields)},
    {"ListBox", Table(kListBoxFields)},
    {"ComboBox", Table(kComboBoxFields)},
    {"ScrollBar", Table(kScrollBarFields)},
    {"ZELTButton", Table(kZeltButtonFields, true)},
    {"ZELTNumEdit", Table(kNumEditFields, true)},
    {"ZELTDateEdit", Table(kDateEditFields, true)},
    {"ZELTTimeEdit", Table(kTimeEditFields, true)},
    {"ZELTHierList", Table(kHierListFields, true)},
};

std::string Hex(uint32_t bits)
{
  // Room for "0x", eight digits and the terminator.
  char text[16];
  // Four digits for values that fit 16 bits, eight otherwise: 0x20 gives "0x0020" and 0x00800000
  // gives "0x00800000".
  std::snprintf(text, sizeof text, bits > 0xFFFF ? "0x%08X" : "0x%04X",
                static_cast<unsigned>(bits));
  return text;
}

// Looks for a name with exactly this mask and value; null sends the caller to hex.
const char* FieldValueName(const FieldTable& table, uint32_t mask, uint32_t value)
{
  for (const FieldName* field = table.begin; field != table.end; ++field) {
    if (field->mask == mask && field->value == value)
      return field->name;
  }
  return nullptr;
}

// Writes the terms that turn the bits of `base` under the table's fields
// into those of `value`: for each field that differs, NOT its old value and
// then its new one. Returns the bits the table covers.
uint32_t AddFieldTerms(const FieldTable& table, uint32_t value, uint32_t base,
                       std::vector<std::string>& terms, HeadersUsed& headers)
{
  // Holds the masks already handled, so a field with several names is compared once, at its first
  // entry.
  uint32_t covered = 0;
  for (const FieldName* field = table.begin; field != table.end; ++field) {
    const uint32_t mask = field->mask;
    if (covered & mask)
      continue;
    covered |= mask;
    // A field is compared as its whole masked value. Button type going from 0x0001 to 0x0003
    // therefore gives NOT BS_DEFPUSHBUTTON then BS_AUTOCHECKBOX, not per-bit terms.
    const uint32_t was = base & mask;
    const uint32_t now = value & mask;
    if (was == now)
      continue;
    (table.zeltcc ? headers.zeltccStyles : headers.windows) = true;
    // A zero old value set no bits, so there is nothing to NOT; going from BS_PUSHBUTTON to
    // BS_DEFPUSHBUTTON writes only BS_DEFPUSHBUTTON.
    if (was) {
      const char* name = FieldValueName(table, mask, was);
      terms.push_back("NOT " + (name ? std::string(name) : Hex(was)));
    }
    // Likewise a field going to 0 writes only the NOT of its old value.
    if (now) {
      const char* name = FieldValueName(table, mask, now);
      terms.push_back(name ? std::string(name) : Hex(now));
    }
  }
  // StyleText keeps these bits out of its hex remainder.
  return covered;
}

// The pointer is into the static kClassFields, so it stays valid; null for an unlisted class.
const FieldTable* ClassTable(const std::string& className)
{
  for (const ClassFields& entry : kClassFields) {
    if (SameWord(entry.className, className))
      return &entry.table;
  }
  return nullptr;
}

}  // namespace

uint32_t DefaultControlStyle(ControlKind kind)
{
  // A kind with no entry gets CONTROL's 0x50000000.
  return StatementOf(kind).defaultStyle;
}

uint32_t WrittenStyleBase(ControlKind kind)
{
  return StatementOf(kind).writtenBase;
}

std::string StandardClassName(ControlKind kind)
{
  // Empty for CONTROL and for any kind StatementOf falls back on.
  return StatementOf(kind).className;
}

const char* ControlKeyword(ControlKind kind)
{
  return StatementOf(kind).keyword;
}

// Exact, case-sensitive match, so an unknown keyword or one in another case gives nullopt.
std::optional<ControlKind> ControlKindOf(const std::string& keyword)
{
  for (const Statement& statement : kStatements) {
    if (keyword == statement.keyword)
      return statement.kind;
  }
  return std::nullopt;
}

bool ControlHasText(ControlKind kind)
{
  return StatementOf(kind).hasText;
}

uint32_t ImpliedDialogStyle(const DialogResource& dialog)
{
  // The bits a dialog gets from having a caption and a font at all.
  return (dialog.caption ? kCaptionStyle : 0) | (dialog.font ? kSetFontStyle : 0);
}

uint32_t WrittenDialogStyle(const DialogResource& dialog)
{
  // The font adds kSetFontStyle, but the caption adds nothing here, so kCaptionStyle is present
  // only if style.value holds it.
  return dialog.style.value | (dialog.font ? kSetFontStyle : 0);
}

bool StyleWrittenFirst(const DialogResource& dialog)
{
  // E.g. a dialog with a font but no caption needs only kSetFontStyle, which WrittenDialogStyle
  // always adds, so this holds; with a caption, style.value must hold kCaptionStyle.
  const uint32_t implied = ImpliedDialogStyle(dialog);
  return (WrittenDialogStyle(dialog) & implied) == implied;
}

std::optional<uint32_t> KnownNameValue(const std::string& name)
{
  // Windows names first, then the library's.
  return FindName(name);
}

// Terms are joined by " | ": field names first, then hex for bits no table covers. Each header a
// name came from is marked in headers.
std::string StyleText(uint32_t value, uint32_t base, StyleOwner owner, const std::string& className,
                      HeadersUsed& headers)
{
  std::vector<std::string> terms;
  uint32_t covered = 0;
  const FieldTable* own = nullptr;
  // Extended styles have a single table and no class or dialog fields, so own stays null.
  if (owner == StyleOwner::Extended) {
    covered = AddFieldTerms(Table(kExtendedFields), value, base, terms, headers);
  } else {
    // Static so that own can point at it after this block; Table returns a temporary.
    static const FieldTable kDialogTable = Table(kDialogFields);
    // An unknown class leaves own null; its low bits then reach the hex terms below.
    own = owner == StyleOwner::Dialog ? &kDialogTable : ClassTable(className);
    if (own)
      covered |= AddFieldTerms(*own, value, base, terms, headers);
    // Class terms come first, then the shared window bits, then the group and tab-stop or minimize
    // and maximize-box pair.
    covered |= AddFieldTerms(Table(kWindowFields), value, base, terms, headers);
    // E.g. an LTEXT with value 0x50020000 over base 0x50000000 gives the single term WS_GROUP.
    covered |= AddFieldTerms(
        owner == StyleOwner::Dialog ? Table(kDialogWindowFields) : Table(kControlWindowFields),
        value, base, terms, headers);
  }
  // E.g. an unknown class with value 0x50000010 over base 0x50000000 has 0x10 uncovered, so added
  // gives the term "0x0010".
  const uint32_t removed = base & ~value & ~covered;
  const uint32_t added = value & ~base & ~covered;
  // All removed leftover bits go into one NOT term and all added ones into one term, not one term
  // per bit.
  if (removed)
    terms.push_back("NOT " + Hex(removed));
  if (added)
    terms.push_back(Hex(added));
  // E.g. a PUSHBUTTON at its base 0x50010000 gives "BS_PUSHBUTTON", the first Button field whose
  // value the bits match.
  if (terms.empty()) {
    // A written style that changes nothing: the name of a value the class's
    // bits already hold, where one has a name.
    for (const FieldName* field = own ? own->begin : nullptr; own && field != own->end; ++field) {
      if ((value & field->mask) == field->value) {
        (own->zeltcc ? headers.zeltccStyles : headers.windows) = true;
        return field->name;
      }
    }
    // Falls back to "0" when no name fits.
    return "0";
  }
  // Terms keep the order they were made in.
  std::string text = terms.front();
  for (size_t i = 1; i < terms.size(); ++i) text += " | " + terms[i];
  return text;
}
