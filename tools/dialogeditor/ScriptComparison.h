// Whether two of the dialog editor's scripts, or two dialogs, hold the same
// values and texts in every field: what tells a change from no change.
#pragma once

#include "DialogModel.h"

bool SameDialog(const DialogResource& a, const DialogResource& b);
bool SameScript(const ResourceScript& a, const ResourceScript& b);
