// VN2.EXE and the platform's help viewer, a program of its own that WinHelp
// starts: F1 with and without a file open shows VORNEL.HLP at its index with
// the links to the other topics, and following a link shows that topic. What
// the viewer shows is read from its text pane; with VORNEL_SHOTS set, the
// viewer is saved there on the index and on a menu's topic.
#include <windows.h>
#include <richedit.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandIds.h"
#include "DialogUser.h"
#include "FrameTesting.h"
#include "WinWait.h"
#include "WindowShot.h"

namespace apptest {
namespace {

using vornel::test::PressDialogButton;
using vornel::test::PumpUntil;
using vornel::test::WaitForDialog;
using vornel::test::WaitForTopWindow;

// The window class of the viewer's main window.
constexpr char kViewerClass[] = "MS_WINHELP";

// Closes every help viewer window at the end of the test, whatever happened.
class ViewerCloser {
 public:
  ~ViewerCloser()
  {
    for (HWND viewer : TopWindowsOfClass(kViewerClass)) PostMessage(viewer, WM_CLOSE, 0, 0);
    PumpUntil([] { return TopWindowsOfClass(kViewerClass).empty(); });
  }
};

BOOL CALLBACK FindRichEdit(HWND window, LPARAM found)
{
  char name[64] = "";
  GetClassName(window, name, sizeof name);
  if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name, 8, "RichEdit", 8) != CSTR_EQUAL)
    return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

BOOL CALLBACK FindBackButton(HWND window, LPARAM found)
{
  char text[32] = "";
  GetWindowText(window, text, sizeof text);
  if (!IsWindowVisible(window) || !strstr(text, "Back"))
    return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Waits until the viewer shows its buttons again, which it makes anew for
// every topic, so that a picture of it shows them.
void WaitForButtons(HWND viewer)
{
  PumpUntil([viewer] {
    HWND back = nullptr;
    EnumChildWindows(viewer, FindBackButton, reinterpret_cast<LPARAM>(&back));
    return back != nullptr;
  });
}

// The viewer's text pane, a rich edit control, or nullptr.
HWND TextPane(HWND viewer)
{
  HWND pane = nullptr;
  EnumChildWindows(viewer, FindRichEdit, reinterpret_cast<LPARAM>(&pane));
  return pane;
}

// The text of a window of another program, as the window gives it.
std::string TextOf(HWND window)
{
  std::vector<char> text(16384);
  SendMessage(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

// The text of the viewer's pane once it holds `wanted`; what it holds after
// the wait otherwise.
std::string WaitForPaneText(HWND viewer, const std::string& wanted)
{
  std::string text;
  PumpUntil([&] {
    HWND pane = TextPane(viewer);
    text = pane ? TextOf(pane) : "";
    return text.find(wanted) != std::string::npos;
  });
  return text;
}

// Clicks the first occurrence of `label` in the pane as the mouse does;
// false when the pane does not show it.
bool ClickText(HWND pane, const std::string& label)
{
  const std::string text = TextOf(pane);
  const size_t at = text.find(label);
  if (at == std::string::npos)
    return false;
  // The pane counts a paragraph end as one character; its text gives two.
  size_t index = at;
  for (size_t i = 0; i < at; ++i) index -= text[i] == '\n';
  const LRESULT point = SendMessage(pane, EM_POSFROMCHAR, index + 1, 0);
  const LPARAM where = MAKELPARAM(LOWORD(point) + 2, HIWORD(point) + 4);
  PostMessage(pane, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessage(pane, WM_LBUTTONUP, 0, where);
  return true;
}

void PressF1(HWND frame)
{
  PostMessage(frame, WM_KEYDOWN, VK_F1, 0x003B0001);
  PostMessage(frame, WM_KEYUP, VK_F1, 0xC03B0001);
}

const std::vector<std::string> kIndexLinks = {"Getting started", "File menu", "Edit menu",
                                              "The media controller", "Keyboard"};

TEST(HelpViewerTest, F1ShowsTheIndexWithAndWithoutAFileAndALinkShowsItsTopic)
{
  SettingsFileGuard settings;
  ViewerCloser closer;
  EditorProcess editor;
  ASSERT_TRUE(editor.Started());
  HWND frame = WaitForTopWindow(kFrameClass, "Vornel");
  ASSERT_NE(frame, nullptr);

  PressF1(frame);
  HWND viewer = WaitForTopWindow(kViewerClass, nullptr);
  ASSERT_NE(viewer, nullptr);
  const std::string index = WaitForPaneText(viewer, "Vornel Help Index");
  ASSERT_EQ(index.rfind("Vornel Help Index", 0), 0u) << index;
  char caption[256] = "";
  GetWindowText(viewer, caption, sizeof caption);
  EXPECT_STREQ(caption, "Vornel Help");
  for (const std::string& link : kIndexLinks)
    EXPECT_NE(index.find(link), std::string::npos) << link;
  WaitForButtons(viewer);
  vornel::test::SaveWindowShot(viewer, "help-index");

  ASSERT_TRUE(ClickText(TextPane(viewer), "File menu"));
  const std::string topic = WaitForPaneText(viewer, "Save As:");
  EXPECT_EQ(topic.rfind("File Menu", 0), 0u) << topic;
  WaitForButtons(viewer);
  vornel::test::SaveWindowShot(viewer, "help-file-menu");

  // A new, empty file: the menu with files open, and F1 again.
  PostMessage(frame, WM_COMMAND, MAKEWPARAM(CM_FILE_NEW, 0), 0);
  HWND format = WaitForDialog("New File - Set Format", 10000, editor.ProcessId());
  ASSERT_NE(format, nullptr);
  ASSERT_TRUE(PressDialogButton(format, IDOK));
  HWND client = FindWindowEx(frame, nullptr, "MDICLIENT", nullptr);
  ASSERT_TRUE(PumpUntil([&] { return FindWindowEx(client, nullptr, "VNMDIChild", nullptr); }));
  PressF1(frame);
  const std::string again = WaitForPaneText(viewer, "Vornel Help Index");
  EXPECT_EQ(again.rfind("Vornel Help Index", 0), 0u) << again;
  EXPECT_EQ(TopWindowsOfClass(kViewerClass).size(), 1u) << "one viewer";

  PostMessage(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(editor.WaitForEnd());
}

}  // namespace
}  // namespace apptest
