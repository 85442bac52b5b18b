/*
 * Averages each frame's interleaved channel samples into one mono sample, and copies a single
 * channel straight through without scaling.
 */
#include "MonoMix.h"

void MixDown(const float* interleaved, size_t frames, int channels, float* mono)
{
  if (channels == 1) {
    for (size_t i = 0; i < frames; ++i) mono[i] = interleaved[i];
    return;
  }
  const float weight = 1.0f / static_cast<float>(channels);
  for (size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += interleaved[i * channels + c];
    mono[i] = sum * weight;
  }
}
