// How the Edit menu's items follow the active document: each command row
// names one rule that looks at whether a block is marked, whether the
// editor's clipboard holds samples and whether the document holds any. No
// other menu item is ever grayed.
#pragma once

// The argument of the frame's SetEditMenuState.
constexpr int kEditNoBlock = 1;  // no block is marked
constexpr int kEditBlock = 2;    // a block is marked

enum class ItemChange { Gray, Enable, Keep };

enum class EditRule {
  Always,             // never grayed: the item is not touched
  NeedsBlock,         // enabled with a block, gray without
  NeedsBlockAndClip,  // gray without a block; enabled with one when the clipboard is full
  NeedsSamples,       // enabled when the document holds a sample, in both states
};

// What happens to an item under `rule` in `state` (kEditNoBlock or
// kEditBlock).
ItemChange EditItemChange(EditRule rule, int state, bool clipboardFull, bool hasSamples);
