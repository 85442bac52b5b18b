// The template bytes of a dialog against what the resource compiler makes:
// each script of the table is compiled with windres, and every dialog's
// RT_DIALOG data is compared with the bytes built from the same dialog's
// model, written out by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "FileText.h"
#include "ResFile.h"
#include "ScriptNumber.h"
#include "ScriptReader.h"
#include "ScriptWriter.h"

namespace {

// The window and control style bits the models below are written with.
constexpr uint32_t kChild = 0x40000000, kPopup = 0x80000000, kVisible = 0x10000000;
// The standard WS_ window style bits, as windows.h defines them.
constexpr uint32_t kDisabled = 0x08000000, kCaption = 0x00C00000, kBorder = 0x00800000;
constexpr uint32_t kSysMenu = 0x00080000, kGroup = 0x00020000, kTabStop = 0x00010000;
constexpr uint32_t kVScroll = 0x00200000;
// DS_MODALFRAME and DS_SETFONT. Models include kSetFont where the compiled script has a FONT
// statement, because the template then carries that bit.
constexpr uint32_t kModalFrame = 0x80, kSetFont = 0x40;
constexpr uint32_t kChildVisible = kChild | kVisible;

// An id written by name. The value is the one the script's #define or windows.h gives it, e.g.
// Id("IDOK", 1).
IdText Id(const std::string& text, uint16_t value)
{
  return {text, value};
}
// A numeric id: the text is its decimal spelling and the value is cut to 16 bits. So Id(-1) is
// "-1" with 0xFFFF, and Id(-2) is "-2" with 0xFFFE.
IdText Id(int value)
{
  return {std::to_string(value), static_cast<uint16_t>(value)};
}

// The style is the whole word the template holds, with the bits the statement adds by default.
// PUSHBUTTON "Push" has no style in the script, so its model has 0 | kChildVisible | kTabStop.
DialogControl Statement(ControlKind kind, const std::string& text, IdText id, uint32_t style, int x,
                        int y, int width, int height)
{
  DialogControl control;
  control.kind = kind;
  control.text = text;
  control.id = id;
  control.style.value = style;
  control.x = x;
  control.y = y;
  control.width = width;
  control.height = height;
  return control;
}

// EDITTEXT, LISTBOX, COMBOBOX and SCROLLBAR: no text.
DialogControl Textless(ControlKind kind, IdText id, uint32_t style, int x, int y, int width,
                       int height)
{
  return Statement(kind, "", id, style, x, y, width, height);
}

// A CONTROL statement; the class name is written quoted unless classQuoted is cleared.
DialogControl Control(const std::string& text, IdText id, const std::string& className,
                      uint32_t style, int x, int y, int width, int height)
{
  DialogControl control = Statement(ControlKind::Control, text, id, style, x, y, width, height);
  control.className = className;
  return control;
}

// For a text given as a name or number rather than a string, as in ICON AppIcon or CONTROL 9.
DialogControl Unquoted(DialogControl control)
{
  control.textQuoted = false;
  return control;
}

DialogResource Dialog(bool extended, uint32_t style, int x, int y, int width, int height)
{
  DialogResource dialog;
  dialog.extended = extended;
  dialog.style.value = style;
  dialog.x = x;
  dialog.y = y;
  dialog.width = width;
  dialog.height = height;
  return dialog;
}

// One script with the models of its dialogs, in the order windres puts them into the .res file.
struct TemplateCase {
  const char* name;
  const char* script;
  std::vector<DialogResource> dialogs;  // the script's dialogs in order
  // Whether the dialogs written anew compile: CONTROL's class keywords are
  // written as keywords, which windres does not read.
  bool compilesWrittenAnew = true;
};

std::vector<TemplateCase> TemplateCases()
{
  std::vector<TemplateCase> cases;

  {
    // WS_VISIBLE is written in STYLE, but DS_SETFONT is not. The model has kSetFont because the
    // FONT statement adds it.
    DialogResource d = Dialog(
        false, kModalFrame | kSetFont | kPopup | kVisible | kCaption | kSysMenu, 10, 20, 200, 160);
    d.caption = "Every Statement";
    // A default DialogFont. This case only passes if its bytes equal those of FONT 8, "MS Sans
    // Serif".
    d.font = DialogFont{};
    using K = ControlKind;
    // Each standard statement once. Each model style adds the statement's default bits to what the
    // script line writes, e.g. LISTBOX keeps kBorder next to WS_VSCROLL | WS_DISABLED.
    d.controls = {
        Statement(K::PushButton, "Push", Id(101), 0x00000000 | kChildVisible | kTabStop, 4, 4, 40,
                  14),
        Statement(K::DefPushButton, "OK", Id("IDOK", 1), 0x00000001 | kChildVisible | kTabStop, 50,
                  4, 40, 14),
        Statement(K::LText, "Left", Id(-1), 0x00000000 | kChildVisible | kGroup, 4, 22, 30, 8),
        Statement(K::CText, "Mid", Id(-1), 0x00000001 | kChildVisible | kGroup, 40, 22, 30, 8),
        Statement(K::RText, "Right", Id(-1), 0x00000002 | kChildVisible | kGroup, 80, 22, 30, 8),
        Textless(K::EditText, Id("IDC_FIELD", 300), 0x00000080 | kChildVisible | kBorder | kTabStop,
                 4, 34, 60, 12),
        Statement(K::GroupBox, "Group", Id(102), 0x00000007 | kChildVisible, 4, 50, 90, 40),
        Statement(K::CheckBox, "Check", Id(103), 0x00000002 | kChildVisible | kTabStop, 8, 60, 50,
                  10),
        Statement(K::AutoCheckBox, "Auto check", Id(104), 0x00000003 | kChildVisible | kTabStop, 8,
                  72, 50, 10),
        Statement(K::RadioButton, "Radio", Id(105), 0x00000004 | kChildVisible | kTabStop, 100, 60,
                  50, 10),
        Statement(K::AutoRadioButton, "Auto radio", Id(106), 0x00000009 | kChildVisible | kTabStop,
                  100, 72, 50, 10),
        Textless(K::ListBox, Id(107), 0x00000001 | kChildVisible | kBorder | kVScroll | kDisabled,
                 4, 94, 60, 40),
        Textless(K::ComboBox, Id(108), 0x00000003 | kChildVisible | kVScroll, 70, 94, 60, 60),
        Textless(K::ScrollBar, Id(109), 0x00000001 | kChildVisible, 140, 94, 10, 40),
        Unquoted(Statement(K::Icon, "APPICON", Id(110), 0x00000003 | kChildVisible, 160, 4, 0, 0)),
    };
    // The script uses IDOK and a defined IDC_FIELD, so reading it needs windows.h and the #define.
    cases.push_back({"StandardStatements",
                     "#include <windows.h>\n"
                     "#define IDC_FIELD 300\n"
                     "7 DIALOG 10, 20, 200, 160\n"
                     "STYLE DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU\n"
                     "CAPTION \"Every Statement\"\n"
                     "FONT 8, \"MS Sans Serif\"\n"
                     "BEGIN\n"
                     "  PUSHBUTTON \"Push\", 101, 4, 4, 40, 14\n"
                     "  DEFPUSHBUTTON \"OK\", IDOK, 50, 4, 40, 14\n"
                     "  LTEXT \"Left\", -1, 4, 22, 30, 8\n"
                     "  CTEXT \"Mid\", -1, 40, 22, 30, 8\n"
                     "  RTEXT \"Right\", -1, 80, 22, 30, 8\n"
                     "  EDITTEXT IDC_FIELD, 4, 34, 60, 12, ES_AUTOHSCROLL\n"
                     "  GROUPBOX \"Group\", 102, 4, 50, 90, 40\n"
                     "  CHECKBOX \"Check\", 103, 8, 60, 50, 10\n"
                     "  AUTOCHECKBOX \"Auto check\", 104, 8, 72, 50, 10\n"
                     "  RADIOBUTTON \"Radio\", 105, 100, 60, 50, 10\n"
                     "  AUTORADIOBUTTON \"Auto radio\", 106, 100, 72, 50, 10\n"
                     "  LISTBOX 107, 4, 94, 60, 40, WS_VSCROLL | WS_DISABLED\n"
                     "  COMBOBOX 108, 70, 94, 60, 60, CBS_DROPDOWNLIST | WS_VSCROLL\n"
                     "  SCROLLBAR 109, 140, 94, 10, 40, SBS_VERT\n"
                     "  ICON AppIcon, 110, 160, 4, 20, 20\n"
                     "END\n",
                     {d}});
  }

  {
    // A DIALOGEX whose fifth number is a help id. The models also carry extended styles and help
    // ids per control.
    DialogResource d = Dialog(true, kSetFont | kPopup | kCaption | kSysMenu, 0, 0, 180, 90);
    // Kept as its text, the way the DIALOGEX line writes it.
    d.helpId = "0x4321";
    d.exStyle.value = 0x00000008;  // WS_EX_TOPMOST
    d.caption = "Extended";
    // Size, face, weight, italic and character set, in the order of the DIALOGEX FONT line.
    d.font = DialogFont{9, "Arial", 700, 1, 0};
    // IDC_STATIC is defined as -1, so its 16-bit value is 0xFFFF. The PUSHBUTTON written with
    // WS_GROUP keeps its default kTabStop too.
    d.controls = {
        Control("Knob", Id("IDC_KNOB", 40000), "DialClass", kChildVisible | kTabStop, 4, 4, 40, 40),
        Control("Go", Id("IDC_STATIC", 0xFFFF), "ZELTButton", 0x0401 | kChildVisible | kTabStop, 50,
                4, 40, 18),
        Statement(ControlKind::PushButton, "Help", Id(-2), kChildVisible | kTabStop | kGroup, 50,
                  26, 40, 14),
        Unquoted(Control("9", Id(111), "Static", 0x0000000E | kChildVisible, 100, 4, 20, 20)),
    };
    // The CONTROL line's trailing WS_EX_CLIENTEDGE, 77 give this control's extended style and help
    // id.
    d.controls[0].exStyle.value = 0x00000200;  // WS_EX_CLIENTEDGE
    d.controls[0].helpId = "77";
    // From the PUSHBUTTON line's trailing 0, 0x1234: no extended style, then the help id.
    d.controls[2].helpId = "0x1234";
    cases.push_back(
        {"ExtendedDialog",
         "#include <windows.h>\n"
         "#include \"ZeltccStyles.h\"\n"
         "#define IDC_KNOB 40000\n"
         "#define IDC_STATIC -1\n"
         "KNOBS DIALOGEX 0, 0, 180, 90, 0x4321\n"
         "STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
         "EXSTYLE WS_EX_TOPMOST\n"
         "CAPTION \"Extended\"\n"
         "FONT 9, \"Arial\", 700, 1, 0\n"
         "BEGIN\n"
         "  CONTROL \"Knob\", IDC_KNOB, \"DialClass\", WS_CHILD | WS_VISIBLE | WS_TABSTOP,"
         " 4, 4, 40, 40, WS_EX_CLIENTEDGE, 77\n"
         "  CONTROL \"Go\", IDC_STATIC, \"ZELTButton\", WBS_STATEBUTTON | WBS_DEFPUSHBUTTON"
         " | WS_CHILD | WS_VISIBLE | WS_TABSTOP, 50, 4, 40, 18\n"
         "  PUSHBUTTON \"Help\", -2, 50, 26, 40, 14, WS_GROUP, 0, 0x1234\n"
         "  CONTROL 9, 111, \"Static\", SS_BITMAP | WS_CHILD | WS_VISIBLE, 100, 4, 20, 20\n"
         "END\n",
         {d}});
  }

  {
    // No FONT and no CAPTION; a menu and a class by name and by number;
    // several dialogs with other resources and comments between them.
    DialogResource named = Dialog(false, kPopup | kBorder | kSysMenu, 1, 2, 100, 50);
    // A menu given by name; the second dialog gives one by number ("12").
    named.menu = "MainMenu";
    // The text keeps its quotes, so the quoted class "MyDialogClass" is told apart from a class
    // given by number, as "7" in the next dialog.
    named.windowClass = "\"MyDialogClass\"";
    named.controls = {
        Unquoted(Statement(ControlKind::Icon, "7", Id(5), 0x00000003 | kChildVisible, 1, 2, 0, 0))};
    DialogResource numbered = Dialog(true, kPopup | kBorder | kSysMenu, 0, 0, 60, 30);
    numbered.menu = "12";
    numbered.windowClass = "7";
    numbered.controls = {Unquoted(Statement(ControlKind::Icon, "Wave", Id("IDC_STATIC", 0xFFFF),
                                            0x00000003 | kChildVisible, 1, 2, 0, 0))};
    // A string table between the two dialogs must be skipped, so that windres and the reader both
    // yield exactly two dialogs.
    cases.push_back({"MenusClassesAndIcons",
                     "#define IDC_STATIC (-1)\n"
                     "// The first dialog.\n"
                     "1 DIALOG 1, 2, 100, 50\n"
                     "MENU MainMenu\n"
                     "CLASS \"MyDialogClass\"\n"
                     "BEGIN\n"
                     "  ICON 7, 5, 1, 2\n"
                     "END\n"
                     "STRINGTABLE\nBEGIN\n  1, \"between\"\nEND\n"
                     "2 DIALOGEX 0, 0, 60, 30\n"
                     "MENU 12\n"
                     "CLASS 7\n"
                     "BEGIN\n"
                     "  ICON Wave, IDC_STATIC, 1, 2\n"
                     "END\n",
                     {named, numbered}});
  }

  {
    // Texts of odd and even lengths, so that items start on every kind of
    // boundary; quotes, a backslash and characters beyond ASCII.
    DialogResource d = Dialog(false, kSetFont | kPopup | kCaption, 0, 0, 120, 60);
    // Holds a double quote, a backslash and bytes above 0x7F. The script writes the quotes doubled
    // and the backslash as two.
    d.caption = "Say \"hi\" \\ \xE9t\xE9 \x80";
    // A DIALOG FONT has only a size and a face, so the other three fields stay empty.
    d.font = DialogFont{10, "Courier New", {}, {}, {}};
    // Texts of 1, 2, 0 and 3 characters end each item at a different offset, so the padding that
    // aligns the next item to a four-byte boundary is exercised in each case.
    d.controls = {
        Statement(ControlKind::LText, "a", Id(1), kChildVisible | kGroup, 0, 0, 10, 8),
        Statement(ControlKind::LText, "ab", Id(2), kChildVisible | kGroup, 0, 10, 10, 8),
        Statement(ControlKind::LText, "", Id(3), kChildVisible | kGroup, 0, 20, 10, 8),
        Statement(ControlKind::LText, "abc", Id(4), kChildVisible | kGroup, 0, 30, 10, 8),
    };
    cases.push_back({"TextsAndAlignment",
                     "1 DIALOG 0, 0, 120, 60\n"
                     "STYLE 0x80C00000\n"
                     "CAPTION \"Say \"\"hi\"\" \\\\ \xE9t\xE9 \x80\"\n"
                     "FONT 10, \"Courier New\"\n"
                     "BEGIN\n"
                     "  LTEXT \"a\", 1, 0, 0, 10, 8\n"
                     "  LTEXT \"ab\", 2, 0, 10, 10, 8\n"
                     "  LTEXT \"\", 3, 0, 20, 10, 8\n"
                     "  LTEXT \"abc\", 4, 0, 30, 10, 8\n"
                     "END\n",
                     {d}});
  }
  {
    // A model whose style word lacks DS_SETFONT while it has a font: the
    // written script's FONT statement gives the bit.
    DialogResource d = Dialog(false, kPopup | kCaption, 0, 0, 80, 40);
    // The expected bytes are windres's, which has the bit from FONT. This case passes only if the
    // model's bytes carry DS_SETFONT too.
    d.font = DialogFont{8, "MS Sans Serif", {}, {}, {}};
    cases.push_back({"FontWithoutItsStyleBit",
                     "1 DIALOG 0, 0, 80, 40\n"
                     "STYLE 0x80C00000\n"
                     "FONT 8, \"MS Sans Serif\"\n"
                     "BEGIN\n"
                     "END\n",
                     {d}});
  }
  {
    // CONTROL's class keywords are the predefined classes' ordinals, as
    // the statements of those classes have them (windres takes the
    // statements, not the keywords).
    const auto keyword = [](const char* className, uint32_t style, int id) {
      // Builds a CONTROL model with no text, at a fixed frame, whose class is a bare keyword.
      DialogControl control = Control("", Id(id), className, style, 0, 0, 20, 10);
      // Unquoted, so a script written from this model says CONTROL "", 1, BUTTON rather than
      // "BUTTON".
      control.classQuoted = false;
      return control;
    };
    DialogResource d = Dialog(false, kPopup, 0, 0, 80, 40);
    d.controls = {
        keyword("BUTTON", kChildVisible | kTabStop, 1),
        keyword("edit", kChildVisible | kBorder | kTabStop, 2),
        keyword("Static", kChildVisible | kGroup, 3),
        keyword("LISTBOX", kChildVisible | kBorder | 0x1, 4),
        keyword("COMBOBOX", kChildVisible | kTabStop | 0x1, 5),
        keyword("SCROLLBAR", kChildVisible, 6),
    };
    // Checked against the standard statements' bytes only;
    // DialogsWrittenAnewCompileToTheirTemplateBytes skips it.
    cases.push_back({"ClassKeywords",
                     "1 DIALOG 0, 0, 80, 40\n"
                     "STYLE 0x80000000\n"
                     "BEGIN\n"
                     "  PUSHBUTTON \"\", 1, 0, 0, 20, 10\n"
                     "  EDITTEXT 2, 0, 0, 20, 10, 0\n"
                     "  LTEXT \"\", 3, 0, 0, 20, 10\n"
                     "  LISTBOX 4, 0, 0, 20, 10, 0x00800001\n"
                     "  COMBOBOX 5, 0, 0, 20, 10, 0x00010001\n"
                     "  SCROLLBAR 6, 0, 0, 20, 10, 0\n"
                     "END\n",
                     {d},
                     false});
  }
  return cases;
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> FileBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The RT_DIALOG data windres makes of `script`, in the script's order.
std::vector<std::vector<uint8_t>> CompiledDialogs(const std::string& name,
                                                  const std::string& script)
{
  // One file name per case, so the cases' .rc and .res files do not overwrite each other. The
  // written-anew test adds "Anew" to keep its files apart from these.
  const std::string base = testing::TempDir() + "template-" + name;
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before windres runs. Binary mode writes the line ends unchanged.
  std::ofstream(base + ".rc", std::ios::binary) << script;
  // VORNEL_WINDRES and VORNEL_STYLES_DIR come from the build. -I lets windres find ZeltccStyles.h,
  // and -O res makes a .res file.
  const std::string command = std::string(VORNEL_WINDRES) + " -I " + VORNEL_STYLES_DIR +
                              " -O res " + base + ".rc " + base + ".res";
  std::vector<std::vector<uint8_t>> dialogs;
  // On a nonzero exit the failure is recorded and an empty list is returned, so the caller's size
  // check fails next.
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << "windres refused the script:\n" << script;
    return dialogs;
  }
  // ReadResFile gives no value when the bytes are no .res file.
  const auto entries = ReadResFile(FileBytes(base + ".res"));
  if (!entries) {
    ADD_FAILURE() << "not a .res file";
    return dialogs;
  }
  for (const ResEntry& entry : *entries) {
    // Keeps only the dialog entries, in file order; string tables and other resources are dropped.
    if (entry.typeOrdinal == kDialogResourceType)
      dialogs.push_back(entry.data);
  }
  return dialogs;
}

// Bytes in rows of 16, for a failure message.
std::string Hex(const std::vector<uint8_t>& bytes)
{
  // Two hex digits per byte, a space after each and a line break after every sixteenth. So 17
  // bytes give one full row, then a second row with one cell.
  std::ostringstream out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    char cell[8];
    // The longest cell is two digits and a line break, which fits the 8 characters with its
    // terminator.
    std::snprintf(cell, sizeof cell, "%02x%s", bytes[i], i % 16 == 15 ? "\n" : " ");
    out << cell;
  }
  return out.str();
}

// Scripts with no model written by hand, read by the script reader.
const char* const kReadOnlyScripts[] = {
    // The library's classes with their style names, ids by name and number.
    "#include <windows.h>\n"
    "#include \"ZeltccStyles.h\"\n"
    "#define IDC_NUMBER 301\n"
    "#define IDC_TREE 302\n"
    "100 DIALOG DISCARDABLE 0, 0, 240, 120\n"
    "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
    "CAPTION \"Library\"\n"
    "FONT 8, \"MS Sans Serif\"\n"
    "BEGIN\n"
    "  CONTROL \"OK\", IDOK, \"ZELTButton\", WBS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE | "
    "WS_TABSTOP,"
    " 8, 8, 40, 18\n"
    "  CONTROL \"\", IDC_NUMBER, \"ZELTNumEdit\", NES_LEDDISPLAY | NES_RIGHT | NES_BORDER | "
    "WS_CHILD"
    " | WS_VISIBLE | WS_TABSTOP, 8, 30, 60, 12\n"
    "  CONTROL \"\", IDC_TREE, \"ZELTHierList\", HLBS_NOTIFY | HLBS_SORT | WS_CHILD | WS_VISIBLE |"
    " WS_BORDER | WS_VSCROLL, 80, 8, 100, 80\n"
    "  CONTROL \"\", 303, \"DialClass\", WS_CHILD | WS_VISIBLE | WS_GROUP, 190, 8, 40, 40\n"
    "END\n",
    // Several dialogs with comments and other resources between them; a
    // DIALOGEX font without weight; styles with NOT; texts with escapes.
    "#include <windows.h>\n"
    "/* A comment before the first dialog. */\n"
    "FIRST DIALOGEX 10, 10, 150, 70\n"
    "STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME\n"
    "CAPTION \"Tab\\there \"\"quoted\"\"\"\n"
    "FONT 8, \"Tahoma\"\n"
    "BEGIN\n"
    "  LTEXT \"Name:\", -1, 4, 4, 40, 8, NOT WS_GROUP\n"
    "  EDITTEXT 10, 48, 4, 90, 12, ES_AUTOHSCROLL | NOT WS_BORDER, WS_EX_CLIENTEDGE\n"
    "  AUTOCHECKBOX \"Keep\", 11, 4, 20, 60, 10, BS_LEFTTEXT | WS_DISABLED\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 40, 50, 40, 14\n"
    "  PUSHBUTTON \"Cancel\", IDCANCEL, 90, 50, 40, 14\n"
    "END\n"
    "// Between the dialogs.\n"
    "STRINGTABLE\nBEGIN\n  7, \"seven\"\nEND\n"
    "2 DIALOG 0, 0, 100, 40\n"
    "CAPTION \"No style\"\n"
    "BEGIN\n"
    "  CTEXT \"Centre\", 20, 0, 0, 100, 10\n"
    "  GROUPBOX \"Box\", 21, 0, 12, 100, 28, WS_TABSTOP\n"
    "END\n",
};

// Both tables' scripts are read by the script reader. The bytes made from the read models must
// equal windres's for every dialog.
TEST(DialogTemplateTest, ReadScriptsMakeTheBytesTheResourceCompilerMakes)
{
  std::vector<std::pair<std::string, std::string>> scripts;
  for (const TemplateCase& c : TemplateCases()) scripts.emplace_back(c.name, c.script);
  int number = 0;
  for (const char* script : kReadOnlyScripts)
    scripts.emplace_back("ReadOnly" + std::to_string(++number), script);
  for (const auto& [name, script] : scripts) {
    // The headers found in the styles folder let the reader resolve style names such as NES_RIGHT,
    // as windres does through -I.
    const ScriptReading reading = ReadResourceScript(script, HeadersIn(VORNEL_STYLES_DIR));
    // Stops this test at the first script the reader refuses, showing the reader's line and
    // message.
    ASSERT_TRUE(reading.script) << name << ": line " << reading.errorLine << ": " << reading.error;
    const auto compiled = CompiledDialogs(name, script);
    // Both must give the same number of dialogs; index i then pairs them in script order.
    ASSERT_EQ(compiled.size(), reading.script->dialogs.size()) << name;
    for (size_t i = 0; i < compiled.size(); ++i) {
      const std::vector<uint8_t> made = DialogTemplateBytes(reading.script->dialogs[i]);
      EXPECT_EQ(made, compiled[i]) << name << ", dialog " << i << "\nmade:\n"
                                   << Hex(made) << "\nwindres:\n"
                                   << Hex(compiled[i]);
    }
  }
}

// The script of dialogs made or changed in the editor: each written anew
// under a number of its own, with the names its ids use defined.
ResourceScript WrittenAnew(const std::vector<DialogResource>& dialogs)
{
  ResourceScript script;
  script.dialogs = dialogs;
  // Named 1, 2 and so on, whatever name the model had.
  for (size_t i = 0; i < dialogs.size(); ++i) script.dialogs[i].name = Id(static_cast<int>(i) + 1);
  // One bare line end more than there are dialogs, and an empty text per dialog, so nothing but
  // the dialogs and definitions is written.
  script.texts.assign(dialogs.size() + 1, "\n");
  script.dialogTexts.assign(dialogs.size(), "");
  for (const DialogResource& dialog : dialogs) {
    for (const DialogControl& control : dialog.controls) {
      const IdText& id = control.id;
      // Every named id except IDOK gets a definition with its value, e.g. IDC_KNOB as 40000 and
      // IDC_STATIC as 0xFFFF. Numbers need none.
      if (!ScriptNumber(id.text) && id.text != "IDOK")
        script.definitions.push_back({id.text, id.value, true});
    }
  }
  return script;
}

// Test mode shows the dialog the designer will get: a dialog written anew
// compiles to the bytes test mode runs.
TEST(DialogTemplateTest, DialogsWrittenAnewCompileToTheirTemplateBytes)
{
  for (const TemplateCase& c : TemplateCases()) {
    // Skips the cases whose written script windres cannot read, which are flagged in the table.
    if (!c.compilesWrittenAnew)
      continue;
    // The models are written out, compiled, and compared with the bytes made from the same models.
    const std::string script = WriteResourceScript(WrittenAnew(c.dialogs));
    const auto compiled = CompiledDialogs(std::string("Anew") + c.name, script);
    ASSERT_EQ(compiled.size(), c.dialogs.size()) << c.name << "\n" << script;
    for (size_t i = 0; i < compiled.size(); ++i) {
      const std::vector<uint8_t> made = DialogTemplateBytes(c.dialogs[i]);
      EXPECT_EQ(made, compiled[i]) << c.name << ", dialog " << i << "\n"
                                   << script << "\nmade:\n"
                                   << Hex(made) << "\nwindres:\n"
                                   << Hex(compiled[i]);
    }
  }
}

TEST(DialogTemplateTest, AreTheBytesTheResourceCompilerMakes)
{
  // Compiles each hand-written script and compares its dialogs with the models' bytes, without the
  // script reader.
  for (const TemplateCase& c : TemplateCases()) {
    const auto compiled = CompiledDialogs(c.name, c.script);
    ASSERT_EQ(compiled.size(), c.dialogs.size()) << c.name;
    for (size_t i = 0; i < compiled.size(); ++i) {
      const std::vector<uint8_t> made = DialogTemplateBytes(c.dialogs[i]);
      EXPECT_EQ(made, compiled[i]) << c.name << ", dialog " << i << "\nmade:\n"
                                   << Hex(made) << "\nwindres:\n"
                                   << Hex(compiled[i]);
    }
  }
}

}  // namespace
