// The window side of the fields made of three numbered parts, the date edit
// and the time edit: their state record, which begins with the edit fields'
// shared state, and the messages they answer alike (focus, keys, typing,
// deleting, stepping, the mouse, the clipboard, painting and the edit
// messages). Each of the two gives its own rules in a PartFieldKind and
// answers its own messages before handing the rest to PartFieldProc.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "EditField.h"
#include "PartText.h"

// Lives in a moveable, zero-initialised global memory block from WM_CREATE
// to WM_NCDESTROY; its handle is in window word 0.
struct PartFieldState {
  EditFieldState field;   // text, caret, selection, layout and pictures
  uint16_t formatCode;    // kept for the format messages; no other effect
  int16_t hasButton;      // the calendar button at the right end (date edit)
  int16_t buttonPressed;  // the button is shown pressed
  uint16_t part;          // the current part: 1, 2 or 3
  HBITMAP buttonGlyph;    // the button's picture (date edit)
  uint16_t values[3];     // month, day, year or hours, minutes, seconds
  uint16_t separator;     // the character between the parts
};

class LockedPartField : public LockedState<PartFieldState> {
 public:
  explicit LockedPartField(HWND field) : LockedState(field, kEditFieldPlace) {}
};

// What tells the date edit from the time edit.
struct PartFieldKind {
  // The rules of the text for typing and reading it.
  PartRules (*rules)(const PartFieldState& state);
  // The text made from the values (the date edit's is empty for no date).
  std::string (*text)(const PartFieldState& state);
  // What EM_GETLINE writes.
  std::string (*line)(const PartFieldState& state);
  // A part stepped up (+1) or down (−1).
  PartValues (*step)(const PartValues& values, int part, int step);
  // The width the field accepts for its height h, and the width of the
  // column at its right end (0 for none).
  int (*width)(HWND field, const PartFieldState& state, int h);
  int (*columnWidth)(const PartFieldState& state, int h);
  // Paints the column, and acts on a press on it (with nothing locked).
  void (*paintColumn)(HDC dc, const PartFieldState& state);
  void (*pressColumn)(HWND field);
};

PartValues ValuesOf(const PartFieldState& state);
// Sets the values and makes the text anew.
void SetPartValues(PartFieldState& state, const PartValues& values, const PartFieldKind& kind);

// The style bits of a date or time field that the shared machinery reads;
// each field names its own (DES_*, TES_*).
struct PartStyleBits {
  DWORD counter;  // counter kind (wins over LED)
  DWORD led;      // LED kind
  DWORD border;
  DWORD keepSelection;
  DWORD readOnly;
};
// The field's look and rules from its window style: left-aligned, no arrows.
FieldStyle PartFieldStyle(DWORD style, const PartStyleBits& bits);

// Creation: the shared fields, a text block of `textBlock` bytes and the
// text of the values.
void InitPartField(PartFieldState& state, const FieldStyle& style, const PartValues& values,
                   char separator, size_t textBlock, const PartFieldKind& kind);

// Repaints the text rectangle.
void RepaintPartText(HWND field);

// The values as the reading messages give them: one by its index (0 to 2),
// or all three, also written into the three words at `words` unless null.
LRESULT PartFieldValue(HWND field, int index);
PartValues ReadPartValues(HWND field, uint16_t* words);

// Every message the date and time edits answer alike; the rest goes to
// DefWindowProc.
LRESULT PartFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                      const PartFieldKind& kind);
