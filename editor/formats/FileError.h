// What the WAV and VOC readers and writers report: one value per way a file
// can fail to be read or written, and the message the editor shows for it.
#pragma once

enum class FileError {
  None,  // read or written whole

  // The WAV reader, in the order in which it checks.
  WaveUnableToOpen,
  NotWaveAudio,
  WaveCorrupted,
  UnreadableFormat,
  CannotDecode,
  Stereo,
  SixteenBit,
  NoWaveformData,
  NoSampleData,
  NoMemory,  // also the VOC reader's
  UnreadableWaveSamples,

  // The VOC reader, in the order in which it checks (and NoMemory).
  VocUnableToOpen,
  NotVoc,  // the editor shows the characters read after this message
  VocCannotDecode,
  UnreadableVocSamples,

  // The writers.
  UnableToOpenForSaving,  // both formats
  UnableToSave,
  UnableToCommence,
  CannotSave,
  VocSaveError,
};

// The text the user is shown for `error`, exactly as the editor words it;
// nullptr for FileError::None.
const char* FileErrorMessage(FileError error);
