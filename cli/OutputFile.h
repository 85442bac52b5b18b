// A file written whole, by a library that takes a file name (libsndfile,
// cairo) or from bytes made in memory (convert's WAV and VOC files, made by
// the editor's own writers): it goes to a new file beside the target, and
// only Commit puts that in place of the target, so a failed write never
// leaves a half-written file there. Without a successful Commit the new
// file is removed. Unlike the editor's saves (FileWriter) nothing is
// flushed to the disk before the file is put in place: these files are made
// from others that stay as they were, and a conversion is not slowed down
// by waiting for the disk.
#pragma once

#include <cstdio>
#include <string>

#include "ByteIO.h"

class OutputFile {
 public:
  explicit OutputFile(std::string target);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Whether the target may be written: its folder exists and, when the
  // target exists, it is a file that may be written. Makes no file.
  bool Writable() const;

  // Opens the new file for an OutputFileWriter; nullptr when it cannot be
  // made. The file is closed by the writer.
  std::FILE* OpenTemp();

  // The name the library writes to.
  const std::string& TempPath() const { return temp_; }

  // Replaces the target with the new file; false (the target untouched,
  // the new file removed) when it cannot be moved.
  bool Commit();

 private:
  std::string target_;
  std::string temp_;
  bool committed_ = false;
};

// The editor's writers (WriteWave, WriteVoc) writing into an OutputFile's
// new file through the C library's buffered stream.
class OutputFileWriter : public ByteWriter {
 public:
  explicit OutputFileWriter(std::FILE* file) : file_(file) {}
  OutputFileWriter(const OutputFileWriter&) = delete;
  OutputFileWriter& operator=(const OutputFileWriter&) = delete;
  ~OutputFileWriter() override;

  uint32_t Write(const void* data, uint32_t count) override;
  bool Seek(uint64_t position) override;
  uint64_t Position() const override { return position_; }

  // Closes the file; false when what was written could not all be stored.
  bool Close();

 private:
  std::FILE* file_;
  uint64_t position_ = 0;
  uint64_t end_ = 0;
};

// The message for a file that cannot be written.
std::string CannotWriteMessage(const std::string& path);
