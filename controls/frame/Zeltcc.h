// The exports of ZELTCC.DLL that programs call directly.
#pragma once

#include <windows.h>

extern "C" {

// Version of the control library: 0x0100 (1.00). Calling it is how a program
// makes sure the library, and with it its window classes, is loaded.
WORD WINAPI GETZELTVERSION();
}
