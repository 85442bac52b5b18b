// How the Edit, Effects and Tools dialogs read and write the numbers in
// their fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The value of a text read as the dialogs read whole numbers: leading blanks
// and a sign, then digits up to the first other character; 0 without
// digits. Values beyond 32 bits stop at the nearest end.
int32_t DecimalValue(const char* text);

// The floating-point reading of the first `maxChars` characters of `text`:
// leading blanks and a sign, then the number up to the first character
// that is not part of it; 0 without one.
double RealValue(const char* text, int maxChars);

// RealValue rounded to single precision, as the level fields read their
// number; nothing when that is not a finite number ("inf", "nan", or a
// value beyond single precision such as 1e99).
std::optional<float> SingleValue(const char* text, int maxChars);

// `value` rounded to two significant digits and written as a plain decimal
// without trailing zeros: 1.5 as "1.5", 1 as "1", 10 as "10", 100 as "100".
// Never an exponent: the fields read back only their first few
// characters, and "1e+02" would read as 1. Not a finite number: "0".
std::string TwoDigits(double value);

// A position for a dial or scroll bar, kept inside 16 bits.
int16_t ClampToShort(long long value);

// The same for a floating-point value, truncated toward zero; not a number
// gives 0.
int16_t TruncateToShort(double value);
