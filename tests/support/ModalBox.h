// What a parent does when it shows a message in the middle of a notification:
// a modal dialog box over it, which here closes itself as soon as it opens.
// The owner is disabled while the box runs, as with any modal box.
#pragma once

#include <windows.h>

namespace vornel::test {

void ShowModalBoxOver(HWND owner);

}  // namespace vornel::test
