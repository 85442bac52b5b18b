/*
 * Carries out undo steps on a document. DocumentFrame snapshots and restores the fields around the
 * samples, and UndoStep::Go dispatches on the step's shape: it swaps overwritten runs with the
 * held version, reruns Reverse or Invert, or takes runs out and puts them back through the sample
 * accessor. The frame is restored after the samples change, because Restore writes the tail at the
 * sample count the document has then.
 */
#include "UndoStep.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

uint8_t* SampleData(TWaveDocument& doc)
{
  return reinterpret_cast<uint8_t*>(doc.GetBuffer()->Header->lpData);
}

// Exchanges `count` bytes of `a` and `b` through a buffer small enough to
// stay in the first-level cache.
void SwapBytes(uint8_t* a, uint8_t* b, size_t count)
{
  // The chunk buffer is 16 KB on the stack; a 40000-byte swap runs as 16384, 16384 and 7232 bytes.
  constexpr size_t kChunk = 16384;
  uint8_t buffer[kChunk];
  for (size_t done = 0; done < count;) {
    const size_t part = std::min(kChunk, count - done);
    std::memcpy(buffer, a + done, part);
    std::memcpy(a + done, b + done, part);
    std::memcpy(b + done, buffer, part);
    done += part;
  }
}

}  // namespace

DocumentFrame DocumentFrame::Of(TWaveDocument& doc)
{
  const WaveBuffer& buffer = *doc.GetBuffer();
  DocumentFrame frame{};
  frame.block = *doc.GetMarkedBlock();
  frame.format = *buffer.Format;
  frame.sampleCount = buffer.SampleCount;
  frame.bufferLength = buffer.Header->dwBufferLength;
  frame.bytesRecorded = buffer.Header->dwBytesRecorded;
  frame.hasData = buffer.HasData;
  const uint8_t* data = SampleData(doc);
  frame.tail[0] = data[buffer.SampleCount];
  frame.tail[1] = data[buffer.SampleCount + 1];
  return frame;
}

void DocumentFrame::Restore(TWaveDocument& doc) const
{
  WaveBuffer& buffer = *doc.GetBuffer();
  *doc.GetMarkedBlock() = block;
  *buffer.Format = format;
  buffer.Header->dwBufferLength = bufferLength;
  buffer.Header->dwBytesRecorded = bytesRecorded;
  buffer.HasData = hasData;
  uint8_t* data = SampleData(doc);
  data[buffer.SampleCount] = tail[0];
  data[buffer.SampleCount + 1] = tail[1];
}

bool DocumentFrame::operator==(const DocumentFrame& other) const
{
  // The fields are compared one by one, so padding bytes between them never count; only the format
  // is compared bytewise.
  return block.Left == other.block.Left && block.Right == other.block.Right &&
         block.Marked == other.block.Marked &&
         std::memcmp(&format, &other.format, sizeof format) == 0 &&
         sampleCount == other.sampleCount && bufferLength == other.bufferLength &&
         bytesRecorded == other.bytesRecorded && hasData == other.hasData &&
         tail[0] == other.tail[0] && tail[1] == other.tail[1];
}

uint64_t UndoStep::Held() const
{
  uint64_t held = self.Size();
  for (int k = 0; k < pieceCount; ++k)
    held += pieces[k].bytes.Size();
  return held;
}

bool UndoStep::TakesOut(Direction direction) const
{
  return (shape == StepShape::Removal && direction == Direction::Forward) ||
         (shape == StepShape::Insertion && direction == Direction::Back);
}

bool UndoStep::Go(Direction direction, TWaveDocument& doc, TSampleArray& samples,
                  HeldBytes (&taken)[kMaxPieces])
{
  const MarkedBlock* reach = wholeDocument ? nullptr : &range;
  switch (shape) {
    case StepShape::Fields:
      break;
    case StepShape::Overwrite:
      // Swapping leaves the other version in the step, so the same call serves both undo and redo.
      Swap(doc);
      break;
    case StepShape::Reverse:
      samples.Reverse(reach);
      break;
    case StepShape::Invert:
      samples.Invert(reach);
      break;
    case StepShape::Removal:
    case StepShape::Insertion:
      // PutBack restores the frame itself, on failure too, so its result is returned here.
      if (!TakesOut(direction))
        return PutBack(doc, samples);
      TakeOut(doc, samples, taken);
      break;
  }
  (direction == Direction::Back ? before : after).Restore(doc);
  return true;
}

void UndoStep::Swap(TWaveDocument& doc)
{
  uint8_t* data = SampleData(doc);
  for (int k = 0; k < pieceCount; ++k)
    SwapBytes(data + pieces[k].pos, pieces[k].bytes.Data(), pieces[k].count);
}

// A run that fails to go back in takes the runs already put back out
// again; they are still held, so that needs no memory.
bool UndoStep::PutBack(TWaveDocument& doc, TSampleArray& samples)
{
  // Putting back while undoing means a removal, whose before frame then applies; an insertion
  // being redone takes the after frame.
  const bool undoing = shape == StepShape::Removal;
  // Last piece first: each piece's position was recorded after the earlier pieces were removed, so
  // runs 10+5 then 20+3 go back as 3 at 20, then 5 at 10.
  for (int k = pieceCount - 1; k >= 0; --k) {
    const StepPiece& piece = pieces[k];
    if (!samples.InsertRange(piece.pos, piece.count)) {
      // The runs inserted so far are deleted again, first piece first, which reverses the order
      // they went in.
      for (int done = k + 1; done < pieceCount; ++done)
        samples.DeleteRange(pieces[done].pos, pieces[done].count, nullptr);
      (undoing ? after : before).Restore(doc);
      return false;
    }
    if (piece.count > 0)
      std::memcpy(SampleData(doc) + piece.pos, piece.bytes.Data(), piece.count);
  }
  // The runs are in the document again, so the step frees its copies.
  for (int k = 0; k < pieceCount; ++k)
    pieces[k].bytes.Reset();
  (undoing ? before : after).Restore(doc);
  return true;
}

void UndoStep::TakeOut(TWaveDocument& doc, TSampleArray& samples, HeldBytes (&taken)[kMaxPieces])
{
  for (int k = 0; k < pieceCount; ++k) {
    StepPiece& piece = pieces[k];
    // An empty block lets the run go uncopied; the run leaves the document either way.
    if (taken[k] && piece.count > 0)
      std::memcpy(taken[k].Data(), SampleData(doc) + piece.pos, piece.count);
    samples.DeleteRange(piece.pos, piece.count, nullptr);
    piece.bytes = std::move(taken[k]);
  }
}
