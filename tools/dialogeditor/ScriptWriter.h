// Writes the editor's model back as a resource script: the text around the
// dialogs as it was read, each unchanged dialog as it was read, and each
// changed or new dialog written anew with one statement per control.
#pragma once

#include <string>

#include "DialogModel.h"

std::string WriteResourceScript(const ResourceScript& script);

// A dialog written anew, from its name line to its END.
std::string DialogText(const DialogResource& dialog);

// A fresh script: the header comment and includes, and one empty dialog.
ResourceScript NewResourceScript();

// A text as a quoted script string that the resource compiler reads back as
// exactly the same characters.
std::string QuotedText(const std::string& text);
