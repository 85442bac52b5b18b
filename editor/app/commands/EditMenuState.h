// How the Edit menu's items follow the active document: each command row
// names one rule that looks at whether a block is marked, whether the
// editor's clipboard holds samples, whether the document holds any and
// whether its history has a step to undo or redo; Undo and Redo name that
// step. No other menu item is ever grayed.
#pragma once

#include <string>

// The argument of the frame's SetEditMenuState.
constexpr int kEditNoBlock = 1;  // no block is marked
constexpr int kEditBlock = 2;    // a block is marked

enum class ItemChange { Gray, Enable, Keep };

enum class EditRule {
  Always,             // never grayed: the item is not touched
  NeedsBlock,         // enabled with a block, gray without
  NeedsBlockAndClip,  // gray without a block; enabled with one when the clipboard is full
  NeedsSamples,       // enabled when the document holds a sample, in both states
  NeedsUndo,          // enabled when the document's history has a step to undo
  NeedsRedo,          // enabled when it has one to redo
};

// What happens to an item under `rule` in `state` (kEditNoBlock or
// kEditBlock).
ItemChange EditItemChange(EditRule rule, int state, bool clipboardFull, bool hasSamples,
                          bool canUndo = false, bool canRedo = false);

// The text of Undo or Redo: `verb` and the name of the step it would take
// (nullptr: none), a tab and `keys`, as "&Undo Cut\tCtrl+Z" or
// "&Redo\tCtrl+Y".
constexpr char kUndoVerb[] = "&Undo";
constexpr char kUndoKeys[] = "Ctrl+Z";
constexpr char kRedoVerb[] = "&Redo";
constexpr char kRedoKeys[] = "Ctrl+Y";
std::string HistoryItemText(const char* verb, const char* stepName, const char* keys);
