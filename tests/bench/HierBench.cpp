// The hierarchical list box's items at scale: lists of 1 000 to 100 000 items
// in five levels are filled, expanded, collapsed, scrolled through and
// searched. Each benchmark reports its cost per item ("per_item", seconds)
// and fits its growth with the item count (the "BigO" and "RMS" rows): a
// linear fit with a small RMS shows that no operation grows worse than
// linearly.
#include <cmath>
#include <deque>
#include <string>

#include <benchmark/benchmark.h>

#include "HierTree.h"

namespace {

using hier::HierTree;
using hier::Item;
using hier::ItemRef;

constexpr int kLevels = 5;

// Fills the tree breadth first with `count` items, the same number of
// sub-items under each item, so that the items fill five levels.
void Fill(HierTree& tree, int64_t count)
{
  const int fanOut =
      static_cast<int>(std::ceil(std::pow(static_cast<double>(count), 1.0 / kLevels)));
  std::deque<std::optional<ItemRef>> parents{std::nullopt};
  int64_t added = 0;
  while (added < count) {
    const std::optional<ItemRef> parent = parents.front();
    parents.pop_front();
    for (int k = 0; k < fanOut && added < count; ++k, ++added) {
      Item item;
      item.hasText = true;
      item.text = "Item " + std::to_string(count - added);
      const uint16_t index = *tree.Add(parent, std::move(item));
      const hier::LevelHandle level = parent ? tree.Get(*parent)->child : tree.Root();
      parents.push_back(ItemRef{level, index});
    }
  }
}

void ExpandAll(HierTree& tree)
{
  std::vector<ItemRef> all;
  tree.Walk([&](const Item&, ItemRef ref) {
    all.push_back(ref);
    return true;
  });
  for (const ItemRef& ref : all) tree.Expand(ref);
}

void PerItem(benchmark::State& state)
{
  state.SetComplexityN(state.range(0));
  state.counters["per_item"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FillSorted(benchmark::State& state)
{
  for (auto _ : state) {
    HierTree tree(true);
    Fill(tree, state.range(0));
    benchmark::DoNotOptimize(tree.VisibleCount());
  }
  PerItem(state);
}

void BM_ExpandAndCollapseAll(benchmark::State& state)
{
  HierTree tree(true);
  Fill(tree, state.range(0));
  for (auto _ : state) {
    ExpandAll(tree);
    tree.CollapseAll();
  }
  PerItem(state);
}

// Every row of the fully expanded list in turn, as a scroll through it
// paints them, and the row lookups of the scroll bar at 100 places.
void BM_ScrollThroughEveryRow(benchmark::State& state)
{
  HierTree tree(true);
  Fill(tree, state.range(0));
  ExpandAll(tree);
  for (auto _ : state) {
    uint32_t rows = 0;
    for (auto row = tree.ItemAtRow(0); row; row = tree.NextRow(*row)) ++rows;
    for (uint32_t step = 0; step < 100; ++step)
      benchmark::DoNotOptimize(tree.RowOf(*tree.ItemAtRow(tree.VisibleCount() / 100 * step)));
    benchmark::DoNotOptimize(rows);
  }
  PerItem(state);
}

// A search through every level that finds nothing, so it tries every item.
void BM_FindStringThroughSubLevels(benchmark::State& state)
{
  HierTree tree(true);
  Fill(tree, state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(tree.FindIf(0, hier::kAllItems, true, [](const Item& item, ItemRef) {
      return hier::StartsWithFolded(item.text, "none");
    }));
  }
  PerItem(state);
}

void BM_RemoveEveryRootItem(benchmark::State& state)
{
  for (auto _ : state) {
    state.PauseTiming();
    HierTree tree(true);
    Fill(tree, state.range(0));
    ExpandAll(tree);
    state.ResumeTiming();
    while (tree.Root()) tree.Remove({tree.Root(), 0});
  }
  PerItem(state);
}

#define HIER_BENCH(name) \
  BENCHMARK(name)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)

HIER_BENCH(BM_FillSorted);
HIER_BENCH(BM_ExpandAndCollapseAll);
HIER_BENCH(BM_ScrollThroughEveryRow);
HIER_BENCH(BM_FindStringThroughSubLevels);
HIER_BENCH(BM_RemoveEveryRootItem);

}  // namespace
