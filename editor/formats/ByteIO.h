// Byte sources and sinks for the file readers and writers: a file or a
// memory buffer behind one small interface, so the readers never touch the
// file system themselves and tests and fuzzers feed them byte arrays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A byte source with a position. The position may be set beyond the end;
// reads there deliver nothing.
class ByteReader {
 public:
  virtual ~ByteReader() = default;
  // Copies up to `count` bytes from the position into `buffer`, advances the
  // position by the number copied and returns that number.
  virtual uint32_t Read(void* buffer, uint32_t count) = 0;
  virtual void Seek(uint64_t position) = 0;
  virtual uint64_t Position() const = 0;
  virtual uint64_t Size() const = 0;

  // Bytes between the position and the end (0 when beyond it).
  uint64_t Remaining() const { return Position() < Size() ? Size() - Position() : 0; }
};

// Reads from a caller's buffer, which must outlive the reader.
class MemoryReader : public ByteReader {
 public:
  MemoryReader(const void* data, size_t size);
  uint32_t Read(void* buffer, uint32_t count) override;
  void Seek(uint64_t position) override { position_ = position; }
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return size_; }

 private:
  const uint8_t* data_;
  uint64_t size_;
  uint64_t position_ = 0;
};

// Reads an existing file, opened for reading only. Each read goes straight
// from the file into the caller's buffer, without a buffer of its own.
class FileReader : public ByteReader {
 public:
  FileReader() = default;
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader() override;

  // Opens the file; false when it cannot be opened.
  bool Open(const std::string& path);
  uint32_t Read(void* buffer, uint32_t count) override;
  void Seek(uint64_t position) override { position_ = position; }
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return size_; }

 private:
  int file_ = -1;  // the file's descriptor
  uint64_t size_ = 0;
  uint64_t position_ = 0;
  uint64_t filePosition_ = 0;  // where the descriptor stands
};

// A byte sink with a position that may be moved back over what was written
// (to correct a size written earlier as a placeholder).
class ByteWriter {
 public:
  virtual ~ByteWriter() = default;
  // Writes `count` bytes at the position, advances the position by the number
  // written and returns that number; fewer than `count` means a write error.
  virtual uint32_t Write(const void* data, uint32_t count) = 0;
  // Moves the position; false when it is beyond what was written or the
  // medium refuses.
  virtual bool Seek(uint64_t position) = 0;
  virtual uint64_t Position() const = 0;
};

// Collects the bytes in memory. A write budget makes it act like a full disk:
// once that many bytes have been written in total (overwrites included),
// every further byte is refused.
class MemoryWriter : public ByteWriter {
 public:
  explicit MemoryWriter(uint64_t writeBudget = UINT64_MAX) : budget_(writeBudget) {}
  uint32_t Write(const void* data, uint32_t count) override;
  bool Seek(uint64_t position) override;
  uint64_t Position() const override { return position_; }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  uint64_t position_ = 0;
  uint64_t budget_;
};

// Writes a file safely: the bytes go to a new file beside the target, and
// only Commit puts that file in place of the target. A writer destroyed
// without a successful Commit removes its new file, so a save that fails
// midway leaves the previous file as it was. Each write goes straight to the
// file, so a write error shows in the result of the write that met it.
class FileWriter : public ByteWriter {
 public:
  FileWriter() = default;
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter() override;

  // Creates the new file beside `target`. False when it cannot be created or
  // when `target` exists but may not be written (a write-protected file).
  bool Open(const std::string& target);
  uint32_t Write(const void* data, uint32_t count) override;
  bool Seek(uint64_t position) override;
  uint64_t Position() const override { return position_; }

  // Closes the new file and replaces the target with it; false (and the
  // target untouched) when the file cannot be completed or moved.
  bool Commit();

  // The name of the new file written beside `target`.
  static std::string TempPathFor(const std::string& target);

 private:
  void Abandon();

  std::string target_;
  std::string temp_;
  int file_ = -1;  // the new file's descriptor
  uint64_t position_ = 0;
  uint64_t end_ = 0;
};
