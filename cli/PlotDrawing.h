// vnwave plot: a picture of one of the editor's files, drawn with cairo as
// a PNG or SVG file, the kind a person pastes into a bug report: the
// waveform with a time axis in seconds and samples and the marked block
// highlighted, or the media controller's analyser (its 32 bars and level
// bar, from the editor's own arithmetic) at one position.
#pragma once

#include <ostream>
#include <string>

#include "SoundOptions.h"
#include "WaveDocument.h"

enum class PictureKind { Unknown, Png, Svg };

// The kind the name's extension (.png or .svg, any letter case) asks for.
PictureKind PictureKindOf(const std::string& path);

// Draws `doc`, loaded from `in`, into `out`. Returns the exit status; on a
// failure nothing is written.
int RunPlot(TWaveDocument& doc, const std::string& in, const std::string& out,
            const SoundOptions& options, std::ostream& err);
