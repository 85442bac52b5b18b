// The percent bar's window class, as the library registers it.
#pragma once

#include "ControlDescriptor.h"
#include "PercentBar.h"
#include "Zeltcc.h"

inline constexpr ControlDescriptor kPercentBarControl = {
    kPercentBarClassName,
    ZELTPCTBARWINFN,
    kPercentBarWindowBytes,
    ClassCursor::Arrow,
    ClassBackground::None,
    7,  // unregistered eighth
};
