// The Edit menu's commands through the frame on real wave windows: each
// comes to exactly what the core's operation makes of the same file, marks
// the window modified, and treats the clipboard and the marked block as
// the menu promises.
#include <gtest/gtest.h>

#include "CommandIds.h"
#include "EditOperations.h"
#include "EditTesting.h"
#include "WaveDevice.h"

namespace {

using edittest::CoreDocument;
using edittest::EditTest;
using edittest::SamplesOf;

// Adds nothing to EditTest, so each test runs on a shown frame whose clipboard is the
// LimitedClipboard that EditTest::SetUp installs.
class EditCommandsTest : public EditTest {};

TEST_F(EditCommandsTest, CutMovesTheBlockToTheClipboardAndPasteBringsItBack)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  const std::string original = SamplesOf(window);
  // The core document reads the same RAMP.WAV the window opened, so the core's Cut on block
  // 100..200 gives the samples the frame's command must match; the ASSERT keeps a core failure
  // from being blamed on the frame.
  CoreDocument core(folder.File("RAMP.WAV"));
  core.document.SetMarkedBlock({100, 200, 1});
  ASSERT_EQ(Edit::Cut(core.document, *core.samples, core.clipboard), EditResult::Done);

  // Mark also calls ActiveWindowChanged, so the menu reflects the block before the command runs.
  Mark(window, 100, 200);
  Command(CM_EDIT_CUT);
  EXPECT_EQ(SamplesOf(window), core.Samples());
  // 1000 samples less the 200 - 100 cut ones leaves 900.
  EXPECT_EQ(window->GetDocument()->GetBuffer()->SampleCount, 900u);
  EXPECT_EQ(frame->Clipboard.Count(), 100u);
  EXPECT_EQ(window->GetDocument()->GetMarkedBlock()->Marked, 0);
  EXPECT_TRUE(window->IsModified());
  // The caption is the bare file name once the cut leaves nothing marked.
  EXPECT_EQ(Caption(window->HWindow), "RAMP.WAV");

  Mark(window, 100, 150);
  // The paste restores all 1000 original samples, so the 100 clipboard samples are inserted at
  // Left 100 rather than replacing the 50 marked ones, which would give 900 - 50 + 100 = 950.
  Command(CM_EDIT_PASTE);
  EXPECT_EQ(SamplesOf(window), original);
  const MarkedBlock block = *window->GetDocument()->GetMarkedBlock();
  EXPECT_EQ(block.Left, 100u) << "the paste leaves the block";
  EXPECT_EQ(block.Right, 150u);
  EXPECT_EQ(frame->Clipboard.Count(), 100u) << "pasting keeps the clipboard";
}

TEST_F(EditCommandsTest, CutUnmarkedAreasAsksThenKeepsOnlyTheBlock)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  const std::string original = SamplesOf(window);
  // Copying first puts 10 samples on the clipboard, so the No answer can be seen to keep them and
  // the Yes answer to empty them.
  Mark(window, 10, 20);
  Command(CM_EDIT_COPY);
  ASSERT_EQ(frame->Clipboard.Count(), 10u);

  // No: everything stays.
  EXPECT_EQ(CommandAnswering(CM_EDIT_CUT_UNMARKED, IDNO),
            (std::vector<std::string>{"Warning: This operation is irreversible.\nContinue?"}));
  EXPECT_EQ(SamplesOf(window), original);
  EXPECT_EQ(frame->Clipboard.Count(), 10u);
  EXPECT_FALSE(window->IsModified());

  CommandAnswering(CM_EDIT_CUT_UNMARKED, IDYES);
  // SamplesOf holds one char per sample, so substr(10, 10) is samples 10..19, the marked block and
  // nothing else.
  EXPECT_EQ(SamplesOf(window), original.substr(10, 10));
  EXPECT_EQ(frame->Clipboard.Count(), 0u) << "the clipboard is emptied";
  EXPECT_EQ(window->GetDocument()->GetMarkedBlock()->Marked, 0);
  EXPECT_TRUE(window->IsModified());
}

TEST_F(EditCommandsTest, CutUnmarkedAreasWithoutABlockAsksNothing)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  // With nothing marked no box is expected, so a 300 ms wait keeps the test short; the unchanged
  // count of 1000 shows nothing was cut either.
  EXPECT_TRUE(CommandAnswering(CM_EDIT_CUT_UNMARKED, IDYES, 300).empty());
  EXPECT_EQ(window->GetDocument()->GetBuffer()->SampleCount, 1000u);
}

// The paste items follow the clipboard only when the Edit menu is next set.
TEST_F(EditCommandsTest, CopyLeavesTheDocumentAndEnablesPastingAtTheNextMenuUpdate)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  const std::string original = SamplesOf(window);
  Mark(window, 300, 340);
  // Paste starts disabled because nothing has been copied yet.
  ASSERT_FALSE(Enabled(CM_EDIT_PASTE));

  Command(CM_EDIT_COPY);
  EXPECT_EQ(frame->Clipboard.Count(), 40u);
  CoreDocument core(folder.File("RAMP.WAV"));
  core.document.SetMarkedBlock({300, 340, 1});
  ASSERT_EQ(Edit::Copy(core.document, *core.samples, core.clipboard), EditResult::Done);
  // 40 is 340 - 300, the block's length; the frame's clipboard must hold exactly what the core's
  // Copy put on its own.
  EXPECT_TRUE(
      std::equal(core.clipboard.Data(), core.clipboard.Data() + 40, frame->Clipboard.Data()));
  EXPECT_EQ(SamplesOf(window), original);
  EXPECT_FALSE(window->IsModified());
  // Still disabled: the copy alone does not update the menu.
  EXPECT_FALSE(Enabled(CM_EDIT_PASTE));

  // This is the menu update that makes the paste items follow the now non-empty clipboard.
  frame->ActiveWindowChanged();
  EXPECT_TRUE(Enabled(CM_EDIT_PASTE));
  EXPECT_TRUE(Enabled(CM_EDIT_PASTE_MIX));
  EXPECT_TRUE(Enabled(CM_EDIT_PASTE_RINGMOD));
}

// Samples copied from one window go into another that has none.
TEST_F(EditCommandsTest, PasteIntoAnEmptyDocumentInsertsAtTheStart)
{
  TWaveWindow* source = OpenRamp(1000);
  ASSERT_NE(source, nullptr);
  Mark(source, 500, 600);
  Command(CM_EDIT_COPY);
  TWaveWindow* empty = OpenEmpty();
  ASSERT_NE(empty, nullptr);
  ASSERT_EQ(frame->ActiveWaveWindow(), empty);
  // The block is unmarked and its positions lie past the empty document's end, yet the paste still
  // inserts at sample 0.
  empty->GetDocument()->SetMarkedBlock({7, 9, 0});

  Command(CM_EDIT_PASTE);
  // The 100 copied samples are source samples 500..599.
  EXPECT_EQ(SamplesOf(empty), SamplesOf(source).substr(500, 100));
  EXPECT_TRUE(empty->IsModified());
}

TEST_F(EditCommandsTest, PasteRingModMultipliesFromLeftOn)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  Mark(window, 0, 300);
  Command(CM_EDIT_COPY);
  Mark(window, 850, 900);
  // The clipboard holds 300 samples but only 1000 - 850 = 150 remain from Left, and the count
  // check below shows ring modulation never lengthens the document.
  Command(CM_EDIT_PASTE_RINGMOD);

  CoreDocument core(folder.File("RAMP.WAV"));
  core.document.SetMarkedBlock({0, 300, 1});
  Edit::Copy(core.document, *core.samples, core.clipboard);
  core.document.SetMarkedBlock({850, 900, 1});
  Edit::PasteRingMod(core.document, *core.samples, core.clipboard);
  EXPECT_EQ(SamplesOf(window), core.Samples());
  EXPECT_EQ(window->GetDocument()->GetBuffer()->SampleCount, 1000u);
  EXPECT_TRUE(window->IsModified());
}

TEST_F(EditCommandsTest, RepeatOverTheWholeDocumentDoublesIt)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  const std::string original = SamplesOf(window);
  Command(CM_EDIT_SELECT_ALL);
  // With the whole document marked, the repeated block follows it, giving 2000 samples.
  Command(CM_EDIT_REPEAT_BLOCK);
  EXPECT_EQ(SamplesOf(window), original + original);
  const MarkedBlock block = *window->GetDocument()->GetMarkedBlock();
  EXPECT_EQ(block.Left, 0u) << "the block keeps its positions";
  EXPECT_EQ(block.Right, 1000u);
  // Nothing was ever copied here, so a count of 0 shows Repeat neither reads nor fills the
  // clipboard.
  EXPECT_EQ(frame->Clipboard.Count(), 0u) << "the clipboard is not used";
}

TEST_F(EditCommandsTest, SelectAllMarksEverythingAndClearUnmarksBothAsChanges)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  Command(CM_EDIT_SELECT_ALL);
  MarkedBlock block = *window->GetDocument()->GetMarkedBlock();
  EXPECT_EQ(block.Left, 0u);
  EXPECT_EQ(block.Right, 1000u);
  EXPECT_EQ(block.Marked, 1);
  // Marking everything counts as a change of the document, and the caption gains its suffix while
  // a block is marked.
  EXPECT_TRUE(window->IsModified());
  EXPECT_EQ(Caption(window->HWindow), "RAMP.WAV - Zoomed");
  EXPECT_TRUE(Enabled(CM_EDIT_CUT));

  // Clear resets both positions to 0 and unmarks, leaving the samples and the caption's bare name.
  Command(CM_EDIT_CLEAR);
  block = *window->GetDocument()->GetMarkedBlock();
  EXPECT_EQ(block.Left, 0u);
  EXPECT_EQ(block.Right, 0u);
  EXPECT_EQ(block.Marked, 0);
  EXPECT_EQ(window->GetDocument()->GetBuffer()->SampleCount, 1000u) << "the samples stay";
  EXPECT_EQ(Caption(window->HWindow), "RAMP.WAV");
  EXPECT_FALSE(Enabled(CM_EDIT_CUT));
}

// While the device plays, the commands that change the length refuse with
// the message and change nothing; Copy still works.
TEST_F(EditCommandsTest, CommandsThatChangeTheLengthRefuseWhilePlaying)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  Mark(window, 100, 200);
  Command(CM_EDIT_COPY);
  const std::string original = SamplesOf(window);
  ASSERT_EQ(window->GetDocument()->Play(), kPlayStarted);
  ASSERT_TRUE(frame->GetDevice()->GetState() & WD_PLAYING);
  // A count of 3 is one that none of the refused commands would leave: Cut would make it 100, Cut
  // Unmarked Areas 0.
  ASSERT_TRUE(clipboard->Resize(3));

  const std::string refusal = EditMessage(EditResult::Busy);
  for (int id : {CM_EDIT_CUT, CM_EDIT_CUT_UNMARKED, CM_EDIT_PASTE, CM_EDIT_REPEAT_BLOCK}) {
    // Each refusal box is answered with OK; the samples, clipboard and Left must be untouched
    // afterwards.
    EXPECT_EQ(CommandAnswering(id, IDOK), std::vector<std::string>{refusal}) << "command " << id;
    EXPECT_EQ(SamplesOf(window), original) << "command " << id;
    EXPECT_EQ(frame->Clipboard.Count(), 3u) << "command " << id;
    EXPECT_EQ(window->GetDocument()->GetMarkedBlock()->Left, 100u) << "command " << id;
  }
  EXPECT_FALSE(window->IsModified());

  // Copy is not refused during playback and replaces the 3 samples with the block's 100.
  Command(CM_EDIT_COPY);
  EXPECT_EQ(frame->Clipboard.Count(), 100u);
  EXPECT_EQ(SamplesOf(window), original);
}

}  // namespace
