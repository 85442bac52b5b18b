// The two menus with every text and id, the accelerators with both, the
// help texts of WM_MENUSELECT, the Edit menu's enable rules, and what the
// frame shows of the active file.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentTexts.h"
#include "EditMenuState.h"
#include "FrameTesting.h"
#include "CommandIds.h"
#include "ResourceIds.h"
#include "WaveBox.h"

namespace apptest {
namespace {

// One menu item: a command (id and text), a separator (id 0, no text) or
// a popup (its items).
struct Item {
  int id;
  std::string text;
};

struct Popup {
  std::string text;
  bool rightJustified;  // this popup and the ones after it stand at the right end
  std::vector<Item> items;
};

const Item kSeparator{0, ""};

const Popup kFile101{
    "&File", false, {{24329, "&New"}, {24330, "&Open..."}, kSeparator, {101, "E&xit"}}};
const Popup kHelp{
    "&Help", true, {{901, "&Index\tF1"}, {905, "&Using help"}, kSeparator, {999, "&About..."}}};

const std::vector<Popup> kMenu101 = {kFile101, kHelp};

const std::vector<Popup> kMenu102 = {
    {"&File",
     false,
     {{24329, "&New"},
      {24330, "&Open..."},
      {24333, "&Save"},
      {24334, "Save &as..."},
      kSeparator,
      {24340, "E&xit"}}},
    {"&Edit",
     false,
     {{24320, "Cu&t\tShift+Del"},
      {150, "Cut &Unmarked Areas"},
      {24321, "&Copy\tShift+Ins"},
      kSeparator,
      {24322, "&Paste\tCtrl+Ins"},
      {153, "Paste &Mix"},
      {154, "P&aste RingMod"},
      {155, "&Repeat Marked Block"},
      kSeparator,
      {156, "Set Marked &Block"},
      {24324, "C&lear"},
      {158, "&Select All"}}},
    {"Wave",
     false,
     {{201, "&Play"},
      {202, "&Record"},
      {203, "Pau&se"},
      {204, "&Stop"},
      kSeparator,
      {206, "&Media Controller..."}}},
    {"Effects",
     false,
     {{250, "&Reverse"},
      {251, "&Invert"},
      {252, "Volume R&amp..."},
      {253, "&Silence"},
      {254, "&Echo..."},
      {255, "&Ring Modulate"}}},
    {"Tools",
     false,
     {{301, "&Sampling Rate..."},
      {302, "Set &Volume..."},
      {303, "&Max Volume"},
      {304, "&Noise Gate..."},
      {305, "&Quantize..."},
      kSeparator,
      {306, "&Add Samples"}}},
    {"Options", false, {{401, "&Input Device"}, {402, "&Output Device"}}},
    {"&Window",
     true,
     {{24337, "&Cascade"}, {24336, "&Tile"}, {24335, "Arrange &Icons"}, {24338, "Close All"}}},
    kHelp,
};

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

UINT MenuType(HMENU menu, UINT position)
{
  MENUITEMINFO info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE;
  GetMenuItemInfo(menu, position, TRUE, &info);
  return info.fType;
}

// Compares a menu bar with the expected popups; the right-justified flag
// counts from the first popup that carries it.
void ExpectMenu(HMENU bar, const std::vector<Popup>& expected)
{
  ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(expected.size()));
  bool right = false;
  for (UINT p = 0; p < expected.size(); ++p) {
    const Popup& popup = expected[p];
    right = right || (MenuType(bar, p) & MFT_RIGHTJUSTIFY);
    EXPECT_EQ(MenuText(bar, p), popup.text) << "popup " << p;
    EXPECT_EQ(right, popup.rightJustified) << popup.text;
    HMENU sub = GetSubMenu(bar, p);
    ASSERT_NE(sub, nullptr) << popup.text;
    ASSERT_EQ(GetMenuItemCount(sub), static_cast<int>(popup.items.size())) << popup.text;
    for (UINT i = 0; i < popup.items.size(); ++i) {
      const Item& item = popup.items[i];
      if (item.id == 0) {
        EXPECT_TRUE(MenuType(sub, i) & MFT_SEPARATOR) << popup.text << " item " << i;
        continue;
      }
      EXPECT_EQ(GetMenuItemID(sub, i), static_cast<UINT>(item.id)) << popup.text << " item " << i;
      EXPECT_EQ(MenuText(sub, i), item.text) << "command " << item.id;
    }
  }
}

using MenuTest = FrameTest;

TEST_F(MenuTest, NoFileMenuHoldsFileAndHelp)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ExpectMenu(GetMenu(frame->HWindow), kMenu101);
}

TEST_F(MenuTest, FileMenuHoldsEveryCommand)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow(), nullptr);
  ExpectMenu(GetMenu(frame->HWindow), kMenu102);
}

// --- Accelerators -------------------------------------------------------------

// The frame as the loop sees it, recording the commands it receives.
class RecordingFrame : public TMainFrame {
 public:
  using TMainFrame::TMainFrame;
  std::vector<int> Commands;

 protected:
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

const AcceleratorCase kAccelerators[] = {
    {"Shift+Delete", VK_DELETE, true, false, CM_EDIT_CUT},
    {"Shift+Insert", VK_INSERT, true, false, CM_EDIT_PASTE},
    {"Ctrl+Insert", VK_INSERT, false, true, CM_EDIT_COPY},
    {"F1", VK_F1, false, false, CM_HELP_INDEX},
};

TEST_F(MenuTest, AcceleratorTableBindsItsFourKeys)
{
  HACCEL table = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDA_MAIN));
  ASSERT_NE(table, nullptr);
  ACCEL entries[8];
  const int count = CopyAcceleratorTable(table, entries, 8);
  ASSERT_EQ(count, 4);
  for (const AcceleratorCase& c : kAccelerators) {
    const BYTE modifiers = FVIRTKEY | (c.shift ? FSHIFT : 0) | (c.control ? FCONTROL : 0);
    bool found = false;
    for (int i = 0; i < count; ++i) {
      const BYTE flags = entries[i].fVirt & (FVIRTKEY | FSHIFT | FCONTROL | FALT);
      found =
          found || (entries[i].key == c.key && flags == modifiers && entries[i].cmd == c.command);
    }
    EXPECT_TRUE(found) << c.name;
  }
}

TEST_F(MenuTest, AcceleratorsReachTheFrameWithBothMenus)
{
  frame = new RecordingFrame("Vornel", MAKEINTRESOURCE(IDM_NO_FILE), settingsFile.c_str());
  app.MainWindow = app.MakeWindow(frame);
  ASSERT_NE(app.MainWindow, nullptr);
  auto* recording = static_cast<RecordingFrame*>(frame);
  HACCEL table = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDA_MAIN));

  EXPECT_TRUE(TranslateKey(frame->HWindow, table, VK_F1, false, false));
  EXPECT_EQ(recording->Commands, std::vector<int>{CM_HELP_INDEX}) << "menu 101";

  // With a block marked and samples on the clipboard every Edit item is on.
  TestWaveWindow* window = OpenWaveWindow();
  ASSERT_NE(window, nullptr);
  window->Document.SetMarkedBlock({10, 20, 1});
  frame->ClipCount = 1;
  frame->ActiveWindowChanged();
  recording->Commands.clear();
  for (const AcceleratorCase& c : kAccelerators)
    TranslateKey(frame->HWindow, table, c.key, c.shift, c.control);
  EXPECT_EQ(recording->Commands,
            (std::vector<int>{CM_EDIT_CUT, CM_EDIT_PASTE, CM_EDIT_COPY, CM_HELP_INDEX}))
      << "menu 102";
  DestroyAcceleratorTable(table);
}

// --- Menu help ----------------------------------------------------------------

struct CommandHelp {
  int id;
  const char* text;
};

const CommandHelp kCommandHelp[] = {
    {24329, "Create a new file"},
    {24330, "Open an existing file"},
    {24333, "Save the currently active file"},
    {24334, "Save the file with a new name"},
    {101, "Quit Vornel"},
    {24340, ""},
    {24320, "Remove marked samples from the waveform"},
    {150, "Remove all unmarked samples from the waveform"},
    {24321, "Copy samples to the clipboard"},
    {24322, "Copy samples from the clipboard"},
    {153, "Mix in samples from the clipboard"},
    {154, "Paste samples with Ring Modulation"},
    {155, "Repeat the marked block of samples"},
    {156, "Create or modify a marked block"},
    {24324, "Clear the waveform of a marked block"},
    {158, "Mark the entire waveform"},
    {201, "Play the currently active file"},
    {202, "Record over the currently active file"},
    {203, "Pause playback or recording"},
    {204, "Stop playback or recording"},
    {206, "Open the Media Controller window"},
    {250, "Reverse the order of samples in the waveform"},
    {251, "Make each sample the opposite of itself"},
    {252, "Change volume from one level to another"},
    {253, "Change all marked samples to silence"},
    {254, "Add an echo to the waveform"},
    {255, "Replace with sum and difference of waveform's frequencies"},
    {301, "Set the sampling rate of the waveform"},
    {302, "Set the overall volume of the waveform"},
    {303, "Maximize the volume of the waveform"},
    {304, "Change all low-volume samples to silence"},
    {305, "Change the resolution of the waveform"},
    {306, "Add empty samples to the waveform"},
    {401, "Select a new recording device"},
    {402, "Select a new playback device"},
    {24337, "Cascade the currently open windows"},
    {24336, "Tile the currently open windows"},
    {24335, "Arrange all minimzed icons"},
    {24338, "Close all open files"},
    {901, "Index of all available Help topics"},
    {905, "Help with using the Help System"},
    {999, "Information about Vornel"},
};

// Popups of menu 102 by position, with their help texts.
const char* const kPopupHelp[] = {
    "Open, close, or save waveform data",    "Perform Cut and Paste operations ",
    "Play or record waveform data",          "Add special effects to the waveform",
    "Tools for processing waveform data",    "Configure Vornel for your setup",
    "Manipulate the currently open windows", "Get help on any topic",
};

class MenuHelpTest : public FrameTest {
 protected:
  void SetUp() override
  {
    ASSERT_NE(MakeFrame(), nullptr);
    ASSERT_NE(OpenWaveWindow(), nullptr);
    bar = GetMenu(frame->HWindow);
  }

  void Select(WORD item, WORD flags, HMENU menu)
  {
    SendMessage(frame->HWindow, WM_MENUSELECT, MAKEWPARAM(item, flags),
                reinterpret_cast<LPARAM>(menu));
  }

  HMENU bar = nullptr;
};

TEST_F(MenuHelpTest, ItemShowsTheStringWithItsNumber)
{
  for (const CommandHelp& help : kCommandHelp) {
    frame->StatusBar->SetPaneText(TStatusBar::kMaxPanes, "before");
    Select(static_cast<WORD>(help.id), MF_STRING, bar);
    EXPECT_EQ(MessageArea(), help.text) << "command " << help.id;
  }
}

TEST_F(MenuHelpTest, PopupShowsTheTextChosenByItsFirstItem)
{
  for (UINT position = 0; position < 8; ++position) {
    Select(static_cast<WORD>(position), MF_POPUP, bar);
    EXPECT_EQ(MessageArea(), kPopupHelp[position]) << "popup " << position;
  }
}

TEST_F(MenuHelpTest, SeparatorAndClosedMenuShowABlank)
{
  Select(CM_FILE_NEW, MF_STRING, bar);
  Select(0, MF_SEPARATOR, GetSubMenu(bar, 0));
  EXPECT_EQ(MessageArea(), " ") << "separator";

  Select(CM_FILE_NEW, MF_STRING, bar);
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
  const RuleCase cases[] = {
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
  // The Edit items that are gray now.
  std::vector<int> GrayItems()
  {
    std::vector<int> gray;
    for (int id : {24320, 150, 24321, 24322, 153, 154, 155, 156, 24324, 158}) {
      if (GetMenuState(GetMenu(frame->HWindow), id, MF_BYCOMMAND) & MF_GRAYED)
        gray.push_back(id);
    }
    return gray;
  }
};

TEST_F(EditMenuTest, WithoutABlockOnlySetBlockAndSelectAllStayOn)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow(), nullptr);
  frame->ClipCount = 10;
  frame->SetEditMenuState(kEditNoBlock);
  EXPECT_EQ(GrayItems(), (std::vector<int>{24320, 150, 24321, 24322, 153, 154, 155, 24324}));
}

TEST_F(EditMenuTest, WithABlockButAnEmptyClipboardThePasteItemsStayGray)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow(), nullptr);
  frame->SetEditMenuState(kEditNoBlock);
  frame->SetEditMenuState(kEditBlock);
  EXPECT_EQ(GrayItems(), (std::vector<int>{24322, 153, 154}));

  frame->ClipCount = 10;
  frame->SetEditMenuState(kEditBlock);
  EXPECT_TRUE(GrayItems().empty());
}

TEST_F(EditMenuTest, ADocumentWithoutSamplesGraysSetBlockAndSelectAll)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow("NEW.WAV", -1), nullptr);
  frame->ClipCount = 10;
  frame->SetEditMenuState(kEditBlock);
  EXPECT_EQ(GrayItems(), (std::vector<int>{156, 158}));
}

// While the frame closes, the windows that agreed have counted themselves
// out but the file menu stays: the count of 0 leaves it alone.
TEST_F(EditMenuTest, NothingChangesWhileNoFileIsCounted)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow(), nullptr);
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
  frame->StatusBar->SetPaneText(TStatusBar::kMaxPanes, "old help");
  frame->ActiveWindowChanged();

  const char* expected[] = {"File: TONE.WAV", "8 Bit", "1000 Samples", "Mono", "11025 Hz"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Pane(i), expected[i]) << "pane " << i;
  EXPECT_EQ(MessageArea(), "");
  EXPECT_EQ(frame->Overview->GetDocument(), &window->Document);
  EXPECT_EQ(CaptionOf(window->HWindow), "TONE.WAV");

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
  SendMessage(frame->HWindow, WM_WAVEBLOCK, 0, reinterpret_cast<LPARAM>(&block));
  const MarkedBlock* stored = window->Document.GetMarkedBlock();
  EXPECT_EQ(stored->Left, 200u);
  EXPECT_EQ(stored->Right, 600u);
  EXPECT_EQ(stored->Marked, 1);
  EXPECT_EQ(CaptionOf(window->HWindow), "TONE.WAV - Zoomed");
  EXPECT_FALSE(GetMenuState(GetMenu(frame->HWindow), CM_EDIT_CUT, MF_BYCOMMAND) & MF_GRAYED);

  MarkedBlock none{0, 0, 0};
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
    document.GetBuffer()->Format->wf.nChannels = row.channels;
    EXPECT_EQ(DocumentStatusTexts(document)[3], row.text) << row.channels << " channels";
  }
}

}  // namespace
}  // namespace apptest
