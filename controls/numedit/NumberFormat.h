// The numeric edit's numbers: reading the text as an 80-bit extended real,
// the range, the steps of its arrows, and the texts of the number formats
// (the edit form written back at focus loss and the display form drawn
// without the focus). No window code: tested natively.
#pragma once

#include <cstdint>
#include <string>

// Number format codes.
constexpr uint16_t NEF_GENERAL = 0;
constexpr uint16_t NEF_INTEGER = 1;
constexpr uint16_t NEF_INTEGER_THOUSANDS = 2;
constexpr uint16_t NEF_INTEGER_PARENS = 3;
constexpr uint16_t NEF_INTEGER_THOUSANDS_PARENS = 4;
constexpr uint16_t NEF_FIXED = 5;
constexpr uint16_t NEF_FIXED_THOUSANDS = 6;
constexpr uint16_t NEF_FIXED_PARENS = 7;
constexpr uint16_t NEF_FIXED_THOUSANDS_PARENS = 8;
constexpr uint16_t NEF_SCIENTIFIC = 9;

// The number that a text starts with: optional blanks, a sign, digits with at
// most one point, and an exponent; 0 when the text does not start with one.
long double ParseNumber(const char* text);

// The value as a 32-bit integer, truncated toward zero. A value outside the
// 32-bit range gives the nearest end of it; not a number gives 0.
int32_t ToLong(long double value);

// The value as the 16-bit word that NEM_GETINT answers and NEM_SETINT prints
// as a signed number, truncated toward zero: −32768 to 65535 keep their low
// 16 bits (the word read as signed or unsigned), a value beyond them gives
// the nearest of them; not a number gives 0.
uint16_t ToWord(long double value);

// The value as the 64-bit real NEM_GETDOUBLE stores, to its nearest double:
// a finite value beyond the double's range gives the largest double of its
// sign (an infinity or not a number stays what it is).
double ToDouble(long double value);

// A value held within a range: above the maximum it becomes the maximum, then
// below the minimum the minimum.
struct Clamped {
  long double value;
  bool aboveMax;  // the maximum replaced it
  bool belowMin;  // the minimum replaced it
};
Clamped ClampToRange(long double value, bool rangeOn, long double minimum, long double maximum);

// The value one arrow step away (+1 or −1); with the range on, a step that
// would pass the maximum (up) or the minimum (down) leaves it.
long double Stepped(long double value, int step, bool rangeOn, long double minimum,
                    long double maximum);

// An extended real as the 10 bytes of its 80-bit form, and back.
void StoreExtended(long double value, uint8_t (&bytes)[10]);
long double LoadExtended(const uint8_t (&bytes)[10]);

// The number printed with "%LG", "%LE", "%li" and "%i" (a signed 16-bit
// number).
std::string PrintGeneral(long double value);
std::string PrintScientific(long double value);
std::string PrintLong(int32_t value);
std::string PrintShort(int16_t value);

// The rules of the fixed formats, on a printed number: exactly `decimals`
// digits after the point (cut, never rounded; no point with 0 decimals); a
// ',' between each group of three digits before the point; a negative number
// in parentheses instead of its '-'.
std::string WithFixedDecimals(const std::string& text, unsigned decimals);
std::string WithThousands(const std::string& text);
std::string WithParentheses(const std::string& text);

// The text the field holds after focus loss for a number in a format: "%LG",
// "%li" for the integer formats, "%LG" with fixed decimals, "%LE". In the LED
// kind every format gives "%li". For an unknown format code the text is
// `current` as it was.
std::string EditForm(uint16_t format, long double value, unsigned decimals, bool led,
                     const std::string& current);

// The text drawn for the field's text without the focus: its number in the
// format's display form (separators and parentheses as the format says).
// The normal kind draws the text itself and does not ask.
std::string DisplayForm(uint16_t format, const std::string& text, unsigned decimals, bool led);
