/*
 * Compares dialog editor models field by field, texts included, so a rewritten style or id text
 * counts as a change even when its number is the same. SameList compares controls, dialogs and
 * definitions in order, so the same entries in another order differ.
 */
#include "ScriptComparison.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

bool SameStyle(const Style& a, const Style& b)
{
  return std::tie(a.value, a.text, a.textValue) == std::tie(b.value, b.text, b.textValue);
}

bool SameId(const IdText& a, const IdText& b)
{
  return std::tie(a.text, a.value) == std::tie(b.text, b.value);
}

bool SameControl(const DialogControl& a, const DialogControl& b)
{
  // Whether the text and class were quoted, and the help id, take part too, so switching between a
  // quoted string and a bare resource number is a change.
  return std::tie(a.kind, a.text, a.textQuoted, a.className, a.classQuoted, a.x, a.y,
                  a.width, a.height, a.helpId) == std::tie(b.kind, b.text, b.textQuoted,
                                                           b.className, b.classQuoted, b.x, b.y,
                                                           b.width, b.height, b.helpId) &&
         SameId(a.id, b.id) && SameStyle(a.style, b.style) && SameStyle(a.exStyle, b.exStyle);
}

bool SameFont(const DialogFont& a, const DialogFont& b)
{
  return std::tie(a.points, a.face, a.weight, a.italic, a.charset) ==
         std::tie(b.points, b.face, b.weight, b.italic, b.charset);
}

bool SameDefinition(const IdDefinition& a, const IdDefinition& b)
{
  return std::tie(a.name, a.value, a.added) == std::tie(b.name, b.value, b.added);
}

template <typename T, typename Same>
bool SameList(const std::vector<T>& a, const std::vector<T>& b, Same same)
{
  // The four-iterator std::equal returns false for lists of different length rather than reading
  // past the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

}  // namespace

bool SameDialog(const DialogResource& a, const DialogResource& b)
{
  // Presence is checked first, so *b.font is read only when both dialogs have a font.
  if (a.font.has_value() != b.font.has_value())
    return false;
  if (a.font && !SameFont(*a.font, *b.font))
    return false;
  return std::tie(a.extended, a.memoryFlags, a.x, a.y, a.width, a.height, a.helpId, a.caption,
                  a.menu, a.windowClass, a.otherStatements) ==
             std::tie(b.extended, b.memoryFlags, b.x, b.y, b.width, b.height, b.helpId, b.caption,
                      b.menu, b.windowClass, b.otherStatements) &&
         SameId(a.name, b.name) && SameStyle(a.style, b.style) && SameStyle(a.exStyle, b.exStyle) &&
         SameList(a.controls, b.controls, SameControl);
}

bool SameScript(const ResourceScript& a, const ResourceScript& b)
{
  // texts and dialogTexts hold the script text around each dialog and of each dialog, so an edit
  // outside the dialogs also counts as a change.
  return a.texts == b.texts && a.dialogTexts == b.dialogTexts &&
         SameList(a.dialogs, b.dialogs, SameDialog) &&
         SameList(a.definitions, b.definitions, SameDefinition);
}
