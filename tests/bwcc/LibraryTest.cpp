// BWCC.DLL's exports by ordinal and the classes it registers when loaded.
#include <windows.h>

#include <gtest/gtest.h>

#include "Bwcc.h"

namespace {

using GenericFunction = void (*)();

GenericFunction Export(const char* nameOrOrdinal)
{
  // GetModuleHandle does not load the library, so BWCC.DLL must already be loaded in the test
  // process; GetProcAddress accepts a name or an ordinal made with MAKEINTRESOURCE.
  return reinterpret_cast<GenericFunction>(GetProcAddress(GetModuleHandle("BWCC.DLL"), nameOrOrdinal));
}

struct ExportCase {
  int ordinal;
  const char* name;
};

TEST(LibraryTest, ExportsHaveTheirOrdinals)
{
  const ExportCase cases[] = {
      {3, "BwccDialogBoxParam"},
      {4, "BwccMessageBox"},
      {11, "BwccGetVersion"},
      {12, "BwccBackgroundBrush"},
  };
  for (const ExportCase& row : cases) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(Export(MAKEINTRESOURCE(row.ordinal)), nullptr);
    // An ordinal and its name must lead to the same address; the assertion before it keeps a
    // missing ordinal from passing as two null pointers.
    EXPECT_EQ(Export(MAKEINTRESOURCE(row.ordinal)), Export(row.name));
  }
}

TEST(LibraryTest, VersionIsOnePointZero)
{
  // 0x0100 puts 1 in the high byte and 0 in the low byte.
  EXPECT_EQ(BwccGetVersion(), 0x0100);
}

TEST(LibraryTest, ClassesAreRegisteredForEveryModuleInAnyLetterCase)
{
  // The names are looked up for the test program's own module handle, not the library's, in
  // several letter cases.
  for (const char* name : {"bordlg", "BORDLG", "borbtn", "BORSHADE", "borcheck", "BorRadio",
                           "borstatic"}) {
    SCOPED_TRACE(name);
    WNDCLASS info{};
    EXPECT_TRUE(GetClassInfo(GetModuleHandle(nullptr), name, &info));
  }
}

TEST(LibraryTest, BackgroundBrushIsThePattern)
{
  LOGBRUSH brush{};
  ASSERT_TRUE(GetObject(BwccBackgroundBrush(), sizeof brush, &brush));
  // The brush must be a pattern brush, not a solid colour.
  EXPECT_EQ(brush.lbStyle, static_cast<UINT>(BS_PATTERN));
}

}  // namespace
