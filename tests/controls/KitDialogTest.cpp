// The library's modal dialogs through the kit's modal dialog call.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "KitDialog.h"
#include "Library.h"
#include "RecordingParent.h"

namespace {

using vornel::test::RecordingParent;

constexpr WORD kDialogId = 100;  // KitDialogTest.rc

// What the dialog saw when it opened.
struct Opened {
  std::string className;
  LPARAM parameter = 0;
  bool ownerDisabled = false;
};

class KitDialogTest : public testing::Test {
 protected:
  // The dialogs come from the library's module; here the test program plays it.
  void SetUp() override { LibInstance = GetModuleHandle(nullptr); }
  void TearDown() override { LibInstance = nullptr; }

  static inline Opened opened;

  // Notes what it sees and ends the dialog with the parameter + 1.
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM, LPARAM lParam)
  {
    if (message != WM_INITDIALOG)
      return FALSE;
    char name[32] = "";
    GetClassName(dialog, name, sizeof name);
    opened = {name, lParam, !IsWindowEnabled(GetWindow(dialog, GW_OWNER))};
    EndDialog(dialog, lParam + 1);
    return TRUE;
  }
};

TEST_F(KitDialogTest, RunsTheLibrarysDialogModallyInTheKitsClass)
{
  RecordingParent owner;
  EXPECT_EQ(RunKitDialog(MAKEINTRESOURCE(kDialogId), owner.Window(), Procedure, 41), 42);
  EXPECT_EQ(opened.className, "BorDlg");
  EXPECT_EQ(opened.parameter, 41);
  EXPECT_TRUE(opened.ownerDisabled) << "modal over its owner";
  EXPECT_TRUE(IsWindowEnabled(owner.Window())) << "the owner works again afterwards";
}

TEST_F(KitDialogTest, MissingDialogGivesMinusOne)
{
  EXPECT_EQ(RunKitDialog(MAKEINTRESOURCE(999), nullptr, Procedure, 0), -1);
}

TEST_F(KitDialogTest, BoundToTheKitByOrdinalThree)
{
  HMODULE kit = GetModuleHandle("BWCC.DLL");
  ASSERT_NE(kit, nullptr) << "loaded with the library's code";
  // The program imports the call by ordinal: its import names no BWCC function.
  const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandle(nullptr));
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& entry =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  bool found = false;
  for (const auto* import =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + entry.VirtualAddress);
       import->Name; ++import) {
    if (lstrcmpi(reinterpret_cast<const char*>(base + import->Name), "BWCC.DLL") != 0)
      continue;
    found = true;
    const auto* thunk =
        reinterpret_cast<const IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
    ASSERT_NE(thunk->u1.Ordinal, 0u);
    EXPECT_TRUE(IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal));
    EXPECT_EQ(IMAGE_ORDINAL(thunk->u1.Ordinal), 3u);
    EXPECT_EQ(thunk[1].u1.Ordinal, 0u) << "nothing else of the kit";
  }
  EXPECT_TRUE(found);
}

}  // namespace
