// The hierarchical list box's items and rows, free of window code.
#include "HierTree.h"

#include <algorithm>
#include <utility>

namespace hier {

namespace {

unsigned char Folded(char c)
{
  // The byte is widened as unsigned so bytes from 0x80 up compare as 128 to 255, after all ASCII,
  // and only 'a' to 'z' fold, to 'A' to 'Z'.
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

// Levels a new handle may take: 1 to 65535.
constexpr size_t kHandleSlots = 0x10000;

// Makes room for one more element, growing geometrically, so that the
// push_back that follows cannot fail.
template <class T>
void RoomForOneMore(std::vector<T>& v)
{
  if (v.size() == v.capacity())
    v.reserve(std::max<size_t>(2 * v.size(), 4));
}

}  // namespace

// Returns the difference of the first pair of folded bytes that differ, else orders the shorter
// text first: "abc" against "ABD" gives 'C' - 'D' = -1, and "ab" against "ABC" gives -1.
int CompareFolded(std::string_view a, std::string_view b)
{
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int d = Folded(a[i]) - Folded(b[i]);
    if (d != 0)
      return d;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The text's first prefix.size() bytes must equal the prefix after folding, so "Folder" starts
// with "fol"; an empty prefix matches any text.
bool StartsWithFolded(std::string_view text, std::string_view prefix)
{
  return text.size() >= prefix.size() && CompareFolded(text.substr(0, prefix.size()), prefix) == 0;
}

// One list of sibling items.
struct HierTree::Level {
  std::optional<ItemRef> parent;   // the item whose sub-items these are; none for the root level
  std::vector<Item> items;         // by index
  // order and position are inverse permutations of the item indexes: order[position[i]] == i for
  // each i.
  std::vector<uint16_t> order;     // the index at each display position
  std::vector<uint16_t> position;  // the display position of each index
  uint32_t rows = 0;               // rows the items take, with their expanded sub-items

  // Restores position from display position `first` onward; the entries before it must already be
  // right.
  void RenumberFrom(size_t first)
  {
    for (size_t p = first; p < order.size(); ++p) position[order[p]] = static_cast<uint16_t>(p);
  }
};

// Slot 0 of levels_ stays empty so handle 0 never names a level, and root_ stays 0 until the first
// Add makes the root level.
HierTree::HierTree(bool sorted) : sorted_(sorted)
{
  levels_.resize(1);
}

HierTree::~HierTree() = default;

HierTree::Level* HierTree::LevelOf(LevelHandle level) const
{
  // Null for a handle past the end, for slot 0 and for a freed slot, whose pointer was reset.
  return level < levels_.size() ? levels_[level].get() : nullptr;
}

LevelHandle HierTree::Resolve(LevelHandle level) const
{
  // 0 in a request names the root; an unknown handle becomes 0, for which Count gives 0.
  if (level == 0)
    return root_;
  return LevelOf(level) ? level : 0;
}

bool HierTree::Exists(ItemRef item) const
{
  return Get(item) != nullptr;
}

const Item* HierTree::Get(ItemRef item) const
{
  const Level* level = LevelOf(item.level);
  return level && item.index < level->items.size() ? &level->items[item.index] : nullptr;
}

Item* HierTree::Get(ItemRef item)
{
  return const_cast<Item*>(std::as_const(*this).Get(item));
}

uint16_t HierTree::Count(LevelHandle level) const
{
  const Level* l = LevelOf(level);
  return l ? static_cast<uint16_t>(l->items.size()) : 0;
}

std::optional<ItemRef> HierTree::ParentOf(LevelHandle level) const
{
  const Level* l = LevelOf(level);
  return l ? l->parent : std::nullopt;
}

int HierTree::Depth(ItemRef item) const
{
  // One step per parent link: a root item has depth 0, its sub-item 1.
  int depth = 0;
  for (auto parent = ParentOf(item.level); parent; parent = ParentOf(parent->level)) ++depth;
  return depth;
}

uint32_t HierTree::RowsOf(const Item& item) const
{
  // A collapsed item takes its own row; an expanded one adds its child level's rows, which already
  // include expanded levels below: a child level of 3 rows gives 4.
  return 1 + (item.expanded && item.child ? LevelOf(item.child)->rows : 0);
}

// The level's rows change by `rows`, and so do those of every level above
// it, up to the first collapsed parent item.
void HierTree::AddRows(LevelHandle level, int64_t rows)
{
  for (Level* l = LevelOf(level); l;) {
    // The sum is taken in 64 bits and cast back, so a negative count subtracts.
    l->rows = static_cast<uint32_t>(l->rows + rows);
    // A collapsed parent's rows do not count above it, so the change stops here: adding under a
    // collapsed item raises only that child level's rows, not the root's.
    if (!l->parent || !Get(*l->parent)->expanded)
      return;
    l = LevelOf(l->parent->level);
  }
}

// The level and every level below it.
std::vector<LevelHandle> HierTree::LevelsFrom(LevelHandle level) const
{
  std::vector<LevelHandle> levels{level};
  // An index loop is needed because push_back can reallocate the vector that a range-for would be
  // walking; the result is breadth first.
  for (size_t k = 0; k < levels.size(); ++k) {
    for (const Item& item : levels_[levels[k]]->items) {
      if (item.child)
        levels.push_back(item.child);
    }
  }
  return levels;
}

// Frees the levels; the caller has made room for their handles.
void HierTree::FreeLevels(const std::vector<LevelHandle>& levels)
{
  // freeHandles_ must have been reserved, so push_back cannot fail after the first level is reset.
  for (const LevelHandle h : levels) {
    levels_[h].reset();
    freeHandles_.push_back(h);
  }
}

int HierTree::Order(const Level& level, uint16_t a, uint16_t b) const
{
  const Item& x = level.items[a];
  const Item& y = level.items[b];
  // Two text items compare by folded text; any other pair, including a text item against a data
  // item, compares by data.
  if (x.hasText && y.hasText)
    return CompareFolded(x.text, y.text);
  return x.data < y.data ? -1 : (x.data > y.data ? 1 : 0);
}

// Moves the new last item of the display order to its sorted place, after
// the items that equal it.
void HierTree::SortIn(Level& level, uint16_t index)
{
  // upper_bound searches all but the new last entry, so equal items keep the order they were added
  // in. Items "apple"(0), "cherry"(1) and new "banana"(2): order [0,1,2], place lands on 1, rotate
  // gives [0,2,1], then position[2]=1 and position[1]=2.
  const auto last = level.order.end() - 1;
  const auto place =
      std::upper_bound(level.order.begin(), last, index,
                       [&](uint16_t a, uint16_t b) { return Order(level, a, b) < 0; });
  const size_t from = static_cast<size_t>(place - level.order.begin());
  std::rotate(place, last, level.order.end());
  level.RenumberFrom(from);
}

// Returns the new item's index, always the level's old size, or nullopt when the parent is
// missing, the level is full or no handle is left; its display place comes from `position`, else
// sorting, else it stays last.
std::optional<uint16_t> HierTree::Add(std::optional<ItemRef> parent, Item item,
                                      std::optional<uint16_t> position)
{
  if (parent && !Exists(*parent))
    return std::nullopt;
  // target 0 means the parent has no sub-items yet, or the tree is empty, so a new level is made.
  LevelHandle target = parent ? Get(*parent)->child : root_;
  if (target && LevelOf(target)->items.size() >= kMaxItemsPerLevel)
    return std::nullopt;
  // Everything that needs memory comes first, so that running out of it
  // leaves the tree as it was.
  std::unique_ptr<Level> made;
  if (!target) {
    // Handles 1 to 65535 are all taken when no freed handle exists and levels_ has 0x10000 slots.
    if (freeHandles_.empty() && levels_.size() >= kHandleSlots)
      return std::nullopt;
    made = std::make_unique<Level>();
    made->parent = parent;
    if (freeHandles_.empty())
      RoomForOneMore(levels_);
  }
  Level& level = made ? *made : *LevelOf(target);
  RoomForOneMore(level.items);
  RoomForOneMore(level.order);
  RoomForOneMore(level.position);

  // Nothing below allocates: the room was made above.
  if (made) {
    if (!freeHandles_.empty()) {
      target = freeHandles_.back();
      freeHandles_.pop_back();
    } else {
      target = static_cast<LevelHandle>(levels_.size());
      levels_.emplace_back();
    }
    levels_[target] = std::move(made);
    (parent ? Get(*parent)->child : root_) = target;
  }
  ++changes_;
  // Any child link or expanded flag the caller passed is dropped, as the new item has no
  // sub-items.
  item.child = 0;
  item.expanded = false;
  const auto index = static_cast<uint16_t>(level.items.size());
  level.items.push_back(std::move(item));
  level.order.push_back(index);
  level.position.push_back(index);
  AddRows(target, 1);
  // An explicit position takes precedence over sorting.
  if (position)
    Place({target, index}, *position);
  else if (sorted_)
    SortIn(level, index);
  return index;
}

void HierTree::Place(ItemRef item, uint16_t position)
{
  Level* level = LevelOf(item.level);
  if (!level || item.index >= level->items.size())
    return;
  const size_t from = level->position[item.index];
  // Past-the-end positions clamp to the last. order [a,b,c,d], moving d from 3 to 1: rotate(at+1,
  // at+3, at+4) gives [a,d,b,c], renumbered from 1.
  const size_t to = std::min<size_t>(position, level->order.size() - 1);
  const auto at = level->order.begin();
  if (to < from)
    std::rotate(at + to, at + from, at + from + 1);
  else
    std::rotate(at + from, at + from + 1, at + to + 1);
  level->RenumberFrom(std::min(from, to));
}

// The items after the removed one move down one index, and the level's display order is reset to
// index order.
bool HierTree::Remove(ItemRef ref)
{
  Item* item = Get(ref);
  if (!item)
    return false;
  Level& level = *LevelOf(ref.level);
  // The levels to free and the room for their handles first: running out
  // of memory leaves the tree as it was.
  std::vector<LevelHandle> freed;
  if (item->child)
    freed = LevelsFrom(item->child);
  // The +1 keeps the later push_back of the level's own handle, when it empties, from needing
  // memory.
  freeHandles_.reserve(freeHandles_.size() + freed.size() + 1);  // + the level itself

  ++changes_;
  ++removals_;
  // The rows go while the item is still there to measure, with its shown sub-rows.
  AddRows(ref.level, -static_cast<int64_t>(RowsOf(*item)));
  FreeLevels(freed);
  level.items.erase(level.items.begin() + ref.index);
  // Sub-levels name their parent by index, so those of the shifted items must follow them.
  for (size_t i = ref.index; i < level.items.size(); ++i) {
    if (level.items[i].child)
      LevelOf(level.items[i].child)->parent->index = static_cast<uint16_t>(i);
  }
  level.order.resize(level.items.size());
  level.position.resize(level.items.size());
  for (size_t i = 0; i < level.order.size(); ++i)
    level.order[i] = level.position[i] = static_cast<uint16_t>(i);

  // current is dropped when it is the removed item or lay in a freed level, and moves down one
  // when it followed the removed item in its level.
  if (current) {
    if (*current == ref || !LevelOf(current->level))
      current.reset();
    else if (current->level == ref.level && current->index > ref.index)
      --current->index;
  }
  // An emptied level is freed and its parent item loses its sub-items; an emptied root level
  // resets the whole tree.
  if (level.items.empty()) {
    const std::optional<ItemRef> parent = level.parent;
    levels_[ref.level].reset();
    freeHandles_.push_back(ref.level);
    if (parent) {
      Item* owner = Get(*parent);
      owner->child = 0;
      owner->expanded = false;
    } else {
      Clear();
    }
  }
  return true;
}

void HierTree::Clear()
{
  ++changes_;
  ++removals_;
  levels_.clear();
  levels_.resize(1);
  freeHandles_.clear();
  root_ = 0;
  current.reset();
}

bool HierTree::Expand(ItemRef ref)
{
  Item* item = Get(ref);
  // False when the item is missing, has no sub-items or is already expanded.
  if (!item || !item->child || item->expanded)
    return false;
  item->expanded = true;
  AddRows(ref.level, LevelOf(item->child)->rows);
  return true;
}

// Also collapses every expanded item below and resets each sub-level's rows to its own item count,
// so a later Expand shows one level only.
bool HierTree::Collapse(ItemRef ref)
{
  Item* item = Get(ref);
  if (!item || !item->expanded)
    return false;
  const std::vector<LevelHandle> below = LevelsFrom(item->child);
  const uint32_t shown = LevelOf(item->child)->rows;
  // AddRows must run while the item is still expanded, or it would stop at the item instead of
  // passing the change upward.
  AddRows(ref.level, -static_cast<int64_t>(shown));
  item->expanded = false;
  for (const LevelHandle handle : below) {
    Level& level = *LevelOf(handle);
    level.rows = static_cast<uint32_t>(level.items.size());
    for (Item& sub : level.items) sub.expanded = false;
  }
  return true;
}

void HierTree::CollapseAll()
{
  // With no root level Count(root_) is 0 and nothing happens.
  for (uint16_t i = 0; i < Count(root_); ++i) Collapse({root_, i});
}

uint16_t HierTree::IndexAt(LevelHandle level, uint16_t position) const
{
  // No checks: the level and position must exist.
  return LevelOf(level)->order[position];
}

uint16_t HierTree::PositionOf(ItemRef item) const
{
  return LevelOf(item.level)->position[item.index];
}

uint32_t HierTree::VisibleCount() const
{
  return root_ ? LevelOf(root_)->rows : 0;
}

bool HierTree::IsShown(ItemRef item) const
{
  // An item is shown only when every ancestor is expanded.
  return Exists(item) && CollapsedAncestors(item).empty();
}

std::vector<ItemRef> HierTree::CollapsedAncestors(ItemRef item) const
{
  std::vector<ItemRef> collapsed;
  for (auto parent = ParentOf(item.level); parent; parent = ParentOf(parent->level)) {
    if (!Get(*parent)->expanded)
      collapsed.insert(collapsed.begin(), *parent);
  }
  return collapsed;
}

// Adds the rows of items displayed before it in its level, then, per ancestor level, the same plus
// the ancestor's own row. Root [A expanded with c1,c2; B]: c2 gets 1 from c1, 0 in A's level and 1
// for A, so row 2.
uint32_t HierTree::RowOf(ItemRef item) const
{
  uint32_t row = 0;
  for (std::optional<ItemRef> ref = item; ref; ref = ParentOf(ref->level)) {
    const Level& level = *LevelOf(ref->level);
    for (uint16_t p = 0; p < level.position[ref->index]; ++p)
      row += RowsOf(level.items[level.order[p]]);
    if (*ref != item)
      ++row;
  }
  return row;
}

// Same tree, row 2: A takes 3 rows, so row becomes 1 inside A's level; c1 takes 1, leaving 0,
// which is c2.
std::optional<ItemRef> HierTree::ItemAtRow(uint32_t row) const
{
  if (row >= VisibleCount())
    return std::nullopt;
  LevelHandle handle = root_;
  for (;;) {
    const Level& level = *LevelOf(handle);
    for (uint16_t index : level.order) {
      const uint32_t rows = RowsOf(level.items[index]);
      if (row < rows) {
        if (row == 0)
          return ItemRef{handle, index};
        row -= 1;
        handle = level.items[index].child;
        break;
      }
      row -= rows;
    }
  }
}

// The next row is the first displayed sub-item of an expanded item, else the next sibling of the
// item or of its nearest ancestor that has one.
std::optional<ItemRef> HierTree::NextRow(ItemRef item) const
{
  const Item* it = Get(item);
  if (!it)
    return std::nullopt;
  if (it->expanded && it->child)
    return ItemRef{it->child, IndexAt(it->child, 0)};
  for (std::optional<ItemRef> ref = item; ref; ref = ParentOf(ref->level)) {
    const uint32_t next = PositionOf(*ref) + 1u;
    if (next < Count(ref->level))
      return ItemRef{ref->level, IndexAt(ref->level, static_cast<uint16_t>(next))};
  }
  return std::nullopt;
}

// The previous row is the parent for a first item, else the previous sibling's last shown
// descendant.
std::optional<ItemRef> HierTree::PreviousRow(ItemRef item) const
{
  if (!Exists(item))
    return std::nullopt;
  const uint16_t position = PositionOf(item);
  if (position == 0)
    return ParentOf(item.level);
  ItemRef previous{item.level, IndexAt(item.level, static_cast<uint16_t>(position - 1))};
  for (const Item* it = Get(previous); it->expanded && it->child; it = Get(previous))
    previous = ItemRef{it->child, IndexAt(it->child, static_cast<uint16_t>(Count(it->child) - 1))};
  return previous;
}

namespace {

// Visits the items of a level and of every level below it, depth first;
// false when `visit` stopped the walk.
template <class LevelOfFn>
bool WalkFrom(LevelHandle first, LevelOfFn levelOf,
              const std::function<bool(const Item&, ItemRef)>& visit)
{
  // Each entry holds a level and its next index; that index is advanced before descending, so the
  // walk resumes after the item. Items go in index order, not display order.
  std::vector<std::pair<LevelHandle, uint32_t>> stack{{first, 0}};
  while (!stack.empty()) {
    const auto [handle, index] = stack.back();
    const std::vector<Item>& items = levelOf(handle);
    if (index >= items.size()) {
      stack.pop_back();
      continue;
    }
    ++stack.back().second;
    const Item& item = items[index];
    if (!visit(item, ItemRef{handle, static_cast<uint16_t>(index)}))
      return false;
    if (item.child)
      stack.emplace_back(item.child, 0);
  }
  return true;
}

}  // namespace

// Starts after `start` and wraps: with 4 items and start 2 the order is 3, 0, 1, 2; kAllItems or
// an index out of range starts at 0. Each item's sub-levels follow it, expanded or not.
std::vector<ItemRef> HierTree::SearchOrder(LevelHandle level, uint16_t start, bool subLevels) const
{
  const LevelHandle handle = Resolve(level);
  const uint16_t count = Count(handle);
  std::vector<ItemRef> order;
  const auto itemsOf = [this](LevelHandle h) -> const std::vector<Item>& {
    return LevelOf(h)->items;
  };
  const auto add = [&order](const Item&, ItemRef ref) {
    order.push_back(ref);
    return true;
  };
  const uint32_t first = (start == kAllItems || start >= count) ? 0 : start + 1u;
  for (uint32_t k = 0; k < count; ++k) {
    const auto index = static_cast<uint16_t>((first + k) % count);
    const Item& item = LevelOf(handle)->items[index];
    order.push_back({handle, index});
    if (subLevels && item.child)
      WalkFrom(item.child, itemsOf, add);
  }
  return order;
}

std::optional<ItemRef> HierTree::FindIf(
    LevelHandle level, uint16_t start, bool subLevels,
    const std::function<bool(const Item&, ItemRef)>& match) const
{
  for (const ItemRef ref : SearchOrder(level, start, subLevels)) {
    if (match(*Get(ref), ref))
      return ref;
  }
  return std::nullopt;
}

void HierTree::Walk(const std::function<bool(const Item&, ItemRef)>& visit) const
{
  // An empty tree visits nothing; collapsed items are visited too.
  if (root_)
    WalkFrom(
        root_, [this](LevelHandle h) -> const std::vector<Item>& { return LevelOf(h)->items; },
        visit);
}

}  // namespace hier
