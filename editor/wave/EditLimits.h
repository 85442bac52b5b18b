// The numbers the editor's Edit, Effects and Tools dialogs let through and
// pass on, shared by the dialogs and the command-line tool.
#pragma once

#include <cstdint>

namespace EditLimit {

// Tools > Sampling Rate: the rates the dialog accepts, both ends included.
constexpr int32_t kMinSampleRate = 4000;
constexpr int32_t kMaxSampleRate = 48000;

// Tools > Quantize: the bits of resolution the dialog accepts.
constexpr int32_t kMinQuantizeBits = 1;
constexpr int32_t kMaxQuantizeBits = 8;

// Tools > Set Volume: the factor is passed as a numerator over this
// denominator, so it is accurate to 1/6000; the dial and the field keep it
// from 0 to 10.
constexpr uint16_t kVolumeDenominator = 6000;
constexpr int32_t kMaxVolumeFactor = 10;

// Tools > Noise Gate: the level is a percentage, passed over this scale.
constexpr uint16_t kGateScale = 100;
constexpr int32_t kMaxGatePercent = 100;

// Effects > Volume Ramp: the scroll bars give percentages from 0 to 100.
constexpr int32_t kMaxRampPercent = 100;

// Effects > Echo: the dial gives an amount from 1 to 100 percent; the
// 6-character delay field holds up to 999999 milliseconds.
constexpr int32_t kMinEchoAmount = 1;
constexpr int32_t kMaxEchoAmount = 100;
constexpr int32_t kMaxEchoDelay = 999999;

// Edit > Paste Mix: the scroll bar gives the amount to mix in, 0 to 100
// percent.
constexpr int32_t kMaxMixAmount = 100;

}  // namespace EditLimit
