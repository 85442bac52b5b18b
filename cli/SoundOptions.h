// The options of the commands that take sound in and out of the editor's
// 8-bit mono files (convert, export) and draw them (plot).
#pragma once

#include <cstdint>

// How convert rounds to 8 bits: with triangular dither of one step either
// way, which turns the rounding error into plain noise, or plainly rounded.
enum class Dither { Tpdf, None };

struct SoundOptions {
  uint32_t rate = 0;  // convert, export: --rate HZ; 0 = the command's own choice
  Dither dither = Dither::Tpdf;
  double gainDb = 0;       // convert: --gain DB
  bool normalize = false;  // convert: --normalize, the peak brought just below full scale
  bool block = false;      // plot: --block LEFT RIGHT given
  uint32_t left = 0;
  uint32_t right = 0;
  int width = 960;  // plot: --size WxH, in pixels
  int height = 360;
  bool spectrum = false;  // plot: --spectrum POSITION given
  uint32_t position = 0;
};
