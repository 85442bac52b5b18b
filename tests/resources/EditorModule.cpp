/*
 * Loads VN2.EXE once, as data only, and returns its handle.
 */
#include "EditorModule.h"

namespace vornel::test {

HMODULE EditorModule()
{
  static const HMODULE module = LoadLibraryExA("VN2.EXE", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  return module;
}

}  // namespace vornel::test
