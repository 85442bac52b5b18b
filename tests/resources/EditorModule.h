// VN2.EXE loaded as a data file (none of its code runs), so that the tests
// read the resources the editor carries.
#pragma once

#include <windows.h>

namespace vornel::test {

// The editor's module, loaded once for the whole test program; null when
// VN2.EXE is missing beside the test.
HMODULE EditorModule();

}  // namespace vornel::test
