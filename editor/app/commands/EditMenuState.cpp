/*
 * Maps an Edit rule and the menu's state to a change of one item, and builds the Undo and Redo
 * item texts. Each rule looks only at its own flag. With a block marked, only NeedsBlockAndClip
 * can answer Keep.
 */
#include "EditMenuState.h"

ItemChange EditItemChange(EditRule rule, int state, bool clipboardFull, bool hasSamples,
                          bool canUndo, bool canRedo)
{
  const bool marked = state == kEditBlock;
  switch (rule) {
    case EditRule::Always:
      return ItemChange::Keep;
    case EditRule::NeedsBlock:
      return marked ? ItemChange::Enable : ItemChange::Gray;
    case EditRule::NeedsBlockAndClip:
      if (!marked)
        return ItemChange::Gray;
      // Without samples to paste the items keep whatever state they have.
      return clipboardFull ? ItemChange::Enable : ItemChange::Keep;
    case EditRule::NeedsSamples:
      return hasSamples ? ItemChange::Enable : ItemChange::Gray;
    case EditRule::NeedsUndo:
      return canUndo ? ItemChange::Enable : ItemChange::Gray;
    case EditRule::NeedsRedo:
      return canRedo ? ItemChange::Enable : ItemChange::Gray;
  }
  // This line is reached only for a value outside the enum, which then leaves the item as it is.
  return ItemChange::Keep;
}

std::string HistoryItemText(const char* verb, const char* stepName, const char* keys)
{
  std::string text = verb;
  if (stepName)
    text.append(" ").append(stepName);
  return text.append("\t").append(keys);
}
