/*
 * Keeps one document's undo steps as a doubly linked list from oldest_ to newest_. current_ marks
 * the last step the document has gone through, and Undo and Redo move it along the list as each
 * step's Go runs. A step that puts bytes out of the document first asks the shared UndoBudget for
 * blocks, and the budget may call back OldestUndoAge and DropOldestUndoStep to make room. Each
 * state the document stands in carries an id, and floorId_ names the state before oldest_, so
 * dropping steps from either end leaves StateId and the saved point where they were.
 */
#include "EditHistory.h"

#include <new>
#include <utility>

#include "ChangeRecord.h"
#include "UndoBudget.h"
#include "UndoStep.h"

namespace {

// Blocks for the runs that leave the document when `step` goes
// `direction`; false, with none, when they cannot all be had.
bool TakeBlocks(UndoBudget& budget, UndoStep& step, Direction direction,
                HeldBytes (&blocks)[UndoStep::kMaxPieces])
{
  // A step that puts nothing out of the document when going this way needs no blocks.
  if (!step.TakesOut(direction))
    return true;
  // Worked: a step holding 100 bytes, with pieces of 50 and 30 against a limit of 160, reaches 150
  // and then 180, which is over. Every block already kept goes back and the answer is false.
  uint64_t total = step.Held();
  for (int k = 0; k < step.pieceCount; ++k) {
    const uint32_t count = step.pieces[k].count;
    total += count;
    if (count == 0)
      continue;
    if (total > budget.Limit() || !(blocks[k] = budget.Keep(count))) {
      for (HeldBytes& block : blocks)
        block.Reset();
      return false;
    }
  }
  return true;
}

// Deletes `first` and every step reached from it through `link`.
void DeleteChain(UndoStep* first, UndoStep* UndoStep::*link)
{
  while (first != nullptr) {
    // The link is read before the delete, while the step's memory still exists.
    UndoStep* next = first->*link;
    delete first;
    first = next;
  }
}

}  // namespace

EditHistory::EditHistory(UndoBudget* budget) : budget_(budget)
{
  if (budget_ != nullptr)
    budget_->Join(*this);
}

EditHistory::~EditHistory()
{
  recording_.reset();
  Clear();
  if (budget_ != nullptr)
    budget_->Leave(*this);
}

bool EditHistory::Enabled() const
{
  return budget_ != nullptr && budget_->Enabled();
}

const char* EditHistory::UndoName() const
{
  return current_ != nullptr ? current_->name : nullptr;
}

const char* EditHistory::RedoName() const
{
  const UndoStep* next = NextStep();
  return next != nullptr ? next->name : nullptr;
}

size_t EditHistory::UndoCount() const
{
  size_t count = 0;
  for (const UndoStep* step = current_; step != nullptr; step = step->older)
    ++count;
  return count;
}

size_t EditHistory::RedoCount() const
{
  size_t count = 0;
  for (const UndoStep* step = NextStep(); step != nullptr; step = step->newer)
    ++count;
  return count;
}

uint64_t EditHistory::Held() const
{
  uint64_t held = 0;
  for (const UndoStep* step = oldest_; step != nullptr; step = step->newer)
    held += step->Held();
  return held;
}

// The step leaves the steps that can be undone before its blocks are
// taken, so that making room for them drops only older ones.
EditResult EditHistory::Undo(TWaveDocument& doc, TSampleArray& samples)
{
  if (Recording())
    return EditResult::Busy;
  UndoStep* step = current_;
  if (step == nullptr)
    return EditResult::NothingToDo;
  current_ = step->older;
  HeldBytes taken[UndoStep::kMaxPieces];
  // When not every block can be had, taken holds none; the step still goes back, and is dropped
  // afterwards with every step after it, as it could not be redone.
  const bool kept = TakeBlocks(*budget_, *step, Direction::Back, taken);
  if (!step->Go(Direction::Back, doc, samples, taken)) {
    // A failed Go leaves the document as it was, so current_ is put back and the history is
    // unchanged.
    current_ = step;
    return EditResult::NoMemoryToUndo;
  }
  if (!kept)
    DropFrom(step);
  return EditResult::Done;
}

EditResult EditHistory::Redo(TWaveDocument& doc, TSampleArray& samples)
{
  if (Recording())
    return EditResult::Busy;
  UndoStep* step = NextStep();
  if (step == nullptr)
    return EditResult::NothingToDo;
  HeldBytes taken[UndoStep::kMaxPieces];
  // current_ still points at the older step here, so the budget may drop undo steps to make room,
  // but not this one, which lies after current_.
  const bool kept = TakeBlocks(*budget_, *step, Direction::Forward, taken);
  if (!step->Go(Direction::Forward, doc, samples, taken))
    return EditResult::NoMemoryToRedo;
  current_ = step;
  if (!kept)
    DropThrough(step);
  return EditResult::Done;
}

void EditHistory::Clear()
{
  // The new floorId_ set after DropThrough replaces the one DropThrough leaves, so the emptied
  // history's state matches no earlier saved id.
  current_ = nullptr;
  DropThrough(newest_);
  floorId_ = NewId();
}

void EditHistory::BeginRecording(TWaveDocument& doc)
{
  if (Recording())
    return;
  // A failed allocation counts as a change that could not be kept: the history is cleared and
  // LastChangeLost turns true.
  std::unique_ptr<ChangeRecord> record(new (std::nothrow) ChangeRecord(doc, "Record"));
  if (record == nullptr) {
    Lose();
    return;
  }
  const uint32_t count = doc.GetBuffer()->SampleCount;
  // The count is widened to size_t before 2 is added, so a count near the uint32_t maximum cannot
  // wrap.
  record->Overwrites(Transform::Span{0, size_t{count} + 2});
  recording_ = std::move(record);
}

void EditHistory::EndRecording()
{
  if (!Recording())
    return;
  // The record is moved out before Commit runs, so Recording() is already false while its step is
  // kept.
  const std::unique_ptr<ChangeRecord> record = std::move(recording_);
  record->KeepOnlyChanged();
  if (!record->ChangedNothing())
    record->Commit();
}

UndoStep* EditHistory::NextStep() const
{
  // With no current step the document stands before oldest_, so oldest_ itself is the step to
  // redo.
  return current_ != nullptr ? current_->newer : oldest_;
}

uint64_t EditHistory::StateId() const
{
  return current_ != nullptr ? current_->id : floorId_;
}

void EditHistory::DropRedoSteps()
{
  if (UndoStep* next = NextStep())
    DropFrom(next);
}

void EditHistory::Push(std::unique_ptr<UndoStep> step)
{
  UndoStep* pushed = step.release();
  // Push needs a budget. The age comes from the budget so that steps of all its documents can be
  // compared by age.
  pushed->age = budget_->NextAge();
  pushed->id = NewId();
  // The step goes behind newest_, which is the current step once DropRedoSteps has run.
  pushed->older = newest_;
  if (newest_ != nullptr)
    newest_->newer = pushed;
  else
    oldest_ = pushed;
  newest_ = pushed;
  current_ = pushed;
  lastChangeLost_ = false;
}

void EditHistory::Lose()
{
  Clear();
  lastChangeLost_ = true;
}

void EditHistory::NoteUnkeptChange()
{
  // Unlike Lose, this leaves LastChangeLost false.
  Clear();
  lastChangeLost_ = false;
}

bool EditHistory::OldestUndoAge(uint64_t& age) const
{
  // With current_ nullptr every kept step is one to redo, so there is nothing the budget may drop
  // here.
  if (current_ == nullptr)
    return false;
  age = oldest_->age;
  return true;
}

void EditHistory::DropOldestUndoStep()
{
  if (current_ == nullptr)
    return;
  // Worked: with steps A and B and current_ at A, dropping A sets floorId_ to A's id and current_
  // to nullptr, so StateId still answers A's id.
  floorId_ = oldest_->id;
  if (current_ == oldest_)
    current_ = nullptr;
  UndoStep* dropped = oldest_;
  oldest_ = dropped->newer;
  if (oldest_ != nullptr)
    oldest_->older = nullptr;
  else
    newest_ = nullptr;
  delete dropped;
}

// Only steps after the current one are dropped this way.
void EditHistory::DropFrom(UndoStep* step)
{
  if (step == nullptr)
    return;
  newest_ = step->older;
  if (newest_ != nullptr)
    newest_->newer = nullptr;
  else
    oldest_ = nullptr;
  DeleteChain(step, &UndoStep::newer);
}

// The current step is `step` or one after it (or the whole history goes);
// the document then stands after `step` at the earliest.
void EditHistory::DropThrough(UndoStep* step)
{
  if (step == nullptr)
    return;
  if (current_ == step)
    current_ = nullptr;
  floorId_ = step->id;
  oldest_ = step->newer;
  if (oldest_ != nullptr)
    oldest_->older = nullptr;
  else
    newest_ = nullptr;
  DeleteChain(step, &UndoStep::older);
}
