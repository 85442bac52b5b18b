// The flag texts a dialog editor writes for the library's style bits, and
// how a text is cut into a buffer that is too small.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FlagText.h"

namespace {

// One expectation: a name for failure messages, the flag table to use, the style bits, and the
// text FlagText must give for them.
struct FlagCase {
  const char* name;
  const FlagTable* table;
  uint16_t style;
  const char* text;
};

// The rows show what is named even when no bit is set and which bits hide others. Numeric edit
// with style 0 still names NES_NORMAL and NES_LEFT, while the list table gives "". Button 0x0800
// alone names WBS_ICONBUTTON, but with 0x0001 also set only WBS_DEFPUSHBUTTON is named. kNoFlags
// names nothing even for 0xFFFF.
const FlagCase kFlagCases[] = {
    {"button plain", &kButtonFlags, 0, "WBS_PUSHBUTTON"},
    {"button default, state, repeat", &kButtonFlags, 0x0601,
     "WBS_DEFPUSHBUTTON | WBS_STATEBUTTON | WBS_REPEATBUTTON"},
    {"button icon bar", &kButtonFlags, 0x0801, "WBS_DEFPUSHBUTTON"},
    {"button icon bar alone", &kButtonFlags, 0x0800, "WBS_ICONBUTTON"},
    {"numeric edit plain", &kNumEditFlags, 0, "NES_NORMAL | NES_LEFT"},
    {"numeric edit default", &kNumEditFlags, 0x0044,
     "NES_NORMAL | NES_LEFT | NES_ARROWCONTROLS | NES_BORDER"},
    {"numeric edit formatted over LED", &kNumEditFlags, 0x0018, "NES_FORMATTED | NES_LEFT"},
    {"numeric edit counter over LED, centre over right", &kNumEditFlags, 0x0033,
     "NES_COUNTERDISPLAY | NES_CENTER"},
    {"numeric edit every option", &kNumEditFlags, 0x09C6,
     "NES_NORMAL | NES_RIGHT | NES_ARROWCONTROLS | NES_AUTOHSCROLL | NES_NOHIDESEL | "
     "NES_READONLY | NES_BORDER"},
    {"date edit plain", &kDateEditFlags, 0, "DES_NORMAL"},
    {"date edit default", &kDateEditFlags, 0x0044, "DES_NORMAL | DES_CALENDARCONTROL | DES_BORDER"},
    {"date edit counter over LED", &kDateEditFlags, 0x0930,
     "DES_COUNTERDISPLAY | DES_NOHIDESEL | DES_READONLY"},
    {"time edit default", &kTimeEditFlags, 0x0044, "TES_NORMAL | TES_BORDER"},
    {"time edit LED", &kTimeEditFlags, 0x0090, "TES_LEDDISPLAY | TES_AUTOHSCROLL"},
    {"list nothing", &kHierListFlags, 0, ""},
    {"list notify and folders", &kHierListFlags, 0x2001, "HLBS_NOTIFY | HLBS_FOLDERBITMAPS"},
    {"list sort alone", &kHierListFlags, 0x0002, "HLBS_SORT"},
    {"dial", &kNoFlags, 0xFFFF, ""},
};

TEST(FlagText, NamesTheBitsInTheirOrder)
{
  for (const FlagCase& c : kFlagCases) EXPECT_EQ(FlagText(*c.table, c.style), c.text) << c.name;
}

// All 14 list bits are joined with " | " into 273 characters, starting with NOTIFY and SORT and
// ending with FOLDERBITMAPS.
TEST(FlagText, AllFourteenListBitsMake273Characters)
{
  const std::string text = FlagText(kHierListFlags, 0x3FFF);
  EXPECT_EQ(text.size(), 273u);
  EXPECT_EQ(text.rfind("HLBS_NOTIFY | HLBS_SORT", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 18), "HLBS_FOLDERBITMAPS");
}

struct CutCase {
  std::size_t size;
  const char* written;
};

// Each size counts the terminator. If the whole text does not fit, it is cut back to the last
// complete name before a separator. "HLBS_NOTIFY | HLBS_SORT" is 23 characters and needs 24 bytes;
// with 23 bytes only "HLBS_NOTIFY" (11 characters, 12 bytes) fits. Below 12 bytes the result is
// empty.
TEST(FlagText, ATextThatDoesNotFitIsCutBeforeASeparator)
{
  const std::string text = "HLBS_NOTIFY | HLBS_SORT | HLBS_NOREDRAW";
  const CutCase cases[] = {
      {text.size() + 1, "HLBS_NOTIFY | HLBS_SORT | HLBS_NOREDRAW"},
      {text.size(), "HLBS_NOTIFY | HLBS_SORT"},
      {24, "HLBS_NOTIFY | HLBS_SORT"},
      {23, "HLBS_NOTIFY"},
      {12, "HLBS_NOTIFY"},
      {11, ""},
      {1, ""},
  };
  for (const CutCase& c : cases) {
    // Filling the buffer with 'x' lets the check below show that the byte at index size was never
    // written; even the largest size stays inside the 64 bytes.
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    WriteFlagText(text, buffer, c.size);
    EXPECT_STREQ(buffer, c.written) << "size " << c.size;
    EXPECT_EQ(buffer[c.size], 'x') << "nothing written past size " << c.size;
  }
}

// With size 0 not even a terminator may be written, so the old text must survive.
TEST(FlagText, ABufferOfNoBytesIsLeftAlone)
{
  char buffer[4] = "abc";
  WriteFlagText("HLBS_SORT", buffer, 0);
  EXPECT_STREQ(buffer, "abc");
}

}  // namespace
