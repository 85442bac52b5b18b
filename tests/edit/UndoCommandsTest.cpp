// Undo and Redo through the frame's menu and keys on real wave windows: a
// change taken back saves the file as it was, the modified mark follows the
// history, the items name the step and gray without one, and both refuse
// while sound plays.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "CommandIds.h"
#include "DialogUser.h"
#include "EditOperations.h"
#include "EditTesting.h"
#include "ResourceIds.h"
#include "WaveDevice.h"

namespace {

using edittest::EditTest;
using edittest::SamplesOf;

// How long a close waits for a save question that should not come.
constexpr DWORD kNoQuestionWaitMs = 2000;

std::string FileBytes(const std::string& path)
{
  // Reads the whole file as bytes; a file that cannot be opened yields an empty string.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class UndoCommandsTest : public EditTest {
 protected:
  std::string MenuText(int id) const
  {
    char text[64] = {};
    // The 64-char buffer holds every item name these tests compare.
    GetMenuString(GetMenu(frame->HWindow), id, text, sizeof text, MF_BYCOMMAND);
    return text;
  }

  // A ramp of 1000 samples with samples 100 to 200 cut.
  TWaveWindow* OpenAndCut()
  {
    TWaveWindow* window = OpenRamp(1000);
    if (window) {
      Mark(window, 100, 200);
      Command(CM_EDIT_CUT);
    }
    return window;
  }
};

TEST_F(UndoCommandsTest, CutThenUndoSavesTheFileByteForByte)
{
  const std::string path = folder.File("RAMP.WAV");
  TWaveWindow* window = OpenAndCut();
  ASSERT_NE(window, nullptr);
  // Read after the cut but before any save, so these are still the bytes the window was opened
  // from.
  const std::string original = FileBytes(path);
  ASSERT_EQ(window->GetDocument()->GetBuffer()->SampleCount, 900u);

  // Undo brings back the 1000 samples, the block and the unmodified state; saving must then
  // rewrite exactly the loaded bytes.
  Command(CM_EDIT_UNDO);
  EXPECT_EQ(window->GetDocument()->GetBuffer()->SampleCount, 1000u);
  const MarkedBlock block = *window->GetDocument()->GetMarkedBlock();
  EXPECT_EQ(block.Left, 100u) << "the block comes back with the samples";
  EXPECT_EQ(block.Right, 200u);
  EXPECT_FALSE(window->IsModified());
  Command(CM_FILE_SAVE);
  EXPECT_EQ(FileBytes(path), original);
}

TEST_F(UndoCommandsTest, ModifiedMarkFollowsTheHistoryAndCloseAsksNothingWhenBack)
{
  TWaveWindow* window = OpenAndCut();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsModified());
  Command(CM_EDIT_UNDO);
  EXPECT_FALSE(window->IsModified()) << "back where it was loaded";
  Command(CM_EDIT_REDO);
  EXPECT_TRUE(window->IsModified()) << "away from it again";
  Command(CM_EDIT_UNDO);
  ASSERT_FALSE(window->IsModified());

  // Waits only 2000 ms for a save question; Finished being false means none was shown and the
  // window closed.
  vornel::test::DialogUser question(
      "Vornel", [](HWND dialog) { vornel::test::PressDialogButton(dialog, IDCANCEL); },
      kNoQuestionWaitMs);
  SendMessage(window->HWindow, WM_CLOSE, 0, 0);
  EXPECT_FALSE(question.Finished()) << "no save question";
  EXPECT_TRUE(WaveWindows().empty());
}

TEST_F(UndoCommandsTest, MenuItemsNameTheStepAndGrayWithoutOne)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  struct Row {
    const char* name;
    int command;  // 0: the window as opened
    const char* undo;
    bool undoOn;
    const char* redo;
    bool redoOn;
  };
  const Row rows[] = {
      {"opened", 0, "&Undo\tCtrl+Z", false, "&Redo\tCtrl+Y", false},
      {"cut", CM_EDIT_CUT, "&Undo Cut\tCtrl+Z", true, "&Redo\tCtrl+Y", false},
      {"undone", CM_EDIT_UNDO, "&Undo\tCtrl+Z", false, "&Redo Cut\tCtrl+Y", true},
      {"redone", CM_EDIT_REDO, "&Undo Cut\tCtrl+Z", true, "&Redo\tCtrl+Y", false},
      {"reversed", CM_EFFECT_REVERSE, "&Undo Reverse\tCtrl+Z", true, "&Redo\tCtrl+Y", false},
  };
  // The block is marked before the rows so Cut and Reverse have something to act on; the "opened"
  // row checks a marked window with no history.
  Mark(window, 100, 200);
  for (const Row& row : rows) {
    if (row.command != 0)
      Command(row.command);
    EXPECT_EQ(MenuText(CM_EDIT_UNDO), row.undo) << row.name;
    EXPECT_EQ(Enabled(CM_EDIT_UNDO), row.undoOn) << row.name;
    EXPECT_EQ(MenuText(CM_EDIT_REDO), row.redo) << row.name;
    EXPECT_EQ(Enabled(CM_EDIT_REDO), row.redoOn) << row.name;
    // Menu pictures are taken only after the cut and the undo, the rows where one item of the pair
    // names Cut.
    if (row.command == CM_EDIT_CUT || row.command == CM_EDIT_UNDO)
      ShootEditMenu(std::string("edit-menu-") + row.name);
  }
}

TEST_F(UndoCommandsTest, UndoAndRedoRefuseWhilePlaying)
{
  TWaveWindow* window = OpenAndCut();
  ASSERT_NE(window, nullptr);
  // A second cut and one undo leave both an undo and a redo step, so playback's refusal is tested
  // for both items.
  Mark(window, 10, 20);
  Command(CM_EDIT_CUT);
  Command(CM_EDIT_UNDO);
  ASSERT_TRUE(Enabled(CM_EDIT_UNDO) && Enabled(CM_EDIT_REDO));
  const std::string before = SamplesOf(window);
  ASSERT_EQ(window->GetDocument()->Play(), kPlayStarted);
  ASSERT_TRUE(frame->GetDevice()->GetState() & WD_PLAYING);

  const std::string refusal = EditMessage(EditResult::Busy);
  for (int id : {CM_EDIT_UNDO, CM_EDIT_REDO}) {
    EXPECT_EQ(CommandAnswering(id, IDOK), std::vector<std::string>{refusal}) << "command " << id;
    EXPECT_EQ(SamplesOf(window), before) << "command " << id;
  }
}

// Presses `key` with the modifiers held and lets the frame's accelerator
// table translate it, as the message loop does.
void PressKey(HWND frame, HACCEL table, UINT key, bool control, bool shift, bool alt)
{
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // Sets the modifier keys as held in this thread's keyboard state, which TranslateAccelerator
  // checks when matching a key.
  keys[VK_CONTROL] = control ? 0x80 : 0;
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  keys[VK_MENU] = alt ? 0x80 : 0;
  SetKeyboardState(keys);
  // With Alt the key comes as WM_SYSKEYDOWN, and 0x20000001 gives a repeat count of 1 plus bit 29,
  // the context code set while Alt is down.
  MSG msg{frame, alt ? UINT{WM_SYSKEYDOWN} : UINT{WM_KEYDOWN}, key, alt ? 0x20000001 : 1, 0, {}};
  TranslateAccelerator(frame, table, &msg);
  // Releases the modifiers so later input is not seen with them held.
  keys[VK_CONTROL] = keys[VK_SHIFT] = keys[VK_MENU] = 0;
  SetKeyboardState(keys);
}

TEST_F(UndoCommandsTest, KeysUndoAndRedo)
{
  struct Key {
    const char* name;
    UINT key;
    bool control, shift, alt;
    uint32_t count;  // the samples after the key
  };
  // Each row starts where the previous one left the window: the cut leaves 900, then Undo gives
  // 1000, Redo 900, and so on.
  const Key keys[] = {
      {"Ctrl+Z", 'Z', true, false, false, 1000},
      {"Ctrl+Y", 'Y', true, false, false, 900},
      {"Alt+Backspace", VK_BACK, false, false, true, 1000},
      {"Ctrl+Shift+Z", 'Z', true, true, false, 900},
  };
  TWaveWindow* window = OpenAndCut();
  ASSERT_NE(window, nullptr);
  // The table comes from the running executable's own IDA_MAIN resource.
  HACCEL table = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDA_MAIN));
  ASSERT_NE(table, nullptr);
  for (const Key& k : keys) {
    PressKey(frame->HWindow, table, k.key, k.control, k.shift, k.alt);
    EXPECT_EQ(window->GetDocument()->GetBuffer()->SampleCount, k.count) << k.name;
  }
  DestroyAcceleratorTable(table);
}

}  // namespace
