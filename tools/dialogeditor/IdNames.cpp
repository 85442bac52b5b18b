#include "IdNames.h"

#include <algorithm>
#include <cctype>

#include "ButtonIdNames.h"

namespace {

// The first number the editor gives a new name or control.
constexpr uint16_t kFirstOwnId = 101;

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

bool IsNumber(const std::string& text)
{
  return !text.empty() && text.size() <= 5 && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

}  // namespace

IdNames::IdNames()
{
  Clear();
}

void IdNames::Clear()
{
  names_.clear();
  for (const KnownName& known : kKnownNames)
    names_[known.name] = {known.id, known.predefined, false, 0};
  uint16_t id = kFirstIconBarId;
  for (const char* name : kIconBarIdNames) names_[name] = {id++, false, false, 0};
  next_ = kFirstOwnId;
  uses_ = 0;
}

uint16_t IdNames::IdOf(const std::string& name)
{
  if (name.empty())
    return 0;
  if (IsNumber(name))
    return static_cast<uint16_t>(std::stoul(name) & 0xFFFF);
  auto found = names_.find(name);
  if (found == names_.end())
    found = names_.emplace(name, Entry{NewId(), false, false, 0}).first;
  if (!found->second.used)
    found->second = {found->second.id, found->second.predefined, true, ++uses_};
  return found->second.id;
}

std::string IdNames::NameOf(uint16_t id) const
{
  for (const auto& [name, entry] : names_) {
    if (entry.id == id && entry.used)
      return name;
  }
  return std::to_string(id);
}

uint16_t IdNames::NewId()
{
  for (;;) {
    const uint16_t id = next_++;
    const bool taken = std::any_of(names_.begin(), names_.end(),
                                   [id](const auto& named) { return named.second.id == id; });
    if (!taken)
      return id;
  }
}

std::vector<std::pair<std::string, uint16_t>> IdNames::Definitions() const
{
  std::vector<std::pair<int, std::pair<std::string, uint16_t>>> used;
  for (const auto& [name, entry] : names_) {
    if (entry.used && !entry.predefined)
      used.push_back({entry.order, {name, entry.id}});
  }
  std::sort(used.begin(), used.end());
  std::vector<std::pair<std::string, uint16_t>> definitions;
  for (const auto& entry : used) definitions.push_back(entry.second);
  return definitions;
}
