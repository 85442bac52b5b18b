// The numeric edit's window class, as the library registers it.
#pragma once

#include "ControlDescriptor.h"
#include "NumEdit.h"
#include "Zeltcc.h"

inline constexpr ControlDescriptor kNumEditControl = {
    kNumEditClassName,
    ZELTNUMEDITWINFN,
    kNumEditWindowBytes,
    ClassCursor::None,
    ClassBackground::None,
    1,  // unregistered second
};
