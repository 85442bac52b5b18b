// A plain, slow statement of the analyser's arithmetic, written from its
// formulas with 64-bit integers, explicit two's-complement wrapping and
// floor division, sharing nothing with the program's code. The tests
// compare the program with it bit for bit.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace reference {

constexpr int kPoints = 256;

struct Tables {
  std::array<int, kPoints> bitReversed;   // 2 * (8-bit reversal of i)
  std::array<int, 2 * kPoints> sinTable;  // (sine, cosine) of angle i at bitReversed[i]
};

Tables MakeTables();

// 16-bit and 32-bit two's-complement values of any integer.
int64_t To16(int64_t v);
int64_t To32(int64_t v);
// v >> n as an arithmetic shift: the floor of v / 2^n.
int64_t Shr(int64_t v, int n);

// The transform of 512 values in place.
void Transform(std::array<int64_t, 512>& work, const Tables& t);

// One tick: fills the work area from `samples` at `start` (upper half
// cleared), transforms it and returns the level.
int64_t Tick(std::array<int64_t, 512>& work, const Tables& t, const std::vector<uint8_t>& samples,
             uint32_t start);

struct Bar {
  int left, top, right, bottom;
};

// The 32 bars and the level bar (last) in the area (0, 0, w, h).
std::vector<Bar> Bars(const std::array<int64_t, 512>& work, const Tables& t, int64_t level, int w,
                      int h, bool dots);

}  // namespace reference
