// vnwave spectrum: the media controller's analyser run over a file as if
// the device played it from a position, tick after tick, printed as
// numbers instead of drawn.
#pragma once

#include <cstdint>
#include <ostream>

#include "WaveDocument.h"

// The controller's drawing area in pixels, as the dialog lays it out with
// its 8-point font (133 x 64 dialog units).
constexpr int kDisplayWidth = 200;
constexpr int kDisplayHeight = 96;

// The display ticks 25 times a second.
constexpr uint32_t kTickMilliseconds = 40;

// Prints one line per tick: the position, the level and the 32 bar
// heights, for `ticks` ticks from `position` on, the position moving by
// the samples of 40 ms at the document's rate. Every tick rewrites the
// part of the work area the transform uses, as the controller's does, so a
// line depends only on its own position. False, with the message on
// `err`, when there is no room for the transform's tables.
bool PrintSpectrum(TWaveDocument& doc, uint32_t position, uint32_t ticks, std::ostream& out,
                   std::ostream& err);
