// The editor's two menus, item by item, the help texts of their popups and
// the accelerator table.
#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "EditorMenus.h"
#include "EditorModule.h"

namespace {

using vornel::test::EditorModule;
using vornel::test::FindCommand;
using vornel::test::FindPopupHelp;
using vornel::test::kCommands;
using vornel::test::kMenuWithFiles;
using vornel::test::kMenuWithoutFiles;
using vornel::test::MenuLayout;
using vornel::test::MenuPopup;

// Each test that loops over the layouts runs its checks once per layout: first the menu without
// files (resource 101), then the one with files (102).
const MenuLayout kMenus[] = {kMenuWithoutFiles, kMenuWithFiles};

// One menu item as ReadItem reports it. The defaults (empty text, type 0, id 0, no popup) are what
// a failed read yields.
struct MenuItem {
  std::string text;
  UINT type = 0;
  UINT id = 0;
  HMENU popup = nullptr;
};

// Reads the item at a zero-based position, since the TRUE argument selects by position rather than
// by command id. The text must fit the 128-byte buffer.
MenuItem ReadItem(HMENU menu, int position)
{
  char text[128] = "";
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
  info.dwTypeData = text;
  info.cch = sizeof text;
  // A failed read returns the default item, so the caller's checks on text, id or popup fail
  // instead of using unset fields.
  if (!GetMenuItemInfoA(menu, position, TRUE, &info))
    return {};
  return {text, info.fType, info.wID, info.hSubMenu};
}

// Loads a string from the editor's string table into a 128-byte buffer.
std::string LoadText(int id)
{
  char text[128] = "";
  LoadStringA(EditorModule(), id, text, sizeof text);
  return text;
}

class MenuTest : public testing::Test {
 protected:
  // A fatal failure here makes googletest skip the test body, so no test runs against a null
  // module.
  void SetUp() override { ASSERT_NE(EditorModule(), nullptr) << "VN2.EXE not loaded"; }
};

TEST_F(MenuTest, BothMenusHoldTheirPopupsItemsAndSeparators)
{
  for (const MenuLayout& layout : kMenus) {
    SCOPED_TRACE(layout.name);
    HMENU menu = LoadMenuA(EditorModule(), MAKEINTRESOURCEA(layout.resource));
    ASSERT_NE(menu, nullptr);
    // The bar holds exactly one item per popup of the layout, e.g. two (File, Help) for the menu
    // without files.
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(layout.popups.size()));
    for (size_t p = 0; p < layout.popups.size(); ++p) {
      const MenuPopup& popup = layout.popups[p];
      SCOPED_TRACE(popup.text);
      const MenuItem bar = ReadItem(menu, static_cast<int>(p));
      EXPECT_EQ(bar.text, popup.text);
      // Every top-level item must open a popup; the item counts below are read from that popup.
      ASSERT_NE(bar.popup, nullptr);
      ASSERT_EQ(GetMenuItemCount(bar.popup), static_cast<int>(popup.items.size()));
      for (size_t i = 0; i < popup.items.size(); ++i) {
        const MenuItem item = ReadItem(bar.popup, static_cast<int>(i));
        SCOPED_TRACE("item " + std::to_string(i));
        // An id of 0 in the layout marks a separator; only the separator bit is checked, not an id
        // or text.
        if (popup.items[i] == 0) {
          EXPECT_TRUE(item.type & MFT_SEPARATOR);
          continue;
        }
        // Ids are resolved through kCommands, so the menu text compared here is the same one the
        // string tests use. An id missing from that table ends the test.
        const auto* command = FindCommand(popup.items[i]);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(item.id, static_cast<UINT>(command->id));
        EXPECT_EQ(item.text, command->menuText);
        // Items inside a popup are plain commands; none of them opens a nested popup.
        EXPECT_EQ(item.popup, nullptr);
      }
    }
    DestroyMenu(menu);
  }
}

// Windows puts the flagged popup and every popup after it at the right end
// of the menu bar.
TEST_F(MenuTest, HelpAndWindowStandAtTheRightEndOfTheBar)
{
  for (const MenuLayout& layout : kMenus) {
    SCOPED_TRACE(layout.name);
    HMENU menu = LoadMenuA(EditorModule(), MAKEINTRESOURCEA(layout.resource));
    ASSERT_NE(menu, nullptr);
    int firstFlagged = -1;
    // Scans left to right and stops at the first item with MFT_RIGHTJUSTIFY; the value stays -1
    // when no item has it. For the menu with files, &Window at index 6 must be the first.
    for (int p = 0; p < GetMenuItemCount(menu) && firstFlagged < 0; ++p) {
      if (ReadItem(menu, p).type & MFT_RIGHTJUSTIFY)
        firstFlagged = p;
    }
    EXPECT_EQ(firstFlagged, layout.firstRightAligned);
    DestroyMenu(menu);
  }
}

TEST_F(MenuTest, EveryCommandStandsInAMenu)
{
  // Union of the item ids of both layouts; separators add 0, which no command uses. E.g. 24340
  // (E&xit with files) comes only from the second layout, and 101 only from the first.
  std::set<int> placed;
  for (const MenuLayout& layout : kMenus) {
    for (const MenuPopup& popup : layout.popups)
      placed.insert(popup.items.begin(), popup.items.end());
  }
  for (const auto& command : kCommands)
    EXPECT_TRUE(placed.count(command.id)) << command.id << " " << command.menuText;
}

TEST_F(MenuTest, EveryPopupHasTheHelpTextOfItsFirstItem)
{
  for (const MenuLayout& layout : kMenus) {
    for (const MenuPopup& popup : layout.popups) {
      SCOPED_TRACE(std::string(layout.name) + ", " + popup.text);
      // The popup's help is found by its first item, e.g. 24329 for &File in both layouts, which
      // maps to string 108. The popup's item list must not be empty.
      const auto* help = FindPopupHelp(popup.items.front());
      ASSERT_NE(help, nullptr);
      EXPECT_EQ(LoadText(help->string), help->text);
    }
  }
}

// One expected entry of the accelerator table; name only labels the trace.
struct Accelerator {
  const char* name;
  BYTE flags;
  WORD key;
  WORD command;
};

// The menu texts of Copy and Paste name each other's keys; these bindings are
// the ones the table holds.
const Accelerator kAccelerators[] = {
    {"Shift+Delete", FVIRTKEY | FSHIFT, VK_DELETE, 24320},
    {"Shift+Insert", FVIRTKEY | FSHIFT, VK_INSERT, 24322},
    {"Ctrl+Insert", FVIRTKEY | FCONTROL, VK_INSERT, 24321},
    {"F1", FVIRTKEY, VK_F1, 901},
    {"Ctrl+Z", FVIRTKEY | FCONTROL, 'Z', 160},
    {"Alt+Backspace", FVIRTKEY | FALT, VK_BACK, 160},
    {"Ctrl+Y", FVIRTKEY | FCONTROL, 'Y', 161},
    {"Ctrl+Shift+Z", FVIRTKEY | FCONTROL | FSHIFT, 'Z', 161},
};

TEST_F(MenuTest, AcceleratorTableBindsItsKeys)
{
  // Accelerator table resource 101 of the editor.
  HACCEL table = LoadAcceleratorsA(EditorModule(), MAKEINTRESOURCEA(101));
  ASSERT_NE(table, nullptr);
  // With a null buffer the call returns the number of entries, which must equal the 8 listed
  // above.
  const int count = CopyAcceleratorTableA(table, nullptr, 0);
  ASSERT_EQ(count, static_cast<int>(std::size(kAccelerators)));
  std::vector<ACCEL> entries(count);
  CopyAcceleratorTableA(table, entries.data(), count);
  // Entries are compared in table order, so reordering kAccelerators or the resource fails the
  // test even when the same keys stay bound.
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(kAccelerators[i].name);
    // Bit 0x80 is masked off, so only the FVIRTKEY, FSHIFT, FCONTROL and FALT bits are compared.
    EXPECT_EQ(entries[i].fVirt & ~0x80, kAccelerators[i].flags);
    EXPECT_EQ(entries[i].key, kAccelerators[i].key);
    EXPECT_EQ(entries[i].cmd, kAccelerators[i].command);
  }
  DestroyAcceleratorTable(table);
}

}  // namespace
