// Reading and writing Creative Voice files (VOC) in their simplest form: one
// block of 8-bit mono sound data that runs to the end of the file.
#pragma once

#include <cstdint>
#include <string>

#include "ByteIO.h"
#include "FileError.h"
#include "MmTypes.h"
#include "SampleStorage.h"

// The rate a time constant stands for: 1000000 / (256 - TC), truncated.
uint32_t VocRate(uint8_t timeConstant);

// The time constant written for a rate: 256 - 1000000 / rate, the division
// truncated. Rates beyond the format's reach take the nearest time constant
// there is: rate 0 and rates below 3892 (divisor above 256) the slowest,
// 0 = 3906 samples per second; rates above 1000000 the fastest, 255.
uint8_t VocTimeConstant(uint32_t rate);

// Reads a VOC file from the start of `file`. `signature` receives the
// characters read where the signature should stand (at most 19, up to a line
// feed), which the caller shows after the message of FileError::NotVoc. Fills `format`
// from the time constant (PCM, mono, 8 bits), sets `dwBufferLength` to the
// file size - 33, resizes `samples` to that (at least kMinSampleBlock bytes,
// the extra byte silent), stores the block's address in `lpData`, reads the
// samples into it and clears `dwFlags`, `dwLoops` and `dwUser`. Returns
// FileError::None on success, otherwise the check that failed; the
// records may then be partly changed.
FileError ReadVoc(ByteReader& file, PCMWAVEFORMAT& format, WAVEHDR& header, SampleStorage& samples,
                  std::string& signature);

// Writes the first `dwBufferLength` bytes at `lpData` as a VOC file at the
// rate of `format`. Returns FileError::None on success, otherwise
// FileError::VocSaveError.
FileError WriteVoc(ByteWriter& file, const PCMWAVEFORMAT& format, const WAVEHDR& header);
