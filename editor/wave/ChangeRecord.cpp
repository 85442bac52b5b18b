/*
 * Turns one document change into an undo step. The constructor records the document's frame before
 * the change, unless the history is off or a sound recording under way absorbs the change.
 * Overwrites, Removes, Inserts and RepeatsItself then set the step's shape and copy any bytes the
 * change will destroy. Commit reserves budget room for the step itself, records the frame after
 * the change and pushes the step. A failed allocation or an exceeded budget drops the step and
 * marks it lost, so Commit calls Lose on the history instead.
 */
#include "ChangeRecord.h"

#include <cstring>
#include <new>
#include <utility>

#include "EditHistory.h"
#include "UndoBudget.h"

namespace {

const uint8_t* SampleData(TWaveDocument& doc)
{
  return reinterpret_cast<const uint8_t*>(doc.GetBuffer()->Header->lpData);
}

}  // namespace

ChangeRecord::ChangeRecord(TWaveDocument& doc, const char* name)
    : doc_(doc), history_(doc.GetHistory()), absorbed_(history_.Recording())
{
  // Both cases keep no step; Commit later tells them apart through absorbed_ and Enabled.
  if (absorbed_ || !history_.Enabled())
    return;
  step_.reset(new (std::nothrow) UndoStep(name, StepShape::Fields));
  if (step_ == nullptr) {
    lost_ = true;
    return;
  }
  step_->before = DocumentFrame::Of(doc);
}

ChangeRecord::~ChangeRecord() = default;

void ChangeRecord::Overwrites(Transform::Span span)
{
  // An empty span keeps no piece and leaves the shape as Fields.
  if (step_ == nullptr || span.Empty())
    return;
  step_->shape = StepShape::Overwrite;
  KeepPiece(static_cast<uint32_t>(span.first), static_cast<uint32_t>(span.Size()));
}

void ChangeRecord::Removes(uint32_t pos, uint32_t count)
{
  if (step_ == nullptr)
    return;
  step_->shape = StepShape::Removal;
  KeepPiece(pos, count);
}

void ChangeRecord::Inserts(uint32_t pos, uint32_t count)
{
  if (step_ == nullptr)
    return;
  step_->shape = StepShape::Insertion;
  // An insertion keeps no bytes, since its position and count are enough to undo it.
  step_->pieces[0].pos = pos;
  step_->pieces[0].count = count;
  step_->pieceCount = 1;
}

void ChangeRecord::RepeatsItself(StepShape shape, const MarkedBlock* range)
{
  if (step_ == nullptr)
    return;
  step_->shape = shape;
  step_->wholeDocument = range == nullptr;
  if (range != nullptr)
    step_->range = *range;
}

// A step whose bytes would not fit even in an empty budget makes no room:
// the other documents keep their steps.
bool ChangeRecord::KeepPiece(uint32_t pos, uint32_t count)
{
  history_.DropRedoSteps();
  StepPiece& piece = step_->pieces[step_->pieceCount];
  piece.pos = pos;
  piece.count = count;
  if (count > 0) {
    UndoBudget& budget = *history_.budget_;
    // The bytes the step already holds and its own record count against the limit, so a piece that
    // fits the limit alone can still lose the step.
    if (step_->Held() + sizeof(UndoStep) + count > budget.Limit() ||
        !(piece.bytes = budget.Keep(count))) {
      step_.reset();
      lost_ = true;
      return false;
    }
    std::memcpy(piece.bytes.Data(), SampleData(doc_) + pos, count);
  }
  ++step_->pieceCount;
  return true;
}

void ChangeRecord::Commit()
{
  if (absorbed_)
    return;
  if (!history_.Enabled()) {
    history_.NoteUnkeptChange();
    return;
  }
  if (!lost_) {
    history_.DropRedoSteps();
    step_->self = history_.budget_->Reserve(sizeof(UndoStep));
  }
  // A failed reservation of the step's own record is handled like a lost step.
  if (lost_ || !step_->self) {
    step_.reset();
    history_.Lose();
    return;
  }
  step_->after = DocumentFrame::Of(doc_);
  history_.Push(std::move(step_));
}

// The recording kept the whole block; what it did not change goes, when a
// smaller block can be had for the rest.
void ChangeRecord::KeepOnlyChanged()
{
  if (step_ == nullptr)
    return;
  if (doc_.GetBuffer()->SampleCount != step_->before.sampleCount) {
    step_.reset();
    lost_ = true;
    return;
  }
  StepPiece& piece = step_->pieces[0];
  const uint8_t* now = SampleData(doc_) + piece.pos;
  const uint8_t* kept = piece.bytes.Data();
  uint32_t first = 0;
  uint32_t end = piece.count;
  // For example, kept 5 6 7 8 and now 5 9 9 8 give first 1 and end 3, so the piece becomes pos + 1
  // with count 2.
  while (first < end && kept[first] == now[first])
    ++first;
  while (end > first && kept[end - 1] == now[end - 1])
    --end;
  if (first == end) {
    piece.bytes.Reset();
    step_->pieceCount = 0;
    step_->shape = StepShape::Fields;
    return;
  }
  if (end - first == piece.count)
    return;
  HeldBytes changed = history_.budget_->Keep(end - first);
  // Without memory for the smaller block, the whole piece stays as it is.
  if (!changed)
    return;
  std::memcpy(changed.Data(), kept + first, end - first);
  piece.pos += first;
  piece.count = end - first;
  piece.bytes = std::move(changed);
}

bool ChangeRecord::ChangedNothing() const
{
  // With no step kept, this is false.
  return step_ != nullptr && step_->shape == StepShape::Fields &&
         step_->before == DocumentFrame::Of(doc_);
}
