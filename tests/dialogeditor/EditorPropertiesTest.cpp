// The editor's own dialogs opened from the editor as a user does: a
// double-click on a standard control or on empty dialog space opens the
// properties, the Layout menu the grid's size, opening a script of several
// dialogs asks which one, and Ctrl+T runs the dialog in test mode. What OK
// changes is one step of the design.
#include <fstream>

#include "DialogUser.h"
#include "EditorDialogIds.h"
#include "EditorFixture.h"
#include "TempDir.h"

namespace {

using vornel::test::DialogUser;

// The field is emptied first so the typed characters replace its text rather than add to it;
// typing goes through TypeChars instead of WM_SETTEXT.
void SetField(HWND dialog, int id, const char* text)
{
  HWND field = GetDlgItem(dialog, id);
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  vornel::test::TypeChars(field, text);
}

using EditorProperties = EditorTest;

TEST_F(EditorProperties, DoubleClickingAStandardControlOpensItsProperties)
{
  // The double-click at (20, 15) lies ten units right and five down from the placed button's
  // corner.
  Place(StandardRow(ControlKind::PushButton), 10, 10);
  DialogUser user("Control Properties", [](HWND dialog) {
    SetField(dialog, IDC_CONTROL_TEXT, "Apply");
    vornel::test::PressDialogButton(dialog, IDOK);
  });
  Send(WM_LBUTTONDBLCLK, At(20, 15), MK_LBUTTON);
  EXPECT_TRUE(user.Finished());
  ASSERT_EQ(Controls().size(), 1u);
  EXPECT_EQ(Controls()[0].text, "Apply");
  // OK is one undo step named "Properties"; undoing it restores the push button's standard text
  // "Button".
  EXPECT_EQ(Designed().UndoName(), "Properties");
  char text[16] = "";
  GetWindowText(FindWindowEx(surface, nullptr, "Button", nullptr), text, sizeof text);
  EXPECT_STREQ(text, "Apply") << "the live control shows the change";
  Command(IDM_EDIT_UNDO);
  EXPECT_EQ(Controls()[0].text, "Button");
}

TEST_F(EditorProperties, DoubleClickingEmptySpaceOpensTheDialogsProperties)
{
  DialogUser user("Dialog Properties", [](HWND dialog) {
    SetField(dialog, IDC_CAPTION, "Settings");
    vornel::test::PressDialogButton(dialog, IDOK);
  });
  // Nothing is placed, so (100, 100) is empty space on the 320 x 200 new dialog.
  Send(WM_LBUTTONDBLCLK, At(100, 100), MK_LBUTTON);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(Designed().Dialog().caption.value_or(""), "Settings");
  char caption[32] = "";
  GetWindowText(surface, caption, sizeof caption);
  EXPECT_STREQ(caption, "Settings");
  // The Undo item's text names the last step.
  EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Properties\tCtrl+Z");
}

TEST_F(EditorProperties, TheGridsSizeComesFromItsDialogAndPlacingSnapsToIt)
{
  // The grid becomes 10 x 6, and snapping is turned on; placing at (23, 16) snaps to the nearest
  // grid point: 23 → 20 (3 away rather than 7) and 16 → 18 (2 away rather than 4).
  DialogUser user("Grid Size", [](HWND dialog) {
    SetField(dialog, IDC_GRID_WIDTH, "10");
    SetField(dialog, IDC_GRID_HEIGHT, "6");
    vornel::test::PressDialogButton(dialog, IDOK);
  });
  Command(IDM_LAYOUT_GRIDSIZE);
  EXPECT_TRUE(user.Finished());
  Command(IDM_LAYOUT_SNAPGRID);
  const int index = Place(StandardRow(ControlKind::EditText), 23, 16);
  EXPECT_EQ(Controls()[index].x, 20);
  EXPECT_EQ(Controls()[index].y, 18);
}

// Opens a script of two dialogs, the second with a push button, choosing
// the second.
class EditorWithTwoDialogs : public EditorTest {
 protected:
  void SetUp() override
  {
    EditorTest::SetUp();
    // The first dialog is empty and has no caption; the second is 150 x 60 with one button.
    std::ofstream(path, std::ios::binary) << "1 DIALOG 0, 0, 100, 50\n"
                                             "BEGIN\n"
                                             "END\n"
                                             "2 DIALOG 0, 0, 150, 60\n"
                                             "CAPTION \"Second\"\n"
                                             "BEGIN\n"
                                             "  PUSHBUTTON \"Go\", 5, 10, 10, 40, 14\n"
                                             "END\n";
    // Both helpers exist before the command: the opener answers the Open dialog, then the chooser
    // picks index 1, the second dialog.
    DialogUser opener(kOpenTitle, [this](HWND dialog) { vornel::test::ChooseFileName(dialog, path); });
    DialogUser chooser("Choose Dialog", [](HWND dialog) { Choose(dialog, 1); });
    Command(IDM_FILE_OPEN);
    EXPECT_TRUE(opener.Finished());
    EXPECT_TRUE(chooser.Finished());
  }

  static void Choose(HWND dialog, int index)
  {
    SendDlgItemMessage(dialog, IDC_DIALOG_LIST, LB_SETCURSEL, index, 0);
    vornel::test::PressDialogButton(dialog, IDOK);
  }

  vornel::test::TempDir folder;
  // Members initialise in declaration order, so folder exists before its File builds this path.
  const std::string path = folder.File("two.rc");
};

TEST_F(EditorWithTwoDialogs, OpeningAScriptOfSeveralDialogsAsksWhichOne)
{
  EXPECT_EQ(Designed().DialogIndex(), 1);
  EXPECT_EQ(StatusText(0), "150 x 60");
  RECT client;
  GetClientRect(surface, &client);
  // The script has no FONT line, so the surface's width is 150 units of GetDialogBaseUnits'
  // horizontal unit: 150 × base / 4.
  EXPECT_EQ(client.right, MulDiv(150, LOWORD(GetDialogBaseUnits()), 4))
      << "a dialog without a font is measured in the system font's units";
  EXPECT_NE(FindWindowEx(surface, nullptr, "Button", nullptr), nullptr);
  EXPECT_TRUE(MenuEnabled(IDM_DIALOG_CHOOSE));
}

TEST_F(EditorWithTwoDialogs, ControlsArePastedIntoAnotherDialog)
{
  // Ctrl+A selects every control of the second dialog, its one button, before copying.
  Key('A', false, true);
  Command(IDM_EDIT_COPY);
  DialogUser chooser("Choose Dialog", [](HWND dialog) { Choose(dialog, 0); });
  Command(IDM_DIALOG_CHOOSE);
  EXPECT_TRUE(chooser.Finished());
  ASSERT_EQ(Designed().DialogIndex(), 0);
  EXPECT_TRUE(Controls().empty());
  Command(IDM_EDIT_PASTE);
  ASSERT_EQ(Controls().size(), 1u);
  EXPECT_EQ(Controls()[0].text, "Go");
  // The pasted button keeps its place and size from the second dialog, and the status bar shows
  // them for the new selection.
  EXPECT_EQ(StatusText(0), "10, 10  40 x 14");
  EXPECT_NE(FindWindowEx(surface, nullptr, "Button", nullptr), nullptr);
}

TEST_F(EditorProperties, CtrlTRunsTheDialogInTestMode)
{
  const int placed = Place(StandardRow(ControlKind::PushButton), 10, 10);
  // The id is read from the placed control rather than assumed, so the test-mode dialog can be
  // searched for it.
  const int id = Controls()[placed].id.value;
  HWND shown = nullptr;
  DialogUser tester("Dialog", [&shown, id](HWND dialog) {
    shown = GetDlgItem(dialog, id);
    // Escape closes the test-mode dialog so the key press returns.
    vornel::test::PressDialogKey(dialog, VK_ESCAPE);
  });
  Key('T', false, true);
  EXPECT_TRUE(tester.Finished());
  EXPECT_NE(shown, nullptr) << "the dialog has the placed button";
}

}  // namespace
