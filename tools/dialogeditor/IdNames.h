// The dialog editor's control ids and their names: the standard dialog ids
// and the icon-bar ids have the numbers the library's push button has
// pictures for; the checks of a name and number typed for a control; free
// numbers for new controls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "DialogModel.h"

// The number of a name the editor knows without a script defining it: the
// standard dialog ids and the icon-bar ids.
std::optional<uint16_t> KnownIdValue(const std::string& name);

// Whether <windows.h> defines the id name, so a script need not (IDOK..IDHELP;
// the push button's further faces and the icon-bar ids it does not define).
bool PlatformDefinesId(const std::string& name);

// Empty when `name` with the number `value` may be given to control
// `control` of `dialog` (an index into its controls; -1 for a new control),
// else the message to show. A name must be a C identifier or a plain number
// (which means itself); a known or defined name keeps its number; two
// controls of one dialog do not share a number under different names, but
// the static id (-1) may repeat.
std::string IdNameProblem(const ResourceScript& script, const DialogResource& dialog, int control,
                          const std::string& name, uint16_t value);

// A number from 101 on that no name and no control of `dialog` uses.
uint16_t FreeIdValue(const ResourceScript& script, const DialogResource& dialog);
