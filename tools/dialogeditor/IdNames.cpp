/*
 * Checks the id a user types for a dialog control and picks free numbers for new controls. A typed
 * id is read first as a plain number, otherwise as a C identifier whose number must match the
 * standard names, the icon-bar names and the script's definitions. Its number must then not
 * already belong to another control of the dialog under a different text. FreeIdValue marks every
 * number used by a definition, a control, a standard name or an icon-bar name in one table of
 * 65536 flags, then walks up from 101.
 */
#include "IdNames.h"

#include <algorithm>
#include <cctype>

#include "ButtonIdNames.h"

namespace {

// The first number the editor gives a new name or control.
constexpr uint16_t kFirstOwnId = 101;

// The predefined flag marks the entries that <windows.h> defines; PlatformDefinesId reports only
// those, while KnownIdValue returns any entry's number.
struct KnownName {
  const char* name;
  uint16_t id;
  bool predefined;
};

// Standard ids: <windows.h> defines the first ones; the others take the
// numbers of the push button's faces where it has one.
const KnownName kKnownNames[] = {
    {"IDOK", 1, true},        {"IDCANCEL", 2, true},    {"IDABORT", 3, true},
    {"IDRETRY", 4, true},     {"IDIGNORE", 5, true},    {"IDYES", 6, true},
    {"IDNO", 7, true},        {"IDCLOSE", 8, true},     {"IDHELP", 9, true},
    {"IDUNDO", 12, false},    {"IDADD", 13, false},     {"IDDELETE", 14, false},
    {"IDEDIT", 15, false},    {"IDDONE", 16, false},    {"IDAPPLY", 17, false},
    {"IDSETUP", 18, false},   {"IDOPTIONS", 19, false}, {"IDFIND", 20, false},
    {"IDREPLACE", 21, false},
};

// Icon-bar ids from 821 on; the first twelve have faces in the library.
constexpr uint16_t kFirstIconBarId = 821;

// The static id, which any number of controls may share.
constexpr uint16_t kStaticId = 0xFFFF;

// Empty text and text starting with a digit are refused, and every other character must be a
// letter, digit or underscore, so "IDC_NAME2" passes while "2ND" and "ID-1" fail.
bool IsIdentifier(const std::string& text)
{
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])))
    return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// The number a plain number names ("42", "-1"), if it is one an id can be.
std::optional<uint16_t> PlainNumber(const std::string& text)
{
  // "-1" gives the static id 0xFFFF, the same number that "65535" gives.
  if (text == "-1")
    return kStaticId;
  // The five-digit limit keeps stoul from throwing on long input; "99999" passes this test and is
  // refused by the range check below. Signs and spaces fail the digit test.
  if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      }))
    return std::nullopt;
  const unsigned long value = std::stoul(text);
  if (value > 0xFFFF)
    return std::nullopt;
  return static_cast<uint16_t>(value);
}

}  // namespace

std::optional<uint16_t> KnownIdValue(const std::string& name)
{
  for (const KnownName& known : kKnownNames) {
    if (name == known.name)
      return known.id;
  }
  // Icon-bar names take consecutive numbers in table order, so the first is 821 and the third is
  // 823.
  uint16_t id = kFirstIconBarId;
  for (const char* iconBarName : kIconBarIdNames) {
    if (name == iconBarName)
      return id;
    ++id;
  }
  return std::nullopt;
}

bool PlatformDefinesId(const std::string& name)
{
  return std::any_of(std::begin(kKnownNames), std::end(kKnownNames),
                     [&name](const KnownName& known) { return known.predefined && name == known.name; });
}

std::string IdNameProblem(const ResourceScript& script, const DialogResource& dialog, int control,
                          const std::string& name, uint16_t value)
{
  if (name.empty())
    return "A control needs an id: give it a name or a number.";
  // number starts as the caller's value and is replaced only when the name is itself a plain
  // number, so "42" is checked as 42 whatever value was passed.
  uint16_t number = value;
  if (const auto plain = PlainNumber(name)) {
    number = *plain;
  } else if (std::all_of(name.begin(), name.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    // Reached for all-digit text that PlainNumber refused, meaning six or more digits or a value
    // above 65535, such as "70000".
    return name + " is too large for an id: ids go up to 65535.";
  } else if (!IsIdentifier(name)) {
    return "\"" + name +
           "\" is not an id name: a name has letters, digits and underscores and does not start "
           "with a digit.";
  } else if (const auto known = KnownIdValue(name); known && *known != value) {
    return name + " is the number " + std::to_string(*known) + "; it cannot be " +
           std::to_string(value) + ".";
  } else {
    // Only a name unknown to the editor reaches this loop, so a script definition never gives IDOK
    // a different number here.
    for (const IdDefinition& definition : script.definitions) {
      if (definition.name == name && definition.value != value)
        return name + " is already defined as " + std::to_string(definition.value) +
               "; it cannot be " + std::to_string(value) + ".";
    }
  }
  // The static id skips the clash test, so any number of controls may carry -1.
  if (number == kStaticId)
    return {};
  for (size_t i = 0; i < dialog.controls.size(); ++i) {
    const IdText& other = dialog.controls[i].id;
    // A clash needs another index with an equal number and a different id text. Two controls both
    // written as IDC_X with one number pass. With control -1, for a new control, every existing
    // control is compared.
    if (static_cast<int>(i) != control && other.value == number && other.text != name)
      return "The number " + std::to_string(number) + " is already the id of " +
             (other.text.empty() ? std::to_string(number) : other.text) + " in this dialog.";
  }
  return {};
}

uint16_t FreeIdValue(const ResourceScript& script, const DialogResource& dialog)
{
  // One flag per possible number from 0 to 65535, so any uint16_t value indexes it directly.
  std::vector<bool> used(size_t{kStaticId} + 1);
  for (const IdDefinition& definition : script.definitions) used[definition.value] = true;
  for (const DialogControl& control : dialog.controls) used[control.id.value] = true;
  for (const KnownName& known : kKnownNames) used[known.id] = true;
  for (size_t i = 0; i < std::size(kIconBarIdNames); ++i) used[kFirstIconBarId + i] = true;
  // When everything from 101 on is taken, the walk stops at 65534 and returns it even though it is
  // used. The static id 65535 is never returned.
  uint16_t id = kFirstOwnId;
  while (used[id] && id < kStaticId - 1) ++id;
  return id;
}
