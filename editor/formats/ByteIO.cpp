#include "ByteIO.h"

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Moves a file's position with 64-bit offsets on both platforms.
bool SeekFile(std::FILE* file, uint64_t position, int origin = SEEK_SET)
{
#ifdef _WIN32
  return _fseeki64(file, static_cast<__int64>(position), origin) == 0;
#else
  return fseeko(file, static_cast<off_t>(position), origin) == 0;
#endif
}

int64_t TellFile(std::FILE* file)
{
#ifdef _WIN32
  return _ftelli64(file);
#else
  return ftello(file);
#endif
}

// Forces the written bytes of a file onto the disk.
bool SyncFile(std::FILE* file)
{
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

// Puts `from` in place of `to`, replacing an existing `to`.
bool MoveIntoPlace(const std::string& from, const std::string& to)
{
#ifdef _WIN32
  return MoveFileExA(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

MemoryReader::MemoryReader(const void* data, size_t size)
    : data_(static_cast<const uint8_t*>(data)), size_(size)
{
}

uint32_t MemoryReader::Read(void* buffer, uint32_t count)
{
  const auto n = static_cast<uint32_t>(std::min<uint64_t>(count, Remaining()));
  if (n > 0)
    std::memcpy(buffer, data_ + position_, n);
  position_ += n;
  return n;
}

FileReader::~FileReader()
{
  if (file_ != nullptr)
    std::fclose(file_);
}

bool FileReader::Open(const std::string& path)
{
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr)
    return false;
  const int64_t end = SeekFile(file_, 0, SEEK_END) ? TellFile(file_) : -1;
  if (end < 0) {
    std::fclose(file_);
    file_ = nullptr;
    return false;
  }
  size_ = static_cast<uint64_t>(end);
  position_ = 0;
  return true;
}

uint32_t FileReader::Read(void* buffer, uint32_t count)
{
  const auto wanted = static_cast<uint32_t>(std::min<uint64_t>(count, Remaining()));
  if (wanted == 0 || !SeekFile(file_, position_))
    return 0;
  const auto n = static_cast<uint32_t>(std::fread(buffer, 1, wanted, file_));
  position_ += n;
  return n;
}

uint32_t MemoryWriter::Write(const void* data, uint32_t count)
{
  const auto n = static_cast<uint32_t>(std::min<uint64_t>(count, budget_));
  budget_ -= n;
  if (position_ + n > bytes_.size())
    bytes_.resize(position_ + n);
  if (n > 0)
    std::memcpy(bytes_.data() + position_, data, n);
  position_ += n;
  return n;
}

bool MemoryWriter::Seek(uint64_t position)
{
  if (position > bytes_.size())
    return false;
  position_ = position;
  return true;
}

FileWriter::~FileWriter()
{
  Abandon();
}

std::string FileWriter::TempPathFor(const std::string& target)
{
  return target + ".$$$";
}

bool FileWriter::Open(const std::string& target)
{
  Abandon();
  if (std::FILE* existing = std::fopen(target.c_str(), "rb")) {
    std::fclose(existing);
    std::FILE* writable = std::fopen(target.c_str(), "r+b");
    if (writable == nullptr)
      return false;
    std::fclose(writable);
  }
  temp_ = TempPathFor(target);
  file_ = std::fopen(temp_.c_str(), "wb");
  if (file_ == nullptr) {
    temp_.clear();
    return false;
  }
  // Unbuffered, so that a write error shows in the result of the write that
  // met it rather than later at the close.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  target_ = target;
  position_ = 0;
  end_ = 0;
  return true;
}

uint32_t FileWriter::Write(const void* data, uint32_t count)
{
  if (file_ == nullptr)
    return 0;
  const auto n = static_cast<uint32_t>(std::fwrite(data, 1, count, file_));
  position_ += n;
  end_ = std::max(end_, position_);
  return n;
}

bool FileWriter::Seek(uint64_t position)
{
  if (file_ == nullptr || position > end_ || !SeekFile(file_, position))
    return false;
  position_ = position;
  return true;
}

bool FileWriter::Commit()
{
  if (file_ == nullptr)
    return false;
  const bool synced = std::fflush(file_) == 0 && SyncFile(file_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!synced || !closed || !MoveIntoPlace(temp_, target_)) {
    Abandon();
    return false;
  }
  temp_.clear();
  return true;
}

void FileWriter::Abandon()
{
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temp_.empty()) {
    std::remove(temp_.c_str());
    temp_.clear();
  }
}
