/*
 * Keeps a bounded list of steps for undo and redo: the first done_ are done, and Record drops the
 * rest. Once the list outgrows kHistorySteps, the oldest step's result becomes origin_, the script
 * reached when every step is undone. Positions count dropped steps too, so the saved position
 * stays comparable after trimming.
 */
#include "DesignHistory.h"

#include <utility>

DesignHistory::DesignHistory(ResourceScript initial) : origin_(std::move(initial)) {}

uint64_t DesignHistory::Position() const
{
  return dropped_ + done_;
}

void DesignHistory::Record(const std::string& name, DesignView before, DesignState after)
{
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  // The saved position was among the steps undone: no position reaches it now.
  if (savedReachable_ && saved_ > Position())
    savedReachable_ = false;
  steps_.push_back(Step{name, std::move(before), std::move(after)});
  ++done_;
  if (steps_.size() > kHistorySteps) {
    origin_ = std::move(steps_.front().after.script);
    steps_.pop_front();
    --done_;
    ++dropped_;
  }
}

bool DesignHistory::CanUndo() const
{
  return done_ > 0;
}

bool DesignHistory::CanRedo() const
{
  return done_ < steps_.size();
}

DesignState DesignHistory::Undo()
{
  // Callers check CanUndo first; the script before the undone step is the previous step's result,
  // or origin_ for the first.
  --done_;
  const Step& undone = steps_[done_];
  return DesignState{done_ == 0 ? origin_ : steps_[done_ - 1].after.script, undone.before};
}

DesignState DesignHistory::Redo()
{
  return steps_[done_++].after;
}

std::string DesignHistory::UndoName() const
{
  return CanUndo() ? steps_[done_ - 1].name : std::string();
}

std::string DesignHistory::RedoName() const
{
  return CanRedo() ? steps_[done_].name : std::string();
}

bool DesignHistory::Modified() const
{
  return !savedReachable_ || saved_ != Position();
}

void DesignHistory::MarkSaved()
{
  saved_ = Position();
  savedReachable_ = true;
}
