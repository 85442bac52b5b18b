// The dialog editor's undo history: each step keeps the whole script it made
// (scripts are small), with the dialog shown and the selection before and
// after it, so that Undo and Redo bring back what the user saw at the time.
// The history holds a bounded number of steps and drops the oldest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "DialogModel.h"

// The dialog on the surface and the controls selected in it.
struct DesignView {
  int dialog = -1;
  std::vector<int> selection;
};

struct DesignState {
  ResourceScript script;
  DesignView view;
};

// The number of steps kept.
constexpr std::size_t kHistorySteps = 500;

class DesignHistory {
 public:
  // A history at `initial`, no steps, marked saved there.
  explicit DesignHistory(ResourceScript initial);

  // Records the step named `name` from the current position, which the user
  // saw as `before`, to `after`. Steps undone before are dropped.
  void Record(const std::string& name, DesignView before, DesignState after);

  bool CanUndo() const;
  bool CanRedo() const;
  // The state after undoing the last step; call only when CanUndo().
  DesignState Undo();
  // The state after redoing the next step; call only when CanRedo().
  DesignState Redo();
  std::string UndoName() const;
  std::string RedoName() const;

  // Whether the position differs from the one MarkSaved last marked; a
  // marked position that has been dropped stays different.
  bool Modified() const;
  void MarkSaved();

 private:
  struct Step {
    std::string name;
    DesignView before;
    DesignState after;
  };
  // The position as counted from the first step ever recorded, so that
  // dropping old steps keeps positions apart.
  uint64_t Position() const;

  ResourceScript origin_;  // the script before the oldest kept step
  std::deque<Step> steps_;
  std::size_t done_ = 0;        // steps_[0 .. done_) are done
  uint64_t dropped_ = 0;        // steps dropped at the front
  uint64_t saved_ = 0;          // the position marked saved
  bool savedReachable_ = true;  // false once a new change dropped the steps to it
};
