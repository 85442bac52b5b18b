// The dialog editor's id names and the resource script it writes.
#include <gtest/gtest.h>

#include "IdNames.h"
#include "Script.h"

namespace {

TEST(IdNames, NewNamesGetNumbersOfTheirOwnAndKeepThem)
{
  IdNames ids;
  const uint16_t control = ids.NewId();
  EXPECT_EQ(control, 101);
  const uint16_t first = ids.IdOf("IDC_LEVEL");
  EXPECT_NE(first, control);
  EXPECT_EQ(ids.IdOf("IDC_LEVEL"), first);
  EXPECT_EQ(ids.NameOf(first), "IDC_LEVEL");
  EXPECT_EQ(ids.NameOf(control), "101") << "a control without a name is its number";
}

TEST(IdNames, KnownNamesTakeTheButtonsPictureNumbers)
{
  IdNames ids;
  const struct {
    const char* name;
    uint16_t id;
  } cases[] = {{"IDOK", 1},
               {"IDHELP", 9},
               {"IDUNDO", 12},
               {"IDREPLACE", 21},
               {"IBID_FILEOPEN", 821},
               {"IBID_RIGHT", 832},
               {"IBID_UNDO", 851},
               {"42", 42},
               {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(ids.IdOf(c.name), c.id) << c.name;
}

TEST(IdNames, TheScriptDefinesTheUsedNamesWindowsDoesNotKnow)
{
  IdNames ids;
  ids.IdOf("IDC_B");
  ids.IdOf("IDOK");
  ids.IdOf("IBID_CUT");
  ids.IdOf("IDC_A");
  const std::vector<std::pair<std::string, uint16_t>> expected = {
      {"IDC_B", 101}, {"IBID_CUT", 824}, {"IDC_A", 102}};
  EXPECT_EQ(ids.Definitions(), expected);
  ids.Clear();
  EXPECT_TRUE(ids.Definitions().empty());
}

TEST(Script, WindowStylesAreWrittenByName)
{
  const struct {
    uint32_t style;
    const char* text;
  } cases[] = {
      {0x10010000, "WS_CHILD | WS_VISIBLE | WS_TABSTOP"},
      {0x50A00001, "WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL"},
      {0x08020000, "WS_CHILD | WS_DISABLED | WS_GROUP | NOT WS_VISIBLE"},
      {0x10000000 | 0x00040000, "WS_CHILD | WS_VISIBLE | 0x00040000"},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowStyleText(c.style), c.text) << std::hex << c.style;
}

TEST(Script, ADialogWithItsDefinitionsAndControls)
{
  ScriptDialog dialog{1, "My \"Dialog\"", 240, 150, {{"IDC_LEVEL", 101}}, {}};
  dialog.controls.push_back({"Level", "IDC_LEVEL", "DialClass", "", 0x10000000, 10, 20, 57, 57});
  dialog.controls.push_back(
      {"", "IDOK", "ZELTButton", "WBS_DEFPUSHBUTTON", 0x10010001, 80, 20, 66, 30});
  EXPECT_EQ(DialogScript(dialog),
            "// A dialog designed with the ZELTCC dialog editor.\n"
            "#include <windows.h>\n"
            "#include \"ZeltccStyles.h\"\n"
            "\n"
            "#define IDC_LEVEL 101\n"
            "\n"
            "1 DIALOG 0, 0, 240, 150\n"
            "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
            "CAPTION \"My \"\"Dialog\"\"\"\n"
            "FONT 8, \"MS Sans Serif\"\n"
            "BEGIN\n"
            "  CONTROL \"Level\", IDC_LEVEL, \"DialClass\", WS_CHILD | WS_VISIBLE, 10, 20, 57, 57\n"
            "  CONTROL \"\", IDOK, \"ZELTButton\", WBS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE | "
            "WS_TABSTOP, 80, 20, 66, 30\n"
            "END\n");
}

}  // namespace
