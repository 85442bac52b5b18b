// Controls on the dialog editor's clipboard. Copied controls travel as a
// small resource script: one dialog holding copies of them and the #defines
// of the id and help-id names they use, so that they can be pasted into
// another dialog or another script, or read by a person.
#pragma once

#include <string>
#include <vector>

#include "DialogModel.h"

// The clipboard's text for `controls` (indices into `dialog`'s controls) of
// a dialog of `script`; the controls keep their tab order.
std::string ClipboardText(const ResourceScript& script, const DialogResource& dialog,
                          const std::vector<int>& controls);

// Adds the controls of a clipboard text to dialog `dialog` of `script`,
// after the others, and returns their indices; none, and no change, when the
// text holds no controls. A pasted id or help-id name the script does not
// know gets its definition added; a number a control of the dialog already
// has is replaced by a free one, written as a number. Pasted controls that would
// lie exactly on controls like them move down and right by a grid step
// until they do not, and the group stays inside the dialog.
std::vector<int> PasteClipboardText(ResourceScript& script, int dialog, const std::string& text);
