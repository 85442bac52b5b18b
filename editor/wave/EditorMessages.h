// What an edit operation or a dialog's check comes to, and the message the
// editor shows for each outcome that is a refusal or a failure.
#pragma once

enum class EditResult {
  Done,         // the operation changed what it was meant to
  NothingToDo,  // nothing was changed, and nothing is reported

  // The wave device plays or records, and the operation changes the
  // document's length (ChangesLength in EditOperations.h).
  Busy,

  // Shortage of memory; the document (and the clipboard, unless the
  // operation says otherwise) stays as it was.
  NoMemoryToCut,
  NoMemoryToCopy,
  NoMemoryToPaste,
  NoMemoryToRepeat,
  NoMemoryToAdd,
  NoMemoryToUndo,  // Edit > Undo: the document cannot grow back
  NoMemoryToRedo,  // Edit > Redo: likewise

  // Edit > Set Marked Block, checked in this order.
  LeftOutOfRange,
  RightOutOfRange,
  LeftEqualsRight,

  // Tools > Sampling Rate and Tools > Quantize.
  RateOutOfRange,
  QuantizeOutOfRange,
};

// The text the user is shown for `result`, exactly as the editor words it;
// nullptr for Done and NothingToDo.
const char* EditMessage(EditResult result);

namespace EditorMessage {

// The question of Edit > Cut Unmarked Areas (Yes and No buttons).
constexpr const char* kCutUnmarkedQuestion = "Warning: This operation is irreversible.\nContinue?";

// The status bar's note after a change that could not be kept for undo
// (EditHistory::LastChangeLost).
constexpr const char* kCannotUndo = "This change cannot be undone.";

}  // namespace EditorMessage
