// The tool bar: its window, the two button sets the frame installs, the
// commands its buttons send to the parent, and clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanesFixtures.h"
#include "ToolBar.h"
#include "ResourceIds.h"
#include "CommandIds.h"

namespace {

using panestest::HostWindow;

// A button of a set: its id and the command it sends.
struct SetEntry {
  int buttonId;
  int commandId;
};

// The frame's sets: no file open, and files open.
const std::vector<SetEntry> kNoDocumentSet = {{IDC_TOOL_OPEN, CM_FILE_OPEN},
                                              {IDC_TOOL_NEW, CM_FILE_NEW}};
// Order matters: SetsStandButtonBesideButton expects the button at index i to start at i * 26.
const std::vector<SetEntry> kDocumentSet = {{IDC_TOOL_OPEN, CM_FILE_OPEN},
                                            {IDC_TOOL_SAVE, CM_FILE_SAVE},
                                            {IDC_TOOL_NEW, CM_FILE_NEW},
                                            {IDC_TOOL_PLAY, CM_WAVE_PLAY},
                                            {IDC_TOOL_PAUSE, CM_WAVE_PAUSE},
                                            {IDC_TOOL_STOP, CM_WAVE_STOP},
                                            {IDC_TOOL_CONTROLLER, CM_WAVE_CONTROLLER}};

// A tool bar set up in a host, as the frame places it.
class ToolBarTest : public ::testing::Test {
 protected:
  ToolBarTest()
  {
    // BWCC.DLL must be loaded before any button is created, since the buttons are expected to be
    // of its BorBtn class.
    panestest::LoadKit();
    bar = new TToolBar(&host);
    panestest::Show(host);
  }

  void Install(const std::vector<SetEntry>& set)
  {
    // Clearing first makes each call replace the installed set rather than append to it.
    bar->ClearButtons();
    for (const SetEntry& entry : set) bar->AddButton(entry.buttonId, entry.commandId);
  }

  // The button's rectangle in the bar's client coordinates.
  RECT ButtonRect(int buttonId)
  {
    RECT rect;
    HWND button = GetDlgItem(bar->HWindow, buttonId);
    GetWindowRect(button, &rect);
    // Converts both corners from screen coordinates to the bar's client coordinates.
    MapWindowPoints(nullptr, bar->HWindow, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  // Presses and releases the left button over the middle of the button.
  void Click(int buttonId)
  {
    HWND button = GetDlgItem(bar->HWindow, buttonId);
    // (13, 10) is near the centre of a 26 by 21 button.
    const LPARAM middle = MAKELPARAM(13, 10);
    // SendMessage runs synchronously, so any command the click produces reaches the host before
    // Click returns.
    SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessage(button, WM_LBUTTONUP, 0, middle);
  }

  HostWindow host{400, 100};
  TToolBar* bar;  // owned by the host
};

TEST_F(ToolBarTest, WindowIsAPlainChildOfItsClass)
{
  char name[32];
  ::GetClassName(bar->HWindow, name, sizeof name);
  EXPECT_STREQ(name, "VNToolBar");
  char title[32];
  GetWindowText(bar->HWindow, title, sizeof title);
  EXPECT_STREQ(title, "Title");
  const DWORD style = GetWindowLong(bar->HWindow, GWL_STYLE);
  const DWORD expected =
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_GROUP | WS_TABSTOP;
  // Masked, since the window may carry further style bits.
  EXPECT_EQ(style & expected, expected);
  EXPECT_EQ(GetParent(bar->HWindow), host.HWindow);
  EXPECT_EQ(bar->Height(), 20);
}

TEST_F(ToolBarTest, SetsStandButtonBesideButton)
{
  const struct {
    const char* name;
    const std::vector<SetEntry>& set;
  } sets[] = {{"no file open", kNoDocumentSet}, {"files open", kDocumentSet}};
  for (const auto& row : sets) {
    SCOPED_TRACE(row.name);
    Install(row.set);
    ASSERT_EQ(bar->GetButtonCount(), static_cast<int>(row.set.size()));
    for (size_t i = 0; i < row.set.size(); ++i) {
      const int id = row.set[i].buttonId;
      HWND button = GetDlgItem(bar->HWindow, id);
      ASSERT_NE(button, nullptr) << "button " << id;
      const RECT rect = ButtonRect(id);
      // Each button is 26 by 21 and starts one pixel above the bar's client area; with i counting
      // from zero, the third button's left is 52.
      EXPECT_EQ(rect.left, static_cast<LONG>(i) * 26) << "button " << id;
      EXPECT_EQ(rect.top, -1) << "button " << id;
      EXPECT_EQ(rect.right - rect.left, 26) << "button " << id;
      EXPECT_EQ(rect.bottom - rect.top, 21) << "button " << id;
      char name[32];
      ::GetClassName(button, name, sizeof name);
      EXPECT_STREQ(name, "BorBtn");
      EXPECT_EQ(GetWindowTextLength(button), 0);
      // The low four bits hold the button type.
      EXPECT_EQ(GetWindowLong(button, GWL_STYLE) & 0xF, BS_DEFPUSHBUTTON);
      // FindButton returns the bar's object for the same window the dialog id lookup finds.
      EXPECT_EQ(bar->FindButton(id)->HWindow, button);
    }
  }
}

TEST_F(ToolBarTest, GapLeavesRoomForOneButton)
{
  bar->AddButton(IDC_TOOL_OPEN, CM_FILE_OPEN);
  // Button id 0 adds a gap: it is not counted as a button but takes one 26-pixel slot, so the next
  // button starts at 2 * 26 = 52.
  bar->AddButton(0, 0);
  bar->AddButton(IDC_TOOL_NEW, CM_FILE_NEW);
  EXPECT_EQ(bar->GetButtonCount(), 2);
  EXPECT_EQ(ButtonRect(IDC_TOOL_NEW).left, 52);
}

TEST_F(ToolBarTest, ClickSendsTheButtonsCommandToTheParent)
{
  Install(kDocumentSet);
  for (const SetEntry& entry : kDocumentSet) {
    // Cleared for each button so the vector holds only that click's command.
    host.Commands.clear();
    Click(entry.buttonId);
    EXPECT_EQ(host.Commands, std::vector<int>{entry.commandId}) << "button " << entry.buttonId;
  }
}

TEST_F(ToolBarTest, OtherNotificationsAndUnknownButtonsSendNothing)
{
  Install(kNoDocumentSet);
  HWND open = GetDlgItem(bar->HWindow, IDC_TOOL_OPEN);
  // Only a click on a button the bar holds is forwarded; a double click, a focus notification and
  // an unknown id with a real control handle all send nothing.
  SendMessage(bar->HWindow, WM_COMMAND, MAKEWPARAM(IDC_TOOL_OPEN, BN_DOUBLECLICKED),
              reinterpret_cast<LPARAM>(open));
  SendMessage(bar->HWindow, WM_COMMAND, MAKEWPARAM(IDC_TOOL_OPEN, BN_SETFOCUS),
              reinterpret_cast<LPARAM>(open));
  // A button the bar does not have.
  SendMessage(bar->HWindow, WM_COMMAND, MAKEWPARAM(IDC_TOOL_SAVE, BN_CLICKED),
              reinterpret_cast<LPARAM>(open));
  EXPECT_TRUE(host.Commands.empty());
}

TEST_F(ToolBarTest, ClearButtonsDestroysEveryButtonAndStartsAgainAtTheLeft)
{
  // This gap goes with Install's own ClearButtons; the one added after the set is what the clear
  // below must reset.
  bar->AddButton(0, 0);
  Install(kDocumentSet);
  std::vector<HWND> windows;
  for (const SetEntry& entry : kDocumentSet)
    windows.push_back(GetDlgItem(bar->HWindow, entry.buttonId));

  bar->AddButton(0, 0);
  bar->ClearButtons();
  EXPECT_EQ(bar->GetButtonCount(), 0);
  for (HWND window : windows) EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(bar->FindButton(IDC_TOOL_OPEN), nullptr);
  // The bar is left with no child windows at all.
  EXPECT_EQ(GetWindow(bar->HWindow, GW_CHILD), nullptr);

  // The gap went with the buttons.
  bar->AddButton(IDC_TOOL_OPEN, CM_FILE_OPEN);
  EXPECT_EQ(ButtonRect(IDC_TOOL_OPEN).left, 0);
  // The click still works after clearing and sends the open command to the host.
  Click(IDC_TOOL_OPEN);
  EXPECT_EQ(host.Commands, std::vector<int>{CM_FILE_OPEN});
}

TEST_F(ToolBarTest, PlaceMovesTheBarAroundTheRectangle)
{
  // Traced: the rectangle {0, -1, 300, 21} becomes a window at (-2, -2), 3 pixels wider at 303 and
  // the same 22 high.
  bar->Place(RECT{0, -1, 300, 21});
  RECT rect;
  GetWindowRect(bar->HWindow, &rect);
  MapWindowPoints(nullptr, host.HWindow, reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, -2);
  EXPECT_EQ(rect.top, -2);
  EXPECT_EQ(rect.right - rect.left, 303);
  EXPECT_EQ(rect.bottom - rect.top, 22);
}

TEST(ToolBarButtons, ButtonsAddedBeforeTheBarExistsAppearWithIt)
{
  panestest::LoadKit();
  HostWindow host(400, 100);
  // Buttons added while the bar has no window are kept and created when Show creates the host and
  // its children.
  auto* bar = new TToolBar(&host);
  bar->AddButton(IDC_TOOL_OPEN, CM_FILE_OPEN);
  bar->AddButton(IDC_TOOL_NEW, CM_FILE_NEW);
  panestest::Show(host);
  EXPECT_NE(GetDlgItem(bar->HWindow, IDC_TOOL_OPEN), nullptr);
  EXPECT_NE(GetDlgItem(bar->HWindow, IDC_TOOL_NEW), nullptr);
}

}  // namespace
