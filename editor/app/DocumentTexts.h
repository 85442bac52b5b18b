// The texts the frame shows about the active document: the five status bar
// panes and the wave window's caption.
#pragma once

#include <array>
#include <string>

#include "WaveDocument.h"

constexpr int kStatusPaneCount = 5;
using StatusTexts = std::array<std::string, kStatusPaneCount>;

// "File: " and the file name, the resolution ("8 Bit"), the sample count
// ("1000 Samples"), the channels ("Mono", "Stereo", else " ") and the rate
// ("11025 Hz").
StatusTexts DocumentStatusTexts(TWaveDocument& document);

// What the panes show while no file is open: a single blank each.
StatusTexts BlankStatusTexts();

// The file name with its extension ("Untitled" for a new file), followed by
// " - Zoomed" while a block is marked (the window's view then shows only the
// block).
std::string WaveWindowCaption(TWaveDocument& document);
