// Recording one change of a document as a step of its history. The edit
// operation makes a ChangeRecord before it touches the document (it notes
// the marked block, format and length fields), tells it what it is about
// to do, makes the change and commits; a record that is not committed (the
// operation failed and left the document as it was) leaves the history as
// it was.
//
// Overwrites and Removes keep bytes, so they are called only once the
// change is sure to be made: that drops the steps that could be redone.
// When the bytes cannot be kept (more than the whole budget, or no
// memory), the change is still made and Commit clears the history.
//
// Use, e.g. in Cut:
//   ChangeRecord change(doc, "Cut");
//   change.Removes(left, count);
//   samples.DeleteRange(left, count, clipboard.Data());
//   doc.SetMarkedBlock(MarkedBlock{0, 0, 0});
//   change.Commit();
#pragma once

#include <cstdint>
#include <memory>

#include "Transforms.h"
#include "UndoStep.h"

class EditHistory;

class ChangeRecord {
 public:
  // `name` is the command's menu text without "&" and "..." and must live
  // as long as the program (a literal).
  ChangeRecord(TWaveDocument& doc, const char* name);
  ChangeRecord(const ChangeRecord&) = delete;
  ChangeRecord& operator=(const ChangeRecord&) = delete;
  ~ChangeRecord();

  // The bytes of `span` are about to be replaced in place (at most twice,
  // for runs apart from each other).
  void Overwrites(Transform::Span span);
  // `count` bytes at `pos` are about to be removed (at most twice, in the
  // order of the removals).
  void Removes(uint32_t pos, uint32_t count);
  // `count` bytes were inserted at `pos`.
  void Inserts(uint32_t pos, uint32_t count);
  // Reverse or Invert over `range` (nullptr: the whole document) is being
  // made: done again, it takes itself back.
  void RepeatsItself(StepShape shape, const MarkedBlock* range);

  // The change is made: the step joins the history (or the history is
  // cleared when the step could not be kept).
  void Commit();

 private:
  friend class EditHistory;

  // Keeps a copy of `count` bytes at `pos` as the next piece; false when
  // the step is lost.
  bool KeepPiece(uint32_t pos, uint32_t count);
  // A sound recording: shrinks the one piece to the bytes that differ from
  // the document's now.
  void KeepOnlyChanged();
  bool ChangedNothing() const;

  TWaveDocument& doc_;
  EditHistory& history_;
  std::unique_ptr<UndoStep> step_;  // nullptr when nothing is kept
  bool lost_ = false;               // the step could not be kept
  bool absorbed_ = false;           // part of a sound recording under way
};
