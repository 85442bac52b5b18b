#include "EditSteps.h"

#include <memory>
#include <new>

#include "EditorMessages.h"

namespace {

// The range of the effects and tools: the marked block, or the whole
// document when none is marked.
const MarkedBlock* EffectRange(TWaveDocument& doc)
{
  const MarkedBlock* block = doc.GetMarkedBlock();
  return block->Marked == 1 ? block : nullptr;
}

void ClearBlock(TWaveDocument& doc)
{
  doc.SetMarkedBlock(MarkedBlock{0, 0, 0});
}

// The editor marks blocks only inside the document; a block given by number
// is checked against it.
std::string MarkBlock(TWaveDocument& doc, uint32_t left, uint32_t right)
{
  const uint32_t count = doc.GetBuffer()->SampleCount;
  if (left > count || right > count)
    return "The block from " + std::to_string(left) + " to " + std::to_string(right) +
           " lies outside the document, which has " + std::to_string(count) + " samples.";
  doc.SetMarkedBlock(MarkedBlock{left, right, 1});
  return {};
}

// Add Samples: `count` silent samples at the end, or before the marked block.
std::string AddSamples(TWaveDocument& doc, TSampleArray& samples, uint32_t count)
{
  if (count == 0)
    return {};
  const MarkedBlock& block = *doc.GetMarkedBlock();
  const bool marked = block.Marked == 1;
  const uint32_t at = marked ? block.Left : doc.GetBuffer()->SampleCount;
  if (!samples.InsertRange(at, count))
    return EditorMessage::kNoMemoryToAdd;
  // Silence takes an inclusive range. At the end it also covers position N,
  // the byte behind the samples; before the block it stops at the inserted
  // samples, so that the sample that stood at Left keeps its value.
  const MarkedBlock inserted{at, marked ? at + count - 1 : at + count, 1};
  samples.ScaleVolume(0, 1, &inserted);
  return {};
}

// Cut, without the clipboard: the samples Left .. Right - 1 go.
void Cut(TWaveDocument& doc, TSampleArray& samples)
{
  const MarkedBlock block = *doc.GetMarkedBlock();
  samples.DeleteRange(block.Left, block.Right - block.Left, nullptr);
  ClearBlock(doc);
}

// Cut Unmarked Areas: only the samples Left .. Right - 1 stay.
void Crop(TWaveDocument& doc, TSampleArray& samples)
{
  const MarkedBlock block = *doc.GetMarkedBlock();
  samples.DeleteRange(block.Right, doc.GetBuffer()->SampleCount - block.Right, nullptr);
  samples.DeleteRange(0, block.Left, nullptr);
  ClearBlock(doc);
}

// Repeat Marked Block: the samples Left .. Right - 1 once more behind
// themselves. The copy is taken before the gap is opened, so that a
// shortage of either leaves the document unchanged.
std::string Repeat(TWaveDocument& doc, TSampleArray& samples)
{
  const MarkedBlock block = *doc.GetMarkedBlock();
  const uint32_t count = block.Right - block.Left;
  std::unique_ptr<int16_t[]> copy(new (std::nothrow) int16_t[count]);
  if (copy == nullptr || !samples.InsertRange(block.Right, count))
    return EditorMessage::kNoMemoryToRepeat;
  samples.GetSamples(block.Left, count, copy.get());
  samples.PutSamples(block.Right, count, copy.get());
  return {};
}

bool NeedsBlock(StepKind kind)
{
  return kind == StepKind::Cut || kind == StepKind::Crop || kind == StepKind::Repeat;
}

}  // namespace

std::string ApplyStep(TWaveDocument& doc, TSampleArray& samples, const Step& step)
{
  if (NeedsBlock(step.kind) && doc.GetMarkedBlock()->Marked != 1)
    return std::string(StepName(step.kind)) +
           " needs a marked block: mark one with --block LEFT RIGHT before it.";
  const MarkedBlock* range = EffectRange(doc);
  switch (step.kind) {
    case StepKind::Block:
      return MarkBlock(doc, step.first, step.second);
    case StepKind::Unmark:
      ClearBlock(doc);
      break;
    case StepKind::Reverse:
      samples.Reverse(range);
      break;
    case StepKind::Invert:
      samples.Invert(range);
      break;
    case StepKind::Silence:
      samples.ScaleVolume(0, 1, range);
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
                   step.second, range);
      break;
    case StepKind::Volume:
      samples.ScaleVolume(static_cast<uint16_t>(step.first), kVolumeScale, range);
      break;
    case StepKind::Gate:
      samples.NoiseGate(static_cast<uint16_t>(step.first), kGateScale, range);
      break;
    case StepKind::Quantize:
      samples.Quantize(static_cast<int16_t>(step.first), range);
      break;
    case StepKind::Rate:
      doc.SetSampleRate(step.first);
      break;
    case StepKind::Add:
      return AddSamples(doc, samples, step.first);
    case StepKind::Cut:
      Cut(doc, samples);
      break;
    case StepKind::Crop:
      Crop(doc, samples);
      break;
    case StepKind::Repeat:
      return Repeat(doc, samples);
  }
  return {};
}
