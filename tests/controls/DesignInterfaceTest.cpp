// The library as a dialog editor sees it: the class list, the information
// records, the flag functions and the style dialogs, driven as a user would
// through the library's exports. With VORNEL_SHOTS set, a picture of every
// style dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DialogUser.h"
#include "RecordingParent.h"
#include "WindowShot.h"
#include "ZeltccDesign.h"

namespace {

using vornel::test::DialogUser;
using vornel::test::RecordingParent;

// The id names the test's dialog editor knows, and their numbers.
const std::map<std::string, WORD> kIdNames = {
    {"IDOK", 1},       {"IDCANCEL", 2},    {"IBID_CUT", 824}, {"IDC_NUMBER", 310},
    {"IDC_DATE", 311}, {"IDC_LEVEL", 312}, {"IDC_MOVE", 313}, {"IDC_DONE", 314},
    {"IDC_TIME", 315}, {"IDC_TREE", 316},  {"MYNAME", 400}};

// Looks the name up in kIdNames and packs the result with MAKELONG: the low word is always 0x5A5A,
// and the high word is the id number, or 0xFFFF for a name the table lacks. For example,
// "IBID_CUT" gives a high word of 824.
DWORD WINAPI StringToId(LPCSTR text)
{
  const auto found = kIdNames.find(text);
  return MAKELONG(0x5A5A, found == kIdNames.end() ? 0xFFFF : found->second);
}

// Scans kIdNames for the first entry whose number matches and copies its name, cut to size by
// lstrcpyn. It returns the copied length, so 824 writes "IBID_CUT" and returns 8.
WORD WINAPI IdToString(WORD id, LPSTR buffer, WORD size)
{
  for (const auto& [name, number] : kIdNames) {
    if (number == id)
      return static_cast<WORD>(lstrlen(lstrcpyn(buffer, name.c_str(), size)));
  }
  // An id with no name is written as a decimal number, so 77 becomes "77" and the function returns
  // 2.
  return static_cast<WORD>(wsprintf(buffer, "%u", id));
}

// Copies the first sizeof(T) bytes of a global memory block into a value-initialised T. If
// GlobalLock fails, the result is an all-zero T. Callers check GlobalSize first where the block
// comes from the library, so the copy does not read past the block.
template <typename T>
T Read(HGLOBAL block)
{
  T value{};
  if (const void* data = GlobalLock(block)) {
    std::memcpy(&value, data, sizeof value);
    GlobalUnlock(block);
  }
  return value;
}

// Builds a moveable, zero-filled block exactly the size of a ControlStyle, holding the given
// style. The caller releases it with GlobalFree.
HGLOBAL NewStyleRecord(const ControlStyle& style)
{
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(ControlStyle));
  std::memcpy(GlobalLock(block), &style, sizeof style);
  GlobalUnlock(block);
  return block;
}

// Looks up an export of the ZELTCC.DLL module already loaded in this process, so function pointers
// in the class list can be compared with the exported ones.
FARPROC Export(const char* name)
{
  return GetProcAddress(GetModuleHandle("ZELTCC.DLL"), name);
}

// One class as the library offers it.
struct DesignCase {
  const char* className;
  ControlStyleFn style;
  // The window caption DialogUser waits for before it plays the user's part.
  const char* dialogCaption;
  // The file name the style dialog's picture is saved under.
  const char* shot;
};

// The order must match the order of the class list that LISTCLASSES returns, which the class-list
// test compares index by index. classIndex in the style cases and kClasses[7] elsewhere also index
// into this array.
const DesignCase kClasses[] = {
    {"ZELTButton", ZELTBTNSTYLE, "ZELT Button Style", "style-100-button"},
    {"ZELTNumEdit", ZELTNUMEDITSTYLE, "Numeric Edit Control Style", "style-101-numedit"},
    {"ZELTDateEdit", ZELTDATEEDITSTYLE, "Date Edit Control Style", "style-102-dateedit"},
    {"DialClass", ZELTDIALSTYLE, "Dial Control Style", "style-104-dial"},
    {"UDLRClass", ZELTUDLRSTYLE, "X-Y Button Control Style", "style-105-xybutton"},
    {"PercentBar", ZELTPCTSTYLE, "ZELT Percent Bar Style", "style-106-percentbar"},
    {"ZELTTimeEdit", ZELTTIMEEDITSTYLE, "Time Edit Control Style", "style-107-timeedit"},
    {"ZELTHierList", ZELTHIERSTYLE, "ZELT Hierarchial List Box", "style-108-hierlist"},
};

// Clicks a ZELTButton as the mouse does.
void ClickZeltButton(HWND dialog, int id)
{
  HWND button = GetDlgItem(dialog, id);
  // Posted rather than sent, so the button gets the press and release from the message queue and
  // not inside this call. Both points, at (10, 10), lie inside the button.
  PostMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  PostMessage(button, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
}

// The field the id name is typed into: an edit, or the edit part of the
// button's combo box.
HWND IdNameEdit(HWND dialog)
{
  // Id 101 is the id name field. For the button's dialog it is a combo box whose inner Edit child
  // takes the text. For the other classes FindWindowEx finds no child and the field itself is
  // used.
  HWND field = GetDlgItem(dialog, 101);
  HWND inner = FindWindowEx(field, nullptr, "Edit", nullptr);
  return inner ? inner : field;
}

void Retype(HWND field, const char* text)
{
  // Empties the field first so the typed characters replace its text instead of being added to it.
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  vornel::test::TypeChars(field, text);
}

// Runs a class's style dialog on `record` over a parent whose edit field has
// the focus; `act` plays the user. Returns the style function's result and
// checks that the focus came back.
WORD RunStyle(const DesignCase& c, HGLOBAL record, std::function<void(HWND)> act)
{
  // The parent's edit control, id 50, takes the focus before the dialog opens, so the check below
  // can show that the focus went back to it.
  RecordingParent parent;
  HWND edit = parent.CreateChild("Edit", WS_BORDER, 50, 10, 10, 100, 20);
  SetFocus(edit);
  // The user is set up before c.style is called, because that call opens the dialog whose caption
  // the user waits for.
  DialogUser user(c.dialogCaption, std::move(act));
  // Hands the library this file's two id converters, as a dialog editor would hand its own.
  const WORD result = c.style(parent.Window(), record, StringToId, IdToString);
  EXPECT_TRUE(user.Finished()) << c.className;
  EXPECT_EQ(GetFocus(), edit) << c.className << ": the focus returns";
  return result;
}

TEST(DesignInterface, ClassListNamesTheEightClassesWithTheirFunctions)
{
  // The caller owns the returned block and frees it after reading.
  HGLOBAL block = LISTCLASSES("test", 0x0100, nullptr, nullptr);
  ASSERT_NE(block, nullptr);
  // Checked before Read, so that copying a whole ControlClassList stays inside the block.
  EXPECT_GE(GlobalSize(block), sizeof(ControlClassList)) << "the whole list lies in the block";
  const auto list = Read<ControlClassList>(block);
  GlobalFree(block);
  ASSERT_EQ(list.count, 8);
  for (int i = 0; i < 8; ++i) EXPECT_STREQ(list.entries[i].className, kClasses[i].className) << i;
  const ControlClassEntry& last = list.entries[7];
  // Only the last entry's three functions are compared with the exports of the same names.
  EXPECT_EQ(reinterpret_cast<FARPROC>(last.info), Export("ZELTHIERINFO"));
  EXPECT_EQ(reinterpret_cast<FARPROC>(last.style), Export("ZELTHIERSTYLE"));
  EXPECT_EQ(reinterpret_cast<FARPROC>(last.flag), Export("ZELTHIERFLAG"));
}

// The pictures asked of the dialog editor's project.
std::vector<UINT_PTR> askedPictures;

HGLOBAL WINAPI RecordingLoader(LPCSTR type, LPCSTR name)
{
  // Compared as a pointer with RT_BITMAP, so only bitmap requests are recorded, each by the
  // integer id carried in the name pointer. Returning null supplies no picture.
  if (type == RT_BITMAP)
    askedPictures.push_back(reinterpret_cast<UINT_PTR>(name));
  return nullptr;
}

LRESULT CALLBACK EditorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  return DefWindowProc(window, message, wParam, lParam);
}

// A button inside the dialog editor that has no picture of its own in the
// library asks the editor's project for one, through the loader the editor
// gave LISTCLASSES.
TEST(DesignInterface, ListClassesKeepsTheEditorsResourceLoader)
{
  // Only the loader handed to LISTCLASSES matters here; the list block itself is freed at once.
  GlobalFree(LISTCLASSES("test", 0x0100, RecordingLoader, nullptr));
  WNDCLASS editorClass{};
  editorClass.lpfnWndProc = EditorWindowProc;
  editorClass.hInstance = GetModuleHandle(nullptr);
  editorClass.lpszClassName = "RwsWnd";
  RegisterClass(&editorClass);
  HWND editor = CreateWindow("RwsWnd", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                             GetModuleHandle(nullptr), nullptr);
  // Cleared after the editor window exists, so only requests made while the button is created are
  // counted.
  askedPictures.clear();
  CreateWindow("ZELTButton", "", WS_CHILD | WS_VISIBLE, 0, 0, 66, 30, editor,
               reinterpret_cast<HMENU>(50), GetModuleHandle(nullptr), nullptr);
  DestroyWindow(editor);
  // Lists the classes again with a null loader, so RecordingLoader is not the last loader handed
  // to the library.
  GlobalFree(LISTCLASSES("test", 0x0100, nullptr, nullptr));
  EXPECT_NE(std::find(askedPictures.begin(), askedPictures.end(), 1050u), askedPictures.end())
      << "the up picture of id 50";
}

struct InfoCase {
  ControlInfoFn info;
  const char* className;
  const char* caption;
  WORD width, height;
  DWORD style;
  // Compared on at most 22 characters, because the record's field need not end in a terminator.
  const char* description;  // 22 characters at most
};

// The expected width and height are the plain sizes; the record stores each with 0x8000 set as
// well, as the checks below expect.
const InfoCase kInfoCases[] = {
    {ZELTBTNINFO, "ZELTButton", "Button", 66, 30, 0x10010000, "ZELT Push Button"},
    {ZELTNUMEDITINFO, "ZELTNumEdit", "", 80, 24, 0x10010044, "ZELT Numeric Edit Cont"},
    {ZELTDATEEDITINFO, "ZELTDateEdit", "", 80, 24, 0x10010044, "ZELT Date Edit Control"},
    {ZELTDIALINFO, "DialClass", "Dial", 57, 57, 0x10010000, "ZELT Dial Control"},
    {ZELTUDLRINFO, "UDLRClass", "", 29, 29, 0x10010000, "ZELT X-Y Button"},
    {ZELTPCTINFO, "PercentBar", "Percent Bar", 300, 50, 0x50000000, "ZELT Percent Bar"},
    {ZELTTIMEEDITINFO, "ZELTTimeEdit", "", 80, 24, 0x10010044, "ZELT Time Edit Control"},
    {ZELTHIERINFO, "ZELTHierList", "Hierarchy List", 100, 100, 0x50A00001,
     "ZELT Hierarchial List "},
};

TEST(DesignInterface, InformationRecordsDescribeEachClass)
{
  for (const InfoCase& c : kInfoCases) {
    // Each info function allocates a new block, which is freed here once it has been copied.
    HGLOBAL block = c.info();
    ASSERT_NE(block, nullptr) << c.className;
    EXPECT_GE(GlobalSize(block), sizeof(ControlInfo)) << c.className;
    const auto info = Read<ControlInfo>(block);
    GlobalFree(block);
    EXPECT_EQ(info.version, 0x0100) << c.className;
    EXPECT_EQ(info.typeCount, 1) << c.className;
    EXPECT_STREQ(info.className, c.className);
    EXPECT_STREQ(info.caption, c.caption) << c.className;
    const ControlTypeEntry& type = info.types[0];
    EXPECT_EQ(type.type, 0) << c.className;
    EXPECT_EQ(type.width, 0x8000 | c.width) << c.className;
    EXPECT_EQ(type.height, 0x8000 | c.height) << c.className;
    EXPECT_EQ(type.style, c.style) << c.className;
    // strnlen stops at 22, so a description that fills all 22 characters with no terminator still
    // compares. "ZELT Hierarchial List " is exactly 22 characters, with the trailing space
    // counted.
    EXPECT_EQ(std::string(type.description, strnlen(type.description, 22)), c.description);
    BITMAP picture{};
    // GetObject returns the number of bytes it wrote, which is the full BITMAP size only for a
    // valid bitmap handle.
    EXPECT_EQ(GetObject(type.toolboxBitmap, sizeof picture, &picture),
              static_cast<int>(sizeof picture))
        << c.className << ": a toolbox picture";
    EXPECT_EQ(picture.bmWidth, 24) << c.className;
    EXPECT_NE(type.dropCursor, nullptr) << c.className;
    // The toolbox bitmap belongs to the caller and is deleted after each class.
    DeleteObject(type.toolboxBitmap);
    const ControlTypeEntry empty{};
    // Every type entry after the first must be all zero bytes.
    for (int i = 1; i < kDesignTypeEntries; ++i)
      EXPECT_EQ(std::memcmp(&info.types[i], &empty, sizeof empty), 0) << c.className << i;
  }
}

struct FlagCase {
  ControlFlagFn flag;
  DWORD style;
  const char* text;
};

TEST(DesignInterface, FlagFunctionsWriteTheNamesOfTheControlsOwnBits)
{
  // Only each control's own bits are named. 0x18010000 gives the same text as 0 for the button,
  // and the dial, X-Y button and percent bar write an empty string even with every bit set.
  const FlagCase cases[] = {
      {ZELTBTNFLAG, 0, "WBS_PUSHBUTTON"},
      {ZELTBTNFLAG, 0x0601, "WBS_DEFPUSHBUTTON | WBS_STATEBUTTON | WBS_REPEATBUTTON"},
      {ZELTBTNFLAG, 0x0801, "WBS_DEFPUSHBUTTON"},
      {ZELTBTNFLAG, 0x18010000, "WBS_PUSHBUTTON"},
      {ZELTNUMEDITFLAG, 0, "NES_NORMAL | NES_LEFT"},
      {ZELTNUMEDITFLAG, 0x10010044, "NES_NORMAL | NES_LEFT | NES_ARROWCONTROLS | NES_BORDER"},
      {ZELTNUMEDITFLAG, 0x0018, "NES_FORMATTED | NES_LEFT"},
      {ZELTDATEEDITFLAG, 0x0044, "DES_NORMAL | DES_CALENDARCONTROL | DES_BORDER"},
      {ZELTTIMEEDITFLAG, 0x0044, "TES_NORMAL | TES_BORDER"},
      {ZELTHIERFLAG, 0, ""},
      {ZELTHIERFLAG, 0x2001, "HLBS_NOTIFY | HLBS_FOLDERBITMAPS"},
      {ZELTHIERFLAG, 0x0002, "HLBS_SORT"},
      {ZELTHIERFLAG, 0x50A00000, ""},
      {ZELTDIALFLAG, 0xFFFFFFFF, ""},
      {ZELTUDLRFLAG, 0xFFFFFFFF, ""},
      {ZELTPCTFLAG, 0xFFFFFFFF, ""},
  };
  for (const FlagCase& c : cases) {
    // Starts with text in it, so a function that wrote nothing would fail the comparison.
    char text[300] = "garbage";
    // Every flag function is expected to return 0.
    EXPECT_EQ(c.flag(c.style, text, sizeof text), 0);
    EXPECT_STREQ(text, c.text) << std::hex << c.style;
  }
}

TEST(DesignInterface, AllFourteenListBitsFitOrAreCutSafely)
{
  char text[300];
  // All fourteen list bits, 0x3FFF, give 273 characters, which fits in 300.
  ZELTHIERFLAG(0x3FFF, text, sizeof text);
  EXPECT_EQ(std::strlen(text), 273u);

  char small[40];
  std::memset(small, 'x', sizeof small);
  // The size passed is 30, although the array holds 40. Only whole names that fit are kept:
  // "HLBS_NOTIFY | HLBS_SORT" is 23 characters, and the next " | " and name would not fit.
  ZELTHIERFLAG(0x3FFF, small, 30);
  EXPECT_STREQ(small, "HLBS_NOTIFY | HLBS_SORT");
  // Byte 30 still holds its 'x', so nothing was written at or past the size given.
  EXPECT_EQ(small[30], 'x') << "nothing past the size given";
}

// A user's session in a style dialog: the boxes and buttons clicked, the id
// name and caption typed, and the record OK leaves.
struct StyleCase {
  int classIndex;
  DWORD style;  // the record's style before
  std::vector<int> clicks;
  const char* idName;   // typed into the id field
  const char* caption;  // typed into the caption field, or null
  // The style the record must hold after OK, with the clicks applied to the row's style.
  DWORD newStyle;
  WORD newId;
  // Where caption is null, this is "Was", the record's caption before the dialog opened.
  const char* newCaption;
};

// The click ids are controls in that class's own style dialog. In every row the typed name is one
// of kIdNames, so newId is that name's number.
const StyleCase kStyleCases[] = {
    {0, 0x10010000, {108, 109, 103}, "IBID_CUT", nullptr, 0x10000C00, 824, "Was"},
    {1, 0x10010044, {121, 115, 124, 111}, "IDC_NUMBER", "Count", 0x10010852, 310, "Count"},
    {2, 0x10010044, {114, 125, 104}, "IDC_DATE", "Day", 0x18010060, 311, "Day"},
    {3, 0x10010000, {105}, "IDC_LEVEL", "Level", 0x10020000, 312, "Level"},
    {4, 0x10010000, {110}, "IDC_MOVE", nullptr, 0x00010000, 313, "Was"},
    {5, 0x50000000, {110, 104}, "IDC_DONE", nullptr, 0x58000000, 314, "Was"},
    {6, 0x10010044, {115, 123}, "IDC_TIME", "Clock", 0x10010150, 315, "Clock"},
    {7, 0x50A00001, {142, 128, 139, 138}, "IDC_TREE", nullptr, 0x50802013, 316, "Was"},
};

TEST(DesignInterface, StyleDialogsRewriteTheRecordAsTheUserSetIt)
{
  for (const StyleCase& c : kStyleCases) {
    const DesignCase& design = kClasses[c.classIndex];
    ControlStyle before{};
    // x, width and the class name are not edited by the dialog, and the checks at the end require
    // them unchanged.
    before.x = 4;
    before.width = 50;
    before.id = 1;
    before.style = c.style;
    lstrcpy(before.className, design.className);
    lstrcpy(before.caption, "Was");
    HGLOBAL record = NewStyleRecord(before);
    const WORD result = RunStyle(design, record, [&c, &design](HWND dialog) {
      // BM_CLICK is sent, so each box is clicked in order before the next step.
      for (int id : c.clicks) SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
      Retype(IdNameEdit(dialog), c.idName);
      if (c.caption)
        Retype(GetDlgItem(dialog, 100), c.caption);
      // Taken before OK, while the dialog still shows the user's choices.
      vornel::test::SaveWindowShot(dialog, design.shot);
      // Id 1 is the OK button. It is a ZELTButton, so it is clicked with mouse messages.
      ClickZeltButton(dialog, 1);
    });
    const auto after = Read<ControlStyle>(record);
    GlobalFree(record);
    // OK makes the style function return 1; the Cancel test expects 0.
    EXPECT_EQ(result, 1) << design.className;
    EXPECT_EQ(after.style, c.newStyle) << design.className << std::hex << " " << after.style;
    EXPECT_EQ(after.id, c.newId) << design.className;
    EXPECT_STREQ(after.caption, c.newCaption) << design.className;
    EXPECT_EQ(after.x, 4) << design.className;
    EXPECT_EQ(after.width, 50) << design.className;
    EXPECT_STREQ(after.className, design.className);
  }
}

TEST(DesignInterface, CancelLeavesEveryRecordAsItWas)
{
  // Although box 110 is clicked and a new id name typed, Cancel must leave every byte of the
  // record as it was.
  for (const DesignCase& design : kClasses) {
    ControlStyle before{};
    before.id = 1;
    before.style = 0x50010000;
    lstrcpy(before.className, design.className);
    lstrcpy(before.caption, "Kept");
    HGLOBAL record = NewStyleRecord(before);
    const WORD result = RunStyle(design, record, [](HWND dialog) {
      SendMessage(GetDlgItem(dialog, 110), BM_CLICK, 0, 0);
      Retype(IdNameEdit(dialog), "IDCANCEL");
      ClickZeltButton(dialog, 2);
    });
    const auto after = Read<ControlStyle>(record);
    GlobalFree(record);
    EXPECT_EQ(result, 0) << design.className;
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0) << design.className;
  }
}

// Where two bits of one radio group are set, the dialog shows the one it
// prefers.
TEST(DesignInterface, RadioGroupsShowThePreferredOfTwoBits)
{
  // Each style sets two bits of one radio group, and shown is the button expected to be checked.
  // For example, the button's 0x0801 shows 106 checked.
  const struct {
    int classIndex;
    DWORD style;
    int shown;
  } cases[] = {
      {0, 0x0801, 106}, {1, 0x0038, 113}, {1, 0x0030, 115}, {1, 0x0003, 120},
      {2, 0x0030, 115}, {6, 0x0030, 115}, {7, 0x0030, 142},
  };
  for (const auto& c : cases) {
    ControlStyle before{};
    before.style = c.style;
    HGLOBAL record = NewStyleRecord(before);
    // Starts unchecked, so a dialog that never appeared fails the check.
    UINT shown = BST_UNCHECKED;
    RunStyle(kClasses[c.classIndex], record, [&](HWND dialog) {
      shown = IsDlgButtonChecked(dialog, c.shown);
      // Cancelled, so the record is not rewritten and the style function's result is ignored.
      ClickZeltButton(dialog, 2);
    });
    GlobalFree(record);
    EXPECT_EQ(shown, static_cast<UINT>(BST_CHECKED))
        << kClasses[c.classIndex].className << " " << std::hex << c.style;
  }
}

// OK in the list's dialog with every box cleared but "Integral Height", then
// with that one cleared too.
TEST(DesignInterface, ListDialogBuildsOnTheChildStyle)
{
  const struct {
    std::vector<int> clicks;
    DWORD style;
  } cases[] = {{{}, WS_CHILD}, {{132}, WS_CHILD | 0x0100}};
  for (const auto& c : cases) {
    ControlStyle before{};
    before.id = 316;
    HGLOBAL record = NewStyleRecord(before);
    RunStyle(kClasses[7], record, [&c](HWND dialog) {
      // The record's style starts at 0, yet box 132 must be shown checked.
      EXPECT_EQ(IsDlgButtonChecked(dialog, 132), BST_CHECKED) << "shown checked when clear";
      for (int id : c.clicks) SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
      ClickZeltButton(dialog, 1);
    });
    // Read before the block is freed.
    EXPECT_EQ(Read<ControlStyle>(record).style, c.style);
    GlobalFree(record);
  }
}

// The button's id names follow the chosen kind of button and keep what was
// typed.
TEST(DesignInterface, ButtonDialogSwitchesItsIdNamesKeepingTheText)
{
  ControlStyle before{};
  before.id = 400;
  HGLOBAL record = NewStyleRecord(before);
  // For one moment in the dialog, the combo's item count, its first item and the text in its edit
  // part.
  struct Seen {
    LRESULT count = 0;
    std::string first, text;
  } standard, iconBar;
  auto see = [](HWND dialog, Seen& seen) {
    HWND combo = GetDlgItem(dialog, 101);
    // Index 0 of CB_GETLBTEXT is the first item in the list, which is alphabetical when the list
    // is sorted.
    seen.count = SendMessage(combo, CB_GETCOUNT, 0, 0);
    char text[64] = "";
    SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    seen.first = text;
    GetWindowText(combo, text, sizeof text);
    seen.text = text;
  };
  RunStyle(kClasses[0], record, [&](HWND dialog) {
    // Typed before switching, so the later look shows whether the text survives the change of
    // kind.
    Retype(IdNameEdit(dialog), "TYPED");
    see(dialog, standard);
    // Box 108 switches the button to the kind whose id names the second look records.
    SendMessage(GetDlgItem(dialog, 108), BM_CLICK, 0, 0);
    see(dialog, iconBar);
    ClickZeltButton(dialog, 2);
  });
  GlobalFree(record);
  EXPECT_EQ(standard.count, 22);
  EXPECT_EQ(standard.first, "IDABORT") << "sorted";
  EXPECT_EQ(standard.text, "TYPED");
  EXPECT_EQ(iconBar.count, 31);
  EXPECT_EQ(iconBar.first, "IBID_BOLD");
  EXPECT_EQ(iconBar.text, "TYPED");
}

}  // namespace
