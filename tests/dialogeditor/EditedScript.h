// The hand-written script the dialog editor's end-to-end test opens and
// edits, and what the dialog must be once the edited script is compiled and
// run: every control in tab order with its class, text, id, style and frame.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// Two dialogs, ids from a definition block, a string table between them and
// comments; the second dialog mixes standard statements with a library
// control.
constexpr char kHandWrittenScript[] =
    "// Settings of a small program: two dialogs and what goes with them.\n"
    "#include <windows.h>\n"
    "#include \"ZeltccStyles.h\"\n"
    "\n"
    "#define IDD_ABOUT 100\n"
    "#define IDD_SETTINGS 101\n"
    "#define IDC_NAME 201\n"
    "#define IDC_LEVEL 202\n"
    "#define IDC_LOUD 203\n"
    "#define IDC_FILES 204\n"
    "#define IDC_KIND 205\n"
    "\n"
    "IDD_ABOUT DIALOG 0, 0, 160, 60\n"
    "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
    "CAPTION \"About\"\n"
    "FONT 8, \"MS Sans Serif\"\n"
    "BEGIN\n"
    "  CTEXT \"Settings 1.0\", -1, 10, 10, 140, 10\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 55, 38, 50, 14\n"
    "END\n"
    "\n"
    "STRINGTABLE\n"
    "BEGIN\n"
    "  1, \"Kept as it is\"\n"
    "END\n"
    "\n"
    "/* The settings: a name, the sound and the files. */\n"
    "IDD_SETTINGS DIALOGEX 0, 0, 220, 150\n"
    "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
    "CAPTION \"Settings\"\n"
    "FONT 8, \"MS Sans Serif\", 0, 0, 1\n"
    "BEGIN\n"
    "  LTEXT \"&Name:\", -1, 8, 10, 40, 8\n"
    "  EDITTEXT IDC_NAME, 50, 8, 100, 12, ES_AUTOHSCROLL\n"
    "  GROUPBOX \"Sound\", -1, 8, 28, 150, 60\n"
    "  AUTOCHECKBOX \"&Loud\", IDC_LOUD, 16, 42, 60, 10\n"
    "  CONTROL \"\", IDC_LEVEL, \"ZELTNumEdit\", NES_RIGHT | NES_BORDER | WS_TABSTOP, 16, 58, "
    "60, 14\n"
    "  LISTBOX IDC_FILES, 170, 8, 42, 60, LBS_SORT | WS_VSCROLL | WS_TABSTOP\n"
    "  COMBOBOX IDC_KIND, 170, 72, 42, 50, CBS_DROPDOWNLIST | WS_TABSTOP\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 110, 128, 50, 14\n"
    "  PUSHBUTTON \"Cancel\", IDCANCEL, 164, 128, 50, 14\n"
    "END\n";

constexpr WORD kSettingsDialog = 101;
constexpr uint16_t kNameField = 201;
constexpr uint16_t kLoudBox = 203;
constexpr uint16_t kFileList = 204;

// The text the test types for the new push button: quotes and a backslash
// the script must carry through the resource compiler unchanged.
constexpr char kAwkwardText[] = "&Apply \"now\" C:\\x";

// Where the test writes the script it opens and saves the edited one, and
// where the build compiles the edited one, relative to the test programs'
// folder.
constexpr char kOpenedScript[] = "designed\\Opened.rc";
constexpr char kEditedScript[] = "designed\\Edited.rc";
constexpr char kEditedResources[] = "designed\\Edited.res";

struct EditedControl {
  const char* windowClass;
  const char* text;
  WORD id;
  DWORD style;  // as the compiled script gives it
  // Left, top, right, bottom in dialog units; a right or bottom of 0 where
  // the class sizes the window itself (a list box shows whole rows, a combo
  // box's height is its dropped list's, the numeric field fits its digits,
  // the dial is round).
  RECT frame;
};

// The edited dialog's controls in tab order: the check box deleted, the
// name field moved, the list sized, the button and the dial added.
inline const std::vector<EditedControl>& EditedControls()
{
  static const std::vector<EditedControl> controls = {
      {"Static", "&Name:", 0xFFFF, 0x50020000, {8, 10, 48, 18}},
      {"Edit", "", 201, 0x50810080, {58, 16, 158, 28}},
      {"Button", "Sound", 0xFFFF, 0x50000007, {8, 28, 158, 88}},
      {"ZELTNumEdit", "", 202, 0x50010042, {16, 58, 0, 0}},
      {"ListBox", "", 204, 0x50A10003, {170, 8, 204, 0}},
      {"ComboBox", "", 205, 0x50010003, {170, 72, 212, 0}},
      {"Button", "OK", IDOK, 0x50010001, {110, 128, 160, 142}},
      {"Button", "Cancel", IDCANCEL, 0x50010000, {164, 128, 214, 142}},
      {"Button", kAwkwardText, 210, 0x50010000, {16, 100, 66, 114}},
      {"DialClass", "Dial", 103, 0x50010000, {80, 96, 0, 0}},
  };
  return controls;
}
