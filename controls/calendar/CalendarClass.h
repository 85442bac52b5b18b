// The calendar's window class, as the library registers it.
#pragma once

#include "Calendar.h"
#include "ControlDescriptor.h"
#include "Zeltcc.h"

inline constexpr ControlDescriptor kCalendarControl = {
    kCalendarClassName,
    ZELTCALENDARWINFN,
    kCalendarWindowBytes,
    ClassCursor::Arrow,
    ClassBackground::None,
    4,  // unregistered fifth
};
