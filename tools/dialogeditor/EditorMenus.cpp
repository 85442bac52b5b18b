// The dialog editor's menu bar and keyboard shortcuts as data: each item with
// its text and the rule that enables it, so that the menus are brought up to
// date in one place after every change. Undo and Redo name the step they
// would take.
#include <iterator>

#include "DialogEditor.h"
#include "EditorState.h"

namespace {

// When a menu item can be chosen.
enum class Rule {
  // Separators carry this rule too, but UpdateMenus skips items with command 0, so their rule is
  // never asked.
  Always,
  CanUndo,
  CanRedo,
  Selection,        // at least one control selected
  SeveralSelected,  // two or more: the others take the first one's edge or size
  Clipboard,        // the clipboard holds controls or text
  SeveralDialogs,   // the script has another dialog to choose
};

// The command is both the id the item sends in WM_COMMAND and the id EnableMenuItem and
// CheckMenuItem find it by.
struct MenuItem {
  WORD command;  // 0: a separator
  const char* text;
  Rule rule;
};

struct Menu {
  const char* title;
  std::vector<MenuItem> items;
};

// The Undo and Redo texts are split into name and key so that StepText can put the step's name
// between them; together they rebuild the table's first texts when there is no step.
constexpr char kUndoText[] = "&Undo";
constexpr char kRedoText[] = "&Redo";
constexpr char kUndoKey[] = "\tCtrl+Z";
constexpr char kRedoKey[] = "\tCtrl+Y";

// Built once on the first call and shared by MakeEditorMenu and UpdateMenus, so the bar and its
// refresh walk the same items; the order here is the order on screen, and a new item needs only a
// row here.
const std::vector<Menu>& EditorMenus()
{
  static const std::vector<Menu> menus = {
      {"&File",
       {{IDM_FILE_NEW, "&New", Rule::Always},
        {IDM_FILE_OPEN, "&Open...", Rule::Always},
        {IDM_FILE_SAVE, "&Save", Rule::Always},
        {IDM_FILE_SAVEAS, "Save &As...", Rule::Always},
        {0, nullptr, Rule::Always},
        {IDM_FILE_EXIT, "E&xit", Rule::Always}}},
      {"&Edit",
       {{IDM_EDIT_UNDO, "&Undo\tCtrl+Z", Rule::CanUndo},
        {IDM_EDIT_REDO, "&Redo\tCtrl+Y", Rule::CanRedo},
        {0, nullptr, Rule::Always},
        {IDM_EDIT_CUT, "Cu&t\tCtrl+X", Rule::Selection},
        {IDM_EDIT_COPY, "&Copy\tCtrl+C", Rule::Selection},
        {IDM_EDIT_PASTE, "&Paste\tCtrl+V", Rule::Clipboard},
        {IDM_EDIT_DELETE, "&Delete\tDel", Rule::Selection},
        {0, nullptr, Rule::Always},
        {IDM_EDIT_SELECTALL, "Select &All\tCtrl+A", Rule::Always}}},
      {"&Layout",
       {{IDM_LAYOUT_ALIGNLEFT, "Align &Left", Rule::SeveralSelected},
        {IDM_LAYOUT_ALIGNRIGHT, "Align &Right", Rule::SeveralSelected},
        {IDM_LAYOUT_ALIGNTOP, "Align &Top", Rule::SeveralSelected},
        {IDM_LAYOUT_ALIGNBOTTOM, "Align &Bottom", Rule::SeveralSelected},
        {IDM_LAYOUT_SAMEWIDTH, "Same &Width", Rule::SeveralSelected},
        {IDM_LAYOUT_SAMEHEIGHT, "Same &Height", Rule::SeveralSelected},
        {IDM_LAYOUT_CENTREACROSS, "Centre &Across", Rule::Selection},
        {IDM_LAYOUT_CENTREDOWN, "Centre &Down", Rule::Selection},
        {0, nullptr, Rule::Always},
        {IDM_LAYOUT_SHOWGRID, "Show &Grid", Rule::Always},
        {IDM_LAYOUT_SNAPGRID, "S&nap to Grid", Rule::Always},
        {IDM_LAYOUT_GRIDSIZE, "Grid &Size...", Rule::Always},
        {0, nullptr, Rule::Always},
        {IDM_LAYOUT_TABORDER, "Set Tab &Order", Rule::Always}}},
      {"&Dialog",
       {{IDM_DIALOG_CHOOSE, "&Choose Dialog...", Rule::SeveralDialogs},
        {IDM_DIALOG_PROPERTIES, "&Properties...", Rule::Always},
        {IDM_DIALOG_TEST, "&Test\tCtrl+T", Rule::Always}}},
  };
  return menus;
}

// The keys that actually send the commands; the "\tCtrl+…" in the menu texts only shows them.
// Delete alone needs no Ctrl.
const ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'Z', IDM_EDIT_UNDO},    {FVIRTKEY | FCONTROL, 'Y', IDM_EDIT_REDO},
    {FVIRTKEY | FCONTROL, 'X', IDM_EDIT_CUT},     {FVIRTKEY | FCONTROL, 'C', IDM_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', IDM_EDIT_PASTE},   {FVIRTKEY, VK_DELETE, IDM_EDIT_DELETE},
    {FVIRTKEY | FCONTROL, 'A', IDM_EDIT_SELECTALL}, {FVIRTKEY | FCONTROL, 'T', IDM_DIALOG_TEST},
};

// Paste is enabled for the editor's registered format or for any text; the text itself is not
// looked at here.
bool ClipboardHasControls(const EditorState& state)
{
  return IsClipboardFormatAvailable(state.clipboardFormat) ||
         IsClipboardFormatAvailable(CF_TEXT);
}

// For example, with one control selected, Selection gives true and SeveralSelected false, so Cut
// is enabled while Align Left is greyed.
bool Allowed(const EditorState& state, Rule rule)
{
  const Design& design = *state.design;
  switch (rule) {
    case Rule::Always:
      return true;
    case Rule::CanUndo:
      return !design.UndoName().empty();
    case Rule::CanRedo:
      return !design.RedoName().empty();
    case Rule::Selection:
      return !design.Selection().empty();
    case Rule::SeveralSelected:
      return design.Selection().size() > 1;
    case Rule::Clipboard:
      return ClipboardHasControls(state);
    case Rule::SeveralDialogs:
      return design.Script().dialogs.size() > 1;
  }
  // Reached only for a value outside the enum.
  return false;
}

// "&Undo Move\tCtrl+Z", or "&Undo\tCtrl+Z" when there is no step.
std::string StepText(const char* text, const std::string& step, const char* key)
{
  // The space is added only when there is a step, so an empty name leaves "&Redo\tCtrl+Y" with no
  // trailing space.
  return std::string(text) + (step.empty() ? "" : " " + step) + key;
}

void SetItemText(HMENU menu, WORD command, const std::string& text)
{
  // MIIM_STRING changes only the text, so the item's enabled and checked state set before stays;
  // FALSE finds the item by command, not by position.
  MENUITEMINFO item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_STRING;
  item.dwTypeData = const_cast<char*>(text.c_str());
  SetMenuItemInfo(menu, command, FALSE, &item);
}

}  // namespace

HMENU MakeEditorMenu()
{
  HMENU bar = CreateMenu();
  for (const Menu& menu : EditorMenus()) {
    HMENU popup = CreatePopupMenu();
    for (const MenuItem& item : menu.items)
      AppendMenu(popup, item.command ? MF_STRING : MF_SEPARATOR, item.command, item.text);
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), menu.title);
  }
  return bar;
}

HACCEL MakeEditorKeys()
{
  // CreateAcceleratorTable takes a non-const array, so the constant table is copied into a local
  // one first.
  ACCEL keys[std::size(kKeys)];
  std::copy(std::begin(kKeys), std::end(kKeys), keys);
  return CreateAcceleratorTable(keys, static_cast<int>(std::size(keys)));
}

// Called when a popup opens and after changes, so every item is worked out anew from the current
// state each time.
void UpdateMenus(EditorState& state)
{
  HMENU bar = GetMenu(state.main);
  // A main window without a menu bar has nothing to update.
  if (!bar)
    return;
  for (const Menu& menu : EditorMenus()) {
    for (const MenuItem& item : menu.items) {
      if (item.command)
        EnableMenuItem(bar, item.command,
                       MF_BYCOMMAND | (Allowed(state, item.rule) ? MF_ENABLED : MF_GRAYED));
    }
  }
  SetItemText(bar, IDM_EDIT_UNDO, StepText(kUndoText, state.design->UndoName(), kUndoKey));
  SetItemText(bar, IDM_EDIT_REDO, StepText(kRedoText, state.design->RedoName(), kRedoKey));
  // The three toggles are shown as check marks taken straight from the state.
  const struct {
    WORD command;
    bool checked;
  } checks[] = {{IDM_LAYOUT_SHOWGRID, state.showGrid},
                {IDM_LAYOUT_SNAPGRID, state.snapToGrid},
                {IDM_LAYOUT_TABORDER, state.tabOrderMode}};
  for (const auto& check : checks)
    CheckMenuItem(bar, check.command, MF_BYCOMMAND | (check.checked ? MF_CHECKED : MF_UNCHECKED));
  DrawMenuBar(state.main);
}
