// The edit operations on a document: what each leaves in the document and
// the clipboard, their failures with the document (and the clipboard, as
// each says) left as it was, Add Samples, the block typed by number and the
// checks of the dialogs.
#include "EditOperations.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentTesting.h"
#include "EditLimits.h"
#include "VectorStorage.h"
#include "WaveBytes.h"

namespace {

using namespace vornel::test;

// A document whose samples live in storage that can be told to run out of
// memory, with its accessor.
struct Document {
  // `samples` are the N samples; positions N and N + 1 hold 0xEE.
  explicit Document(const Bytes& samples)
  {
    // lpData is taken only after the two 0xEE bytes are inserted, because insert may reallocate
    // storage.block and would leave an earlier data() pointer dangling. The guard bytes at
    // positions N and N + 1 show whether an operation wrote past the last sample.
    storage.block = samples;
    storage.block.insert(storage.block.end(), {0xEE, 0xEE});
    WaveBuffer& buffer = *doc.GetBuffer();
    buffer.Header->lpData = reinterpret_cast<char*>(storage.block.data());
    // Both lengths are N, so the two guard bytes lie outside the document as the buffer describes
    // it.
    buffer.Header->dwBufferLength = static_cast<uint32_t>(samples.size());
    buffer.SampleCount = static_cast<uint32_t>(samples.size());
    buffer.HasData = 1;
    // The array is built last, over a buffer whose fields are already set and the storage that
    // operations grow or shrink.
    array = std::make_unique<TSampleArray>(buffer, storage);
  }

  // The N samples.
  Bytes Samples()
  {
    // Reads through the document's current header rather than storage.block, so it follows
    // whatever lpData an operation left behind. SampleCount bounds the copy, so the guard bytes
    // are never included.
    const auto* data = reinterpret_cast<const uint8_t*>(doc.GetBuffer()->Header->lpData);
    return Bytes(data, data + doc.GetBuffer()->SampleCount);
  }

  // Marked defaults to 1. Passing 0 gives an unmarked block whose Left and Right still hold the
  // given values, which is how the tests make a stale insertion point.
  void Mark(uint32_t left, uint32_t right, uint16_t marked = 1)
  {
    doc.SetMarkedBlock(MarkedBlock{left, right, marked});
  }

  // Returned as a tuple so a test can compare all three fields in one EXPECT_EQ against
  // std::make_tuple.
  std::tuple<uint32_t, uint32_t, uint16_t> Block()
  {
    const MarkedBlock& block = *doc.GetMarkedBlock();
    return {block.Left, block.Right, block.Marked};
  }

  // Members are initialised in declaration order, so host must come before doc, which is built
  // from it. The array is created in the constructor body, once storage and the buffer exist.
  RecordingHost host;
  TWaveDocument doc{host};
  VectorStorage storage;
  std::unique_ptr<TSampleArray> array;
};

// A clipboard that can be told to run out of memory.
class TestClipboard : public SampleClipboard {
 public:
  // Checked on every Reallocate, so a test can switch failure on after filling the clipboard.
  bool outOfMemory = false;

 protected:
  // Returns nullptr while flagged and otherwise defers to the base. The tests below show that
  // Resize reports false when this fails.
  void* Reallocate(void* block, size_t bytes) override
  {
    return outOfMemory ? nullptr : SampleClipboard::Reallocate(block, bytes);
  }
};

// The clipboard's values as the samples they stand for.
Bytes ClipSamples(const SampleClipboard& clipboard)
{
  // Turns each 16-bit value back into an unsigned 8-bit sample: the high byte plus 128. Examples:
  // -32768 gives -128 + 128 = 0, 32512 gives 127 + 128 = 255, and 256 gives 1 + 128 = 129.
  Bytes samples;
  for (uint32_t k = 0; k < clipboard.Count(); ++k)
    samples.push_back(static_cast<uint8_t>((clipboard.Data()[k] >> 8) + 128));
  return samples;
}

// i * 7 + 3 truncated to a byte; 7 is odd, so the values repeat only every 256 samples. Examples:
// i = 0 gives 3, i = 1 gives 10, i = 37 gives 262, which truncates to 6. Any 256 neighbouring
// samples are therefore distinct, so a moved range can be told from its neighbours.
Bytes Iota(uint32_t count)
{
  Bytes bytes(count);
  for (uint32_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  return bytes;
}

// A half-open range [from, to), matching how the tests read a block's Left and Right.
Bytes Part(const Bytes& bytes, uint32_t from, uint32_t to)
{
  return Bytes(bytes.begin() + from, bytes.begin() + to);
}

// --- The clipboard ------------------------------------------------------------

TEST(SampleClipboard, StartsEmptyAndHoldsExactlyWhatItIsResizedTo)
{
  TestClipboard clipboard;
  EXPECT_EQ(clipboard.Count(), 0u);
  EXPECT_EQ(clipboard.Data(), nullptr);

  // -32768 and 32512 are the values ClipSamples maps to samples 0 and 255.
  ASSERT_TRUE(clipboard.Resize(3));
  clipboard.Data()[0] = -32768;
  clipboard.Data()[2] = 32512;
  EXPECT_EQ(clipboard.Count(), 3u);

  // Growing keeps the values it held.
  ASSERT_TRUE(clipboard.Resize(100000));
  EXPECT_EQ(clipboard.Data()[0], -32768);
  EXPECT_EQ(clipboard.Data()[2], 32512);

  // Out of memory: false, and block and values as they were.
  clipboard.outOfMemory = true;
  // The pointer is kept so the test can show that a failed Resize neither frees nor moves the
  // block.
  const int16_t* before = clipboard.Data();
  EXPECT_FALSE(clipboard.Resize(5));
  EXPECT_EQ(clipboard.Data(), before);
  EXPECT_EQ(clipboard.Count(), 100000u);

  clipboard.Empty();
  EXPECT_EQ(clipboard.Count(), 0u);
  EXPECT_EQ(clipboard.Data(), before) << "emptying keeps the block";

  clipboard.outOfMemory = false;
  // Once memory is back, shrinking to zero succeeds and leaves no values.
  ASSERT_TRUE(clipboard.Resize(0));
  EXPECT_EQ(clipboard.Count(), 0u);
}

// --- Cut, Copy, Paste ---------------------------------------------------------

TEST(Cut, MovesTheBlockToTheClipboardAndPasteAtItsStartPutsItBack)
{
  const Bytes original = Iota(1000);
  Document d(original);
  TestClipboard clipboard;
  // Marks 100 samples; after Cut the document holds 900.
  d.Mark(100, 200);

  ASSERT_EQ(Edit::Cut(d.doc, *d.array, clipboard), EditResult::Done);

  EXPECT_EQ(d.Samples(), Cat({Part(original, 0, 100), Part(original, 200, 1000)}));
  EXPECT_EQ(ClipSamples(clipboard), Part(original, 100, 200));
  // Cut leaves no block: 0, 0, unmarked.
  EXPECT_EQ(d.Block(), std::make_tuple(0u, 0u, uint16_t{0}));

  // Paste inserts at Left, so the 100 clipboard values return to positions 100..200. Right = 150
  // does not limit how many are pasted.
  d.Mark(100, 150);
  ASSERT_EQ(Edit::Paste(d.doc, *d.array, clipboard), EditResult::Done);

  EXPECT_EQ(d.Samples(), original);
  EXPECT_EQ(d.Block(), std::make_tuple(100u, 150u, uint16_t{1})) << "a paste keeps the block";
  EXPECT_EQ(clipboard.Count(), 100u) << "pasting keeps the clipboard";
}

TEST(Copy, FillsTheClipboardAndLeavesTheDocument)
{
  const Bytes original = Iota(50);
  Document d(original);
  TestClipboard clipboard;
  // Left is greater than Right, yet Copy takes 10..40, so the ends are ordered before use.
  d.Mark(40, 10);
  // DocumentState snapshots the whole document so the comparison below covers more than the
  // samples.
  const DocumentState before(d.doc);

  ASSERT_EQ(Edit::Copy(d.doc, *d.array, clipboard), EditResult::Done);

  EXPECT_EQ(ClipSamples(clipboard), Part(original, 10, 40));
  EXPECT_TRUE(DocumentState(d.doc) == before);
}

TEST(Paste, IntoAnEmptyDocumentInsertsAtZero)
{
  Document source(Iota(20));
  TestClipboard clipboard;
  source.Mark(5, 15);
  ASSERT_EQ(Edit::Copy(source.doc, *source.array, clipboard), EditResult::Done);
  // An empty document's lpData points at just the two guard bytes.
  Document empty({});
  empty.doc.GetBuffer()->HasData = 0;
  empty.Mark(7, 9, 0);  // a stale insertion point

  // The stale Left of 7 is ignored: with no data the paste goes in at 0, and HasData becomes 1.
  ASSERT_EQ(Edit::Paste(empty.doc, *empty.array, clipboard), EditResult::Done);

  EXPECT_EQ(empty.Samples(), Part(Iota(20), 5, 15));
  EXPECT_EQ(empty.doc.HasData(), 1);
}

// Each failure leaves the document as it was; the clipboard as the Edit
// menu says: kept by Cut, emptied by Copy, untouched by Paste.
TEST(EditFailures, LeaveTheDocumentAndTheClipboardAsEachSays)
{
  struct Row {
    const char* name;
    bool clipboardOutOfMemory;
    bool documentOutOfMemory;
    EditResult (*operation)(Document&, TestClipboard&);
    EditResult result;
    uint32_t clipboardAfter;  // values the clipboard holds afterwards
  };
  // The first two rows fail on clipboard memory, the last three on document storage. Each row
  // names the clipboard count the failure must leave.
  const std::vector<Row> rows = {
      {"Cut", true, false,
       [](Document& d, TestClipboard& c) { return Edit::Cut(d.doc, *d.array, c); },
       EditResult::NoMemoryToCut, 3},
      {"Copy", true, false,
       [](Document& d, TestClipboard& c) { return Edit::Copy(d.doc, *d.array, c); },
       EditResult::NoMemoryToCopy, 0},
      {"Paste", false, true,
       [](Document& d, TestClipboard& c) { return Edit::Paste(d.doc, *d.array, c); },
       EditResult::NoMemoryToPaste, 3},
      {"Repeat Marked Block", false, true,
       [](Document& d, TestClipboard&) { return Edit::RepeatMarkedBlock(d.doc, *d.array); },
       EditResult::NoMemoryToRepeat, 3},
      {"Add Samples", false, true,
       [](Document& d, TestClipboard&) { return Edit::AddSamples(d.doc, *d.array, 10); },
       EditResult::NoMemoryToAdd, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Document d(Iota(100));
    TestClipboard clipboard;
    ASSERT_TRUE(clipboard.Resize(3));
    // 256 is the value ClipSamples reads as sample 129, which the check below expects.
    clipboard.Data()[0] = clipboard.Data()[1] = clipboard.Data()[2] = 256;
    d.Mark(10, 20);
    // The snapshot is taken before either out-of-memory flag is set, so it records the state the
    // failure must restore.
    const DocumentState before(d.doc);
    clipboard.outOfMemory = row.clipboardOutOfMemory;
    d.storage.outOfMemory = row.documentOutOfMemory;

    EXPECT_EQ(row.operation(d, clipboard), row.result);

    EXPECT_TRUE(DocumentState(d.doc) == before);
    EXPECT_EQ(clipboard.Count(), row.clipboardAfter);
    if (row.clipboardAfter == 3) {
      EXPECT_EQ(ClipSamples(clipboard), Bytes(3, 129));
    }
  }
}

// --- Cut Unmarked Areas ---------------------------------------------------------

TEST(CutUnmarkedAreas, KeepsOnlyTheBlockAndEmptiesTheClipboard)
{
  const Bytes original = Iota(1000);
  Document d(original);
  TestClipboard clipboard;
  // The clipboard is pre-filled with four values to show the operation empties it.
  ASSERT_TRUE(clipboard.Resize(4));
  d.Mark(10, 20);

  ASSERT_EQ(Edit::CutUnmarkedAreas(d.doc, *d.array, clipboard), EditResult::Done);

  EXPECT_EQ(d.Samples(), Part(original, 10, 20));
  EXPECT_EQ(clipboard.Count(), 0u);
  EXPECT_EQ(d.Block(), std::make_tuple(0u, 0u, uint16_t{0}));
}

TEST(CutUnmarkedAreas, WithoutAMarkedBlockDoesNothing)
{
  Document d(Iota(100));
  TestClipboard clipboard;
  ASSERT_TRUE(clipboard.Resize(4));
  // An unmarked block with real ends: the operation must look at Marked, not just at Left and
  // Right.
  d.Mark(10, 20, 0);
  const DocumentState before(d.doc);

  EXPECT_EQ(Edit::CutUnmarkedAreas(d.doc, *d.array, clipboard), EditResult::NothingToDo);

  EXPECT_TRUE(DocumentState(d.doc) == before);
  EXPECT_EQ(clipboard.Count(), 4u);
}

// --- Paste Mix and Paste RingMod -------------------------------------------------

TEST(PasteMix, WeighsTheClipboardByTheAmountAndStopsAtTheEnd)
{
  struct Row {
    int16_t amount;
    uint32_t left;
    Bytes expected;  // of the document 10, 20, 30, 40, 50 with the clipboard 200, 210, 220
  };
  // The rows fit a weighting by amount out of 100. At 50 and Left 0, the document's 10 and the
  // clipboard's 200 give 105; at 100 the clipboard replaces; at 0 the document stays.
  const std::vector<Row> rows = {
      {100, 1, {10, 200, 210, 220, 50}},
      {0, 1, {10, 20, 30, 40, 50}},
      {50, 0, {105, 115, 125, 40, 50}},
      // The clipboard is longer than the rest of the document.
      {100, 3, {10, 20, 30, 200, 210}},
  };
  Document source({200, 210, 220});
  TestClipboard clipboard;
  source.Mark(0, 3);
  ASSERT_EQ(Edit::Copy(source.doc, *source.array, clipboard), EditResult::Done);
  for (const Row& row : rows) {
    SCOPED_TRACE("amount " + std::to_string(row.amount) + " at " + std::to_string(row.left));
    Document d({10, 20, 30, 40, 50});
    // Only Left matters here: mixing starts there and runs for the clipboard's length, or until
    // the document ends.
    d.Mark(row.left, row.left + 1);

    EXPECT_EQ(Edit::PasteMix(d.doc, *d.array, clipboard, row.amount), EditResult::Done);

    EXPECT_EQ(d.Samples(), row.expected);
    // In the last row only two positions remain from Left 3, so 220 is dropped and
    // storage.block[5] (position N) stays 0xEE.
    EXPECT_EQ(d.storage.block[5], 0xEE) << "position N stays";
  }
}

TEST(PasteRingMod, MultipliesFromLeftOnAndStopsAtTheEnd)
{
  Document source({255, 0, 128});
  TestClipboard clipboard;
  source.Mark(0, 3);
  ASSERT_EQ(Edit::Copy(source.doc, *source.array, clipboard), EditResult::Done);
  Document d({255, 255, 255, 0});
  // Multiplying starts at Left 2. Only two positions remain, so the clipboard's third value, 128,
  // is never used.
  d.Mark(2, 3);

  EXPECT_EQ(Edit::PasteRingMod(d.doc, *d.array, clipboard), EditResult::Done);

  // 255 x 255: 128 + (32512 * 32512 >> 24) = 191; 0 x 0: 128 + 64 = 192.
  EXPECT_EQ(d.Samples(), (Bytes{255, 255, 191, 192}));
}

// --- Repeat, Clear, Select All --------------------------------------------------

TEST(RepeatMarkedBlock, PutsTheBlockOnceMoreBehindItself)
{
  struct Row {
    uint32_t left;
    uint32_t right;
  };
  // 0..N doubles the document; 9000 samples cross the copy's chunks.
  for (const Row& row : std::vector<Row>{{0, 9000}, {10, 20}, {8990, 9000}, {0, 1}}) {
    SCOPED_TRACE(std::to_string(row.left) + ".." + std::to_string(row.right));
    const Bytes original = Iota(9000);
    Document d(original);
    d.Mark(row.left, row.right);

    ASSERT_EQ(Edit::RepeatMarkedBlock(d.doc, *d.array), EditResult::Done);

    // The expected result copies the block to just behind Right. For 10..20, the 9010 samples are
    // 0..20 followed by 10..9000.
    EXPECT_EQ(d.Samples(), Cat({Part(original, 0, row.right), Part(original, row.left, 9000)}));
    // The block is left where it was, covering the first copy.
    EXPECT_EQ(d.Block(), std::make_tuple(row.left, row.right, uint16_t{1}));
  }
}

TEST(MarkedBlockCommands, ClearUnmarksAndSelectAllMarksTheWholeDocument)
{
  Document d(Iota(300));
  d.Mark(5, 7);
  const Bytes samples = d.Samples();

  EXPECT_EQ(Edit::Clear(d.doc), EditResult::Done);
  EXPECT_EQ(d.Block(), std::make_tuple(0u, 0u, uint16_t{0}));
  // With no marked block, EffectRange gives nullptr, meaning the effect covers the whole document.
  EXPECT_EQ(Edit::EffectRange(d.doc), nullptr);

  EXPECT_EQ(Edit::SelectAll(d.doc), EditResult::Done);
  EXPECT_EQ(d.Block(), std::make_tuple(0u, 300u, uint16_t{1}));
  // After SelectAll, EffectRange returns the document's own marked block, 0..300.
  EXPECT_EQ(Edit::EffectRange(d.doc), d.doc.GetMarkedBlock());
  EXPECT_EQ(d.Samples(), samples);
}

// A block that does not lie inside the document takes no samples.
TEST(BlockOperations, IgnoreABlockOutsideTheDocument)
{
  Document d(Iota(100));
  TestClipboard clipboard;
  *d.doc.GetMarkedBlock() = MarkedBlock{50, 101, 1};
  const DocumentState before(d.doc);

  EXPECT_EQ(Edit::Cut(d.doc, *d.array, clipboard), EditResult::NothingToDo);
  EXPECT_EQ(Edit::Copy(d.doc, *d.array, clipboard), EditResult::NothingToDo);
  EXPECT_EQ(Edit::CutUnmarkedAreas(d.doc, *d.array, clipboard), EditResult::NothingToDo);
  EXPECT_EQ(Edit::RepeatMarkedBlock(d.doc, *d.array), EditResult::NothingToDo);
  *d.doc.GetMarkedBlock() = MarkedBlock{101, 101, 1};
  EXPECT_EQ(Edit::Paste(d.doc, *d.array, clipboard), EditResult::NothingToDo);
  EXPECT_EQ(Edit::AddSamples(d.doc, *d.array, 5), EditResult::NothingToDo);
  *d.doc.GetMarkedBlock() = MarkedBlock{50, 101, 1};

  EXPECT_TRUE(DocumentState(d.doc) == before);
  // Cut and Copy refused, so the clipboard was never filled.
  EXPECT_EQ(clipboard.Count(), 0u);
}

// --- Add Samples ------------------------------------------------------------------

TEST(AddSamples, AppendsOrInsertsSilenceBeforeTheBlock)
{
  const Bytes original = Iota(1000);
  struct Row {
    const char* name;
    MarkedBlock block;
    int32_t count;
    EditResult result;
    Bytes expected;
  };
  // Unmarked means silence (128) is appended; marked means count silent samples are inserted
  // before Left. A count of zero or below does nothing.
  const std::vector<Row> rows = {
      {"at the end", {0, 0, 0}, 100, EditResult::Done, Cat({original, Bytes(100, 128)})},
      // Before Left; the sample that stood at Left keeps its value.
      {"before the block",
       {10, 20, 1},
       5,
       EditResult::Done,
       Cat({Part(original, 0, 10), Bytes(5, 128), Part(original, 10, 1000)})},
      {"before a block at 0", {0, 3, 1}, 2, EditResult::Done, Cat({Bytes(2, 128), original})},
      {"zero", {0, 0, 0}, 0, EditResult::NothingToDo, original},
      {"below zero", {10, 20, 1}, -5, EditResult::NothingToDo, original},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Document d(original);
    d.Mark(row.block.Left, row.block.Right, row.block.Marked);

    EXPECT_EQ(Edit::AddSamples(d.doc, *d.array, row.count), row.result);

    EXPECT_EQ(d.Samples(), row.expected);
    // The block is never moved, even when samples are inserted before it.
    EXPECT_EQ(d.Block(), std::make_tuple(row.block.Left, row.block.Right, row.block.Marked));
  }
}

TEST(AddSamples, AtTheEndAlsoSilencesThePositionBehindTheSamples)
{
  Document d(Iota(10));

  ASSERT_EQ(Edit::AddSamples(d.doc, *d.array, 3), EditResult::Done);

  // 10 samples plus 3 added gives N = 13, so storage.block[13] is position N.
  EXPECT_EQ(d.storage.block[13], 128) << "position N, which whole-document effects read";
}

// --- Set Volume and Noise Gate ------------------------------------------------------

TEST(Tools, VolumeAndGatePassTheirScales)
{
  // The scale is factor times 6000, truncated. 0.7f lies just below 0.7, so the result is 4199
  // rather than 4200.
  EXPECT_EQ(Edit::VolumeNumerator(0.7f), 4199);
  EXPECT_EQ(Edit::VolumeNumerator(1.0f), 6000);
  EXPECT_EQ(Edit::VolumeNumerator(10.0f), 60000);

  Document d({255, 0, 128, 134, 135});
  d.Mark(0, 3);  // the block 0..3 included
  Edit::SetVolume(d.doc, *d.array, Edit::VolumeNumerator(0.5f));
  // Read as offsets from 128, at half volume: 255 (+127) becomes 191, 0 (-128) becomes 64, and 134
  // (+6) becomes 131. Position 3, the Right end, is scaled; position 4, the 135, is not.
  EXPECT_EQ(d.Samples(), (Bytes{191, 64, 128, 131, 135}));

  Document gate({122, 121, 134, 135, 128});
  // With no marked block the gate runs over the whole document. 122 and 134, six from 128, become
  // 128; 121 and 135, seven away, are kept.
  Edit::NoiseGate(gate.doc, *gate.array, 5);
  EXPECT_EQ(gate.Samples(), (Bytes{128, 121, 128, 135, 128}));
}

TEST(Effects, SilenceCoversTheRangeWithItsLastPosition)
{
  Document whole({0, 255, 7});
  // Unmarked, so the whole document is silenced, including position N.
  ASSERT_EQ(Edit::Silence(whole.doc, *whole.array), EditResult::Done);
  EXPECT_EQ(whole.Samples(), (Bytes{128, 128, 128}));
  EXPECT_EQ(whole.storage.block[3], 128) << "position N, the end of the whole document";

  Document block({0, 255, 7, 9, 11});
  block.Mark(1, 3);
  Edit::Silence(block.doc, *block.array);
  // Positions 1, 2 and 3 are silenced: the Right end is included.
  EXPECT_EQ(block.Samples(), (Bytes{0, 128, 128, 128, 11}));
}

// --- Dialog checks ----------------------------------------------------------------------

TEST(CheckBlock, ChecksLeftThenRightThenEquality)
{
  struct Row {
    int64_t left;
    int64_t right;
    EditResult result;
  };
  const int64_t total = 5000;
  // Left is checked against 0..total first, then Right, then equality. -1..-1 shows the order by
  // reporting Left. 300..100 passes because order is not checked here.
  const std::vector<Row> rows = {
      {0, 5000, EditResult::Done},
      {300, 100, EditResult::Done},
      {-1, 100, EditResult::LeftOutOfRange},
      {5001, 100, EditResult::LeftOutOfRange},
      {-1, -1, EditResult::LeftOutOfRange},
      {100, 5001, EditResult::RightOutOfRange},
      {100, -1, EditResult::RightOutOfRange},
      {0, 0, EditResult::LeftEqualsRight},
      {5000, 5000, EditResult::LeftEqualsRight},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Edit::CheckBlock(row.left, row.right, total), row.result)
        << row.left << ".." << row.right;
}

TEST(MarkBlock, MarksTheCheckedBlockInOrder)
{
  Document d(Iota(100000));
  EXPECT_EQ(Edit::MarkBlock(d.doc, 40000, 50000), EditResult::Done);
  EXPECT_EQ(d.Block(), std::make_tuple(40000u, 50000u, uint16_t{1}));
  // A reversed pair is stored with its ends swapped.
  EXPECT_EQ(Edit::MarkBlock(d.doc, 300, 100), EditResult::Done);
  EXPECT_EQ(d.Block(), std::make_tuple(100u, 300u, uint16_t{1}));
  // A refused check leaves the earlier block as it was.
  EXPECT_EQ(Edit::MarkBlock(d.doc, 7, 7), EditResult::LeftEqualsRight);
  EXPECT_EQ(d.Block(), std::make_tuple(100u, 300u, uint16_t{1}));

  Document one({9});
  // A one-sample document takes no block: 0..1 is NothingToDo and the block stays cleared.
  EXPECT_EQ(Edit::MarkBlock(one.doc, 0, 1), EditResult::NothingToDo);
  EXPECT_EQ(one.Block(), std::make_tuple(0u, 0u, uint16_t{0}));
}

TEST(ToolChecks, RateAndBitsWithinTheDialogsLimits)
{
  // Both ends are inclusive: rates 4000..48000 and bits 1..8.
  EXPECT_EQ(Edit::CheckSampleRate(4000), EditResult::Done);
  EXPECT_EQ(Edit::CheckSampleRate(48000), EditResult::Done);
  EXPECT_EQ(Edit::CheckSampleRate(3999), EditResult::RateOutOfRange);
  EXPECT_EQ(Edit::CheckSampleRate(48001), EditResult::RateOutOfRange);
  EXPECT_EQ(Edit::CheckQuantizeBits(1), EditResult::Done);
  EXPECT_EQ(Edit::CheckQuantizeBits(8), EditResult::Done);
  EXPECT_EQ(Edit::CheckQuantizeBits(0), EditResult::QuantizeOutOfRange);
  EXPECT_EQ(Edit::CheckQuantizeBits(9), EditResult::QuantizeOutOfRange);
}

TEST(ChangesLength, MarksTheCommandsThatRefuseWhileSoundPlays)
{
  // True exactly for the five commands that insert or remove samples.
  const std::vector<std::pair<EditCommand, bool>> rows = {
      {EditCommand::Cut, true},        {EditCommand::CutUnmarkedAreas, true},
      {EditCommand::Paste, true},      {EditCommand::RepeatMarkedBlock, true},
      {EditCommand::AddSamples, true}, {EditCommand::Copy, false},
      {EditCommand::PasteMix, false},  {EditCommand::PasteRingMod, false},
      {EditCommand::Clear, false},     {EditCommand::SelectAll, false},
  };
  for (const auto& [command, changes] : rows)
    EXPECT_EQ(Edit::ChangesLength(command), changes) << static_cast<int>(command);
}

// --- Messages ------------------------------------------------------------------------------

TEST(EditMessage, GivesTheEditorsTextForEachRefusalAndFailure)
{
  struct Row {
    EditResult result;
    const char* text;
  };
  const std::vector<Row> rows = {
      {EditResult::Busy,
       "The operation you want to do cannot be done while sound is being recorded or played "
       "back. Choose the Wave | Stop menu item and try again."},
      {EditResult::NoMemoryToCut, "Not enough memory is available to Cut."},
      {EditResult::NoMemoryToCopy, "Not enough memory is available to Copy."},
      {EditResult::NoMemoryToPaste, "Not enough memory is available to Paste."},
      {EditResult::NoMemoryToRepeat, "Not enough memory is available to repeat the marked block."},
      {EditResult::NoMemoryToAdd, "Not enough memory is available to add samples."},
      {EditResult::LeftOutOfRange, "Left Sample value must be with the allowed range of samples."},
      {EditResult::RightOutOfRange,
       "Right Sample value must be with the allowed range of samples."},
      {EditResult::LeftEqualsRight, "Left Sample and Right Sample values cannot be equal."},
      {EditResult::RateOutOfRange, "Sampling rate must be between 4000 Hz and 48000 Hz."},
      {EditResult::QuantizeOutOfRange, "The Quantize valus should lie between 1 and 8"},
  };
  // The texts are compared exactly, including their wording.
  for (const Row& row : rows) EXPECT_STREQ(EditMessage(row.result), row.text) << row.text;
  // Done and NothingToDo need no message, so both give nullptr.
  EXPECT_EQ(EditMessage(EditResult::Done), nullptr);
  EXPECT_EQ(EditMessage(EditResult::NothingToDo), nullptr);
  EXPECT_STREQ(EditorMessage::kCutUnmarkedQuestion,
               "Warning: This operation is irreversible.\nContinue?");
  // The rate text names the limits the dialog checks.
  EXPECT_NE(std::string(EditMessage(EditResult::RateOutOfRange))
                .find(std::to_string(EditLimit::kMinSampleRate) + " Hz and " +
                      std::to_string(EditLimit::kMaxSampleRate) + " Hz"),
            std::string::npos);
}

}  // namespace
