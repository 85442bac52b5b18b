// Sounds for the analyser's tests: 8-bit samples at 22050 per second.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace signals {

constexpr double kRate = 22050;

inline std::vector<uint8_t> Constant(size_t count, uint8_t value)
{
  return std::vector<uint8_t>(count, value);
}

inline std::vector<uint8_t> Random(size_t count, unsigned seed)
{
  std::mt19937 random(seed);
  std::vector<uint8_t> samples(count);
  for (uint8_t& s : samples) s = static_cast<uint8_t>(random());
  return samples;
}

// Full scale: `period` samples of 255, then as many of 0.
inline std::vector<uint8_t> Square(size_t count, size_t period)
{
  std::vector<uint8_t> samples(count);
  for (size_t i = 0; i < count; ++i) samples[i] = (i / period) % 2 == 0 ? 255 : 0;
  return samples;
}

inline std::vector<uint8_t> Tone(size_t count, double hz, double amplitude, double phase = 0)
{
  std::vector<uint8_t> samples(count);
  for (size_t i = 0; i < count; ++i)
    samples[i] = static_cast<uint8_t>(
        std::lround(128 + amplitude * std::sin(6.283185307179586 * hz * i / kRate + phase)));
  return samples;
}

// The frequency in the middle of analyser bar `bar` (bins 8 * bar ... + 7).
inline double BandCentre(int bar)
{
  return (8 * bar + 4) * kRate / 512;
}

}  // namespace signals
