#include "OutputFile.h"

#include <unistd.h>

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
  if (access(target_.c_str(), F_OK) == 0)
    return access(target_.c_str(), W_OK) == 0;
  return access(FolderOf(target_).c_str(), W_OK | X_OK) == 0;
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
