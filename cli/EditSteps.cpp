/*
 * Carries one edit step into the editor's operations. ApplyStep first turns away steps the editor
 * would not offer: block steps with no marked block, and undo or redo with nothing to take back.
 * Apply then dispatches on the step's kind and hands the effect steps on to ApplyEffect. Outcome
 * turns the EditResult into a message, empty on success. ChangesDocument tells the caller which
 * kinds record no history step.
 */
#include "EditSteps.h"

#include "EditOperations.h"

namespace {

// The steps that take the marked block's samples, which the editor offers
// only while a block is marked.
bool NeedsBlock(StepKind kind)
{
  // Only these four refuse to run unmarked; every other step goes straight on to its operation.
  return kind == StepKind::Cut || kind == StepKind::Crop || kind == StepKind::Repeat ||
         kind == StepKind::Copy;
}

// What a step came to: its failure's message, or nothing.
std::string Outcome(EditResult result)
{
  const char* message = EditMessage(result);
  // A result without a message becomes the empty text that ApplyStep's callers read as success.
  return message != nullptr ? message : "";
}

EditResult ApplyEffect(TWaveDocument& doc, TSampleArray& samples, const Step& step)
{
  switch (step.kind) {
    case StepKind::Reverse:
      return Edit::Reverse(doc, samples);
    case StepKind::Invert:
      return Edit::Invert(doc, samples);
    case StepKind::RingMod:
      return Edit::RingModulate(doc, samples);
    case StepKind::MaxVolume:
      return Edit::MaxVolume(doc, samples);
    case StepKind::Ramp:
      return Edit::VolumeRamp(doc, samples, static_cast<uint16_t>(step.first),
                              static_cast<uint16_t>(step.second));
    case StepKind::Echo:
    case StepKind::EchoFeedback:
      // Both echo steps share one operation; the third argument is 1 for feedback and 0 for a
      // single echo.
      return Edit::Echo(doc, samples, step.kind == StepKind::EchoFeedback ? 1 : 0,
                        static_cast<int16_t>(step.first), static_cast<uint32_t>(step.second));
    case StepKind::Quantize:
      return Edit::Quantize(doc, samples, static_cast<int16_t>(step.first));
    default:
      // Apply sends here only the kinds it does not handle itself, so any kind missing from both
      // switches does nothing.
      return EditResult::NothingToDo;
  }
}

EditResult Apply(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard,
                 const Step& step)
{
  switch (step.kind) {
    case StepKind::Block:
      return Edit::MarkBlock(doc, step.first, step.second);
    case StepKind::Unmark:
      return Edit::Clear(doc);
    case StepKind::SelectAll:
      return Edit::SelectAll(doc);
    case StepKind::Volume:
      return Edit::SetVolume(doc, samples, static_cast<uint16_t>(step.first));
    case StepKind::Silence:
      return Edit::Silence(doc, samples);
    case StepKind::Gate:
      return Edit::NoiseGate(doc, samples, static_cast<uint16_t>(step.first));
    case StepKind::Rate:
      return Edit::SetSampleRate(doc, static_cast<uint32_t>(step.first));
    case StepKind::Add:
      // Add's count was read within the signed 32-bit range, so this cast keeps it whole, negative
      // values included.
      return Edit::AddSamples(doc, samples, static_cast<int32_t>(step.first));
    case StepKind::Cut:
      return Edit::Cut(doc, samples, clipboard);
    case StepKind::Crop:
      // The command line's crop is the editor's Cut Unmarked Areas operation.
      return Edit::CutUnmarkedAreas(doc, samples, clipboard);
    case StepKind::Copy:
      return Edit::Copy(doc, samples, clipboard);
    case StepKind::Paste:
      return Edit::Paste(doc, samples, clipboard);
    case StepKind::PasteMix:
      return Edit::PasteMix(doc, samples, clipboard, static_cast<int16_t>(step.first));
    case StepKind::PasteRingMod:
      return Edit::PasteRingMod(doc, samples, clipboard);
    case StepKind::Repeat:
      return Edit::RepeatMarkedBlock(doc, samples);
    case StepKind::Undo:
      return Edit::Undo(doc, samples);
    case StepKind::Redo:
      return Edit::Redo(doc, samples);
    default:
      return ApplyEffect(doc, samples, step);
  }
}

}  // namespace

std::string ApplyStep(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard,
                      const Step& step)
{
  // Marked must equal exactly 1. The message names the step as it is written on the command line,
  // e.g. "cut needs a marked block".
  if (NeedsBlock(step.kind) && doc.GetMarkedBlock()->Marked != 1)
    return std::string(StepName(step.kind)) +
           " needs a marked block: mark one with --block LEFT RIGHT before it.";
  // The history is checked here so that an empty undo or redo gets this message of its own.
  if (step.kind == StepKind::Undo && !doc.GetHistory().CanUndo())
    return "undo: there is no change to take back.";
  if (step.kind == StepKind::Redo && !doc.GetHistory().CanRedo())
    return "redo: there is no change taken back to make again.";
  return Outcome(Apply(doc, samples, clipboard, step));
}

bool ChangesDocument(StepKind kind)
{
  // Block, Unmark and SelectAll only move the mark, Copy only fills the clipboard, and Undo and
  // Redo move within the existing history, so none of them records a new step.
  switch (kind) {
    case StepKind::Block:
    case StepKind::Unmark:
    case StepKind::SelectAll:
    case StepKind::Copy:
    case StepKind::Undo:
    case StepKind::Redo:
      return false;
    default:
      return true;
  }
}
