// The Edit menu's dialogs as a user meets them: Set Marked Block with the
// document's block, its checks and their messages, the number fields'
// filter; Paste Mix with its scroll bar and amount text. With VORNEL_SHOTS
// set to a folder, the dialogs and the Edit menu are saved there as
// pictures.
#include <gtest/gtest.h>

#include <string>

#include "CommandIds.h"
#include "DialogUser.h"
#include "EditOperations.h"
#include "EditTesting.h"
#include "ResourceIds.h"
#include "WinWait.h"
#include "WindowShot.h"

namespace {

using edittest::CoreDocument;
using edittest::EditTest;
using edittest::SamplesOf;
using vornel::test::DialogTexts;
using vornel::test::DialogUser;
using vornel::test::PressDialogButton;
using vornel::test::TextOf;
using vornel::test::WaitForDialog;

std::string ItemText(HWND dialog, int id)
{
  return TextOf(GetDlgItem(dialog, id));
}

void SetItemText(HWND dialog, int id, const char* text)
{
  SendMessage(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

class MarkedBlockTest : public EditTest {
 protected:
  // Runs Set Marked Block, types left and right and presses OK; a refusal's
  // message is read and the dialog cancelled. Returns the message, or ""
  // when the dialog closed with OK.
  std::string TypeBlock(const char* left, const char* right)
  {
    std::string message;
    DialogUser user("Set Marked Block", [&](HWND dialog) {
      SetItemText(dialog, IDC_BLOCK_LEFT, left);
      SetItemText(dialog, IDC_BLOCK_RIGHT, right);
      PressDialogButton(dialog, IDOK);
      if (HWND box = WaitForDialog("Vornel", 1000)) {
        const std::vector<std::string> texts = DialogTexts(box);
        message = texts.empty() ? "?" : texts[0];
        PressDialogButton(box, IDOK);
        vornel::test::PumpUntil([&] { return IsWindowEnabled(dialog) != FALSE; });
        PressDialogButton(dialog, IDCANCEL);
      }
    });
    Command(CM_EDIT_SET_BLOCK);
    EXPECT_TRUE(user.Finished());
    return message;
  }
};

TEST_F(MarkedBlockTest, OpensWithTheWholeDocumentWhenNothingIsMarked)
{
  ASSERT_NE(OpenRamp(5000), nullptr);
  std::vector<std::string> shown;
  DialogUser user("Set Marked Block", [&](HWND dialog) {
    shown = {ItemText(dialog, IDC_BLOCK_LEFT), ItemText(dialog, IDC_BLOCK_RIGHT),
             ItemText(dialog, IDC_BLOCK_TOTAL)};
    vornel::test::SaveWindowShot(dialog, "dialog-115");
    PressDialogButton(dialog, IDCANCEL);
  });
  Command(CM_EDIT_SET_BLOCK);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "5000", "5000"}));
}

TEST_F(MarkedBlockTest, OpensWithTheMarkedBlockAndCancelKeepsIt)
{
  TWaveWindow* window = OpenRamp(5000);
  ASSERT_NE(window, nullptr);
  Mark(window, 120, 3400);
  std::vector<std::string> shown;
  DialogUser user("Set Marked Block", [&](HWND dialog) {
    shown = {ItemText(dialog, IDC_BLOCK_LEFT), ItemText(dialog, IDC_BLOCK_RIGHT)};
    SetItemText(dialog, IDC_BLOCK_LEFT, "7");
    PressDialogButton(dialog, IDCANCEL);
  });
  Command(CM_EDIT_SET_BLOCK);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(shown, (std::vector<std::string>{"120", "3400"}));
  EXPECT_EQ(window->GetDocument()->GetMarkedBlock()->Left, 120u);
  EXPECT_FALSE(window->IsModified());
}

TEST_F(MarkedBlockTest, ADocumentOfOneSampleGetsNoDialog)
{
  TWaveWindow* window = OpenRamp(1);
  ASSERT_NE(window, nullptr);
  bool shown = false;
  DialogUser user(
      "Set Marked Block",
      [&](HWND dialog) {
        shown = true;
        PressDialogButton(dialog, IDCANCEL);
      },
      300);
  Command(CM_EDIT_SET_BLOCK);
  user.Finished();
  EXPECT_FALSE(shown);
}

struct BlockCase {
  const char* left;
  const char* right;
  const char* message;  // "" when accepted
  uint32_t markedLeft;  // the block then marked
  uint32_t markedRight;
};

// On a document of 100000 samples; the checks go Left, Right, equality.
TEST_F(MarkedBlockTest, ChecksThePositionsInOrderAndMarksWhatPasses)
{
  const BlockCase cases[] = {
      {"0", "0", "Left Sample and Right Sample values cannot be equal.", 0, 0},
      {"100001", "7", "Left Sample value must be with the allowed range of samples.", 0, 0},
      {"-1", "100001", "Left Sample value must be with the allowed range of samples.", 0, 0},
      {"7", "100001", "Right Sample value must be with the allowed range of samples.", 0, 0},
      {"99999999999", "5", "Left Sample value must be with the allowed range of samples.", 0, 0},
      {"40000", "50000", "", 40000, 50000},
      {"300", "100", "", 100, 300},
      {"5", "100000", "", 5, 100000},
  };
  TWaveWindow* window = OpenRamp(100000);
  ASSERT_NE(window, nullptr);
  for (const BlockCase& c : cases) {
    Command(CM_EDIT_CLEAR);
    EXPECT_EQ(TypeBlock(c.left, c.right), c.message) << c.left << " " << c.right;
    const MarkedBlock block = *window->GetDocument()->GetMarkedBlock();
    EXPECT_EQ(block.Marked, c.message[0] ? 0 : 1) << c.left << " " << c.right;
    EXPECT_EQ(block.Left, c.markedLeft) << c.left << " " << c.right;
    EXPECT_EQ(block.Right, c.markedRight) << c.left << " " << c.right;
  }
  EXPECT_EQ(Caption(window->HWindow), "RAMP.WAV - Zoomed") << "the last block is marked";
}

TEST_F(MarkedBlockTest, NumberFieldsLetOnlyDigitsAndTheirSignsThrough)
{
  ASSERT_NE(OpenRamp(5000), nullptr);
  std::vector<std::string> typed;
  DialogUser user("Set Marked Block", [&](HWND dialog) {
    HWND field = GetDlgItem(dialog, IDC_BLOCK_LEFT);
    for (const char* text : {"1a2", "50%", "1.5'-x3", "12\b4"}) {
      SetItemText(dialog, IDC_BLOCK_LEFT, "");
      vornel::test::TypeChars(field, text);
      typed.push_back(TextOf(field));
    }
    PressDialogButton(dialog, IDCANCEL);
  });
  Command(CM_EDIT_SET_BLOCK);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(typed, (std::vector<std::string>{"12", "50%", "1.5'3", "14"}));
}

class PasteMixTest : public EditTest {
 protected:
  // Runs Paste Mix, moves the bar to `amount` as a drag that ends does and
  // presses OK; returns the amount text shown after the drag and after its
  // end.
  std::vector<std::string> MixIn(int amount, const char* shot = nullptr)
  {
    std::vector<std::string> shown;
    DialogUser user("Paste Mix", [&](HWND dialog) {
      HWND bar = GetDlgItem(dialog, IDC_MIX_AMOUNT);
      shown.push_back(ItemText(dialog, IDC_MIX_PERCENT));
      SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, amount),
                  reinterpret_cast<LPARAM>(bar));
      shown.push_back(ItemText(dialog, IDC_MIX_PERCENT));
      SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(bar));
      shown.push_back(ItemText(dialog, IDC_MIX_PERCENT));
      if (shot)
        vornel::test::SaveWindowShot(dialog, shot);
      PressDialogButton(dialog, IDOK);
    });
    Command(CM_EDIT_PASTE_MIX);
    EXPECT_TRUE(user.Finished());
    return shown;
  }
};

TEST_F(PasteMixTest, TheBarShowsItsAmountWhenItStopsAndTheRecordKeepsIt)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  Mark(window, 0, 10);
  Command(CM_EDIT_COPY);
  EXPECT_EQ(MixIn(30, "dialog-118"), (std::vector<std::string>{"50%", "50%", "30%"}));
  EXPECT_STREQ(frame->DialogSettings.PasteMix.Percent, "30%");
  EXPECT_EQ(frame->DialogSettings.PasteMix.Amount.Position, 30);
  EXPECT_EQ(MixIn(30), (std::vector<std::string>{"30%", "30%", "30%"})) << "opens as last left";
}

struct MixCase {
  int amount;
  uint32_t left;  // where the mix starts
};

// Amounts 100 and 0, and a clipboard longer than the rest of the document,
// each as the core mixes the same file.
TEST_F(PasteMixTest, MixesAsTheCoreDoesAndStopsAtTheEnd)
{
  const MixCase cases[] = {{100, 100}, {0, 100}, {30, 900}};
  for (const MixCase& c : cases) {
    SCOPED_TRACE(c.amount);
    TWaveWindow* window = OpenRamp(1000, "MIX.WAV");
    ASSERT_NE(window, nullptr);
    const std::string original = SamplesOf(window);
    Mark(window, 300, 600);
    Command(CM_EDIT_COPY);
    Mark(window, c.left, c.left + 1);
    MixIn(c.amount);

    CoreDocument core(folder.File("MIX.WAV"));
    core.document.SetMarkedBlock({300, 600, 1});
    Edit::Copy(core.document, *core.samples, core.clipboard);
    core.document.SetMarkedBlock({c.left, c.left + 1, 1});
    Edit::PasteMix(core.document, *core.samples, core.clipboard, static_cast<int16_t>(c.amount));
    EXPECT_EQ(SamplesOf(window), core.Samples());
    EXPECT_EQ(SamplesOf(window).size(), 1000u);
    if (c.amount == 100) {
      EXPECT_EQ(SamplesOf(window).substr(100, 300), original.substr(300, 300));
    } else if (c.amount == 0) {
      EXPECT_EQ(SamplesOf(window), original);
    }
    EXPECT_TRUE(window->IsModified());
    window->ShutDownWindow();
  }
}

// The picture of the Edit menu with a block marked and samples on the
// clipboard: every item enabled.
TEST_F(EditTest, EditMenuWithABlockAndAFullClipboard)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  Mark(window, 200, 400);
  Command(CM_EDIT_COPY);
  frame->ActiveWindowChanged();
  for (int id : {CM_EDIT_CUT, CM_EDIT_CUT_UNMARKED, CM_EDIT_COPY, CM_EDIT_PASTE, CM_EDIT_PASTE_MIX,
                 CM_EDIT_PASTE_RINGMOD, CM_EDIT_REPEAT_BLOCK, CM_EDIT_SET_BLOCK, CM_EDIT_CLEAR,
                 CM_EDIT_SELECT_ALL})
    EXPECT_TRUE(Enabled(id)) << id;
  ShootEditMenu("edit-menu");
}

}  // namespace
