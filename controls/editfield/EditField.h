// The window side of the edit fields (numeric, date and time): the state
// they share at the start of their state records, the text block, the font,
// the layout, the caret, the painting of the four display kinds, the
// editing keys and the clipboard. Each field keeps its state record in a
// moveable block whose handle sits in window word 0, and begins the record
// with an EditFieldState.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "ControlState.h"
#include "EditLayout.h"
#include "EditText.h"

// Edit notifications.
constexpr WORD kEnSetFocus = EN_SETFOCUS;
constexpr WORD kEnKillFocus = EN_KILLFOCUS;

struct EditFieldState {
  EditCursor cursor;      // selection, caret and first visible character
  FieldBoxes boxes;       // frame, text area, arrow area and text rectangle
  int16_t hasFocus;       // 1 between WM_SETFOCUS and WM_KILLFOCUS
  int16_t buttonHeld;     // 1 while the left mouse button is down on the field
  HFONT font;             // the field's font; null for the system font
  uint16_t limit;         // the text holds at most limit − 1 characters
  HGLOBAL textBlock;      // moveable block with the zero-terminated text
  DisplayKind kind;       // normal, formatted, LED or counter
  Alignment alignment;    // left, centre or right without the focus
  int16_t fontHeight;     // tmHeight of the font
  int16_t modified;       // set by every edit of the user
  int16_t disabled;       // 1 after WM_ENABLE with FALSE
  int16_t border;         // black frame
  int16_t autoScroll;     // scroll the text to keep the caret in view
  int16_t caretShown;     // 1 while the caret is shown
  int16_t keepSelection;  // show the selection also without the focus
  int16_t readOnly;       // refuse all editing keys
  int16_t cellWidth;      // width of one LED or counter cell
  int16_t cellHeight;     // height of one LED cell
  int16_t upPressed;      // the upper arrow is shown pressed
  int16_t downPressed;    // the lower arrow is shown pressed
  int16_t offArrows;      // 1 while the mouse is not over the arrows
  int16_t hasArrows;      // spin arrows at the right end
  HBITMAP arrowGlyphs;    // bitmap 700
  HBITMAP ledNormal;      // LED digit strip for the current size; null when not loaded
  HBITMAP ledDisabled;    // the same, disabled
  HBITMAP ledSelected;    // the same, selected
  HBITMAP counterCells;   // bitmap 820 in the counter kind
  int16_t partCells;      // date and time edits: blank, colon and slash cells, half-width colons
};

// Window word 0 holds the state block of every edit field.
inline constexpr StatePlace kEditFieldPlace = StatePlace::WindowWord(0);

// The shared part of a field's state, locked for one handler.
class LockedField : public LockedState<EditFieldState> {
 public:
  explicit LockedField(HWND field) : LockedState(field, kEditFieldPlace) {}
};

// The text block locked for as long as this object lives.
class LockedText {
 public:
  explicit LockedText(const EditFieldState& state);
  ~LockedText();
  LockedText(const LockedText&) = delete;
  LockedText& operator=(const LockedText&) = delete;

  const EditText& Edit() const { return edit_; }
  const char* Text() const { return edit_.text ? edit_.text : ""; }

 private:
  HGLOBAL block_;
  EditText edit_;
};

// What a handler leaves to do once it has let go of the state: notifications
// for the parent, repaints and the caret, in the order they were asked for.
class FieldActions {
 public:
  void Notify(WORD code) { Add(Step::Notify, code); }
  void Repaint() { Add(Step::Repaint, 0); }
  void RepaintErase() { Add(Step::RepaintErase, 0); }
  void RepaintText() { Add(Step::RepaintText, 0); }
  void PlaceCaret() { Add(Step::PlaceCaret, 0); }
  void Beep() { Add(Step::Beep, 0); }
  // A caret move: a beep when the caret could not move, else a repaint when
  // asked for and the caret placed.
  void Moved(bool moved, bool repaint);
  // An edit of the user: EN_UPDATE, repaint, EN_CHANGE; EN_ERRSPACE first
  // when the text was cut.
  void Edited(int result);

  // Carries the steps out; each notification goes to the parent with none of
  // the field's state held, and the rest stops when the parent has destroyed
  // the field.
  void Run(HWND field) const;

 private:
  enum class Step : uint8_t { Notify, Repaint, RepaintErase, RepaintText, PlaceCaret, Beep };
  void Add(Step step, WORD code);

  static constexpr int kMaxSteps = 12;
  Step steps_[kMaxSteps] = {};
  WORD codes_[kMaxSteps] = {};
  int count_ = 0;
};

// Creation: the shared fields from the style bits given, the text block with
// the creation text (cut to the limit), the system font measured.
struct FieldStyle {
  DisplayKind kind;
  Alignment alignment;
  bool arrows;
  bool border;
  bool autoScroll;
  bool keepSelection;
  bool readOnly;
};
void InitField(EditFieldState& state, const FieldStyle& style, const char* text);
// WM_NCDESTROY: frees the text block and deletes the bitmaps.
void FreeField(EditFieldState& state);

// The field's text, cut to its limit; kEditCut when cut.
int SetFieldText(EditFieldState& state, const char* text);
// WM_GETTEXT: copies at most size − 1 characters and a zero; returns `size`
// when the text was cut, else the length + 1.
LRESULT GetFieldText(const EditFieldState& state, char* buffer, size_t size);
size_t FieldTextLength(const EditFieldState& state);
// EM_LIMITTEXT: the new limit (0 stands for 65535) and a block of that many
// bytes; a longer text is cut to fit.
void SetFieldLimit(EditFieldState& state, WPARAM limit);

// The font as the field uses it and its height.
void SetFieldFont(HWND field, EditFieldState& state, HFONT font);

// WM_SIZE: lays the field out when it has the accepted size, or asks for it.
void SizeField(HWND field, EditFieldState& state, int width, int height);
// The same for a field that accepts the width `accepted` and has a column
// `columnWidth` wide at its right end (0 for none); the LED strips and cells
// are those of the field's height.
void SizeFieldTo(HWND field, EditFieldState& state, int width, int height, int accepted,
                 int columnWidth);
// The width of a text in the field's font, or in its cells in the LED and
// counter kinds.
int FieldTextWidth(HWND field, const EditFieldState& state, const char* text);

// The caret: created with the focus, placed after every move and edit.
void CreateFieldCaret(HWND field, const EditFieldState& state);
void CreateFieldCaret(HWND field, int height);
// Places the caret; scrolls or reports the right edge into `actions`.
void PlaceFieldCaret(HWND field, EditFieldState& state, FieldActions& actions);

// The character boundary nearest to a mouse x.
uint16_t BoundaryAt(HWND field, const EditFieldState& state, int x);

// Whether a point lies in the text area, or in the arrow area (edges
// included).
bool InTextArea(const EditFieldState& state, int x, int y);
bool InArrowArea(const EditFieldState& state, int x, int y);

// Paints the whole field; `shown` is the text to draw (the field's text, or
// its display form without the focus) and `brush` the background brush that
// the parent gave, or null.
void PaintField(HWND field, HDC dc, const EditFieldState& state, const char* shown, HBRUSH brush);
// A picture button filling the column at the right end (the date edit's
// calendar button): its face, its glyph from a strip of two (normal, then
// pressed), greyed when disabled, and its bevel.
void PaintColumnButton(HDC dc, const EditFieldState& state, HBITMAP glyph, SIZE glyphSize,
                       bool pressed);
// Asks the parent for the background brush (WM_CTLCOLOREDIT).
HBRUSH ParentBrush(HWND field, HDC dc);

// The clipboard: copies the selection (or the character at its start);
// pastes CF_TEXT over the selection. Paste returns the last insertion's
// result, and whether anything was on the clipboard.
void CopySelection(HWND field, const EditFieldState& state);
bool PasteText(HWND field, EditFieldState& state, int& result);
// The CF_TEXT on the clipboard; false when there is none.
bool ClipboardText(HWND field, std::string& text);

// The editing keys the fields share. Returns Done when the key was handled
// (with `actions` to run), Default when it goes to DefWindowProc, and Own
// when it is a key of the field itself (an unmodified key other than the
// moves, deletes and Insert).
enum class KeyUse { Done, Default, Own };
KeyUse FieldKey(HWND field, EditFieldState& state, WPARAM key, FieldActions& actions);
// What every field does first with a key: Tab moves the focus, the keys left
// to the system go to DefWindowProc, a read-only field beeps and Alt keys do
// nothing. True when the key was one of those, with `use` set.
bool GateFieldKey(HWND field, const EditFieldState& state, WPARAM key, FieldActions& actions,
                  KeyUse& use);
// Whether a modifier key is held down now.
bool KeyHeld(int key);
