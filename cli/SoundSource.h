// Any sound file libsndfile reads (WAV of any width or float, AIFF, FLAC,
// Ogg Vorbis, Opus, ...), read as frames of float samples, -1 to 1.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <string>

class SoundSource {
 public:
  SoundSource() = default;
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;
  ~SoundSource();

  // Opens the file as given; an empty text, or why it cannot be read as
  // sound.
  std::string Open(const std::string& path);

  uint32_t Rate() const { return static_cast<uint32_t>(info_.samplerate); }
  int Channels() const { return info_.channels; }
  // The frames the file says it holds (one sample of every channel each).
  uint64_t Frames() const { return static_cast<uint64_t>(info_.frames); }

  // Reads up to `frames` frames, interleaved, into `samples`, which holds
  // frames * Channels() values. Returns the frames read: fewer at the end,
  // 0 after it; -1 when the file cannot be read on.
  int64_t Read(float* samples, uint64_t frames);
  // Why the last read failed.
  std::string Error() const;

 private:
  SNDFILE* file_ = nullptr;
  SF_INFO info_{};
};
