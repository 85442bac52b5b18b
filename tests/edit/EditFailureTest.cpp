// Running out of memory in the Edit commands: the clipboard that cannot
// grow in Cut and Copy, the sample block that cannot grow in Paste and
// Repeat. Each shows its message; the document and the clipboard stay as
// they were (Copy empties the clipboard, as its message means).
#include <gtest/gtest.h>

#include "CommandIds.h"
#include "EditOperations.h"
#include "EditTesting.h"

namespace {

using edittest::EditTest;
using edittest::LimitedStorage;
using edittest::SamplesOf;

class EditFailureTest : public EditTest {
 protected:
  void SetUp() override
  {
    EditTest::SetUp();
    window = OpenRamp(1000);
    ASSERT_NE(window, nullptr);
    Mark(window, 100, 300);
    Command(CM_EDIT_COPY);
    ASSERT_EQ(frame->Clipboard.Count(), 200u);
    clipboardBefore.assign(frame->Clipboard.Data(), frame->Clipboard.Data() + 200);
    samplesBefore = SamplesOf(window);
    storage = std::make_unique<LimitedStorage>(window->GetDocument()->GetSampleStorage());
    window->ResizeSamplesThrough(*storage);
  }

  // The samples, block and modified flag are as before the command.
  void ExpectDocumentUnchanged(const char* command)
  {
    EXPECT_EQ(SamplesOf(window), samplesBefore) << command;
    const MarkedBlock block = *window->GetDocument()->GetMarkedBlock();
    EXPECT_EQ(block.Left, 100u) << command;
    EXPECT_EQ(block.Right, 300u) << command;
    EXPECT_EQ(block.Marked, 1) << command;
    EXPECT_FALSE(window->IsModified()) << command;
  }

  std::vector<int16_t> Clipboard() const
  {
    return {frame->Clipboard.Data(), frame->Clipboard.Data() + frame->Clipboard.Count()};
  }

  TWaveWindow* window = nullptr;
  std::unique_ptr<LimitedStorage> storage;  // the window's samples grow through it
  std::string samplesBefore;
  std::vector<int16_t> clipboardBefore;
};

TEST_F(EditFailureTest, CutWithAFullClipboardKeepsBoth)
{
  Mark(window, 0, 500);
  clipboard->outOfMemory = true;
  EXPECT_EQ(CommandAnswering(CM_EDIT_CUT, IDOK),
            std::vector<std::string>{"Not enough memory is available to Cut."});
  EXPECT_EQ(SamplesOf(window), samplesBefore);
  EXPECT_EQ(window->GetDocument()->GetMarkedBlock()->Right, 500u);
  EXPECT_FALSE(window->IsModified());
  EXPECT_EQ(Clipboard(), clipboardBefore);
}

TEST_F(EditFailureTest, CopyWithAFullClipboardEmptiesIt)
{
  Mark(window, 0, 500);
  clipboard->outOfMemory = true;
  EXPECT_EQ(CommandAnswering(CM_EDIT_COPY, IDOK),
            std::vector<std::string>{"Not enough memory is available to Copy."});
  EXPECT_EQ(SamplesOf(window), samplesBefore);
  EXPECT_FALSE(window->IsModified());
  EXPECT_EQ(frame->Clipboard.Count(), 0u);
}

struct GrowthCase {
  int command;
  const char* message;
};

// Paste opens a gap for the clipboard, Repeat one for the block.
TEST_F(EditFailureTest, PasteAndRepeatWithoutRoomLeaveEverything)
{
  const GrowthCase cases[] = {
      {CM_EDIT_PASTE, "Not enough memory is available to Paste."},
      {CM_EDIT_REPEAT_BLOCK, "Not enough memory is available to repeat the marked block."},
  };
  storage->outOfMemory = true;
  for (const GrowthCase& c : cases) {
    EXPECT_EQ(CommandAnswering(c.command, IDOK), std::vector<std::string>{c.message}) << c.message;
    ExpectDocumentUnchanged(c.message);
    EXPECT_EQ(Clipboard(), clipboardBefore) << c.message;
  }
  // With room again both work through the same block.
  storage->outOfMemory = false;
  Command(CM_EDIT_REPEAT_BLOCK);
  EXPECT_EQ(window->GetDocument()->GetBuffer()->SampleCount, 1200u);
}

}  // namespace
