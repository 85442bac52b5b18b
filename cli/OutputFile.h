// A picture or sound file written by a library that takes a file name
// (libsndfile, cairo): it writes a new file beside the target, and only
// Commit puts that in place of the target, so a failed write never leaves
// a half-written file there. Without a successful Commit the new file is
// removed. The editor's own files go through FileWriter, which does the
// same for the project's writers.
#pragma once

#include <string>

class OutputFile {
 public:
  explicit OutputFile(std::string target);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Whether the target may be written: its folder exists and, when the
  // target exists, it may be written. Makes no file.
  bool Writable() const;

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

// The message for a file that cannot be written.
std::string CannotWriteMessage(const std::string& path);
