// The numeric edit's numbers: reading a text, the range and the steps, and
// the edit and display forms of every number format.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "NumberFormat.h"

namespace {

// Reading stops at the first character that cannot continue a number: "1-2.5" gives 1, "1e" gives
// 1 because an exponent with no digits is dropped, and "0x10" gives 0 because the x ends it. Words
// such as "inf" and "nan", and a doubled sign, read as 0.
TEST(NumberFormatTest, TextIsReadAsFarAsItIsANumber)
{
  struct Row {
    const char* text;
    long double value;
  };
  const Row rows[] = {
      {"", 0.0L},     {"abc", 0.0L},  {"15", 15.0L},   {"-3.5x", -3.5L},
      {" +2.", 2.0L}, {".25", 0.25L}, {"1-2.5", 1.0L}, {"1e3", 1000.0L},
      {"1e", 1.0L},   {"-", 0.0L},    {".", 0.0L},     {"0x10", 0.0L},
      {"inf", 0.0L},  {"nan", 0.0L},  {"2E-2", 0.02L}, {"--1", 0.0L},
  };
  for (const Row& row : rows) EXPECT_EQ(ParseNumber(row.text), row.value) << row.text;
}

// Conversions truncate toward zero; a value outside what the integer holds
// gives its nearest end (never the other end, as 0x80000000 for 1e20 was),
// and not a number gives 0.
TEST(NumberFormatTest, ConversionsTruncateAndSaturateOutside)
{
  const long double infinity = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  struct Row {
    const char* name;
    long double value;
    int32_t asLong;
    uint16_t asWord;
  };
  // ToWord takes -32768 through 65535. Negatives land in two's complement, so -2.9 truncates to -2
  // and gives 0xFFFE. Values past either end saturate: 65536 gives 0xFFFF and -32769 gives 0x8000.
  const Row rows[] = {
      {"2.9", 2.9L, 2, 2},
      {"-2.9", -2.9L, -2, 0xFFFE},
      {"65535", 65535.0L, 65535, 0xFFFF},
      {"65536", 65536.0L, 65536, 0xFFFF},
      {"70000", 70000.0L, 70000, 0xFFFF},
      {"-32768", -32768.0L, -32768, 0x8000},
      {"-32769", -32769.0L, -32769, 0x8000},
      {"2147483647.5", 2147483647.5L, INT32_MAX, 0xFFFF},
      {"2147483648", 2147483648.0L, INT32_MAX, 0xFFFF},
      {"-2147483648", -2147483648.0L, INT32_MIN, 0x8000},
      {"-2147483649", -2147483649.0L, INT32_MIN, 0x8000},
      {"1e20", 1e20L, INT32_MAX, 0xFFFF},
      {"-1e20", -1e20L, INT32_MIN, 0x8000},
      {"1e5000 read", ParseNumber("1e5000"), INT32_MAX, 0xFFFF},
      {"infinity", infinity, INT32_MAX, 0xFFFF},
      {"-infinity", -infinity, INT32_MIN, 0x8000},
      {"not a number", nan, 0, 0},
      {"-not a number", -nan, 0, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ToLong(row.value), row.asLong) << row.name;
    EXPECT_EQ(ToWord(row.value), row.asWord) << row.name;
  }
  // The integer edit form goes through the same saturation, so 1e20 shows as the largest 32-bit
  // value.
  EXPECT_EQ(EditForm(NEF_INTEGER, 1e20L, 0, false, ""), "2147483647");
  const double largest = std::numeric_limits<double>::max();
  EXPECT_EQ(ToDouble(2.5L), 2.5);
  // A finite value beyond the double's range becomes the largest finite double of its sign, while
  // an infinity and a not-a-number pass through.
  EXPECT_EQ(ToDouble(1e4000L), largest) << "beyond the double's range";
  EXPECT_EQ(ToDouble(-1e4000L), -largest);
  EXPECT_EQ(ToDouble(infinity), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(ToDouble(nan)));
  EXPECT_EQ(DisplayForm(NEF_GENERAL, "-1e20", 0, true), "-2147483648") << "LED kind";
}

// The value is tested against the maximum first and then the minimum, and each replacement sets
// its own flag. With the range off, the value and both flags are left alone.
TEST(NumberFormatTest, RangeReplacesTheMaximumFirstThenTheMinimum)
{
  const Clamped above = ClampToRange(15.0L, true, 0.0L, 10.0L);
  EXPECT_EQ(above.value, 10.0L);
  EXPECT_TRUE(above.aboveMax);
  EXPECT_FALSE(above.belowMin);
  const Clamped below = ClampToRange(-1.0L, true, 0.0L, 10.0L);
  EXPECT_EQ(below.value, 0.0L);
  EXPECT_TRUE(below.belowMin);
  const Clamped inside = ClampToRange(5.0L, true, 0.0L, 10.0L);
  EXPECT_FALSE(inside.aboveMax || inside.belowMin);
  const Clamped off = ClampToRange(15.0L, false, 0.0L, 10.0L);
  EXPECT_EQ(off.value, 15.0L);
  EXPECT_FALSE(off.aboveMax);
  // A minimum above the maximum: both replace it, the minimum last.
  const Clamped crossed = ClampToRange(15.0L, true, 20.0L, 10.0L);
  // 15 is above 10 and becomes 10, and then 10 is below 20 and becomes 20.
  EXPECT_EQ(crossed.value, 20.0L);
  EXPECT_TRUE(crossed.aboveMax && crossed.belowMin);
}

// A step that would leave the range is refused, not clamped. 9.5 + 1 = 10.5 passes 10, so the
// value stays 9.5, while 9 + 1 lands on 10 and is kept. With the range off, steps go past both
// ends.
TEST(NumberFormatTest, StepsStopAtTheRange)
{
  EXPECT_EQ(Stepped(9.0L, 1, true, 0.0L, 10.0L), 10.0L);
  EXPECT_EQ(Stepped(10.0L, 1, true, 0.0L, 10.0L), 10.0L);
  EXPECT_EQ(Stepped(9.5L, 1, true, 0.0L, 10.0L), 9.5L);
  EXPECT_EQ(Stepped(0.0L, -1, true, 0.0L, 10.0L), 0.0L);
  EXPECT_EQ(Stepped(0.0L, -1, false, 0.0L, 10.0L), -1.0L);
  EXPECT_EQ(Stepped(10.0L, 1, false, 0.0L, 10.0L), 11.0L);
}

// Six significant digits with trailing zeros dropped, and an uppercase exponent once more digits
// are needed, as 12345678 becomes 1.23457E+07.
TEST(NumberFormatTest, GeneralPrintHasSixDigits)
{
  EXPECT_EQ(PrintGeneral(15.0L), "15");
  EXPECT_EQ(PrintGeneral(3.14159265L), "3.14159");
  EXPECT_EQ(PrintGeneral(12345678.0L), "1.23457E+07");
  EXPECT_EQ(PrintGeneral(-0.5L), "-0.5");
  EXPECT_EQ(PrintScientific(1234.5L), "1.234500E+03");
  // PrintShort takes a signed 16-bit value, so 65535 converted to int16_t prints as -1.
  EXPECT_EQ(PrintShort(static_cast<int16_t>(65535)), "-1");
  EXPECT_EQ(PrintLong(-1234567), "-1234567");
}

// Cut to -2.9 from -2.999, not rounded. A leading plus is dropped, zero places drop the point, an
// exponent stays after the mantissa, and INF or -NAN pass unchanged.
TEST(NumberFormatTest, FixedDecimalsAreCutOrPaddedNeverRounded)
{
  struct Row {
    const char* text;
    unsigned decimals;
    const char* fixed;
  };
  const Row rows[] = {
      {"3.14159", 2, "3.14"},  {"3", 2, "3.00"},
      {"2.5", 2, "2.50"},      {"2.5", 0, "2"},
      {"-2.999", 1, "-2.9"},   {"+4", 1, "4.0"},
      {"-7", 0, "-7"},         {"1.23457E+07", 2, "1.23E+07"},
      {"1E+07", 1, "1.0E+07"}, {"INF", 2, "INF"},
      {"-NAN", 2, "-NAN"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(WithFixedDecimals(row.text, row.decimals), row.fixed)
        << row.text << " " << row.decimals;
}

// Only the digits before the point or the exponent are grouped, in threes from the right, and a
// minus stays outside the groups.
TEST(NumberFormatTest, ThousandsSeparateGroupsBeforeThePoint)
{
  struct Row {
    const char* text;
    const char* separated;
  };
  const Row rows[] = {
      {"1", "1"},
      {"123", "123"},
      {"1234", "1,234"},
      {"-1234567", "-1,234,567"},
      {"123456.789", "123,456.789"},
      {"1234.5E+07", "1,234.5E+07"},
      {"1000E+07", "1,000E+07"},
      {"-123", "-123"},
  };
  for (const Row& row : rows) EXPECT_EQ(WithThousands(row.text), row.separated) << row.text;
}

// The edit form is made from the parsed value and the text, and the display form from the text
// alone. Parentheses for a negative appear only in the display form. The general and scientific
// formats ignore the decimals, and format 10 returns the text unchanged.
TEST(NumberFormatTest, EveryFormatHasItsEditAndDisplayForm)
{
  struct Row {
    uint16_t format;
    const char* text;
    unsigned decimals;
    const char* edit;
    const char* display;
  };
  const Row rows[] = {
      {NEF_GENERAL, "-1234567", 0, "-1.23457E+06", "-1.23457E+06"},
      {NEF_GENERAL, "2.5", 3, "2.5", "2.5"},
      {NEF_INTEGER, "-1234567.9", 0, "-1234567", "-1234567"},
      {NEF_INTEGER_THOUSANDS, "-1234567", 0, "-1234567", "-1,234,567"},
      {NEF_INTEGER_PARENS, "-1234567", 0, "-1234567", "(1234567)"},
      {NEF_INTEGER_THOUSANDS_PARENS, "-1234567", 0, "-1234567", "(1,234,567)"},
      {NEF_INTEGER_THOUSANDS_PARENS, "1234", 0, "1234", "1,234"},
      {NEF_FIXED, "3.14159", 2, "3.14", "3.14"},
      {NEF_FIXED_THOUSANDS, "-12345.5", 2, "-12345.50", "-12,345.50"},
      {NEF_FIXED_PARENS, "-2.5", 1, "-2.5", "(2.5)"},
      {NEF_FIXED_THOUSANDS_PARENS, "-12345", 1, "-12345.0", "(12,345.0)"},
      {NEF_SCIENTIFIC, "1234.5", 0, "1.234500E+03", "1.234500E+03"},
      {10, "12abc", 0, "12abc", "12abc"},
  };
  for (const Row& row : rows) {
    const long double value = ParseNumber(row.text);
    EXPECT_EQ(EditForm(row.format, value, row.decimals, false, row.text), row.edit)
        << row.format << " " << row.text;
    EXPECT_EQ(DisplayForm(row.format, row.text, row.decimals, false), row.display)
        << row.format << " " << row.text;
  }
}

// With the LED flag, every format truncates to a long and ignores the decimals, so -12.7 edits as
// -12.
TEST(NumberFormatTest, LedKindShowsEveryFormatAsALong)
{
  for (uint16_t format = 0; format <= 10; ++format) {
    EXPECT_EQ(EditForm(format, -12.7L, 2, true, "x"), "-12") << format;
    EXPECT_EQ(DisplayForm(format, "-1234.5", 2, true), "-1234") << format;
  }
}

// The round trip must be exact for each value. The single comparison for 1.0 pins the byte layout.
TEST(NumberFormatTest, ExtendedRealsTravelAsTenBytes)
{
  for (long double value : {0.0L, -1.5L, 3.14159265358979323846L, 1e4000L, -1e-4000L}) {
    uint8_t bytes[10];
    StoreExtended(value, bytes);
    EXPECT_EQ(LoadExtended(bytes), value);
  }
  uint8_t one[10];
  StoreExtended(1.0L, one);
  const uint8_t expected[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(memcmp(one, expected, 10), 0) << "sign, 15-bit exponent and explicit leading bit";
}

// Every 16-bit value printed as the arrows and NEM_SETINT print it reads back
// as the same number.
TEST(NumberFormatTest, EverySixteenBitNumberReadsBack)
{
  // All 65536 values are tried, and ASSERT stops at the first mismatch. At most five digits fit
  // PrintGeneral's six significant digits, so no exponent appears.
  for (int i = -32768; i <= 32767; ++i) {
    const std::string text = PrintShort(static_cast<int16_t>(i));
    ASSERT_EQ(ParseNumber(text.c_str()), i) << text;
    ASSERT_EQ(ParseNumber(PrintGeneral(i).c_str()), i) << i;
  }
}

}  // namespace
