#include "SoundSource.h"

SoundSource::~SoundSource()
{
  if (file_ != nullptr)
    sf_close(file_);
}

std::string SoundSource::Open(const std::string& path)
{
  info_ = SF_INFO{};
  file_ = sf_open(path.c_str(), SFM_READ, &info_);
  if (file_ == nullptr)
    return sf_strerror(nullptr);
  if (info_.channels < 1 || info_.samplerate < 1 || info_.frames < 0)
    return "the file gives no channels or no rate";
  // Float files are read as they are; a float file louder than full scale
  // keeps its level here and is counted as clipped when it is rounded.
  sf_command(file_, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
  return {};
}

int64_t SoundSource::Read(float* samples, uint64_t frames)
{
  const sf_count_t read = sf_readf_float(file_, samples, static_cast<sf_count_t>(frames));
  if (read == 0 && sf_error(file_) != SF_ERR_NO_ERROR)
    return -1;
  return read;
}

std::string SoundSource::Error() const
{
  return sf_strerror(file_);
}
