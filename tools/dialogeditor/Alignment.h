// Lining up selected controls: edges and sizes taken from the first selected
// control, or the selection centred in the dialog as a group.
#pragma once

#include <vector>

#include "DesignGeometry.h"

// What Align makes of the selected controls: the edge or size they take from
// the first selected control, or the selection centred in the dialog as a
// group.
enum class Alignment { Left, Right, Top, Bottom, SameWidth, SameHeight, CentreAcross, CentreDown };

// Whether `how` lines controls up against the first one (and so needs two).
bool AlignsToFirst(Alignment how);

// The frames of the selected controls `rects` (in the order selected) after
// aligning them in a dialog of `width` x `height`. No frame goes to a
// negative position; fewer controls than `how` needs stay as they are.
std::vector<UnitRect> Aligned(std::vector<UnitRect> rects, Alignment how, int width, int height);
