// Registration of the library's window classes when it loads, and their
// removal when it unloads.
#pragma once

#include <windows.h>

// Registers every control's class with the library's module, in the order
// of registration. When one fails, the classes registered so far are
// unregistered again and the result is false: the library must not load
// with some of its controls missing.
bool RegisterControlClasses(HINSTANCE library);

// Unregisters, in the exit routine's order, the classes that
// RegisterControlClasses registered; a class of the same name that another
// module registered is left alone.
void UnregisterControlClasses(HINSTANCE library);
