#include "PartText.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLargestRead = 99999;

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
  if (separators == 0)
    text += sep + rules.second + sep + rules.third;
  else if (separators == 1)
    text += sep + rules.third;
  if (text[0] == sep)
    text.insert(0, "1 ");
  else if (text.size() > 1 && text[1] == sep)
    text.insert(1, " ");
  const size_t first = text.find(sep);
  if (first + 1 < text.size() && text[first + 1] == sep)
    text.insert(first + 1, "1 ");
  else if (first + 2 < text.size() && text[first + 2] == sep)
    text.insert(first + 2, " ");
}

void MoveTo(PartEdit& edit, uint16_t position, int part)
{
  edit.cursor.selStart = edit.cursor.selEnd = edit.cursor.caret = position;
  edit.part = part;
}

// A part that took its first digit: it waits for the second one, or it is
// complete (its second character becomes a blank) and the caret goes on to
// the next part.
void FirstDigit(PartEdit& edit, std::string& typed, char k, char waits, uint16_t blank,
                uint16_t next, const PartRules& rules)
{
  if (k < waits) {
    MoveTo(edit, static_cast<uint16_t>(edit.cursor.caret + 1), edit.part);
    return;
  }
  if (blank < typed.size())
    typed[blank] = ' ';
  edit.values = ReadLimited(typed, rules);
  MoveTo(edit, next, PartOf(next));
}

}  // namespace

PartValues ReadParts(const std::string& text)
{
  int numbers[3] = {0, 0, 0};
  size_t i = 0;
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
  snprintf(text, sizeof text, "%02i%c%02i%c%0*i", values.first, rules.separator, values.second,
           rules.separator, rules.thirdDigits, values.third);
  return text;
}

int PartOf(uint16_t caret)
{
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

PartEdit TypePartDigit(const std::string& text, const EditCursor& cursor, int part, char k,
                       const PartRules& rules)
{
  const char sep = rules.separator;
  std::string typed;
  if (text.empty()) {
    typed = std::string(1, k) + ' ' + sep + rules.second + sep + rules.third;
  } else if (cursor.selEnd > cursor.selStart) {
    const size_t start = std::min<size_t>(cursor.selStart, text.size());
    const size_t end = std::min<size_t>(cursor.selEnd, text.size());
    typed = text.substr(0, start) + k + text.substr(end);
  } else {
    typed = text;
    const size_t caret = cursor.caret;
    if (caret >= typed.size() || caret == kFirstSeparator || caret == kSecondSeparator)
      typed.insert(std::min(caret, typed.size()), 1, k);
    else
      typed[caret] = k;
  }
  RepairShape(typed, rules);
  PartEdit edit{};
  edit.part = part;
  MoveTo(edit, cursor.selStart, part);
  edit.values = ReadLimited(typed, rules);
  const uint16_t caret = edit.cursor.caret;
  if (part == 1 && caret == 0)
    FirstDigit(edit, typed, k, rules.firstWaits, 1, kSecondPart, rules);
  else if (part == 1 && caret == 1)
    MoveTo(edit, kSecondPart, 2);
  else if (part == 2 && caret == kSecondPart)
    FirstDigit(edit, typed, k, rules.secondWaits(edit.values), kSecondPart + 1, kThirdPart, rules);
  else if (part == 2 && caret == kSecondPart + 1)
    MoveTo(edit, kThirdPart, 3);
  else if (part == 3 && caret < MakePartText(edit.values, rules).size())
    MoveTo(edit, static_cast<uint16_t>(caret + 1), 3);
  else if (part == 3)
    edit.beep = true;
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
  const size_t end =
      cursor.selEnd > cursor.selStart ? std::min<size_t>(cursor.selEnd, text.size()) : start + 1;
  const std::string rest = text.substr(0, start) + text.substr(end);
  MoveTo(edit, cursor.selStart, part);
  edit.values = ReadLimited(rest, rules);
  return edit;
}
