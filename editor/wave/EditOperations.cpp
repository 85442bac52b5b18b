/*
 * Carries out the Edit, Effects and Tools commands on a document through its TSampleArray and
 * keeps each change as one undo step. A changing command makes a ChangeRecord on the document and
 * tells it which bytes will change (Overwrites, Removes, Inserts or RepeatsItself). It then makes
 * the change and calls Commit; a return taken before Commit leaves the record uncommitted. The
 * templates Overwrite and RepeatItself wrap this order for the in-place transforms. EffectRange
 * picks the marked block, or the whole document when none is marked. The Check functions only
 * judge typed numbers and touch no document.
 */
#include "EditOperations.h"

#include <algorithm>

#include "ChangeRecord.h"
#include "EditLimits.h"
#include "Transforms.h"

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
  // Both tests are needed: with Left above Right, the unsigned Right - Left in BlockCount would
  // wrap to a huge count.
  return block.Left <= block.Right && block.Right <= SampleCount(doc);
}

uint32_t BlockCount(TWaveDocument& doc)
{
  const MarkedBlock& block = *doc.GetMarkedBlock();
  return block.Right - block.Left;
}

void ClearBlock(TWaveDocument& doc)
{
  // Marked 0 makes EffectRange answer nullptr, so the effects then work on the whole document.
  doc.SetMarkedBlock(MarkedBlock{0, 0, 0});
}

// The steps' names: the commands' menu texts without "&", "..." and keys.
namespace StepName {
constexpr const char* kCut = "Cut";
constexpr const char* kCutUnmarkedAreas = "Cut Unmarked Areas";
constexpr const char* kPaste = "Paste";
constexpr const char* kPasteMix = "Paste Mix";
constexpr const char* kPasteRingMod = "Paste RingMod";
constexpr const char* kRepeatMarkedBlock = "Repeat Marked Block";
constexpr const char* kReverse = "Reverse";
constexpr const char* kInvert = "Invert";
constexpr const char* kVolumeRamp = "Volume Ramp";
constexpr const char* kSilence = "Silence";
constexpr const char* kEcho = "Echo";
constexpr const char* kRingModulate = "Ring Modulate";
constexpr const char* kSamplingRate = "Sampling Rate";
constexpr const char* kSetVolume = "Set Volume";
constexpr const char* kMaxVolume = "Max Volume";
constexpr const char* kNoiseGate = "Noise Gate";
constexpr const char* kQuantize = "Quantize";
constexpr const char* kAddSamples = "Add Samples";
}  // namespace StepName

// Runs `transform`, which changes at most the bytes of `span` in place, as
// the step `name`.
template <class Change>
EditResult Overwrite(TWaveDocument& doc, const char* name, Transform::Span span, Change transform)
{
  ChangeRecord change(doc, name);
  // The span is declared while its bytes still hold their old values, before the transform runs.
  change.Overwrites(span);
  transform();
  change.Commit();
  return EditResult::Done;
}

// Runs `transform`, its own inverse on the effect range, as the step `name`
// of `shape`: the step keeps only the range.
template <class Change>
EditResult RepeatItself(TWaveDocument& doc, const char* name, StepShape shape, Change transform)
{
  ChangeRecord change(doc, name);
  change.RepeatsItself(shape, Edit::EffectRange(doc));
  transform();
  change.Commit();
  return EditResult::Done;
}

// The span of the transforms on the effect range with its last position.
Transform::Span EffectSpan(TWaveDocument& doc)
{
  return Transform::InclusiveSpan(SampleCount(doc), Edit::EffectRange(doc));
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
    // Undo and Redo count as changing the length because a step may insert or remove samples.
    case EditCommand::Undo:
    case EditCommand::Redo:
      return true;
    case EditCommand::Copy:
    case EditCommand::PasteMix:
    case EditCommand::PasteRingMod:
    case EditCommand::Clear:
    case EditCommand::SelectAll:
      return false;
  }
  // A value outside the listed commands falls through to false.
  return false;
}

const MarkedBlock* EffectRange(TWaveDocument& doc)
{
  const MarkedBlock* block = doc.GetMarkedBlock();
  // Only Marked equal to 1 counts; any other value means the whole document.
  return block->Marked == 1 ? block : nullptr;
}

EditResult Cut(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard)
{
  if (!BlockInside(doc))
    return EditResult::NothingToDo;
  const uint32_t count = BlockCount(doc);
  // The clipboard is resized before the ChangeRecord exists, so on failure neither the document
  // nor its history has changed.
  if (!clipboard.Resize(count))
    return EditResult::NoMemoryToCut;
  ChangeRecord change(doc, StepName::kCut);
  const uint32_t left = doc.GetMarkedBlock()->Left;
  // Removes is told before DeleteRange, while the samples are still in place; DeleteRange then
  // moves them into the clipboard. Worked: the block 10 to 25 removes 15 samples at 10.
  change.Removes(left, count);
  samples.DeleteRange(left, count, clipboard.Data());
  ClearBlock(doc);
  change.Commit();
  return EditResult::Done;
}

EditResult CutUnmarkedAreas(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard)
{
  if (doc.GetMarkedBlock()->Marked != 1 || !BlockInside(doc))
    return EditResult::NothingToDo;
  const MarkedBlock block = *doc.GetMarkedBlock();
  ChangeRecord change(doc, StepName::kCutUnmarkedAreas);
  // The tail goes first so that block.Left still names the same position when the head is removed.
  // Worked: N = 100 with the block 20 to 60 removes 40 at 60, then 20 at 0, leaving the 40 marked
  // samples.
  const uint32_t behind = SampleCount(doc) - block.Right;
  change.Removes(block.Right, behind);
  samples.DeleteRange(block.Right, behind, nullptr);
  change.Removes(0, block.Left);
  samples.DeleteRange(0, block.Left, nullptr);
  ClearBlock(doc);
  clipboard.Empty();
  change.Commit();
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
  // An empty document has only position 0, so Left is not used there.
  const uint32_t point = SampleCount(doc) == 0 ? 0 : doc.GetMarkedBlock()->Left;
  // A Left beyond N means the block lies outside the document, so nothing is pasted.
  if (point > SampleCount(doc))
    return EditResult::NothingToDo;
  ChangeRecord change(doc, StepName::kPaste);
  if (!samples.InsertRange(point, clipboard.Count()))
    return EditResult::NoMemoryToPaste;
  samples.PutSamples(point, clipboard.Count(), clipboard.Data());
  change.Inserts(point, clipboard.Count());
  change.Commit();
  return EditResult::Done;
}

EditResult PasteMix(TWaveDocument& doc, TSampleArray& samples, const SampleClipboard& clipboard,
                    int16_t amount)
{
  const uint32_t left = doc.GetMarkedBlock()->Left;
  // The span starts at Left and is sized from N and the clipboard's count.
  return Overwrite(doc, StepName::kPasteMix,
                   Transform::PasteSpan(SampleCount(doc), left, clipboard.Count()),
                   [&] { samples.PasteMix(left, clipboard.Count(), amount, clipboard.Data()); });
}

EditResult PasteRingMod(TWaveDocument& doc, TSampleArray& samples, const SampleClipboard& clipboard)
{
  const uint32_t left = doc.GetMarkedBlock()->Left;
  return Overwrite(doc, StepName::kPasteRingMod,
                   Transform::PasteSpan(SampleCount(doc), left, clipboard.Count()),
                   [&] { samples.PasteRingMod(left, clipboard.Count(), clipboard.Data()); });
}

// The samples Left .. Right - 1 keep their places when the gap opens at
// Right, so they are copied from there into the gap.
EditResult RepeatMarkedBlock(TWaveDocument& doc, TSampleArray& samples)
{
  if (!BlockInside(doc))
    return EditResult::NothingToDo;
  const MarkedBlock block = *doc.GetMarkedBlock();
  const uint32_t count = block.Right - block.Left;
  ChangeRecord change(doc, StepName::kRepeatMarkedBlock);
  // The gap opens at Right, so the source Left .. Right - 1 keeps its positions while it is
  // copied.
  if (!samples.InsertRange(block.Right, count))
    return EditResult::NoMemoryToRepeat;
  int16_t values[kRepeatChunk];
  for (uint32_t done = 0; done < count;) {
    // Worked: a block of 10000 samples is copied in parts of 4096, 4096 and 1808. A block with
    // Left equal to Right copies nothing and inserts 0.
    const uint32_t part = std::min(kRepeatChunk, count - done);
    samples.GetSamples(block.Left + done, part, values);
    samples.PutSamples(block.Right + done, part, values);
    done += part;
  }
  change.Inserts(block.Right, count);
  change.Commit();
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
  // The check comes before the cast to uint32_t, which would turn a negative count into a huge
  // one.
  if (count < 1)
    return EditResult::NothingToDo;
  const MarkedBlock& block = *doc.GetMarkedBlock();
  const bool marked = block.Marked == 1;
  // Without a marked block the samples go at the end, position N.
  const uint32_t at = marked ? block.Left : SampleCount(doc);
  if (at > SampleCount(doc))
    return EditResult::NothingToDo;
  const auto added = static_cast<uint32_t>(count);
  ChangeRecord change(doc, StepName::kAddSamples);
  if (!samples.InsertRange(at, added))
    return EditResult::NoMemoryToAdd;
  // Silence takes an inclusive range. At the end it also covers position N,
  // the byte behind the samples; before the block it stops at the inserted
  // samples, so that the sample that stood at Left keeps its value.
  const MarkedBlock inserted{at, marked ? at + added - 1 : at + added, 1};
  // Scaling by 0 over 1 is the same silencing that Silence uses.
  samples.ScaleVolume(0, 1, &inserted);
  change.Inserts(at, added);
  change.Commit();
  return EditResult::Done;
}

uint16_t VolumeNumerator(float factor)
{
  // The product is formed in double, truncated toward zero by the int32_t cast, then kept to 16
  // bits. Worked: 2.5 gives 15000, and the dialog's largest factor, 10, gives 60000, which fits.
  return static_cast<uint16_t>(
      static_cast<int32_t>(EditLimit::kVolumeDenominator * static_cast<double>(factor)));
}

EditResult SetVolume(TWaveDocument& doc, TSampleArray& samples, uint16_t numerator)
{
  return Overwrite(doc, StepName::kSetVolume, EffectSpan(doc), [&] {
    samples.ScaleVolume(numerator, EditLimit::kVolumeDenominator, EffectRange(doc));
  });
}

EditResult NoiseGate(TWaveDocument& doc, TSampleArray& samples, uint16_t percent)
{
  return Overwrite(doc, StepName::kNoiseGate, EffectSpan(doc),
                   [&] { samples.NoiseGate(percent, EditLimit::kGateScale, EffectRange(doc)); });
}

EditResult Silence(TWaveDocument& doc, TSampleArray& samples)
{
  return Overwrite(doc, StepName::kSilence, EffectSpan(doc),
                   [&] { samples.ScaleVolume(0, 1, EffectRange(doc)); });
}

// Reverse and Invert are their own inverses: their steps keep only the
// range.
EditResult Reverse(TWaveDocument& doc, TSampleArray& samples)
{
  return RepeatItself(doc, StepName::kReverse, StepShape::Reverse,
                      [&] { samples.Reverse(EffectRange(doc)); });
}

EditResult Invert(TWaveDocument& doc, TSampleArray& samples)
{
  return RepeatItself(doc, StepName::kInvert, StepShape::Invert,
                      [&] { samples.Invert(EffectRange(doc)); });
}

EditResult VolumeRamp(TWaveDocument& doc, TSampleArray& samples, uint16_t startPercent,
                      uint16_t endPercent)
{
  return Overwrite(doc, StepName::kVolumeRamp,
                   Transform::ExclusiveSpan(SampleCount(doc), EffectRange(doc)),
                   [&] { samples.VolumeRamp(startPercent, endPercent, EffectRange(doc)); });
}

// The echo's targets may lie outside the range, in one or two runs.
EditResult Echo(TWaveDocument& doc, TSampleArray& samples, int16_t feedback, int16_t amount,
                uint32_t delayMs)
{
  // The reach is worked out from the count and the rate before the record is made and before Echo
  // changes any sample.
  const Transform::EchoSpans reach = Transform::EchoReach(
      SampleCount(doc), doc.GetSampleRate(), feedback, delayMs, EffectRange(doc));
  ChangeRecord change(doc, StepName::kEcho);
  change.Overwrites(reach.first);
  change.Overwrites(reach.second);
  samples.Echo(feedback, amount, delayMs, EffectRange(doc));
  change.Commit();
  return EditResult::Done;
}

EditResult RingModulate(TWaveDocument& doc, TSampleArray& samples)
{
  return Overwrite(doc, StepName::kRingModulate, EffectSpan(doc),
                   [&] { samples.RingModulate(EffectRange(doc)); });
}

EditResult MaxVolume(TWaveDocument& doc, TSampleArray& samples)
{
  return Overwrite(doc, StepName::kMaxVolume, EffectSpan(doc),
                   [&] { samples.MaxVolume(EffectRange(doc)); });
}

EditResult Quantize(TWaveDocument& doc, TSampleArray& samples, int16_t bits)
{
  return Overwrite(doc, StepName::kQuantize, EffectSpan(doc),
                   [&] { samples.Quantize(bits, EffectRange(doc)); });
}

EditResult SetSampleRate(TWaveDocument& doc, uint32_t rate)
{
  ChangeRecord change(doc, StepName::kSamplingRate);
  // No span is declared; no sample bytes change, only the rate.
  doc.SetSampleRate(rate);
  change.Commit();
  return EditResult::Done;
}

EditResult Undo(TWaveDocument& doc, TSampleArray& samples)
{
  return doc.GetHistory().Undo(doc, samples);
}

EditResult Redo(TWaveDocument& doc, TSampleArray& samples)
{
  return doc.GetHistory().Redo(doc, samples);
}

EditResult CheckBlock(int64_t left, int64_t right, int64_t total)
{
  // The order decides which failure is reported: left -1 with right 200 against total 100 gives
  // LeftOutOfRange, not RightOutOfRange. Left 5 with right 5 gives LeftEqualsRight.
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
  // Documents of 0 or 1 samples are refused before any check.
  if (count < 2)
    return EditResult::NothingToDo;
  const EditResult check = CheckBlock(left, right, count);
  if (check != EditResult::Done)
    return check;
  // After CheckBlock both values lie in 0 .. N, so the casts to uint32_t keep them; they reach
  // SetMarkedBlock unordered.
  doc.SetMarkedBlock(MarkedBlock{static_cast<uint32_t>(left), static_cast<uint32_t>(right), 1});
  return EditResult::Done;
}

EditResult CheckSampleRate(int64_t rate)
{
  // Both ends pass: 4000 and 48000 give Done, and 3999 gives RateOutOfRange.
  return rate < EditLimit::kMinSampleRate || rate > EditLimit::kMaxSampleRate
             ? EditResult::RateOutOfRange
             : EditResult::Done;
}

EditResult CheckQuantizeBits(int64_t bits)
{
  // Bits 1 through 8 pass; 0 and 9 fail.
  return bits < EditLimit::kMinQuantizeBits || bits > EditLimit::kMaxQuantizeBits
             ? EditResult::QuantizeOutOfRange
             : EditResult::Done;
}

}  // namespace Edit
