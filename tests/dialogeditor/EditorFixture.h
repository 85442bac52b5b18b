// A dialog editor window for a test, over the library, with helpers that act
// as the user: choose a tool, press, drag and release the mouse on the
// designed dialog, press keys with Shift or Ctrl held, read the menus and
// the status bar. Positions are given in the designed dialog's units and
// turned into pixels with the base units the surface shows (a new dialog is
// 320 x 200 units).
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "Design.h"
#include "DesignGeometry.h"
#include "DesignLibrary.h"
#include "DialogEditor.h"
#include "StandardTools.h"

class EditorTest : public testing::Test {
 protected:
  void SetUp() override
  {
    static const bool registered = RegisterDialogEditor(GetModuleHandle(nullptr));
    ASSERT_TRUE(registered);
    ASSERT_TRUE(library.Loaded());
    editor = CreateDialogEditor(GetModuleHandle(nullptr), library, false);
    ASSERT_NE(editor, nullptr);
    ShowWindow(editor, SW_SHOW);
    UpdateWindow(editor);
    surface = GetDlgItem(editor, kSurfaceId);
    RECT client;
    GetClientRect(surface, &client);
    baseX = client.right / 80;
    baseY = client.bottom / 25;
    ASSERT_GT(baseX, 0);
    ASSERT_GT(baseY, 0);
  }

  void TearDown() override { DestroyWindow(editor); }

  const Design& Designed() const { return *EditorDesign(editor); }
  const std::vector<DialogControl>& Controls() const { return Designed().Dialog().controls; }

  // The toolbox row of a standard tool, or of a library class by its name.
  static int StandardRow(ControlKind kind)
  {
    const auto& tools = StandardTools();
    for (int i = 0; i < static_cast<int>(tools.size()); ++i) {
      if (tools[i].kind == kind)
        return i;
    }
    return -1;
  }
  int LibraryRow(const char* className) const
  {
    const auto& classes = library.Classes();
    for (int i = 0; i < static_cast<int>(classes.size()); ++i) {
      if (classes[i].className == className)
        return static_cast<int>(StandardTools().size()) + i;
    }
    return -1;
  }

  // Surface pixels of a point in dialog units.
  POINT At(int x, int y) const { return {MulDiv(x, baseX, 4), MulDiv(y, baseY, 8)}; }

  void Send(UINT message, POINT at, WPARAM keys = 0)
  {
    SendMessage(surface, message, keys, MAKELPARAM(at.x, at.y));
  }
  void Click(POINT at, WPARAM keys = 0)
  {
    Send(WM_LBUTTONDOWN, at, MK_LBUTTON | keys);
    Send(WM_LBUTTONUP, at, keys);
  }
  void Drag(POINT from, POINT to, WPARAM keys = 0)
  {
    Send(WM_LBUTTONDOWN, from, MK_LBUTTON | keys);
    Send(WM_MOUSEMOVE, {(from.x + to.x) / 2, (from.y + to.y) / 2}, MK_LBUTTON | keys);
    Send(WM_MOUSEMOVE, to, MK_LBUTTON | keys);
    Send(WM_LBUTTONUP, to, keys);
  }
  void Command(WORD command) { SendMessage(editor, WM_COMMAND, command, 0); }

  // Chooses the toolbox row and clicks the dialog at (x, y) in dialog units;
  // the index of the new control.
  int Place(int row, int x, int y)
  {
    Command(static_cast<WORD>(kChooseClassCommand + row));
    Click(At(x, y));
    return static_cast<int>(Controls().size()) - 1;
  }

  // A key pressed on the surface with Shift and Ctrl held as asked.
  void Key(UINT key, bool shift = false, bool control = false)
  {
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE held[256];
    std::copy(std::begin(keys), std::end(keys), held);
    held[VK_SHIFT] = shift ? 0x80 : 0;
    held[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(held);
    MSG message{surface, WM_KEYDOWN, key, 1, 0, {}};
    if (!TranslateEditorKeys(editor, message))
      SendMessage(surface, WM_KEYDOWN, key, 1);
    SetKeyboardState(keys);
  }

  std::string MenuText(WORD command) const
  {
    char text[128] = "";
    GetMenuString(GetMenu(editor), command, text, sizeof text, MF_BYCOMMAND);
    return text;
  }
  bool MenuEnabled(WORD command) const
  {
    return !(GetMenuState(GetMenu(editor), command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
  }
  std::string StatusText(int part) const
  {
    char text[128] = "";
    SendMessage(GetDlgItem(editor, kStatusBarId), SB_GETTEXT, part,
                reinterpret_cast<LPARAM>(text));
    return text;
  }
  std::string Caption() const
  {
    char text[256] = "";
    GetWindowText(editor, text, sizeof text);
    return text;
  }

  DesignLibrary library{"ZELTCC.DLL"};
  HWND editor = nullptr;
  HWND surface = nullptr;
  int baseX = 0, baseY = 0;
};

inline bool operator==(const UnitRect& a, const UnitRect& b)
{
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

inline std::ostream& operator<<(std::ostream& out, const UnitRect& r)
{
  return out << r.x << ", " << r.y << "  " << r.width << " x " << r.height;
}
