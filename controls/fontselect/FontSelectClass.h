// The window classes of the font selector and its combo box, as the library
// registers them.
#pragma once

#include "ControlDescriptor.h"
#include "FontSelect.h"
#include "Zeltcc.h"

inline constexpr ControlDescriptor kFontSelectControl = {
    kFontSelectClassName,
    ZELTFONTSELECTWINFN,
    kFontSelectWindowBytes,
    ClassCursor::Arrow,
    ClassBackground::LightGrey,
    3,  // unregistered fourth
};

inline constexpr ControlDescriptor kComboBoxControl = {
    kComboBoxClassName,
    ZELTCBFUNCTION,
    kComboBoxWindowBytes,
    ClassCursor::Arrow,
    ClassBackground::None,
    8,  // unregistered ninth
};
