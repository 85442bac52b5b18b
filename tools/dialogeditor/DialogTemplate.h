// A designed dialog as the dialog manager takes it: the bytes of its
// in-memory template (DLGTEMPLATE and its items for DIALOG, DLGTEMPLATEEX
// for DIALOGEX), exactly the RT_DIALOG data the resource compiler makes of
// the dialog's statements.
#pragma once

#include <cstdint>
#include <vector>

#include "DialogModel.h"

std::vector<uint8_t> DialogTemplateBytes(const DialogResource& dialog);
