// Carrying out the steps of `edit` on a document, each through the editor's
// own operation of the same name.
#pragma once

#include <string>

#include "CommandLine.h"
#include "SampleArray.h"
#include "SampleClipboard.h"
#include "WaveDocument.h"

// Applies one step through `samples`, the accessor made over `doc` after it
// was loaded, with the run's `clipboard`; a change is kept in the
// document's history for undo and redo. Returns an empty text, or the
// message of a step that could not be done; the document is then as it was.
std::string ApplyStep(TWaveDocument& doc, TSampleArray& samples, SampleClipboard& clipboard,
                      const Step& step);

// Whether the step changes the document, and so records a step of its
// history.
bool ChangesDocument(StepKind kind);
