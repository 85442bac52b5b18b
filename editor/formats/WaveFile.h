// Reading and writing Windows wave files (RIFF form "WAVE", PCM data) for the
// editor's documents: a format record, a wave header and a sample block.
#pragma once

#include <cstdint>

#include "ByteIO.h"
#include "FileError.h"
#include "MmTypes.h"
#include "SampleStorage.h"

// Reads a wave file from the start of `file`. Sets `wBitsPerSample` to 8,
// fills `format` from the fmt chunk, sets the header's `dwBufferLength` to the
// data size L, resizes `samples` to L bytes (at least kMinSampleBlock, the
// extra byte silent), stores the block's address in `lpData`, reads the data
// into it and clears `dwFlags`, `dwLoops` and `dwUser`. Returns
// FileError::None on success, otherwise the check that failed; the records
// may then be partly changed. The caller reports a file that cannot be
// opened as FileError::WaveUnableToOpen.
FileError ReadWave(ByteReader& file, PCMWAVEFORMAT& format, WAVEHDR& header,
                   SampleStorage& samples);

// Writes `format` and the first `dwBufferLength` bytes at `lpData` as a wave
// file. Returns FileError::None on success, otherwise the step that failed.
// The caller reports a file that cannot be created as
// FileError::UnableToOpenForSaving.
FileError WriteWave(ByteWriter& file, const PCMWAVEFORMAT& format, const WAVEHDR& header);
