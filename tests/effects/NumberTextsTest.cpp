// The numbers the dialogs write into their fields read back as the values
// they stand for, and the readings of texts that are not finite numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "NumberTexts.h"

namespace {

// The fields read at most this many characters.
constexpr int kFieldChars = 4;

// `value` rounded to two significant digits.
double TwoDigitValue(double value)
{
  char text[32];
  std::snprintf(text, sizeof text, "%.2g", value);
  return std::strtod(text, nullptr);
}

TEST(TwoDigits, WritesPlainDecimalsRoundedToTwoDigits)
{
  const struct {
    double value;
    const char* text;
  } rows[] = {
      {0, "0"},       {0.25, "0.25"},     {1, "1"},           {1.5, "1.5"},
      {2.5, "2.5"},   {9.96, "10"},       {10, "10"},         {15, "15"},
      {99.9, "100"},  {100, "100"},       {150, "150"},       {999.9, "1000"},
      {1000, "1000"}, {123456, "120000"}, {0.0001, "0.0001"}, {-1.5, "-1.5"},
  };
  for (const auto& row : rows) EXPECT_EQ(TwoDigits(row.value), row.text) << "value " << row.value;
}

// Every value a field's rewriting can meet: a tenth of what four
// characters without an exponent can hold.
TEST(TwoDigits, EveryRewrittenValueReadsBackFromTheFieldsCharacters)
{
  for (int hundredths = 0; hundredths <= 99999; ++hundredths) {
    const double value = hundredths / 100.0;
    const std::string text = TwoDigits(value);
    ASSERT_LE(text.size(), static_cast<size_t>(kFieldChars)) << "value " << value;
    ASSERT_EQ(RealValue(text.c_str(), kFieldChars), TwoDigitValue(value))
        << "value " << value << " written as " << text;
  }
}

TEST(TwoDigits, WritesZeroForWhatIsNoFiniteNumber)
{
  EXPECT_EQ(TwoDigits(1.0 / 0.0), "0");
  EXPECT_EQ(TwoDigits(-1.0 / 0.0), "0");
  EXPECT_EQ(TwoDigits(0.0 / 0.0), "0");
}

TEST(SingleValue, GivesNothingForWhatIsNoFiniteSingle)
{
  const struct {
    const char* text;
    bool finite;
    float value;
  } rows[] = {
      {"inf", false, 0},  {"-inf", false, 0},    {"nan", false, 0},   {"1e999", false, 0},
      {"1e99", false, 0}, {"1e38", true, 1e38f}, {"2.5", true, 2.5f}, {"abc", true, 0},
      {"", true, 0},      {"-3", true, -3},
  };
  for (const auto& row : rows) {
    const std::optional<float> read = SingleValue(row.text, kFieldChars);
    ASSERT_EQ(read.has_value(), row.finite) << row.text;
    if (row.finite)
      EXPECT_EQ(*read, row.value) << row.text;
  }
}

TEST(TruncateToShort, TruncatesTowardZeroAndKeepsInside16Bits)
{
  const struct {
    double value;
    int16_t result;
  } rows[] = {{98.5, 98},
              {-0.9, 0},
              {-1.5, -1},
              {1e30, INT16_MAX},
              {-1e30, INT16_MIN},
              {0.0 / 0.0, 0},
              {1.0 / 0.0, INT16_MAX}};
  for (const auto& row : rows) EXPECT_EQ(TruncateToShort(row.value), row.result) << row.value;
}

TEST(DecimalValue, ReadsTheWholeNumberAtTheStartAndStopsAt32Bits)
{
  const struct {
    const char* text;
    int32_t value;
  } rows[] = {{"5.0", 5},
              {"  -12x", -12},
              {"", 0},
              {"abc", 0},
              {"99999999999", INT32_MAX},
              {"-99999999999", INT32_MIN}};
  for (const auto& row : rows) EXPECT_EQ(DecimalValue(row.text), row.value) << row.text;
}

}  // namespace
