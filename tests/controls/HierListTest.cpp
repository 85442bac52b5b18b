// The hierarchical list box window: expanding by double click with its
// notifications, the indent and the pictures by pixels, sorting, searching,
// the current item made visible, integral height, the keyboard search,
// multiple selection, owner draw, a random storm and a picture to look at.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "HierList.h"
#include "MessageStorm.h"
#include "RecordingParent.h"
#include "WindowPixels.h"
#include "WindowShot.h"
#include "Zeltcc.h"

namespace {

using vornel::test::Command;
using vornel::test::Notification;
using vornel::test::RecordingParent;
using vornel::test::WindowPixels;

constexpr int kId = 130;
// Pixel positions in the tests are derived from this height: row r spans r × 16 to r × 16 + 15.
constexpr int kRowHeight = 16;
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A font whose "A" is 16 pixels high, so that rows are 16 pixels.
HFONT RowFont()
{
  return CreateFont(kRowHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    VARIABLE_PITCH | FF_SWISS, "Arial");
}

// Mouse messages carry client coordinates with x in the low word and y in the high word.
LPARAM At(int x, int y)
{
  return MAKELPARAM(x, y);
}

class HierListTest : public testing::Test {
 protected:
  // Every test first checks the library's version answer, so no window is made when the answer
  // differs.
  void SetUp() override { ASSERT_EQ(GETZELTVERSION(), 0x0100); }
  void TearDown() override
  {
    // The list is destroyed before the font it was given with WM_SETFONT is deleted.
    if (list)
      DestroyWindow(list);
    DeleteObject(font);
  }

  // A list of `rows` rows of 16 pixels.
  void Create(DWORD style, int rows = 8)
  {
    // The list is sized again after the font is set, so its integral height is rounded with rows
    // of this font rather than the default font.
    list = parent.CreateChild(kHierListClassName, style, kId, 10, 10, 200, rows * kRowHeight);
    ASSERT_NE(list, nullptr);
    SendMessage(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    SetWindowPos(list, nullptr, 0, 0, 200, rows * kRowHeight, SWP_NOMOVE | SWP_NOZORDER);
  }

  // Adds a text item under the item (level, index), or a root item for
  // level 0; its index.
  int Add(const char* text, uint16_t level = 0, uint16_t index = 0)
  {
    // The level and index name the parent item. The answer is the new item's index within its own
    // level, which keeps insertion order even in a sorted level.
    HierAddItem add{level, index, {}};
    add.Item.Text = text;
    return static_cast<int>(SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&add)));
  }

  // With both parameters 0, HLM_GETCHILD answers the id of the root level. ChildOf passes an
  // item's index in wParam and its level in lParam, and answers 0 when the item has no sub-items.
  uint16_t Root() const { return static_cast<uint16_t>(SendMessage(list, HLM_GETCHILD, 0, 0)); }
  uint16_t ChildOf(uint16_t level, int index) const
  {
    return static_cast<uint16_t>(SendMessage(list, HLM_GETCHILD, index, level));
  }

  // The row rectangle of an item, or none when it isn't shown.
  std::optional<HierItemRect> RectOf(uint16_t level, uint16_t index) const
  {
    // The rectangle names its item by its first two fields. LB_GETITEMRECT answers 0 and fills in
    // the rest only for an item that is on a shown row.
    HierItemRect rect{level, index, 0, 0, 0, 0, 0};
    if (SendMessage(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect)) != 0)
      return std::nullopt;
    return rect;
  }

  // The high end of the range equals the shown rows minus the rows the window holds. For example,
  // two rows in a window of one row give 1.
  int ScrollMaximum() const
  {
    int low = 0;
    int high = 0;
    GetScrollRange(list, SB_VERT, &low, &high);
    return high;
  }

  void DoubleClickRow(int row)
  {
    // The click point is 30 pixels in, at the middle of the row. The four messages come in the
    // order the system delivers for a double click.
    const LPARAM at = At(30, row * kRowHeight + kRowHeight / 2);
    SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessage(list, WM_LBUTTONUP, 0, at);
    SendMessage(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessage(list, WM_LBUTTONUP, 0, at);
  }

  // The codes come in the order the parent received them, and only from WM_COMMAND sent by this
  // list.
  std::vector<WORD> Codes() const
  {
    std::vector<WORD> codes;
    for (const Notification& n : parent.Notifications()) {
      if (n.message == WM_COMMAND && n.control == list)
        codes.push_back(n.high);
    }
    return codes;
  }

  // Whether the picture drawn for a row at the given depth is black at
  // (x, y) of the 16 × 16 picture.
  bool PictureIsBlackAt(int row, int depth, int x, int y) const
  {
    // Pending invalidation is painted first so that the pixels are current. The picture starts 4
    // pixels in and moves 16 pixels per depth, so depth 1 with (3, 1) on row 1 reads pixel (23,
    // 17).
    UpdateWindow(list);
    const WindowPixels shown(list);
    return shown.At(depth * 16 + 4 + x, row * kRowHeight + y) == kBlack;
  }

  RecordingParent parent;
  HFONT font = RowFont();
  HWND list = nullptr;
};

TEST_F(HierListTest, DoubleClickExpandsTheFirstItemAndShowsItsSubItemIndented)
{
  Create(WS_VSCROLL | HLBS_FOLDERBITMAPS, 1);
  Add("One");
  Add("Two");
  Add("Under one", Root(), 0);
  const uint16_t sub = ChildOf(Root(), 0);
  EXPECT_EQ(ScrollMaximum(), 1) << "two rows visible in a list of one row";
  SetFocus(list);
  parent.Clear();

  // The list is made three rows tall so that the expanded sub-item's row lies inside the client
  // area when its pixels are read.
  SetWindowPos(list, nullptr, 0, 0, 200, 3 * kRowHeight, SWP_NOMOVE | SWP_NOZORDER);
  DoubleClickRow(0);
  // The button down makes row 0 current (LBN_SELCHANGE). The double click then expands the item
  // before LBN_DBLCLK is sent.
  EXPECT_EQ(Codes(), (std::vector<WORD>{LBN_SELCHANGE, HLN_EXPANDED, LBN_DBLCLK}));
  const auto rect = RectOf(sub, 0);
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->Top, kRowHeight);
  EXPECT_EQ(rect->Depth, 1);
  // The page of an item without sub-items has its outline at (3, 1): 16
  // pixels further right on the sub-item's row.
  EXPECT_TRUE(PictureIsBlackAt(1, 1, 3, 1));
  // The same point one depth to the left is not black, so the picture moved with the depth.
  EXPECT_FALSE(PictureIsBlackAt(1, 0, 3, 1));
  SetWindowPos(list, nullptr, 0, 0, 200, kRowHeight, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(ScrollMaximum(), 2) << "three rows visible";

  parent.Clear();
  DoubleClickRow(0);
  // Row 0 is already current, so the second double click sends no LBN_SELCHANGE.
  EXPECT_EQ(Codes(), (std::vector<WORD>{HLN_COLLAPSED, LBN_DBLCLK}));
  EXPECT_EQ(ScrollMaximum(), 1);
  EXPECT_FALSE(RectOf(sub, 0));
}

TEST_F(HierListTest, SortedLevelShowsAlphaFirstAndKeepsTheIndexes)
{
  Create(HLBS_SORT);
  // "beta" keeps index 0 and "Alpha" index 1. The sort changes only which row each one is shown
  // on.
  EXPECT_EQ(Add("beta"), 0);
  EXPECT_EQ(Add("Alpha"), 1);
  EXPECT_EQ(RectOf(Root(), 1)->Top, 0);
  EXPECT_EQ(RectOf(Root(), 0)->Top, kRowHeight);
  char text[16] = {};
  HierGetText get{0, 1, text};
  // LB_GETTEXT answers the text's length, here the 5 letters of "Alpha".
  EXPECT_EQ(SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&get)), 5);
  EXPECT_STREQ(text, "Alpha");
}

TEST_F(HierListTest, FindStringMatchesTheBeginningAndFindStringExactTheWholeText)
{
  Create(HLBS_SORT);
  Add("beta");
  Add("Alpha");
  const struct {
    UINT message;
    LRESULT result;
    uint16_t index;
  } cases[] = {{LB_FINDSTRING, 0, 1}, {LB_FINDSTRINGEXACT, LB_ERR, 0xFFFF}};
  for (const auto& c : cases) {
    // The search starts at index 0xFFFF in the root level. The index of the match is written back
    // into StartIndex, and the message answers 0 on success.
    HierFind find{0, 0xFFFF, {}};
    // "al" is only the beginning of "Alpha", so LB_FINDSTRING matches it with the case ignored,
    // while LB_FINDSTRINGEXACT finds nothing and leaves StartIndex at 0xFFFF.
    find.Item.Text = "al";
    EXPECT_EQ(SendMessage(list, c.message, 0, reinterpret_cast<LPARAM>(&find)), c.result)
        << c.message;
    EXPECT_EQ(find.StartIndex, c.index) << c.message;
  }
}

TEST_F(HierListTest, SetCurSelOnAHiddenSubItemExpandsItsParentAndScrollsItIntoView)
{
  Create(WS_VSCROLL | HLBS_FOLDERBITMAPS, 3);
  for (int i = 0; i < 10; ++i) Add(("Item " + std::to_string(i)).c_str());
  Add("Deep", Root(), 9);
  const uint16_t sub = ChildOf(Root(), 9);
  parent.Clear();
  // LB_SETCURSEL takes the index in wParam and the level in lParam. Item 9 is collapsed, so the
  // list expands it, and with three rows it must also scroll.
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 0, sub), 0);
  EXPECT_EQ(Codes(), std::vector<WORD>{HLN_EXPANDED});
  EXPECT_TRUE(RectOf(sub, 0));
  uint16_t level = 0;
  // With a pointer in lParam, LB_GETCURSEL also writes the current item's level there.
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, reinterpret_cast<LPARAM>(&level)), 0);
  EXPECT_EQ(level, sub);
  EXPECT_EQ(SendMessage(list, LB_GETSEL, 0, sub), 1);
}

TEST_F(HierListTest, DeletingTheOnlySubItemShowsTheItemWithoutSubItems)
{
  Create(HLBS_FOLDERBITMAPS);
  Add("Folder");
  Add("Only", Root(), 0);
  SendMessage(list, HLM_EXPAND, 0, MAKELPARAM(0, 0));
  EXPECT_FALSE(PictureIsBlackAt(0, 0, 3, 1)) << "an open folder";
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, ChildOf(Root(), 0)), 0);
  // Once the last sub-item is gone, the item has no child level, so ChildOf answers 0.
  EXPECT_EQ(ChildOf(Root(), 0), 0);
  EXPECT_TRUE(PictureIsBlackAt(0, 0, 3, 1)) << "a page";
  EXPECT_FALSE(RectOf(Root(), 1));
}

// A one-pixel border on each side leaves 98 of 100 pixels. That is rounded down to 96, which is 6
// rows, and adding the border back gives 98.
TEST_F(HierListTest, HeightIsRoundedDownToWholeRowsPlusTheBorder)
{
  Create(WS_BORDER);
  SetWindowPos(list, nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
  RECT r;
  GetWindowRect(list, &r);
  EXPECT_EQ(r.bottom - r.top, 98);
  EXPECT_EQ(r.right - r.left, 200);
}

// A dialog turns a list's border into an edge two pixels wide; the rows
// are still rounded within the client area.
TEST_F(HierListTest, HeightIsRoundedDownToWholeRowsPlusAnEdge)
{
  // A client edge takes 2 pixels on each side. 110 − 4 = 106 is rounded down to 96, so the window
  // becomes 100 and its client area 96.
  Create(0);
  SetWindowLong(list, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
  SetWindowPos(list, nullptr, 0, 0, 200, 110, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  RECT r;
  GetWindowRect(list, &r);
  EXPECT_EQ(r.bottom - r.top, 100);
  GetClientRect(list, &r);
  EXPECT_EQ(r.bottom, 96);
}

TEST_F(HierListTest, NoIntegralHeightKeepsTheHeight)
{
  Create(WS_BORDER | HLBS_NOINTEGRALHEIGHT);
  SetWindowPos(list, nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
  RECT r;
  GetWindowRect(list, &r);
  EXPECT_EQ(r.bottom - r.top, 100);
}

TEST_F(HierListTest, LetterAndDigitKeysSelectTheFirstItemBeginningWithThem)
{
  Create(0);
  Add("Apple");
  Add("Pear");
  Add("under", Root(), 1);
  Add("5 apples", ChildOf(Root(), 1), 0);
  const struct {
    WPARAM key;
    uint16_t level;  // 0: the root level
    int index;
  } cases[] = {{'P', 0, 1}, {VK_NUMPAD5, 2, 0}, {'5', 2, 0}, {'U', 1, 0}, {'A', 0, 0}};
  // These map the depths used in the cases to level ids: the root, the sub-items of "Pear", and
  // the sub-items of "under".
  const uint16_t levels[] = {Root(), ChildOf(Root(), 1), ChildOf(ChildOf(Root(), 1), 0)};
  for (const auto& c : cases) {
    SendMessage(list, WM_KEYDOWN, c.key, 0);
    uint16_t level = 0;
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, reinterpret_cast<LPARAM>(&level)), c.index)
        << c.key;
    EXPECT_EQ(level, levels[c.level]) << c.key;
  }
}

TEST_F(HierListTest, UpAndDownKeysWalkTheVisibleRows)
{
  Create(0);
  Add("One");
  Add("Two");
  Add("Under one", Root(), 0);
  SendMessage(list, HLM_EXPAND, 0, MAKELPARAM(0, 0));
  const uint16_t sub = ChildOf(Root(), 0);
  const struct {
    WPARAM key;
    uint16_t level;
    int index;
  } steps[] = {{VK_DOWN, Root(), 0}, {VK_DOWN, sub, 0}, {VK_DOWN, Root(), 1},
               {VK_DOWN, Root(), 1}, {VK_UP, sub, 0},   {VK_UP, Root(), 0}};
  for (const auto& s : steps) {
    SendMessage(list, WM_KEYDOWN, s.key, 0);
    uint16_t level = 0;
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, reinterpret_cast<LPARAM>(&level)), s.index);
    EXPECT_EQ(level, s.level);
  }
}

TEST_F(HierListTest, MultipleSelectionCountsTheWholeTreeAndStoresPairsUpToTheMaximum)
{
  Create(HLBS_MULTIPLESEL);
  Add("Root");
  Add("Other");
  Add("First", Root(), 0);
  Add("Second", Root(), 0);
  const uint16_t sub = ChildOf(Root(), 0);
  // LB_SETSEL takes the index in the low word and the level in the high word. Index 0xFFFF selects
  // every item of the level, so the two sub-items and root item 0 make 3.
  SendMessage(list, LB_SETSEL, TRUE, MAKELPARAM(0, 0));
  SendMessage(list, LB_SETSEL, TRUE, MAKELPARAM(0xFFFF, sub));
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 3);
  const struct {
    WPARAM maximum;
    LRESULT stored;
  } cases[] = {{10, 3}, {2, 2}};
  for (const auto& c : cases) {
    HierItemName pairs[10] = {};
    // At most wParam pairs are written, in tree order, and the answer is the count stored. With a
    // maximum of 2, the third pair stays zeroed.
    EXPECT_EQ(SendMessage(list, LB_GETSELITEMS, c.maximum, reinterpret_cast<LPARAM>(pairs)),
              c.stored);
    const HierItemName expected[] = {{Root(), 0}, {sub, 0}, {sub, 1}};
    for (LRESULT k = 0; k < c.stored; ++k) {
      EXPECT_EQ(pairs[k].Level, expected[k].Level) << c.maximum << " pair " << k;
      EXPECT_EQ(pairs[k].Index, expected[k].Index) << c.maximum << " pair " << k;
    }
    EXPECT_EQ(pairs[c.stored].Level, 0) << "nothing past the maximum";
  }
}

TEST_F(HierListTest, SelectionCountsNeedMultipleSelection)
{
  Create(0);
  Add("One");
  // Without HLBS_MULTIPLESEL, the selection count and range messages answer LB_ERR, and so does
  // LB_SETCURSEL with −1.
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 1)), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0), LB_ERR);
}

TEST_F(HierListTest, ClickAndDragChangeTheCurrentItem)
{
  Create(0);
  Add("One");
  Add("Two");
  parent.Clear();
  // Pressing on row 0 and dragging to row 1 makes each row current in turn, so there are two
  // LBN_SELCHANGE codes. The move after the release has no button down and changes nothing.
  SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, At(30, 4));
  SendMessage(list, WM_MOUSEMOVE, MK_LBUTTON, At(30, kRowHeight + 4));
  SendMessage(list, WM_LBUTTONUP, 0, At(30, kRowHeight + 4));
  SendMessage(list, WM_MOUSEMOVE, 0, At(30, 4));
  const std::vector<WORD> codes = Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), LBN_SELCHANGE), 2);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessage(list, LB_GETSEL, 0, 0), 0);
}

TEST_F(HierListTest, DataItemsCarryTheirValue)
{
  Create(HLBS_OWNERDRAWFIXED);
  HierAddItem add{0, 0, {}};
  // Without HLBS_HASSTRINGS, the item keeps the Data value instead of a text.
  add.Item.Data = 0xCAFE;
  ASSERT_EQ(SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&add)), 0);
  EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 0, 0), 0xCAFE);
  HierItemData set{0, 0, 7};
  // LB_SETITEMDATA answers the value it stored, and LB_FINDSTRINGEXACT then matches items by data.
  EXPECT_EQ(SendMessage(list, LB_SETITEMDATA, 0, reinterpret_cast<LPARAM>(&set)), 7);
  HierFind find{0, 0xFFFF, {}};
  find.Item.Data = 7;
  EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>(&find)), 0);
  // Index 5 names no item of a level with one item, so its text length is LB_ERR.
  HierGetText get{0, 5, nullptr};
  EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 0, reinterpret_cast<LPARAM>(&get)), LB_ERR);
}

// What the parent is asked for under owner draw: it answers WM_MEASUREITEM
// with 10 + 5 × index pixels and orders data items from the largest down.
struct OwnerDrawParent {
  // Copies of each request are recorded as received. For a measure request, the copy is taken
  // before the height is filled in.
  std::vector<HierMeasureItem> measured;
  std::vector<HierDrawItem> drawn;
  std::vector<std::string> drawnTexts;
  WNDPROC previous = nullptr;

  static OwnerDrawParent*& Current()
  {
    // A window procedure gets no object, so the fixture publishes its parent here for the time
    // between SetUp and TearDown.
    static OwnerDrawParent* current = nullptr;
    return current;
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
  {
    OwnerDrawParent& self = *Current();
    switch (message) {
      case WM_MEASUREITEM: {
        auto& measure = *reinterpret_cast<HierMeasureItem*>(lParam);
        self.measured.push_back(measure);
        // For example, index 0 gets 10 pixels and index 1 gets 15.
        measure.Height = static_cast<uint16_t>(10 + 5 * measure.Index);
        return TRUE;
      }
      case WM_DRAWITEM: {
        const auto& draw = *reinterpret_cast<const HierDrawItem*>(lParam);
        self.drawn.push_back(draw);
        // Under HLBS_HASSTRINGS, the Data of a draw request is read as the item's text.
        self.drawnTexts.emplace_back(reinterpret_cast<const char*>(draw.Data));
        return TRUE;
      }
      case WM_COMPAREITEM: {
        const auto& compare = *reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam);
        // The answer is −1 when the first value is larger and 1 when it is smaller, so larger
        // values come first.
        return compare.itemData1 > compare.itemData2 ? -1 : (compare.itemData1 < compare.itemData2);
      }
      default:
        // Every other message goes on to the recording parent's own procedure, so its
        // notifications are still recorded.
        return CallWindowProc(self.previous, window, message, wParam, lParam);
    }
  }
};

class HierListOwnerDrawTest : public HierListTest {
 protected:
  void SetUp() override
  {
    HierListTest::SetUp();
    // Current is set before the procedure is swapped in, so the first message it handles already
    // finds the parent.
    OwnerDrawParent::Current() = &owner;
    owner.previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        parent.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OwnerDrawParent::Procedure)));
  }
  void TearDown() override
  {
    // The list is destroyed while this procedure and Current are still in place, so messages the
    // list sends on its way out are still handled.
    HierListTest::TearDown();
    SetWindowLongPtr(parent.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(owner.previous));
    OwnerDrawParent::Current() = nullptr;
  }

  OwnerDrawParent owner;
};

TEST_F(HierListOwnerDrawTest, VariableHeightsComeFromTheParentWhichDrawsEachRow)
{
  Create(HLBS_OWNERDRAWVARIABLE | HLBS_HASSTRINGS);
  // At creation, the parent is asked once with a width of 0. Each added item then adds one more
  // request, four in all.
  ASSERT_EQ(owner.measured.size(), 1u) << "asked once at creation";
  EXPECT_EQ(owner.measured[0].Width, 0) << "no width at creation";
  Add("a");
  Add("b");
  Add("c", Root(), 1);
  ASSERT_EQ(owner.measured.size(), 4u);
  EXPECT_EQ(owner.measured[3].Level, ChildOf(Root(), 1));
  EXPECT_EQ(owner.measured[3].Depth, 1);
  EXPECT_EQ(owner.measured[3].Width, 200);
  SendMessage(list, HLM_EXPAND, 0, MAKELPARAM(0, 1));
  // Root item 0 is 10 pixels and item 1 is 15, so item 1 spans 10 to 25. Its sub-item, index 0, is
  // 10 pixels from 25 to 35.
  EXPECT_EQ(RectOf(Root(), 1)->Top, 10);
  EXPECT_EQ(RectOf(Root(), 1)->Bottom, 25);
  EXPECT_EQ(RectOf(ChildOf(Root(), 1), 0)->Top, 25);
  const HierItemName second{0, 1};
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, reinterpret_cast<LPARAM>(&second)), 15);
  owner.drawn.clear();
  owner.drawnTexts.clear();
  InvalidateRect(list, nullptr, FALSE);
  UpdateWindow(list);
  EXPECT_EQ(owner.drawnTexts, (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_EQ(owner.drawn.size(), 3u);
  EXPECT_EQ(owner.drawn[2].Depth, 1);
  EXPECT_EQ(owner.drawn[2].Rect.top, 25);
  EXPECT_EQ(owner.drawn[2].Rect.bottom, 35);
}

TEST_F(HierListOwnerDrawTest, SortedDataItemsAreOrderedByTheParent)
{
  Create(HLBS_OWNERDRAWFIXED | HLBS_SORT);
  for (uint32_t value : {1u, 3u, 2u}) {
    HierAddItem add{0, 0, {}};
    add.Item.Data = value;
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&add));
  }
  // Data 1, 3 and 2 get indexes 0, 1 and 2. With larger values first, index 1 is shown on row 0,
  // index 2 on row 1 and index 0 on row 2.
  EXPECT_EQ(RectOf(Root(), 1)->Top, 0) << "3 first";
  EXPECT_EQ(RectOf(Root(), 2)->Top, kRowHeight);
  EXPECT_EQ(RectOf(Root(), 0)->Top, 2 * kRowHeight);
}

TEST_F(HierListTest, TabMovesTheFocusToTheNextTabStop)
{
  Create(WS_TABSTOP);
  HWND next = parent.CreateChild("BUTTON", WS_TABSTOP, kId + 1, 10, 200, 80, 24);
  // The parent is brought to the foreground first, so that SetFocus takes effect and the list
  // starts with the focus.
  SetForegroundWindow(parent.Window());
  SetFocus(list);
  ASSERT_EQ(GetFocus(), list);
  SendMessage(list, WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(GetFocus(), next);
}

// 100 000 items in five levels, ten under each item: filled, every item
// expanded, scrolled to the end, searched, a deep item made current, and
// all collapsed again.
TEST_F(HierListTest, HundredThousandItemsInFiveLevels)
{
  constexpr size_t kItems = 100000;
  constexpr int kRows = 8;
  Create(WS_VSCROLL | HLBS_FOLDERBITMAPS, kRows);
  // Parents are taken first in, first out, so the tree fills one level at a time. With 10 + 100 +
  // 1000 + 10 000 items in the first four levels, the last 88 890 go into the fifth.
  std::deque<HierItemName> parents{{0, 0}};  // {0, 0}: the root level
  std::vector<HierItemName> added;
  while (added.size() < kItems) {
    const HierItemName parent = parents.front();
    parents.pop_front();
    for (int k = 0; k < 10 && added.size() < kItems; ++k) {
      const std::string text = "Item " + std::to_string(added.size());
      const int index = Add(text.c_str(), parent.Level, parent.Index);
      ASSERT_GE(index, 0);
      // A root item's level is the root level; any other item's level is the child level of its
      // parent.
      const uint16_t level = parent.Level ? ChildOf(parent.Level, parent.Index) : Root();
      added.push_back({level, static_cast<uint16_t>(index)});
      parents.push_back(added.back());
    }
  }
  for (const HierItemName& item : added)
    SendMessage(list, HLM_EXPAND, 0, MAKELPARAM(item.Level, item.Index));
  // With every item expanded, all 100 000 rows are shown and 8 fit in the window.
  EXPECT_EQ(ScrollMaximum(), kItems - kRows);

  SendMessage(list, WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  HierItemName first{};
  // LB_GETTOPINDEX answers the top row's number and writes the name of the item on it through
  // lParam.
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, reinterpret_cast<LPARAM>(&first)), kItems - kRows);
  EXPECT_TRUE(RectOf(first.Level, first.Index));
  SendMessage(list, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), kItems - kRows) << "the last row is shown";

  HierFind find{0, 0xFFFF, {}};
  find.Item.Text = "Item 99999";
  // With wParam 1, the search reaches the last item added, in the fifth level, and returns its
  // level and index in find.
  ASSERT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, 1, reinterpret_cast<LPARAM>(&find)), 0);
  EXPECT_EQ(find.Level, added.back().Level);
  EXPECT_EQ(find.StartIndex, added.back().Index);

  SendMessage(list, HLM_COLLAPSEALL, 0, 0);
  // After collapsing, only the 10 root rows remain, so the maximum is 2.
  EXPECT_EQ(ScrollMaximum(), 10 - kRows);
  // Item 50 000 comes after the first 11 110, so it lies in the fifth level under four collapsed
  // ancestors, each of which sends HLN_EXPANDED.
  const HierItemName deep = added[kItems / 2];
  parent.Clear();
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, deep.Index, deep.Level), 0);
  EXPECT_EQ(Codes().size(), 4u) << "four collapsed ancestors expanded";
  EXPECT_TRUE(RectOf(deep.Level, deep.Index));
}

TEST_F(HierListTest, StormOfRandomMessages)
{
  Create(WS_VSCROLL | HLBS_FOLDERBITMAPS, 1);
  vornel::test::RunMessageStorm(
      list, {2026, 2000, [this](HWND control, std::mt19937& random) {
               // The choices are 0, the root level, the child level of one of the first four root
               // items (0 when it has none), or a number below 8 that may name no level at all.
               const uint16_t levels[] = {0, Root(), ChildOf(Root(), random() % 4),
                                          static_cast<uint16_t>(random() % 8)};
               const uint16_t level = levels[random() % 4];
               const uint16_t index = static_cast<uint16_t>(random() % 5);
               switch (random() % 10) {
                 case 0:
                 case 1:
                 case 2:
                   Add("Storm", level, index);
                   break;
                 case 3:
                   SendMessage(control, LB_DELETESTRING, index, level);
                   break;
                 case 4:
                   SendMessage(control, HLM_EXPAND, 0, MAKELPARAM(level, index));
                   break;
                 case 5:
                   SendMessage(control, HLM_COLLAPSE, 0, MAKELPARAM(level, index));
                   break;
                 case 6:
                   SendMessage(control, LB_SETCURSEL, index, level);
                   break;
                 case 7:
                   // A double click at a height from 0 to 19 pixels lands on the first row or just
                   // below it.
                   SendMessage(control, WM_LBUTTONDBLCLK, MK_LBUTTON, At(10, random() % 20));
                   break;
                 case 8:
                   SendMessage(control, WM_KEYDOWN, "AS5\x26\x28\x21\x22"[random() % 7], 0);
                   break;
                 case 9:
                   // The scroll code is 0 to 8 and the position 0 to 39.
                   SendMessage(control, WM_VSCROLL, MAKEWPARAM(random() % 9, random() % 40), 0);
                   break;
               }
             }});
  ASSERT_TRUE(IsWindow(list));
  // One more item guarantees the list is not empty. With one row shown, each line down moves
  // exactly one row.
  Add("After");
  SetWindowPos(list, nullptr, 0, 0, 200, kRowHeight, SWP_NOMOVE | SWP_NOZORDER);
  // One row at a time from the top: every row up to the scroll range's end
  // shows an item, and the list goes no further.
  SendMessage(list, WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
  // When the scroll maximum is M, there are M + 1 top positions to walk through.
  const int rows = ScrollMaximum() + 1;
  for (int row = 0; row < rows; ++row) {
    HierItemName first{};
    ASSERT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, reinterpret_cast<LPARAM>(&first)), row);
    ASSERT_TRUE(RectOf(first.Level, first.Index)) << "row " << row;
    SendMessage(list, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  }
  // A line down at the last position must not move the top any further.
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), rows - 1);
}

// A three-level tree with folder pictures, partly expanded, with a multiple
// selection, saved for a person to look at.
TEST_F(HierListTest, PictureOfAThreeLevelTree)
{
  Create(WS_BORDER | WS_VSCROLL | HLBS_FOLDERBITMAPS | HLBS_MULTIPLESEL | HLBS_SORT, 12);
  Add("Sounds");
  Add("Effects");
  Add("Read me");
  Add("Voices", Root(), 0);
  Add("Birds", Root(), 0);
  Add("Drums", Root(), 0);
  // The sub-items keep their insertion indexes in the sorted level.
  const uint16_t sounds = ChildOf(Root(), 0);  // Voices 0, Birds 1, Drums 2
  Add("Hello.wav", sounds, 0);
  Add("Goodbye.wav", sounds, 0);
  // Hello.wav is index 0 and Goodbye.wav index 1 under Voices. Robin.voc goes under Birds and Echo
  // under Effects.
  const uint16_t voices = ChildOf(sounds, 0);
  Add("Echo", Root(), 1);
  Add("Robin.voc", sounds, 1);
  SendMessage(list, HLM_EXPAND, 0, MAKELPARAM(0, 0));
  SendMessage(list, HLM_EXPAND, 0, MAKELPARAM(sounds, 0));
  // These select Hello.wav, Drums and "Read me", three items on three different levels.
  SendMessage(list, LB_SETSEL, TRUE, MAKELPARAM(0, voices));
  SendMessage(list, LB_SETSEL, TRUE, MAKELPARAM(2, sounds));
  SendMessage(list, LB_SETSEL, TRUE, MAKELPARAM(2, 0));
  SetFocus(list);
  UpdateWindow(parent.Window());
  // The shot is for a person to judge; the test itself checks only the count.
  vornel::test::SaveWindowShot(parent.Window(), "hierarchical-list");
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 3);
}

// Heights the rows cannot take are refused and change nothing; the list
// goes on scrolling, sizing and painting with the height it has.
TEST_F(HierListTest, ItemHeightsBelow1OrAbove255AreRefused)
{
  Create(WS_VSCROLL, 4);
  for (int i = 0; i < 10; ++i) Add("Row");
  const struct {
    WPARAM height;
    LRESULT result;
    LRESULT heightAfter;
  } cases[] = {{65536, LB_ERR, kRowHeight},
               {256, LB_ERR, kRowHeight},
               {0, LB_ERR, kRowHeight},
               {255, 255, 255},
               {1, 1, 1},
               {65536 + 16, LB_ERR, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(SendMessage(list, LB_SETITEMHEIGHT, c.height, 0), c.result) << c.height;
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), c.heightAfter) << c.height;
    // After each request, the list is refreshed, scrolled, resized to 4 rows plus 5 pixels and
    // painted, so every path runs with the height it kept.
    SendMessage(list, HLM_REFRESH, 0, 0);
    SendMessage(list, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    SetWindowPos(list, nullptr, 0, 0, 200, 4 * kRowHeight + 5, SWP_NOMOVE | SWP_NOZORDER);
    UpdateWindow(list);
  }
  EXPECT_TRUE(IsWindow(list));
}

// The tracking positions the scroll bar had whenever the list was told of a
// thumb drag (SB_THUMBTRACK).
struct ThumbTracking {
  HWND list = nullptr;
  std::vector<int> positions;

  static ThumbTracking*& Current()
  {
    static ThumbTracking* current = nullptr;
    return current;
  }

  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
  {
    // A WH_CALLWNDPROC hook sees each message before the list's procedure does, so the scroll
    // bar's tracking position is read while the drag is still going on.
    const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    ThumbTracking* self = Current();
    if (code == HC_ACTION && self && call.hwnd == self->list && call.message == WM_VSCROLL &&
        LOWORD(call.wParam) == SB_THUMBTRACK) {
      SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
      GetScrollInfo(call.hwnd, SB_VERT, &info);
      // nTrackPos is a full int, unlike the 16-bit position in the message's wParam.
      self->positions.push_back(info.nTrackPos);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
};

// 100 002 rows, each item's text naming its row: the thumb dragged to about
// row 70 000 makes the row it was dragged to the first one, although the
// message carries only 16 bits of the position.
TEST_F(HierListTest, DraggingTheThumbPastRow65535ShowsTheRowItWasDraggedTo)
{
  constexpr int kRows = 8;
  constexpr int kSubItems = 50000;  // under each of two root items
  constexpr int kTarget = 70000;
  Create(WS_VSCROLL, kRows);
  for (int r = 0; r < 2; ++r) {
    // Row numbers run 0 for the first root, 1 to 50 000 for its sub-items, 50 001 for the second
    // root, and so on to 100 001.
    const int rootRow = r * (kSubItems + 1);
    Add(("Row " + std::to_string(rootRow)).c_str());
    for (int k = 0; k < kSubItems; ++k)
      Add(("Row " + std::to_string(rootRow + 1 + k)).c_str(), Root(), static_cast<uint16_t>(r));
    SendMessage(list, HLM_EXPAND, 0, MAKELPARAM(0, r));
  }
  const int maximum = ScrollMaximum();
  // There are 100 002 rows and 8 shown, so the maximum is 99 994.
  ASSERT_EQ(maximum, 2 * (kSubItems + 1) - kRows);

  // Press on the thumb, move down to where the thumb stands for the target
  // row, release: the moves wait in the queue for the scroll bar's drag.
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetScrollBarInfo(list, OBJID_VSCROLL, &bar));
  const int arrow = bar.dxyLineButton;
  const int thumb = bar.xyThumbBottom - bar.xyThumbTop;
  // The thumb can move over the bar's length minus both arrows and the thumb itself. The drop
  // moves kTarget / maximum of that distance below the grab point.
  const int track = bar.rcScrollBar.bottom - bar.rcScrollBar.top - 2 * arrow - thumb;
  ASSERT_GT(track, 0);
  // rcScrollBar is in screen coordinates and the thumb offsets are measured from its top, so the
  // grab point is on the screen, as WM_NCLBUTTONDOWN takes it.
  POINT grab{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
             bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
  POINT drop{grab.x,
             grab.y + static_cast<int>(static_cast<double>(kTarget) * track / maximum + 0.5)};
  ScreenToClient(list, &drop);
  PostMessage(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(drop.x, drop.y));
  PostMessage(list, WM_LBUTTONUP, 0, MAKELPARAM(drop.x, drop.y));
  ThumbTracking tracking;
  tracking.list = list;
  ThumbTracking::Current() = &tracking;
  HHOOK hook =
      SetWindowsHookEx(WH_CALLWNDPROC, &ThumbTracking::Hook, nullptr, GetCurrentThreadId());
  // The send returns only after the posted button release ends the drag, so the hook is in place
  // for the whole drag.
  SendMessage(list, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(grab.x, grab.y));
  UnhookWindowsHookEx(hook);
  ThumbTracking::Current() = nullptr;

  ASSERT_FALSE(tracking.positions.empty()) << "the thumb was dragged";
  const int dragged = tracking.positions.back();
  // A row above 0xFFFF cannot be carried in the message's 16-bit position. The tolerance below is
  // the number of rows in three pixels of thumb travel.
  EXPECT_GT(dragged, 0xFFFF);
  EXPECT_NEAR(dragged, kTarget, 3 * maximum / track);
  HierItemName first{};
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, reinterpret_cast<LPARAM>(&first)), dragged);
  char text[16] = {};
  HierGetText get{first.Level, first.Index, text};
  SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&get));
  // Each item's text names its row, so the text confirms that the top item is the row the thumb
  // was dragged to.
  EXPECT_EQ(std::string(text), "Row " + std::to_string(dragged));
}

// The mouse taken away during a drag ends it: moving the pointer over the
// list afterwards, with no button down, selects nothing.
TEST_F(HierListTest, LosingTheMouseEndsTheDrag)
{
  const struct {
    const char* how;
    // Done when the selection changes.
    std::function<void(HWND parentWindow, HWND list)> takeAway;
  } cases[] = {
      {"the parent captures the mouse", [](HWND parentWindow, HWND) { SetCapture(parentWindow); }},
      {"the system cancels the drag",
       [](HWND, HWND control) { SendMessage(control, WM_CANCELMODE, 0, 0); }},
  };
  for (const auto& c : cases) {
    Create(0);
    Add("One");
    Add("Two");
    Add("Three");
    // The mouse is taken away from within the LBN_SELCHANGE sent by the button down, that is,
    // while the list is starting its drag.
    parent.OnNotification([&](const Notification& n) {
      if (n.message == WM_COMMAND && n.control == list && n.high == LBN_SELCHANGE)
        c.takeAway(parent.Window(), list);
    });
    SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, At(30, 4));
    // The handler is removed at once, so the later checks run with no mouse taken away.
    parent.OnNotification(nullptr);
    EXPECT_NE(GetCapture(), list) << c.how;
    parent.Clear();
    for (int row : {1, 2}) SendMessage(list, WM_MOUSEMOVE, 0, At(30, row * kRowHeight + 4));
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0) << c.how;
    EXPECT_TRUE(Codes().empty()) << c.how;
    // Any capture the parent still holds is let go before the next case.
    ReleaseCapture();
    DestroyWindow(list);
    list = nullptr;
  }
}

// A parent that adds and removes items of the list while the list asks it
// to measure, compare or draw an item: the list holds no reference into its
// items across these messages. Only the outermost message meddles, so that
// the items it adds don't meddle in turn, and only so many times, so that
// the repaints its changes ask for come to an end.
struct MeddlingParent {
  HWND list = nullptr;
  std::mt19937 random{31};
  int adds = 0;          // items to add from each handler
  bool removes = false;  // and one random item to remove
  int depth = 0;         // handlers running
  int budget = 1000;     // meddlings left
  uint16_t measuredHeight = 0;
  WNDPROC previous = nullptr;

  static MeddlingParent*& Current()
  {
    static MeddlingParent* current = nullptr;
    return current;
  }

  void Meddle()
  {
    // Raising depth keeps the handlers run by its own adds and removal from meddling in turn.
    ++depth;
    for (int k = 0; k < adds; ++k) {
      HierAddItem add{0, 0, {}};
      add.Item.Data = random();
      SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&add));
    }
    if (removes) {
      const uint16_t root = static_cast<uint16_t>(SendMessage(list, HLM_GETCHILD, 0, 0));
      const uint16_t levels[] = {root,
                                 static_cast<uint16_t>(SendMessage(list, HLM_GETCHILD, 0, root))};
      // The removed item is one of indexes 0 to 3, in the root level or in the first root item's
      // child level. Either may name nothing, since the child level id is 0 when that item has no
      // sub-items.
      SendMessage(list, LB_DELETESTRING, random() % 4, levels[random() % 2]);
    }
    --depth;
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
  {
    MeddlingParent& self = *Current();
    switch (message) {
      case WM_MEASUREITEM:
      case WM_COMPAREITEM:
      case WM_DRAWITEM: {
        if (self.depth == 0 && self.list && self.budget > 0) {
          --self.budget;
          self.Meddle();
        }
        if (message == WM_MEASUREITEM)
          reinterpret_cast<HierMeasureItem*>(lParam)->Height = self.measuredHeight;
        if (message == WM_COMPAREITEM) {
          const auto& compare = *reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam);
          // Here smaller values come first, the opposite of the owner-draw parent.
          return compare.itemData1 < compare.itemData2 ? -1
                                                       : (compare.itemData1 > compare.itemData2);
        }
        return TRUE;
      }
      default:
        return CallWindowProc(self.previous, window, message, wParam, lParam);
    }
  }
};

class HierListMeddlingTest : public HierListTest {
 protected:
  void SetUp() override
  {
    HierListTest::SetUp();
    MeddlingParent::Current() = &meddler;
    meddler.previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        parent.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MeddlingParent::Procedure)));
  }
  void TearDown() override
  {
    // Clearing list stops all meddling before the base TearDown destroys the list.
    meddler.list = nullptr;
    HierListTest::TearDown();
    SetWindowLongPtr(parent.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(meddler.previous));
    MeddlingParent::Current() = nullptr;
  }

  LRESULT AddData(uint32_t value, uint16_t level = 0, uint16_t index = 0)
  {
    HierAddItem add{level, index, {}};
    add.Item.Data = value;
    return SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&add));
  }

  MeddlingParent meddler;
};

// The parent adds items while it measures a new one: the height it gives
// goes to the item it measured.
TEST_F(HierListMeddlingTest, TheMeasuredHeightGoesToTheMeasuredItem)
{
  // The creation request is answered with 12. The new item and the 40 added while it is measured
  // are all answered with 21.
  meddler.measuredHeight = 12;
  Create(HLBS_OWNERDRAWVARIABLE);
  meddler.measuredHeight = 21;
  meddler.list = list;
  meddler.adds = 40;
  const LRESULT index = AddData(7);
  // The item being added still comes out as index 0, and its height is 21, even though 40 others
  // arrive while it is measured.
  ASSERT_EQ(index, 0);
  const HierItemName measured{0, 0};
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, reinterpret_cast<LPARAM>(&measured)), 21);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 41);
}

// The parent adds and removes items while it compares: every item of the
// sorted level still has a display position of its own.
TEST_F(HierListMeddlingTest, ChangesWhileComparingLeaveEveryItemShownOnce)
{
  // Two hundred rows without integral height leave room for every item.
  Create(WS_VSCROLL | HLBS_OWNERDRAWFIXED | HLBS_SORT | HLBS_NOINTEGRALHEIGHT, 200);
  for (uint32_t value = 0; value < 8; ++value) AddData(value * 1000);
  meddler.list = list;
  meddler.adds = 3;
  meddler.removes = true;
  // Each add starts compares, and the first of them adds three items and removes one.
  for (uint32_t value : {3500u, 10u, 99999u, 4200u}) AddData(value);
  meddler.list = nullptr;
  const auto count = static_cast<uint16_t>(SendMessage(list, LB_GETCOUNT, 0, 0));
  std::vector<int> tops;
  for (uint16_t i = 0; i < count; ++i) {
    const auto rect = RectOf(Root(), i);
    ASSERT_TRUE(rect) << "item " << i;
    tops.push_back(rect->Top);
  }
  std::sort(tops.begin(), tops.end());
  EXPECT_EQ(std::adjacent_find(tops.begin(), tops.end()), tops.end()) << "two items on one row";
  // Distinct tops whose largest is (count − 1) × 16 mean the rows are packed from 0 with none left
  // out.
  EXPECT_EQ(tops.back(), (count - 1) * kRowHeight);
}

// A storm against a sorted, variable-height owner-drawn list whose parent
// adds and removes items from every measure, compare and draw.
TEST_F(HierListMeddlingTest, StormWithAParentThatChangesTheItems)
{
  // Measured rows are made as tall as the fixed rows of the other tests.
  meddler.measuredHeight = kRowHeight;
  Create(WS_VSCROLL | HLBS_OWNERDRAWVARIABLE | HLBS_SORT, 4);
  meddler.list = list;
  meddler.adds = 1;
  meddler.removes = true;
  vornel::test::RunMessageStorm(
      list, {3131, 2000, [this](HWND control, std::mt19937& random) {
               const uint16_t level = static_cast<uint16_t>(random() % 2 ? 0 : Root());
               const uint16_t index = static_cast<uint16_t>(random() % 5);
               switch (random() % 6) {
                 case 0:
                 case 1:
                   AddData(random() % 100, level, index);
                   break;
                 case 2:
                   SendMessage(control, LB_DELETESTRING, index, level);
                   break;
                 case 3: {
                   HierFind find{0, 0xFFFF, {}};
                   find.Item.Data = random() % 100;
                   SendMessage(control, LB_FINDSTRINGEXACT, 1, reinterpret_cast<LPARAM>(&find));
                   break;
                 }
                 case 4:
                   SendMessage(control, HLM_EXPAND, 0, MAKELPARAM(level, index));
                   break;
                 case 5:
                   InvalidateRect(control, nullptr, FALSE);
                   UpdateWindow(control);
                   break;
               }
             }});
  meddler.list = nullptr;
  ASSERT_TRUE(IsWindow(list));
  // Every row from the top shows an item, and the list goes no further.
  const uint32_t rows = static_cast<uint32_t>(ScrollMaximum()) + 1;
  SendMessage(list, WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
  // The walk also stops when the list is empty, since then no row shows an item.
  for (uint32_t row = 0; row < rows && SendMessage(list, LB_GETCOUNT, 0, 0) > 0; ++row) {
    HierItemName first{};
    ASSERT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, reinterpret_cast<LPARAM>(&first)),
              static_cast<LRESULT>(row));
    ASSERT_TRUE(RectOf(first.Level, first.Index)) << "row " << row;
    SendMessage(list, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  }
}

}  // namespace
