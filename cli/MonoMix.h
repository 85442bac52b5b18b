// Mixing a file's channels down to the editor's one channel.
#pragma once

#include <cstddef>

// mono[i] = the mean of frame i's `channels` samples in `interleaved`:
// every channel weighs the same, and as the mean of values within -1 .. 1
// lies within them too, the mix itself never clips.
void MixDown(const float* interleaved, size_t frames, int channels, float* mono);
