// How the Effects and Tools dialogs read and write the numbers in their
// fields.
#pragma once

#include <cstdint>
#include <string>

// The floating-point reading of the first `maxChars` characters of `text`:
// leading blanks and a sign, then the number up to the first character
// that is not part of it; 0 without one.
double RealValue(const char* text, int maxChars);

// `value` with two significant digits in the shortest general form: 1.5 as
// "1.5", 1 as "1", 10 as "10".
std::string TwoDigits(double value);

// A position for a dial or scroll bar, kept inside 16 bits.
int16_t ClampToShort(long long value);
