/*
 * The output is written to a temporary name and then renamed over the target. An OutputFile owns
 * that temporary name and deletes the file in its destructor unless Commit's rename succeeded. An
 * OutputFileWriter lets the editor's writers stream into the FILE that OpenTemp opened, and it
 * tracks both the current position and the furthest byte written.
 */
#include "OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include "ByteIO.h"

namespace {

// The folder a path names its file in: "." for a bare name.
std::string FolderOf(const std::string& path)
{
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  // A name such as "/x" keeps the root as its folder rather than an empty string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

OutputFile::OutputFile(std::string target)
    : target_(std::move(target)), temp_(FileWriter::TempPathFor(target_))
{
}

OutputFile::~OutputFile()
{
  if (!committed_)
    std::remove(temp_.c_str());
}

bool OutputFile::Writable() const
{
  struct stat status {};
  if (stat(target_.c_str(), &status) == 0)
    return !S_ISDIR(status.st_mode) && access(target_.c_str(), W_OK) == 0;
  // A target that does not exist yet can be made when its folder can be written and searched.
  return access(FolderOf(target_).c_str(), W_OK | X_OK) == 0;
}

std::FILE* OutputFile::OpenTemp()
{
  return std::fopen(temp_.c_str(), "wb");
}

OutputFileWriter::~OutputFileWriter()
{
  Close();
}

uint32_t OutputFileWriter::Write(const void* data, uint32_t count)
{
  if (file_ == nullptr)
    return 0;
  const auto written = static_cast<uint32_t>(std::fwrite(data, 1, count, file_));
  position_ += written;
  end_ = std::max(end_, position_);
  return written;
}

bool OutputFileWriter::Seek(uint64_t position)
{
  // A position past the furthest byte written, or beyond what fseek's long offset can hold, is
  // refused and leaves the position unchanged.
  if (file_ == nullptr || position > end_ || position > LONG_MAX ||
      std::fseek(file_, static_cast<long>(position), SEEK_SET) != 0)
    return false;
  position_ = position;
  return true;
}

bool OutputFileWriter::Close()
{
  if (file_ == nullptr)
    return false;
  // The stream's error flag is read before fclose, because it cannot be read once the stream is
  // closed.
  const bool stored = std::ferror(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return stored && closed;
}

bool OutputFile::Commit()
{
  committed_ = std::rename(temp_.c_str(), target_.c_str()) == 0;
  return committed_;
}

std::string CannotWriteMessage(const std::string& path)
{
  return "Unable to write " + path + ".";
}
