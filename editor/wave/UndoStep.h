// One step of a document's undo history: what a change did, held so that
// it can be taken back and made again. A step keeps only what it needs to
// go both ways: the other version of the bytes a change replaced in
// place, the bytes a removal took out (while the removal stands) or an
// insertion put in (while it is undone), nothing but the range for the
// self-inverse Reverse and Invert, and for every change the fields around
// the samples before and after it (DocumentFrame).
#pragma once

#include <cstdint>

#include "HeldBytes.h"
#include "MmTypes.h"
#include "SampleArray.h"
#include "WaveDocument.h"

// The fields of a document that a change may set besides its samples, and
// the two bytes behind its samples that a save writes for a loaded file.
struct DocumentFrame {
  MarkedBlock block;
  PCMWAVEFORMAT format;
  uint32_t sampleCount;
  uint32_t bufferLength;   // dwBufferLength: the bytes a save writes
  uint32_t bytesRecorded;  // dwBytesRecorded
  uint16_t hasData;
  uint8_t tail[2];  // the bytes at positions N and N + 1

  static DocumentFrame Of(TWaveDocument& doc);
  // Sets the document's fields to these. The sample count is the one the
  // document has now (the step's samples have already been put back).
  void Restore(TWaveDocument& doc) const;
  bool operator==(const DocumentFrame& other) const;
};

// How a step changed the samples.
enum class StepShape {
  Fields,     // not at all (Sampling Rate): only the frame changes
  Overwrite,  // bytes replaced in place, in one or two runs
  Reverse,    // Reverse over the range: making it again takes it back
  Invert,     // Invert over the range, likewise
  Removal,    // one or two runs removed, in the order of the pieces
  Insertion,  // one run inserted
};

// A run of bytes of a step: for Overwrite the positions and the version
// not in the document; for Removal and Insertion the position and count,
// and the bytes while they are out of the document.
struct StepPiece {
  uint32_t pos = 0;
  uint32_t count = 0;
  HeldBytes bytes;
};

// The way a step is gone: back to the state before the change (undo) or
// forward to the state after it (redo).
enum class Direction { Back, Forward };

class UndoStep {
 public:
  static constexpr int kMaxPieces = 2;

  UndoStep(const char* name, StepShape shape) : name(name), shape(shape) {}
  UndoStep(const UndoStep&) = delete;
  UndoStep& operator=(const UndoStep&) = delete;

  // The bytes the step holds, its own size included.
  uint64_t Held() const;
  // Whether going `direction` takes runs out of the document, which the
  // step then keeps (in blocks the caller gives it).
  bool TakesOut(Direction direction) const;

  // Goes `direction` through `samples`, the document's accessor. `taken`
  // receive the runs that leave the document, one per piece (see
  // TakesOut); an empty one lets its run go. Returns false, with the
  // document and the step as they were, when the document cannot grow.
  bool Go(Direction direction, TWaveDocument& doc, TSampleArray& samples,
          HeldBytes (&taken)[kMaxPieces]);

  const char* name;  // the command's menu text, without "&" and "..."
  StepShape shape;
  StepPiece pieces[kMaxPieces];
  int pieceCount = 0;
  MarkedBlock range{};        // Reverse and Invert: their range...
  bool wholeDocument = true;  // ...or none
  DocumentFrame before{};
  DocumentFrame after{};

  uint64_t age = 0;  // from the budget: which step is older, over all documents
  uint64_t id = 0;   // the document's state after the step, in its history
  HeldBytes self;    // the step's own size in the budget
  UndoStep* older = nullptr;
  UndoStep* newer = nullptr;

 private:
  void Swap(TWaveDocument& doc);
  // Puts the pieces' runs back into the document, last piece first; false,
  // with nothing changed, when it cannot grow.
  bool PutBack(TWaveDocument& doc, TSampleArray& samples);
  // Takes the pieces' runs out, first piece first, into `taken`.
  void TakeOut(TWaveDocument& doc, TSampleArray& samples, HeldBytes (&taken)[kMaxPieces]);
};
