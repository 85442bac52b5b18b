// The portable parts of the editor's windows: the standard tools and the
// controls they make, and the status bar's text for the selection.
#include <gtest/gtest.h>

#include <set>

#include "StandardTools.h"
#include "StatusText.h"
#include "StyleNames.h"

namespace {

// A dialog of 200 x 100 units with two push buttons, ids 101 and 102.
ResourceScript TwoButtons()
{
  ResourceScript script;
  script.texts = {"", ""};
  DialogResource dialog;
  dialog.name = {"1", 1};
  dialog.width = 200;
  dialog.height = 100;
  for (uint16_t id : {101, 102}) {
    DialogControl button;
    button.kind = ControlKind::PushButton;
    button.text = "OK";
    button.id = {std::to_string(id), id};
    // The buttons sit side by side: id 101 at x 10 and id 102 at x 70, each 50 wide.
    button.x = 10 + (id - 101) * 60;
    button.y = 20;
    button.width = 50;
    button.height = 14;
    dialog.controls.push_back(button);
  }
  script.dialogs.push_back(dialog);
  script.dialogTexts.push_back("");
  return script;
}

// The order of the tools is fixed; a tool has text exactly when its kind does, and the set's
// insert returns false on a repeated picture.
TEST(StandardTools, TheTenStandardControlsEachWithItsOwnPicture)
{
  const ControlKind kinds[] = {ControlKind::PushButton,   ControlKind::AutoCheckBox,
                               ControlKind::AutoRadioButton, ControlKind::GroupBox,
                               ControlKind::LText,        ControlKind::EditText,
                               ControlKind::ListBox,      ControlKind::ComboBox,
                               ControlKind::ScrollBar,    ControlKind::Icon};
  ASSERT_EQ(StandardTools().size(), std::size(kinds));
  std::set<std::string> pictures;
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    const StandardTool& tool = StandardTools()[i];
    EXPECT_EQ(tool.kind, kinds[i]) << tool.description;
    EXPECT_EQ(tool.text != nullptr, ControlHasText(tool.kind)) << tool.description;
    EXPECT_TRUE(pictures.insert(tool.picture).second) << tool.description;
    EXPECT_GT(tool.width, 0) << tool.description;
    EXPECT_GT(tool.height, 0) << tool.description;
  }
}

// Ids 101 and 102 are taken, so kinds that need an id get 103; static kinds get -1, stored as the
// 16-bit value 0xFFFF.
TEST(StandardTools, ANewControlHasAFreeIdOrTheStaticOne)
{
  const ResourceScript script = TwoButtons();
  const struct {
    const char* row;
    ControlKind kind;
    const char* idText;
    uint16_t idValue;
  } cases[] = {
      {"push button", ControlKind::PushButton, "103", 103},
      {"edit field", ControlKind::EditText, "103", 103},
      {"static text", ControlKind::LText, "-1", 0xFFFF},
      {"group box", ControlKind::GroupBox, "-1", 0xFFFF},
      {"icon", ControlKind::Icon, "-1", 0xFFFF},
  };
  for (const auto& c : cases) {
    // Scanning the whole list keeps the last tool of the kind.
    const StandardTool* tool = nullptr;
    for (const StandardTool& t : StandardTools()) {
      if (t.kind == c.kind)
        tool = &t;
    }
    ASSERT_NE(tool, nullptr) << c.row;
    // A zero width and height at (30, 40) mean a click, so the tool's default size is used.
    const DialogControl control =
        NewStandardControl(*tool, script, script.dialogs[0], {30, 40, 0, 0});
    EXPECT_EQ(control.id.text, c.idText) << c.row;
    EXPECT_EQ(control.id.value, c.idValue) << c.row;
    EXPECT_EQ(control.kind, c.kind) << c.row;
    EXPECT_EQ(control.style.value, DefaultControlStyle(c.kind)) << c.row;
    EXPECT_EQ(!control.text.empty(), ControlHasText(c.kind)) << c.row;
    EXPECT_EQ(control.x, 30) << c.row;
    EXPECT_EQ(control.y, 40) << c.row;
    EXPECT_EQ(control.width, tool->width) << c.row << ": the default size";
    EXPECT_EQ(control.height, tool->height) << c.row << ": the default size";
  }
}

TEST(StandardTools, ADrawnOutControlTakesItsRectangleAndIdcStaticWhenDefined)
{
  ResourceScript script = TwoButtons();
  script.definitions.push_back({"IDC_STATIC", 0xFFFF, false});
  // Row 4 is the left-aligned text tool, as the first test checks; with IDC_STATIC defined as
  // 0xFFFF its symbol replaces "-1", and the drawn 70 x 9 is kept.
  const DialogControl text =
      NewStandardControl(StandardTools()[4], script, script.dialogs[0], {5, 6, 70, 9});
  EXPECT_EQ(text.id.text, "IDC_STATIC");
  EXPECT_EQ(text.id.value, 0xFFFF);
  EXPECT_EQ(text.width, 70);
  EXPECT_EQ(text.height, 9);
  EXPECT_EQ(text.text, "Text");
}

// The text spans the union of the selected rectangles: for the two rectangles apart, x runs from 5
// to 34 (width 29) and y from 2 to 50 (height 48). With nothing selected it shows the dialog's
// size instead.
TEST(StatusText, TheSelectionsPlaceAndSizeOrTheDialogsSize)
{
  const struct {
    const char* row;
    std::vector<UnitRect> selected;
    const char* text;
  } cases[] = {
      {"nothing", {}, "200 x 100"},
      {"one control", {{10, 20, 50, 14}}, "10, 20  50 x 14"},
      {"two in a row", {{70, 20, 50, 14}, {10, 20, 50, 14}}, "10, 20  110 x 14"},
      {"one inside another", {{0, 0, 100, 60}, {10, 10, 20, 8}}, "0, 0  100 x 60"},
      {"apart across and down", {{5, 40, 10, 10}, {30, 2, 4, 4}}, "5, 2  29 x 48"},
  };
  for (const auto& c : cases) EXPECT_EQ(SelectionPlaceText(c.selected, 200, 100), c.text) << c.row;
}

}  // namespace
