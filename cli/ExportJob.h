// vnwave export: an 8-bit file of the editor's out to a 16-bit WAV, FLAC or
// Ogg Vorbis file that today's players and tools take, written by
// libsndfile, optionally at another rate.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "WaveDocument.h"

// The libsndfile format for the name's extension (.wav, .flac or .ogg, in
// any letter case); 0 for any other name.
int ExportFormatOf(const std::string& path);

// Writes the samples the editor plays from `doc` (all of its data bytes)
// into `out` as 16-bit values (s - 128) * 256, or resampled to `rate` when
// it is not 0. Returns the exit status; on a failure nothing is written.
int RunExport(TWaveDocument& doc, const std::string& out, uint32_t rate, std::ostream& err,
              bool terminal);
