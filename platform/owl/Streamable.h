// Stream classes: the names under which object classes are known to object
// streams, each with the function that builds an empty object of the class
// for a stream to read into. A program makes a class known at start-up by
// defining one TStreamableClass for it at namespace scope; the layer keeps
// the registrations for the program's run.
#pragma once

class TWindowsObject;

// Builds an empty object of a class, as its stream constructor makes it.
using TStreamableBuilder = TWindowsObject* (*)();

class TStreamableClass {
 public:
  // Registers `build` under `name`; a later registration of a name already
  // known is not used.
  TStreamableClass(const char* name, TStreamableBuilder build);
  TStreamableClass(const TStreamableClass&) = delete;
  TStreamableClass& operator=(const TStreamableClass&) = delete;

  const char* const Name;
  const TStreamableBuilder Build;
};

// The class registered under `name` (case-sensitive), or null.
const TStreamableClass* FindStreamableClass(const char* name);
