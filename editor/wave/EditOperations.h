// The Edit menu's operations on a document, Add Samples, the range of the
// effects and the checks of the Edit and Tools dialogs: the rules the
// editor's commands and the command-line tool share, so that both give the
// same samples.
//
// Each operation works on a document through its sample accessor (and the
// clipboard where it needs one) and returns what came of it. It shows no
// message, asks nothing, does not look at the wave device and does not mark
// a window modified: the caller refuses while the device is busy when
// ChangesLength says so, asks the Cut Unmarked Areas question, shows
// EditMessage of a failure and marks the window modified after Done.
// After a failure the document is as it was.
//
// Every operation that changes the document records one step in its
// history (EditHistory), named by the command's menu text; Copy, Clear,
// Select All and marking a block record none. When the step could not be
// kept, the change is made all the same and the history's LastChangeLost
// says so. Undo and Redo go back and forth through the steps.
//
// The marked block's samples are the positions Left to Right - 1. An
// operation on them does nothing (NothingToDo) when the document's block
// does not lie inside the document (Left <= Right <= N), as a block the
// editor marks always does.
//
// Use, e.g. in the Cut command:
//   if (Edit::ChangesLength(EditCommand::Cut) && device busy) show Busy's message
//   const EditResult result = Edit::Cut(document, samples, clipboard);
//   if (result == EditResult::Done) window.DocumentChanged();
//   else if (const char* text = EditMessage(result)) show text
#pragma once

#include <cstdint>

#include "EditorMessages.h"
#include "SampleArray.h"
#include "SampleClipboard.h"
#include "WaveDocument.h"

// The operations below, for the rules that tell them apart.
enum class EditCommand {
  Cut,
  CutUnmarkedAreas,
  Copy,
  Paste,
  PasteMix,
  PasteRingMod,
  RepeatMarkedBlock,
  Clear,
  SelectAll,
  AddSamples,
  Undo,
  Redo,
};

namespace Edit {

// Whether the command changes the document's length. Those refuse to run
// while the wave device plays or records (any document), because the
// driver still holds the sample block; the others change samples in place.
bool ChangesLength(EditCommand command);

// The range of the effects and tools: the document's marked block when one
// is marked, otherwise nullptr (the whole document).
const MarkedBlock* EffectRange(TWaveDocument& doc);

// Cut: the marked block's samples go into the clipboard (resized to exactly
// their count) and out of the document; the block is cleared. NoMemoryToCut
// when the clipboard cannot be resized; it then keeps what it held.
EditResult Cut(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard);

// Cut Unmarked Areas: only the marked block's samples stay; the block is
// cleared and the clipboard emptied. NothingToDo when no block is marked.
// The editor asks EditorMessage::kCutUnmarkedQuestion first.
EditResult CutUnmarkedAreas(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard);

// Copy: the marked block's samples into the clipboard; the document stays.
// NoMemoryToCopy, with the clipboard emptied, when it cannot be resized.
EditResult Copy(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard);

// Paste: the clipboard's samples inserted at Left (at 0 when the document
// has no samples); the marked block stays. NoMemoryToPaste when the gap
// cannot be opened.
EditResult Paste(TWaveDocument& doc, TSampleArray& samples, const SampleClipboard& clipboard);

// Paste Mix: from Left on, each sample becomes the mean of the clipboard's
// sample, weighted `amount` percent, and itself; stops at the end.
EditResult PasteMix(TWaveDocument& doc, TSampleArray& samples, const SampleClipboard& clipboard,
                    int16_t amount);

// Paste RingMod: from Left on, each sample multiplied by the clipboard's;
// stops at the end.
EditResult PasteRingMod(TWaveDocument& doc, TSampleArray& samples,
                        const SampleClipboard& clipboard);

// Repeat Marked Block: the marked block's samples once more right behind
// themselves; the block keeps its positions. NoMemoryToRepeat when the gap
// cannot be opened.
EditResult RepeatMarkedBlock(TWaveDocument& doc, TSampleArray& samples);

// Clear: no block is marked any more (Left = Right = 0). The samples stay.
EditResult Clear(TWaveDocument& doc);

// Select All: the block 0 to N is marked.
EditResult SelectAll(TWaveDocument& doc);

// Add Samples: `count` silent samples before Left when a block is marked,
// otherwise at the end; the marked block stays. NothingToDo when count < 1,
// NoMemoryToAdd when the gap cannot be opened.
EditResult AddSamples(TWaveDocument& doc, TSampleArray& samples, int32_t count);

// Set Volume: the factor, held in single precision, as the numerator over
// EditLimit::kVolumeDenominator: 6000 times it truncated, kept to 16 bits
// (0.7 gives 4199, as 0.7 lies just below 0.7 in single precision).
uint16_t VolumeNumerator(float factor);

// Set Volume and Noise Gate on the effect range: the volume times
// `numerator` / EditLimit::kVolumeDenominator (see VolumeNumerator), and the
// samples below `percent` volume silenced.
EditResult SetVolume(TWaveDocument& doc, TSampleArray& samples, uint16_t numerator);
EditResult NoiseGate(TWaveDocument& doc, TSampleArray& samples, uint16_t percent);

// Silence on the effect range: every sample of it becomes 128, the last
// position of the range included (without a block, 0 to N).
EditResult Silence(TWaveDocument& doc, TSampleArray& samples);

// The Effects commands on the effect range: Reverse, Invert, Volume Ramp
// from `startPercent` to `endPercent`, Echo (`feedback` 1 echoes every
// echo again; `amount` percent, `delayMs` milliseconds later) and Ring
// Modulate.
EditResult Reverse(TWaveDocument& doc, TSampleArray& samples);
EditResult Invert(TWaveDocument& doc, TSampleArray& samples);
EditResult VolumeRamp(TWaveDocument& doc, TSampleArray& samples, uint16_t startPercent,
                      uint16_t endPercent);
EditResult Echo(TWaveDocument& doc, TSampleArray& samples, int16_t feedback, int16_t amount,
                uint32_t delayMs);
EditResult RingModulate(TWaveDocument& doc, TSampleArray& samples);

// The Tools commands Max Volume and Quantize (to `bits`) on the effect
// range, and Sampling Rate: the rate relabelled, the samples untouched.
EditResult MaxVolume(TWaveDocument& doc, TSampleArray& samples);
EditResult Quantize(TWaveDocument& doc, TSampleArray& samples, int16_t bits);
EditResult SetSampleRate(TWaveDocument& doc, uint32_t rate);

// Undo and Redo of the document's history (EditHistory::Undo and Redo).
EditResult Undo(TWaveDocument& doc, TSampleArray& samples);
EditResult Redo(TWaveDocument& doc, TSampleArray& samples);

// The checks of Set Marked Block's OK, in their order: Left, then Right,
// each from 0 to `total` (N), then Left unequal to Right. Left above Right
// passes; the document orders them. Done when all pass.
EditResult CheckBlock(int64_t left, int64_t right, int64_t total);

// Marks the block typed by number, as Set Marked Block does: NothingToDo on
// a document of fewer than 2 samples, the failed check of CheckBlock
// against N, otherwise the block is marked (ordered) and Done.
EditResult MarkBlock(TWaveDocument& doc, int64_t left, int64_t right);

// The checks of the Sampling Rate and Quantize dialogs' OK: Done, or
// RateOutOfRange / QuantizeOutOfRange outside the EditLimit ranges.
EditResult CheckSampleRate(int64_t rate);
EditResult CheckQuantizeBits(int64_t bits);

}  // namespace Edit
