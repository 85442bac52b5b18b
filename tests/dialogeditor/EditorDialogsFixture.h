// What the tests of the editor's own dialogs and of test mode share: the
// control library loaded (its classes and the kit's 3-D dialogs), an owner
// window, and a small script of three dialogs.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "DialogModel.h"

namespace editor_dialogs_test {

class EditorDialogsTest : public testing::Test {
 protected:
  static void SetUpTestSuite()
  {
    if (!library)
      library = LoadLibrary("ZELTCC.DLL");
    ASSERT_NE(library, nullptr);
  }

  void SetUp() override
  {
    owner = CreateWindow("Static", "Editor Dialogs Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                         200, 100, nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
  }

  void TearDown() override { DestroyWindow(owner); }

  // Kept loaded for the whole program: its classes outlive any one test.
  static inline HMODULE library = nullptr;
  HWND owner = nullptr;
};

inline DialogControl Label(const std::string& text, int y)
{
  DialogControl control;
  control.kind = ControlKind::LText;
  control.text = text;
  control.id = {"IDC_STATIC", 0xFFFF};
  control.style.value = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
  control.x = 8;
  control.y = y;
  control.width = 80;
  control.height = 8;
  return control;
}

inline DialogControl PushButton()
{
  DialogControl control;
  control.kind = ControlKind::PushButton;
  control.text = "Push";
  control.id = {"IDC_PUSH", 101};
  control.style.text = "WS_GROUP";
  control.style.value = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON;
  control.style.textValue = control.style.value;
  control.x = 8;
  control.y = 40;
  control.width = 40;
  control.height = 14;
  return control;
}

inline DialogControl EditField()
{
  DialogControl control;
  control.kind = ControlKind::EditText;
  control.text = "";
  control.id = {"IDC_FIELD", 102};
  control.style.value = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_LEFT;
  control.x = 60;
  control.y = 40;
  control.width = 60;
  control.height = 12;
  return control;
}

// IDD_FIRST "First" with a font, two labels, a push button and an edit
// field, 200 "Second", and Third without a caption; each with the text it
// was read from.
inline ResourceScript ThreeDialogs()
{
  ResourceScript script;
  DialogResource first;
  first.name = {"IDD_FIRST", 100};
  first.width = 160;
  first.height = 100;
  first.style.text = "DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU";
  first.style.value = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
  first.style.textValue = first.style.value;
  first.caption = "First";
  first.font = DialogFont{};
  first.controls = {Label("One", 8), Label("Two", 20), PushButton(), EditField()};
  DialogResource second = first;
  second.name = {"200", 200};
  second.caption = "Second";
  DialogResource third = first;
  third.name = {"Third", 0};
  third.caption.reset();
  script.dialogs = {first, second, third};
  script.texts = {"#include <windows.h>\n", "\n", "\n", ""};
  script.dialogTexts = {"IDD_FIRST DIALOG ...\n", "200 DIALOG ...\n", "Third DIALOG ...\n"};
  script.definitions = {{"IDD_FIRST", 100, false},
                        {"IDC_PUSH", 101, false},
                        {"IDC_FIELD", 102, false},
                        {"IDC_LEVEL", 300, false}};
  return script;
}

}  // namespace editor_dialogs_test
