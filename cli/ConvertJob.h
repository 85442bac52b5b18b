// vnwave convert: any sound file into the editor's 8-bit mono WAV or VOC
// file. The channels are mixed down, the rate changed with libsoxr, the
// level set and the samples rounded to 8 bits with dither; the file is
// written by the editor's own writers, so the editor opens it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "SoundOptions.h"

// The rate convert writes when none is asked for: the input's rate when
// the editor takes it, else 22050.
uint32_t DefaultConvertRate(uint32_t inputRate);

// Converts `in` into `out` (.wav or .voc). Messages go to `err`; with
// `terminal` a long conversion shows its progress there. Returns the exit
// status; on a failure nothing is written.
int RunConvert(const std::string& in, const std::string& out, const SoundOptions& options,
               std::ostream& err, bool terminal);
