// The library's window classes: registered when it loads, unregistered when
// it unloads.
#pragma once

#include <windows.h>

void RegisterControlClasses(HINSTANCE library);
void UnregisterControlClasses(HINSTANCE library);
