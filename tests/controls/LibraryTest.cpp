// Loading ZELTCC.DLL and finding its exports by ordinal and by name.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

using VersionFn = WORD(WINAPI*)();

VersionFn FindVersion(HMODULE library, const char* name)
{
  // Through a generic function pointer type: FARPROC's own signature differs.
  return reinterpret_cast<VersionFn>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

class LibraryTest : public testing::Test {
 protected:
  void SetUp() override
  {
    library = LoadLibrary("ZELTCC.DLL");
    ASSERT_NE(library, nullptr) << "error " << GetLastError();
  }
  void TearDown() override
  {
    if (library)
      FreeLibrary(library);
  }

  HMODULE library = nullptr;
};

TEST_F(LibraryTest, VersionByOrdinalAndByNameIs256)
{
  VersionFn byOrdinal = FindVersion(library, MAKEINTRESOURCE(11));
  VersionFn byName = FindVersion(library, "GETZELTVERSION");
  ASSERT_NE(byOrdinal, nullptr);
  ASSERT_EQ(byOrdinal, byName);
  EXPECT_EQ(byOrdinal(), 256);
}

}  // namespace
