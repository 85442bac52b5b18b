#include "EditMenuState.h"

ItemChange EditItemChange(EditRule rule, int state, bool clipboardFull, bool hasSamples)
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
  }
  return ItemChange::Keep;
}
