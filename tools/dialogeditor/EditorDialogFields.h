// What the dialog editor's own dialogs share: running one modal with its
// state, reading and filling its fields and boxes, and refusing a field's
// value with a message.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "PropertyStyles.h"

// One of the editor's dialogs: its state and its handlers. Cancel and Esc
// close it; OK closes it when OnOk takes what the user entered.
class EditorDialog {
 public:
  virtual ~EditorDialog() = default;
  // Fills the dialog's fields from the state.
  virtual void OnInit(HWND dialog) = 0;
  // Takes the fields into the state; false (after telling the user why)
  // keeps the dialog open.
  virtual bool OnOk(HWND dialog) = 0;
  // Any other command of the dialog's controls.
  virtual void OnCommand(HWND, int /*id*/, int /*code*/) {}
};

// Runs dialog `dialogId` of the program's resources modal over `owner`;
// true when it was closed with OK.
bool RunEditorDialog(HWND owner, int dialogId, EditorDialog& handlers);

// Closes the dialog as OK does, when its handlers take what was entered.
void ConfirmEditorDialog(HWND dialog);

std::string FieldText(HWND dialog, int id);
void SetFieldText(HWND dialog, int id, const std::string& text);

// The field's text as a whole number from `low` to `high`, or nullopt.
std::optional<int> FieldNumber(HWND dialog, int id, int low, int high);

bool BoxChecked(HWND dialog, int id);
void CheckBox(HWND dialog, int id, bool checked);

// A box of a dialog that stands for style bits.
struct StyleBox {
  int id;
  StyleBit bit;
};

// Style boxes: checked while the style has the bits. Reading one back
// changes the bits only when the box was changed, so bits the box shows
// only in part stay as they were.
void ShowStyleBit(HWND dialog, int id, uint32_t style, StyleBit bit);
uint32_t ReadStyleBit(HWND dialog, int id, uint32_t style, StyleBit bit);
void ShowStyleBoxes(HWND dialog, const std::vector<StyleBox>& boxes, uint32_t style);
uint32_t ReadStyleBoxes(HWND dialog, const std::vector<StyleBox>& boxes, uint32_t style);

// Tells why the field's value cannot be taken (a message box captioned
// with the editor's name), then gives the field the focus with its text
// selected.
void RefuseField(HWND dialog, int id, const std::string& message);
