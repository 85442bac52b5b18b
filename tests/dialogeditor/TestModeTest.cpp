// Test mode: the designed dialog runs live from its template, every
// control a real window of its class where the design puts it, with its
// id, style and text; Esc and the dialog's own push buttons close it, its
// other controls do not; what the editor lacks (the dialog's menu and
// class, an icon, a control class) does not keep it from opening. With
// VORNEL_SHOTS set, a picture of test mode.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "EditorDialogsFixture.h"
#include "EditorDialogsUser.h"
#include "TestMode.h"
#include "WindowShot.h"
#include "ZeltccStyles.h"

namespace {

using namespace editor_dialogs_test;
using vornel::test::DialogUser;
using vornel::test::PressDialogKey;
using vornel::test::TextOf;

// The caption DesignedDialog gives every test dialog; each dialog user finds the live window by
// it, so the two must agree.
constexpr char kDesignedCaption[] = "Designed Dialog";
// The caption of the message that test mode could not show the dialog.
constexpr char kCannotTestCaption[] = "Test Dialog";
// The style bits a live control keeps as designed; the platform turns a
// border into an edge and drops a scroll bar with nothing to scroll.
constexpr DWORD kKeptStyle = ~static_cast<DWORD>(WS_BORDER | WS_VSCROLL | WS_HSCROLL);

// How big a live control is: as designed, or (a drop-down combo box, most
// of the library's controls) as its class makes a control created at the
// designed size with the dialog's font.
enum class Size { Designed, ClassMade };

// One row pairs a designed control with the class name its live window must report; `name` only
// labels failing checks.
struct LiveControl {
  const char* name;
  DialogControl designed;
  const char* liveClass;
  Size size = Size::Designed;
  // The library's fields show their value, not the design's text.
  bool showsText = true;
};

// Builds a control as the editor holds it. Its id text is the decimal of `id`, and the cast keeps
// only the low 16 bits, so -1 becomes the text "-1" with the value 0xFFFF (65535), the value the
// live id is compared against.
DialogControl Designed(ControlKind kind, const char* className, const char* text, int id,
                       DWORD style, int x, int y, int width, int height)
{
  DialogControl control;
  control.kind = kind;
  control.className = className;
  control.text = text;
  // An icon's text is a resource name, not a caption, so only icons are marked unquoted; the text
  // check in the first test then skips them.
  control.textQuoted = kind != ControlKind::Icon;
  control.id = {std::to_string(id), static_cast<uint16_t>(id)};
  control.style.value = style;
  control.x = x;
  control.y = y;
  control.width = width;
  control.height = height;
  return control;
}

// The base style every designed control here has, so each test only adds the bits that make it
// differ.
constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;

// One control of every statement and of each of the library's classes.
std::vector<LiveControl> EveryKind()
{
  using K = ControlKind;
  // Shorthand for CONTROL statements, whose window class comes from `className` and not from the
  // kind.
  const K C = K::Control;
  // Rows are compared by index with the children LiveControls walks, so this order has to match
  // the order the dialog creates its controls in.
  return {
      {"PUSHBUTTON",
       Designed(K::PushButton, "", "Push", 101, kChildVisible | WS_TABSTOP, 4, 4, 40, 14),
       "Button"},
      {"DEFPUSHBUTTON",
       Designed(K::DefPushButton, "", "Default", 100, kChildVisible | WS_TABSTOP | BS_DEFPUSHBUTTON,
                48, 4, 40, 14),
       "Button"},
      {"LTEXT",
       Designed(K::LText, "", "Left", -1, kChildVisible | WS_GROUP | SS_LEFT, 92, 4, 40, 8),
       "Static"},
      {"CTEXT",
       Designed(K::CText, "", "Centre", -1, kChildVisible | WS_GROUP | SS_CENTER, 136, 4, 40, 8),
       "Static"},
      {"RTEXT",
       Designed(K::RText, "", "Right", -1, kChildVisible | WS_GROUP | SS_RIGHT, 180, 4, 40, 8),
       "Static"},
      {"EDITTEXT",
       Designed(K::EditText, "", "", 102, kChildVisible | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                4, 22, 60, 12),
       "Edit"},
      {"GROUPBOX",
       Designed(K::GroupBox, "", "Group", 103, kChildVisible | BS_GROUPBOX, 4, 38, 100, 50),
       "Button"},
      {"CHECKBOX",
       Designed(K::CheckBox, "", "Check", 104, kChildVisible | WS_TABSTOP | BS_CHECKBOX, 8, 48, 60,
                10),
       "Button"},
      {"AUTOCHECKBOX",
       Designed(K::AutoCheckBox, "", "Auto check", 105,
                kChildVisible | WS_TABSTOP | BS_AUTOCHECKBOX, 8, 60, 60, 10),
       "Button"},
      {"RADIOBUTTON",
       Designed(K::RadioButton, "", "Radio", 106, kChildVisible | WS_TABSTOP | BS_RADIOBUTTON, 8,
                72, 60, 10),
       "Button"},
      {"AUTORADIOBUTTON",
       Designed(K::AutoRadioButton, "", "Auto radio", 107,
                kChildVisible | WS_TABSTOP | BS_AUTORADIOBUTTON, 110, 48, 60, 10),
       "Button"},
      {"LISTBOX",
       Designed(K::ListBox, "", "", 108,
                kChildVisible | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 110, 62,
                60, 40),
       "ListBox"},
      {"COMBOBOX",
       Designed(K::ComboBox, "", "", 109,
                kChildVisible | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 180, 22, 60, 60),
       "ComboBox", Size::ClassMade},
      {"SCROLLBAR", Designed(K::ScrollBar, "", "", 110, kChildVisible | SBS_HORZ, 180, 40, 60, 10),
       "ScrollBar"},
      {"ICON", Designed(K::Icon, "", "NOSUCHICON", 111, kChildVisible | SS_ICON, 250, 4, 0, 0),
       "Static"},
      {"ZELTButton",
       Designed(C, "ZELTButton", "Go", 112, kChildVisible | WS_TABSTOP, 4, 110, 40, 18),
       "ZELTButton", Size::ClassMade},
      {"ZELTNumEdit",
       Designed(C, "ZELTNumEdit", "", 113, kChildVisible | WS_TABSTOP | NES_BORDER, 50, 110, 50,
                12),
       "ZELTNumEdit", Size::ClassMade, false},
      {"ZELTDateEdit",
       Designed(C, "ZELTDateEdit", "", 114, kChildVisible | WS_TABSTOP | DES_BORDER, 104, 110, 60,
                12),
       "ZELTDateEdit", Size::ClassMade, false},
      {"DialClass", Designed(C, "DialClass", "", 115, kChildVisible, 170, 110, 32, 32), "DialClass",
       Size::ClassMade},
      {"UDLRClass", Designed(C, "UDLRClass", "", 116, kChildVisible | WS_TABSTOP, 210, 110, 24, 24),
       "UDLRClass", Size::ClassMade},
      {"PercentBar", Designed(C, "PercentBar", "", 117, kChildVisible, 4, 150, 100, 12),
       "PercentBar"},
      {"ZELTTimeEdit",
       Designed(C, "ZELTTimeEdit", "", 118, kChildVisible | WS_TABSTOP | TES_BORDER, 110, 150, 60,
                12),
       "ZELTTimeEdit", Size::ClassMade, false},
      {"ZELTHierList",
       Designed(C, "ZELTHierList", "", 119, kChildVisible | WS_BORDER | WS_VSCROLL | HLBS_NOTIFY,
                180, 146, 80, 40),
       "ZELTHierList", Size::ClassMade},
  };
}

// DS_SETFONT together with a set font gives the dialog a font of its own, which MapDialogRect and
// ClassMadeSize then use. WS_VISIBLE makes it show as soon as it is created.
DialogResource DesignedDialog(std::vector<DialogControl> controls)
{
  DialogResource dialog;
  dialog.name = {"IDD_DESIGNED", 1};
  dialog.style.value = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
  dialog.width = 270;
  dialog.height = 200;
  dialog.caption = kDesignedCaption;
  dialog.font = DialogFont{};
  dialog.controls = std::move(controls);
  return dialog;
}

std::string ClassOf(HWND window)
{
  // Starts empty so a failed GetClassName gives "" and not stray bytes. A class name longer than
  // 63 characters is cut short and would fail the class comparison.
  char name[64] = "";
  GetClassName(window, name, sizeof name);
  return name;
}

// What a live control shows of its design.
struct Seen {
  std::string className;
  RECT place{};  // in the dialog's client area, pixels
  int id = 0;
  DWORD style = 0;
  std::string text;
};

// The size its class gives a control made at `place` with the dialog's
// font, outside the dialog. The dialog manager makes a border of a DIALOG's
// control a sunken edge; so does this.
SIZE ClassMadeSize(HWND dialog, HWND parent, const LiveControl& row, const RECT& place)
{
  const DialogControl& c = row.designed;
  // The border is taken off the style and given as WS_EX_CLIENTEDGE instead, as the comment above
  // says the dialog manager does.
  const bool border = c.style.value & WS_BORDER;
  // The window is made without WS_VISIBLE and under `parent` (the caller passes the owner), so it
  // never shows and is never one of the dialog's children.
  HWND made = CreateWindowEx(border ? WS_EX_CLIENTEDGE : 0, row.liveClass, c.text.c_str(),
                             c.style.value & ~(WS_VISIBLE | WS_BORDER), place.left, place.top,
                             place.right - place.left, place.bottom - place.top, parent, nullptr,
                             GetModuleHandle(nullptr), nullptr);
  // The font is given after creation, as the dialog manager gives a control its font, so a class
  // that resizes itself on WM_SETFONT does so here too. FALSE asks for no redraw.
  SendMessage(made, WM_SETFONT, SendMessage(dialog, WM_GETFONT, 0, 0), FALSE);
  RECT size{};
  GetWindowRect(made, &size);
  DestroyWindow(made);
  // Only the outer size is used; the caller keeps the designed top-left corner.
  return {size.right - size.left, size.bottom - size.top};
}

std::vector<Seen> LiveControls(HWND dialog)
{
  std::vector<Seen> seen;
  // GW_CHILD and then GW_HWNDNEXT walk the children in z-order, which for a dialog's controls
  // follows their creation order.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    Seen control;
    control.className = ClassOf(child);
    GetWindowRect(child, &control.place);
    // Mapping from the desktop (nullptr) turns the screen rectangle, taken as two points, into the
    // dialog's client coordinates, the frame MapDialogRect gives the expected places in.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&control.place), 2);
    control.id = GetDlgCtrlID(child);
    control.style = static_cast<DWORD>(GetWindowLongPtr(child, GWL_STYLE));
    control.text = TextOf(child);
    seen.push_back(control);
  }
  return seen;
}

// `owner`, the window every test runs its dialog from, comes from EditorDialogsTest.
class TestModeTest : public EditorDialogsTest {};

TEST_F(TestModeTest, EveryControlIsLiveWhereTheDesignPutsIt)
{
  const std::vector<LiveControl> rows = EveryKind();
  std::vector<DialogControl> controls;
  for (const LiveControl& row : rows) controls.push_back(row.designed);
  std::vector<Seen> seen;
  std::vector<RECT> expected;
  // Runs while the dialog is open, so the live controls and the expected pixel places are both
  // read before Esc closes it; the comparisons come after RunTestDialog returns.
  DialogUser user(kDesignedCaption, [&](HWND dialog) {
    seen = LiveControls(dialog);
    for (const LiveControl& row : rows) {
      const DialogControl& c = row.designed;
      RECT place{c.x, c.y, c.x + c.width, c.y + c.height};
      // Dialog units become pixels from the dialog's font: x times the horizontal base unit over
      // 4, y times the vertical over 8. With base units of 6 by 13, the push button's left of 4
      // maps to 6 pixels and its top of 4 to 6 pixels.
      MapDialogRect(dialog, &place);
      if (row.size == Size::ClassMade) {
        const SIZE size = ClassMadeSize(dialog, owner, row, place);
        place.right = place.left + size.cx;
        place.bottom = place.top + size.cy;
      }
      expected.push_back(place);
    }
    vornel::test::SaveWindowShot(dialog, "test-mode");
    PressDialogKey(dialog, VK_ESCAPE);
  });
  RunTestDialog(owner, DesignedDialog(controls));
  ASSERT_TRUE(user.Finished());
  // Stops here if the counts differ, since the loop below indexes `seen` by the rows.
  ASSERT_EQ(seen.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const LiveControl& row = rows[i];
    const Seen& live = seen[i];
    // Compared without case, as the live class may be spelled differently from the row's name, for
    // example "static".
    EXPECT_EQ(lstrcmpi(live.className.c_str(), row.liveClass), 0)
        << row.name << ": " << live.className;
    EXPECT_EQ(live.place.left, expected[i].left) << row.name;
    EXPECT_EQ(live.place.top, expected[i].top) << row.name;
    EXPECT_EQ(live.place.right, expected[i].right) << row.name;
    EXPECT_EQ(live.place.bottom, expected[i].bottom) << row.name;
    EXPECT_EQ(live.id, row.designed.id.value) << row.name;
    // Only the kept bits are compared, so a border turned into an edge or a scroll bar dropped
    // does not fail the row.
    EXPECT_EQ(live.style & kKeptStyle, row.designed.style.value & kKeptStyle) << row.name;
    // Icons and the library's fields with `showsText` false are not compared, since their window
    // text is not the designed text.
    if (row.designed.textQuoted && row.showsText) {
      EXPECT_EQ(live.text, row.designed.text) << row.name;
    }
  }
}

TEST_F(TestModeTest, ClosesWithItsPushButtonsOnly)
{
  using K = ControlKind;
  const std::vector<DialogControl> controls = {
      Designed(K::AutoCheckBox, "", "Check", 201, kChildVisible | WS_TABSTOP | BS_AUTOCHECKBOX, 4,
               4, 60, 10),
      Designed(K::Control, "ZELTButton", "Stays", 202, kChildVisible | WS_TABSTOP | WBS_STATEBUTTON,
               4, 20, 40, 18),
      Designed(K::Control, "ZELTButton", "Close", 203, kChildVisible | WS_TABSTOP, 50, 20, 40, 18),
      Designed(K::PushButton, "", "Close", 204, kChildVisible | WS_TABSTOP, 100, 20, 40, 14),
      // A field with Cancel's id: its notifications are no Esc.
      Designed(K::EditText, "", "", IDCANCEL, kChildVisible | WS_TABSTOP | WS_BORDER, 4, 44, 60,
               12),
  };
  // 203 is a library button without WBS_STATEBUTTON and 204 a standard push button; each closer
  // gets its own run of the dialog.
  for (const int closer : {203, 204}) {
    bool openAfterOthers = false;
    DialogUser user(kDesignedCaption, [&](HWND dialog) {
      Click(dialog, 201);
      RECT face;
      GetClientRect(GetDlgItem(dialog, 202), &face);
      // This is the centre of 202's client area. It also falls inside each closer: 203 has 202's
      // size, and 204, though only 14 units high, is more than half of 202's 18.
      const LPARAM centre = MAKELPARAM(face.right / 2, face.bottom / 2);
      SendMessage(GetDlgItem(dialog, 202), WM_LBUTTONDOWN, MK_LBUTTON, centre);
      SendMessage(GetDlgItem(dialog, 202), WM_LBUTTONUP, 0, centre);
      vornel::test::TypeChars(GetDlgItem(dialog, IDCANCEL), "typed");
      // All three must hold: the dialog still visible after the state button and the edit with
      // Cancel's id were used, the check box checked, and the typed text in the field.
      openAfterOthers = IsWindowVisible(dialog) && Checked(dialog, 201) &&
                        TextOf(GetDlgItem(dialog, IDCANCEL)) == "typed";
      // Posted rather than sent, so the closing click is handled by the dialog's own loop after
      // this callback returns.
      PostMessage(GetDlgItem(dialog, closer), WM_LBUTTONDOWN, MK_LBUTTON, centre);
      PostMessage(GetDlgItem(dialog, closer), WM_LBUTTONUP, 0, centre);
    });
    RunTestDialog(owner, DesignedDialog(controls));
    EXPECT_TRUE(user.Finished()) << closer;
    EXPECT_TRUE(openAfterOthers) << closer;
  }
}

TEST_F(TestModeTest, OpensWithoutWhatTheEditorLacks)
{
  // Each control asks for something that does not exist: an icon by an unknown name and a control
  // of an unregistered class. The menu and window class set below are unknown too.
  DialogResource dialog = DesignedDialog(
      {Designed(ControlKind::Icon, "", "NOSUCHICON", 111, kChildVisible | SS_ICON, 4, 4, 0, 0),
       Designed(ControlKind::Control, "NoSuchControl", "Missing", 112, kChildVisible, 4, 30, 40,
                10),
       Designed(ControlKind::LText, "", "Here", 113, kChildVisible | WS_GROUP, 4, 50, 40, 8)});
  dialog.menu = "NOSUCHMENU";
  dialog.windowClass = "\"NoSuchClass\"";
  // Each flag starts at the value that fails its check, so a callback that never runs cannot pass.
  bool icon = false, missing = true, label = false;
  // If test mode shows its cannot-show message instead, OK dismisses it; Shown() then tells which
  // of the two windows appeared first.
  FirstDialogUser user(
      {{kDesignedCaption,
        [&](HWND dialog) {
          icon = GetDlgItem(dialog, 111) != nullptr;
          missing = GetDlgItem(dialog, 112) != nullptr;
          label = TextOf(GetDlgItem(dialog, 113)) == "Here";
          PressDialogKey(dialog, VK_ESCAPE);
        }},
       {kCannotTestCaption, [](HWND box) { vornel::test::PressDialogButton(box, IDOK); }}});
  RunTestDialog(owner, dialog);
  EXPECT_EQ(user.Shown(), kDesignedCaption);
  EXPECT_TRUE(icon);
  EXPECT_FALSE(missing);
  EXPECT_TRUE(label);
}

TEST_F(TestModeTest, AChildDialogRunsAsAWindowOfItsOwn)
{
  DialogResource dialog = DesignedDialog(
      {Designed(ControlKind::LText, "", "Inside", 113, kChildVisible | WS_GROUP, 4, 4, 40, 8)});
  // Swaps WS_POPUP for WS_CHILD, keeping every other designed bit.
  dialog.style.value = (dialog.style.value & ~WS_POPUP) | WS_CHILD;
  bool ownWindow = false;
  // A plain thread rather than a DialogUser, because when no window of the caption is found it
  // must still close the dialog, or RunTestDialog would never return and join would wait for ever.
  std::thread user([&] {
    HWND shown = vornel::test::WaitForDialog(kDesignedCaption, 5000);
    ownWindow = shown != nullptr;
    // Inside the disabled owner the designer could not reach it; close it
    // all the same.
    if (!shown)
      shown = FindWindowEx(owner, nullptr, nullptr, kDesignedCaption);
    // IDCANCEL ends the dialog wherever it was found, so RunTestDialog returns.
    SendMessage(shown, WM_COMMAND, IDCANCEL, 0);
  });
  RunTestDialog(owner, dialog);
  user.join();
  EXPECT_TRUE(ownWindow);
}

TEST_F(TestModeTest, TabGoesThroughTheControlsTabStops)
{
  using K = ControlKind;
  // The LTEXT between the fields lacks WS_TABSTOP, so Tab has to pass over it.
  const DialogResource dialog = DesignedDialog({
      Designed(K::PushButton, "", "First", 201, kChildVisible | WS_TABSTOP, 4, 4, 40, 14),
      Designed(K::LText, "", "Skipped", -1, kChildVisible | WS_GROUP, 4, 20, 40, 8),
      Designed(K::Control, "ZELTNumEdit", "", 202, kChildVisible | WS_TABSTOP | NES_BORDER, 4, 30,
               50, 12),
      Designed(K::EditText, "", "", 203, kChildVisible | WS_TABSTOP | WS_BORDER, 4, 46, 50, 12),
  });
  std::vector<int> focused;
  DialogUser user(kDesignedCaption, [&](HWND dialog) {
    // The control (or the part of it) that has the focus.
    const auto focusedId = [dialog] {
      HWND focus = FocusOf(dialog);
      while (focus && GetParent(focus) != dialog) focus = GetParent(focus);
      return focus ? GetDlgCtrlID(focus) : 0;
    };
    focused.push_back(focusedId());
    // Three presses of Tab should move through 202 and 203 and wrap back to 201; each wait pumps
    // messages until the focus has moved.
    for (const int next : {202, 203, 201}) {
      PressDialogKey(dialog, VK_TAB);
      vornel::test::PumpUntil([&] { return focusedId() == next; });
      focused.push_back(focusedId());
    }
    PressDialogKey(dialog, VK_ESCAPE);
  });
  RunTestDialog(owner, dialog);
  EXPECT_TRUE(user.Finished());
  // The first entry is the focus the dialog starts with, its first tab stop; the rest follow one
  // for each Tab.
  EXPECT_EQ(focused, (std::vector<int>{201, 202, 203, 201}));
}

}  // namespace
