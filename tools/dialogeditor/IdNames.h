// The dialog editor's control ids and their names. A name the editor meets
// for the first time gets a number of its own; the standard dialog ids and
// the icon-bar ids have the numbers the library's push button has pictures
// for. A text of digits names that number.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DialogModel.h"

class IdNames {
 public:
  IdNames();

  // The number of `name`, given a new one when the name is new; an empty
  // name is 0.
  uint16_t IdOf(const std::string& name);

  // The name of `id`, or its number as text when it has none.
  std::string NameOf(uint16_t id) const;

  // A number no name and no control uses yet.
  uint16_t NewId();

  // The names a resource script has to define, with their numbers, in the
  // order they were first used: every name but those <windows.h> defines.
  std::vector<std::pair<std::string, uint16_t>> Definitions() const;

  // Forgets the names given since construction.
  void Clear();

 private:
  struct Entry {
    uint16_t id;
    bool predefined;  // defined by <windows.h>
    bool used;
    int order;  // when it was first used
  };
  std::map<std::string, Entry> names_;
  uint16_t next_;
  int uses_;
};

// The number of a name every script knows without defining it: the standard
// dialog ids and the icon-bar ids.
std::optional<uint16_t> KnownIdValue(const std::string& name);

// Empty when `name` with the number `value` may be given to control
// `control` of `dialog` (an index into its controls; -1 for a new control),
// else the message to show. A name must be a C identifier or a plain number
// (which means itself); a known or defined name keeps its number; two
// controls of one dialog do not share a number under different names, but
// the static id (-1) may repeat.
std::string IdNameProblem(const ResourceScript& script, const DialogResource& dialog, int control,
                          const std::string& name, uint16_t value);

// A number from 101 on that no name and no control of `dialog` uses.
uint16_t FreeIdValue(const ResourceScript& script, const DialogResource& dialog);
