// Painting the controller's picture into a device context: the spectrum
// bars and the level bar where the analyser puts them, and the scope trace.
#pragma once

#include <windows.h>

#include <cstdint>

#include "SpectrumPicture.h"
#include "SpectrumTransform.h"

// The bars in green and the level bar in red, with two brushes made for
// this call and deleted after it.
void PaintSpectrum(HDC dc, const SpectrumBoxes& boxes);

// The trace of the `width` samples from `start` on in an area `height`
// pixels high, in the device context's own pen, one point per column.
void PaintTrace(HDC dc, const SampleWindow& samples, uint32_t start, int width, int height);
