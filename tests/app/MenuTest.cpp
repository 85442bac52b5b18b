// The two menus with every text and id, the accelerators with both, the
// help texts of WM_MENUSELECT, the Edit menu's enable rules, and what the
// frame shows of the active file.
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandIds.h"
#include "CommandTable.h"
#include "DocumentTexts.h"
#include "EditMenuState.h"
#include "EditorMenus.h"
#include "FrameTesting.h"
#include "ResourceIds.h"
#include "WaveBox.h"

namespace apptest {
namespace {

// Reads an item's text by position into a 128-byte buffer, with cch giving the room; ExpectMenu
// compares it with the command table.
std::string MenuText(HMENU menu, UINT position)
{
  char text[128] = "";
  MENUITEMINFO info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;
  info.dwTypeData = text;
  info.cch = sizeof text;
  GetMenuItemInfo(menu, position, TRUE, &info);
  return text;
}

// Asks only for the type flags by position, which ExpectMenu tests for MFT_SEPARATOR and
// MFT_RIGHTJUSTIFY.
UINT MenuType(HMENU menu, UINT position)
{
  MENUITEMINFO info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE;
  GetMenuItemInfo(menu, position, TRUE, &info);
  return info.fType;
}

// Compares the frame's menu bar with the expected layout, item by item.
void ExpectMenu(HMENU bar, const vornel::test::MenuLayout& expected)
{
  // The bar must hold exactly one entry per expected popup before positions are compared.
  ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(expected.popups.size()));
  // Right justification carries over to every later popup, so once one is flagged the rest count
  // too: with firstRightAligned 2, popups 0 and 1 must be unflagged and popup 2 on must be.
  bool right = false;
  for (UINT p = 0; p < expected.popups.size(); ++p) {
    const vornel::test::MenuPopup& popup = expected.popups[p];
    right = right || (MenuType(bar, p) & MFT_RIGHTJUSTIFY);
    EXPECT_EQ(MenuText(bar, p), popup.text) << "popup " << p;
    EXPECT_EQ(right, static_cast<int>(p) >= expected.firstRightAligned) << popup.text;
    HMENU sub = GetSubMenu(bar, p);
    ASSERT_NE(sub, nullptr) << popup.text;
    ASSERT_EQ(GetMenuItemCount(sub), static_cast<int>(popup.items.size())) << popup.text;
    for (UINT i = 0; i < popup.items.size(); ++i) {
      const int id = popup.items[i];
      // An id of 0 in the layout marks a separator; only its type is checked, as it has no command
      // text.
      if (id == 0) {
        EXPECT_TRUE(MenuType(sub, i) & MFT_SEPARATOR) << popup.text << " item " << i;
        continue;
      }
      EXPECT_EQ(GetMenuItemID(sub, i), static_cast<UINT>(id)) << popup.text << " item " << i;
      // The item text must match the command table's menuText for that id, so a layout and table
      // out of step fail here.
      EXPECT_EQ(MenuText(sub, i), vornel::test::FindCommand(id)->menuText) << "command " << id;
    }
  }
}

using MenuTest = FrameTest;

TEST_F(MenuTest, NoFileMenuHoldsFileAndHelp)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ExpectMenu(GetMenu(frame->HWindow), vornel::test::kMenuWithoutFiles);
}

TEST_F(MenuTest, FileMenuHoldsEveryCommand)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow(), nullptr);
  ExpectMenu(GetMenu(frame->HWindow), vornel::test::kMenuWithFiles);
}

// --- Accelerators -------------------------------------------------------------

// The frame as the loop sees it, recording the commands it receives.
class RecordingFrame : public TMainFrame {
 public:
  using TMainFrame::TMainFrame;
  // Ids of WM_COMMAND messages whose wParam high word is 1, which accelerators send; menu clicks
  // send 0 and are not recorded.
  std::vector<int> Commands;

 protected:
  // Records and then passes on, so the frame still carries out each command.
  void HandleCommand(int id, TMessage& msg) override
  {
    if (msg.Message == WM_COMMAND && HIWORD(msg.WParam) == 1)
      Commands.push_back(id);
    TMainFrame::HandleCommand(id, msg);
  }
};

// Presses a key with the given modifiers held and lets the accelerator
// table translate it, as the message loop does.
bool TranslateKey(HWND window, HACCEL table, UINT key, bool shift, bool control)
{
  // TranslateAccelerator reads Shift and Control from the thread's keyboard state, so they are set
  // before translating and cleared after it, and the next case starts with neither held.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  keys[VK_CONTROL] = control ? 0x80 : 0;
  SetKeyboardState(keys);
  MSG msg{window, WM_KEYDOWN, key, 1, 0, {}};
  const bool taken = TranslateAccelerator(window, table, &msg) != 0;
  keys[VK_SHIFT] = keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  return taken;
}

struct AcceleratorCase {
  const char* name;
  UINT key;
  bool shift;
  bool control;
  int command;
};

// Translated in this order, so the recorded commands must come out in the same order.
const AcceleratorCase kAccelerators[] = {
    {"Shift+Delete", VK_DELETE, true, false, CM_EDIT_CUT},
    {"Shift+Insert", VK_INSERT, true, false, CM_EDIT_PASTE},
    {"Ctrl+Insert", VK_INSERT, false, true, CM_EDIT_COPY},
    {"F1", VK_F1, false, false, CM_HELP_INDEX},
};

// The frame's command table and its menus hold the same commands.
TEST(CommandTable, HoldsEveryMenuCommandOnce)
{
  // Every non-separator id of both layouts, counted with repeats.
  std::multiset<int> inMenus;
  for (const vornel::test::MenuLayout* layout :
       {&vornel::test::kMenuWithoutFiles, &vornel::test::kMenuWithFiles}) {
    for (const vornel::test::MenuPopup& popup : layout->popups) {
      for (int id : popup.items) {
        if (id != 0)
          inMenus.insert(id);
      }
    }
  }
  std::multiset<int> rows;
  for (size_t i = 0; i < kCommandRowCount; ++i) rows.insert(kCommandRows[i].Id);
  // New, Open and the Help items stand in both menus, and once in the table.
  EXPECT_EQ(std::set<int>(inMenus.begin(), inMenus.end()), std::set<int>(rows.begin(), rows.end()));
  // The set comparison ignores repeats; this line fails separately when the table holds an id
  // twice, because a multiset with a duplicate is larger than its set.
  EXPECT_EQ(std::set<int>(rows.begin(), rows.end()).size(), rows.size()) << "a command twice";
}

TEST_F(MenuTest, AcceleratorsReachTheFrameWithBothMenus)
{
  // Built by hand instead of MakeFrame so the frame is a RecordingFrame; it starts with the
  // IDM_NO_FILE menu.
  frame = new RecordingFrame("Vornel", MAKEINTRESOURCE(IDM_NO_FILE), settingsFile.c_str());
  app.MainWindow = app.MakeWindow(frame);
  ASSERT_NE(app.MainWindow, nullptr);
  auto* recording = static_cast<RecordingFrame*>(frame);
  HACCEL table = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDA_MAIN));

  // F1 alone, before any file is open, must reach the frame as CM_HELP_INDEX.
  EXPECT_TRUE(TranslateKey(frame->HWindow, table, VK_F1, false, false));
  EXPECT_EQ(recording->Commands, std::vector<int>{CM_HELP_INDEX}) << "menu 101";

  // With a block marked and samples on the clipboard every Edit item is on.
  TestWaveWindow* window = OpenWaveWindow();
  ASSERT_NE(window, nullptr);
  // A block from 10 to 20 and a one-sample clipboard turn the Edit items on after
  // ActiveWindowChanged; an accelerator for a gray item would send no command.
  window->Document.SetMarkedBlock({10, 20, 1});
  ASSERT_TRUE(frame->Clipboard.Resize(1));
  frame->ActiveWindowChanged();
  // Drops the F1 of the first step so only the four cases are compared.
  recording->Commands.clear();
  for (const AcceleratorCase& c : kAccelerators)
    TranslateKey(frame->HWindow, table, c.key, c.shift, c.control);
  EXPECT_EQ(recording->Commands,
            (std::vector<int>{CM_EDIT_CUT, CM_EDIT_PASTE, CM_EDIT_COPY, CM_HELP_INDEX}))
      << "menu 102";
  DestroyAcceleratorTable(table);
}

// --- Menu help ----------------------------------------------------------------

class MenuHelpTest : public FrameTest {
 protected:
  // Every menu-help test runs with a file open, so the bar is the full menu.
  void SetUp() override
  {
    ASSERT_NE(MakeFrame(), nullptr);
    ASSERT_NE(OpenWaveWindow(), nullptr);
    bar = GetMenu(frame->HWindow);
  }

  // Sends WM_MENUSELECT as Windows does: item and flags packed in wParam, the menu handle in
  // lParam.
  void Select(WORD item, WORD flags, HMENU menu)
  {
    SendMessage(frame->HWindow, WM_MENUSELECT, MAKEWPARAM(item, flags),
                reinterpret_cast<LPARAM>(menu));
  }

  HMENU bar = nullptr;
};

TEST_F(MenuHelpTest, ItemShowsTheStringWithItsNumber)
{
  for (const vornel::test::Command& command : vornel::test::kCommands) {
    // The message area is filled first, so a command without help text must replace it with the
    // empty string.
    frame->StatusBar->SetPaneText(TStatusBar::kMaxPanes, "before");
    Select(static_cast<WORD>(command.id), MF_STRING, bar);
    EXPECT_EQ(MessageArea(), command.helpText ? command.helpText : "") << "command " << command.id;
  }
}

TEST_F(MenuHelpTest, PopupShowsTheTextChosenByItsFirstItem)
{
  const std::vector<vornel::test::MenuPopup>& popups = vornel::test::kMenuWithFiles.popups;
  for (UINT position = 0; position < popups.size(); ++position) {
    // For a popup the item is its position on the bar, and the text shown is the popup help chosen
    // by its first item id.
    Select(static_cast<WORD>(position), MF_POPUP, bar);
    EXPECT_EQ(MessageArea(), vornel::test::FindPopupHelp(popups[position].items.front())->text)
        << popups[position].text;
  }
}

TEST_F(MenuHelpTest, SeparatorAndClosedMenuShowABlank)
{
  // A command's help is shown first so the blank, a single space, is seen replacing it.
  Select(CM_FILE_NEW, MF_STRING, bar);
  Select(0, MF_SEPARATOR, GetSubMenu(bar, 0));
  EXPECT_EQ(MessageArea(), " ") << "separator";

  Select(CM_FILE_NEW, MF_STRING, bar);
  // Flags 0xFFFF with a null menu is how WM_MENUSELECT reports that the menu closed.
  Select(0, 0xFFFF, nullptr);
  EXPECT_EQ(MessageArea(), " ") << "menu closed";
}

TEST_F(MenuHelpTest, PopupWithoutAHelpTextLeavesTheMessage)
{
  // A popup like the system menu, whose first item is Restore.
  HMENU holder = CreateMenu();
  HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_STRING, SC_RESTORE, "&Restore");
  AppendMenu(holder, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "System");
  Select(CM_FILE_NEW, MF_STRING, bar);
  // The popup's first item is SC_RESTORE, which has no popup help, so the File New text stays.
  Select(0, MF_POPUP | MF_SYSMENU, holder);
  EXPECT_EQ(MessageArea(), "Create a new file");
  DestroyMenu(holder);
}

// --- Edit menu state --------------------------------------------------------------

struct RuleCase {
  EditRule rule;
  int state;
  bool clipboardFull;
  bool hasSamples;
  ItemChange change;
};

TEST(EditMenuRules, DecideEachItemFromBlockClipboardAndSamples)
{
  // NeedsBlockAndClip with a block but an empty clipboard gives Keep, not Gray, and Always gives
  // Keep whatever the inputs.
  const RuleCase cases[] = {
      {EditRule::Always, kEditNoBlock, false, false, ItemChange::Keep},
      {EditRule::Always, kEditBlock, true, true, ItemChange::Keep},
      {EditRule::NeedsBlock, kEditNoBlock, true, true, ItemChange::Gray},
      {EditRule::NeedsBlock, kEditBlock, false, false, ItemChange::Enable},
      {EditRule::NeedsBlockAndClip, kEditNoBlock, true, true, ItemChange::Gray},
      {EditRule::NeedsBlockAndClip, kEditBlock, true, true, ItemChange::Enable},
      {EditRule::NeedsBlockAndClip, kEditBlock, false, true, ItemChange::Keep},
      {EditRule::NeedsSamples, kEditNoBlock, false, true, ItemChange::Enable},
      {EditRule::NeedsSamples, kEditBlock, true, false, ItemChange::Gray},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const RuleCase& c = cases[i];
    EXPECT_EQ(EditItemChange(c.rule, c.state, c.clipboardFull, c.hasSamples), c.change)
        << "row " << i;
  }
}

class EditMenuTest : public FrameTest {
 protected:
  // The items of the whole menu bar that are gray now, in menu order.
  std::vector<int> GrayItems()
  {
    std::vector<int> gray;
    HMENU bar = GetMenu(frame->HWindow);
    for (int p = 0; p < GetMenuItemCount(bar); ++p) {
      HMENU popup = GetSubMenu(bar, p);
      for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        const UINT state = GetMenuState(popup, i, MF_BYPOSITION);
        if ((state & MF_GRAYED) && !(state & MF_SEPARATOR))
          gray.push_back(static_cast<int>(GetMenuItemID(popup, i)));
      }
    }
    return gray;
  }
};

TEST_F(EditMenuTest, WithoutABlockOnlySetBlockAndSelectAllStayOn)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow(), nullptr);
  ASSERT_TRUE(frame->Clipboard.Resize(10));
  frame->SetEditMenuState(kEditNoBlock);
  // The message says every listed id must belong to the Edit menu.
  EXPECT_EQ(GrayItems(),
            (std::vector<int>{160, 161, 24320, 150, 24321, 24322, 153, 154, 155, 24324}))
      << "no item of another menu";
}

TEST_F(EditMenuTest, WithABlockButAnEmptyClipboardThePasteItemsStayGray)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow(), nullptr);
  // NoBlock grays items first; with a block but no clipboard, Keep leaves the paste items as that
  // first call left them.
  frame->SetEditMenuState(kEditNoBlock);
  frame->SetEditMenuState(kEditBlock);
  EXPECT_EQ(GrayItems(), (std::vector<int>{160, 161, 24322, 153, 154}));

  ASSERT_TRUE(frame->Clipboard.Resize(10));
  // With ten samples on the clipboard the same state enables them, leaving only two ids gray.
  frame->SetEditMenuState(kEditBlock);
  EXPECT_EQ(GrayItems(), (std::vector<int>{160, 161})) << "nothing to undo or redo";
}

TEST_F(EditMenuTest, ADocumentWithoutSamplesGraysSetBlockAndSelectAll)
{
  ASSERT_NE(MakeFrame(), nullptr);
  // Opened with -1 as its sample count it has no samples, so the NeedsSamples items gray even with
  // a block.
  ASSERT_NE(OpenWaveWindow("NEW.WAV", -1), nullptr);
  ASSERT_TRUE(frame->Clipboard.Resize(10));
  frame->SetEditMenuState(kEditBlock);
  EXPECT_EQ(GrayItems(), (std::vector<int>{160, 161, 156, 158}));
}

// While the frame closes, the windows that agreed have counted themselves
// out but the file menu stays: the count of 0 leaves it alone.
TEST_F(EditMenuTest, NothingChangesWhileNoFileIsCounted)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow(), nullptr);
  // CanClose lets the open window agree, which counts it out and leaves OpenWindowCount at 0 while
  // the file menu stays.
  ASSERT_TRUE(frame->CanClose());
  ASSERT_EQ(frame->OpenWindowCount, 0);
  frame->SetEditMenuState(kEditNoBlock);
  EXPECT_TRUE(GrayItems().empty());
}

// --- The active file ----------------------------------------------------------------

std::string CaptionOf(HWND window)
{
  char text[128] = "";
  GetWindowText(window, text, sizeof text);
  return text;
}

using ActiveFileTest = FrameTest;

TEST_F(ActiveFileTest, StatusPanesStripAndCaptionFollowTheActiveFile)
{
  ASSERT_NE(MakeFrame(), nullptr);
  TestWaveWindow* window = OpenWaveWindow("TONE.WAV", 1000);
  ASSERT_NE(window, nullptr);
  // Old help text in the message area must be cleared by ActiveWindowChanged.
  frame->StatusBar->SetPaneText(TStatusBar::kMaxPanes, "old help");
  frame->ActiveWindowChanged();

  // The five panes for a 1000-sample file: name, bits, sample count, channels and rate.
  const char* expected[] = {"File: TONE.WAV", "8 Bit", "1000 Samples", "Mono", "11025 Hz"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Pane(i), expected[i]) << "pane " << i;
  EXPECT_EQ(MessageArea(), "");
  EXPECT_EQ(frame->Overview->GetDocument(), &window->Document);
  EXPECT_EQ(CaptionOf(window->HWindow), "TONE.WAV");

  // Marking a block adds " - Zoomed" to the caption after the next ActiveWindowChanged.
  window->Document.SetMarkedBlock({100, 200, 1});
  frame->ActiveWindowChanged();
  EXPECT_EQ(CaptionOf(window->HWindow), "TONE.WAV - Zoomed");
}

TEST_F(ActiveFileTest, NewFileIsCalledUntitled)
{
  ASSERT_NE(MakeFrame(), nullptr);
  TestWaveWindow* window = OpenWaveWindow("NEW.WAV", -1);
  ASSERT_NE(window, nullptr);
  frame->ActiveWindowChanged();
  EXPECT_EQ(CaptionOf(window->HWindow), "Untitled");
  EXPECT_EQ(Pane(0), "File: Untitled");
}

TEST_F(ActiveFileTest, BlockFromTheStripBecomesTheActiveDocumentsBlock)
{
  ASSERT_NE(MakeFrame(), nullptr);
  TestWaveWindow* window = OpenWaveWindow("TONE.WAV", 1000);
  ASSERT_NE(window, nullptr);
  frame->ActiveWindowChanged();

  MarkedBlock block{600, 200, 1};  // dragged right to left
  // The strip's block arrives by pointer in lParam and is stored in order, so Left 600 and Right
  // 200 become 200 and 600.
  SendMessage(frame->HWindow, WM_WAVEBLOCK, 0, reinterpret_cast<LPARAM>(&block));
  const MarkedBlock* stored = window->Document.GetMarkedBlock();
  EXPECT_EQ(stored->Left, 200u);
  EXPECT_EQ(stored->Right, 600u);
  EXPECT_EQ(stored->Marked, 1);
  EXPECT_EQ(CaptionOf(window->HWindow), "TONE.WAV - Zoomed");
  // The same message updates the caption and the Edit menu, so Cut is on once a block is marked.
  EXPECT_FALSE(GetMenuState(GetMenu(frame->HWindow), CM_EDIT_CUT, MF_BYCOMMAND) & MF_GRAYED);

  MarkedBlock none{0, 0, 0};
  // An unmarked block clears the mark, drops " - Zoomed" and grays Cut again.
  SendMessage(frame->HWindow, WM_WAVEBLOCK, 0, reinterpret_cast<LPARAM>(&none));
  EXPECT_EQ(window->Document.GetMarkedBlock()->Marked, 0);
  EXPECT_EQ(CaptionOf(window->HWindow), "TONE.WAV");
  EXPECT_TRUE(GetMenuState(GetMenu(frame->HWindow), CM_EDIT_CUT, MF_BYCOMMAND) & MF_GRAYED);
}

TEST(DocumentTexts, ChannelsOtherThanOneOrTwoShowABlank)
{
  TestHost host;
  TWaveDocument document(host);
  document.Load();
  const struct {
    uint16_t channels;
    const char* text;
  } rows[] = {{1, "Mono"}, {2, "Stereo"}, {0, " "}, {3, " "}};
  for (const auto& row : rows) {
    // The count is written straight into the loaded buffer's format, so entry 3 of
    // DocumentStatusTexts follows each row; 0 and 3 give a single space.
    document.GetBuffer()->Format->wf.nChannels = row.channels;
    EXPECT_EQ(DocumentStatusTexts(document)[3], row.text) << row.channels << " channels";
  }
}

}  // namespace
}  // namespace apptest
