// The editor's messages that the tool shows in the same situations: the
// dialogs' range checks and the commands' shortage of memory.
#pragma once

namespace EditorMessage {

constexpr const char* kQuantizeRange = "The Quantize valus should lie between 1 and 8";
constexpr const char* kRateRange = "Sampling rate must be between 4000 Hz and 48000 Hz.";
constexpr const char* kNoMemoryToRepeat =
    "Not enough memory is available to repeat the marked block.";
constexpr const char* kNoMemoryToAdd = "Not enough memory is available to add samples.";

}  // namespace EditorMessage
