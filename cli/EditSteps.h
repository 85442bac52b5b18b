// Carrying out the steps of `edit` on a document, each as the editor's
// command of the same name does it.
#pragma once

#include <string>

#include "CommandLine.h"
#include "SampleArray.h"
#include "WaveDocument.h"

// Applies one step through `samples`, the accessor made over `doc` after it
// was loaded. Returns an empty text, or the message of a step that could not
// be done; the document is then as it was.
std::string ApplyStep(TWaveDocument& doc, TSampleArray& samples, const Step& step);
