// The dial's window class, as the library registers it.
#pragma once

#include "ControlDescriptor.h"
#include "Dial.h"
#include "Zeltcc.h"

inline constexpr ControlDescriptor kDialControl = {
    kDialClassName,
    ZELTDIALWINFN,
    kDialWindowBytes,
    ClassCursor::Arrow,
    ClassBackground::None,
    5,  // unregistered sixth
};
