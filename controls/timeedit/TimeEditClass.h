// The time edit's window class, as the library registers it.
#pragma once

#include "ControlDescriptor.h"
#include "TimeEdit.h"
#include "Zeltcc.h"

inline constexpr ControlDescriptor kTimeEditControl = {
    kTimeEditClassName,
    ZELTTIMEEDITWINFN,
    kTimeEditWindowBytes,
    ClassCursor::None,
    ClassBackground::None,
    9,  // unregistered tenth
};
