// The help texts the status bar shows while the user moves through the
// menus. An item's text is the string resource with the item's command id;
// a popup's text is chosen by the command id of the popup's first item.
#pragma once

#include <windows.h>

#include <string>

// The string resource with the help text of the popup whose first item is
// `firstItemId`; 0 for any other popup (the system menus, for example).
int PopupHelpString(int firstItemId);

// The string resource `id` of `module` (at most 127 characters); empty when
// there is none.
std::string LoadHelpString(HINSTANCE module, int id);
