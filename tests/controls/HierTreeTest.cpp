// The hierarchical list box's items: levels and sub-levels, the rows shown,
// sorted display order with insertion-order indexes, searching, removal, and
// the rows staying equal to a full count through random changes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "HierTree.h"

namespace {

using hier::HierTree;
using hier::Item;
using hier::ItemRef;
using hier::kAllItems;

Item Text(const std::string& text)
{
  Item item;
  item.hasText = true;
  item.text = text;
  return item;
}

Item Data(uint64_t data)
{
  Item item;
  item.data = data;
  return item;
}

// The rows of the tree counted the slow way: every item whose ancestors are
// all expanded, walked in visible order.
std::vector<ItemRef> RowsByWalk(const HierTree& tree)
{
  std::vector<ItemRef> rows;
  std::vector<std::pair<hier::LevelHandle, uint16_t>> stack;
  if (tree.Root())
    stack.push_back({tree.Root(), 0});
  while (!stack.empty()) {
    auto [level, position] = stack.back();
    if (position >= tree.Count(level)) {
      stack.pop_back();
      continue;
    }
    ++stack.back().second;
    const ItemRef ref{level, tree.IndexAt(level, position)};
    rows.push_back(ref);
    const Item* item = tree.Get(ref);
    if (item->expanded && item->child)
      stack.push_back({item->child, 0});
  }
  return rows;
}

std::vector<std::string> DisplayTexts(const HierTree& tree, hier::LevelHandle level)
{
  std::vector<std::string> texts;
  for (uint16_t p = 0; p < tree.Count(level); ++p)
    texts.push_back(tree.Get({level, tree.IndexAt(level, p)})->text);
  return texts;
}

// Two root items, one sub-item under the first.
struct SmallTree : testing::Test {
  void SetUp() override
  {
    tree.Add({}, Text("One"));
    tree.Add({}, Text("Two"));
    tree.Add(ItemRef{tree.Root(), 0}, Text("Under one"));
  }
  ItemRef First() const { return {tree.Root(), 0}; }
  HierTree tree;
};

TEST_F(SmallTree, ExpandShowsTheSubItemAndCollapseHidesIt)
{
  EXPECT_EQ(tree.VisibleCount(), 2u);
  EXPECT_TRUE(tree.Expand(First()));
  EXPECT_EQ(tree.VisibleCount(), 3u);
  const ItemRef sub{tree.Get(First())->child, 0};
  EXPECT_EQ(tree.ItemAtRow(1), sub);
  EXPECT_EQ(tree.RowOf(sub), 1u);
  EXPECT_EQ(tree.Depth(sub), 1);
  EXPECT_EQ(tree.NextRow(First()), sub);
  EXPECT_EQ(tree.PreviousRow(ItemRef{tree.Root(), 1}), sub);
  EXPECT_TRUE(tree.Collapse(First()));
  EXPECT_EQ(tree.VisibleCount(), 2u);
  EXPECT_FALSE(tree.Collapse(First()));
  EXPECT_FALSE(tree.Expand(ItemRef{tree.Root(), 1})) << "an item without sub-items";
}

TEST_F(SmallTree, AddingUnderAnExpandedItemShowsTheNewItem)
{
  tree.Expand(First());
  tree.Add(First(), Text("Also under one"));
  EXPECT_EQ(tree.VisibleCount(), 4u);
  EXPECT_EQ(tree.ItemAtRow(2), (ItemRef{tree.Get(First())->child, 1}));
}

TEST_F(SmallTree, CollapsingCollapsesEveryLevelBelow)
{
  const ItemRef sub{tree.Get(First())->child, 0};
  tree.Add(sub, Text("Deeper"));
  tree.Expand(First());
  tree.Expand(sub);
  EXPECT_EQ(tree.VisibleCount(), 4u);
  tree.CollapseAll();
  EXPECT_EQ(tree.VisibleCount(), 2u);
  EXPECT_FALSE(tree.Get(sub)->expanded);
  tree.Expand(First());
  EXPECT_EQ(tree.VisibleCount(), 3u);
}

TEST_F(SmallTree, HiddenExpansionCountsOnlyOnceItsAncestorsAreExpanded)
{
  const ItemRef sub{tree.Get(First())->child, 0};
  tree.Add(sub, Text("Deeper"));
  tree.Expand(sub);
  EXPECT_EQ(tree.VisibleCount(), 2u);
  EXPECT_EQ(tree.CollapsedAncestors(ItemRef{tree.Get(sub)->child, 0}),
            std::vector<ItemRef>{First()});
  tree.Expand(First());
  EXPECT_EQ(tree.VisibleCount(), 4u);
}

TEST_F(SmallTree, DeletingTheOnlySubItemFreesItsLevel)
{
  tree.Expand(First());
  const auto level = tree.Get(First())->child;
  EXPECT_TRUE(tree.Remove({level, 0}));
  EXPECT_EQ(tree.Get(First())->child, 0);
  EXPECT_EQ(tree.Count(level), 0);
  EXPECT_EQ(tree.VisibleCount(), 2u);
}

TEST_F(SmallTree, DeletingAnExpandedItemFreesItsSubLevelsAndItsRows)
{
  const auto level = tree.Get(First())->child;
  tree.Add(ItemRef{level, 0}, Text("Deeper"));
  tree.Expand(First());
  tree.Expand({level, 0});
  tree.current = ItemRef{tree.Root(), 1};
  EXPECT_TRUE(tree.Remove(First()));
  EXPECT_EQ(tree.VisibleCount(), 1u);
  EXPECT_EQ(tree.Count(level), 0);
  EXPECT_EQ(tree.Get({tree.Root(), 0})->text, "Two");
  EXPECT_EQ(tree.current, (ItemRef{tree.Root(), 0}))
      << "the current item moves down with its index";
}

TEST_F(SmallTree, DeletingTheLastRootItemEmptiesTheList)
{
  tree.current = ItemRef{tree.Get(First())->child, 0};
  tree.Remove(First());
  EXPECT_FALSE(tree.current) << "its sub-item was the current item";
  tree.Remove({tree.Root(), 0});
  EXPECT_EQ(tree.Root(), 0);
  EXPECT_EQ(tree.VisibleCount(), 0u);
  EXPECT_FALSE(tree.Remove({1, 0}));
}

TEST(HierTreeSort, DisplayOrderIsSortedAndIndexesStayInOrderOfAdding)
{
  HierTree tree(true);
  tree.Add({}, Text("beta"));
  EXPECT_EQ(tree.Add({}, Text("Alpha")), 1);
  tree.Add({}, Text("ALPHA"));
  tree.Add({}, Text("b"));
  EXPECT_EQ(DisplayTexts(tree, tree.Root()),
            (std::vector<std::string>{"Alpha", "ALPHA", "b", "beta"}));
  EXPECT_EQ(tree.Get({tree.Root(), 0})->text, "beta");
  EXPECT_EQ(tree.Get({tree.Root(), 1})->text, "Alpha");
  tree.Remove({tree.Root(), 2});
  EXPECT_EQ(DisplayTexts(tree, tree.Root()), (std::vector<std::string>{"beta", "Alpha", "b"}))
      << "removal leaves index order";
}

TEST(HierTreeSort, DataItemsSortByTheGivenOrderOrAsNumbers)
{
  HierTree plain(true);
  HierTree reversed(true, [](const Item& a, uint16_t, const Item& b, uint16_t) {
    return a.data > b.data ? -1 : (a.data < b.data ? 1 : 0);
  });
  for (uint64_t value : {5u, 0xFFFFFFFFu, 1u}) {
    plain.Add({}, Data(value));
    reversed.Add({}, Data(value));
  }
  const auto firstData = [](const HierTree& t) {
    return t.Get({t.Root(), t.IndexAt(t.Root(), 0)})->data;
  };
  EXPECT_EQ(firstData(plain), 1u);
  EXPECT_EQ(firstData(reversed), 0xFFFFFFFFu);
}

TEST(HierTreeInsert, UnsortedInsertMovesTheNewItemToItsDisplayPosition)
{
  HierTree tree;
  tree.Add({}, Text("a"));
  tree.Add({}, Text("b"));
  EXPECT_EQ(tree.Add({}, Text("c"), 0), 2);
  EXPECT_EQ(DisplayTexts(tree, tree.Root()), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(tree.ItemAtRow(0), (ItemRef{tree.Root(), 2}));
}

TEST(HierTreeFind, PrefixAndExactSearchFoldCase)
{
  HierTree tree(true);
  tree.Add({}, Text("beta"));
  tree.Add({}, Text("Alpha"));
  const auto find = [&](std::string text, bool exact) {
    return tree.FindIf(0, kAllItems, false, [&](const Item& item, ItemRef) {
      return exact ? hier::CompareFolded(item.text, text) == 0
                   : hier::StartsWithFolded(item.text, text);
    });
  };
  EXPECT_EQ(find("al", false), (ItemRef{tree.Root(), 1}));
  EXPECT_FALSE(find("al", true));
  EXPECT_EQ(find("ALPHA", true), (ItemRef{tree.Root(), 1}));
  EXPECT_FALSE(find("alphabet", false)) << "an item shorter than the text";
}

TEST(HierTreeFind, SearchStartsAfterTheStartIndexWrapsAndGoesIntoSubLevels)
{
  HierTree tree;
  tree.Add({}, Text("x1"));
  tree.Add({}, Text("y"));
  tree.Add({}, Text("x2"));
  tree.Add(ItemRef{tree.Root(), 1}, Text("x3"));
  const auto find = [&](uint16_t start, bool sub) {
    return tree.FindIf(0, start, sub,
                       [](const Item& item, ItemRef) { return item.text[0] == 'x'; });
  };
  EXPECT_EQ(find(0, false), (ItemRef{tree.Root(), 2}));
  EXPECT_EQ(find(2, false), (ItemRef{tree.Root(), 0})) << "wraps around";
  EXPECT_EQ(find(0, true), (ItemRef{tree.Get({tree.Root(), 1})->child, 0}));
}

TEST(HierTreeWalk, VisitsItemsBeforeTheirSubItemsInIndexOrder)
{
  HierTree tree(true);
  tree.Add({}, Text("b"));
  tree.Add({}, Text("a"));
  tree.Add(ItemRef{tree.Root(), 0}, Text("b1"));
  std::vector<std::string> seen;
  tree.Walk([&](const Item& item, ItemRef) {
    seen.push_back(item.text);
    return true;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "b1", "a"}));
}

TEST(HierTreeLimits, ALevelHoldsAtMost65535Items)
{
  HierTree tree;
  for (uint32_t i = 0; i < hier::kMaxItemsPerLevel; ++i) ASSERT_TRUE(tree.Add({}, Data(i)));
  EXPECT_FALSE(tree.Add({}, Data(0)));
  EXPECT_FALSE(tree.Add(ItemRef{tree.Root(), 0xFFFF}, Data(0))) << "no such parent";
}

// Random adds, removals, expansions and collapses: the rows the tree keeps
// always equal the rows walked, and the row lookups agree with the walk.
TEST(HierTreeRandom, VisibleCountAlwaysEqualsTheRowsShown)
{
  std::mt19937 random(20);
  for (bool sorted : {false, true}) {
    HierTree tree(sorted);
    for (int step = 0; step < 4000; ++step) {
      const std::vector<ItemRef> rows = RowsByWalk(tree);
      ASSERT_EQ(tree.VisibleCount(), rows.size()) << "step " << step;
      const ItemRef any = rows.empty() ? ItemRef{} : rows[random() % rows.size()];
      switch (random() % 6) {
        case 0:
        case 1:
          tree.Add(rows.empty() || random() % 3 == 0 ? std::nullopt : std::optional(any),
                   Text(std::to_string(random() % 100)));
          break;
        case 2:
          tree.Remove(any);
          break;
        case 3:
          tree.Expand(any);
          break;
        case 4:
          tree.Collapse(any);
          break;
        case 5:
          for (size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(tree.ItemAtRow(static_cast<uint32_t>(r)), rows[r]);
            ASSERT_EQ(tree.RowOf(rows[r]), r);
            ASSERT_EQ(tree.NextRow(rows[r]),
                      r + 1 < rows.size() ? std::optional(rows[r + 1]) : std::nullopt);
            ASSERT_EQ(tree.PreviousRow(rows[r]), r > 0 ? std::optional(rows[r - 1]) : std::nullopt);
          }
          break;
      }
    }
  }
}

}  // namespace
