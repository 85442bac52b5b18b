#include "EditOperations.h"

#include <algorithm>

#include "EditLimits.h"

namespace {

// How many values Repeat Marked Block moves at a time: the copy goes through
// a buffer of this size on the stack, so repeating needs no memory beyond
// the grown document.
constexpr uint32_t kRepeatChunk = 4096;

uint32_t SampleCount(TWaveDocument& doc)
{
  return doc.GetBuffer()->SampleCount;
}

// Whether the document's block lies inside the document, so that its
// samples Left .. Right - 1 exist.
bool BlockInside(TWaveDocument& doc)
{
  const MarkedBlock& block = *doc.GetMarkedBlock();
  return block.Left <= block.Right && block.Right <= SampleCount(doc);
}

uint32_t BlockCount(TWaveDocument& doc)
{
  const MarkedBlock& block = *doc.GetMarkedBlock();
  return block.Right - block.Left;
}

void ClearBlock(TWaveDocument& doc)
{
  doc.SetMarkedBlock(MarkedBlock{0, 0, 0});
}

}  // namespace

namespace Edit {

bool ChangesLength(EditCommand command)
{
  switch (command) {
    case EditCommand::Cut:
    case EditCommand::CutUnmarkedAreas:
    case EditCommand::Paste:
    case EditCommand::RepeatMarkedBlock:
    case EditCommand::AddSamples:
      return true;
    case EditCommand::Copy:
    case EditCommand::PasteMix:
    case EditCommand::PasteRingMod:
    case EditCommand::Clear:
    case EditCommand::SelectAll:
      return false;
  }
  return false;
}

const MarkedBlock* EffectRange(TWaveDocument& doc)
{
  const MarkedBlock* block = doc.GetMarkedBlock();
  return block->Marked == 1 ? block : nullptr;
}

EditResult Cut(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard)
{
  if (!BlockInside(doc))
    return EditResult::NothingToDo;
  const uint32_t count = BlockCount(doc);
  if (!clipboard.Resize(count))
    return EditResult::NoMemoryToCut;
  samples.DeleteRange(doc.GetMarkedBlock()->Left, count, clipboard.Data());
  ClearBlock(doc);
  return EditResult::Done;
}

EditResult CutUnmarkedAreas(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard)
{
  if (doc.GetMarkedBlock()->Marked != 1 || !BlockInside(doc))
    return EditResult::NothingToDo;
  const MarkedBlock block = *doc.GetMarkedBlock();
  samples.DeleteRange(block.Right, SampleCount(doc) - block.Right, nullptr);
  samples.DeleteRange(0, block.Left, nullptr);
  ClearBlock(doc);
  clipboard.Empty();
  return EditResult::Done;
}

EditResult Copy(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard)
{
  if (!BlockInside(doc))
    return EditResult::NothingToDo;
  const uint32_t count = BlockCount(doc);
  if (!clipboard.Resize(count)) {
    clipboard.Empty();
    return EditResult::NoMemoryToCopy;
  }
  samples.GetSamples(doc.GetMarkedBlock()->Left, count, clipboard.Data());
  return EditResult::Done;
}

EditResult Paste(TWaveDocument& doc, TSampleArray& samples, const SampleClipboard& clipboard)
{
  const uint32_t point = SampleCount(doc) == 0 ? 0 : doc.GetMarkedBlock()->Left;
  if (point > SampleCount(doc))
    return EditResult::NothingToDo;
  if (!samples.InsertRange(point, clipboard.Count()))
    return EditResult::NoMemoryToPaste;
  samples.PutSamples(point, clipboard.Count(), clipboard.Data());
  return EditResult::Done;
}

EditResult PasteMix(TWaveDocument& doc, TSampleArray& samples, const SampleClipboard& clipboard,
                    int16_t amount)
{
  samples.PasteMix(doc.GetMarkedBlock()->Left, clipboard.Count(), amount, clipboard.Data());
  return EditResult::Done;
}

EditResult PasteRingMod(TWaveDocument& doc, TSampleArray& samples, const SampleClipboard& clipboard)
{
  samples.PasteRingMod(doc.GetMarkedBlock()->Left, clipboard.Count(), clipboard.Data());
  return EditResult::Done;
}

// The samples Left .. Right - 1 keep their places when the gap opens at
// Right, so they are copied from there into the gap.
EditResult RepeatMarkedBlock(TWaveDocument& doc, TSampleArray& samples)
{
  if (!BlockInside(doc))
    return EditResult::NothingToDo;
  const MarkedBlock block = *doc.GetMarkedBlock();
  const uint32_t count = block.Right - block.Left;
  if (!samples.InsertRange(block.Right, count))
    return EditResult::NoMemoryToRepeat;
  int16_t values[kRepeatChunk];
  for (uint32_t done = 0; done < count;) {
    const uint32_t part = std::min(kRepeatChunk, count - done);
    samples.GetSamples(block.Left + done, part, values);
    samples.PutSamples(block.Right + done, part, values);
    done += part;
  }
  return EditResult::Done;
}

EditResult Clear(TWaveDocument& doc)
{
  ClearBlock(doc);
  return EditResult::Done;
}

EditResult SelectAll(TWaveDocument& doc)
{
  *doc.GetMarkedBlock() = MarkedBlock{0, SampleCount(doc), 1};
  return EditResult::Done;
}

EditResult AddSamples(TWaveDocument& doc, TSampleArray& samples, int32_t count)
{
  if (count < 1)
    return EditResult::NothingToDo;
  const MarkedBlock& block = *doc.GetMarkedBlock();
  const bool marked = block.Marked == 1;
  const uint32_t at = marked ? block.Left : SampleCount(doc);
  if (at > SampleCount(doc))
    return EditResult::NothingToDo;
  const auto added = static_cast<uint32_t>(count);
  if (!samples.InsertRange(at, added))
    return EditResult::NoMemoryToAdd;
  // Silence takes an inclusive range. At the end it also covers position N,
  // the byte behind the samples; before the block it stops at the inserted
  // samples, so that the sample that stood at Left keeps its value.
  const MarkedBlock inserted{at, marked ? at + added - 1 : at + added, 1};
  samples.ScaleVolume(0, 1, &inserted);
  return EditResult::Done;
}

uint16_t VolumeNumerator(float factor)
{
  return static_cast<uint16_t>(
      static_cast<int32_t>(EditLimit::kVolumeDenominator * static_cast<double>(factor)));
}

EditResult SetVolume(TWaveDocument& doc, TSampleArray& samples, uint16_t numerator)
{
  samples.ScaleVolume(numerator, EditLimit::kVolumeDenominator, EffectRange(doc));
  return EditResult::Done;
}

EditResult NoiseGate(TWaveDocument& doc, TSampleArray& samples, uint16_t percent)
{
  samples.NoiseGate(percent, EditLimit::kGateScale, EffectRange(doc));
  return EditResult::Done;
}

EditResult Silence(TWaveDocument& doc, TSampleArray& samples)
{
  samples.ScaleVolume(0, 1, EffectRange(doc));
  return EditResult::Done;
}

EditResult CheckBlock(int64_t left, int64_t right, int64_t total)
{
  if (left < 0 || left > total)
    return EditResult::LeftOutOfRange;
  if (right < 0 || right > total)
    return EditResult::RightOutOfRange;
  if (left == right)
    return EditResult::LeftEqualsRight;
  return EditResult::Done;
}

EditResult MarkBlock(TWaveDocument& doc, int64_t left, int64_t right)
{
  const uint32_t count = SampleCount(doc);
  if (count < 2)
    return EditResult::NothingToDo;
  const EditResult check = CheckBlock(left, right, count);
  if (check != EditResult::Done)
    return check;
  doc.SetMarkedBlock(MarkedBlock{static_cast<uint32_t>(left), static_cast<uint32_t>(right), 1});
  return EditResult::Done;
}

EditResult CheckSampleRate(int64_t rate)
{
  return rate < EditLimit::kMinSampleRate || rate > EditLimit::kMaxSampleRate
             ? EditResult::RateOutOfRange
             : EditResult::Done;
}

EditResult CheckQuantizeBits(int64_t bits)
{
  return bits < EditLimit::kMinQuantizeBits || bits > EditLimit::kMaxQuantizeBits
             ? EditResult::QuantizeOutOfRange
             : EditResult::Done;
}

}  // namespace Edit
