// The dialogs of a resource script as the dialog editor holds them: every
// DIALOG and DIALOGEX resource with its controls, the names the script
// defines for ids, and the script's text around the dialogs, kept as it was
// read. Values are what the resource compiler makes of the script; texts
// "as written" are kept so that the script is written back in its own words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The statement a control is written with.
enum class ControlKind {
  Control,  // CONTROL text, id, class, style, x, y, cx, cy [, exstyle]
  PushButton,
  DefPushButton,
  LText,
  CText,
  RText,
  EditText,
  GroupBox,
  CheckBox,
  AutoCheckBox,
  RadioButton,
  AutoRadioButton,
  ListBox,
  ComboBox,
  ScrollBar,
  Icon,
};

// A style word: the value the resource compiler gives the window, and the
// expression it was written with. While `value` still equals `textValue`
// the script writes `text`; once the value has changed the bits are named
// anew.
struct Style {
  uint32_t value = 0;
  std::string text;        // as written, empty when the script gave none
  uint32_t textValue = 0;  // the value `text` gave when it was read
};

// A control id or a resource name: the number it stands for and the way the
// script wrote it (a name #defined somewhere, or the number itself).
struct IdText {
  std::string text;  // "IDC_LEVEL", "101", "-1"
  uint16_t value = 0;
};

struct DialogControl {
  ControlKind kind = ControlKind::Control;
  // The caption. For ICON, and for CONTROL whose text names a resource,
  // the name or number as written without quotes (`textQuoted` false).
  std::string text;
  bool textQuoted = true;
  IdText id;
  // CONTROL's class: the name without quotes, and whether it was a quoted
  // string or one of the compiler's class keywords (BUTTON, EDIT, ...).
  std::string className;
  bool classQuoted = true;
  Style style;    // the whole window style the control gets
  Style exStyle;  // extended style, when written
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  std::string helpId;  // DIALOGEX's help id as written, or empty
};

struct DialogFont {
  int points = 8;
  std::string face = "MS Sans Serif";
  // DIALOGEX only: as written, or absent.
  std::optional<int> weight;
  std::optional<int> italic;
  std::optional<int> charset;
};

struct DialogResource {
  IdText name;  // the resource's name: a number, a #defined name or a word
  bool extended = false;     // DIALOGEX
  std::string memoryFlags;   // "DISCARDABLE", "MOVEABLE PURE", ... as written
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  std::string helpId;        // DIALOGEX's help id as written, or empty
  Style style;               // the whole style; `style.text` empty: no STYLE statement
  Style exStyle;             // EXSTYLE, when written
  std::optional<std::string> caption;
  std::optional<DialogFont> font;
  std::string menu;         // MENU's name as written, or empty
  std::string windowClass;  // CLASS as written (with its quotes), or empty
  // LANGUAGE, VERSION and CHARACTERISTICS statements as written.
  std::vector<std::string> otherStatements;
  std::vector<DialogControl> controls;  // in tab order
};

// A name the script #defines, or one the editor gave while designing.
struct IdDefinition {
  std::string name;
  uint16_t value = 0;
  bool added = false;  // given in the editor: the script must still define it
};

struct ResourceScript {
  // The script's own text around the dialogs: texts[i] comes before
  // dialogs[i], and texts.back() after the last one (one more text than
  // dialogs).
  std::vector<std::string> texts{std::string()};
  std::vector<DialogResource> dialogs;
  // Each dialog's text as it was read, written back as it stands while the
  // dialog is unchanged (comments and all); the editor empties it when it
  // changes the dialog, and it is empty for a dialog made in the editor.
  std::vector<std::string> dialogTexts;
  // The names defined in the script and the headers it includes, in the
  // order met, then those added in the editor.
  std::vector<IdDefinition> definitions;
};
