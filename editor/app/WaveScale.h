// The arithmetic between a wave view's pixels and a document's samples,
// free of window code. Widths are above 0. Offsets are pixels from the inner area's left edge
// (0 ... innerWidth), columns the inner area's pixel columns.
//
// With at least one sample per column, a pixel offset stands for
// offset * floor(n / innerWidth) samples, as the marking always counted. A
// document shorter than the view has fewer samples than columns; its samples
// are spread over the whole width, each covering one or more columns, and
// offsets map through the same proportion both ways.
#pragma once

#include <cstdint>
#include <vector>

#include "WaveDocument.h"

namespace wavescale {

// Pixels from the centre line at which sample value `sample` lies in an
// inner area `innerHeight` high: floor((sample - 128) * innerHeight / 256).
// Values above silence (128) lie below the line.
int SampleOffset(uint8_t sample, int innerHeight);

// The sample, counted from the start of the range shown, drawn in `column`
// when `span` samples are spread over `innerWidth` columns:
// floor(column * span / innerWidth), computed exactly.
uint32_t ColumnSample(int column, uint32_t span, int innerWidth);

// The waveform's point in each of `innerWidth` columns, as pixels from the
// centre line: column c shows sample start + ColumnSample(c, span, width) of
// the `count` samples, or lies on the centre line past the last sample. The
// cost depends on the width only, never on the number of samples.
std::vector<int> WaveformOffsets(const uint8_t* samples, uint32_t count, uint32_t start,
                                 uint32_t span, int innerWidth, int innerHeight);

// The sample position that the pixel offset marks in a document of `count`
// samples; offsets outside 0 ... innerWidth are taken at the nearer end.
uint32_t OffsetToSample(int offset, uint32_t count, int innerWidth);

// The pixel offset at which sample position `position` (0 ... count) lies,
// the inverse of OffsetToSample; at most innerWidth.
int SampleToOffset(uint32_t position, uint32_t count, int innerWidth);

// The block marked by a drag between two pixel offsets, in either direction.
MarkedBlock BlockFromDrag(int pressOffset, int releaseOffset, uint32_t count, int innerWidth);

}  // namespace wavescale
