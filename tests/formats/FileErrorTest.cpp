// The message the editor shows for each error of the file readers and
// writers, word for word.
#include "FileError.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(FileErrorMessage, GivesTheEditorsTextForEachError)
{
  // Each row pairs an error with the exact text shown for it, and the table covers every error
  // except None.
  struct Row {
    FileError error;
    const char* text;
  };
  const std::vector<Row> rows = {
      {FileError::WaveUnableToOpen, "Unable to open file"},
      {FileError::NotWaveAudio, "File is not in WaveAudio format."},
      {FileError::WaveCorrupted, "WaveAudio file is corrupted."},
      {FileError::UnreadableFormat, "Unable to read format of file"},
      {FileError::CannotDecode, "Cannot decode the data in this file."},
      {FileError::Stereo,
       "The file is recorded in stereo. This version of Vornel cannot process stereo files."},
      {FileError::SixteenBit,
       "The file is stored with 16-bit resolution. This version of Vornel can only process "
       "8-bit files."},
      {FileError::NoWaveformData, "Error - The file contains no waveform data."},
      {FileError::NoSampleData, "Error - The file contains no sample data."},
      {FileError::NoMemory, "Not enough memory is available to open the file."},
      {FileError::UnreadableWaveSamples, "Error - Unable to read sample data from file."},
      {FileError::VocUnableToOpen, "Unable to open the VOC file."},
      {FileError::NotVoc, "File does not appear to be a Creative VOC File."},
      {FileError::VocCannotDecode, "Unable to decode information in Creative VOC File."},
      {FileError::UnreadableVocSamples, "Unable to read waveform data from VOC file"},
      {FileError::UnableToOpenForSaving, "Unable to open the file for saving."},
      {FileError::UnableToSave, "Unable to save the file."},
      {FileError::UnableToCommence, "Unable to commence save the file."},
      {FileError::CannotSave, "Cannot save the file."},
      {FileError::VocSaveError, "An error occurred while saving the file."},
  };
  // EXPECT_STREQ compares the characters, not the pointers, and the row's own text is streamed so
  // that a failure names the row it came from.
  for (const Row& row : rows) EXPECT_STREQ(FileErrorMessage(row.error), row.text) << row.text;
  // None has no message at all: the function gives a null pointer rather than an empty string, so
  // a caller can tell no error apart from a message.
  EXPECT_EQ(FileErrorMessage(FileError::None), nullptr);
}

}  // namespace
