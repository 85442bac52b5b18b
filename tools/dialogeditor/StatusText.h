// The status bar's text for the selection, in dialog units: one control's
// place and size, the box around several, or the dialog's size.
#pragma once

#include <string>
#include <vector>

#include "DesignGeometry.h"

// "x, y  w x h" for one control's frame or the box around several; "w x h"
// of the dialog when no control is selected.
std::string SelectionPlaceText(const std::vector<UnitRect>& selected, int dialogWidth,
                               int dialogHeight);
