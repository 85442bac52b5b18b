// The tool bar: its window, the two button sets the frame installs, the
// commands its buttons send to the parent, and clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanesFixtures.h"
#include "ToolBar.h"

namespace {

using panestest::HostWindow;

// A button of a set: its id and the command it sends.
struct SetEntry {
  int buttonId;
  int commandId;
};

// The frame's sets: no file open, and files open.
const std::vector<SetEntry> kNoDocumentSet = {{101, 24330}, {103, 24329}};
const std::vector<SetEntry> kDocumentSet = {{101, 24330}, {104, 24333}, {103, 24329}, {105, 201},
                                            {106, 203},   {107, 204},   {109, 206}};

// A tool bar set up in a host, as the frame places it.
class ToolBarTest : public ::testing::Test {
 protected:
  ToolBarTest()
  {
    panestest::LoadKit();
    bar = new TToolBar(&host);
    panestest::Show(host);
  }

  void Install(const std::vector<SetEntry>& set)
  {
    bar->ClearButtons();
    for (const SetEntry& entry : set) bar->AddButton(entry.buttonId, entry.commandId);
  }

  // The button's rectangle in the bar's client coordinates.
  RECT ButtonRect(int buttonId)
  {
    RECT rect;
    HWND button = GetDlgItem(bar->HWindow, buttonId);
    GetWindowRect(button, &rect);
    MapWindowPoints(nullptr, bar->HWindow, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  // Presses and releases the left button over the middle of the button.
  void Click(int buttonId)
  {
    HWND button = GetDlgItem(bar->HWindow, buttonId);
    const LPARAM middle = MAKELPARAM(13, 10);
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
  const DWORD expected = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_GROUP | WS_TABSTOP;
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
      EXPECT_EQ(rect.left, static_cast<LONG>(i) * 26) << "button " << id;
      EXPECT_EQ(rect.top, -1) << "button " << id;
      EXPECT_EQ(rect.right - rect.left, 26) << "button " << id;
      EXPECT_EQ(rect.bottom - rect.top, 21) << "button " << id;
      char name[32];
      ::GetClassName(button, name, sizeof name);
      EXPECT_STREQ(name, "BorBtn");
      EXPECT_EQ(GetWindowTextLength(button), 0);
      EXPECT_EQ(GetWindowLong(button, GWL_STYLE) & 0xF, BS_DEFPUSHBUTTON);
      EXPECT_EQ(bar->FindButton(id)->HWindow, button);
    }
  }
}

TEST_F(ToolBarTest, GapLeavesRoomForOneButton)
{
  bar->AddButton(101, 24330);
  bar->AddButton(0, 0);
  bar->AddButton(103, 24329);
  EXPECT_EQ(bar->GetButtonCount(), 2);
  EXPECT_EQ(ButtonRect(103).left, 52);
}

TEST_F(ToolBarTest, ClickSendsTheButtonsCommandToTheParent)
{
  Install(kDocumentSet);
  for (const SetEntry& entry : kDocumentSet) {
    host.Commands.clear();
    Click(entry.buttonId);
    EXPECT_EQ(host.Commands, std::vector<int>{entry.commandId}) << "button " << entry.buttonId;
  }
}

TEST_F(ToolBarTest, OtherNotificationsAndUnknownButtonsSendNothing)
{
  Install(kNoDocumentSet);
  HWND open = GetDlgItem(bar->HWindow, 101);
  SendMessage(bar->HWindow, WM_COMMAND, MAKEWPARAM(101, BN_DOUBLECLICKED),
              reinterpret_cast<LPARAM>(open));
  SendMessage(bar->HWindow, WM_COMMAND, MAKEWPARAM(101, BN_SETFOCUS),
              reinterpret_cast<LPARAM>(open));
  SendMessage(bar->HWindow, WM_COMMAND, MAKEWPARAM(104, BN_CLICKED),
              reinterpret_cast<LPARAM>(open));
  EXPECT_TRUE(host.Commands.empty());
}

TEST_F(ToolBarTest, ClearButtonsDestroysEveryButtonAndStartsAgainAtTheLeft)
{
  bar->AddButton(0, 0);
  Install(kDocumentSet);
  std::vector<HWND> windows;
  for (const SetEntry& entry : kDocumentSet)
    windows.push_back(GetDlgItem(bar->HWindow, entry.buttonId));

  bar->AddButton(0, 0);
  bar->ClearButtons();
  EXPECT_EQ(bar->GetButtonCount(), 0);
  for (HWND window : windows) EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(bar->FindButton(101), nullptr);
  EXPECT_EQ(GetWindow(bar->HWindow, GW_CHILD), nullptr);

  // The gap went with the buttons.
  bar->AddButton(101, 24330);
  EXPECT_EQ(ButtonRect(101).left, 0);
  Click(101);
  EXPECT_EQ(host.Commands, std::vector<int>{24330});
}

TEST_F(ToolBarTest, PlaceMovesTheBarAroundTheRectangle)
{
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
  auto* bar = new TToolBar(&host);
  bar->AddButton(101, 24330);
  bar->AddButton(103, 24329);
  panestest::Show(host);
  EXPECT_NE(GetDlgItem(bar->HWindow, 101), nullptr);
  EXPECT_NE(GetDlgItem(bar->HWindow, 103), nullptr);
}

}  // namespace
