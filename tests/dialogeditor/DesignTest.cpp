// The design document: picking and selecting controls, the changes as named
// steps of the history, undo and redo with the selection of their time, and
// the saved mark.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Design.h"
#include "DesignFixture.h"
#include "ScriptComparison.h"
#include "UnitRectText.h"

namespace {

using Selection = std::vector<int>;

// Gives a control's frame as text through ControlRect and RectText, so a comparison with the
// RectText of an expected UnitRect prints both frames readably when it fails; control must index
// the shown dialog's controls.
std::string FrameOf(const Design& design, int control)
{
  return RectText(ControlRect(design.Dialog().controls[control]));
}

// Collects the shown dialog's control texts in their stored order, which the tab order tests read
// as the tab order: the sample gives Range, Low, High, OK.
std::vector<std::string> Captions(const Design& design)
{
  std::vector<std::string> captions;
  for (const DialogControl& c : design.Dialog().controls) captions.push_back(c.text);
  return captions;
}

// The sample's frames behind these points: the group box spans 8,8 to 88,58 and holds Low (16,20,
// 60 by 10) and High, while OK spans 100,8 to 150,22. So 20,22 lies in both Low and the group and
// Low is picked, and 150,8 on OK's right edge picks nothing, that edge lying outside the frame.
TEST(DesignPicking, ControlAtFindsTheInnermostControl)
{
  const Design design(SampleScript());
  const struct {
    const char* row;
    int x, y, control;
  } cases[] = {
      {"a radio button in the group box", 20, 22, kLow},
      {"the other radio button", 75, 45, kHigh},
      {"the group box around them", 10, 10, kGroup},
      {"the group box between them", 40, 32, kGroup},
      {"the push button", 100, 8, kOk},
      {"just past the push button", 150, 8, -1},
      {"the dialog's empty space", 120, 60, -1},
  };
  // The row text names the failing case, since one loop checks them all.
  for (const auto& c : cases) EXPECT_EQ(design.ControlAt(c.x, c.y), c.control) << c.row;
}

TEST(DesignPicking, OfTwoAlikeTheLaterControlIsPicked)
{
  ResourceScript script = SampleScript();
  auto& controls = script.dialogs[0].controls;
  controls.push_back(controls[kLow]);  // the same frame again, last in order
  const Design design(script);
  // The copy sits at index kSampleControls, one past the sample's four controls, so of two equal
  // frames the later is picked.
  EXPECT_EQ(design.ControlAt(20, 22), kSampleControls);
}

TEST(DesignPicking, HandleAtTakesTheControlsFrame)
{
  const Design design(SampleScript());
  // 150,22 is OK's bottom right corner (100 + 50, 8 + 14) and 125,8 the middle of its top edge;
  // the same point asked of Low, of no control (-1) or of an index past the end gives no handle.
  EXPECT_EQ(design.HandleAt(kOk, 150, 22, 2), Handle::BottomRight);
  EXPECT_EQ(design.HandleAt(kOk, 125, 8, 2), Handle::Top);
  EXPECT_EQ(design.HandleAt(kLow, 150, 22, 2), Handle::None);
  EXPECT_EQ(design.HandleAt(-1, 150, 22, 2), Handle::None);
  EXPECT_EQ(design.HandleAt(kSampleControls, 150, 22, 2), Handle::None);
}

TEST(DesignSelection, SelectToggleAndSelectAll)
{
  Design design(SampleScript());
  EXPECT_TRUE(design.Selection().empty());
  design.Select(kOk);
  EXPECT_EQ(design.Selection(), Selection{kOk});
  design.ToggleSelection(kLow);
  design.ToggleSelection(kGroup);
  // ToggleSelection appends a control in the order toggled and removes it when already there; an
  // index with no control leaves the selection alone.
  EXPECT_EQ(design.Selection(), (Selection{kOk, kLow, kGroup})) << "in the order selected";
  design.ToggleSelection(kLow);
  EXPECT_EQ(design.Selection(), (Selection{kOk, kGroup}));
  design.ToggleSelection(kSampleControls);
  EXPECT_EQ(design.Selection(), (Selection{kOk, kGroup})) << "no such control";
  design.SelectAll();
  // SelectAll lists every control in stored order, not the order toggled before, and Select(-1)
  // then clears the selection.
  EXPECT_EQ(design.Selection(), (Selection{kGroup, kLow, kHigh, kOk}));
  design.Select(-1);
  EXPECT_TRUE(design.Selection().empty());
}

// SelectWithin takes a frame with negative width or height as the same area, so {80,55,-70,-40}
// covers 10,15 to 80,55 like the first row. A control is taken only when wholly inside, so a frame
// one unit short of the group box's bottom loses it; with add the found controls follow the
// selection, otherwise they replace it.
TEST(DesignSelection, SelectWithinTakesControlsWhollyInsideTheFrame)
{
  const struct {
    const char* row;
    UnitRect frame;
    bool add;
    Selection selected;
  } cases[] = {
      {"around the radio buttons", {10, 15, 70, 40}, false, {kLow, kHigh}},
      {"dragged up and left", {80, 55, -70, -40}, false, {kLow, kHigh}},
      {"exactly the group box", {8, 8, 80, 50}, false, {kGroup, kLow, kHigh}},
      {"cutting through the group box", {8, 8, 80, 49}, false, {kLow, kHigh}},
      {"added to the push button", {10, 15, 70, 40}, true, {kOk, kLow, kHigh}},
      {"around nothing", {100, 40, 30, 30}, false, {}},
      {"around nothing, added", {100, 40, 30, 30}, true, {kOk}},
  };
  for (const auto& c : cases) {
    // A fresh design per row, each with OK selected first, so the add rows have something to add
    // to.
    Design design(SampleScript());
    design.Select(kOk);
    design.SelectWithin(c.frame, c.add);
    EXPECT_EQ(design.Selection(), c.selected) << c.row;
  }
}

// ChooseDialog clears the selection, and an index past the last of the sample's two dialogs leaves
// the choice as it was; the second dialog has no caption.
TEST(DesignSelection, ChoosingADialogSelectsNothingInIt)
{
  Design design(SampleScript());
  EXPECT_EQ(design.DialogIndex(), 0);
  design.Select(kOk);
  design.ChooseDialog(1);
  EXPECT_EQ(design.DialogIndex(), 1);
  EXPECT_EQ(design.Dialog().caption, std::nullopt);
  EXPECT_TRUE(design.Selection().empty());
  design.ChooseDialog(2);
  EXPECT_EQ(design.DialogIndex(), 1) << "no such dialog";
}

// With no dialog, DialogIndex is -1, Dialog() still gives an empty dialog to read, and changes
// return false without marking the design modified.
TEST(DesignSelection, AScriptWithoutDialogsHasNothingToChange)
{
  Design design(ResourceScript{});
  EXPECT_EQ(design.DialogIndex(), -1);
  EXPECT_TRUE(design.Dialog().controls.empty());
  EXPECT_EQ(design.ControlAt(0, 0), -1);
  design.SelectAll();
  EXPECT_TRUE(design.Selection().empty());
  EXPECT_FALSE(design.Add(MakeControl(ControlKind::PushButton, "OK", "IDOK", 1, 0, 0, 50, 14)));
  EXPECT_FALSE(design.SetDialogSize(10, 10));
  EXPECT_FALSE(design.Modified());
}

// One change from the sample with the push button and the low radio button
// selected, in that order.
struct Change {
  // The name UndoName must give after the change; SetControlRect yields Size or Move by whether
  // the width and height changed.
  const char* step;
  // Makes the change on a design from SampleWithSelection and returns whether it became a step.
  std::function<bool(Design&)> make;
};

// The Move row shifts both selected controls by 2,-3; OK at y 8 and Low at y 20 stay inside the
// dialog, so neither is held at an edge.
const Change kChanges[] = {
    {"Move", [](Design& d) { return d.MoveSelection(2, -3); }},
    {"Size",
     [](Design& d) {
       // The same top left with a new width and height, so the step is Size; the next row keeps
       // OK's 50 by 14 at a new place, so its step is Move.
       return d.SetControlRect(kOk, UnitRect{100, 8, 40, 20});
     }},
    {"Move",
     [](Design& d) {
       return d.SetControlRect(kOk, UnitRect{90, 4, 50, 14});
     }},
    {"Delete", [](Design& d) { return d.DeleteSelection(); }},
    {"Cut", [](Design& d) { return d.CutSelection(); }},
    {"Add",
     [](Design& d) {
       return d.Add(MakeControl(ControlKind::PushButton, "Cancel", "IDCANCEL", 2, 100, 30, 50, 14));
     }},
    {"Align", [](Design& d) { return d.Align(Alignment::Left); }},
    {"Tab Order", [](Design& d) { return d.SetTabPosition(kOk, 0); }},
    {"Dialog Size", [](Design& d) { return d.SetDialogSize(200, 90); }},
    {"Properties",
     [](Design& d) {
       // Properties edits a copy of the whole script and hands it back through ChangeScript with
       // the step's name.
       ResourceScript changed = d.Script();
       changed.dialogs[0].caption = "Level range";
       return d.ChangeScript(changed, "Properties");
     }},
};

// Builds the sample with OK selected and then Low, so OK is first in the selection, which Align
// and the tab order rows depend on.
Design SampleWithSelection()
{
  Design design(SampleScript());
  design.Select(kOk);
  design.ToggleSelection(kLow);
  return design;
}

// For every change: one named step, the design modified, a single Undo giving back the sample
// exactly, the step moved to the redo side, and no second Undo.
TEST(DesignChanges, EachChangeIsOneNamedStep)
{
  for (const Change& change : kChanges) {
    Design design = SampleWithSelection();
    EXPECT_EQ(design.UndoName(), "");
    ASSERT_TRUE(change.make(design)) << change.step;
    EXPECT_EQ(design.UndoName(), change.step);
    EXPECT_EQ(design.RedoName(), "") << change.step;
    EXPECT_TRUE(design.Modified()) << change.step;
    ASSERT_TRUE(design.Undo()) << change.step;
    EXPECT_TRUE(SameScript(design.Script(), SampleScript())) << change.step;
    EXPECT_EQ(design.UndoName(), "") << change.step;
    EXPECT_EQ(design.RedoName(), change.step);
    EXPECT_FALSE(design.Modified()) << change.step;
    EXPECT_FALSE(design.Undo()) << change.step;
  }
}

// A change empties the text of the dialog it touched, dialog 0, so that dialog is written from its
// controls, while dialog 1 keeps the text read from the sample.
TEST(DesignChanges, EachChangeWritesItsDialogAnewAndLeavesTheOthersText)
{
  const ResourceScript sample = SampleScript();
  for (const Change& change : kChanges) {
    Design design = SampleWithSelection();
    ASSERT_TRUE(change.make(design)) << change.step;
    EXPECT_EQ(design.Script().dialogTexts[0], "") << change.step;
    EXPECT_EQ(design.Script().dialogTexts[1], sample.dialogTexts[1]) << change.step;
  }
}

// Each case must return false, leave the script as it was and push no step, so the design stays
// unmodified.
TEST(DesignChanges, AChangeThatChangesNothingIsNoStep)
{
  const Change unchanged[] = {
      {"move by nothing", [](Design& d) { return d.MoveSelection(0, 0); }},
      {"move nothing selected",
       [](Design& d) {
         d.Select(-1);
         return d.MoveSelection(5, 5);
       }},
      {"the same frame",
       [](Design& d) {
         // OK's own frame 100,8,50,14, given again.
         return d.SetControlRect(kOk, UnitRect{100, 8, 50, 14});
       }},
      {"a frame for no control",
       [](Design& d) {
         return d.SetControlRect(kSampleControls, UnitRect{1, 1, 1, 1});
       }},
      {"delete nothing selected",
       [](Design& d) {
         d.Select(-1);
         return d.DeleteSelection();
       }},
      {"align one control to itself",
       [](Design& d) {
         d.Select(kOk);
         // With OK alone, right alignment is against OK itself and moves nothing; CentreDown, by
         // contrast, moves a lone control.
         return d.Align(Alignment::Right);
       }},
      {"align nothing selected",
       [](Design& d) {
         d.Select(-1);
         return d.Align(Alignment::CentreAcross);
       }},
      {"align controls already aligned",
       [](Design& d) {
         d.Select(kLow);
         d.ToggleSelection(kHigh);
         // Low and High already share their left edge in the sample, so left alignment changes
         // nothing.
         return d.Align(Alignment::Left);
       }},
      {"the same tab position", [](Design& d) { return d.SetTabPosition(kLow, kLow); }},
      {"the last tab position again", [](Design& d) { return d.SetTabPosition(kOk, 99); }},
      {"a tab position for no control", [](Design& d) { return d.SetTabPosition(-1, 0); }},
      {"the same dialog size", [](Design& d) { return d.SetDialogSize(160, 80); }},
      {"the same script",
       [](Design& d) {
         const ResourceScript same = d.Script();
         return d.ChangeScript(same, "Properties");
       }},
  };
  for (const Change& change : unchanged) {
    Design design = SampleWithSelection();
    EXPECT_FALSE(change.make(design)) << change.step;
    EXPECT_TRUE(SameScript(design.Script(), SampleScript())) << change.step;
    EXPECT_EQ(design.UndoName(), "") << change.step;
    EXPECT_FALSE(design.Modified()) << change.step;
  }
}

TEST(DesignChanges, MovesStopAtTheDialogsEdgeTogether)
{
  Design design = SampleWithSelection();  // OK at 100, 8; Low at 16, 20
  // Asked for -30,-12, the selection moves only as far as all of it can: Low at x 16 can go 16
  // left and OK at y 8 can go 8 up, so both move by -16,-8, to Low 0,12 and OK 84,0, keeping their
  // spacing.
  ASSERT_TRUE(design.MoveSelection(-30, -12));
  EXPECT_EQ(FrameOf(design, kLow), RectText({0, 12, 60, 10})) << "Low stops at the left edge";
  EXPECT_EQ(FrameOf(design, kOk), RectText({84, 0, 50, 14})) << "OK stops at the top";
  EXPECT_EQ(design.Selection(), (Selection{kOk, kLow}));
}

TEST(DesignChanges, AControlBeforeTheEdgeMayOnlyMoveBack)
{
  ResourceScript script = SampleScript();
  script.dialogs[0].controls[kOk].x = -5;  // as a script may place it
  Design design(script);
  design.Select(kOk);
  // From x -5 a move further left fails, but a move right by 2 is taken though it ends at -3,
  // still before the edge.
  EXPECT_FALSE(design.MoveSelection(-4, 0));
  ASSERT_TRUE(design.MoveSelection(2, 0));
  EXPECT_EQ(design.Dialog().controls[kOk].x, -3);
}

// A frame past the left or top edge is held at 0: when only the place changed the step is Move and
// the width stays, when the size changed the far edge stays, so left -6 with width 156 becomes 0
// with 150, right edge still at 150; widths and heights under 1 become 1.
TEST(DesignChanges, SetControlRectKeepsTheFrameInTheDialog)
{
  const struct {
    const char* row;
    UnitRect given, taken;
    const char* step;
  } cases[] = {
      {"moved before the left edge", {-6, 8, 50, 14}, {0, 8, 50, 14}, "Move"},
      {"moved before the top", {100, -2, 50, 14}, {100, 0, 50, 14}, "Move"},
      {"left edge dragged past 0", {-6, 8, 156, 14}, {0, 8, 150, 14}, "Size"},
      {"top dragged past 0", {100, -4, 50, 26}, {100, 0, 50, 22}, "Size"},
      {"no width", {100, 8, 0, 14}, {100, 8, 1, 14}, "Size"},
      {"a negative height", {100, 8, 50, -3}, {100, 8, 50, 1}, "Size"},
  };
  for (const auto& c : cases) {
    Design design(SampleScript());
    ASSERT_TRUE(design.SetControlRect(kOk, c.given)) << c.row;
    EXPECT_EQ(FrameOf(design, kOk), RectText(c.taken)) << c.row;
    EXPECT_EQ(design.UndoName(), c.step) << c.row;
  }
}

TEST(DesignChanges, AddSelectsTheNewControlLastInTabOrder)
{
  Design design = SampleWithSelection();
  // The new control lands at index kSampleControls, one past the sample's four, and becomes the
  // whole selection.
  ASSERT_TRUE(design.Add(MakeControl(ControlKind::EditText, "", "IDC_NAME", 103, 8, 62, 80, 12)));
  EXPECT_EQ(design.Selection(), Selection{kSampleControls});
  EXPECT_EQ(design.Dialog().controls.back().id.text, "IDC_NAME");
  design.Undo();
  // Undo and Redo restore the selection recorded from before and after the step.
  EXPECT_EQ(design.Selection(), (Selection{kOk, kLow})) << "the selection before the step";
  design.Redo();
  EXPECT_EQ(design.Selection(), Selection{kSampleControls}) << "the selection after the step";
}

TEST(DesignChanges, DeleteSelectsNothingAndUndoBringsTheSelectionBack)
{
  Design design = SampleWithSelection();
  ASSERT_TRUE(design.DeleteSelection());
  // OK and Low go, leaving Range and High in order.
  EXPECT_EQ(Captions(design), (std::vector<std::string>{"Range", "High"}));
  EXPECT_TRUE(design.Selection().empty());
  ASSERT_TRUE(design.Undo());
  EXPECT_EQ(Captions(design), (std::vector<std::string>{"Range", "Low", "High", "OK"}));
  EXPECT_EQ(design.Selection(), (Selection{kOk, kLow}));
}

// SetTabPosition moves a control within the stored order, holding positions past either end (10
// acts as 3, -4 as 0), and the selected indices follow their controls: with OK to the front, OK
// goes from 3 to 0 and Low from 1 to 2, giving {0, 2} in the same selection order.
TEST(DesignChanges, TabOrderMovesCarryTheSelectionAlong)
{
  const struct {
    const char* row;
    int control, position;
    std::vector<std::string> order;
    Selection selection;  // of {OK, Low} before the move
  } cases[] = {
      {"OK to the front", kOk, 0, {"OK", "Range", "Low", "High"}, {0, 2}},
      {"Range to the end", kGroup, 3, {"Low", "High", "OK", "Range"}, {2, 0}},
      {"Low one later", kLow, 2, {"Range", "High", "Low", "OK"}, {3, 2}},
      {"High one sooner", kHigh, 1, {"Range", "High", "Low", "OK"}, {3, 2}},
      {"Range past the end", kGroup, 10, {"Low", "High", "OK", "Range"}, {2, 0}},
      {"OK before the front", kOk, -4, {"OK", "Range", "Low", "High"}, {0, 2}},
  };
  for (const auto& c : cases) {
    Design design = SampleWithSelection();
    ASSERT_TRUE(design.SetTabPosition(c.control, c.position)) << c.row;
    EXPECT_EQ(Captions(design), c.order) << c.row;
    EXPECT_EQ(design.Selection(), c.selection) << c.row;
    EXPECT_EQ(design.UndoName(), "Tab Order") << c.row;
  }
}

TEST(DesignChanges, TheDialogIsAtLeastOneUnitSquare)
{
  Design design(SampleScript());
  // Width 0 and height -5 are taken as 1, and the held size still counts as a change.
  ASSERT_TRUE(design.SetDialogSize(0, -5));
  EXPECT_EQ(design.Dialog().width, 1);
  EXPECT_EQ(design.Dialog().height, 1);
}

TEST(DesignChanges, AlignLinesUpTheSelectionAgainstItsFirstControl)
{
  Design design = SampleWithSelection();  // OK first, then Low
  // Against OK, the first selected, Low's top becomes OK's 8 and OK stays put.
  ASSERT_TRUE(design.Align(Alignment::Top));
  EXPECT_EQ(FrameOf(design, kLow), RectText({16, 8, 60, 10}));
  EXPECT_EQ(FrameOf(design, kOk), RectText({100, 8, 50, 14}));
  design.Select(kOk);
  // With only OK selected, CentreDown centres it in the 80-high dialog: (80 - 14) / 2 = 33.
  ASSERT_TRUE(design.Align(Alignment::CentreDown));
  EXPECT_EQ(FrameOf(design, kOk), RectText({100, 33, 50, 14}));
}

// A new definition changes no dialog, so every dialog text stays; changing a control of dialog 0
// empties only dialog 0's text even while dialog 1 is shown.
TEST(DesignChanges, ChangeScriptWritesAnewOnlyTheDialogsItChanged)
{
  Design design(SampleScript());
  design.ChooseDialog(1);
  ResourceScript changed = design.Script();
  changed.definitions.push_back(IdDefinition{"IDC_NAME", 103, true});
  ASSERT_TRUE(design.ChangeScript(changed, "Properties"));
  EXPECT_EQ(design.Script().dialogTexts, SampleScript().dialogTexts)
      << "a new name changes no dialog";
  changed = design.Script();
  changed.dialogs[0].controls[kOk].text = "Close";
  ASSERT_TRUE(design.ChangeScript(changed, "Properties"));
  EXPECT_EQ(design.Script().dialogTexts[0], "");
  EXPECT_EQ(design.Script().dialogTexts[1], SampleScript().dialogTexts[1]);
}

TEST(DesignChanges, ChangeScriptKeepsTheSelectionThatStillExists)
{
  Design design(SampleScript());
  design.Select(kOk);
  design.ToggleSelection(kLow);
  ResourceScript changed = design.Script();
  changed.dialogs[0].controls.pop_back();  // OK goes
  ASSERT_TRUE(design.ChangeScript(changed, "Properties"));
  // OK was index 3; with it removed only Low remains selected.
  EXPECT_EQ(design.Selection(), Selection{kLow});
  changed.dialogs.pop_back();
  design.ChooseDialog(1);
  // Removing dialog 1 while it is shown shows dialog 0 with nothing selected; removing every
  // dialog then leaves index -1.
  ASSERT_TRUE(design.ChangeScript(changed, "Dialogs"));
  EXPECT_EQ(design.DialogIndex(), 0) << "the shown dialog went: the one before it is shown";
  EXPECT_TRUE(design.Selection().empty());
  changed.dialogs.clear();
  ASSERT_TRUE(design.ChangeScript(changed, "Dialogs"));
  EXPECT_EQ(design.DialogIndex(), -1);
}

// Undo returns to the dialog and selection of its step, dialog 0 with OK, though dialog 1 with
// everything selected was shown; Redo too switches back to dialog 0 and moves OK from y 8 to 18.
TEST(DesignHistory, UndoBringsBackTheDialogOfItsStep)
{
  Design design(SampleScript());
  design.Select(kOk);
  ASSERT_TRUE(design.MoveSelection(0, 10));
  design.ChooseDialog(1);
  design.SelectAll();
  ASSERT_TRUE(design.Undo());
  EXPECT_EQ(design.DialogIndex(), 0);
  EXPECT_EQ(design.Selection(), Selection{kOk});
  EXPECT_EQ(design.Dialog().controls[kOk].y, 8);
  design.ChooseDialog(1);
  ASSERT_TRUE(design.Redo());
  EXPECT_EQ(design.DialogIndex(), 0);
  EXPECT_EQ(design.Dialog().controls[kOk].y, 18);
}

// Delete after undoing Dialog Size drops that redo step, so Redo fails and the width stays 160;
// undoing Delete then leaves Move as the next undo.
TEST(DesignHistory, ANewChangeAfterUndoDropsTheStepsUndone)
{
  Design design = SampleWithSelection();
  ASSERT_TRUE(design.MoveSelection(4, 0));
  ASSERT_TRUE(design.SetDialogSize(300, 200));
  ASSERT_TRUE(design.Undo());
  EXPECT_EQ(design.RedoName(), "Dialog Size");
  ASSERT_TRUE(design.DeleteSelection());
  EXPECT_EQ(design.RedoName(), "");
  EXPECT_FALSE(design.Redo());
  EXPECT_EQ(design.Dialog().width, 160);
  ASSERT_TRUE(design.Undo());
  EXPECT_EQ(design.UndoName(), "Move");
}

// The saved mark is a position in the history: after two moves it marks step 2; Undo to 1 is
// modified, Redo to 2 is not, a third move then Undo is back at 2, and after Undo to 1 a new move
// drops steps 2 and 3 with the mark, so no position matches it until MarkSaved.
TEST(DesignHistory, ModifiedFollowsTheSavedPosition)
{
  Design design = SampleWithSelection();
  EXPECT_FALSE(design.Modified());
  design.MoveSelection(1, 0);
  design.MoveSelection(1, 0);
  design.MarkSaved();
  EXPECT_FALSE(design.Modified());
  design.Undo();
  EXPECT_TRUE(design.Modified()) << "before the saved position";
  design.Redo();
  EXPECT_FALSE(design.Modified()) << "back at the saved position";
  design.MoveSelection(1, 0);
  EXPECT_TRUE(design.Modified()) << "after it";
  design.Undo();
  EXPECT_FALSE(design.Modified());
  design.Undo();
  design.MoveSelection(0, 1);
  EXPECT_TRUE(design.Modified()) << "the saved position was dropped with the redo steps";
  design.Undo();
  EXPECT_TRUE(design.Modified()) << "this position is not the saved one";
  design.Redo();
  design.MarkSaved();
  EXPECT_FALSE(design.Modified());
}

// The history keeps kHistorySteps steps, so with three moves more the first three leave it:
// undoing all stops at y 11, and since the unchanged script left the history the design stays
// modified there.
TEST(DesignHistory, TheOldestStepsAreDropped)
{
  Design design = SampleWithSelection();
  for (size_t i = 0; i < kHistorySteps + 3; ++i) ASSERT_TRUE(design.MoveSelection(0, 1));
  size_t undone = 0;
  while (design.Undo()) ++undone;
  EXPECT_EQ(undone, kHistorySteps);
  EXPECT_EQ(design.Dialog().controls[kOk].y, 8 + 3) << "the three oldest moves stay";
  EXPECT_TRUE(design.Modified()) << "the saved script left the history";
  while (design.Redo()) {
  }
  // Redoing all reaches the last move again: 8 + kHistorySteps + 3.
  EXPECT_EQ(design.Dialog().controls[kOk].y, 8 + static_cast<int>(kHistorySteps) + 3);
}

}  // namespace
