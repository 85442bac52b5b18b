// A hand-written script edited as a designer edits it: opened through the
// Open dialog, its second dialog chosen, a field moved, a list sized by its
// handle, a check box deleted, a push button and a dial added, the button's
// id and text set in its properties, steps undone and redone, and the script
// saved under a new name. The saved script is left for the build's resource
// compiler and the designed dialog's test, which runs it.
#include <fstream>
#include <sstream>

#include "EditedScript.h"
#include "DialogUser.h"
#include "EditorDialogIds.h"
#include "EditorFixture.h"
#include "FileText.h"

namespace {

using vornel::test::DialogUser;

class EditedScript : public EditorTest {
 protected:
  void Open(const std::string& path)
  {
    DialogUser opener(kOpenTitle,
                      [&path](HWND dialog) { vornel::test::ChooseFileName(dialog, path); });
    DialogUser chooser("Choose Dialog", [](HWND dialog) {
      SendDlgItemMessage(dialog, IDC_DIALOG_LIST, LB_SETCURSEL, 1, 0);
      vornel::test::PressDialogButton(dialog, IDOK);
    });
    Command(IDM_FILE_OPEN);
    EXPECT_TRUE(opener.Finished());
    EXPECT_TRUE(chooser.Finished());
  }

  void SaveAs(const std::string& path)
  {
    DialogUser saver(kSaveAsTitle,
                     [&path](HWND dialog) { vornel::test::ChooseFileName(dialog, path); });
    Command(IDM_FILE_SAVEAS);
    EXPECT_TRUE(saver.Finished());
  }

  // The index of the control with `id` in the designed dialog, or -1.
  int IndexOf(uint16_t id) const
  {
    for (int i = 0; i < static_cast<int>(Controls().size()); ++i) {
      if (Controls()[i].id.value == id)
        return i;
    }
    return -1;
  }

  UnitRect FrameOf(uint16_t id) const
  {
    const DialogControl& c = Controls().at(IndexOf(id));
    return {c.x, c.y, c.width, c.height};
  }
};

TEST_F(EditedScript, IsOpenedEditedAndSavedAsADesignerWorks)
{
  CreateDirectory("designed", nullptr);
  char opened[MAX_PATH];
  GetFullPathName(kOpenedScript, MAX_PATH, opened, nullptr);
  std::ofstream(opened, std::ios::binary) << kHandWrittenScript;
  Open(opened);
  ASSERT_EQ(Designed().DialogIndex(), 1);
  ASSERT_EQ(Controls().size(), 9u);

  // The name field moves 8 units right and 8 down with the mouse.
  Drag(At(60, 12), At(68, 20));
  EXPECT_EQ(FrameOf(kNameField), (UnitRect{58, 16, 100, 12}));

  // The list's bottom right handle pulls it 8 narrower and 16 lower.
  Click(At(190, 30));
  Drag(At(212, 68), At(204, 84));
  EXPECT_EQ(FrameOf(kFileList), (UnitRect{170, 8, 34, 76}));

  // The check box goes.
  Click(At(30, 46));
  Key(VK_DELETE);
  EXPECT_EQ(IndexOf(kLoudBox), -1);

  // A push button and the library's dial come in.
  const int button = Place(StandardRow(ControlKind::PushButton), 16, 100);
  const int dial = Place(LibraryRow("DialClass"), 80, 96);
  ASSERT_EQ(Controls().size(), 10u);
  EXPECT_EQ(Controls()[dial].className, "DialClass");

  DialogUser properties("Control Properties", [](HWND dialog) {
    SetDlgItemText(dialog, IDC_ID_NAME, "IDC_APPLY");
    SetDlgItemText(dialog, IDC_ID_NUMBER, "210");
    SetDlgItemText(dialog, IDC_CONTROL_TEXT, kAwkwardText);
    vornel::test::PressDialogButton(dialog, IDOK);
  });
  SendMessage(surface, WM_LBUTTONDBLCLK, MK_LBUTTON,
              MAKELPARAM(At(20, 104).x, At(20, 104).y));
  ASSERT_TRUE(properties.Finished());
  EXPECT_EQ(Controls()[button].text, kAwkwardText);

  // Undo takes the properties and the dial away; Redo brings both back.
  EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Properties\tCtrl+Z");
  Key('Z', false, true);
  Key('Z', false, true);
  EXPECT_EQ(Controls().size(), 9u);
  EXPECT_EQ(Controls()[button].text, "Button");
  Key('Y', false, true);
  Key('Y', false, true);
  ASSERT_EQ(Controls().size(), 10u);
  EXPECT_EQ(Controls()[button].text, kAwkwardText);
  EXPECT_EQ(Controls()[button].id.text, "IDC_APPLY");

  char saved[MAX_PATH];
  GetFullPathName(kEditedScript, MAX_PATH, saved, nullptr);
  DeleteFile(saved);
  SaveAs(saved);
  const std::string script = FileText(saved);
  EXPECT_NE(script.find("#define IDC_APPLY 210"), std::string::npos) << script;
  EXPECT_NE(script.find("1, \"Kept as it is\""), std::string::npos) << script;
  EXPECT_EQ(script.find("IDC_LOUD,"), std::string::npos) << script;
  EXPECT_EQ(FileText(opened), kHandWrittenScript) << "Save As leaves the opened script alone";
}

}  // namespace
