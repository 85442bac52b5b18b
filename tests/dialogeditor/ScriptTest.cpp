// The dialog editor's id names, the checks of names given to controls, and
// the resource script it writes.
#include <gtest/gtest.h>

#include "IdNames.h"
#include "ScriptReader.h"
#include "ScriptWriter.h"
#include "StyleNames.h"

namespace {

TEST(IdNames, KnownNamesTakeTheButtonsPictureNumbers)
{
  const struct {
    const char* name;
    std::optional<uint16_t> id;
    bool platform;  // <windows.h> defines it
  } cases[] = {{"IDOK", 1, true},          {"IDHELP", 9, true},
               {"IDUNDO", 12, false},      {"IDREPLACE", 21, false},
               {"IBID_FILEOPEN", 821, false}, {"IBID_RIGHT", 832, false},
               {"IBID_UNDO", 851, false},  {"IDC_LEVEL", std::nullopt, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(KnownIdValue(c.name), c.id) << c.name;
    EXPECT_EQ(PlatformDefinesId(c.name), c.platform) << c.name;
  }
}

// A script with one defined name and a dialog whose controls use it, a
// plain number and the static id.
struct IdFixture {
  ResourceScript script;

  IdFixture()
  {
    script.definitions = {{"IDC_LEVEL", 101, false}, {"IDC_PAN", 103, true}};
    DialogResource dialog;
    const IdText ids[] = {{"IDC_LEVEL", 101}, {"102", 102}, {"-1", 0xFFFF}, {"IDOK", 1}};
    for (const IdText& id : ids) {
      DialogControl control;
      control.id = id;
      dialog.controls.push_back(control);
    }
    script.dialogs.push_back(dialog);
  }
  const DialogResource& Dialog() const { return script.dialogs[0]; }
};

TEST(IdNames, NamesAndNumbersThatClashAreRefusedWithAMessage)
{
  const IdFixture fixture;
  const struct {
    int control;
    const char* name;
    uint16_t value;
    const char* problem;
  } cases[] = {
      {-1, "IDC_NEW", 104, ""},
      {0, "IDC_LEVEL", 101, ""},
      {-1, "IDC_PAN", 103, ""},
      {-1, "_x9", 200, ""},
      {-1, "104", 104, ""},
      {-1, "-1", 0xFFFF, ""},
      {-1, "IDC_STATIC", 0xFFFF, ""},
      {1, "IDC_SECOND", 102, ""},
      {-1, "IDOK", 1, ""},
      {-1, "IDUNDO", 12, ""},
      {-1, "", 5, "A control needs an id: give it a name or a number."},
      {-1, "1abc", 5,
       "\"1abc\" is not an id name: a name has letters, digits and underscores and does not "
       "start with a digit."},
      {-1, "IDC LEVEL", 5,
       "\"IDC LEVEL\" is not an id name: a name has letters, digits and underscores and does "
       "not start with a digit."},
      {-1, "IDOK", 5, "IDOK is the number 1; it cannot be 5."},
      {-1, "IBID_CUT", 5, "IBID_CUT is the number 824; it cannot be 5."},
      {-1, "IDC_LEVEL", 150, "IDC_LEVEL is already defined as 101; it cannot be 150."},
      {-1, "IDC_OTHER", 101, "The number 101 is already the id of IDC_LEVEL in this dialog."},
      {-1, "102", 102, ""},
      {-1, "IDC_TWO", 102, "The number 102 is already the id of 102 in this dialog."},
      {0, "IDC_TWO", 102, "The number 102 is already the id of 102 in this dialog."},
      {-1, "70000", 0, "70000 is too large for an id: ids go up to 65535."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IdNameProblem(fixture.script, fixture.Dialog(), c.control, c.name, c.value),
              c.problem)
        << "control " << c.control << ", " << c.name << " = " << c.value;
  }
}

TEST(IdNames, AFreeNumberIsUsedByNoNameAndNoControl)
{
  IdFixture fixture;
  EXPECT_EQ(FreeIdValue(fixture.script, fixture.Dialog()), 104);
  fixture.script.definitions.push_back({"IDC_MORE", 104, false});
  fixture.script.dialogs[0].controls[2].id = {"105", 105};
  EXPECT_EQ(FreeIdValue(fixture.script, fixture.Dialog()), 106);
  ResourceScript empty;
  empty.dialogs.emplace_back();
  EXPECT_EQ(FreeIdValue(empty, empty.dialogs[0]), 101);
  // Past the names of its own, the icon-bar ids (821 to 851) are skipped.
  ResourceScript full;
  full.dialogs.emplace_back();
  for (uint16_t id = 101; id <= 820; ++id)
    full.definitions.push_back({"ID" + std::to_string(id), id});
  EXPECT_EQ(FreeIdValue(full, full.dialogs[0]), 852);
}

// A dialog with a font whose style word lacks DS_SETFONT keeps its font:
// FONT brings the bit, as the dialog's template has it.
TEST(ScriptWriter, AFontAlwaysBringsItsStyleBit)
{
  ResourceScript script = NewResourceScript();
  DialogResource& dialog = script.dialogs[0];
  dialog.style.value = 0x80C80000;  // WS_POPUP | WS_CAPTION | WS_SYSMENU
  const std::string written = WriteResourceScript(script);
  const ScriptReading reading = ReadResourceScript(written);
  ASSERT_TRUE(reading.script) << reading.error;
  EXPECT_TRUE(reading.script->dialogs[0].font) << written;
  EXPECT_EQ(reading.script->dialogs[0].style.value, 0x80C80040u) << written;
}

// Styles named anew against the bits the compiler starts from: the class's
// own names (a kind of button or static replaced with NOT and the new one),
// window names, NOT for bits taken away, hex for bits without a name.
TEST(StyleNames, StylesAreNamedAgainstWhatTheStatementGives)
{
  const struct {
    uint32_t value, base;
    StyleOwner owner;
    const char* className;
    const char* text;
    bool windows, zeltcc;
  } cases[] = {
      {0x58010000, 0x50010000, StyleOwner::Control, "Button", "WS_DISABLED", true, false},
      {0x50010003, 0x50010002, StyleOwner::Control, "Button", "NOT BS_CHECKBOX | BS_AUTOCHECKBOX",
       true, false},
      {0x40000001, 0x50000000, StyleOwner::Control, "static", "SS_CENTER | NOT WS_VISIBLE", true,
       false},
      {0x50000001, 0x50000001, StyleOwner::Control, "Static", "SS_CENTER", true, false},
      {0x50000000, 0x50000000, StyleOwner::Control, "ListBox", "0", false, false},
      {0x50010601, 0x50000000, StyleOwner::Control, "ZELTButton",
       "WBS_DEFPUSHBUTTON | WBS_REPEATBUTTON | WBS_STATEBUTTON | WS_TABSTOP", true, true},
      {0x50000042, 0x50000000, StyleOwner::Control, "ZELTNumEdit", "NES_RIGHT | NES_BORDER", false,
       true},
      {0x50000003, 0x50000000, StyleOwner::Control, "DialClass", "0x0003", false, false},
      {0x50C00000, 0x50000000, StyleOwner::Control, "Edit", "WS_CAPTION", true, false},
      {0x80C800C0, 0, StyleOwner::Dialog, "",
       "DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU", true, false},
      {0x80030000, 0, StyleOwner::Dialog, "", "WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX", true,
       false},
      {0x80000040, 0x00C00040, StyleOwner::Dialog, "", "WS_POPUP | NOT WS_CAPTION", true, false},
      {0x00000208, 0, StyleOwner::Extended, "", "WS_EX_TOPMOST | WS_EX_CLIENTEDGE", true, false},
      {0x00000002, 0, StyleOwner::Extended, "", "0x0002", false, false},
  };
  for (const auto& c : cases) {
    HeadersUsed headers;
    EXPECT_EQ(StyleText(c.value, c.base, c.owner, c.className, headers), c.text)
        << c.className << " " << std::hex << c.value;
    EXPECT_EQ(headers.windows, c.windows) << c.text;
    EXPECT_EQ(headers.zeltccStyles, c.zeltcc) << c.text;
  }
}

}  // namespace
