// The date edit's window class, as the library registers it.
#pragma once

#include "ControlDescriptor.h"
#include "DateEdit.h"
#include "Zeltcc.h"

inline constexpr ControlDescriptor kDateEditControl = {
    kDateEditClassName,
    ZELTDATEEDITWINFN,
    kDateEditWindowBytes,
    ClassCursor::None,
    ClassBackground::None,
    2,  // unregistered third
};
