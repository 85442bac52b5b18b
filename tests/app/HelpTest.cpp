// The Help menu over a frame made in the test, with the help viewer and the
// Windows directory replaced by recorders: the index request from F1 and the
// menu, the help-on-help path and its message, and the About box.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AboutDialog.h"
#include "CommandIds.h"
#include "DialogUser.h"
#include "FrameTesting.h"
#include "HelpCommands.h"
#include "ResourceIds.h"
#include "WindowPixels.h"
#include "WindowShot.h"

namespace apptest {
namespace {

using vornel::test::DialogTexts;
using vornel::test::DialogUser;
using vornel::test::PressDialogButton;

// One request to the help viewer.
struct HelpCall {
  HWND owner;
  std::string file;
  UINT command;
  ULONG_PTR data;
};

// What the recorders answer and what they saw.
std::vector<HelpCall> helpCalls;
// Returned by RecordHelp for every request; a test sets it to FALSE to make the viewer seem to
// fail, and the fixture resets it to TRUE.
BOOL helpAnswer = TRUE;
// Handed to the editor by GiveWindowsDirectory; each test starts with C:\WINDOWS, and the
// help-on-help test changes it per case.
std::string windowsDirectory;

// Stands in for the help viewer call: it records owner, file, command and data and answers
// helpAnswer without opening anything.
BOOL WINAPI RecordHelp(HWND owner, LPCSTR file, UINT command, ULONG_PTR data)
{
  // The file name is copied into a std::string here, so the record outlives the caller's buffer.
  helpCalls.push_back({owner, file, command, data});
  return helpAnswer;
}

// Copies windowsDirectory into the caller's buffer, which lstrcpynA cuts to size - 1 characters
// plus the terminator, and returns the full length without terminator, e.g. 10 for C:\WINDOWS.
UINT WINAPI GiveWindowsDirectory(LPSTR buffer, UINT size)
{
  lstrcpynA(buffer, windowsDirectory.c_str(), static_cast<int>(size));
  return static_cast<UINT>(windowsDirectory.size());
}

// The frame test puts the editor's own platform back at the end.
class HelpTest : public FrameTest {
 protected:
  // Installs the recorders in TheHelpPlatform before each test and clears what an earlier test
  // left: the recorded calls, the answer and the directory.
  HelpTest()
  {
    TheHelpPlatform = {RecordHelp, GiveWindowsDirectory};
    helpCalls.clear();
    helpAnswer = TRUE;
    windowsDirectory = "C:\\WINDOWS";
  }

  // F1 as the keyboard gives it, through the editor's accelerators.
  void PressF1()
  {
    // The key goes through the IDA_MAIN table, as the editor's loop sends it; lParam carries
    // repeat count 1 in the low word and a scan code in bits 16 to 23.
    HACCEL keys = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDA_MAIN));
    MSG key{};
    key.hwnd = frame->HWindow;
    key.message = WM_KEYDOWN;
    key.wParam = VK_F1;
    key.lParam = 0x003B0001;
    EXPECT_NE(TranslateAccelerator(frame->HWindow, keys, &key), 0);
  }
};

// F1 and the menu each ask once before and once after a wave window opens; all four requests must
// be HELP_INDEX of VORNEL.HLP for the frame with data 0, so an open file changes neither owner nor
// file.
TEST_F(HelpTest, F1AndIndexAskForTheEditorsHelpIndexWithAndWithoutAFile)
{
  ASSERT_NE(MakeFrame(), nullptr);
  PressF1();
  Command(CM_HELP_INDEX);
  ASSERT_NE(OpenWaveWindow(), nullptr);
  PressF1();
  Command(CM_HELP_INDEX);
  ASSERT_EQ(helpCalls.size(), 4u);
  for (size_t i = 0; i < helpCalls.size(); ++i) {
    EXPECT_EQ(helpCalls[i].owner, frame->HWindow) << "request " << i;
    EXPECT_EQ(helpCalls[i].file, "VORNEL.HLP") << "request " << i;
    EXPECT_EQ(helpCalls[i].command, static_cast<UINT>(HELP_INDEX)) << "request " << i;
    EXPECT_EQ(helpCalls[i].data, 0u) << "request " << i;
  }
}

TEST_F(HelpTest, AFailedIndexRequestShowsNothing)
{
  ASSERT_NE(MakeFrame(), nullptr);
  helpAnswer = FALSE;
  Command(CM_HELP_INDEX);
  EXPECT_EQ(helpCalls.size(), 1u);
  // The index request is still made once, and no box titled Vornel may appear within 200 ms.
  EXPECT_EQ(vornel::test::WaitForDialog("Vornel", 200), nullptr);
}

// The help-on-help path is the Windows directory joined with WINHELP.HLP; the second case checks
// that a directory already ending in a backslash, C:\, gives C:\WINHELP.HLP with a single
// separator.
TEST_F(HelpTest, UsingHelpOpensWinhelpInTheWindowsDirectory)
{
  const struct {
    const char* directory;
    const char* path;
  } cases[] = {
      {"C:\\WINDOWS", "C:\\WINDOWS\\WINHELP.HLP"},
      {"C:\\", "C:\\WINHELP.HLP"},
  };
  ASSERT_NE(MakeFrame(), nullptr);
  for (const auto& c : cases) {
    helpCalls.clear();
    windowsDirectory = c.directory;
    Command(CM_HELP_USING);
    ASSERT_EQ(helpCalls.size(), 1u) << c.directory;
    EXPECT_EQ(helpCalls[0].owner, frame->HWindow) << c.directory;
    EXPECT_EQ(helpCalls[0].file, c.path) << c.directory;
    EXPECT_EQ(helpCalls[0].command, static_cast<UINT>(HELP_HELPONHELP)) << c.directory;
    EXPECT_EQ(helpCalls[0].data, 0u) << c.directory;
  }
}

TEST_F(HelpTest, UsingHelpThatFailsSaysSo)
{
  ASSERT_NE(MakeFrame(), nullptr);
  helpAnswer = FALSE;
  std::vector<std::string> texts;
  // The handler runs when the modal box appears, reads its texts and presses OK, so Command can
  // return.
  DialogUser user("Vornel", [&](HWND box) {
    texts = DialogTexts(box);
    PressDialogButton(box, IDOK);
  });
  Command(CM_HELP_USING);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(texts, std::vector<std::string>{"Unable to access the Help Using Help file"});
}

TEST_F(HelpTest, AboutShowsTheLogoNameAndLibraryVersionAndOkClosesIt)
{
  ASSERT_NE(MakeFrame(), nullptr);
  std::vector<std::string> texts;
  std::string picture;
  HWND shown = nullptr;
  // The logo is compared with IDB_ABOUT_LOGO only over the area both share; the expected 110x80
  // then checks the bitmap's own size separately.
  DialogUser user("About Vornel", [&](HWND dialog) {
    shown = dialog;
    texts = DialogTexts(dialog);
    HWND logo = GetDlgItem(dialog, IDC_ABOUT_LOGO);
    HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDB_ABOUT_LOGO));
    const vornel::test::BitmapPixels expected(bitmap);
    const vornel::test::WindowPixels drawn(logo);
    int differing = 0;
    for (int y = 0; y < std::min(expected.Height(), drawn.Height()); ++y)
      for (int x = 0; x < std::min(expected.Width(), drawn.Width()); ++x)
        differing += expected.At(x, y) != drawn.At(x, y);
    picture = std::to_string(expected.Width()) + "x" + std::to_string(expected.Height()) +
              ", differing " + std::to_string(differing);
    DeleteObject(bitmap);
    vornel::test::SaveWindowShot(dialog, "about");
    PressDialogButton(dialog, IDOK);
  });
  Command(CM_HELP_ABOUT);
  ASSERT_TRUE(user.Finished());
  // A false IsWindow on the handle seen in the handler shows OK destroyed the dialog.
  EXPECT_FALSE(IsWindow(shown));
  EXPECT_EQ(picture, "110x80, differing 0");
  EXPECT_EQ(texts, (std::vector<std::string>{"Vornel V1.1D", "A sound editor for Windows",
                                             "Records, plays and edits 8-bit mono sound",
                                             "in WAV and VOC files, with effects and tools.",
                                             "F1 opens the help index.",
                                             "ZELTCC control library version 1.00"}));
}

// The high byte is the major number and the low byte the minor, printed with two digits: 0x020A
// gives 2 and 10, so 2.10, and 0x0100 gives 1.00.
TEST(LibraryVersionText, ShowsMajorAndTwoDigitMinor)
{
  EXPECT_EQ(LibraryVersionText(0x0100), "ZELTCC control library version 1.00");
  EXPECT_EQ(LibraryVersionText(0x020A), "ZELTCC control library version 2.10");
}

}  // namespace
}  // namespace apptest
