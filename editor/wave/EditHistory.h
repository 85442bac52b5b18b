// The undo history of one document: the steps of its changes in the order
// they were made, and where the document stands among them. Every command
// that changes the document records one step through a ChangeRecord (the
// edit operations do that themselves); Undo takes the last one back and
// Redo makes it again, each restoring the samples, length, marked block
// and format exactly, and the bytes a save writes. A new change drops the
// steps that could be redone. The steps of all documents share one
// UndoBudget, which drops the oldest when it runs full; without a budget,
// or with a limit of 0, nothing is kept.
//
// Use, e.g. in the editor's Edit menu:
//   if (doc.GetHistory().CanUndo()) text = "&Undo " + UndoName() ...
//   Finish(Edit::Undo(doc, samples));
//   window.SetModified(!doc.GetHistory().IsAtSavedPoint());
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "EditorMessages.h"

class ChangeRecord;
class TSampleArray;
class TWaveDocument;
class UndoBudget;
class UndoStep;

class EditHistory {
 public:
  // Keeps its steps in `budget`; nullptr keeps none.
  explicit EditHistory(UndoBudget* budget);
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;
  ~EditHistory();

  // Whether changes are kept: a budget with a limit above 0.
  bool Enabled() const;

  bool CanUndo() const { return current_ != nullptr; }
  bool CanRedo() const { return NextStep() != nullptr; }
  // The name of the step Undo or Redo would take ("Cut", "Echo", ...), or
  // nullptr when there is none.
  const char* UndoName() const;
  const char* RedoName() const;
  size_t UndoCount() const;
  size_t RedoCount() const;
  // What the steps hold in the budget.
  uint64_t Held() const;

  // Takes the last change back or makes the next undone one again, through
  // the document's accessor. Done; NothingToDo when there is no step; Busy
  // while sound is recorded into the document (BeginRecording); or
  // NoMemoryToUndo / NoMemoryToRedo when the document cannot grow, with
  // document and history as they were. When the bytes the step would have
  // to keep for the way back do not fit, it still goes, and the steps that
  // can then no longer be reached are dropped.
  EditResult Undo(TWaveDocument& doc, TSampleArray& samples);
  EditResult Redo(TWaveDocument& doc, TSampleArray& samples);

  // Whether the document stands where it was when last saved or loaded
  // (MarkSaved); a change, or undoing or redoing away from it, leaves it.
  bool IsAtSavedPoint() const { return StateId() == savedId_; }
  void MarkSaved() { savedId_ = StateId(); }

  // Whether the last change was made but could not be kept (larger than
  // the whole budget, or no memory for its step): the history was then
  // cleared, as nothing before that change can be reached any more.
  bool LastChangeLost() const { return lastChangeLost_; }

  // Drops every step; the document stands at a state of its own (a load
  // replaced its contents).
  void Clear();

  // Sound recorded into the document's samples, from the start of the
  // recording to its end, is one step ("Record"). Other changes meanwhile
  // become part of it; Undo and Redo answer Busy. A recording that changed
  // nothing leaves no step.
  void BeginRecording(TWaveDocument& doc);
  void EndRecording();
  bool Recording() const { return recording_ != nullptr; }

 private:
  friend class ChangeRecord;
  friend class UndoBudget;

  UndoStep* NextStep() const;
  uint64_t StateId() const;
  uint64_t NewId() { return ++lastId_; }

  // For ChangeRecord: a change is about to be kept (the redo steps go), and
  // has been made, kept as `step` or lost.
  void DropRedoSteps();
  void Push(std::unique_ptr<UndoStep> step);
  void Lose();
  void NoteUnkeptChange();

  // For the budget: the age of the oldest step that can be undone (false
  // when there is none), and dropping it.
  bool OldestUndoAge(uint64_t& age) const;
  void DropOldestUndoStep();

  // Drops `step` and every step after it, or `step` and every step before.
  void DropFrom(UndoStep* step);
  void DropThrough(UndoStep* step);

  UndoBudget* budget_;
  UndoStep* oldest_ = nullptr;   // the first step kept
  UndoStep* newest_ = nullptr;   // the last step kept
  UndoStep* current_ = nullptr;  // the last step made; nullptr: the document stands before oldest_
  uint64_t lastId_ = 0;          // state ids given out
  uint64_t floorId_ = 0;         // the state before oldest_
  uint64_t savedId_ = 0;         // the state last saved or loaded
  bool lastChangeLost_ = false;
  std::unique_ptr<ChangeRecord> recording_;  // the sound recording under way
};
