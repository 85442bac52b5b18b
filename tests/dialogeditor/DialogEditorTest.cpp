// The dialog editor driven by messages: it lists the library's classes,
// places one control of each, sets their styles through the library's style
// dialogs and saves the dialog as a resource script. The script is left for
// the build's resource compiler and the designed dialog's test. With
// VORNEL_SHOTS set, pictures of the editor with its toolbox and dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "DesignedControls.h"
#include "DialogUser.h"
#include "EditorDialogIds.h"
#include "EditorFixture.h"
#include "FileText.h"
#include "WindowShot.h"

namespace {

using vornel::test::DialogUser;

// Adds to EditorTest a way to place a control by its library class name, and a double click.
// Several tests below call Place first because they reach a control's style dialog by
// double-clicking the control they placed.
class DialogEditorTest : public EditorTest {
 protected:
  // Chooses the class in the toolbox and clicks the dialog at `at`, pixels.
  HWND Place(const char* className, POINT at)
  {
    // The command is kChooseClassCommand offset by the class's row in the library's list.
    // DialClass is the fourth name in the toolbox test, so placing it sends kChooseClassCommand +
    // 3.
    Command(static_cast<WORD>(kChooseClassCommand + LibraryRow(className)));
    Click(at);
    // Returns the first child of the surface with that window class, or null if nothing of the
    // class was made. A second control of the same class would not be told apart here.
    return FindWindowEx(surface, nullptr, className, nullptr);
  }

  // Sent with MK_LBUTTON as the key state. The tests rely on a double click over a control opening
  // its style or properties dialog.
  void DoubleClick(POINT at) { Send(WM_LBUTTONDBLCLK, at, MK_LBUTTON); }
};

TEST_F(DialogEditorTest, ListsTheLibrarysEightClassesInItsToolbox)
{
  const char* const names[] = {"ZELTButton", "ZELTNumEdit", "ZELTDateEdit", "DialClass",
                               "UDLRClass",  "PercentBar",  "ZELTTimeEdit", "ZELTHierList"};
  // The order matters as well as the count: Place turns a class name into its row in this list.
  ASSERT_EQ(library.Classes().size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(library.Classes()[i].className, names[i]);
    EXPECT_NE(library.Classes()[i].bitmap, nullptr) << names[i];
  }
  EXPECT_EQ(library.Classes()[7].description, "ZELT Hierarchial List ");
  char className[16] = "";
  GetClassName(editor, className, sizeof className);
  // The editor's window class is checked because the library's controls behave differently when
  // their parent has this class.
  EXPECT_STREQ(className, "RWSWND") << "the library knows it runs in a dialog editor";
}

TEST_F(DialogEditorTest, MovesAControlByDragging)
{
  HWND dial = Place("DialClass", {20, 20});
  ASSERT_NE(dial, nullptr);
  // The press at (30, 30) lands inside the dial placed at (20, 20). Dragging by (60, 40) should
  // move its top left to about (80, 60), within 4 pixels either way.
  SendMessage(surface, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 30));
  SendMessage(surface, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 70));
  SendMessage(surface, WM_LBUTTONUP, 0, MAKELPARAM(90, 70));
  // The live controls are made anew from the design after the move.
  dial = FindWindowEx(surface, nullptr, "DialClass", nullptr);
  ASSERT_NE(dial, nullptr);
  RECT place;
  GetWindowRect(dial, &place);
  // GetWindowRect gives screen coordinates. The RECT is mapped as two POINTs into the surface's
  // client coordinates so it can be compared with where the dial was placed.
  MapWindowPoints(nullptr, surface, reinterpret_cast<POINT*>(&place), 2);
  EXPECT_NEAR(place.left, 80, 4);
  EXPECT_NEAR(place.top, 60, 4);
}

TEST_F(DialogEditorTest, DesignsADialogOfEveryClassAndSavesItsScript)
{
  for (const DesignedControl& c : DesignedControls()) {
    HWND control = Place(c.className, c.at);
    ASSERT_NE(control, nullptr) << c.className;
    // The callback works the control's own style dialog, named by dialogCaption. It clicks the
    // listed buttons, replaces the id name with c.idName and presses OK.
    DialogUser user(c.dialogCaption, [&c](HWND dialog) {
      for (int id : c.clicks) SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
      HWND field = GetDlgItem(dialog, 101);
      // Field 101 can be a window that holds an Edit child; if so, the typing goes to that inner
      // edit.
      if (HWND inner = FindWindowEx(field, nullptr, "Edit", nullptr))
        field = inner;
      SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
      vornel::test::TypeChars(field, c.idName);
      HWND ok = GetDlgItem(dialog, IDOK);
      // Posted, not sent, so the press and release are handled by the dialog's message loop after
      // the callback has returned.
      PostMessage(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
      PostMessage(ok, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    });
    // Aims 4 pixels inside the top left corner where Place put this control.
    DoubleClick({c.at.x + 4, c.at.y + 4});
    EXPECT_TRUE(user.Finished()) << c.className;
  }
  for (const DesignedStandardControl& c : DesignedStandardControls()) {
    // Qualified with EditorTest:: because the fixture's own Place hides the base class's overload
    // that places by toolbox row.
    EditorTest::Place(c.row, c.at.x, c.at.y);
    DialogUser user("Control Properties", [&c](HWND dialog) {
      SetDlgItemText(dialog, IDC_ID_NAME, c.idName);
      if (c.text)
        SetDlgItemText(dialog, IDC_CONTROL_TEXT, c.text);
      vornel::test::PressDialogButton(dialog, IDOK);
    });
    DoubleClick(At(c.at.x + 2, c.at.y + 2));
    EXPECT_TRUE(user.Finished()) << c.idName;
  }
  // Walks every child window of the surface, library and standard controls alike.
  for (HWND live = GetWindow(surface, GW_CHILD); live; live = GetWindow(live, GW_HWNDNEXT))
    EXPECT_TRUE(IsWindowEnabled(live) && IsWindowVisible(live)) << "each can be worked on";
  UpdateWindow(editor);
  vornel::test::SaveWindowShot(editor, "dialog-editor");

  // The result is ignored, so the folder may already exist.
  CreateDirectory("designed", nullptr);
  char path[MAX_PATH];
  GetFullPathName(kDesignedScript, MAX_PATH, path, nullptr);
  // Removes an earlier run's script so the text read below can only come from this save.
  DeleteFile(path);
  DialogUser saver(kSaveAsTitle,
                   [&path](HWND dialog) { vornel::test::ChooseFileName(dialog, path); });
  // SendMessage returns only when the Save As command is done; the saver answers the file dialog
  // while it is open.
  SendMessage(editor, WM_COMMAND, IDM_FILE_SAVEAS, 0);
  ASSERT_TRUE(saver.Finished());

  const std::string script = FileText(path);
  EXPECT_NE(script.find("#include \"ZeltccStyles.h\""), std::string::npos) << script;
  for (const DesignedControl& c : DesignedControls()) {
    // Each library control's line must hold its id name, its quoted class and its style text in
    // this order, as the CONTROL statement writes them.
    const std::string head = std::string(c.idName) + ", \"" + c.className + "\", " + c.styleText;
    EXPECT_NE(script.find(head), std::string::npos) << head << "\n" << script;
  }
}

// An id name that is no C identifier, typed in the library's style dialog,
// is refused with the editor's message and changes nothing.
TEST_F(DialogEditorTest, TheStyleDialogsBadIdNameIsRefused)
{
  ASSERT_NE(Place("DialClass", {20, 20}), nullptr);
  DialogUser styler("Dial Control Style", [](HWND dialog) {
    HWND field = GetDlgItem(dialog, 101);
    SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    vornel::test::TypeChars(field, "2nd level");
    HWND ok = GetDlgItem(dialog, IDOK);
    PostMessage(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessage(ok, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  });
  std::vector<std::string> texts;
  DialogUser refusal("ZELT Dialog Editor", [&texts](HWND box) {
    texts = vornel::test::DialogTexts(box);
    vornel::test::PressDialogButton(box, IDOK);
  });
  // Aims inside the dial placed at (20, 20), which opens its style dialog. The refusal box is then
  // answered by the second DialogUser.
  DoubleClick({30, 30});
  EXPECT_TRUE(styler.Finished());
  EXPECT_TRUE(refusal.Finished());
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("2nd level"), std::string::npos) << texts[0];
  // The undo step is still the placing's "Add", so the refused id name recorded no step of its
  // own.
  EXPECT_EQ(Designed().UndoName(), "Add") << "no step";
  // No definition was added for the refused name.
  EXPECT_TRUE(Designed().Script().definitions.empty());
}

TEST_F(DialogEditorTest, NewEmptiesTheDialog)
{
  ASSERT_NE(Place("DialClass", {20, 20}), nullptr);
  // Answers No to the question about saving, so New goes ahead without a file dialog.
  DialogUser notSaving("ZELT Dialog Editor",
                       [](HWND box) { vornel::test::PressDialogButton(box, IDNO); });
  Command(IDM_FILE_NEW);
  EXPECT_TRUE(notSaving.Finished());
  // The surface has no child window left.
  EXPECT_EQ(GetWindow(surface, GW_CHILD), nullptr);
}

}  // namespace
