/*
 * Maps each EditResult to the fixed text the editor shows for it. Done and NothingToDo share the
 * nullptr result, meaning there is nothing to report.
 */
#include "EditorMessages.h"

const char* EditMessage(EditResult result)
{
  switch (result) {
    case EditResult::Done:
    case EditResult::NothingToDo:
      return nullptr;
    case EditResult::Busy:
      // The two adjacent string literals join at compile time into a single message.
      return "The operation you want to do cannot be done while sound is being recorded or "
             "played back. Choose the Wave | Stop menu item and try again.";
    case EditResult::NoMemoryToCut:
      return "Not enough memory is available to Cut.";
    case EditResult::NoMemoryToCopy:
      return "Not enough memory is available to Copy.";
    case EditResult::NoMemoryToPaste:
      return "Not enough memory is available to Paste.";
    case EditResult::NoMemoryToRepeat:
      return "Not enough memory is available to repeat the marked block.";
    case EditResult::NoMemoryToAdd:
      return "Not enough memory is available to add samples.";
    case EditResult::NoMemoryToUndo:
      return "Not enough memory is available to Undo.";
    case EditResult::NoMemoryToRedo:
      return "Not enough memory is available to Redo.";
    case EditResult::LeftOutOfRange:
      return "Left Sample value must be with the allowed range of samples.";
    case EditResult::RightOutOfRange:
      return "Right Sample value must be with the allowed range of samples.";
    case EditResult::LeftEqualsRight:
      return "Left Sample and Right Sample values cannot be equal.";
    case EditResult::RateOutOfRange:
      return "Sampling rate must be between 4000 Hz and 48000 Hz.";
    case EditResult::QuantizeOutOfRange:
      return "The Quantize valus should lie between 1 and 8";
  }
  // Reached only for a value outside the listed enumerators, such as one cast from an integer,
  // which also yields nullptr.
  return nullptr;
}
