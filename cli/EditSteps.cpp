#include "EditSteps.h"

#include "EditOperations.h"

namespace {

// The steps that take the marked block's samples, which the editor offers
// only while a block is marked.
bool NeedsBlock(StepKind kind)
{
  return kind == StepKind::Cut || kind == StepKind::Crop || kind == StepKind::Repeat ||
         kind == StepKind::Copy;
}

// What a step came to: its failure's message, or nothing.
std::string Outcome(EditResult result)
{
  const char* message = EditMessage(result);
  return message != nullptr ? message : "";
}

EditResult ApplyEffect(TWaveDocument& doc, TSampleArray& samples, const Step& step)
{
  const MarkedBlock* range = Edit::EffectRange(doc);
  switch (step.kind) {
    case StepKind::Reverse:
      samples.Reverse(range);
      break;
    case StepKind::Invert:
      samples.Invert(range);
      break;
    case StepKind::RingMod:
      samples.RingModulate(range);
      break;
    case StepKind::MaxVolume:
      samples.MaxVolume(range);
      break;
    case StepKind::Ramp:
      samples.VolumeRamp(static_cast<uint16_t>(step.first), static_cast<uint16_t>(step.second),
                         range);
      break;
    case StepKind::Echo:
    case StepKind::EchoFeedback:
      samples.Echo(step.kind == StepKind::EchoFeedback ? 1 : 0, static_cast<int16_t>(step.first),
                   static_cast<uint32_t>(step.second), range);
      break;
    case StepKind::Quantize:
      samples.Quantize(static_cast<int16_t>(step.first), range);
      break;
    default:
      return EditResult::NothingToDo;
  }
  return EditResult::Done;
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
      doc.SetSampleRate(static_cast<uint32_t>(step.first));
      return EditResult::Done;
    case StepKind::Add:
      return Edit::AddSamples(doc, samples, static_cast<int32_t>(step.first));
    case StepKind::Cut:
      return Edit::Cut(doc, samples, clipboard);
    case StepKind::Crop:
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
    default:
      return ApplyEffect(doc, samples, step);
  }
}

}  // namespace

std::string ApplyStep(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard,
                      const Step& step)
{
  if (NeedsBlock(step.kind) && doc.GetMarkedBlock()->Marked != 1)
    return std::string(StepName(step.kind)) +
           " needs a marked block: mark one with --block LEFT RIGHT before it.";
  return Outcome(Apply(doc, samples, clipboard, step));
}
