// Loading and unloading ZELTCC.DLL: its exports by ordinal and name, and the
// window classes it registers from its controls' descriptors while it is
// loaded.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ControlList.h"

namespace {

using VersionFn = WORD(WINAPI*)();
using ExitFn = int(WINAPI*)(int);

// Resolves an export by name or, through MAKEINTRESOURCE, by ordinal, and casts it to the function
// type the test calls; a missing export gives a null Fn.
template <typename Fn>
Fn Export(HMODULE library, const char* nameOrOrdinal)
{
  // Through a generic function pointer type: FARPROC's own signature differs.
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(library, nameOrOrdinal)));
}

// Name -> ordinal of every named export, read from the module's export directory.
std::map<std::string, WORD> ExportDirectory(HMODULE library)
{
  // The module handle is its load address, so the headers and directories are reached by adding
  // their relative addresses to it.
  const auto* base = reinterpret_cast<const BYTE*>(library);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& entry =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  const auto* dir = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  const auto* names = reinterpret_cast<const DWORD*>(base + dir->AddressOfNames);
  // AddressOfNameOrdinals holds indexes into the address table. Adding Base turns one into the
  // ordinal that GetProcAddress accepts: index 10 with a Base of 1 is ordinal 11.
  const auto* ordinals = reinterpret_cast<const WORD*>(base + dir->AddressOfNameOrdinals);
  std::map<std::string, WORD> exports;
  // Only named exports are read, so an export that has only an ordinal never appears in the map.
  for (DWORD i = 0; i < dir->NumberOfNames; ++i)
    exports[reinterpret_cast<const char*>(base + names[i])] =
        static_cast<WORD>(dir->Base + ordinals[i]);
  return exports;
}

// The exports of the library so far, at their fixed ordinals.
const std::map<std::string, WORD> kExports = {
    {"ZELTBUTTONWINFN", 2},    {"ZELTFONTSELECTWINFN", 3},
    {"ZELTDIALWINFN", 6},      {"ZELTUDLRWINFN", 7},
    {"ZELTPCTBARWINFN", 8},    {"GETZELTVERSION", 11},
    {"SETDIALPOS", 13},        {"GETDIALPOS", 14},
    {"SETDIALRANGE", 15},      {"GETDIALRANGE", 16},
    {"GETDIALTURNRANGE", 17},  {"SETDIALTURNRANGE", 18},
    {"ZELTCBFUNCTION", 19},    {"WEP", 20},
    {"ZELTHIERLISTWINFN", 53}, {"ZELTNUMEDITWINFN", 4},
    {"ZELTCALENDARWINFN", 5},  {"ZELTDATEEDITWINFN", 9},
    {"ZELTTIMEEDITWINFN", 10}, {"CALENDARPROC", 12},
    // The dialog-editor interface.
    {"LISTCLASSES", 1}, {"ZELTTIMEEDITFLAG", 21},
    {"ZELTDATEEDITFLAG", 22}, {"ZELTNUMEDITFLAG", 23},
    {"ZELTUDLRFLAG", 24}, {"ZELTDIALFLAG", 25},
    {"ZELTHIERFLAG", 26}, {"ZELTPCTFLAG", 27},
    {"ZELTBTNFLAG", 28}, {"ZELTTIMEEDITSTYLE", 29},
    {"ZELTDATEEDITSTYLE", 30}, {"ZELTNUMEDITSTYLE", 31},
    {"ZELTDIALSTYLE", 32}, {"ZELTUDLRSTYLE", 33},
    {"ZELTHIERSTYLE", 34}, {"ZELTPCTSTYLE", 35},
    {"ZELTBTNSTYLE", 36}, {"ZELTTIMEEDITSTYLEDLG", 37},
    {"ZELTDATEEDITSTYLEDLG", 38}, {"ZELTNUMEDITSTYLEDLG", 39},
    {"ZELTUDLRSTYLEDLG", 40}, {"ZELTDIALSTYLEDLG", 41},
    {"ZELTHIERSTYLEDLG", 42}, {"ZELTPCTSTYLEDLG", 43},
    {"ZELTBTNSTYLEDLG", 44}, {"ZELTTIMEEDITINFO", 45},
    {"ZELTDATEEDITINFO", 46}, {"ZELTNUMEDITINFO", 47},
    {"ZELTDIALINFO", 48}, {"ZELTUDLRINFO", 49},
    {"ZELTHIERINFO", 50}, {"ZELTPCTINFO", 51},
    {"ZELTBTNINFO", 52},
};

// Looks a class up through the program's own instance, so a class the library registered is found
// only when it was registered globally.
bool ClassExists(const char* name)
{
  WNDCLASSEX info{};
  info.cbSize = sizeof info;
  return GetClassInfoEx(GetModuleHandle(nullptr), name, &info) != 0;
}

// Each test loads the library afresh and frees it afterwards, unless the test already gave it up
// and cleared the handle.
class LibraryTest : public testing::Test {
 protected:
  void SetUp() override
  {
    library = LoadLibrary("ZELTCC.DLL");
    // A fatal failure in SetUp skips the test body.
    ASSERT_NE(library, nullptr) << "error " << GetLastError();
  }
  void TearDown() override
  {
    if (library)
      FreeLibrary(library);
  }

  HMODULE library = nullptr;
};

// The same function must come back by ordinal 11 and by name, and it must report 256.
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
  // Comparing whole maps fails on any missing, extra or renumbered named export; the loop then
  // checks that each name resolves to the same address as its ordinal.
  EXPECT_EQ(ExportDirectory(library), kExports);
  for (const auto& [name, ordinal] : kExports) {
    FARPROC byName = GetProcAddress(library, name.c_str());
    EXPECT_NE(byName, nullptr) << name;
    EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCE(ordinal)), byName) << name;
  }
}

TEST_F(LibraryTest, ClassesAreRegisteredGloballyAsTheirDescriptorsSay)
{
  // The window procedures are exports of the library, each class its own.
  std::map<const void*, std::string> exportedProcedures;
  // Keyed by address, so a class's window procedure can be traced back to the export it is.
  for (const auto& [name, ordinal] : ExportDirectory(library))
    exportedProcedures[reinterpret_cast<const void*>(
        GetProcAddress(library, MAKEINTRESOURCE(ordinal)))] = name;
  std::set<std::string> procedures;

  for (const ControlDescriptor* control : kControls) {
    const char* name = control->className;
    WNDCLASSEX info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetClassInfoEx(GetModuleHandle(nullptr), name, &info)) << name;
    EXPECT_EQ(info.style, 0x400Bu) << name;
    EXPECT_EQ(info.cbWndExtra, control->windowBytes) << name;
    EXPECT_EQ(info.cbClsExtra, 0) << name;
    EXPECT_EQ(info.hCursor,
              control->cursor == ClassCursor::Arrow ? LoadCursor(nullptr, IDC_ARROW) : nullptr)
        << name;
    EXPECT_EQ(info.hbrBackground, control->background == ClassBackground::LightGrey
                                      ? GetStockObject(LTGRAY_BRUSH)
                                      : nullptr)
        << name;
    EXPECT_EQ(info.hIcon, nullptr) << name;
    const auto exported = exportedProcedures.find(reinterpret_cast<const void*>(info.lpfnWndProc));
    ASSERT_NE(exported, exportedProcedures.end()) << name;
    // insert fails on a name already seen, so two classes sharing one exported procedure fail
    // here.
    EXPECT_TRUE(procedures.insert(exported->second).second) << name << ": " << exported->second;

    HWND window = CreateWindow(name, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(window, nullptr) << name;
    // The class's module is the library, not the program, even though the window was created with
    // the program's instance.
    EXPECT_EQ(reinterpret_cast<HMODULE>(GetClassLongPtr(window, GCLP_HMODULE)), library)
        << name << " belongs to the library";
    DestroyWindow(window);
  }
}

TEST_F(LibraryTest, UnloadingFreesTheClassNames)
{
  // Freeing the only reference unloads the library; clearing the handle stops TearDown from
  // freeing it a second time.
  ASSERT_TRUE(FreeLibrary(library));
  library = nullptr;
  for (const ControlDescriptor* control : kControls) {
    EXPECT_FALSE(ClassExists(control->className)) << control->className;
    // With no class of that name left, creation must fail.
    HWND window = CreateWindow(control->className, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               nullptr, nullptr);
    EXPECT_EQ(window, nullptr) << control->className;
  }
}

TEST_F(LibraryTest, ExitRoutineUnregistersTheClasses)
{
  // Ordinal 20 is listed as WEP in kExports. It is called directly while the library stays loaded,
  // and TearDown frees the library afterwards.
  auto exitRoutine = Export<ExitFn>(library, MAKEINTRESOURCE(20));
  ASSERT_NE(exitRoutine, nullptr);
  // The routine must return 1 and leave none of the controls' classes registered.
  EXPECT_EQ(exitRoutine(0), 1);
  for (const ControlDescriptor* control : kControls)
    EXPECT_FALSE(ClassExists(control->className)) << control->className;
}

}  // namespace
