/*
 * Runs the editor's modal property dialogs around an EditorDialog object and moves values between
 * their fields and the design. RunEditorDialog hands the object to DialogBoxParam, WM_INITDIALOG
 * stores its address in DWLP_USER, and later WM_COMMAND messages find it there: OK goes through
 * ConfirmEditorDialog to OnOk, Cancel ends the dialog, and anything else goes to OnCommand. The
 * field helpers turn texts into checked numbers and boxes into style bits.
 */
#include "EditorDialogFields.h"

#include <vector>

#include "ScriptNumber.h"

namespace {

// The caption of the editor's messages.
constexpr char kMessageCaption[] = "ZELT Dialog Editor";

EditorDialog* HandlersOf(HWND dialog)
{
  return reinterpret_cast<EditorDialog*>(GetWindowLongPtr(dialog, DWLP_USER));
}

void EditorDialog_OnInitDialog(HWND dialog, EditorDialog& handlers)
{
  SetWindowLongPtr(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&handlers));
  handlers.OnInit(dialog);
}

void EditorDialog_OnCommand(HWND dialog, EditorDialog& handlers, int id, int code)
{
  if (id == IDOK)
    ConfirmEditorDialog(dialog);
  else if (id == IDCANCEL)
    EndDialog(dialog, IDCANCEL);
  else
    handlers.OnCommand(dialog, id, code);
}

// A failure inside a handler (no memory for a text) closes the dialog as
// Cancel does, so the state is left as it was.
INT_PTR CALLBACK EditorDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  // Every exception is caught here, so none leaves the dialog procedure.
  try {
    if (message == WM_INITDIALOG) {
      EditorDialog_OnInitDialog(dialog, *reinterpret_cast<EditorDialog*>(lParam));
      return TRUE;
    }
    EditorDialog* handlers = HandlersOf(dialog);
    // Messages that arrive before WM_INITDIALOG find no handlers and return FALSE for default
    // handling.
    if (message == WM_COMMAND && handlers) {
      EditorDialog_OnCommand(dialog, *handlers, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    }
  } catch (...) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

bool RunEditorDialog(HWND owner, int dialogId, EditorDialog& handlers)
{
  // `handlers` must outlive the modal loop, since the dialog keeps only its address.
  return DialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(dialogId), owner,
                        EditorDialogProc, reinterpret_cast<LPARAM>(&handlers)) == IDOK;
}

void ConfirmEditorDialog(HWND dialog)
{
  EditorDialog* handlers = HandlersOf(dialog);
  // A false OnOk leaves the dialog open for the user to correct the field.
  if (handlers && handlers->OnOk(dialog))
    EndDialog(dialog, IDOK);
}

std::string FieldText(HWND dialog, int id)
{
  HWND field = GetDlgItem(dialog, id);
  std::vector<char> text(GetWindowTextLength(field) + 1);
  GetWindowText(field, text.data(), static_cast<int>(text.size()));
  return text.data();
}

void SetFieldText(HWND dialog, int id, const std::string& text)
{
  SetDlgItemText(dialog, id, text.c_str());
}

std::optional<int> FieldNumber(HWND dialog, int id, int low, int high)
{
  const std::string text = FieldText(dialog, id);
  const auto number = ScriptNumber(text);
  // Besides ScriptNumber accepting the text, every character must be a digit or a minus sign; for
  // example, "0x10" contains 'x' and is refused even when its value is in range.
  const bool decimal = text.find_first_not_of("-0123456789") == std::string::npos;
  if (!number || !decimal || *number < low || *number > high)
    return std::nullopt;
  return static_cast<int>(*number);
}

bool BoxChecked(HWND dialog, int id)
{
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void CheckBox(HWND dialog, int id, bool checked)
{
  CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void ShowStyleBit(HWND dialog, int id, uint32_t style, StyleBit bit)
{
  CheckBox(dialog, id, HasStyleBit(style, bit));
}

uint32_t ReadStyleBit(HWND dialog, int id, uint32_t style, StyleBit bit)
{
  const bool checked = BoxChecked(dialog, id);
  // A box that agrees with the style returns the word untouched, so only the boxes the user
  // changed alter it.
  return checked == HasStyleBit(style, bit) ? style : WithStyleBit(style, bit, checked);
}

void ShowStyleBoxes(HWND dialog, const std::vector<StyleBox>& boxes, uint32_t style)
{
  for (const StyleBox& box : boxes) ShowStyleBit(dialog, box.id, style, box.bit);
}

uint32_t ReadStyleBoxes(HWND dialog, const std::vector<StyleBox>& boxes, uint32_t style)
{
  for (const StyleBox& box : boxes) style = ReadStyleBit(dialog, box.id, style, box.bit);
  return style;
}

void RefuseField(HWND dialog, int id, const std::string& message)
{
  MessageBox(dialog, message.c_str(), kMessageCaption, MB_OK | MB_ICONEXCLAMATION);
  HWND field = GetDlgItem(dialog, id);
  // WM_NEXTDLGCTL with TRUE focuses that very field, and EM_SETSEL from 0 to -1 selects all of its
  // text for retyping.
  SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
  SendMessage(field, EM_SETSEL, 0, -1);
}
