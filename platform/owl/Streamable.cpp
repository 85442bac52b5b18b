#include "Streamable.h"

#include <cstring>
#include <vector>

namespace {

// Filled by the registrations' constructors, which run before main in any
// order: made on first use.
std::vector<const TStreamableClass*>& Registry()
{
  static std::vector<const TStreamableClass*> classes;
  return classes;
}

}  // namespace

TStreamableClass::TStreamableClass(const char* name, TStreamableBuilder build)
    : Name(name), Build(build)
{
  Registry().push_back(this);
}

const TStreamableClass* FindStreamableClass(const char* name)
{
  for (const TStreamableClass* known : Registry()) {
    if (std::strcmp(known->Name, name) == 0)
      return known;
  }
  return nullptr;
}
