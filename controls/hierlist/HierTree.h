// The hierarchical list box's items: levels of sibling items, each item with
// an optional level of sub-items, the display order of each level (sorted
// when the list sorts), and the rows the list shows. Free of window code.
//
// A level is named by a 16-bit handle (never 0; 0 stands for the root level
// in requests), an item by its level and its index within the level: the
// order in which the items were added. Rows are the visible items in their
// visible order: depth first through every expanded item whose ancestors are
// all expanded. Each level keeps the number of rows its items take, so the
// visible count, the row of an item and the item at a row are found without
// walking the whole tree.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hier {

using LevelHandle = uint16_t;

// The index that stands for every item of a level or for "from the first".
constexpr uint16_t kAllItems = 0xFFFF;

// The most items one level holds (indexes 0 to 65534).
constexpr uint32_t kMaxItemsPerLevel = 0xFFFF;

struct ItemRef {
  LevelHandle level = 0;  // the level's handle (never 0 in a resolved reference)
  uint16_t index = 0;     // the item's index within its level

  bool operator==(const ItemRef& other) const
  {
    return level == other.level && index == other.index;
  }
  bool operator!=(const ItemRef& other) const { return !(*this == other); }
};

struct Item {
  LevelHandle child = 0;  // the level of its sub-items; 0 when it has none
  bool expanded = false;  // the sub-items are shown
  bool selected = false;  // selected
  uint64_t data = 0;      // the data item's value, or the text's address given at creation
  uint16_t height = 0;    // row height under variable owner draw
  bool hasText = false;   // a text item (else a data item)
  std::string text;       // the text of a text item
};

// Compares texts with ASCII letters folded to capitals.
int CompareFolded(std::string_view a, std::string_view b);
// True when `text` begins with `prefix`, letters folded.
bool StartsWithFolded(std::string_view text, std::string_view prefix);

class HierTree {
 public:
  // `sorted`: each level is kept in order (text items by their texts, letters
  // folded; data items by their data as unsigned numbers).
  explicit HierTree(bool sorted = false);
  ~HierTree();
  HierTree(const HierTree&) = delete;
  HierTree& operator=(const HierTree&) = delete;

  // The root level's handle; 0 while the list is empty.
  LevelHandle Root() const { return root_; }
  // The handle a request names: 0 is the root level. 0 when there is no such
  // level.
  LevelHandle Resolve(LevelHandle level) const;
  bool Exists(ItemRef item) const;
  // The item, or null for a reference to nothing.
  const Item* Get(ItemRef item) const;
  Item* Get(ItemRef item);
  // Number of items in the level (0 for no level).
  uint16_t Count(LevelHandle level) const;
  // The item that holds the level, or none for the root level.
  std::optional<ItemRef> ParentOf(LevelHandle level) const;
  // Levels above the item's own: 0 for a root item.
  int Depth(ItemRef item) const;

  // Adds an item at the end of the sub-items of `parent` (none: the root
  // level), creating that level when missing. With `position` its display
  // position is moved there (kept at the end when it lies beyond), else a
  // sorted tree puts it in its sorted place. The new item's index, or
  // nothing when there is no room (no level handle or index left) or the
  // parent doesn't exist. When memory runs out it throws and the tree stays
  // as it was.
  std::optional<uint16_t> Add(std::optional<ItemRef> parent, Item item,
                              std::optional<uint16_t> position = {});
  // Moves an item to a display position of its level (the last one when it
  // lies beyond).
  void Place(ItemRef item, uint16_t position);
  // Removes the item with all its sub-levels; later items of its level move
  // down by one index and the level's display order becomes index order. A
  // level left empty is freed. False when there is no such item. When memory
  // runs out it throws and the tree stays as it was.
  bool Remove(ItemRef item);
  void Clear();

  // Count the changes of the tree's items. A display position held while
  // the list asks its parent is still good afterwards when Changes (adding,
  // removing, clearing) is unchanged; an item reference (a level and an
  // index) when Removals (removing, clearing) is.
  uint64_t Changes() const { return changes_; }
  uint64_t Removals() const { return removals_; }

  // Expands an item with sub-items; false when nothing changed.
  bool Expand(ItemRef item);
  // Collapses the item and every expanded item below it; false when nothing
  // changed.
  bool Collapse(ItemRef item);
  void CollapseAll();

  // Display order: the index at a display position and back.
  uint16_t IndexAt(LevelHandle level, uint16_t position) const;
  uint16_t PositionOf(ItemRef item) const;

  // Rows: the number shown, whether an item is shown (every ancestor
  // expanded), its row, the item at a row, and the rows after and before one.
  uint32_t VisibleCount() const;
  bool IsShown(ItemRef item) const;
  // The collapsed ancestors of the item, outermost first.
  std::vector<ItemRef> CollapsedAncestors(ItemRef item) const;
  uint32_t RowOf(ItemRef item) const;
  std::optional<ItemRef> ItemAtRow(uint32_t row) const;
  std::optional<ItemRef> NextRow(ItemRef item) const;
  std::optional<ItemRef> PreviousRow(ItemRef item) const;

  // The items a search tries, in turn: a level (0: the root) in index order,
  // after `start` and around to it (kAllItems: from the first to the last),
  // with `subLevels` also the sub-items of every item passed, depth first.
  std::vector<ItemRef> SearchOrder(LevelHandle level, uint16_t start, bool subLevels) const;
  // The first item of the search order that matches.
  std::optional<ItemRef> FindIf(LevelHandle level, uint16_t start, bool subLevels,
                                const std::function<bool(const Item&, ItemRef)>& match) const;

  // Every item of the tree, expanded or not, depth first: an item before its
  // sub-items, each level in index order. `visit` returns false to stop.
  void Walk(const std::function<bool(const Item&, ItemRef)>& visit) const;

  // The current item (single selection): kept through removals of other
  // items, gone with its own.
  std::optional<ItemRef> current;

 private:
  struct Level;

  Level* LevelOf(LevelHandle level) const;
  std::optional<LevelHandle> NewLevel(std::optional<ItemRef> parent);
  std::vector<LevelHandle> LevelsFrom(LevelHandle level) const;
  void FreeLevels(const std::vector<LevelHandle>& levels);
  void AddRows(LevelHandle level, int64_t rows);
  uint32_t RowsOf(const Item& item) const;
  void SortIn(Level& level, uint16_t index);
  int Order(const Level& level, uint16_t a, uint16_t b) const;

  bool sorted_;
  uint64_t changes_ = 0;
  uint64_t removals_ = 0;
  LevelHandle root_ = 0;
  std::vector<std::unique_ptr<Level>> levels_;  // by handle; slot 0 unused
  std::vector<LevelHandle> freeHandles_;        // handles of freed levels
};

}  // namespace hier
