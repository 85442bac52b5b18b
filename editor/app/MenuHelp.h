// The help texts the status bar shows while the user moves through the
// menus. An item's text is the string resource with the item's command id;
// a popup's text is the one its first item's command row names.
#pragma once

#include <windows.h>

#include <string>

// The string resource `id` of `module` (at most 127 characters); empty when
// there is none.
std::string LoadHelpString(HINSTANCE module, int id);
