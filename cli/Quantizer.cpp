#include "Quantizer.h"

#include <cmath>

namespace {

constexpr float kSteps = 128;  // 8-bit steps from silence to full scale
constexpr float kLimit = 1024;

}  // namespace

Quantizer::Quantizer(Dither dither, float gain) : dither_(dither), gain_(gain) {}

float Quantizer::SafePeak(Dither dither)
{
  // Dither adds less than one step either way, and 126 + d rounds to at
  // most 127; without dither 127 itself is safe.
  return (dither == Dither::Tpdf ? 126 : 127) / kSteps;
}

float Quantizer::Uniform()
{
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<float>((state_ * 0x2545F4914F6CDD1Du) >> 40) * (1.0f / 16777216.0f);
}

void Quantizer::Quantize(const float* in, size_t count, uint8_t* out)
{
  const float scale = gain_ * kSteps;
  for (size_t i = 0; i < count; ++i) {
    // A sample that is no number (a broken float file) is silence; one
    // far beyond full scale is held just beyond it, so that it rounds
    // within the range of a long and is counted as clipped.
    float value = std::isnan(in[i]) ? 0.0f : std::fmax(-kLimit, std::fmin(kLimit, in[i] * scale));
    if (dither_ == Dither::Tpdf)
      value += Uniform() - Uniform();
    // value + kLimit + 0.5 is positive, so cutting off its fraction rounds.
    const int rounded = static_cast<int>(value + (kLimit + 0.5f)) - static_cast<int>(kLimit) + 128;
    if (rounded < 0 || rounded > 255) {
      ++clipped_;
      out[i] = rounded < 0 ? 0 : 255;
    } else {
      out[i] = static_cast<uint8_t>(rounded);
    }
  }
}
