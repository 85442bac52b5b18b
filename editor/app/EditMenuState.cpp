/*
 * Pairs the edit commands with the condition each needs, and turns that condition, the block state
 * and the clipboard and sample facts into a menu change for the caller to apply.
 */
#include "EditMenuState.h"

#include "CommandIds.h"

const EditMenuItem kEditMenuItems[] = {
    {CM_EDIT_CUT, EditRule::NeedsBlock},
    {CM_EDIT_COPY, EditRule::NeedsBlock},
    {CM_EDIT_CUT_UNMARKED, EditRule::NeedsBlock},
    {CM_EDIT_PASTE, EditRule::NeedsBlockAndClip},
    {CM_EDIT_PASTE_MIX, EditRule::NeedsBlockAndClip},
    {CM_EDIT_PASTE_RINGMOD, EditRule::NeedsBlockAndClip},
    {CM_EDIT_REPEAT_BLOCK, EditRule::NeedsBlock},
    {CM_EDIT_CLEAR, EditRule::NeedsBlock},
    {CM_EDIT_SET_BLOCK, EditRule::NeedsSamples},
    {CM_EDIT_SELECT_ALL, EditRule::NeedsSamples},
};
// The count follows the table, so a new row needs no other change.
const size_t kEditMenuItemCount = sizeof kEditMenuItems / sizeof kEditMenuItems[0];

ItemChange EditItemChange(EditRule rule, int state, bool clipboardFull, bool hasSamples)
{
  const bool marked = state == kEditBlock;
  switch (rule) {
    case EditRule::NeedsBlock:
      return marked ? ItemChange::Enable : ItemChange::Gray;
    case EditRule::NeedsBlockAndClip:
      if (!marked)
        return ItemChange::Gray;
      // Without samples to paste the items keep whatever state they have.
      return clipboardFull ? ItemChange::Enable : ItemChange::Keep;
    case EditRule::NeedsSamples:
      return hasSamples ? ItemChange::Enable : ItemChange::Gray;
  }
  // Reached only for a rule value outside the three cases, which leaves the item as it is.
  return ItemChange::Keep;
}
