// The hierarchical list box's window class, as the library registers it.
#pragma once

#include "ControlDescriptor.h"
#include "HierList.h"
#include "Zeltcc.h"

inline constexpr ControlDescriptor kHierListControl = {
    kHierListClassName,
    ZELTHIERLISTWINFN,
    kHierListWindowBytes,
    ClassCursor::Arrow,
    ClassBackground::None,
    10,  // unregistered last
};
