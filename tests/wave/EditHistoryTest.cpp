// Undo and Redo of every change: random documents and random sequences of
// every recorded command taken back and made again exactly, against a
// model that keeps whole copies; the step names; what a step holds; the
// saved point; a loaded file saved again byte for byte after undo; sound
// recorded into a document as one step; the memory budget shared by all
// documents and memory failures while a step is kept or gone through.
#include "EditHistory.h"

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentTesting.h"
#include "EditOperations.h"
#include "TempDir.h"
#include "Transforms.h"
#include "UndoBudget.h"
#include "UndoStep.h"
#include "WaveBytes.h"

namespace {

using namespace vornel::test;

// Storage that can be told to run out of memory from its `failFrom`-th
// resize on (counting from 0; -1 never).
class FailingStorage : public SampleStorage {
 public:
  uint8_t* Resize(uint32_t bytes) override
  {
    if (failFrom >= 0 && resizes++ >= failFrom)
      return nullptr;
    block.resize(bytes);
    return block.data();
  }

  std::vector<uint8_t> block = std::vector<uint8_t>(2, 0xEE);
  int failFrom = -1;
  int resizes = 0;
};

// A budget whose step memory can be told to run out.
class FailingBudget : public UndoBudget {
 public:
  using UndoBudget::UndoBudget;
  bool outOfMemory = false;

 protected:
  std::unique_ptr<SampleMemory> Allocate(uint32_t bytes) override
  {
    return outOfMemory ? nullptr : UndoBudget::Allocate(bytes);
  }
};

// Everything of a document that a change may set or a save writes.
struct Snapshot {
  Bytes bytes;  // the N + 2 bytes of the block
  uint32_t count;
  uint32_t bufferLength;
  uint32_t bytesRecorded;
  uint16_t hasData;
  Bytes format;
  uint32_t left;
  uint32_t right;
  uint16_t marked;

  bool operator==(const Snapshot& o) const
  {
    return bytes == o.bytes && count == o.count && bufferLength == o.bufferLength &&
           bytesRecorded == o.bytesRecorded && hasData == o.hasData && format == o.format &&
           left == o.left && right == o.right && marked == o.marked;
  }
  bool operator!=(const Snapshot& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& out, const Snapshot& s)
{
  uint32_t sum = 0;
  for (uint8_t b : s.bytes) sum = sum * 31 + b;
  return out << "{N " << s.count << ", bytes " << s.bytes.size() << " sum " << sum << ", length "
             << s.bufferLength << ", recorded " << s.bytesRecorded << ", hasData " << s.hasData
             << ", block " << s.left << ".." << s.right << " marked " << s.marked << "}";
}

// A document whose samples live in storage that can run out of memory, with
// its accessor; its history keeps its steps in `budget` (none: no history).
struct Document {
  explicit Document(UndoBudget* budget, const Bytes& samples = {}, bool loaded = true)
      : host(HostWith(budget))
  {
    storage.block = samples;
    storage.block.insert(storage.block.end(), {0x5A, 0xA5});
    WaveBuffer& buffer = *doc.GetBuffer();
    buffer.Header->lpData = reinterpret_cast<char*>(storage.block.data());
    const auto count = static_cast<uint32_t>(samples.size());
    // A loaded file saves its two bytes behind the samples too.
    buffer.Header->dwBufferLength = loaded ? count + 2 : count;
    buffer.SampleCount = count;
    buffer.HasData = 1;
    buffer.Format->wf = {1, 1, 11025, 11025, 1};
    buffer.Format->wBitsPerSample = 8;
    array = std::make_unique<TSampleArray>(buffer, storage);
  }

  static RecordingHost HostWith(UndoBudget* budget)
  {
    RecordingHost host;
    host.budget = budget;
    return host;
  }

  uint8_t* Data() { return reinterpret_cast<uint8_t*>(doc.GetBuffer()->Header->lpData); }
  uint32_t Count() { return doc.GetBuffer()->SampleCount; }
  EditHistory& History() { return doc.GetHistory(); }

  Snapshot State()
  {
    const WaveBuffer& buffer = *doc.GetBuffer();
    const MarkedBlock& block = *doc.GetMarkedBlock();
    Snapshot s{Bytes(Data(), Data() + Count() + 2),
               Count(),
               buffer.Header->dwBufferLength,
               buffer.Header->dwBytesRecorded,
               buffer.HasData,
               Bytes(sizeof(PCMWAVEFORMAT)),
               block.Left,
               block.Right,
               block.Marked};
    std::memcpy(s.format.data(), buffer.Format, sizeof(PCMWAVEFORMAT));
    return s;
  }

  void Mark(uint32_t left, uint32_t right, uint16_t marked = 1)
  {
    *doc.GetMarkedBlock() = MarkedBlock{left, right, marked};
  }

  RecordingHost host;
  TWaveDocument doc{host};
  FailingStorage storage;
  std::unique_ptr<TSampleArray> array;
};

Bytes Iota(uint32_t count)
{
  Bytes bytes(count);
  for (uint32_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  return bytes;
}

// One recorded command with its arguments drawn from `rng`, or a sound
// recording that writes random bytes (and runs an effect meanwhile).
struct RandomCommand {
  const char* name;
  std::function<EditResult(Document&, SampleClipboard&, std::mt19937&)> run;
};

int Draw(std::mt19937& rng, int low, int high)
{
  return std::uniform_int_distribution<int>(low, high)(rng);
}

const std::vector<RandomCommand>& Commands()
{
  static const std::vector<RandomCommand> commands = {
      {"Cut", [](Document& d, SampleClipboard& c,
                 std::mt19937&) { return Edit::Cut(d.doc, *d.array, c); }},
      {"Cut Unmarked Areas",
       [](Document& d, SampleClipboard& c, std::mt19937&) {
         return Edit::CutUnmarkedAreas(d.doc, *d.array, c);
       }},
      {"Paste", [](Document& d, SampleClipboard& c,
                   std::mt19937&) { return Edit::Paste(d.doc, *d.array, c); }},
      {"Paste Mix",
       [](Document& d, SampleClipboard& c, std::mt19937& rng) {
         return Edit::PasteMix(d.doc, *d.array, c, static_cast<int16_t>(Draw(rng, 0, 100)));
       }},
      {"Paste RingMod", [](Document& d, SampleClipboard& c,
                           std::mt19937&) { return Edit::PasteRingMod(d.doc, *d.array, c); }},
      {"Repeat Marked Block",
       [](Document& d, SampleClipboard&, std::mt19937&) {
         return Edit::RepeatMarkedBlock(d.doc, *d.array);
       }},
      {"Reverse",
       [](Document& d, SampleClipboard&, std::mt19937&) { return Edit::Reverse(d.doc, *d.array); }},
      {"Invert",
       [](Document& d, SampleClipboard&, std::mt19937&) { return Edit::Invert(d.doc, *d.array); }},
      {"Volume Ramp",
       [](Document& d, SampleClipboard&, std::mt19937& rng) {
         return Edit::VolumeRamp(d.doc, *d.array, static_cast<uint16_t>(Draw(rng, 0, 100)),
                                 static_cast<uint16_t>(Draw(rng, 0, 100)));
       }},
      {"Silence",
       [](Document& d, SampleClipboard&, std::mt19937&) { return Edit::Silence(d.doc, *d.array); }},
      {"Echo",
       [](Document& d, SampleClipboard&, std::mt19937& rng) {
         return Edit::Echo(d.doc, *d.array, static_cast<int16_t>(Draw(rng, 0, 1)),
                           static_cast<int16_t>(Draw(rng, 1, 100)),
                           static_cast<uint32_t>(Draw(rng, 0, 40)));
       }},
      {"Ring Modulate", [](Document& d, SampleClipboard&,
                           std::mt19937&) { return Edit::RingModulate(d.doc, *d.array); }},
      {"Sampling Rate",
       [](Document& d, SampleClipboard&, std::mt19937& rng) {
         return Edit::SetSampleRate(d.doc, static_cast<uint32_t>(Draw(rng, 4000, 48000)));
       }},
      {"Set Volume",
       [](Document& d, SampleClipboard&, std::mt19937& rng) {
         return Edit::SetVolume(d.doc, *d.array, static_cast<uint16_t>(Draw(rng, 0, 60000)));
       }},
      {"Max Volume", [](Document& d, SampleClipboard&,
                        std::mt19937&) { return Edit::MaxVolume(d.doc, *d.array); }},
      {"Noise Gate",
       [](Document& d, SampleClipboard&, std::mt19937& rng) {
         return Edit::NoiseGate(d.doc, *d.array, static_cast<uint16_t>(Draw(rng, 0, 100)));
       }},
      {"Quantize",
       [](Document& d, SampleClipboard&, std::mt19937& rng) {
         return Edit::Quantize(d.doc, *d.array, static_cast<int16_t>(Draw(rng, 1, 8)));
       }},
      {"Add Samples",
       [](Document& d, SampleClipboard&, std::mt19937& rng) {
         return Edit::AddSamples(d.doc, *d.array, Draw(rng, 1, 40));
       }},
      {"Record",
       [](Document& d, SampleClipboard&, std::mt19937& rng) {
         // The driver writes over the samples in place; an effect run while
         // it records becomes part of the recording.
         d.History().BeginRecording(d.doc);
         const uint32_t bytes = d.Count() + 2;
         const int writes = Draw(rng, 0, 3);
         for (int k = 0; k < writes; ++k)
           d.Data()[Draw(rng, 0, static_cast<int>(bytes) - 1)] = static_cast<uint8_t>(rng());
         if (Draw(rng, 0, 1) == 1)
           Edit::Invert(d.doc, *d.array);
         d.History().EndRecording();
         return EditResult::Done;
       }},
  };
  return commands;
}

// Marks a random block as the user may: inside the document, at either
// end, empty, or (rarely) reaching past it; marked or only an insertion
// point.
void MarkRandomBlock(Document& d, std::mt19937& rng)
{
  const int n = static_cast<int>(d.Count());
  int left = 0;
  int right = n;
  switch (Draw(rng, 0, 5)) {
    case 0:
      break;
    case 1:
      right = Draw(rng, 0, n);
      break;
    case 2:
      left = Draw(rng, 0, n);
      break;
    case 3:
      left = right = Draw(rng, 0, n);
      break;
    case 4:
      left = Draw(rng, 0, n);
      right = Draw(rng, left, n + 3);
      break;
    default:
      left = Draw(rng, 0, n);
      right = Draw(rng, left, n);
      break;
  }
  d.Mark(static_cast<uint32_t>(left), static_cast<uint32_t>(right),
         static_cast<uint16_t>(Draw(rng, 0, 3) == 0 ? 0 : 1));
}

// A document of 0, 1, 2 or up to 300 random samples, loaded (saving its two
// bytes behind them) or edited, at a random rate.
std::unique_ptr<Document> RandomDocument(UndoBudget* budget, std::mt19937& rng)
{
  const int sizes[] = {0, 1, 2, Draw(rng, 3, 300)};
  Bytes samples(static_cast<size_t>(sizes[Draw(rng, 0, 3)]));
  for (uint8_t& s : samples) s = static_cast<uint8_t>(rng());
  auto d = std::make_unique<Document>(budget, samples, Draw(rng, 0, 1) == 1);
  d->doc.GetBuffer()->Format->wf.nSamplesPerSec = static_cast<uint32_t>(Draw(rng, 4000, 48000));
  d->doc.GetBuffer()->Format->wf.nAvgBytesPerSec = static_cast<uint32_t>(rng());
  if (samples.size() < 2)
    d->doc.GetBuffer()->HasData = 0;
  return d;
}

// Runs one random command on a random block; true when it changed the
// document (Done). `before` is the document after the marking, before the
// command.
bool RunRandomCommand(Document& d, SampleClipboard& clipboard, std::mt19937& rng, std::string& name,
                      Snapshot& before)
{
  MarkRandomBlock(d, rng);
  if (Draw(rng, 0, 4) == 0)
    Edit::Copy(d.doc, *d.array, clipboard);
  const RandomCommand& command = Commands()[Draw(rng, 0, static_cast<int>(Commands().size()) - 1)];
  name = command.name;
  before = d.State();
  return command.run(d, clipboard, rng) == EditResult::Done;
}

// --- Undo everything, redo everything -----------------------------------------

TEST(EditHistory, UndoingEveryChangeGivesTheOriginalAndRedoingThemTheResult)
{
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    UndoBudget budget(1u << 24);
    const auto d = RandomDocument(&budget, rng);
    SampleClipboard clipboard;
    const Snapshot original = d->State();
    std::vector<std::string> names;
    Snapshot firstBefore = original;
    Snapshot lastAfter = original;
    const int commands = Draw(rng, 1, 25);
    for (int k = 0; k < commands; ++k) {
      Snapshot before;
      std::string name;
      if (!RunRandomCommand(*d, clipboard, rng, name, before))
        continue;
      if (names.empty())
        firstBefore = before;
      // A recording that changed nothing leaves no step.
      if (d->History().UndoCount() > names.size()) {
        names.push_back(name);
        lastAfter = d->State();
      }
    }
    // A block marked after the last step is not part of it.
    const Snapshot final = lastAfter;
    ASSERT_EQ(d->History().UndoCount(), names.size());

    for (size_t k = names.size(); k > 0; --k) {
      ASSERT_STREQ(d->History().UndoName(), names[k - 1].c_str()) << "step " << k;
      ASSERT_EQ(Edit::Undo(d->doc, *d->array), EditResult::Done) << names[k - 1];
    }
    EXPECT_EQ(Edit::Undo(d->doc, *d->array), EditResult::NothingToDo);
    Snapshot undone = d->State();
    // The marked block is the one the first step found; the rest is the
    // original's.
    EXPECT_EQ(undone, firstBefore);
    undone.left = original.left;
    undone.right = original.right;
    undone.marked = original.marked;
    EXPECT_EQ(undone, original);

    for (size_t k = 0; k < names.size(); ++k) {
      ASSERT_STREQ(d->History().RedoName(), names[k].c_str()) << "step " << k;
      ASSERT_EQ(Edit::Redo(d->doc, *d->array), EditResult::Done) << names[k];
    }
    EXPECT_EQ(Edit::Redo(d->doc, *d->array), EditResult::NothingToDo);
    EXPECT_EQ(d->State(), final);
  }
}

// Undo, Redo and new changes in random order, against a model that keeps
// the whole document before and after every step.
TEST(EditHistory, FollowsAModelOfWholeCopiesThroughUndoRedoAndNewChanges)
{
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed * 7919);
    UndoBudget budget(1u << 24);
    const auto d = RandomDocument(&budget, rng);
    SampleClipboard clipboard;
    struct ModelStep {
      std::string name;
      Snapshot before;
      Snapshot after;
    };
    std::vector<ModelStep> steps;
    size_t applied = 0;
    for (int action = 0; action < 60; ++action) {
      const int what = Draw(rng, 0, 9);
      if (what < 3) {
        const EditResult result = Edit::Undo(d->doc, *d->array);
        if (applied == 0) {
          ASSERT_EQ(result, EditResult::NothingToDo) << "action " << action;
          continue;
        }
        ASSERT_EQ(result, EditResult::Done) << "action " << action;
        --applied;
        ASSERT_EQ(d->State(), steps[applied].before) << "undo of " << steps[applied].name;
      } else if (what < 5) {
        const EditResult result = Edit::Redo(d->doc, *d->array);
        if (applied == steps.size()) {
          ASSERT_EQ(result, EditResult::NothingToDo) << "action " << action;
          continue;
        }
        ASSERT_EQ(result, EditResult::Done) << "action " << action;
        ASSERT_EQ(d->State(), steps[applied].after) << "redo of " << steps[applied].name;
        ++applied;
      } else {
        Snapshot before;
        std::string name;
        const size_t undoable = d->History().UndoCount();
        if (!RunRandomCommand(*d, clipboard, rng, name, before))
          continue;
        steps.resize(applied);
        if (d->History().UndoCount() == undoable) {
          // A recording that changed nothing: no step, and the steps that
          // could be redone went when it started.
          ASSERT_EQ(name, "Record");
          ASSERT_EQ(d->State(), before);
        } else {
          steps.push_back({name, before, d->State()});
          applied = steps.size();
        }
      }
      ASSERT_EQ(d->History().UndoCount(), applied) << "action " << action;
      ASSERT_EQ(d->History().RedoCount(), steps.size() - applied) << "action " << action;
      ASSERT_STREQ(d->History().UndoName() ? d->History().UndoName() : "",
                   applied > 0 ? steps[applied - 1].name.c_str() : "");
      ASSERT_STREQ(d->History().RedoName() ? d->History().RedoName() : "",
                   applied < steps.size() ? steps[applied].name.c_str() : "");
    }
  }
}

// --- Names, what a step holds -------------------------------------------------

// Each command's step, its name for the menu and what it holds beyond its
// own size: the bytes it changed (or none).
TEST(EditHistory, NamesEachStepAndHoldsOnlyWhatItChanged)
{
  struct Row {
    const char* name;
    uint32_t left, right;  // the marked block on 1000 samples
    std::function<EditResult(Document&, SampleClipboard&)> run;
    uint32_t held;  // bytes held besides the step itself
  };
  const Row rows[] = {
      {"Cut", 100, 300,
       [](Document& d, SampleClipboard& c) { return Edit::Cut(d.doc, *d.array, c); }, 200},
      {"Cut Unmarked Areas", 100, 300,
       [](Document& d, SampleClipboard& c) { return Edit::CutUnmarkedAreas(d.doc, *d.array, c); },
       800},
      {"Paste", 100, 300,
       [](Document& d, SampleClipboard& c) { return Edit::Paste(d.doc, *d.array, c); }, 0},
      {"Paste Mix", 100, 300,
       [](Document& d, SampleClipboard& c) { return Edit::PasteMix(d.doc, *d.array, c, 50); }, 50},
      {"Paste RingMod", 980, 990,
       [](Document& d, SampleClipboard& c) { return Edit::PasteRingMod(d.doc, *d.array, c); }, 20},
      {"Repeat Marked Block", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::RepeatMarkedBlock(d.doc, *d.array); }, 0},
      {"Reverse", 0, 1000,
       [](Document& d, SampleClipboard&) { return Edit::Reverse(d.doc, *d.array); }, 0},
      {"Invert", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::Invert(d.doc, *d.array); }, 0},
      {"Volume Ramp", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::VolumeRamp(d.doc, *d.array, 25, 75); },
       200},
      {"Silence", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::Silence(d.doc, *d.array); }, 201},
      // 10 ms at 11025 samples per second: 110 samples; backward, the
      // samples 201 to 300 echo into 91 to 190.
      {"Echo", 200, 300,
       [](Document& d, SampleClipboard&) { return Edit::Echo(d.doc, *d.array, 0, 50, 10); }, 100},
      {"Ring Modulate", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::RingModulate(d.doc, *d.array); }, 201},
      {"Sampling Rate", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::SetSampleRate(d.doc, 22050); }, 0},
      {"Set Volume", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::SetVolume(d.doc, *d.array, 3000); }, 201},
      {"Max Volume", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::MaxVolume(d.doc, *d.array); }, 201},
      {"Noise Gate", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::NoiseGate(d.doc, *d.array, 5); }, 201},
      {"Quantize", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::Quantize(d.doc, *d.array, 4); }, 201},
      {"Add Samples", 100, 300,
       [](Document& d, SampleClipboard&) { return Edit::AddSamples(d.doc, *d.array, 5000); }, 0},
  };
  for (const Row& row : rows) {
    UndoBudget budget(1u << 20);
    Document d(&budget, Iota(1000));
    SampleClipboard clipboard;
    ASSERT_TRUE(clipboard.Resize(50));
    for (uint32_t k = 0; k < 50; ++k) clipboard.Data()[k] = static_cast<int16_t>(k * 1000);
    d.Mark(row.left, row.right);

    ASSERT_EQ(row.run(d, clipboard), EditResult::Done) << row.name;

    EXPECT_STREQ(d.History().UndoName(), row.name);
    EXPECT_EQ(d.History().Held(), sizeof(UndoStep) + row.held) << row.name;
    EXPECT_EQ(budget.Accounted(), d.History().Held()) << row.name;
  }
}

// A transform's step keeps the positions it may change: every position
// that did change lies among them (so undo restores it), checked on random
// documents for the echo, whose targets lie outside its range.
TEST(EditHistory, AnEchoStepCoversEveryPositionTheEchoChanged)
{
  std::mt19937 rng(5);
  for (int round = 0; round < 300; ++round) {
    UndoBudget budget(1u << 20);
    const auto d = RandomDocument(&budget, rng);
    MarkRandomBlock(*d, rng);
    const Snapshot before = d->State();
    const int16_t feedback = static_cast<int16_t>(Draw(rng, 0, 1));
    const uint32_t delay = static_cast<uint32_t>(Draw(rng, 0, 60));
    const Transform::EchoSpans reach = Transform::EchoReach(
        d->Count(), d->doc.GetSampleRate(), feedback, delay, Edit::EffectRange(d->doc));
    Edit::Echo(d->doc, *d->array, feedback, static_cast<int16_t>(Draw(rng, 1, 100)), delay);
    const Snapshot after = d->State();
    for (size_t i = 0; i < before.bytes.size(); ++i) {
      const bool covered = (i >= reach.first.first && i < reach.first.end) ||
                           (i >= reach.second.first && i < reach.second.end);
      ASSERT_TRUE(covered || before.bytes[i] == after.bytes[i])
          << "round " << round << " position " << i;
    }
    EXPECT_EQ(d->History().Held(), sizeof(UndoStep) + reach.first.Size() + reach.second.Size());
  }
}

// --- The saved point ----------------------------------------------------------

TEST(EditHistory, KnowsWhenTheDocumentStandsWhereItWasSaved)
{
  UndoBudget budget(1u << 20);
  Document d(&budget, Iota(100));
  SampleClipboard clipboard;
  EXPECT_TRUE(d.History().IsAtSavedPoint()) << "a new document";

  d.Mark(10, 20);
  ASSERT_EQ(Edit::Cut(d.doc, *d.array, clipboard), EditResult::Done);
  EXPECT_FALSE(d.History().IsAtSavedPoint());
  ASSERT_EQ(Edit::Undo(d.doc, *d.array), EditResult::Done);
  EXPECT_TRUE(d.History().IsAtSavedPoint()) << "undone back to where it was";
  ASSERT_EQ(Edit::Redo(d.doc, *d.array), EditResult::Done);
  EXPECT_FALSE(d.History().IsAtSavedPoint()) << "redone away from it";

  d.History().MarkSaved();
  EXPECT_TRUE(d.History().IsAtSavedPoint()) << "saved after the cut";
  ASSERT_EQ(Edit::Undo(d.doc, *d.array), EditResult::Done);
  EXPECT_FALSE(d.History().IsAtSavedPoint());
  ASSERT_EQ(Edit::Reverse(d.doc, *d.array), EditResult::Done);
  EXPECT_FALSE(d.History().IsAtSavedPoint()) << "the saved state can no longer be redone";
  ASSERT_EQ(Edit::Undo(d.doc, *d.array), EditResult::Done);
  EXPECT_FALSE(d.History().IsAtSavedPoint());
  EXPECT_FALSE(d.History().CanUndo());
}

// A loaded file, cut and saved after Undo, is written again byte for byte,
// its two bytes behind the samples included; the load and the save are the
// saved point.
TEST(EditHistory, UndoBackToALoadedFileSavesItsBytesAgain)
{
  TempDir dir;
  for (const char* name : {"ODD.WAV", "ODD.VOC"}) {
    UndoBudget budget(1u << 20);
    RecordingHost host;
    host.budget = &budget;
    TWaveDocument doc(host);
    const std::string original = dir.File(std::string("IN") + name);
    {
      RecordingHost plain;
      TWaveDocument source(plain);
      TSampleArray array(*source.GetBuffer(), source.GetSampleStorage());
      ASSERT_EQ(array.SetLength(999), 1);
      std::memcpy(source.GetBuffer()->Header->lpData, Iota(1001).data(), 1001);
      source.GetBuffer()->Header->dwBufferLength = 1001;
      source.GetBuffer()->Format->wf = {1, 1, 8000, 8000, 1};
      source.GetBuffer()->Format->wBitsPerSample = 8;
      ASSERT_EQ(source.Save(original.c_str()), SaveResult::Saved);
    }
    ASSERT_EQ(doc.Load(original.c_str()), 1) << name;
    EXPECT_TRUE(doc.GetHistory().IsAtSavedPoint());
    TSampleArray samples(*doc.GetBuffer(), doc.GetSampleStorage());
    SampleClipboard clipboard;
    doc.SetMarkedBlock(MarkedBlock{500, 999, 1});
    ASSERT_EQ(Edit::Cut(doc, samples, clipboard), EditResult::Done);
    ASSERT_EQ(Edit::Echo(doc, samples, 1, 50, 5), EditResult::Done);
    ASSERT_EQ(Edit::Undo(doc, samples), EditResult::Done);
    ASSERT_EQ(Edit::Undo(doc, samples), EditResult::Done);
    EXPECT_TRUE(doc.GetHistory().IsAtSavedPoint()) << name;

    const std::string copy = dir.File(std::string("OUT") + name);
    ASSERT_EQ(doc.Save(copy.c_str()), SaveResult::Saved);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(original)) << name;

    ASSERT_EQ(Edit::Redo(doc, samples), EditResult::Done);
    EXPECT_FALSE(doc.GetHistory().IsAtSavedPoint());
    ASSERT_EQ(doc.Save(), SaveResult::Saved);
    EXPECT_TRUE(doc.GetHistory().IsAtSavedPoint()) << "a save is the saved point";
    ASSERT_EQ(doc.Load(original.c_str()), 1);
    EXPECT_FALSE(doc.GetHistory().CanUndo()) << "a load starts afresh";
    EXPECT_FALSE(doc.GetHistory().CanRedo());
    EXPECT_TRUE(doc.GetHistory().IsAtSavedPoint());
  }
}

// --- Sound recorded into a document -------------------------------------------

TEST(EditHistory, ARecordingIsOneStepHoldingTheBytesItChanged)
{
  UndoBudget budget(1u << 20);
  Document d(&budget, Iota(1000));
  d.Mark(0, 1000);
  ASSERT_EQ(Edit::Reverse(d.doc, *d.array), EditResult::Done);
  const Snapshot before = d.State();

  d.History().BeginRecording(d.doc);
  EXPECT_TRUE(d.History().Recording());
  EXPECT_FALSE(d.History().CanRedo());
  EXPECT_EQ(Edit::Undo(d.doc, *d.array), EditResult::Busy) << "not while recording";
  std::memset(d.Data() + 200, 0x11, 300);
  ASSERT_EQ(Edit::SetSampleRate(d.doc, 22050), EditResult::Done) << "part of the recording";
  d.Data()[600] = 0x22;
  d.doc.GetBuffer()->Header->dwBytesRecorded = 1000;
  d.History().EndRecording();
  const Snapshot after = d.State();

  EXPECT_EQ(d.History().UndoCount(), 2u);
  EXPECT_STREQ(d.History().UndoName(), "Record");
  EXPECT_EQ(d.History().Held(), 2 * sizeof(UndoStep) + 401) << "positions 200 to 600";
  ASSERT_EQ(Edit::Undo(d.doc, *d.array), EditResult::Done);
  EXPECT_EQ(d.State(), before);
  ASSERT_EQ(Edit::Redo(d.doc, *d.array), EditResult::Done);
  EXPECT_EQ(d.State(), after);

  // A recording that changed nothing leaves no step.
  d.History().BeginRecording(d.doc);
  d.History().EndRecording();
  EXPECT_EQ(d.History().UndoCount(), 2u);
  EXPECT_STREQ(d.History().UndoName(), "Record");
}

// --- The memory budget --------------------------------------------------------

// Random commands on three documents sharing a small budget: the account
// never passes it, and it is always what the histories hold.
TEST(UndoBudget, NeverHoldsMoreThanItsLimit)
{
  std::mt19937 rng(11);
  for (const uint64_t limit : {uint64_t{0}, uint64_t{100}, uint64_t{1000}, uint64_t{5000}}) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    UndoBudget budget(limit);
    std::vector<std::unique_ptr<Document>> docs;
    for (int k = 0; k < 3; ++k) docs.push_back(RandomDocument(&budget, rng));
    SampleClipboard clipboard;
    for (int action = 0; action < 200; ++action) {
      Document& d = *docs[Draw(rng, 0, 2)];
      Snapshot before;
      std::string name;
      switch (Draw(rng, 0, 3)) {
        case 0:
          Edit::Undo(d.doc, *d.array);
          break;
        case 1:
          Edit::Redo(d.doc, *d.array);
          break;
        default:
          RunRandomCommand(d, clipboard, rng, name, before);
          break;
      }
      uint64_t held = 0;
      for (const auto& each : docs) held += each->History().Held();
      ASSERT_LE(budget.Accounted(), limit) << "action " << action;
      ASSERT_EQ(budget.Accounted(), held) << "action " << action;
    }
  }
}

TEST(UndoBudget, DropsTheOldestStepsOfAllDocumentsFirst)
{
  // Room for three steps of 100 bytes and one of none.
  UndoBudget budget(3 * (sizeof(UndoStep) + 100) + sizeof(UndoStep) + 50);
  Document a(&budget, Iota(1000));
  Document b(&budget, Iota(1000));
  a.Mark(0, 99);
  b.Mark(0, 99);
  ASSERT_EQ(Edit::Silence(a.doc, *a.array), EditResult::Done);  // the oldest
  ASSERT_EQ(Edit::Silence(b.doc, *b.array), EditResult::Done);
  ASSERT_EQ(Edit::Invert(a.doc, *a.array), EditResult::Done);  // holds no bytes
  ASSERT_EQ(Edit::Silence(a.doc, *a.array), EditResult::Done);
  EXPECT_EQ(a.History().UndoCount(), 3u);
  EXPECT_EQ(b.History().UndoCount(), 1u);

  ASSERT_EQ(Edit::Quantize(b.doc, *b.array, 4), EditResult::Done);

  EXPECT_EQ(a.History().UndoCount(), 2u) << "a's first step, the oldest, went";
  EXPECT_EQ(b.History().UndoCount(), 2u);
  EXPECT_FALSE(a.History().LastChangeLost());
  EXPECT_LE(budget.Accounted(), budget.Limit());

  ASSERT_EQ(Edit::Quantize(b.doc, *b.array, 4), EditResult::Done);
  EXPECT_EQ(a.History().UndoCount(), 2u);
  ASSERT_EQ(b.History().UndoCount(), 2u) << "then b's first one, older than a's Invert";
  ASSERT_EQ(Edit::Undo(b.doc, *b.array), EditResult::Done);
  EXPECT_STREQ(b.History().UndoName(), "Quantize");

  budget.SetLimit(sizeof(UndoStep) + 100);
  EXPECT_EQ(a.History().UndoCount() + b.History().UndoCount() + b.History().RedoCount(), 1u)
      << "a lower limit drops at once";
  EXPECT_LE(budget.Accounted(), budget.Limit());
  budget.SetLimit(0);
  EXPECT_EQ(budget.Accounted(), 0u);
  EXPECT_FALSE(a.History().Enabled());
}

// A step larger than the whole budget: the change is made, its document's
// history is cleared and says so; the other documents keep theirs.
TEST(UndoBudget, AStepLargerThanTheBudgetClearsOnlyItsHistory)
{
  UndoBudget budget(2000);
  Document a(&budget, Iota(5000));
  Document b(&budget, Iota(5000));
  Document plain(nullptr, Iota(5000));
  SampleClipboard clipboard;
  SampleClipboard plainClipboard;
  for (Document* d : {&a, &b}) {
    d->Mark(0, 10);
    ASSERT_EQ(Edit::Silence(d->doc, *d->array), EditResult::Done);
  }
  plain.Mark(0, 10);
  Edit::Silence(plain.doc, *plain.array);

  a.Mark(100, 4100);
  plain.Mark(100, 4100);
  ASSERT_EQ(Edit::Cut(a.doc, *a.array, clipboard), EditResult::Done);
  ASSERT_EQ(Edit::Cut(plain.doc, *plain.array, plainClipboard), EditResult::Done);

  EXPECT_EQ(a.State(), plain.State()) << "the cut is made as without undo";
  EXPECT_TRUE(a.History().LastChangeLost());
  EXPECT_FALSE(a.History().CanUndo());
  EXPECT_FALSE(a.History().IsAtSavedPoint());
  EXPECT_EQ(b.History().UndoCount(), 1u) << "the other document keeps its step";
  EXPECT_EQ(budget.Accounted(), b.History().Held());

  ASSERT_EQ(Edit::Invert(a.doc, *a.array), EditResult::Done);
  EXPECT_FALSE(a.History().LastChangeLost()) << "the next change is kept again";
  EXPECT_EQ(a.History().UndoCount(), 1u);
}

// No memory for a step's bytes while a change is recorded, undone or
// redone: the change still goes as it would without undo, and the history
// keeps only the steps that can still be reached.
TEST(UndoBudget, AMemoryFailureLeavesDocumentAndHistoryConsistent)
{
  struct Row {
    const char* name;
    std::function<EditResult(Document&, SampleClipboard&)> run;
    bool keepsBytes;  // whether recording the step needs memory
  };
  const Row rows[] = {
      {"Cut", [](Document& d, SampleClipboard& c) { return Edit::Cut(d.doc, *d.array, c); }, true},
      {"Cut Unmarked Areas",
       [](Document& d, SampleClipboard& c) { return Edit::CutUnmarkedAreas(d.doc, *d.array, c); },
       true},
      {"Echo", [](Document& d, SampleClipboard&) { return Edit::Echo(d.doc, *d.array, 0, 50, 3); },
       true},
      {"Paste", [](Document& d, SampleClipboard& c) { return Edit::Paste(d.doc, *d.array, c); },
       false},
      {"Reverse", [](Document& d, SampleClipboard&) { return Edit::Reverse(d.doc, *d.array); },
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FailingBudget budget(1u << 20);
    Document d(&budget, Iota(300));
    Document plain(nullptr, Iota(300));
    SampleClipboard clipboard;
    SampleClipboard plainClipboard;
    for (Document* each : {&d, &plain}) {
      each->Mark(10, 30);
      ASSERT_EQ(Edit::Copy(each->doc, *each->array, each == &d ? clipboard : plainClipboard),
                EditResult::Done);
      ASSERT_EQ(Edit::Invert(each->doc, *each->array), EditResult::Done);
      each->Mark(50, 120);
    }

    budget.outOfMemory = true;
    ASSERT_EQ(row.run(d, clipboard), EditResult::Done);
    ASSERT_EQ(row.run(plain, plainClipboard), EditResult::Done);
    EXPECT_EQ(d.State(), plain.State());
    EXPECT_EQ(d.History().LastChangeLost(), row.keepsBytes);
    EXPECT_EQ(d.History().UndoCount(), row.keepsBytes ? 0u : 2u);
    EXPECT_EQ(budget.Accounted(), d.History().Held());
  }
}

TEST(UndoBudget, UndoAndRedoWithoutMemoryForTheirBytesStillGo)
{
  FailingBudget budget(1u << 20);
  Document d(&budget, Iota(300));
  SampleClipboard clipboard;
  d.Mark(10, 30);
  ASSERT_EQ(Edit::Copy(d.doc, *d.array, clipboard), EditResult::Done);
  ASSERT_EQ(Edit::Invert(d.doc, *d.array), EditResult::Done);
  const Snapshot inverted = d.State();
  ASSERT_EQ(Edit::Paste(d.doc, *d.array, clipboard), EditResult::Done);
  ASSERT_EQ(Edit::Reverse(d.doc, *d.array), EditResult::Done);
  ASSERT_EQ(Edit::Undo(d.doc, *d.array), EditResult::Done);

  // Undoing the paste would keep its 20 bytes for Redo.
  budget.outOfMemory = true;
  ASSERT_EQ(Edit::Undo(d.doc, *d.array), EditResult::Done);
  EXPECT_EQ(d.State(), inverted);
  EXPECT_FALSE(d.History().CanRedo()) << "the paste and the reverse after it cannot be redone";
  EXPECT_EQ(d.History().UndoCount(), 1u);

  // Redoing a cut would keep the bytes it takes out again.
  budget.outOfMemory = false;
  d.Mark(100, 200);
  ASSERT_EQ(Edit::Cut(d.doc, *d.array, clipboard), EditResult::Done);
  const Snapshot cut = d.State();
  ASSERT_EQ(Edit::Undo(d.doc, *d.array), EditResult::Done);
  budget.outOfMemory = true;
  ASSERT_EQ(Edit::Redo(d.doc, *d.array), EditResult::Done);
  EXPECT_EQ(d.State(), cut);
  EXPECT_FALSE(d.History().CanUndo()) << "the cut and what came before cannot be undone";
  EXPECT_EQ(budget.Accounted(), d.History().Held());
}

// The document cannot grow back: Undo and Redo refuse, leaving document
// and history as they were; with memory again they go.
TEST(UndoBudget, UndoAndRedoThatCannotGrowTheDocumentChangeNothing)
{
  struct Row {
    const char* name;
    std::function<EditResult(Document&, SampleClipboard&)> run;
    bool undoGrows;  // otherwise Redo grows it
    int failFrom;    // the resize that fails
  };
  const Row rows[] = {
      {"Cut", [](Document& d, SampleClipboard& c) { return Edit::Cut(d.doc, *d.array, c); }, true,
       0},
      {"Cut Unmarked Areas, first part",
       [](Document& d, SampleClipboard& c) { return Edit::CutUnmarkedAreas(d.doc, *d.array, c); },
       true, 0},
      {"Cut Unmarked Areas, second part",
       [](Document& d, SampleClipboard& c) { return Edit::CutUnmarkedAreas(d.doc, *d.array, c); },
       true, 1},
      {"Paste", [](Document& d, SampleClipboard& c) { return Edit::Paste(d.doc, *d.array, c); },
       false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UndoBudget budget(1u << 20);
    Document d(&budget, Iota(300));
    SampleClipboard clipboard;
    d.Mark(50, 120);
    ASSERT_EQ(Edit::Copy(d.doc, *d.array, clipboard), EditResult::Done);
    const Snapshot before = d.State();
    ASSERT_EQ(row.run(d, clipboard), EditResult::Done);
    const Snapshot after = d.State();
    if (!row.undoGrows) {
      ASSERT_EQ(Edit::Undo(d.doc, *d.array), EditResult::Done);
    }
    const Snapshot standing = d.State();
    const size_t undoable = d.History().UndoCount();
    const uint64_t held = d.History().Held();

    d.storage.resizes = 0;
    d.storage.failFrom = row.failFrom;
    const EditResult result =
        row.undoGrows ? Edit::Undo(d.doc, *d.array) : Edit::Redo(d.doc, *d.array);
    EXPECT_EQ(result, row.undoGrows ? EditResult::NoMemoryToUndo : EditResult::NoMemoryToRedo);
    EXPECT_EQ(d.State(), standing);
    EXPECT_EQ(d.History().UndoCount(), undoable);
    EXPECT_EQ(d.History().Held(), held);

    d.storage.failFrom = -1;
    if (row.undoGrows) {
      ASSERT_EQ(Edit::Undo(d.doc, *d.array), EditResult::Done);
      EXPECT_EQ(d.State(), before);
    } else {
      ASSERT_EQ(Edit::Redo(d.doc, *d.array), EditResult::Done);
      EXPECT_EQ(d.State(), after);
    }
  }
}

TEST(UndoBudget, DefaultsToAQuarterOfMemoryAtMostAGigabyte)
{
  EXPECT_GT(UndoBudget::DefaultLimit(), 0u);
  EXPECT_LE(UndoBudget::DefaultLimit(), uint64_t{1} << 30);
  EXPECT_EQ(UndoBudget::Megabytes(0), 0u);
  EXPECT_EQ(UndoBudget::Megabytes(3), 3u << 20);
  EXPECT_GT(UndoBudget::Megabytes(~uint64_t{0}), uint64_t{1} << 40) << "no wrap";

  // Without a budget, or with a limit of 0, nothing is kept and nothing is
  // reported lost.
  UndoBudget off(0);
  for (UndoBudget* budget : {static_cast<UndoBudget*>(nullptr), &off}) {
    Document d(budget, Iota(100));
    ASSERT_EQ(Edit::Silence(d.doc, *d.array), EditResult::Done);
    EXPECT_FALSE(d.History().Enabled());
    EXPECT_FALSE(d.History().CanUndo());
    EXPECT_FALSE(d.History().LastChangeLost());
    EXPECT_FALSE(d.History().IsAtSavedPoint()) << "the change still leaves the saved point";
    EXPECT_EQ(Edit::Undo(d.doc, *d.array), EditResult::NothingToDo);
  }
}

}  // namespace
