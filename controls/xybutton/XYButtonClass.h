// The X-Y button's window class, as the library registers it.
#pragma once

#include "ControlDescriptor.h"
#include "XYButton.h"
#include "Zeltcc.h"

inline constexpr ControlDescriptor kXYButtonControl = {
    kXYButtonClassName,
    ZELTUDLRWINFN,
    kXYButtonWindowBytes,
    ClassCursor::Arrow,
    ClassBackground::None,
    6,  // unregistered seventh
};
