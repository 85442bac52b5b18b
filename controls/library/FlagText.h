// The text of a control's own style bits as a dialog editor writes it into a
// resource script: bit names joined by " | ". Free of window code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct StyleName {
  uint16_t bit;
  const char* name;
};

// One part of a flag text. A choice names the first of its bits that is set,
// or `none` when no bit is; a list (none is null) names every set bit in its
// order.
struct FlagPart {
  std::vector<StyleName> names;
  const char* none;
};

using FlagTable = std::vector<FlagPart>;

// The tables of the classes offered to the dialog editor; the dial, the X-Y
// button and the percent bar have no bits of their own.
extern const FlagTable kButtonFlags;
extern const FlagTable kNumEditFlags;
extern const FlagTable kDateEditFlags;
extern const FlagTable kTimeEditFlags;
extern const FlagTable kHierListFlags;
extern const FlagTable kNoFlags;

constexpr char kFlagSeparator[] = " | ";

// The names of the bits of `style` that the table knows.
std::string FlagText(const FlagTable& table, uint16_t style);

// Copies `text` into `buffer` of `size` bytes, zero-terminated. A text that
// does not fit is cut before the first separator after which it no longer
// fits, so that only whole names are written.
void WriteFlagText(const std::string& text, char* buffer, std::size_t size);
