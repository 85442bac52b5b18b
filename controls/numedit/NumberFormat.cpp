/*
 * Reads a number from the start of a field's text into an 80-bit extended real, converts it to the
 * integer, word and double sizes the messages answer, holds it in a range, steps it, and builds
 * the edit and display texts of each format. ParseNumber and the To* conversions run on values,
 * the Print* helpers make base strings, and the With* rules rewrite those strings. EditForm
 * chooses one base string per format, and DisplayForm parses the text again, then adds separators
 * and parentheses on top of EditForm's result.
 */
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The numbers a 16-bit word holds, read as signed or as unsigned.
constexpr int32_t kLowestWord = INT16_MIN;
// The top of the range is the unsigned maximum, so −32768 to 65535 together cover every word read
// either way.
constexpr int32_t kHighestWord = UINT16_MAX;

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Length of the number at the start of `text`, blanks included; 0 when there
// is none.
size_t NumberLength(const char* text)
{
  // Example "  -3.5e+2x": two blanks, the sign, "3.5", then "e+2" are taken, giving 9; the 'x'
  // stops it.
  size_t i = 0;
  while (text[i] == ' ' || text[i] == '\t') ++i;
  if (text[i] == '+' || text[i] == '-')
    ++i;
  size_t digits = 0;
  while (IsDigit(text[i])) ++i, ++digits;
  if (text[i] == '.') {
    ++i;
    while (IsDigit(text[i])) ++i, ++digits;
  }
  // A lone point or sign has no digits and is no number at all.
  if (digits == 0)
    return 0;
  if (text[i] == 'e' || text[i] == 'E') {
    size_t j = i + 1;
    if (text[j] == '+' || text[j] == '-')
      ++j;
    // An exponent counts only when a digit follows it, so "12e" gives 2 and strtold never sees the
    // dangling 'e'.
    if (IsDigit(text[j])) {
      while (IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

std::string Print(const char* format, long double value)
{
  char text[64];
  // snprintf cuts an over-long result to the 64-byte buffer instead of overrunning it.
  snprintf(text, sizeof text, format, value);
  return text;
}

bool IsIntegerFormat(uint16_t format)
{
  return format >= NEF_INTEGER && format <= NEF_INTEGER_THOUSANDS_PARENS;
}

bool IsFixedFormat(uint16_t format)
{
  return format >= NEF_FIXED && format <= NEF_FIXED_THOUSANDS_PARENS;
}

bool HasThousands(uint16_t format)
{
  return format == NEF_INTEGER_THOUSANDS || format == NEF_INTEGER_THOUSANDS_PARENS ||
         format == NEF_FIXED_THOUSANDS || format == NEF_FIXED_THOUSANDS_PARENS;
}

bool HasParentheses(uint16_t format)
{
  return format == NEF_INTEGER_PARENS || format == NEF_INTEGER_THOUSANDS_PARENS ||
         format == NEF_FIXED_PARENS || format == NEF_FIXED_THOUSANDS_PARENS;
}

// Where the digits of a printed number end: at its exponent, or at its end.
size_t MantissaEnd(const std::string& text)
{
  const size_t e = text.find_first_of("eE");
  return e == std::string::npos ? text.size() : e;
}

}  // namespace

long double ParseNumber(const char* text)
{
  const size_t length = NumberLength(text);
  if (length == 0)
    return 0.0L;
  // Only the counted prefix goes to strtold, so its own wider syntax (hex, "inf") is never
  // reached.
  const std::string number(text, length);
  return strtold(number.c_str(), nullptr);
}

int32_t ToLong(long double value)
{
  if (std::isnan(value))
    return 0;
  const long double truncated = std::trunc(value);
  // The comparisons are made in long double, where both ends are exact; 3.9 gives 3, −3.9 gives
  // −3.
  if (truncated <= INT32_MIN)
    return INT32_MIN;
  if (truncated >= INT32_MAX)
    return INT32_MAX;
  return static_cast<int32_t>(truncated);
}

uint16_t ToWord(long double value)
{
  // 70000 becomes 65535, −40000 becomes −32768 (word 0x8000), and −1 stays −1, which is word
  // 65535.
  return static_cast<uint16_t>(std::clamp(ToLong(value), kLowestWord, kHighestWord));
}

double ToDouble(long double value)
{
  constexpr long double kLargest = std::numeric_limits<double>::max();
  if (std::isfinite(value))
    return static_cast<double>(std::clamp(value, -kLargest, kLargest));
  return static_cast<double>(value);
}

Clamped ClampToRange(long double value, bool rangeOn, long double minimum, long double maximum)
{
  Clamped result{value, false, false};
  if (!rangeOn)
    return result;
  if (result.value > maximum) {
    result.value = maximum;
    result.aboveMax = true;
  }
  // The minimum is checked second, so when the minimum exceeds the maximum the result is the
  // minimum with both flags set.
  if (result.value < minimum) {
    result.value = minimum;
    result.belowMin = true;
  }
  return result;
}

long double Stepped(long double value, int step, bool rangeOn, long double minimum,
                    long double maximum)
{
  const long double next = value + step;
  // The value is left as it is, not moved to the limit: 9.5 stepped up against a maximum of 10
  // stays 9.5.
  if (rangeOn && ((step > 0 && next > maximum) || (step < 0 && next < minimum)))
    return value;
  return next;
}

void StoreExtended(long double value, uint8_t (&bytes)[10])
{
  static_assert(std::numeric_limits<long double>::digits == 64, "long double is the 80-bit real");
  memcpy(bytes, &value, sizeof bytes);
}

long double LoadExtended(const uint8_t (&bytes)[10])
{
  // Zeroing first leaves any bytes past the ten copied ones at zero.
  long double value = 0.0L;
  memcpy(&value, bytes, sizeof bytes);
  return value;
}

std::string PrintGeneral(long double value)
{
  return Print("%LG", value);
}

std::string PrintScientific(long double value)
{
  return Print("%LE", value);
}

std::string PrintLong(int32_t value)
{
  return std::to_string(value);
}

std::string PrintShort(int16_t value)
{
  return std::to_string(value);
}

// A number in exponent form keeps its exponent after the fixed digits, and a
// text that is not a number ("INF", "NAN") is left as it is.
std::string WithFixedDecimals(const std::string& text, unsigned decimals)
{
  std::string sign;
  std::string body = text;
  if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
    if (body[0] == '-')
      sign = "-";
    body.erase(0, 1);
  }
  // A body that does not start with a digit is returned unchanged. A leading '+' is dropped on the
  // number path and kept on this one.
  if (body.empty() || !IsDigit(body[0]))
    return text;
  const size_t end = MantissaEnd(body);
  std::string mantissa = body.substr(0, end);
  const std::string exponent = body.substr(end);
  const size_t point = mantissa.find('.');
  if (point == std::string::npos) {
    if (decimals > 0)
      mantissa += "." + std::string(decimals, '0');
  } else if (decimals == 0) {
    mantissa.erase(point);
  } else {
    // The cut truncates: "-2.567" with 1 decimal gives "-2.5", and "1.5E+07" with 3 gives
    // "1.500E+07".
    const size_t have = mantissa.size() - point - 1;
    if (have < decimals)
      mantissa.append(decimals - have, '0');
    else
      mantissa.erase(point + 1 + decimals);
  }
  return sign + mantissa + exponent;
}

std::string WithThousands(const std::string& text)
{
  std::string sign;
  std::string body = text;
  if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
    sign = body.substr(0, 1);
    body.erase(0, 1);
  }
  // Grouping stops at the point or at the exponent. "1234567.5" starts at 7, gets a comma at 4 and
  // then at 1, and ends as "1,234,567.5".
  size_t i = std::min(body.find('.'), MantissaEnd(body));
  while (i > 3) {
    body.insert(i - 3, ",");
    i -= 3;
  }
  return sign + body;
}

std::string WithParentheses(const std::string& text)
{
  if (text.empty() || text[0] != '-')
    return text;
  return "(" + text.substr(1) + ")";
}

std::string EditForm(uint16_t format, long double value, unsigned decimals, bool led,
                     const std::string& current)
{
  // LED takes precedence over every format code, unknown codes included.
  if (led || IsIntegerFormat(format))
    return PrintLong(ToLong(value));
  if (format == NEF_GENERAL)
    return PrintGeneral(value);
  if (IsFixedFormat(format))
    return WithFixedDecimals(PrintGeneral(value), decimals);
  if (format == NEF_SCIENTIFIC)
    return PrintScientific(value);
  return current;
}

std::string DisplayForm(uint16_t format, const std::string& text, unsigned decimals, bool led)
{
  // The text is parsed again, so a text that does not start with a number is shown as 0 in its
  // format.
  const long double value = ParseNumber(text.c_str());
  if (led)
    return PrintLong(ToLong(value));
  std::string shown = EditForm(format, value, decimals, false, text);
  // Integer formats group the truncated number: "-1234.7" in the integer thousands-and-parentheses
  // format becomes "-1,234", then "(1,234)".
  if (HasThousands(format))
    shown = WithThousands(shown);
  if (HasParentheses(format))
    shown = WithParentheses(shown);
  return shown;
}
