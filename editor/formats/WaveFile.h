// Reading and writing Windows wave files (RIFF form "WAVE", PCM data) for the
// editor's documents: a format record, a wave header and a sample block.
#pragma once

#include <cstdint>

#include "ByteIO.h"
#include "MmTypes.h"
#include "SampleStorage.h"

// The messages of the WAV reader and writer, shown to the user as they stand.
namespace WaveMessage {

// Reading, in the order in which the checks are made.
constexpr const char* kUnableToOpen = "Unable to open file";
constexpr const char* kNotWaveAudio = "File is not in WaveAudio format.";
constexpr const char* kCorrupted = "WaveAudio file is corrupted.";
constexpr const char* kUnreadableFormat = "Unable to read format of file";
constexpr const char* kCannotDecode = "Cannot decode the data in this file.";
constexpr const char* kStereo =
    "The file is recorded in stereo. This version of Vornel cannot process stereo files.";
constexpr const char* kSixteenBit =
    "The file is stored with 16-bit resolution. This version of Vornel can only process 8-bit "
    "files.";
constexpr const char* kNoWaveformData = "Error - The file contains no waveform data.";
constexpr const char* kNoSampleData = "Error - The file contains no sample data.";
constexpr const char* kNoMemory = "Not enough memory is available to open the file.";
constexpr const char* kUnreadableSamples = "Error - Unable to read sample data from file.";

// Writing.
constexpr const char* kUnableToOpenForSaving = "Unable to open the file for saving.";
constexpr const char* kUnableToSave = "Unable to save the file.";
constexpr const char* kUnableToCommence = "Unable to commence save the file.";
constexpr const char* kCannotSave = "Cannot save the file.";

}  // namespace WaveMessage

// Reads a wave file from the start of `file`. Sets `wBitsPerSample` to 8,
// fills `format` from the fmt chunk, sets the header's `dwBufferLength` to the
// data size L, resizes `samples` to L bytes (at least kMinSampleBlock, the
// extra byte silent), stores the block's address in `lpData`, reads the data
// into it and clears `dwFlags`, `dwLoops` and `dwUser`. Returns nullptr on
// success, otherwise the message for the check that failed; the records may
// then be partly changed.
const char* ReadWave(ByteReader& file, PCMWAVEFORMAT& format, WAVEHDR& header,
                     SampleStorage& samples);

// Writes `format` and the first `dwBufferLength` bytes at `lpData` as a wave
// file. Returns nullptr on success, otherwise the message for the step that
// failed.
const char* WriteWave(ByteWriter& file, const PCMWAVEFORMAT& format, const WAVEHDR& header);
