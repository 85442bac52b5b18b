// Loading and unloading ZELTCC.DLL: its exports by ordinal and name, and the
// window classes it registers while it is loaded.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using VersionFn = WORD(WINAPI*)();
using ExitFn = int(WINAPI*)(int);

template <typename Fn>
Fn Export(HMODULE library, const char* nameOrOrdinal)
{
  // Through a generic function pointer type: FARPROC's own signature differs.
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(library, nameOrOrdinal)));
}

// Name -> ordinal of every named export, read from the module's export directory.
std::map<std::string, WORD> ExportDirectory(HMODULE library)
{
  const auto* base = reinterpret_cast<const BYTE*>(library);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& entry =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  const auto* dir = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  const auto* names = reinterpret_cast<const DWORD*>(base + dir->AddressOfNames);
  const auto* ordinals = reinterpret_cast<const WORD*>(base + dir->AddressOfNameOrdinals);
  std::map<std::string, WORD> exports;
  for (DWORD i = 0; i < dir->NumberOfNames; ++i)
    exports[reinterpret_cast<const char*>(base + names[i])] =
        static_cast<WORD>(dir->Base + ordinals[i]);
  return exports;
}

// The exports of the library so far, at their fixed ordinals.
const std::map<std::string, WORD> kExports = {
    {"ZELTBUTTONWINFN", 2}, {"ZELTDIALWINFN", 6},  {"GETZELTVERSION", 11},
    {"SETDIALPOS", 13},     {"GETDIALPOS", 14},    {"SETDIALRANGE", 15},
    {"GETDIALRANGE", 16},   {"GETDIALTURNRANGE", 17}, {"SETDIALTURNRANGE", 18},
    {"WEP", 20},
};

// The classes registered so far, with their window procedures' ordinals.
struct ClassRow {
  const char* name;
  WORD procedureOrdinal;
  int windowBytes;
};
const ClassRow kClasses[] = {
    {"ZELTButton", 2, 34},  // 8 words, the three picture handles at full width
    {"DialClass", 6, 6},
};

bool ClassExists(const char* name)
{
  WNDCLASSEX info{};
  info.cbSize = sizeof info;
  return GetClassInfoEx(GetModuleHandle(nullptr), name, &info) != 0;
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
  auto byOrdinal = Export<VersionFn>(library, MAKEINTRESOURCE(11));
  auto byName = Export<VersionFn>(library, "GETZELTVERSION");
  ASSERT_NE(byOrdinal, nullptr);
  ASSERT_EQ(byOrdinal, byName);
  EXPECT_EQ(byOrdinal(), 256);
}

TEST_F(LibraryTest, ExportDirectoryHoldsEveryExportAtItsOrdinal)
{
  EXPECT_EQ(ExportDirectory(library), kExports);
  for (const auto& [name, ordinal] : kExports) {
    FARPROC byName = GetProcAddress(library, name.c_str());
    EXPECT_NE(byName, nullptr) << name;
    EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCE(ordinal)), byName) << name;
  }
}

TEST_F(LibraryTest, ClassesAreRegisteredGloballyWithTheirAttributes)
{
  for (const ClassRow& row : kClasses) {
    WNDCLASSEX info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetClassInfoEx(GetModuleHandle(nullptr), row.name, &info)) << row.name;
    EXPECT_EQ(info.style, 0x400Bu) << row.name;
    EXPECT_EQ(info.cbWndExtra, row.windowBytes) << row.name;
    EXPECT_EQ(info.cbClsExtra, 0) << row.name;
    EXPECT_EQ(info.hCursor, LoadCursor(nullptr, IDC_ARROW)) << row.name;
    EXPECT_EQ(info.hbrBackground, nullptr) << row.name;
    EXPECT_EQ(info.hIcon, nullptr) << row.name;
    FARPROC procedure = GetProcAddress(library, MAKEINTRESOURCE(row.procedureOrdinal));
    EXPECT_EQ(reinterpret_cast<void*>(info.lpfnWndProc), reinterpret_cast<void*>(procedure))
        << row.name;

    HWND window = CreateWindow(row.name, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(window, nullptr) << row.name;
    EXPECT_EQ(reinterpret_cast<HMODULE>(GetClassLongPtr(window, GCLP_HMODULE)), library)
        << row.name << " belongs to the library";
    DestroyWindow(window);
  }
}

TEST_F(LibraryTest, UnloadingFreesTheClassNames)
{
  ASSERT_TRUE(FreeLibrary(library));
  library = nullptr;
  for (const ClassRow& row : kClasses) {
    EXPECT_FALSE(ClassExists(row.name)) << row.name;
    HWND window =
        CreateWindow(row.name, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(window, nullptr) << row.name;
  }
}

TEST_F(LibraryTest, ExitRoutineUnregistersTheClasses)
{
  auto exitRoutine = Export<ExitFn>(library, MAKEINTRESOURCE(20));
  ASSERT_NE(exitRoutine, nullptr);
  EXPECT_EQ(exitRoutine(0), 1);
  for (const ClassRow& row : kClasses)
    EXPECT_FALSE(ClassExists(row.name)) << row.name;
}

}  // namespace
