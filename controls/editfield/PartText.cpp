/*
 * Reads a three-part text back into its numbers, makes the text anew from numbers, and works out
 * what a typed digit or a deletion does to it. TypePartDigit builds the typed text, puts back
 * missing separators and places with RepairShape and PadThirdPart, then reads and limits the
 * numbers. It then either keeps the typed text with the caret on the next place, or makes the text
 * anew and moves to the next part. DeletePartText cuts the range and remakes the text from what
 * reads back. Results return in a PartEdit; no window state is touched.
 */
#include "PartText.h"

#include <algorithm>
#include <cstdio>

namespace {

// Each read number is clamped at every digit, so a long run cannot overflow: "123456" reads as
// 99999.
constexpr int kLargestRead = 99999;
// The places of the first and second parts.
constexpr size_t kShortPartPlaces = 2;

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

PartValues ReadLimited(const std::string& text, const PartRules& rules)
{
  return rules.limit(ReadParts(text));
}

// Puts a missing part back: the text gets its separators and missing parts,
// and an empty or one-digit first or second part its blank or its 1.
void RepairShape(std::string& text, const PartRules& rules)
{
  const char sep = rules.separator;
  const auto separators = std::count(text.begin(), text.end(), sep);
  // A text of "1" becomes the digit, the separator, the rules' second part, the separator and the
  // third part; the next step then inserts a blank after the 1.
  if (separators == 0)
    text += sep + rules.second + sep + rules.third;
  else if (separators == 1)
    text += sep + rules.third;
  if (text[0] == sep)
    text.insert(0, "1 ");
  else if (text.size() > 1 && text[1] == sep)
    text.insert(1, " ");
  const size_t first = text.find(sep);
  // An empty second part, as in "12::2024" with ':' as separator, becomes "12:1 :2024".
  if (first + 1 < text.size() && text[first + 1] == sep)
    text.insert(first + 1, "1 ");
  else if (first + 2 < text.size() && text[first + 2] == sep)
    text.insert(first + 2, " ");
}

// A third part shorter than its digits gets blanks for the places still to
// fill, so the text keeps its width.
void PadThirdPart(std::string& text, const PartRules& rules)
{
  const size_t first = text.find(rules.separator);
  const size_t second = first == std::string::npos ? first : text.find(rules.separator, first + 1);
  if (second == std::string::npos)
    return;
  const size_t digits = static_cast<size_t>(rules.thirdDigits);
  // With four third digits, a third part of one digit gets three blanks.
  const size_t have = text.size() - second - 1;
  if (have < digits)
    text.append(digits - have, ' ');
}

size_t PartWidth(int part, const PartRules& rules)
{
  return part < 3 ? kShortPartPlaces : static_cast<size_t>(rules.thirdDigits);
}

// The shape of a made text: two places, the separator, two places, the
// separator and the third part's places, each place a digit or a blank.
bool InShape(const std::string& text, const PartRules& rules)
{
  // The length must be 10 for a four-digit third part and 8 for a two-digit one.
  if (text.size() != kThirdPart + PartWidth(3, rules))
    return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool separator = i == kFirstSeparator || i == kSecondSeparator;
    if (separator ? text[i] != rules.separator : !(IsDigit(text[i]) || text[i] == ' '))
      return false;
  }
  return true;
}

bool HasBlank(const std::string& text, size_t start, size_t end)
{
  // If there is no blank, find returns npos, which is never below end; the search starts at start,
  // so only [start, end) counts.
  return text.find(' ', start) < end;
}

void MoveTo(PartEdit& edit, size_t position, int part)
{
  const auto at = static_cast<uint16_t>(position);
  edit.cursor.selStart = edit.cursor.selEnd = edit.cursor.caret = at;
  edit.part = part;
}

}  // namespace

PartValues ReadParts(const std::string& text)
{
  int numbers[3] = {0, 0, 0};
  size_t i = 0;
  // The character that ends a run is consumed, so the next run starts after it: "12:3 :2024" reads
  // 12, 3 and 2024. A blank inside the third part ends it.
  for (int n = 0; n < 2; ++n) {
    while (i < text.size()) {
      const char c = text[i++];
      if (c == ' ')
        continue;
      if (!IsDigit(c))
        break;
      numbers[n] = std::min(numbers[n] * 10 + (c - '0'), kLargestRead);
    }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  for (; i < text.size() && IsDigit(text[i]); ++i)
    numbers[2] = std::min(numbers[2] * 10 + (text[i] - '0'), kLargestRead);
  return {numbers[0], numbers[1], numbers[2]};
}

std::string MakePartText(const PartValues& values, const PartRules& rules)
{
  char text[48];
  // %0*i takes thirdDigits as the width, so a third value of 5 shows as 0005 with four digits.
  snprintf(text, sizeof text, "%02i%c%02i%c%0*i", values.first, rules.separator, values.second,
           rules.separator, rules.thirdDigits, values.third);
  return text;
}

int PartOf(uint16_t caret)
{
  // A caret on a separator belongs to the part before it: 2 is part 1, 3 to 5 part 2, 6 on part 3.
  if (caret <= kFirstSeparator)
    return 1;
  return caret <= kSecondSeparator ? 2 : 3;
}

uint16_t PartStart(int part)
{
  return part == 1 ? 0 : part == 2 ? kSecondPart : kThirdPart;
}

uint16_t PartEnd(int part, size_t length)
{
  return part == 1 ? kFirstSeparator : part == 2 ? kSecondSeparator : static_cast<uint16_t>(length);
}

PartEdit TypePartDigit(const std::string& text, const EditCursor& cursor, char k,
                       const PartRules& rules)
{
  PartEdit edit{};
  const char sep = rules.separator;
  std::string typed;
  size_t at = 0;
  if (text.empty()) {
    typed = std::string(1, k) + ' ' + sep + rules.second + sep + rules.third;
  } else if (cursor.selEnd > cursor.selStart) {
    // The digit replaces the whole selection, so the text may shrink. Selecting "12" in
    // "12/31/2024" and typing 1 gives "1/31/2024", which RepairShape turns into "1 /31/2024".
    at = std::min<size_t>(cursor.selStart, text.size());
    const size_t end = std::min<size_t>(cursor.selEnd, text.size());
    typed = text.substr(0, at) + k + text.substr(end);
  } else {
    at = cursor.caret;
    // Position 2 or 5 is the end of a part, where every place is taken.
    if (at >= text.size() || at == kFirstSeparator || at == kSecondSeparator) {
      edit.refused = true;
      return edit;
    }
    typed = text;
    typed[at] = k;
  }
  RepairShape(typed, rules);
  PadThirdPart(typed, rules);
  const int part = PartOf(static_cast<uint16_t>(std::min<size_t>(at, kThirdPart)));
  const size_t start = PartStart(part);
  const size_t end = start + PartWidth(part, rules);
  edit.values = ReadLimited(typed, rules);
  const bool inShape = InShape(typed, rules);
  // The part stays open only if a place remains after the digit and the digit was not typed at the
  // part's start at or above its waits value.
  const bool waits = at + 1 < end && !(at == start && k >= rules.waits(part, edit.values));
  if (inShape && waits) {
    // The typed text is kept only while a blank is still to fill; otherwise the limited values are
    // shown.
    edit.text = HasBlank(typed, start, end) ? typed : MakePartText(edit.values, rules);
    MoveTo(edit, at + 1, part);
    return edit;
  }
  if (inShape) {
    // Places after the digit are blanked and read again. Typing 3 at the start of "12" gives "32",
    // then "3 ", which reads 3 and is made as "03".
    for (size_t i = at + 1; i < end; ++i) typed[i] = ' ';
    edit.values = ReadLimited(typed, rules);
  }
  edit.text = MakePartText(edit.values, rules);
  MoveTo(edit, part < 3 ? PartStart(part + 1) : edit.text.size(), std::min(part + 1, 3));
  return edit;
}

PartEdit DeletePartText(const std::string& text, const EditCursor& cursor, int part,
                        const PartRules& rules)
{
  PartEdit edit{};
  edit.part = part;
  edit.cursor = cursor;
  const size_t start = cursor.selStart;
  if (start == kFirstSeparator || start == kSecondSeparator || start >= text.size()) {
    edit.refused = true;
    return edit;
  }
  // With no selection, one character goes: caret 0 in "12/31/2024" leaves "2/31/2024", which reads
  // 2, 31 and 2024 before limiting.
  const size_t end =
      cursor.selEnd > cursor.selStart ? std::min<size_t>(cursor.selEnd, text.size()) : start + 1;
  const std::string rest = text.substr(0, start) + text.substr(end);
  MoveTo(edit, cursor.selStart, part);
  edit.values = ReadLimited(rest, rules);
  edit.text = MakePartText(edit.values, rules);
  return edit;
}
