/*
 * Maps each FileError to the fixed text the editor shows, with one switch case per enumerator;
 * FileError::None maps to nullptr, so a caller can tell success from a message.
 */
#include "FileError.h"

const char* FileErrorMessage(FileError error)
{
  switch (error) {
    case FileError::None:
      // Success has no message, so callers check for nullptr before showing the result.
      return nullptr;
    case FileError::WaveUnableToOpen:
      return "Unable to open file";
    case FileError::NotWaveAudio:
      return "File is not in WaveAudio format.";
    case FileError::WaveCorrupted:
      return "WaveAudio file is corrupted.";
    case FileError::UnreadableFormat:
      return "Unable to read format of file";
    case FileError::CannotDecode:
      return "Cannot decode the data in this file.";
    case FileError::Stereo:
      // Adjacent literals join into one string at compile time.
      return "The file is recorded in stereo. This version of Vornel cannot process stereo "
             "files.";
    case FileError::SixteenBit:
      return "The file is stored with 16-bit resolution. This version of Vornel can only "
             "process 8-bit files.";
    case FileError::NoWaveformData:
      return "Error - The file contains no waveform data.";
    case FileError::NoSampleData:
      return "Error - The file contains no sample data.";
    case FileError::NoMemory:
      return "Not enough memory is available to open the file.";
    case FileError::UnreadableWaveSamples:
      return "Error - Unable to read sample data from file.";
    case FileError::VocUnableToOpen:
      return "Unable to open the VOC file.";
    case FileError::NotVoc:
      return "File does not appear to be a Creative VOC File.";
    case FileError::VocCannotDecode:
      return "Unable to decode information in Creative VOC File.";
    case FileError::UnreadableVocSamples:
      return "Unable to read waveform data from VOC file";
    case FileError::UnableToOpenForSaving:
      return "Unable to open the file for saving.";
    case FileError::UnableToSave:
      return "Unable to save the file.";
    case FileError::UnableToCommence:
      return "Unable to commence save the file.";
    case FileError::CannotSave:
      return "Cannot save the file.";
    case FileError::VocSaveError:
      return "An error occurred while saving the file.";
  }
  // Reached only for a value outside the listed enumerators, such as an integer cast to FileError;
  // such a value also gets nullptr.
  return nullptr;
}
