// The dialog editor's own dialogs driven as the designer drives them: the
// grid's size, the choice of a dialog and the dialog's properties, what OK
// puts into the model, the messages that refuse a field, and Cancel that
// changes nothing. With VORNEL_SHOTS set, a picture of the dialog's
// properties.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "EditorDialogIds.h"
#include "EditorDialogsFixture.h"
#include "EditorDialogsUser.h"
#include "PropertiesDialogs.h"
#include "WindowShot.h"

namespace {

using namespace editor_dialogs_test;
using vornel::test::DialogUser;
using vornel::test::PressDialogButton;

// Each text is compared whole with the last text in the editor's message box, so any change in the
// wording of the editor's messages fails these tests.
constexpr char kBadGrid[] = "The grid's width and height must be from 1 to 100 dialog units.";
constexpr char kBadSize[] = "The width and height must be from 1 to 32767 dialog units.";
constexpr char kBadPoints[] = "The font size must be from 1 to 72 points.";

class GridSizeTest : public EditorDialogsTest {};

TEST_F(GridSizeTest, TakesTheTypedWidthAndHeight)
{
  // Both values start at 4 so that the typed 8 and 100 show as changes; 100 is the top of the
  // accepted range and still passes.
  int width = 4, height = 4;
  // The action runs on the DialogUser's helper thread once a dialog captioned "Grid Size" shows.
  // AskGridSize is modal on this thread, so the user must exist before the call or nobody would
  // answer the dialog.
  DialogUser user("Grid Size", [](HWND dialog) {
    SetField(dialog, IDC_GRID_WIDTH, "8");
    SetField(dialog, IDC_GRID_HEIGHT, "100");
    // The picture is taken before OK, so it shows the typed values.
    vornel::test::SaveWindowShot(dialog, "grid-size");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_TRUE(AskGridSize(owner, width, height));
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(width, 8);
  EXPECT_EQ(height, 100);
}

TEST_F(GridSizeTest, RefusesSizesOutsideOneToOneHundred)
{
  struct Row {
    const char* name;
    int field;
    const char* text;
  };
  // Each row puts one bad text into one field while the other keeps its start value; "5x" and ""
  // show that text which is not a whole number is refused as well as numbers out of range.
  const Row rows[] = {{"width 0", IDC_GRID_WIDTH, "0"},
                      {"height 101", IDC_GRID_HEIGHT, "101"},
                      {"width not a number", IDC_GRID_WIDTH, "5x"},
                      {"height empty", IDC_GRID_HEIGHT, ""}};
  for (const Row& row : rows) {
    int width = 4, height = 6;
    Refusal refusal;
    DialogUser user("Grid Size", [&](HWND dialog) {
      SetField(dialog, row.field, row.text);
      // After the refusal is answered the dialog stays open, and the focus must sit on the refused
      // field.
      refusal = PressOkAndAnswerRefusal(dialog);
      // The refused field then gets 10 and OK is pressed again, so AskGridSize returns true with
      // the changed field at 10.
      SetField(dialog, row.field, "10");
      PressDialogButton(dialog, IDOK);
    });
    EXPECT_TRUE(AskGridSize(owner, width, height)) << row.name;
    EXPECT_TRUE(user.Finished()) << row.name;
    EXPECT_EQ(refusal.message, kBadGrid) << row.name;
    EXPECT_EQ(refusal.focusedId, row.field) << row.name;
    // Only the refused field is checked: "height 101" ends with height 10, while width stays at 4.
    EXPECT_EQ(row.field == IDC_GRID_WIDTH ? width : height, 10) << row.name;
  }
}

TEST_F(GridSizeTest, CancelOrTheSameSizeChangesNothing)
{
  // Cancel after typing 9 and OK with nothing typed both return false and keep 4 and 6, so false
  // means nothing changed, not only that the dialog was cancelled.
  for (const int button : {IDCANCEL, IDOK}) {
    int width = 4, height = 6;
    DialogUser user("Grid Size", [button](HWND dialog) {
      if (button == IDCANCEL)
        SetField(dialog, IDC_GRID_WIDTH, "9");
      PressDialogButton(dialog, button);
    });
    EXPECT_FALSE(AskGridSize(owner, width, height)) << button;
    EXPECT_TRUE(user.Finished());
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 6);
  }
}

class ChooseDialogTest : public EditorDialogsTest {};

TEST_F(ChooseDialogTest, ListsNamesAndCaptionsWithTheCurrentOneChosen)
{
  const ResourceScript script = ThreeDialogs();
  std::vector<std::string> lines;
  LRESULT selected = LB_ERR;
  DialogUser user("Choose Dialog", [&](HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_DIALOG_LIST);
    const auto count = SendMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      // The string is sized from LB_GETTEXTLEN before LB_GETTEXT fills it, so it holds the line
      // without a trailing null.
      std::string line(SendMessage(list, LB_GETTEXTLEN, i, 0), '\0');
      SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
      lines.push_back(line);
    }
    selected = SendMessage(list, LB_GETCURSEL, 0, 0);
    vornel::test::SaveWindowShot(dialog, "choose-dialog");
    PressDialogButton(dialog, IDOK);
  });
  // The third argument names the current dialog; it must come back selected (354), and OK with
  // that selection returns 1.
  EXPECT_EQ(ChooseDialog(owner, script, 1), 1);
  EXPECT_TRUE(user.Finished());
  // Each line is the name, a tab and the caption; Third has no caption, so its line ends in the
  // tab.
  EXPECT_EQ(lines, (std::vector<std::string>{"IDD_FIRST\tFirst", "200\tSecond", "Third\t"}));
  EXPECT_EQ(selected, 1);
}

TEST_F(ChooseDialogTest, OkDoubleClickOrCancel)
{
  struct Row {
    const char* name;
    int pick;  // the line selected (OK) or double-clicked
    bool doubleClick;
    bool cancel;
    int chosen;
  };
  // OK returns the selected line, a double-click ends the dialog with the clicked line, and Cancel
  // returns -1 even after a line was selected.
  const Row rows[] = {{"OK on the third", 2, false, false, 2},
                      {"double-click on the first", 0, true, false, 0},
                      {"Cancel after selecting", 2, false, true, -1}};
  const ResourceScript script = ThreeDialogs();
  for (const Row& row : rows) {
    DialogUser user("Choose Dialog", [&row](HWND dialog) {
      HWND list = GetDlgItem(dialog, IDC_DIALOG_LIST);
      RECT item{};
      SendMessage(list, LB_GETITEMRECT, row.pick, reinterpret_cast<LPARAM>(&item));
      // The point lies 4 pixels right of and 2 below the item's top left, so it falls inside that
      // item; the sent press and release select it.
      const LPARAM at = MAKELPARAM(item.left + 4, item.top + 2);
      SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
      SendMessage(list, WM_LBUTTONUP, 0, at);
      if (row.doubleClick) {
        // Posted, so the helper does not wait for the list to handle it; the dialog's modal loop
        // takes the double-click from its queue.
        PostMessage(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessage(list, WM_LBUTTONUP, 0, at);
      } else {
        PressDialogButton(dialog, row.cancel ? IDCANCEL : IDOK);
      }
    });
    EXPECT_EQ(ChooseDialog(owner, script, 1), row.chosen) << row.name;
    EXPECT_TRUE(user.Finished()) << row.name;
  }
}

class DialogPropertiesTest : public EditorDialogsTest {};

TEST_F(DialogPropertiesTest, ShowsTheDialogsProperties)
{
  ResourceScript script = ThreeDialogs();
  std::map<int, std::string> fields;
  std::map<int, bool> boxes;
  DialogUser user("Dialog Properties", [&](HWND dialog) {
    // The loop steps through every number from IDC_POPUP to IDC_MAXIMIZE_BOX, so these box ids
    // must run consecutively with no other control between them.
    for (int id : {IDC_CAPTION, IDC_FONT_FACE, IDC_FONT_POINTS, IDC_WIDTH, IDC_HEIGHT})
      fields[id] = vornel::test::TextOf(GetDlgItem(dialog, id));
    for (int id = IDC_POPUP; id <= IDC_MAXIMIZE_BOX; ++id) boxes[id] = Checked(dialog, id);
    vornel::test::SaveWindowShot(dialog, "dialog-properties");
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_FALSE(EditDialogProperties(owner, script, 0));
  EXPECT_TRUE(user.Finished());
  // The face and size are what DialogFont{} holds, since ThreeDialogs gives the first dialog a
  // default font.
  EXPECT_EQ(fields, (std::map<int, std::string>{{IDC_CAPTION, "First"},
                                                {IDC_FONT_FACE, "MS Sans Serif"},
                                                {IDC_FONT_POINTS, "8"},
                                                {IDC_WIDTH, "160"},
                                                {IDC_HEIGHT, "100"}}));
  // The boxes mirror the style value: modal frame, popup, visible, caption and system menu are set
  // in ThreeDialogs, the rest are clear.
  EXPECT_EQ(boxes, (std::map<int, bool>{{IDC_POPUP, true},
                                        {IDC_CHILD, false},
                                        {IDC_DIALOG_VISIBLE, true},
                                        {IDC_HAS_CAPTION, true},
                                        {IDC_SYSTEM_MENU, true},
                                        {IDC_MODAL_FRAME, true},
                                        {IDC_THICK_FRAME, false},
                                        {IDC_MINIMIZE_BOX, false},
                                        {IDC_MAXIMIZE_BOX, false}}));
}

TEST_F(DialogPropertiesTest, OkPutsTheChangesIntoTheModel)
{
  ResourceScript script = ThreeDialogs();
  const ResourceScript before = script;
  DialogUser user("Dialog Properties", [](HWND dialog) {
    // The quote and backslash must reach the model's caption exactly as typed (440).
    SetField(dialog, IDC_CAPTION, "Say \"hi\" \\ there");
    SetField(dialog, IDC_FONT_FACE, "Arial");
    SetField(dialog, IDC_FONT_POINTS, "10");
    SetField(dialog, IDC_WIDTH, "150");
    SetField(dialog, IDC_HEIGHT, "90");
    // Clicking Child alone also clears Popup, as the expected style value shows.
    Click(dialog, IDC_CHILD);
    Click(dialog, IDC_SYSTEM_MENU);
    Click(dialog, IDC_MINIMIZE_BOX);
    PressDialogButton(dialog, IDOK);
  });
  ASSERT_TRUE(EditDialogProperties(owner, script, 0));
  EXPECT_TRUE(user.Finished());
  const DialogResource& changed = script.dialogs[0];
  EXPECT_EQ(changed.caption, std::optional<std::string>("Say \"hi\" \\ there"));
  ASSERT_TRUE(changed.font);
  EXPECT_EQ(changed.font->face, "Arial");
  EXPECT_EQ(changed.font->points, 10);
  EXPECT_EQ(changed.width, 150);
  EXPECT_EQ(changed.height, 90);
  // WS_CHILD instead of WS_POPUP, no WS_SYSMENU, WS_MINIMIZEBOX.
  EXPECT_EQ(changed.style.value, (before.dialogs[0].style.value & ~0x80080000u) | 0x40020000u);
  // Only the value changes; the style's text keeps what was read.
  EXPECT_EQ(changed.style.text, before.dialogs[0].style.text);
  // OK empties the text the edited dialog was read from; the other two keep theirs.
  EXPECT_EQ(script.dialogTexts,
            (std::vector<std::string>{"", before.dialogTexts[1], before.dialogTexts[2]}));
  // The second dialog was copied from the first in ThreeDialogs, yet editing the first leaves its
  // caption alone.
  EXPECT_EQ(script.dialogs[1].caption, before.dialogs[1].caption);
}

TEST_F(DialogPropertiesTest, AnEmptyFaceLeavesTheDialogWithoutAFont)
{
  ResourceScript script = ThreeDialogs();
  DialogUser user("Dialog Properties", [](HWND dialog) {
    // With the face emptied the dialog loses its font, and DS_SETFONT is cleared from its style as
    // well.
    SetField(dialog, IDC_FONT_FACE, "");
    PressDialogButton(dialog, IDOK);
  });
  ASSERT_TRUE(EditDialogProperties(owner, script, 0));
  EXPECT_TRUE(user.Finished());
  EXPECT_FALSE(script.dialogs[0].font);
  EXPECT_EQ(script.dialogs[0].style.value & DS_SETFONT, 0u);
}

TEST_F(DialogPropertiesTest, RefusesABadSizeOrFontSize)
{
  struct Row {
    const char* name;
    int field;
    const char* text;
    const char* message;
  };
  // 40000 lies above 32767, and "big" is not a number, so it is refused with the font size's
  // message.
  const Row rows[] = {{"width 0", IDC_WIDTH, "0", kBadSize},
                      {"height 40000", IDC_HEIGHT, "40000", kBadSize},
                      {"font size 0", IDC_FONT_POINTS, "0", kBadPoints},
                      {"font size not a number", IDC_FONT_POINTS, "big", kBadPoints}};
  for (const Row& row : rows) {
    ResourceScript script = ThreeDialogs();
    Refusal refusal;
    DialogUser user("Dialog Properties", [&](HWND dialog) {
      SetField(dialog, row.field, row.text);
      refusal = PressOkAndAnswerRefusal(dialog);
      // Cancel after the refusal, so the call returns false whatever was typed.
      PressDialogButton(dialog, IDCANCEL);
    });
    EXPECT_FALSE(EditDialogProperties(owner, script, 0)) << row.name;
    EXPECT_TRUE(user.Finished()) << row.name;
    EXPECT_EQ(refusal.message, row.message) << row.name;
    EXPECT_EQ(refusal.focusedId, row.field) << row.name;
  }
}

TEST_F(DialogPropertiesTest, CancelOrOkWithoutAChangeChangesNothing)
{
  // Cancel after real changes and OK with none both return false and leave the caption, style and
  // texts as ThreeDialogs gives them.
  for (const int button : {IDCANCEL, IDOK}) {
    ResourceScript script = ThreeDialogs();
    DialogUser user("Dialog Properties", [button](HWND dialog) {
      if (button == IDCANCEL) {
        SetField(dialog, IDC_CAPTION, "Changed");
        Click(dialog, IDC_THICK_FRAME);
      }
      PressDialogButton(dialog, button);
    });
    EXPECT_FALSE(EditDialogProperties(owner, script, 0)) << button;
    EXPECT_TRUE(user.Finished());
    EXPECT_EQ(script.dialogs[0].caption, std::optional<std::string>("First")) << button;
    EXPECT_EQ(script.dialogs[0].style.value, ThreeDialogs().dialogs[0].style.value) << button;
    EXPECT_EQ(script.dialogTexts, ThreeDialogs().dialogTexts) << button;
  }
}

}  // namespace
