// The three dialogs as the kit shows them, with the fonts of this platform:
// the picture buttons take their pictures' sizes and sit in their places,
// and the file name that the save question adds in code finds its free
// room. With VORNEL_SHOTS set to a folder, each dialog is also saved there
// as dialog-<id>.bmp for a person to look at.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Bwcc.h"
#include "EditorModule.h"
#include "WindowShot.h"

namespace {

using vornel::test::EditorModule;

constexpr UINT kInspect = WM_APP;

// Where the save question puts the file name, in client pixels.
constexpr RECT kFileNameRect{70, 35, 70 + 130, 35 + 16};

// The rates of the new file dialog's list, and the one a shot shows.
const char* const kRates[] = {"5500",  "7333",  "8000",  "11000", "11025", "16000", "18900",
                              "22050", "22254", "32000", "37800", "44056", "44100", "48000"};

struct DialogRun {
  std::function<void(HWND)> prepare;  // what the dialog's code does on WM_INITDIALOG
  std::function<void(HWND)> inspect;  // the checks, once the dialog is shown
};

INT_PTR CALLBACK InspectingProc(HWND dialog, UINT message, WPARAM, LPARAM lParam)
{
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtr(dialog, DWLP_USER, lParam);
      const auto* run = reinterpret_cast<const DialogRun*>(lParam);
      if (run->prepare)
        run->prepare(dialog);
      PostMessage(dialog, kInspect, 0, 0);
      return TRUE;
    }
    case kInspect: {
      RedrawWindow(dialog, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
      const auto* run = reinterpret_cast<const DialogRun*>(GetWindowLongPtr(dialog, DWLP_USER));
      run->inspect(dialog);
      EndDialog(dialog, IDOK);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// Shows the editor's dialog `id` through the kit's modal call.
bool RunDialog(int id, const DialogRun& run)
{
  return BwccDialogBoxParam(EditorModule(), MAKEINTRESOURCEA(id), nullptr, InspectingProc,
                            reinterpret_cast<LPARAM>(&run)) == IDOK;
}

// A child's rectangle in its dialog's client coordinates.
RECT ChildRect(HWND child)
{
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::vector<HWND> Children(HWND dialog)
{
  std::vector<HWND> children;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

std::string ClassOf(HWND window)
{
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string TextOf(HWND window)
{
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

HWND TextControl(HWND dialog, const std::string& text)
{
  for (HWND child : Children(dialog)) {
    if (ClassOf(child) == "Static" && TextOf(child) == text)
      return child;
  }
  return nullptr;
}

bool Inside(const RECT& inner, const RECT& outer)
{
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b)
{
  RECT common;
  return IntersectRect(&common, &a, &b) != FALSE;
}

SIZE SizeOf(const RECT& rect)
{
  return {rect.right - rect.left, rect.bottom - rect.top};
}

class DialogLookTest : public testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_NE(EditorModule(), nullptr);
    BwccGetVersion();  // the kit's classes are registered from here on
  }
};

TEST_F(DialogLookTest, SplashPictureFillsItsButtonInsideTheGroup)
{
  DialogRun run;
  run.inspect = [](HWND dialog) {
    vornel::test::SaveWindowShot(dialog, "dialog-103");
    const RECT picture = ChildRect(GetDlgItem(dialog, 503));
    const RECT group = ChildRect(GetDlgItem(dialog, 101));
    EXPECT_EQ(SizeOf(picture).cx, 200);
    EXPECT_EQ(SizeOf(picture).cy, 180);
    EXPECT_TRUE(Inside(picture, group));
  };
  EXPECT_TRUE(RunDialog(103, run));
}

TEST_F(DialogLookTest, NewFileFormatControlsSitInTheirGroups)
{
  DialogRun run;
  run.prepare = [](HWND dialog) {
    for (const char* rate : kRates)
      SendDlgItemMessageA(dialog, 108, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rate));
    SendDlgItemMessageA(dialog, 108, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>("22050"));
    CheckDlgButton(dialog, 104, BST_CHECKED);
    CheckDlgButton(dialog, 106, BST_CHECKED);
  };
  run.inspect = [](HWND dialog) {
    vornel::test::SaveWindowShot(dialog, "dialog-104");
    const struct {
      int control;
      int group;
    } members[] = {{104, 101}, {105, 101}, {106, 102}, {107, 102}, {108, 103}};
    for (const auto& member : members) {
      SCOPED_TRACE("control " + std::to_string(member.control));
      EXPECT_TRUE(Inside(ChildRect(GetDlgItem(dialog, member.control)),
                         ChildRect(GetDlgItem(dialog, member.group))));
    }
    // The separator line runs the whole width (one unit past it, clipped).
    RECT client;
    GetClientRect(dialog, &client);
    for (HWND child : Children(dialog)) {
      if (GetDlgCtrlID(child) != 109) {
        EXPECT_TRUE(Inside(ChildRect(child), client)) << GetDlgCtrlID(child);
      }
    }
    EXPECT_FALSE(Overlap(ChildRect(GetDlgItem(dialog, IDOK)), ChildRect(GetDlgItem(dialog, IDCANCEL))));
  };
  EXPECT_TRUE(RunDialog(104, run));
}

// The dialog's code adds the file name as a centred text of the kit at a
// fixed place in pixels: the template leaves that place free inside the
// group, with "The File:" above it and the two other texts below.
TEST_F(DialogLookTest, SaveChangesLeavesRoomForTheFileName)
{
  DialogRun run;
  run.prepare = [](HWND dialog) {
    HWND name = CreateWindowA(kBorStaticClass, "SAMPLE.WAV", WS_CHILD | WS_VISIBLE | SS_CENTER,
                  kFileNameRect.left, kFileNameRect.top, SizeOf(kFileNameRect).cx,
                  SizeOf(kFileNameRect).cy, dialog, reinterpret_cast<HMENU>(-1),
                  GetModuleHandle(nullptr), nullptr);
    SendMessage(name, WM_SETFONT, SendMessage(dialog, WM_GETFONT, 0, 0), 0);
  };
  run.inspect = [](HWND dialog) {
    vornel::test::SaveWindowShot(dialog, "dialog-110");
    HWND group = nullptr;
    for (HWND child : Children(dialog)) {
      if (ClassOf(child) == kBorShadeClass)
        group = child;
    }
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(Inside(kFileNameRect, ChildRect(group)));

    HWND title = TextControl(dialog, "The File:");
    ASSERT_NE(title, nullptr);
    EXPECT_LE(ChildRect(title).bottom, kFileNameRect.top);
    for (const char* text : {"Contains unsaved work.", "Do you wish to Save?"}) {
      SCOPED_TRACE(text);
      HWND below = TextControl(dialog, text);
      ASSERT_NE(below, nullptr);
      EXPECT_GE(ChildRect(below).top, kFileNameRect.bottom);
      EXPECT_TRUE(Inside(ChildRect(below), ChildRect(group)));
    }

    const RECT picture = ChildRect(GetDlgItem(dialog, 504));
    EXPECT_EQ(SizeOf(picture).cx, 40);
    EXPECT_EQ(SizeOf(picture).cy, 64);
    EXPECT_FALSE(Overlap(picture, ChildRect(group)));

    RECT client;
    GetClientRect(dialog, &client);
    const int answers[] = {IDYES, IDNO, IDCANCEL};
    for (int answer : answers) {
      SCOPED_TRACE("button " + std::to_string(answer));
      const RECT button = ChildRect(GetDlgItem(dialog, answer));
      EXPECT_TRUE(Inside(button, client));
      EXPECT_FALSE(Overlap(button, ChildRect(group)));
      EXPECT_FALSE(Overlap(button, picture));
    }
    EXPECT_FALSE(Overlap(ChildRect(GetDlgItem(dialog, IDYES)), ChildRect(GetDlgItem(dialog, IDNO))));
    EXPECT_FALSE(Overlap(ChildRect(GetDlgItem(dialog, IDNO)), ChildRect(GetDlgItem(dialog, IDCANCEL))));
  };
  EXPECT_TRUE(RunDialog(110, run));
}

}  // namespace
