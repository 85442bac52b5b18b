// The push button's window class, as the library registers it.
#pragma once

#include "Button.h"
#include "ControlDescriptor.h"
#include "Zeltcc.h"

inline constexpr ControlDescriptor kButtonControl = {
    kButtonClassName,
    ZELTBUTTONWINFN,
    kButtonWindowBytes,
    ClassCursor::Arrow,
    ClassBackground::None,
    0,  // unregistered first
};
