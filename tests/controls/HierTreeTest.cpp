// The hierarchical list box's items: levels and sub-levels, the rows shown,
// sorted display order with insertion-order indexes, searching, removal, and
// the rows staying equal to a full count through random changes.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "FailingAllocation.h"
#include "HierTree.h"

namespace {

using hier::HierTree;
using hier::Item;
using hier::ItemRef;
using hier::kAllItems;

// Text sets hasText along with the text, while Data below sets only data; the sort tests rely on
// text items ordering by folded text and data items by number.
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
  // Each stack entry pairs a level with the next display position to visit there, so when a
  // sub-level runs out the walk carries on at its parent's next position. In SmallTree with "One"
  // expanded, this yields One, Under one, Two.
  std::vector<ItemRef> rows;
  std::vector<std::pair<hier::LevelHandle, uint16_t>> stack;
  // Root() is zero once the tree is emptied, so an empty tree yields no rows.
  if (tree.Root())
    stack.push_back({tree.Root(), 0});
  while (!stack.empty()) {
    auto [level, position] = stack.back();
    if (position >= tree.Count(level)) {
      stack.pop_back();
      continue;
    }
    // The position advances before any child is pushed, so the increment lands on this level's
    // entry rather than on the new child's entry.
    ++stack.back().second;
    // Rows come out in display order, but ItemRef holds the insertion index, so IndexAt translates
    // each position.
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
  // The texts come out in display position order, which in a sorted tree differs from index order.
  for (uint16_t p = 0; p < tree.Count(level); ++p)
    texts.push_back(tree.Get({level, tree.IndexAt(level, p)})->text);
  return texts;
}

// Two root items, one sub-item under the first.
struct SmallTree : testing::Test {
  // "One" and "Two" get root indexes 0 and 1, and the third Add creates the sub-level under "One".
  // Nothing is expanded yet, so only the two root items are rows.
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
  // Once expanded, the sub-item sits at row 1 between its parent and "Two", one level deep.
  EXPECT_EQ(tree.ItemAtRow(1), sub);
  EXPECT_EQ(tree.RowOf(sub), 1u);
  EXPECT_EQ(tree.Depth(sub), 1);
  EXPECT_EQ(tree.NextRow(First()), sub);
  EXPECT_EQ(tree.PreviousRow(ItemRef{tree.Root(), 1}), sub);
  EXPECT_TRUE(tree.Collapse(First()));
  EXPECT_EQ(tree.VisibleCount(), 2u);
  // Collapse returns false when the item is already collapsed.
  EXPECT_FALSE(tree.Collapse(First()));
  EXPECT_FALSE(tree.Expand(ItemRef{tree.Root(), 1})) << "an item without sub-items";
}

TEST_F(SmallTree, AddingUnderAnExpandedItemShowsTheNewItem)
{
  // Expanding first means the new sub-item must join the rows at once: 2 root rows plus 2 sub-rows
  // gives 4, and the new item, at index 1 of the sub-level, falls on row 2.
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
  // CollapseAll also clears the expanded flag of the deeper item, so expanding "One" again brings
  // back only one extra row (3), not two.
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
  // The flag is set while "One" is collapsed, so the rows stay at 2. Once "One" is expanded, both
  // "Under one" and "Deeper" appear, giving 4.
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
  // Removing the last item of a level releases the level: the parent's child handle goes back to
  // zero, and the old handle reports no items.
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
  // current refers to "Two" at index 1. Removing index 0 shifts "Two" to index 0, and the test
  // expects current to follow it.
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
  // current sits on a sub-item of the item being removed, so the removal is expected to clear it
  // rather than leave it pointing into a freed level.
  tree.current = ItemRef{tree.Get(First())->child, 0};
  tree.Remove(First());
  EXPECT_FALSE(tree.current) << "its sub-item was the current item";
  tree.Remove({tree.Root(), 0});
  EXPECT_EQ(tree.Root(), 0);
  EXPECT_EQ(tree.VisibleCount(), 0u);
  // With the tree empty, Remove reports failure for a reference to a level that no longer exists.
  EXPECT_FALSE(tree.Remove({1, 0}));
}

TEST(HierTreeSort, DisplayOrderIsSortedAndIndexesStayInOrderOfAdding)
{
  // Passing true makes the tree sorted. Add returns the new item's insertion index, here 1 for the
  // second item, whatever its display position.
  HierTree tree(true);
  tree.Add({}, Text("beta"));
  EXPECT_EQ(tree.Add({}, Text("Alpha")), 1);
  tree.Add({}, Text("ALPHA"));
  tree.Add({}, Text("b"));
  // The comparison folds case: "Alpha" and "ALPHA" tie and keep their adding order, and "b" comes
  // before "beta" as its prefix.
  EXPECT_EQ(DisplayTexts(tree, tree.Root()),
            (std::vector<std::string>{"Alpha", "ALPHA", "b", "beta"}));
  EXPECT_EQ(tree.Get({tree.Root(), 0})->text, "beta");
  EXPECT_EQ(tree.Get({tree.Root(), 1})->text, "Alpha");
  // Index 2 is "ALPHA". The expected display afterwards is the survivors in index order, beta,
  // Alpha, b.
  tree.Remove({tree.Root(), 2});
  EXPECT_EQ(DisplayTexts(tree, tree.Root()), (std::vector<std::string>{"beta", "Alpha", "b"}))
      << "removal leaves index order";
}

// Data items sort as numbers; items that the list's parent orders are
// added at a position and placed where the parent's answers put them.
TEST(HierTreeSort, DataItemsSortAsNumbersOrGoWhereTheyArePlaced)
{
  HierTree plain(true);
  HierTree placed(true);
  // plain sorts numerically, so 1 comes first. placed adds each item at position kAllItems, which
  // keeps it at the end, giving display order 5, 0xFFFFFFFF, 1.
  for (uint64_t value : {5u, 0xFFFFFFFFu, 1u}) {
    plain.Add({}, Data(value));
    const auto index = placed.Add({}, Data(value), kAllItems);
    EXPECT_EQ(placed.PositionOf({placed.Root(), *index}), *index) << "kept at the end";
  }
  // Index 1 holds 0xFFFFFFFF. Placing it at position 0 gives 0xFFFFFFFF, 5, 1; placing it at
  // kAllItems later moves it to the end, giving 5, 1, 0xFFFFFFFF.
  placed.Place({placed.Root(), 1}, 0);
  const auto dataAt = [](const HierTree& t, uint16_t position) {
    return t.Get({t.Root(), t.IndexAt(t.Root(), position)})->data;
  };
  EXPECT_EQ(dataAt(plain, 0), 1u);
  EXPECT_EQ(dataAt(placed, 0), 0xFFFFFFFFu);
  EXPECT_EQ(dataAt(placed, 1), 5u);
  EXPECT_EQ(dataAt(placed, 2), 1u);
  placed.Place({placed.Root(), 1}, kAllItems);
  EXPECT_EQ(dataAt(placed, 2), 0xFFFFFFFFu) << "a position beyond the level is its end";
  EXPECT_EQ(placed.PositionOf({placed.Root(), 0}), 0);
}

TEST(HierTreeInsert, UnsortedInsertMovesTheNewItemToItsDisplayPosition)
{
  HierTree tree;
  tree.Add({}, Text("a"));
  tree.Add({}, Text("b"));
  // In an unsorted tree, the position argument controls display order while the index still counts
  // adds: "c" gets index 2 but shows first, so row 0 is index 2.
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
    // The predicate chooses between a folded exact match and a folded prefix match. "al" matches
    // "Alpha" only as a prefix, and "ALPHA" matches it exactly.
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
  // The search begins after the start index. From 0 it skips "y" and finds "x2" at index 2; from 2
  // it wraps to "x1". With sub-levels included, it enters "y"'s sub-level before reaching index 2
  // and finds "x3".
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
  // In this sorted tree "a" would be displayed first, yet the walk still goes by index, with "b"
  // followed by its sub-item "b1" before "a".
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
  // Filling the root with kMaxItemsPerLevel items uses indexes up to 0xFFFE. The next Add fails,
  // and so does an Add whose parent index 0xFFFF doesn't exist.
  for (uint32_t i = 0; i < hier::kMaxItemsPerLevel; ++i) ASSERT_TRUE(tree.Add({}, Data(i)));
  EXPECT_FALSE(tree.Add({}, Data(0)));
  EXPECT_FALSE(tree.Add(ItemRef{tree.Root(), 0xFFFF}, Data(0))) << "no such parent";
}

// Random adds, removals, expansions and collapses: the rows the tree keeps
// always equal the rows walked, and the row lookups agree with the walk.
TEST(HierTreeRandom, VisibleCountAlwaysEqualsTheRowsShown)
{
  // The fixed seed makes every run repeat the same 4000 steps, first for an unsorted tree and then
  // for a sorted one.
  std::mt19937 random(20);
  for (bool sorted : {false, true}) {
    HierTree tree(sorted);
    for (int step = 0; step < 4000; ++step) {
      const std::vector<ItemRef> rows = RowsByWalk(tree);
      ASSERT_EQ(tree.VisibleCount(), rows.size()) << "step " << step;
      // When there are no rows, the empty reference is passed to Remove, Expand and Collapse as
      // well, so those calls must also tolerate it.
      const ItemRef any = rows.empty() ? ItemRef{} : rows[random() % rows.size()];
      switch (random() % 6) {
        case 0:
        case 1:
          // Adding takes two of the six cases. The parent is nullopt (the root level) when there
          // are no rows, or one time in three; otherwise it is a random visible item.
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
          // Every row found by the walk must round-trip through ItemAtRow and RowOf, and NextRow
          // and PreviousRow must give its neighbours, with nullopt at either end.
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

// What the list holds across a message to its parent stays good while the
// counts are unchanged: adding changes display positions, removing and
// clearing item references too; expanding and collapsing neither.
TEST_F(SmallTree, ChangesAndRemovalsCountWhatMovesPositionsAndReferences)
{
  const struct {
    const char* change;
    std::function<void(HierTree&)> apply;
    bool positionsMove;
    bool referencesMove;
  } cases[] = {
      {"add", [](HierTree& t) { t.Add({}, Text("Three")); }, true, false},
      {"remove",
       [](HierTree& t) {
         t.Remove({t.Root(), 1});
       },
       true, true},
      {"clear", [](HierTree& t) { t.Clear(); }, true, true},
      {"expand",
       [](HierTree& t) {
         t.Expand({t.Root(), 0});
       },
       false, false},
      {"collapse all", [](HierTree& t) { t.CollapseAll(); }, false, false},
  };
  // The cases run in sequence on the same tree, so each change sees the state the previous one
  // left. For example, "expand" runs on the tree just cleared and still must move neither counter.
  for (const auto& c : cases) {
    const uint64_t changes = tree.Changes();
    const uint64_t removals = tree.Removals();
    c.apply(tree);
    EXPECT_EQ(tree.Changes() != changes, c.positionsMove) << c.change;
    EXPECT_EQ(tree.Removals() != removals, c.referencesMove) << c.change;
  }
}

// Everything about the tree that a failed change must leave as it was: each
// item in depth-first order with its place, state and display position,
// and the rows.
std::string Dump(const HierTree& tree)
{
  // The dump holds the row count and row texts, then every item's level/index, child handle,
  // expanded flag and display position, so any partial change shows up as a difference.
  std::string dump = "rows " + std::to_string(tree.VisibleCount()) + ":";
  for (const ItemRef& row : RowsByWalk(tree)) dump += " " + tree.Get(row)->text;
  tree.Walk([&](const Item& item, ItemRef ref) {
    dump += "\n" + std::to_string(ref.level) + "/" + std::to_string(ref.index) + " " + item.text +
            " child " + std::to_string(item.child) + (item.expanded ? " expanded" : "") + " at " +
            std::to_string(tree.PositionOf(ref));
    return true;
  });
  return dump;
}

// Running out of memory at any allocation of a change throws and leaves the
// tree as it was; the same change succeeds afterwards.
TEST(HierTreeMemory, AChangeThatRunsOutOfMemoryLeavesTheTreeAsItWas)
{
  // Each change is picked to exercise a different allocation path: a new root item, a sub-item
  // under "C" (which needs a new level), a sub-item in "A"'s existing level, removing "A" with its
  // sub-levels, removing "B"'s only sub-item, and collapsing "A" with an expanded descendant.
  const struct {
    const char* change;
    std::function<void(HierTree&)> apply;
  } cases[] = {
      {"a root item", [](HierTree& t) { t.Add({}, Text("New")); }},
      {"a sub-item in a new level",
       [](HierTree& t) {
         t.Add(ItemRef{t.Root(), 2}, Text("New"));
       }},
      {"a sub-item in a level",
       [](HierTree& t) {
         t.Add(ItemRef{t.Root(), 0}, Text("New"));
       }},
      {"removing an item with sub-levels",
       [](HierTree& t) {
         t.Remove({t.Root(), 0});
       }},
      {"removing the only sub-item",
       [](HierTree& t) {
         t.Remove({t.Get({t.Root(), 1})->child, 0});
       }},
      {"collapsing",
       [](HierTree& t) {
         t.Collapse({t.Root(), 0});
       }},
  };
  for (const auto& c : cases) {
    // after grows by one each round, so each allocation the change makes is failed in turn. The
    // loop ends once the change completes without throwing.
    for (int after = 0;; ++after) {
      // Root items A (expanded, with two sub-items, the first of them with
      // one of its own), B (one sub-item) and C.
      HierTree tree(true);
      for (const char* text : {"A", "B", "C"}) tree.Add({}, Text(text));
      const ItemRef a{tree.Root(), 0};
      tree.Add(a, Text("A1"));
      tree.Add(a, Text("A2"));
      tree.Add(ItemRef{tree.Get(a)->child, 0}, Text("A1a"));
      tree.Add(ItemRef{tree.Root(), 1}, Text("B1"));
      tree.Expand(a);
      tree.Expand({tree.Get(a)->child, 0});
      const std::string before = Dump(tree);
      bool threw = false;
      vornel::test::FailAllocationAfter(after);
      try {
        c.apply(tree);
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      vornel::test::StopFailingAllocations();
      // A throw must coincide with an injected failure, so a failure that is swallowed, or a throw
      // that has no failure behind it, stops the test.
      ASSERT_EQ(threw, vornel::test::AllocationFailed()) << c.change << ", allocation " << after;
      if (!threw)
        break;
      EXPECT_EQ(Dump(tree), before) << c.change << ", allocation " << after;
      // Allocation no longer fails here, so the same change must now succeed and leave the row
      // count matching a full walk.
      c.apply(tree);
      EXPECT_EQ(RowsByWalk(tree).size(), tree.VisibleCount())
          << c.change << ", allocation " << after;
    }
  }
}

}  // namespace
