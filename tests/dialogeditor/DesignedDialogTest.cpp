// The dialog the dialog editor designed, as a program runs it: its script,
// compiled by the resource compiler, makes a dialog whose controls are live
// controls of the library, each with its id, style and place and answering a
// message of its own, and standard controls with their ids, texts and places.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DateEdit.h"
#include "DesignedControls.h"
#include "EditedScript.h"
#include "FileText.h"
#include "HierList.h"
#include "NumEdit.h"
#include "PercentBar.h"
#include "ScriptReader.h"
#include "TimeEdit.h"
#include "WindowShot.h"
#include "XYButton.h"
#include "Zeltcc.h"

namespace {

// Compiled resources: after 32 bytes of an empty entry, each entry is its
// data size and header size (32 bits each), its type and name (0xFFFF and a
// 16-bit number, or a zero-terminated UTF-16 text), further header fields up
// to the header size, then the data, each entry padded to 4 bytes.
std::vector<BYTE> DialogResource(const std::string& file, WORD id)
{
  std::size_t at = 0;
  while (at + 16 <= file.size()) {
    DWORD dataSize, headerSize;
    std::memcpy(&dataSize, file.data() + at, 4);
    std::memcpy(&headerSize, file.data() + at + 4, 4);
    WORD type[2], name[2];
    std::memcpy(type, file.data() + at + 8, 4);
    std::memcpy(name, file.data() + at + 12, 4);
    if (type[0] == 0xFFFF && type[1] == 5 && name[0] == 0xFFFF && name[1] == id &&
        at + headerSize + dataSize <= file.size()) {
      const auto* data = reinterpret_cast<const BYTE*>(file.data() + at + headerSize);
      return std::vector<BYTE>(data, data + dataSize);
    }
    at = (at + headerSize + dataSize + 3) & ~std::size_t{3};
  }
  return {};
}

// The number the script defines for an id name.
int DefinedId(const std::string& script, const std::string& name)
{
  const std::string definition = "#define " + name + " ";
  const std::size_t at = script.find(definition);
  return at == std::string::npos ? -1 : std::atoi(script.c_str() + at + definition.size());
}

// The style bits a live control keeps as the script gives them; the platform
// turns a border into an edge and drops a scroll bar with nothing to scroll.
constexpr DWORD kKeptStyle = ~static_cast<DWORD>(WS_BORDER | WS_VSCROLL | WS_HSCROLL);

// The folder of the library's headers, where the script's header of style
// names is.
constexpr char kLibraryHeaders[] = VORNEL_LIBRARY_HEADERS;

// The designed dialog's controls as the script places them; the header of
// style names is read from the library's folder.
std::vector<DialogControl> ScriptControls(const std::string& script)
{
  const ScriptReading reading = ReadResourceScript(script, HeadersIn(kLibraryHeaders));
  if (!reading.script || reading.script->dialogs.empty())
    return {};
  return reading.script->dialogs[0].controls;
}

// The control's place in the dialog's client area, pixels.
RECT PlaceIn(HWND dialog, HWND control)
{
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

INT_PTR CALLBACK DesignedProc(HWND, UINT message, WPARAM, LPARAM)
{
  return message == WM_INITDIALOG;
}

// Each class's own message (or export) and what the control answers.
const std::map<std::string, std::function<bool(HWND)>> kAnswers = {
    {"ZELTButton",
     [](HWND button) {
       SendMessage(button, BM_SETCHECK, 1, 0);
       return SendMessage(button, BM_GETCHECK, 0, 0) == 1;
     }},
    {"ZELTNumEdit",
     [](HWND field) {
       SendMessage(field, NEM_SETLONG, 0, 1234);
       return SendMessage(field, NEM_GETLONG, 0, 0) == 1234;
     }},
    {"DialClass",
     [](HWND dial) {
       SETDIALPOS(dial, 40, FALSE);
       return GETDIALPOS(dial) == 40;
     }},
    {"UDLRClass",
     [](HWND xy) {
       RECT size;
       GetClientRect(xy, &size);
       return size.right == kXYButtonSize && size.bottom == kXYButtonSize;
     }},
    {"PercentBar",
     [](HWND bar) {
       SendMessage(bar, zeltcc::PBM_SETPOS, 0, 30);
       return GetProp(bar, "Percent") != nullptr;
     }},
    {"ZELTDateEdit",
     [](HWND field) {
       DateEditFormat date{0, 1, 1993, 1, 1, 0};
       SendMessage(field, DEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&date));
       return SendMessage(field, DEM_GETDATE, 0, 0) == 33968;
     }},
    {"ZELTTimeEdit",
     [](HWND field) {
       uint16_t time[3] = {9, 5, 0};
       SendMessage(field, TEM_SETTIME, 0, reinterpret_cast<LPARAM>(time));
       return SendMessage(field, TEM_GETHOURS, 0, 0) == 9;
     }},
    {"ZELTHierList",
     [](HWND list) {
       HierAddItem add{0, 0, {"Root"}};
       SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&add));
       return SendMessage(list, LB_GETCOUNT, 0, 0) == 1;
     }},
};

TEST(DesignedDialog, RunsWithLiveControlsOfTheLibrary)
{
  GETZELTVERSION();
  const std::string script = FileText(kDesignedScript);
  const std::vector<BYTE> dialogTemplate = DialogResource(FileText(kDesignedResources), 1);
  ASSERT_FALSE(dialogTemplate.empty()) << "the compiled script holds dialog 1";
  HWND dialog = CreateDialogIndirectParam(
      GetModuleHandle(nullptr), reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()),
      nullptr, DesignedProc, 0);
  ASSERT_NE(dialog, nullptr) << "every control of the dialog was made";
  ShowWindow(dialog, SW_SHOW);
  UpdateWindow(dialog);
  const std::vector<DialogControl> placed = ScriptControls(script);
  ASSERT_EQ(placed.size(), DesignedControls().size() + DesignedStandardControls().size())
      << "the script reads back";
  for (const DesignedControl& c : DesignedControls()) {
    HWND control = FindWindowEx(dialog, nullptr, c.className, nullptr);
    ASSERT_NE(control, nullptr) << c.className;
    const auto at = std::find_if(placed.begin(), placed.end(), [&c](const DialogControl& p) {
      return p.className == c.className;
    });
    ASSERT_NE(at, placed.end()) << c.className;
    // Where the script places it; the library's classes give themselves
    // their own sizes.
    RECT units = {at->x, at->y, at->x + at->width, at->y + at->height};
    MapDialogRect(dialog, &units);
    const RECT place = PlaceIn(dialog, control);
    EXPECT_EQ(place.left, units.left) << c.className;
    EXPECT_EQ(place.top, units.top) << c.className;
    EXPECT_EQ(GetDlgCtrlID(control), DefinedId(script, c.idName)) << c.className;
    const DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
    EXPECT_EQ(style & kKeptStyle, c.style & kKeptStyle) << c.className << std::hex << " " << style;
    ASSERT_EQ(kAnswers.count(c.className), 1u) << c.className;
    EXPECT_TRUE(kAnswers.at(c.className)(control)) << c.className;
    RECT client;
    GetClientRect(control, &client);
    EXPECT_GT(client.bottom, 0) << c.className << " keeps a height";
  }
  for (const DesignedStandardControl& c : DesignedStandardControls()) {
    HWND control = GetDlgItem(dialog, DefinedId(script, c.idName));
    ASSERT_NE(control, nullptr) << c.idName;
    char className[16] = "";
    GetClassName(control, className, sizeof className);
    EXPECT_STREQ(className, c.windowClass) << c.idName;
    char text[32] = "";
    GetWindowText(control, text, sizeof text);
    EXPECT_STREQ(text, c.text ? c.text : "") << c.idName;
    RECT units = {c.at.x, c.at.y, c.at.x + 1, c.at.y + 1};
    MapDialogRect(dialog, &units);
    const RECT place = PlaceIn(dialog, control);
    EXPECT_EQ(place.left, units.left) << c.idName;
    EXPECT_EQ(place.top, units.top) << c.idName;
  }
  UpdateWindow(dialog);
  vornel::test::SaveWindowShot(dialog, "designed-dialog");
  DestroyWindow(dialog);
}

// The script the editor opened, edited and saved: every control in tab order
// where the edits put it, with its class, id, style and text, and its size
// where the class does not choose it.
TEST(DesignedDialog, TheEditedScriptRunsAsItWasEdited)
{
  GETZELTVERSION();
  const std::vector<BYTE> dialogTemplate =
      DialogResource(FileText(kEditedResources), kSettingsDialog);
  ASSERT_FALSE(dialogTemplate.empty()) << "the compiled script holds the settings dialog";
  HWND dialog = CreateDialogIndirectParam(
      GetModuleHandle(nullptr), reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()),
      nullptr, DesignedProc, 0);
  ASSERT_NE(dialog, nullptr) << "every control of the dialog was made";
  HWND control = GetWindow(dialog, GW_CHILD);
  for (const EditedControl& c : EditedControls()) {
    ASSERT_NE(control, nullptr) << c.text;
    char className[32] = "";
    GetClassName(control, className, sizeof className);
    EXPECT_STREQ(className, c.windowClass) << c.text;
    char text[64] = "";
    GetWindowText(control, text, sizeof text);
    EXPECT_STREQ(text, c.text) << className;
    EXPECT_EQ(static_cast<WORD>(GetDlgCtrlID(control)), c.id) << className << " " << c.text;
    const DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
    EXPECT_EQ(style & kKeptStyle, c.style & kKeptStyle)
        << className << " " << c.text << std::hex << " " << style;
    RECT units = c.frame;
    MapDialogRect(dialog, &units);
    const RECT place = PlaceIn(dialog, control);
    EXPECT_EQ(place.left, units.left) << className << " " << c.text;
    EXPECT_EQ(place.top, units.top) << className << " " << c.text;
    if (c.frame.right > 0) {
      EXPECT_EQ(place.right, units.right) << className << " " << c.text;
    }
    if (c.frame.bottom > 0) {
      EXPECT_EQ(place.bottom, units.bottom) << className << " " << c.text;
    }
    control = GetWindow(control, GW_HWNDNEXT);
  }
  EXPECT_EQ(control, nullptr) << "no control beyond the edited ones";
  DestroyWindow(dialog);
}

}  // namespace
