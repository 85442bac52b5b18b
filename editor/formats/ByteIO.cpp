#include "ByteIO.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// Implements the byte sources and sinks on memory arrays and on descriptor-level files, through a
// thin layer over the POSIX calls or the Windows runtime's underscore functions. File reads keep a
// logical position and move the descriptor only when they need bytes. File writes go to a new file
// beside the target, which Commit syncs, closes and moves into place. TransferAll repeats short
// reads and writes until the count is met.
constexpr int kReadFlags = _O_RDONLY | _O_BINARY;
constexpr int kCreateFlags = _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY;
#else
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC;
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
#endif
constexpr int kNewFileMode = 0666;

// The largest count one read or write call takes here (Windows' take an
// unsigned int, and Linux moves at most about 2 GB per call anyway).
constexpr uint32_t kMostPerCall = 0x40000000;

int OpenFile(const std::string& path, int flags)
{
#ifdef _WIN32
  return _open(path.c_str(), flags, _S_IREAD | _S_IWRITE);
#else
  return open(path.c_str(), flags, kNewFileMode);
#endif
}

// Moves a file's position with 64-bit offsets on both platforms; the new
// position, or -1.
int64_t SeekFile(int file, uint64_t position, int origin = SEEK_SET)
{
#ifdef _WIN32
  return _lseeki64(file, static_cast<__int64>(position), origin);
#else
  return lseek(file, static_cast<off_t>(position), origin);
#endif
}

// One read or write call; the bytes moved, or -1.
int64_t ReadSome(int file, void* buffer, uint32_t count)
{
#ifdef _WIN32
  return _read(file, buffer, count);
#else
  return read(file, buffer, count);
#endif
}

int64_t WriteSome(int file, const void* data, uint32_t count)
{
#ifdef _WIN32
  return _write(file, data, count);
#else
  return write(file, data, count);
#endif
}

// Forces the written bytes of a file onto the disk.
bool SyncFile(int file)
{
#ifdef _WIN32
  return _commit(file) == 0;
#else
  return fsync(file) == 0;
#endif
}

bool CloseFile(int file)
{
#ifdef _WIN32
  return _close(file) == 0;
#else
  return close(file) == 0;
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

// Moves `count` bytes with `transfer` (ReadSome or WriteSome) until all are
// moved, the file ends or an error stops it; the bytes moved.
template <typename Buffer, typename Transfer>
uint32_t TransferAll(int file, Buffer* buffer, uint32_t count, Transfer transfer)
{
  uint32_t done = 0;
  while (done < count) {
    // A request over kMostPerCall is split: 0x50000000 bytes go as 0x40000000 and then 0x10000000.
    const int64_t n = transfer(file, buffer + done, std::min(count - done, kMostPerCall));
    // Zero means end of file on a read and -1 means an error; either ends the loop with the count
    // moved so far.
    if (n <= 0)
      break;
    done += static_cast<uint32_t>(n);
  }
  return done;
}

}  // namespace

MemoryReader::MemoryReader(const void* data, size_t size)
    : data_(static_cast<const uint8_t*>(data)), size_(size)
{
}

uint32_t MemoryReader::Read(void* buffer, uint32_t count)
{
  // Clamped to the bytes left, so a position at or past the end copies nothing and returns 0.
  const auto n = static_cast<uint32_t>(std::min<uint64_t>(count, Remaining()));
  if (n > 0)
    std::memcpy(buffer, data_ + position_, n);
  position_ += n;
  return n;
}

FileReader::~FileReader()
{
  if (file_ >= 0)
    CloseFile(file_);
}

bool FileReader::Open(const std::string& path)
{
  file_ = OpenFile(path, kReadFlags);
  if (file_ < 0)
    return false;
  // Seeking to the end gives the size and leaves the descriptor there, which filePosition_ records
  // so that the first read seeks back to 0.
  const int64_t end = SeekFile(file_, 0, SEEK_END);
  if (end < 0) {
    CloseFile(file_);
    file_ = -1;
    return false;
  }
  size_ = static_cast<uint64_t>(end);
  filePosition_ = size_;
  position_ = 0;
  return true;
}

uint32_t FileReader::Read(void* buffer, uint32_t count)
{
  const auto wanted = static_cast<uint32_t>(std::min<uint64_t>(count, Remaining()));
  if (wanted == 0)
    return 0;
  // Seek only stores the position; the descriptor is moved here, just before bytes are needed, and
  // only when it stands elsewhere.
  if (filePosition_ != position_) {
    if (SeekFile(file_, position_) < 0)
      return 0;
    filePosition_ = position_;
  }
  const uint32_t n = TransferAll(file_, static_cast<uint8_t*>(buffer), wanted, ReadSome);
  position_ += n;
  filePosition_ = position_;
  return n;
}

uint32_t MemoryWriter::Write(const void* data, uint32_t count)
{
  // Every byte written uses up the budget, overwrites included: with a budget of 10, writing 8,
  // seeking to 0 and writing 4 stores only 2.
  const auto n = static_cast<uint32_t>(std::min<uint64_t>(count, budget_));
  budget_ -= n;
  // The vector grows only when the write passes its end; an overwrite inside it keeps the size.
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
  // The check runs before anything is created, so a target that exists but cannot be opened for
  // update fails Open and leaves no new file behind.
  if (std::FILE* existing = std::fopen(target.c_str(), "rb")) {
    std::fclose(existing);
    std::FILE* writable = std::fopen(target.c_str(), "r+b");
    if (writable == nullptr)
      return false;
    std::fclose(writable);
  }
  temp_ = TempPathFor(target);
  file_ = OpenFile(temp_, kCreateFlags);
  if (file_ < 0) {
    temp_.clear();
    return false;
  }
  target_ = target;
  position_ = 0;
  end_ = 0;
  return true;
}

uint32_t FileWriter::Write(const void* data, uint32_t count)
{
  if (file_ < 0)
    return 0;
  const uint32_t n = TransferAll(file_, static_cast<const uint8_t*>(data), count, WriteSome);
  position_ += n;
  end_ = std::max(end_, position_);
  return n;
}

bool FileWriter::Seek(uint64_t position)
{
  if (file_ < 0 || position > end_ || SeekFile(file_, position) < 0)
    return false;
  position_ = position;
  return true;
}

bool FileWriter::Commit()
{
  if (file_ < 0)
    return false;
  // Syncing before the move puts the bytes on disk before the new file takes the target's name.
  const bool synced = SyncFile(file_);
  const bool closed = CloseFile(file_);
  file_ = -1;
  // On any failure Abandon removes the new file, and the target stays as it was.
  if (!synced || !closed || !MoveIntoPlace(temp_, target_)) {
    Abandon();
    return false;
  }
  // Cleared so that Abandon, which the destructor runs again, does not remove the file that now
  // stands at the target's name.
  temp_.clear();
  return true;
}

void FileWriter::Abandon()
{
  if (file_ >= 0) {
    CloseFile(file_);
    file_ = -1;
  }
  if (!temp_.empty()) {
    std::remove(temp_.c_str());
    temp_.clear();
  }
}
