// A standard control's properties dialog driven as the designer drives it:
// what it shows of the control, what OK puts into the model (id name and
// number, a new name's definition, text, style bits, a push button's
// Default), the messages that refuse an id, and Cancel that changes
// nothing. With VORNEL_SHOTS set, a picture of the dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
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
using vornel::test::TextOf;

// The caption that DialogUser waits for before it drives the dialog.
constexpr char kCaption[] = "Control Properties";
// The controls of the fixture's first dialog.
constexpr int kLabel = 0, kPush = 2, kField = 3;

// Takes its owner window and the ThreeDialogs() script from the shared editor-dialogs fixture.
class ControlPropertiesTest : public EditorDialogsTest {};

// What the dialog shows of a control.
struct Shown {
  std::string name, number, text;
  bool textEnabled = false;
  // Keyed by checkbox id, so a whole row of boxes is compared as one map.
  std::map<int, bool> boxes;  // the window style boxes
  bool ownShown = false;
  std::string ownLabel;
  bool ownChecked = false;
};

// Reads back the dialog's fields and checkboxes as the user would see them. Only the style box
// whose label depends on the control's kind is allowed to be hidden, and its label and check are
// read only while it is visible.
Shown ShownBy(HWND dialog)
{
  Shown shown;
  shown.name = TextOf(GetDlgItem(dialog, IDC_ID_NAME));
  shown.number = TextOf(GetDlgItem(dialog, IDC_ID_NUMBER));
  shown.text = TextOf(GetDlgItem(dialog, IDC_CONTROL_TEXT));
  shown.textEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_CONTROL_TEXT));
  // Assumes the window-style box ids run without a gap from IDC_VISIBLE to IDC_BORDER.
  for (int id = IDC_VISIBLE; id <= IDC_BORDER; ++id) shown.boxes[id] = Checked(dialog, id);
  HWND own = GetDlgItem(dialog, IDC_OWN_STYLE);
  shown.ownShown = IsWindowVisible(own);
  shown.ownLabel = shown.ownShown ? TextOf(own) : "";
  shown.ownChecked = shown.ownShown && Checked(dialog, IDC_OWN_STYLE);
  return shown;
}

TEST_F(ControlPropertiesTest, ShowsTheControlsIdTextAndStyle)
{
  struct Row {
    const char* name;
    int control;
    DWORD extraStyle;  // added to the fixture's control
    Shown expected;
  };
  // Builds the expected state of the five window-style boxes in dialog order.
  const auto boxes = [](bool visible, bool disabled, bool group, bool tabStop, bool border) {
    return std::map<int, bool>{{IDC_VISIBLE, visible},
                               {IDC_DISABLED, disabled},
                               {IDC_GROUP, group},
                               {IDC_TABSTOP, tabStop},
                               {IDC_BORDER, border}};
  };
  // Each kind of control gives the own-style box a different label: a push button's Default, an
  // edit field's Multiline, or a label's No prefix. The edit field's text field is disabled, and
  // the static id shows as -1.
  const Row rows[] = {
      {"push button",
       kPush,
       0,
       {"IDC_PUSH", "101", "Push", true, boxes(true, false, true, true, false), true,
        "De&fault button", false}},
      {"default push button, disabled",
       kPush,
       BS_DEFPUSHBUTTON | WS_DISABLED,
       {"IDC_PUSH", "101", "Push", true, boxes(true, true, true, true, false), true,
        "De&fault button", true}},
      {"edit field",
       kField,
       0,
       {"IDC_FIELD", "102", "", false, boxes(true, false, false, true, true), true, "&Multiline",
        false}},
      {"label with the static id",
       kLabel,
       0,
       {"IDC_STATIC", "-1", "One", true, boxes(true, false, true, false, false), true, "No &prefix",
        false}},
  };
  for (const Row& row : rows) {
    ResourceScript script = ThreeDialogs();
    // ORing BS_DEFPUSHBUTTON and WS_DISABLED into the push button must check both its Default and
    // its Disabled boxes.
    script.dialogs[0].controls[row.control].style.value |= row.extraStyle;
    Shown shown;
    // The callback receives the dialog window while EditControlProperties runs. It reads the
    // dialog and then cancels, so the script stays as it was.
    DialogUser user(kCaption, [&](HWND dialog) {
      shown = ShownBy(dialog);
      if (row.control == kPush)
        vornel::test::SaveWindowShot(dialog, "control-properties");
      PressDialogButton(dialog, IDCANCEL);
    });
    // Cancel makes EditControlProperties return false.
    EXPECT_FALSE(EditControlProperties(owner, script, 0, row.control)) << row.name;
    // Fails if the dialog never appeared or the callback never ran to its end.
    EXPECT_TRUE(user.Finished()) << row.name;
    const Shown& e = row.expected;
    EXPECT_EQ(shown.name, e.name) << row.name;
    EXPECT_EQ(shown.number, e.number) << row.name;
    EXPECT_EQ(shown.text, e.text) << row.name;
    EXPECT_EQ(shown.textEnabled, e.textEnabled) << row.name;
    EXPECT_EQ(shown.boxes, e.boxes) << row.name;
    EXPECT_EQ(shown.ownShown, e.ownShown) << row.name;
    EXPECT_EQ(shown.ownLabel, e.ownLabel) << row.name;
    EXPECT_EQ(shown.ownChecked, e.ownChecked) << row.name;
  }
}

TEST_F(ControlPropertiesTest, AGroupBoxHasNoBoxOfItsOwn)
{
  ResourceScript script = ThreeDialogs();
  DialogControl& group = script.dialogs[0].controls[kLabel];
  // A group box's own-style box must be hidden.
  group.kind = ControlKind::GroupBox;
  group.style.value = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
  bool ownShown = true;
  DialogUser user(kCaption, [&](HWND dialog) {
    ownShown = IsWindowVisible(GetDlgItem(dialog, IDC_OWN_STYLE));
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_FALSE(EditControlProperties(owner, script, 0, kLabel));
  EXPECT_TRUE(user.Finished());
  EXPECT_FALSE(ownShown);
}

TEST_F(ControlPropertiesTest, OkPutsTheChangesIntoTheModel)
{
  ResourceScript script = ThreeDialogs();
  const ResourceScript before = script;
  // Changes every kind of field: the id name and number, text with quotes and a backslash, two
  // window-style boxes, and the push button's Default.
  DialogUser user(kCaption, [](HWND dialog) {
    SetField(dialog, IDC_ID_NAME, "IDC_GO");
    SetField(dialog, IDC_ID_NUMBER, "310");
    SetField(dialog, IDC_CONTROL_TEXT, "Say \"hi\" \\ there");
    Click(dialog, IDC_DISABLED);
    Click(dialog, IDC_TABSTOP);
    Click(dialog, IDC_OWN_STYLE);
    PressDialogButton(dialog, IDOK);
  });
  ASSERT_TRUE(EditControlProperties(owner, script, 0, kPush));
  EXPECT_TRUE(user.Finished());
  const DialogControl& push = script.dialogs[0].controls[kPush];
  EXPECT_EQ(push.id.text, "IDC_GO");
  EXPECT_EQ(push.id.value, 310);
  EXPECT_EQ(push.text, "Say \"hi\" \\ there");
  // Checking Default turns the control into a DefPushButton and sets BS_DEFPUSHBUTTON.
  EXPECT_EQ(push.kind, ControlKind::DefPushButton);
  // Clicking IDC_TABSTOP cleared WS_TABSTOP and clicking IDC_DISABLED added WS_DISABLED; WS_CHILD,
  // WS_VISIBLE and WS_GROUP stay.
  EXPECT_EQ(push.style.value, static_cast<uint32_t>(WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_GROUP |
                                                    BS_DEFPUSHBUTTON));
  EXPECT_EQ(push.style.text, "WS_GROUP") << "the writer names the changed bits anew";
  // The new name, paired with the number typed, is appended to the definitions and marked as
  // added.
  ASSERT_EQ(script.definitions.size(), before.definitions.size() + 1);
  const IdDefinition& added = script.definitions.back();
  EXPECT_EQ(added.name, "IDC_GO");
  EXPECT_EQ(added.value, 310);
  EXPECT_TRUE(added.added);
  // The text kept for the edited dialog is emptied, while the texts of the other two dialogs stay
  // as they were.
  EXPECT_EQ(script.dialogTexts,
            (std::vector<std::string>{"", before.dialogTexts[1], before.dialogTexts[2]}));
}

TEST_F(ControlPropertiesTest, TakesANumberAloneOrADefinedName)
{
  struct Row {
    const char* name;
    const char* idName;    // typed into the name field
    const char* idNumber;  // typed into the number field; nullptr: left as shown
    IdText id;
    bool defined;  // the script must now define the name
  };
  // The rows cover these rules. A number in the name field wins over the number field, as 321 wins
  // over 101. A blank name takes the number field's value. A new name takes the shown number and
  // is defined. Names the editor already knows keep their own numbers. IDC_LEVEL and IDHELP need
  // no new definition, but IDUNDO and IBID_CUT are added to the script.
  const Row rows[] = {
      {"number in the name field", "321", "101", {"321", 321}, false},
      {"number alone in the number field", "", "320", {"320", 320}, false},
      {"new name with the shown number", "IDC_NEW", nullptr, {"IDC_NEW", 101}, true},
      {"defined name keeps its number", "IDC_LEVEL", nullptr, {"IDC_LEVEL", 300}, false},
      {"the platform's name keeps its number", "IDHELP", nullptr, {"IDHELP", 9}, false},
      {"a face's name keeps its number", "IDUNDO", nullptr, {"IDUNDO", 12}, true},
      {"an icon-bar name keeps its number", "IBID_CUT", nullptr, {"IBID_CUT", 824}, true}};
  for (const Row& row : rows) {
    ResourceScript script = ThreeDialogs();
    DialogUser user(kCaption, [&row](HWND dialog) {
      SetField(dialog, IDC_ID_NAME, row.idName);
      if (row.idNumber)
        SetField(dialog, IDC_ID_NUMBER, row.idNumber);
      PressDialogButton(dialog, IDOK);
    });
    ASSERT_TRUE(EditControlProperties(owner, script, 0, kPush)) << row.name;
    EXPECT_TRUE(user.Finished()) << row.name;
    const IdText& id = script.dialogs[0].controls[kPush].id;
    EXPECT_EQ(id.text, row.id.text) << row.name;
    EXPECT_EQ(id.value, row.id.value) << row.name;
    // The bool adds 1 when the row expects a new definition and 0 when it does not.
    ASSERT_EQ(script.definitions.size(), ThreeDialogs().definitions.size() + row.defined)
        << row.name;
    if (row.defined) {
      EXPECT_EQ(script.definitions.back().name, row.id.text) << row.name;
      EXPECT_EQ(script.definitions.back().value, row.id.value) << row.name;
      EXPECT_TRUE(script.definitions.back().added) << row.name;
    }
  }
}

TEST_F(ControlPropertiesTest, RefusesABadIdWithItsMessage)
{
  struct Row {
    const char* name;
    const char* idName;
    const char* idNumber;
    const char* message;
    int field;  // the field given the focus
  };
  // Each rejected id gives its own message and puts the focus on the field at fault. Only the
  // number that is not a number sends the focus to the number field.
  const Row rows[] = {
      {"not a C name", "1abc", "101",
       "\"1abc\" is not an id name: a name has letters, digits and underscores and does not "
       "start with a digit.",
       IDC_ID_NAME},
      {"number of another control", "102", "101",
       "The number 102 is already the id of IDC_FIELD in this dialog.", IDC_ID_NAME},
      {"new name with another control's number", "IDC_NEW", "102",
       "The number 102 is already the id of IDC_FIELD in this dialog.", IDC_ID_NAME},
      {"new name without a number", "IDC_NEW", "many", "The ID number must be from -1 to 65535.",
       IDC_ID_NUMBER},
      {"defined name given another number", "IDC_LEVEL", "999",
       "IDC_LEVEL is already defined as 300; it cannot be 999.", IDC_ID_NAME},
      {"known name given another number", "IDOK", "5", "IDOK is the number 1; it cannot be 5.",
       IDC_ID_NAME},
      {"nothing at all", "", "", "A control needs an id: give it a name or a number.", IDC_ID_NAME},
  };
  for (const Row& row : rows) {
    ResourceScript script = ThreeDialogs();
    Refusal refusal;
    DialogUser user(kCaption, [&](HWND dialog) {
      SetField(dialog, IDC_ID_NAME, row.idName);
      SetField(dialog, IDC_ID_NUMBER, row.idNumber);
      // Presses OK, records the refusal message and the focused field, and dismisses the message.
      // The dialog stays open, so it is then cancelled.
      refusal = PressOkAndAnswerRefusal(dialog);
      PressDialogButton(dialog, IDCANCEL);
    });
    EXPECT_FALSE(EditControlProperties(owner, script, 0, kPush)) << row.name;
    EXPECT_TRUE(user.Finished()) << row.name;
    EXPECT_EQ(refusal.message, row.message) << row.name;
    EXPECT_EQ(refusal.focusedId, row.field) << row.name;
    // A refused OK leaves the control's id as it was.
    EXPECT_EQ(script.dialogs[0].controls[kPush].id.text, "IDC_PUSH") << row.name;
  }
}

TEST_F(ControlPropertiesTest, CancelOrOkWithoutAChangeChangesNothing)
{
  for (const int button : {IDCANCEL, IDOK}) {
    ResourceScript script = ThreeDialogs();
    // Cancel is pressed after changing the name, the text and a style box. OK is pressed with
    // nothing changed. Both must return false and leave the whole script as ThreeDialogs() made
    // it.
    DialogUser user(kCaption, [button](HWND dialog) {
      if (button == IDCANCEL) {
        SetField(dialog, IDC_ID_NAME, "IDC_OTHER");
        SetField(dialog, IDC_CONTROL_TEXT, "Other");
        Click(dialog, IDC_VISIBLE);
      }
      PressDialogButton(dialog, button);
    });
    EXPECT_FALSE(EditControlProperties(owner, script, 0, kPush)) << button;
    EXPECT_TRUE(user.Finished());
    const DialogControl& push = script.dialogs[0].controls[kPush];
    EXPECT_EQ(push.id.text, "IDC_PUSH") << button;
    EXPECT_EQ(push.text, "Push") << button;
    EXPECT_EQ(push.style.value, PushButton().style.value) << button;
    EXPECT_EQ(script.definitions.size(), ThreeDialogs().definitions.size()) << button;
    EXPECT_EQ(script.dialogTexts, ThreeDialogs().dialogTexts) << button;
  }
}

}  // namespace
