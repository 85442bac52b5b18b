// The text of the fields made of three numbered parts, the date edit
// (month, day, year) and the time edit (hours, minutes, seconds): how such a
// text is read back into its three numbers, and what typing a digit and
// deleting do to it, with the caret's moves from part to part. The text is
// made anew from the numbers, except for a part that is being typed and still
// has places to fill; the parts stand at 0 to 2, 3 to 5 and 6 to the end, the
// separators at 2 and 5. No window code: tested natively.
#pragma once

#include <cstdint>
#include <string>

#include "EditText.h"

// The three numbers of a date or time.
struct PartValues {
  int first;
  int second;
  int third;
};

// Where the separators stand in a made text.
constexpr uint16_t kFirstSeparator = 2;
constexpr uint16_t kSecondSeparator = 5;
// Where the parts start.
constexpr uint16_t kSecondPart = 3;
constexpr uint16_t kThirdPart = 6;

// What tells a date from a time.
struct PartRules {
  char separator;      // between the parts
  std::string second;  // a missing second part: "01" or "00"
  std::string third;   // a missing third part: this year in four digits, or "00"
  int thirdDigits;     // digits of the third part in the made text: 4 or 2
  // The numbers read from a text, limited to a valid date or time.
  PartValues (*limit)(PartValues read);
  // A first digit of a part (1, 2 or 3) below this waits for the part's next
  // digit; from it on no next digit could continue it, and the part is
  // complete. The day's depends on the month (February).
  char (*waits)(int part, const PartValues& values);
};

// What `waits` gives for a part whose every first digit waits for more (the
// year).
constexpr char kEveryDigitWaits = '9' + 1;

// The numbers of a text: the first run of digits (blanks skipped, ended by
// any other character), the next run after that character, and the rest read
// as a number. Each is at most 99999.
PartValues ReadParts(const std::string& text);

// The text of three numbers: two digits, the separator, two digits, the
// separator and the third part in its digits.
std::string MakePartText(const PartValues& values, const PartRules& rules);

// The part (1, 2 or 3) that holds a caret position.
int PartOf(uint16_t caret);
// Where a part starts and ends in a text of `length` characters.
uint16_t PartStart(int part);
uint16_t PartEnd(int part, size_t length);

// The result of a typed digit or a deletion: the new numbers, the text the
// field shows, the cursor and the current part, or a refusal (the field
// beeps and changes nothing).
struct PartEdit {
  bool refused;
  PartValues values;
  std::string text;
  EditCursor cursor;
  int part;
};

// Types the digit `k` into `text` (which may be empty: the field holds no
// value) over the selection or at the caret, and moves the caret on.
//
// The digits typed into a part fill it left to right, as a person reads
// them: a selection typed over leaves its part the digit and blanks for the
// places still to fill ("1 " in the month, "2   " in the year); without a
// selection the digit takes the place at the caret. The text read after
// each digit gives the numbers. The part is complete when its last place is
// filled, or when its first digit is one that no next digit could continue
// (`waits`); the text is then made anew from the numbers and the caret goes
// to the next part's start (the third part's end). Until then the caret
// stands on the next place, and a part with blank places left shows as
// typed. A digit at the end of a part, whose places are all taken, is
// refused.
PartEdit TypePartDigit(const std::string& text, const EditCursor& cursor, char k,
                       const PartRules& rules);

// Removes the selection, or the one character after the caret; refused at a
// separator and at the end of the text.
PartEdit DeletePartText(const std::string& text, const EditCursor& cursor, int part,
                        const PartRules& rules);
