// Pictures of windows for a person to look at: with VORNEL_SHOTS set to a
// folder (under Wine its Z:\ path), a test saves what a window shows there.
#pragma once

#include <windows.h>

#include <string>

namespace vornel::test {

// The whole window as drawn now, frame and caption included, written as
// <name>.bmp (24 bits) into the folder VORNEL_SHOTS names; nothing when it
// names none.
void SaveWindowShot(HWND window, const std::string& name);

}  // namespace vornel::test
