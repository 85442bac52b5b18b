// The status bar's text for the selection, in dialog units: one control's
// place and size, the box around several, or the dialog's size.
#pragma once

#include <string>

#include "Design.h"

// "x, y  w x h" for one control or the box around several; "w x h" for the
// dialog when nothing is selected.
std::string SelectionPlaceText(const Design& design);
