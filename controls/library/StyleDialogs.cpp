// The style dialogs: a class's style function runs its dialog on the dialog
// editor's style record; OK writes the id, the caption and the style back.
// The dialog finds the block with the record and the editor's callbacks
// through its window property "Prop".
#include <cstdio>
#include <iterator>

#include "ButtonIdNames.h"
#include "DesignClasses.h"
#include "Guard.h"
#include "KitDialog.h"
#include "ZeltccDesign.h"

namespace {

// The window property on the dialog that holds the StyleDialogBlock handle, so that OnOk can find
// the block after WM_INITDIALOG has returned.
constexpr char kBlockProperty[] = "Prop";
// Size of the id-name buffers; 81 is also the size the editor's id-to-string callback is told it
// may fill.
constexpr int kIdNameBytes = 81;
// The text kept in the button's combo box while its list is refilled.
constexpr int kKeptIdNameBytes = 40;

bool IsChecked(HWND dialog, int id)
{
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// Refills the button's combo box with the names that fit the chosen kind of
// button, keeping the text typed into it.
void FillIdNameList(HWND dialog)
{
  HWND combo = GetDlgItem(dialog, kIdNameField);
  char kept[kKeptIdNameBytes] = "";
  // WM_GETTEXT copies at most 39 characters plus the terminator, so only that much of the typed
  // name is restored after the reset.
  SendMessage(combo, WM_GETTEXT, sizeof kept, reinterpret_cast<LPARAM>(kept));
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  const bool iconBar = IsChecked(dialog, kIconBarButtonRadio);
  const char* const* first = iconBar ? std::begin(kIconBarIdNames) : std::begin(kStandardIdNames);
  const char* const* last = iconBar ? std::end(kIconBarIdNames) : std::end(kStandardIdNames);
  for (const char* const* name = first; name != last; ++name)
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(*name));
  // Put back after the refill because CB_RESETCONTENT clears the edit text along with the list.
  SendMessage(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kept));
}

// Sets each check box and radio group from the style bits; the reverse of ReadStyle.
void ShowStyle(HWND dialog, const StyleDialogControls& controls, DWORD style)
{
  for (const StyleCheck& check : controls.checks) {
    const bool set = (style & check.bit) != 0;
    // An inverted check box is checked when its bit is clear: the != acts as an exclusive or.
    CheckDlgButton(dialog, check.id, set != check.inverted ? BST_CHECKED : BST_UNCHECKED);
  }
  for (const StyleRadioGroup& group : controls.radioGroups) {
    // The group's last radio is chosen when no radio with a non-zero bit matches; e.g. radios with
    // bits 0x1, 0x2 and 0 pick the second for style 0x2 and the last for style 0.
    const StyleRadio* chosen = &group.back();
    for (const StyleRadio& radio : group) {
      if (radio.bit != 0 && (style & radio.bit) != 0) {
        chosen = &radio;
        break;
      }
    }
    for (const StyleRadio& radio : group)
      CheckDlgButton(dialog, radio.id, &radio == chosen ? BST_CHECKED : BST_UNCHECKED);
  }
}

// Builds the style from the dialog: it starts from the old style or the class's base style, then
// ORs in the bits of the checked boxes and radios.
DWORD ReadStyle(HWND dialog, const StyleDialogControls& controls, DWORD style)
{
  DWORD result = controls.keepsStyle ? style : controls.baseStyle;
  for (const StyleCheck& check : controls.checks) {
    if (IsChecked(dialog, check.id) != check.inverted)
      result |= check.bit;
  }
  for (const StyleRadioGroup& group : controls.radioGroups) {
    for (const StyleRadio& radio : group) {
      if (IsChecked(dialog, radio.id))
        result |= radio.bit;
    }
  }
  return result;
}

// Shows the control's caption (in the dialogs that have a caption field),
// its id name and number, and its style bits.
BOOL OnInitDialog(HWND dialog, const DesignClass& design, HGLOBAL blockHandle)
{
  // Stored before the locks so that OnOk and WM_DESTROY find the handle even when locking fails
  // here.
  SetProp(dialog, kBlockProperty, blockHandle);
  LockedState<StyleDialogBlock> block(blockHandle);
  if (!block)
    return TRUE;
  LockedState<ControlStyle> record(block->style);
  if (!record)
    return TRUE;
  if (GetDlgItem(dialog, kCaptionField))
    SetDlgItemText(dialog, kCaptionField, record->caption);
  char idName[kIdNameBytes] = "";
  // The editor's callback turns the id into its identifier text, zero-terminated within
  // kIdNameBytes.
  block->idToString(record->id, idName, kIdNameBytes);
  SetDlgItemText(dialog, kIdNameField, idName);
  char number[16];
  std::snprintf(number, sizeof number, "%i", record->id);
  SetDlgItemText(dialog, kIdNumberField, number);
  ShowStyle(dialog, design.dialogControls, record->style);
  // Filled after ShowStyle so that the radio deciding which names to list is already checked.
  if (design.dialogControls.idNameList)
    FillIdNameList(dialog);
  return TRUE;
}

// Writes the caption, the id and the style back into the editor's record.
void OnOk(HWND dialog, const DesignClass& design)
{
  // The handle comes back from the property set in OnInitDialog; a failed lock leaves the record
  // untouched.
  LockedState<StyleDialogBlock> block(static_cast<HGLOBAL>(GetProp(dialog, kBlockProperty)));
  if (!block)
    return;
  LockedState<ControlStyle> record(block->style);
  if (!record)
    return;
  if (GetDlgItem(dialog, kCaptionField))
    GetDlgItemText(dialog, kCaptionField, record->caption, kDesignCaptionBytes);
  char idName[kIdNameBytes] = "";
  GetDlgItemText(dialog, kIdNameField, idName, kIdNameBytes);
  // Only the high word is the id; e.g. a result of 0x00650000 gives id 101.
  record->id = HIWORD(block->stringToId(idName));
  // Passing the current style lets classes with keepsStyle keep the bits their dialog does not
  // show.
  record->style = ReadStyle(dialog, design.dialogControls, record->style);
}

INT_PTR StyleDialogProc(DesignIndex index, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  const DesignClass& design = kDesignClasses[index];
  switch (message) {
    case WM_INITDIALOG:
      // lParam is the block handle that RunStyleDialog passed to RunKitDialog.
      return OnInitDialog(dialog, design, reinterpret_cast<HGLOBAL>(lParam));
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kIdOk:
          OnOk(dialog, design);
          // The 1 becomes RunKitDialog's result, which RunStyleDialog turns into the style
          // function's 1.
          EndDialog(dialog, 1);
          return TRUE;
        case kIdCancel:
          EndDialog(dialog, 0);
          return TRUE;
        case kDefaultButtonRadio:
        case kPushButtonRadio:
        case kIconBarButtonRadio:
          // Only clicks change the kind of button, and only classes with an id-name list refill
          // it; FALSE leaves the other cases to the default dialog handling.
          if (!design.dialogControls.idNameList || HIWORD(wParam) != BN_CLICKED)
            return FALSE;
          FillIdNameList(dialog);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      RemoveProp(dialog, kBlockProperty);
      return TRUE;
    default:
      return FALSE;
  }
}

// Runs the class's style dialog over `parent`; the focus goes back where it
// was.
WORD RunStyleDialog(DesignIndex index, DLGPROC procedure, HWND parent, HGLOBAL style,
                    StringToIdFn stringToId, IdToStringFn idToString)
{
  // Saved before the dialog takes the focus, and given back after the dialog ends.
  HWND focus = GetFocus();
  HGLOBAL blockHandle = NewDesignBlock<StyleDialogBlock>([&](StyleDialogBlock& block) {
    block.style = style;
    block.stringToId = stringToId;
    block.idToString = idToString;
  });
  if (!blockHandle)
    return 0;
  const INT_PTR result = RunKitDialog(MAKEINTRESOURCE(kDesignClasses[index].dialog), parent,
                                      procedure, reinterpret_cast<LPARAM>(blockHandle));
  if (focus)
    SetFocus(focus);
  GlobalFree(blockHandle);
  // Cancel's 0 and RunKitDialog's -1 both give 0.
  return result == 1 ? 1 : 0;
}

}  // namespace

extern "C" {

// Defines, for one class, its dialog procedure and its style function, each run through Guarded,
// so that an exception gives 0: FALSE from the procedure and 0 from the style function.
#define ZELT_STYLE_FUNCTIONS(STYLE, DIALOG, INDEX)                                                \
  INT_PTR CALLBACK DIALOG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)                \
  {                                                                                               \
    return Guarded([&] { return StyleDialogProc(INDEX, dialog, message, wParam, lParam); });      \
  }                                                                                               \
  WORD WINAPI STYLE(HWND parent, HGLOBAL style, StringToIdFn stringToId, IdToStringFn idToString) \
  {                                                                                               \
    return Guarded(                                                                               \
        [&] { return RunStyleDialog(INDEX, DIALOG, parent, style, stringToId, idToString); });    \
  }

ZELT_STYLE_FUNCTIONS(ZELTBTNSTYLE, ZELTBTNSTYLEDLG, kDesignButton)
ZELT_STYLE_FUNCTIONS(ZELTNUMEDITSTYLE, ZELTNUMEDITSTYLEDLG, kDesignNumEdit)
ZELT_STYLE_FUNCTIONS(ZELTDATEEDITSTYLE, ZELTDATEEDITSTYLEDLG, kDesignDateEdit)
ZELT_STYLE_FUNCTIONS(ZELTDIALSTYLE, ZELTDIALSTYLEDLG, kDesignDial)
ZELT_STYLE_FUNCTIONS(ZELTUDLRSTYLE, ZELTUDLRSTYLEDLG, kDesignXYButton)
ZELT_STYLE_FUNCTIONS(ZELTPCTSTYLE, ZELTPCTSTYLEDLG, kDesignPercentBar)
ZELT_STYLE_FUNCTIONS(ZELTTIMEEDITSTYLE, ZELTTIMEEDITSTYLEDLG, kDesignTimeEdit)
ZELT_STYLE_FUNCTIONS(ZELTHIERSTYLE, ZELTHIERSTYLEDLG, kDesignHierList)
}
