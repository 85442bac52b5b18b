// Long random runs of changes, selections, copy and paste, undo and redo
// against a model that keeps a whole copy of the script for every step: the
// design always holds the copy at the model's position, its selection always
// names controls that exist, and undoing everything gives the first script
// back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Design.h"
#include "DesignFixture.h"
#include "ScriptComparison.h"

namespace {

constexpr int kStepsPerRun = 300;
const unsigned kSeeds[] = {1, 2, 3, 29, 500};

class ModelledRun {
 public:
  explicit ModelledRun(unsigned seed)
      : random_(seed), design_(SampleScript()), scripts_{SampleScript()}
  {
  }

  // One random action; returns what it was, for the failure message.
  std::string Act()
  {
    switch (Pick(0, 18)) {
      case 0:
        design_.Select(Pick(-1, Controls()));
        return "select";
      case 1:
        design_.ToggleSelection(Pick(0, Controls()));
        return "toggle";
      case 2:
        design_.SelectAll();
        return "select all";
      case 3:
        design_.ChooseDialog(Pick(0, 1));
        return "choose dialog";
      case 4:
        Undo();
        return "undo";
      case 5:
        Redo();
        return "redo";
      case 6:
        Changed(design_.MoveSelection(Pick(-20, 20), Pick(-20, 20)));
        return "move";
      case 7:
        Changed(design_.SetControlRect(Pick(-1, Controls()), UnitRect{Pick(-5, 100), Pick(-5, 60),
                                                                      Pick(-2, 40), Pick(-2, 20)}));
        return "set frame";
      case 8:
        Changed(design_.DeleteSelection());
        return "delete";
      case 9:
        Changed(design_.CutSelection());
        return "cut";
      case 10:
        Changed(design_.Add(MakeControl(ControlKind::PushButton, "New", "IDC_NEW", 110,
                                        Pick(0, 100), Pick(0, 60), 40, 14)));
        return "add";
      case 11:
        Changed(design_.Align(static_cast<Alignment>(Pick(0, 7))));
        return "align";
      case 12:
        Changed(design_.SetTabPosition(Pick(-1, Controls()), Pick(-1, Controls())));
        return "tab order";
      case 13:
        Changed(design_.SetDialogSize(Pick(-1, 200), Pick(-1, 100)));
        return "dialog size";
      case 14:
        ChangeCaption();
        return "properties";
      case 15:
        Undo();
        Undo();
        return "undo twice";
      case 16:
        copied_ = design_.CopySelection();
        return "copy";
      case 17:
        Changed(design_.Paste(copied_));
        return "paste";
      default:
        Redo();
        Redo();
        return "redo twice";
    }
  }

  // Checks the design against the model.
  void Check(const std::string& action, int step)
  {
    ASSERT_TRUE(SameScript(design_.Script(), scripts_[position_]))
        << "after step " << step << ", " << action;
    const int controls = static_cast<int>(design_.Dialog().controls.size());
    std::vector<int> selection = design_.Selection();
    for (int selected : selection)
      ASSERT_TRUE(selected >= 0 && selected < controls)
          << "after step " << step << ", " << action << ": control " << selected << " of "
          << controls;
    std::sort(selection.begin(), selection.end());
    ASSERT_TRUE(std::adjacent_find(selection.begin(), selection.end()) == selection.end())
        << "after step " << step << ", " << action << ": a control selected twice";
    ASSERT_EQ(design_.Modified(), position_ != 0) << "after step " << step << ", " << action;
  }

  void UndoAll()
  {
    while (design_.Undo()) {
    }
  }
  void RedoAll()
  {
    while (design_.Redo()) {
    }
  }

  const Design& design() const { return design_; }
  const ResourceScript& First() const { return scripts_.front(); }
  const ResourceScript& Last() const { return scripts_.back(); }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  int Controls() const { return static_cast<int>(design_.Dialog().controls.size()); }

  // Takes the design's script as the next step when the change says it
  // changed something, which it must have.
  void Changed(bool changed)
  {
    if (!changed)
      return;
    ASSERT_FALSE(SameScript(design_.Script(), scripts_[position_]))
        << "a step that changed nothing";
    scripts_.resize(position_ + 1);
    scripts_.push_back(design_.Script());
    ++position_;
  }

  // A properties dialog at work: a copy of the script with a new caption,
  // now and then the same one.
  void ChangeCaption()
  {
    ResourceScript changed = design_.Script();
    changed.dialogs[design_.DialogIndex()].caption = "Caption " + std::to_string(Pick(0, 3));
    const bool taken = design_.ChangeScript(changed, "Properties");
    // The change empties the dialog's text, which the copy still has.
    if (taken)
      changed.dialogTexts[design_.DialogIndex()].clear();
    ASSERT_EQ(taken, !SameScript(changed, scripts_[position_]));
    Changed(taken);
  }

  void Undo()
  {
    ASSERT_EQ(design_.Undo(), position_ > 0);
    if (position_ > 0)
      --position_;
  }
  void Redo()
  {
    const bool possible = position_ + 1 < scripts_.size();
    ASSERT_EQ(design_.Redo(), possible);
    if (possible)
      ++position_;
  }

  std::mt19937 random_;
  Design design_;
  std::string copied_;                   // the last text copied
  std::vector<ResourceScript> scripts_;  // every script the steps made
  size_t position_ = 0;                  // the one the design holds
};

TEST(DesignSequences, UndoAndRedoAlwaysGiveTheScriptOfTheirStep)
{
  for (unsigned seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ModelledRun run(seed);
    for (int step = 0; step < kStepsPerRun; ++step) {
      const std::string action = run.Act();
      run.Check(action, step);
      if (::testing::Test::HasFatalFailure())
        return;
    }
    run.UndoAll();
    EXPECT_TRUE(SameScript(run.design().Script(), run.First())) << "everything undone";
    EXPECT_FALSE(run.design().Modified());
    run.RedoAll();
    EXPECT_TRUE(SameScript(run.design().Script(), run.Last())) << "everything redone";
  }
}

}  // namespace
