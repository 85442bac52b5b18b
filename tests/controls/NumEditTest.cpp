// The numeric edit window: creation and layout, focus and typing, the range
// check at focus loss, the number formats, the number and edit messages, the
// arrows and their repeat, the clipboard, the LED and formatted looks, and a
// storm of random messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "GetLineTesting.h"
#include "HeldKeys.h"
#include "MessageStorm.h"
#include "NumEdit.h"
#include "RecordingParent.h"
#include "ShowsPicture.h"
#include "WindowPixels.h"
#include "WindowShot.h"
#include "Zeltcc.h"

namespace {

using vornel::test::Command;
using vornel::test::Notification;
using vornel::test::RecordingParent;
using vornel::test::WindowPixels;

// The control id Create gives by default; Told builds every expected notification with it, so it
// fits only fields made with kId.
constexpr int kId = 130;
// The main keyboard's minus and period keys.
constexpr WPARAM kMinus = 0xBD;
constexpr WPARAM kPeriod = 0xBE;

using Keys = vornel::test::HeldKeys;

// Builds a format whose two bounds are stored as 10-byte extended values through StoreExtended;
// the range flag goes into the second field as 0 or 1.
NumEditFormat Format(uint16_t code, bool rangeOn, uint16_t decimals, long double minimum,
                     long double maximum)
{
  NumEditFormat format{code, static_cast<uint16_t>(rangeOn), decimals, {}, {}};
  StoreExtended(minimum, format.minimum);
  StoreExtended(maximum, format.maximum);
  return format;
}

class NumEditTest : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so each test stops unless the
  // version macro gives 0x0100.
  void SetUp() override { ASSERT_EQ(GETZELTVERSION(), 0x0100); }

  HWND Create(const char* text, DWORD style = 0, int width = 120, int height = 30, int id = kId)
  {
    // Each id above kId puts the field 40 pixels lower, so fields made with kId and kId + 1 do not
    // overlap; the id travels as the menu handle.
    HWND edit = CreateWindowEx(0, kNumEditClassName, text, WS_CHILD | WS_VISIBLE | style, 10,
                               10 + 40 * (id - kId), width, height, parent.Window(),
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandle(nullptr), nullptr);
    EXPECT_NE(edit, nullptr);
    UpdateWindow(edit);
    return edit;
  }

  static std::string Text(HWND edit)
  {
    char text[300] = {};
    GetWindowText(edit, text, sizeof text);
    return text;
  }

  // Sends the key-down straight to the window procedure, so no WM_CHAR follows and the field acts
  // on WM_KEYDOWN alone, with the key state the tests set through Keys.
  static void Key(HWND edit, WPARAM key) { SendMessage(edit, WM_KEYDOWN, key, 0); }

  static void SetFormat(HWND edit, const NumEditFormat& format)
  {
    SendMessage(edit, NEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  }

  // Takes the focus away from the field to the parent.
  void Leave() { SetFocus(parent.Window()); }

  Notification Told(HWND edit, WORD code) const { return Command(edit, kId, code); }
  const std::vector<Notification>& Sent() const { return parent.Notifications(); }

  // A new 420 by 320 parent for each test records what its children tell it; tests call Clear to
  // drop what they don't compare, such as EN_SETFOCUS.
  RecordingParent parent{420, 320};
};

TEST_F(NumEditTest, CreationTakesTheTemplateTextAndTheHeightOfItsFont)
{
  HWND edit = Create("12.5");
  EXPECT_EQ(Text(edit), "12.5");
  EXPECT_NE(GetWindowLongPtr(edit, 0), 0) << "the state's handle in window word 0";
  TEXTMETRIC metrics{};
  HDC dc = GetDC(edit);
  // WM_GETFONT answers 0 for the system font, so the expected height is measured with the stock
  // system font: the client area is one and a half times its text height.
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  GetTextMetrics(dc, &metrics);
  ReleaseDC(edit, dc);
  RECT client;
  GetClientRect(edit, &client);
  EXPECT_EQ(client.bottom, metrics.tmHeight * 3 / 2);
  EXPECT_EQ(client.right, 120);
  EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0), 0x010C);
  EXPECT_EQ(SendMessage(edit, WM_GETFONT, 0, 0), 0) << "the system font";
}

TEST_F(NumEditTest, TextLongerThanTheLimitIsCutAndStaysTerminated)
{
  const std::string longer(100, '7');
  HWND edit = Create(longer.c_str());
  // 100 sevens come back as 62: the default limit cuts the template text.
  EXPECT_EQ(Text(edit), std::string(62, '7'));
  // Setting text beyond the limit returns -2 yet keeps the first 62 characters; a limit of 5 then
  // leaves 4, so the limit counts the terminator.
  EXPECT_EQ(SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(longer.c_str())), -2);
  EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 62);
  SendMessage(edit, EM_LIMITTEXT, 5, 0);
  EXPECT_EQ(Text(edit), "7777") << "a smaller limit cuts the text";
  char small[3];
  // The copied count includes the terminator: 3 for a 3-byte buffer holding "77", the rule the
  // storm checks with length + 1.
  EXPECT_EQ(SendMessage(edit, WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)), 3);
  EXPECT_STREQ(small, "77");
  EXPECT_TRUE(Sent().empty()) << "setting the text tells nothing";
}

TEST_F(NumEditTest, SixteenPixelFontMakesTheFieldTwentyFourHighAndLedWidthWholeCells)
{
  // A 16-pixel font makes the field 24 high (16 * 3 / 2), so the 80 by 24 size asked below keeps
  // its height.
  HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  struct Row {
    DWORD style;
    int width;
  };
  // Arrows take 24 * 5 / 8 = 15 pixels. An LED field narrows to whole 12-pixel cells: five cells,
  // the arrows and one pixel make 76, and six cells and two pixels without arrows make 74; a
  // counter with arrows is five cells and the arrows, 75, and a normal field keeps 80.
  const Row rows[] = {
      {NES_LEDDISPLAY | NES_ARROWCONTROLS, 5 * 12 + 15 + 1},
      {NES_LEDDISPLAY, 6 * 12 + 2},
      {NES_COUNTERDISPLAY | NES_ARROWCONTROLS, 5 * 12 + 15},
      {NES_ARROWCONTROLS, 80},
  };
  for (const Row& row : rows) {
    HWND edit = Create("1", row.style, 80, 24);
    SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    SetWindowPos(edit, nullptr, 0, 0, 80, 24, SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    GetClientRect(edit, &client);
    EXPECT_EQ(client.bottom, 24) << row.style;
    EXPECT_EQ(client.right, row.width) << row.style;
    EXPECT_EQ(SendMessage(edit, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    DestroyWindow(edit);
  }
  DeleteObject(font);
}

TEST_F(NumEditTest, FocusSelectsAllAndADigitReplacesIt)
{
  HWND edit = Create("1234");
  SetFocus(edit);
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 4));
  Keys keys({});
  // With all selected, one digit replaces the whole text; the parent hears EN_UPDATE before
  // EN_CHANGE, after the EN_SETFOCUS of the focus.
  Key(edit, '7');
  EXPECT_EQ(Text(edit), "7");
  EXPECT_EQ(Sent(),
            (std::vector{Told(edit, EN_SETFOCUS), Told(edit, EN_UPDATE), Told(edit, EN_CHANGE)}));
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 1);
}

TEST_F(NumEditTest, DigitsOvertypeOrInsertByTheInsertToggle)
{
  struct Row {
    bool insert;
    WPARAM key;
    const char* typed;
  };
  // With the caret at 1 in "1234", overtyping replaces the "2" and inserting goes before it; the
  // keypad 5 counts as a digit and the main period as a point, while the keypad decimal key, a
  // letter and a minus past the start change nothing.
  const Row rows[] = {
      {false, '9', "1934"},        {true, '9', "19234"},
      {false, VK_NUMPAD5, "1534"}, {false, kPeriod, "1.34"},
      {true, kPeriod, "1.234"},    {true, kMinus, "1234"},  // a minus only at the start
      {false, VK_DECIMAL, "1234"}, {false, 'A', "1234"},
  };
  for (const Row& row : rows) {
    HWND edit = Create("1234");
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 1, 1);
    Keys keys({}, row.insert);
    Key(edit, row.key);
    EXPECT_EQ(Text(edit), row.typed) << row.key << " insert " << row.insert;
    DestroyWindow(edit);
  }
}

TEST_F(NumEditTest, KeysThatAreNotAllowedChangeNothing)
{
  struct Row {
    const char* text;
    DWORD style;
    uint16_t format;
    LPARAM selection;
    WPARAM key;
    bool insert;
  };
  // Each row is a key the field refuses: text, the parent's record and the modify flag must stay
  // as they were. The cases are edits past either end, a second point, a point in this LED field
  // and in a formatted integer field, a digit before a minus, a key in a read-only field and a
  // left arrow, which moves only the caret.
  const Row rows[] = {
      {"1234", 0, NEF_GENERAL, MAKELPARAM(0, 0), VK_BACK, false},  // backspace at 0
      {"1234", 0, NEF_GENERAL, MAKELPARAM(4, 4), VK_DELETE, false},
      {"1.5", 0, NEF_GENERAL, MAKELPARAM(0, 0), kPeriod, false},  // a second point
      {"1.5", 0, NEF_GENERAL, MAKELPARAM(1, 1), kPeriod, true},   // at the point, inserting
      {"15", NES_LEDDISPLAY, NEF_GENERAL, MAKELPARAM(2, 2), kPeriod, false},
      {"15", NES_FORMATTED, NEF_INTEGER, MAKELPARAM(2, 2), kPeriod, false},
      {"-15", 0, NEF_GENERAL, MAKELPARAM(0, 0), '3', true},  // before the minus
      {"15", NES_READONLY, NEF_GENERAL, MAKELPARAM(0, 0), '3', false},
      {"15", 0, NEF_GENERAL, MAKELPARAM(0, 0), VK_LEFT, false},
  };
  for (const Row& row : rows) {
    HWND edit = Create(row.text, row.style);
    // Range off and no decimals, so only the row's format code matters.
    const NumEditFormat format = Format(row.format, false, 0, 0, 0);
    SetFormat(edit, format);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, LOWORD(row.selection), HIWORD(row.selection));
    // Cleared after focusing and selecting, so the EN_SETFOCUS is not counted against the key.
    parent.Clear();
    Keys keys({}, row.insert);
    Key(edit, row.key);
    EXPECT_EQ(Text(edit), row.text) << row.text << " key " << row.key;
    EXPECT_TRUE(Sent().empty()) << row.text << " key " << row.key;
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 0);
    DestroyWindow(edit);
  }
}

TEST_F(NumEditTest, BackspaceDeleteAndMovesEditTheText)
{
  HWND edit = Create("12345");
  SetFocus(edit);
  Keys keys({});
  Key(edit, VK_END);
  Key(edit, VK_BACK);
  EXPECT_EQ(Text(edit), "1234");
  Key(edit, VK_HOME);
  Key(edit, VK_DELETE);
  EXPECT_EQ(Text(edit), "234");
  // From caret 0 in "234" the right arrow goes to 1; shift with End then selects 1 to 3, and
  // Delete removes "34".
  Key(edit, VK_RIGHT);
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(1, 1));
  {
    Keys shift({VK_SHIFT});
    Key(edit, VK_END);
  }
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(1, 3));
  Key(edit, VK_DELETE);
  EXPECT_EQ(Text(edit), "2");
}

TEST_F(NumEditTest, RangeCheckAtFocusLossTellsTheParentAfterTheFocusLoss)
{
  struct Row {
    const char* text;
    const char* after;
    WORD told;
  };
  // Range 0 to 10: 15 is held at the maximum and -3 at the minimum, each reported after
  // EN_KILLFOCUS; 7 stays and only EN_KILLFOCUS is heard.
  const Row rows[] = {{"15", "10", NEN_ABOVEMAX}, {"-3", "0", NEN_BELOWMIN}, {"7", "7", 0}};
  for (const Row& row : rows) {
    HWND edit = Create(row.text);
    SetFormat(edit, Format(NEF_GENERAL, true, 0, 0.0L, 10.0L));
    SetFocus(edit);
    parent.Clear();
    Leave();
    EXPECT_EQ(Text(edit), row.after) << row.text;
    std::vector expected{Told(edit, EN_KILLFOCUS)};
    if (row.told)
      expected.push_back(Told(edit, row.told));
    EXPECT_EQ(Sent(), expected) << row.text;
    DestroyWindow(edit);
  }
}

// A parent may answer EN_KILLFOCUS by correcting the text: the range check
// and the edit form then work on the corrected text.
TEST_F(NumEditTest, FocusLossReadsTheTextTheParentCorrected)
{
  struct Row {
    const char* text;
    const char* corrected;
    const char* after;
    WORD told;
  };
  // With range 0 to 10 the check sees only the corrected text: 15 corrected to 5 passes, 5
  // corrected to 15 becomes 10 with NEN_ABOVEMAX, and 5 corrected to -3 becomes 0 with
  // NEN_BELOWMIN.
  const Row rows[] = {
      {"15", "5", "5", 0},
      {"5", "15", "10", NEN_ABOVEMAX},
      {"5", "-3", "0", NEN_BELOWMIN},
  };
  for (const Row& row : rows) {
    HWND edit = Create(row.text);
    SetFormat(edit, Format(NEF_GENERAL, true, 0, 0.0L, 10.0L));
    SetFocus(edit);
    parent.OnNotification([&](const Notification& n) {
      if (n.high == EN_KILLFOCUS)
        SetWindowText(edit, row.corrected);
    });
    parent.Clear();
    Leave();
    // Cleared at once, since the handler holds the loop's row and edit by reference and must not
    // act on a later notification.
    parent.OnNotification(nullptr);
    EXPECT_EQ(Text(edit), row.after) << row.text << " corrected to " << row.corrected;
    std::vector expected{Told(edit, EN_KILLFOCUS)};
    if (row.told)
      expected.push_back(Told(edit, row.told));
    EXPECT_EQ(Sent(), expected) << row.text << " corrected to " << row.corrected;
    DestroyWindow(edit);
  }
}

// A parent may destroy the field, or give it the focus back, while it hears
// EN_KILLFOCUS: the field is not touched after it is gone, and a field that
// has the focus again keeps its text as typed.
TEST_F(NumEditTest, FocusLossStopsForAFieldGoneOrFocusedAgain)
{
  HWND edit = Create("15");
  // Fixed with two decimals and a maximum of 10, so a focus loss carried to the end would change
  // "15"; the text kept as typed shows the check stopped.
  SetFormat(edit, Format(NEF_FIXED, true, 2, 0.0L, 10.0L));
  SetFocus(edit);
  parent.OnNotification([&](const Notification& n) {
    if (n.high == EN_KILLFOCUS)
      SetFocus(edit);
  });
  parent.Clear();
  Leave();
  parent.OnNotification(nullptr);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
  EXPECT_EQ(info.hwndFocus, edit);
  EXPECT_EQ(info.hwndCaret, edit) << "the caret it made again is kept";
  EXPECT_EQ(Text(edit), "15") << "neither held at the maximum nor in fixed decimals";
  EXPECT_EQ(Sent(), (std::vector{Told(edit, EN_KILLFOCUS), Told(edit, EN_SETFOCUS)}));
  parent.OnNotification([&](const Notification& n) {
    if (n.high == EN_KILLFOCUS)
      DestroyWindow(edit);
  });
  Leave();
  parent.OnNotification(nullptr);
  EXPECT_FALSE(IsWindow(edit));
}

// Values beyond what the integer messages and formats hold give the nearest
// integer they hold, never the other end; one beyond the doubles gives the
// largest double.
TEST_F(NumEditTest, ValuesBeyondWhatTheMessagesHoldSaturate)
{
  struct Row {
    const char* text;
    LONG asLong;
    LRESULT asInt;
    const char* integerForm;
  };
  // Per row, NEM_GETLONG and NEM_GETDWORD give the same 32 bits and NEM_GETINT a 16-bit word that
  // stops at 0xFFFF upward, even for 70000, and at 0x8000 downward; the fraction goes toward zero,
  // so -7.9 gives -7, 0xFFF9 in 16 bits.
  const Row rows[] = {
      {"1e20", 2147483647, 0xFFFF, "2147483647"},
      {"-1e20", -2147483647 - 1, 0x8000, "-2147483648"},
      {"1e5000", 2147483647, 0xFFFF, "2147483647"},
      {"70000", 70000, 0xFFFF, "70000"},
      {"65535", 65535, 0xFFFF, "65535"},
      {"-7.9", -7, 0xFFF9, "-7"},
  };
  for (const Row& row : rows) {
    HWND edit = Create(row.text);
    EXPECT_EQ(static_cast<LONG>(SendMessage(edit, NEM_GETLONG, 0, 0)), row.asLong) << row.text;
    EXPECT_EQ(static_cast<LONG>(SendMessage(edit, NEM_GETDWORD, 0, 0)), row.asLong) << row.text;
    EXPECT_EQ(SendMessage(edit, NEM_GETINT, 0, 0), row.asInt) << row.text;
    // An integer format with range off, so the focus loss writes the integer form without bounds.
    SetFormat(edit, Format(NEF_INTEGER, false, 0, 0, 0));
    SetFocus(edit);
    Leave();
    EXPECT_EQ(Text(edit), row.integerForm) << row.text;
    DestroyWindow(edit);
  }
  // 1e4000 lies beyond double; NEM_GETDOUBLE, writing through the pointer in lParam, must give the
  // largest double with the text's sign.
  for (const char* text : {"1e4000", "-1e4000"}) {
    HWND edit = Create(text);
    double read = 0;
    SendMessage(edit, NEM_GETDOUBLE, 0, reinterpret_cast<LPARAM>(&read));
    EXPECT_EQ(read, (text[0] == '-' ? -1 : 1) * std::numeric_limits<double>::max()) << text;
    DestroyWindow(edit);
  }
}

TEST_F(NumEditTest, FocusLossWritesTheEditFormOfTheFormat)
{
  struct Row {
    uint16_t format;
    uint16_t decimals;
    const char* text;
    const char* after;
  };
  // Fixed pads or cuts to its decimals, with no point at 0 decimals; general drops trailing zeros;
  // the integer-with-thousands edit form drops the fraction and has no separator; scientific shows
  // six decimals and a signed two-digit exponent though decimals is 0; text that is no number
  // becomes 0.
  const Row rows[] = {
      {NEF_FIXED, 2, "3.14159", "3.14"},
      {NEF_FIXED, 2, "3", "3.00"},
      {NEF_FIXED, 2, "2.5", "2.50"},
      {NEF_FIXED, 0, "2.5", "2"},
      {NEF_GENERAL, 0, "12.50000", "12.5"},
      {NEF_INTEGER_THOUSANDS, 0, "-1234.9", "-1234"},
      {NEF_SCIENTIFIC, 0, "1234.5", "1.234500E+03"},
      {NEF_GENERAL, 0, "abc", "0"},
  };
  for (const Row& row : rows) {
    HWND edit = Create(row.text);
    SetFormat(edit, Format(row.format, false, row.decimals, 0, 0));
    SetFocus(edit);
    Leave();
    EXPECT_EQ(Text(edit), row.after) << row.text << " format " << row.format;
    DestroyWindow(edit);
  }
}

TEST_F(NumEditTest, SelectionAsProgramsSetIt)
{
  HWND edit = Create("123456");
  SetFocus(edit);
  // The start comes after the end here: the field returns 1, reports the pair in order, 2 to 5,
  // and leaves the caret at 5.
  EXPECT_EQ(SendMessage(edit, EM_SETSEL, 5, 2), 1);
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(2, 5));
  Keys keys({});
  Key(edit, '9');
  EXPECT_EQ(Text(edit), "129") << "the caret stood at 5: typing replaced the selection and 6";
  SendMessage(edit, EM_SETSEL, 0, -1);
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 3));
}

TEST_F(NumEditTest, MousePlacesTheCaretAndDragsTheSelection)
{
  HWND edit = Create("12345");
  SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 5));
  SendMessage(edit, WM_LBUTTONUP, 0, MAKELPARAM(8, 5));
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 5)) << "the focus selects all";
  SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 0)) << "a click collapses it";
  SendMessage(edit, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(110, 5));
  SendMessage(edit, WM_LBUTTONUP, 0, MAKELPARAM(110, 5));
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 5)) << "dragged to the end";
  SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(110, 5));
  SendMessage(edit, WM_LBUTTONUP, 0, MAKELPARAM(110, 5));
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(5, 5));
  SendMessage(edit, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 5));
  SendMessage(edit, WM_LBUTTONUP, 0, MAKELPARAM(20, 5));
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 5)) << "a double click selects all";
}

TEST_F(NumEditTest, CaretAtTheRightEdgeScrollsOrReportsIt)
{
  struct Row {
    DWORD style;
    WORD told;
  };
  // A 40-wide field takes all twelve digits either way; with NES_AUTOHSCROLL it tells EN_HSCROLL
  // as the caret passes the edge, without it EN_MAXTEXT.
  for (const Row& row : {Row{NES_AUTOHSCROLL, EN_HSCROLL}, Row{0, EN_MAXTEXT}}) {
    HWND edit = Create("", row.style, 40);
    SetFocus(edit);
    parent.Clear();
    Keys keys({});
    for (int i = 0; i < 12; ++i) Key(edit, '8');
    EXPECT_EQ(Text(edit), "888888888888");
    EXPECT_NE(std::find(Sent().begin(), Sent().end(), Told(edit, row.told)), Sent().end())
        << row.style;
    DestroyWindow(edit);
  }
}

// A dialog template in memory: the dialog, then its items, each aligned to
// four bytes, with the class and the text as wide strings.
class DialogTemplate {
 public:
  // The DLGTEMPLATE header: styles, item count, position and size in dialog units, then menu,
  // class and title; its 18 bytes and the empty title's 2 make 20, so the first item starts
  // aligned.
  explicit DialogTemplate(WORD items)
  {
    Add<DWORD>(WS_POPUP | WS_VISIBLE | DS_MODALFRAME);
    Add<DWORD>(0);
    Add<WORD>(items);
    for (short value : {0, 0, 200, 80}) Add<short>(value);
    Add<WORD>(0);  // no menu
    Add<WORD>(0);  // the standard dialog class
    AddText("");
  }

  // Pads to four bytes before each DLGITEMTEMPLATE; the class goes by name, so the dialog manager
  // creates the item from the class registered under kNumEditClassName.
  void AddItem(const char* className, const char* text, DWORD style, short y, WORD id)
  {
    while (bytes_.size() % 4) bytes_.push_back(0);
    Add<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP | style);
    Add<DWORD>(0);
    for (short value : {short{10}, y, short{80}, short{14}}) Add<short>(value);
    Add<WORD>(id);
    AddText(className);
    AddText(text);
    Add<WORD>(0);  // no creation data
  }

  // The pointer lies inside bytes_, so it stays valid only while this object lives and no item is
  // added after it is taken.
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  template <typename T>
  void Add(T value)
  {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    bytes_.insert(bytes_.end(), p, p + sizeof value);
  }
  void AddText(const char* text)
  {
    for (; *text; ++text) Add<WCHAR>(static_cast<WCHAR>(*text));
    Add<WCHAR>(0);
  }

  std::vector<uint8_t> bytes_;
};

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM)
{
  // TRUE only for WM_INITDIALOG, so the dialog manager sets the first focus itself; every other
  // message gets default handling.
  return message == WM_INITDIALOG;
}

TEST_F(NumEditTest, DialogTemplateCreatesTheFieldWithItsTextAndTabSelectsAll)
{
  // A plain edit with id 101 to start from, then the numeric field 102, so the next tab stop after
  // 101 is the numeric field.
  DialogTemplate dialogTemplate(2);
  dialogTemplate.AddItem("EDIT", "", 0, 10, 101);
  dialogTemplate.AddItem(kNumEditClassName, "1234", NES_BORDER, 40, 102);
  HWND dialog = CreateDialogIndirectParam(GetModuleHandle(nullptr), dialogTemplate.Get(),
                                          parent.Window(), QuietDialog, 0);
  ASSERT_NE(dialog, nullptr);
  HWND edit = GetDlgItem(dialog, 102);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(Text(edit), "1234");
  SetFocus(GetDlgItem(dialog, 101));
  // wParam 0 and lParam FALSE move to the next tab stop as the Tab key would; the field's own
  // focus handling selects all four digits.
  SendMessage(dialog, WM_NEXTDLGCTL, 0, FALSE);
  ASSERT_EQ(GetFocus(), edit);
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 4));
  Keys keys({});
  Key(edit, '5');
  EXPECT_EQ(Text(edit), "5");
  DestroyWindow(dialog);
}

TEST_F(NumEditTest, EditMessagesOfThePlatform)
{
  HWND edit = Create("12", NES_ARROWCONTROLS, 120, 30);
  RECT client;
  GetClientRect(edit, &client);
  RECT text{};
  EXPECT_EQ(SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text)), 0);
  EXPECT_EQ(text.left, 0);
  // With a 30-high client the arrows take 30 * 5 / 8 = 18 pixels plus one, so the text rectangle
  // ends at 120 - 19 = 101.
  EXPECT_EQ(text.right, client.right - client.bottom * 5 / 8 - 1) << "left of the arrows";
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  EXPECT_EQ(SendMessage(edit, EM_SETREADONLY, TRUE, 0), 1);
  SetFocus(edit);
  Keys keys({});
  Key(edit, '7');
  Key(edit, VK_DELETE);
  EXPECT_EQ(Text(edit), "12") << "read-only";
  SendMessage(edit, EM_SETREADONLY, FALSE, 0);
  Key(edit, '7');
  EXPECT_EQ(Text(edit), "7");
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 1);
  SendMessage(edit, EM_SETMODIFY, FALSE, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 0);
  // EM_GETLINE reads the buffer's size from its first word, here 8; the count it returns, 1,
  // leaves the terminator out, unlike WM_GETTEXT.
  char line[8] = {};
  *reinterpret_cast<WORD*>(line) = sizeof line;
  EXPECT_EQ(SendMessage(edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line)), 1);
  EXPECT_STREQ(line, "7");
  EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 0, 0), 1);
}

TEST_F(NumEditTest, GetLineTakesItsSizeFromTheBuffersFirstWord)
{
  HWND edit = Create("12345");
  ExpectGetLine(edit, {
                          {10, 0, 5, "12345"},
                          {5, 0, 5, "12345\xAA\xAA\xAA\xAA\xAA"},
                          {3, 0, 3, "123\xAA\xAA\xAA\xAA\xAA\xAA\xAA"},
                          {2, 9, 2, "12\xAA\xAA\xAA\xAA\xAA\xAA\xAA\xAA"},
                          {10, 1000, 5, "12345"},
                      });
  // A first word of 0 asks for nothing: the call returns 0 and leaves the byte after the word as
  // it was.
  char empty[4] = {0, 0, '\x55', '\0'};
  EXPECT_EQ(SendMessage(edit, EM_GETLINE, 4, reinterpret_cast<LPARAM>(empty)), 0)
      << "a size of 0 takes nothing, whatever wParam";
  EXPECT_EQ(empty[2], '\x55');
}

TEST_F(NumEditTest, NumberMessagesReadAndWriteTheClampedValue)
{
  HWND edit = Create("");
  // Without a format, NEM_SETINT takes wParam as a signed 16-bit value: 65535 shows as -1.
  SendMessage(edit, NEM_SETINT, 65535, 0);
  EXPECT_EQ(Text(edit), "-1");
  EXPECT_EQ(static_cast<LONG>(SendMessage(edit, NEM_GETLONG, 0, 0)), -1);
  SendMessage(edit, NEM_SETLONG, 0, -1234567);
  EXPECT_EQ(Text(edit), "-1234567");
  SendMessage(edit, NEM_SETDWORD, 0, 250);
  EXPECT_EQ(Text(edit), "250");
  const double half = 2.5;
  SendMessage(edit, NEM_SETDOUBLE, 0, reinterpret_cast<LPARAM>(&half));
  EXPECT_EQ(Text(edit), "2.5");
  double read = 0;
  SendMessage(edit, NEM_GETDOUBLE, 0, reinterpret_cast<LPARAM>(&read));
  EXPECT_EQ(read, 2.5);
  EXPECT_EQ(SendMessage(edit, NEM_GETINT, 0, 0), 2);

  SetFormat(edit, Format(NEF_FIXED, true, 3, -5.0L, 100.0L));
  NumEditFormat back{};
  SendMessage(edit, NEM_GETFORMAT, 0, reinterpret_cast<LPARAM>(&back));
  EXPECT_EQ(back.format, NEF_FIXED);
  EXPECT_EQ(back.decimals, 3);
  EXPECT_EQ(LoadExtended(back.maximum), 100.0L);
  uint8_t big[10];
  StoreExtended(1e6L, big);
  // 1e6 is held at the maximum, and the setter writes 100 without the three decimals the format's
  // form shows.
  SendMessage(edit, NEM_SETLONGDOUBLE, 0, reinterpret_cast<LPARAM>(big));
  EXPECT_EQ(Text(edit), "100");
  SendMessage(edit, NEM_SETINT, 65535, 0);
  EXPECT_EQ(Text(edit), "100") << "65535 as unsigned is above the maximum";
  SetWindowText(edit, "-99");
  EXPECT_EQ(SendMessage(edit, NEM_GETLONG, 0, 0), -5) << "getters clamp, the text stays";
  EXPECT_EQ(Text(edit), "-99");
  char form[64] = {};
  // NEM_GETVALUETEXT writes the clamped value in the format's form, -5 with three decimals, while
  // the text still reads -99.
  SendMessage(edit, NEM_GETVALUETEXT, 0, reinterpret_cast<LPARAM>(form));
  EXPECT_STREQ(form, "-5.000");
  EXPECT_TRUE(Sent().empty()) << "setters tell nothing";
  SendMessage(edit, EM_LIMITTEXT, 3, 0);
  // A limit of 3 leaves two characters: 999 is held at 100 and cut to "10", and the setter returns
  // -2 with EN_ERRSPACE, the one thing a setter tells.
  EXPECT_EQ(SendMessage(edit, NEM_SETLONG, 0, 999), -2);
  EXPECT_EQ(Text(edit), "10") << "the maximum, cut to the limit";
  EXPECT_EQ(Sent(), (std::vector{Told(edit, EN_ERRSPACE)}));
}

TEST_F(NumEditTest, UpArrowHeldAtTheMaximumRewritesTheTextOnEveryTick)
{
  HWND edit = Create("10", NES_ARROWCONTROLS);
  SetFormat(edit, Format(NEF_GENERAL, true, 0, 0.0L, 10.0L));
  SetFocus(edit);
  RECT client;
  GetClientRect(edit, &client);
  parent.Clear();
  // The press at right - 3, y = 2 hits the upper arrow and steps; timer 1 ends the first delay and
  // steps, timer 2 repeats, and the tick after the release steps nothing. Each step at the maximum
  // still rewrites "10", so three EN_UPDATE and EN_CHANGE pairs.
  SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 3, 2));
  SendMessage(edit, WM_TIMER, 1, 0);
  SendMessage(edit, WM_TIMER, 2, 0);
  SendMessage(edit, WM_LBUTTONUP, 0, MAKELPARAM(client.right - 3, 2));
  SendMessage(edit, WM_TIMER, 2, 0);
  EXPECT_EQ(Text(edit), "10");
  std::vector<Notification> expected;
  for (int i = 0; i < 3; ++i) {
    expected.push_back(Told(edit, EN_UPDATE));
    expected.push_back(Told(edit, EN_CHANGE));
  }
  EXPECT_EQ(Sent(), expected) << "the press, the end of the first delay and one repeat";
}

TEST_F(NumEditTest, ArrowsAndUpDownKeysStepByOne)
{
  HWND edit = Create("5", NES_ARROWCONTROLS);
  RECT client;
  GetClientRect(edit, &client);
  // The bottom right corner is the lower arrow: 5 steps to 4, and the field takes the focus it
  // lacked.
  SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 3, client.bottom - 2));
  SendMessage(edit, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(Text(edit), "4");
  EXPECT_EQ(GetFocus(), edit) << "a press on the arrows takes the focus";
  Keys keys({});
  Key(edit, VK_UP);
  Key(edit, VK_UP);
  EXPECT_EQ(Text(edit), "6");
  SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 3, 2));
  // The press steps to 7; moving off the arrows keeps timers 1 and 2 from stepping.
  SendMessage(edit, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessage(edit, WM_TIMER, 1, 0);
  SendMessage(edit, WM_TIMER, 2, 0);
  EXPECT_EQ(Text(edit), "7") << "off the arrows the repeat steps nothing";
  SendMessage(edit, WM_CANCELMODE, 0, 0);
  SendMessage(edit, WM_TIMER, 2, 0);
  EXPECT_EQ(Text(edit), "7");
}

TEST_F(NumEditTest, ClipboardCutCopyAndPaste)
{
  // Uses the system clipboard, so nothing else may change it between a copy and its paste.
  HWND edit = Create("12345");
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 1, 3);
  // Cutting 1 to 3 of "12345" leaves "145" and puts "23" on the clipboard, which pasting at 3 puts
  // back.
  SendMessage(edit, WM_CUT, 0, 0);
  EXPECT_EQ(Text(edit), "145");
  SendMessage(edit, EM_SETSEL, 3, 3);
  EXPECT_EQ(SendMessage(edit, WM_PASTE, 0, 0), 0);
  EXPECT_EQ(Text(edit), "14523");
  SendMessage(edit, EM_SETSEL, 0, 0);
  SendMessage(edit, WM_COPY, 0, 0);
  SendMessage(edit, EM_SETSEL, 5, 5);
  SendMessage(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(Text(edit), "145231") << "an empty selection copies its one character";
  SendMessage(edit, EM_SETSEL, 0, 2);
  EXPECT_EQ(SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("9x")), 0);
  EXPECT_EQ(Text(edit), "9x5231") << "replaced text is not checked";
}

// Without the focus the formatted kind draws the display form: it looks like
// a normal field holding that text.
TEST_F(NumEditTest, FormattedKindShowsTheDisplayFormWithoutTheFocus)
{
  // Both fields are 150 wide, the second 40 lower by its id; neither takes the focus, so the
  // formatted one draws its display form, -1234567 as (1,234,567).
  HWND formatted = Create("-1234567", NES_FORMATTED, 150, 30, kId);
  SetFormat(formatted, Format(NEF_INTEGER_THOUSANDS_PARENS, false, 0, 0, 0));
  HWND normal = Create("(1,234,567)", 0, 150, 30, kId + 1);
  InvalidateRect(formatted, nullptr, FALSE);
  UpdateWindow(formatted);
  const WindowPixels a(formatted);
  const WindowPixels b(normal);
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << ", " << y;
  EXPECT_EQ(Text(formatted), "-1234567");
}

TEST_F(NumEditTest, LedKindDrawsACellPerCharacter)
{
  HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HWND edit = Create("1-2.5", NES_LEDDISPLAY, 80, 24);
  SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  SetWindowPos(edit, nullptr, 0, 0, 80, 24, SWP_NOMOVE | SWP_NOZORDER);
  SetFocus(edit);
  // The caret at 5 with nothing selected, so no highlight alters the cells compared below.
  SendMessage(edit, EM_SETSEL, -1, 0);
  SendMessage(edit, EM_SETSEL, 5, 5);
  UpdateWindow(edit);
  const vornel::test::BitmapPixels strip(vornel::test::LibraryPicture(903));
  const WindowPixels shown(edit);
  // Index into the picture strip for each of "1-2.5": digits 1, 2 and 5 at cells 0, 1 and 4, the
  // minus at 10, the point at 11.
  const int cells[] = {0, 10, 1, 11, 4};
  // Cells are 12 by 22, centred in the 24-pixel height, (24 - 22) / 2 = 1 from the top, and start
  // one pixel from the left edge.
  const int y = (24 - 22) / 2;
  for (int i = 0; i < 5; ++i)
    for (int py = 0; py < 22; ++py)
      for (int px = 0; px < 12; ++px)
        ASSERT_EQ(shown.At(1 + 12 * i + px, y + py), strip.At(12 * cells[i] + px, py))
            << "cell " << i << " at " << px << ", " << py;
  DestroyWindow(edit);
  DeleteObject(font);
}

TEST_F(NumEditTest, ParentMayDestroyTheFieldWhileToldOfAnEdit)
{
  HWND edit = Create("12");
  SetFocus(edit);
  // The field is destroyed inside the EN_UPDATE it sends for the key, so the key's handling must
  // stop there without touching the field.
  parent.OnNotification([&](const Notification& n) {
    if (n.high == EN_UPDATE)
      DestroyWindow(edit);
  });
  Keys keys({});
  Key(edit, '3');
  EXPECT_FALSE(IsWindow(edit));
}

// Messages in the whole storm: VORNEL_STORM_MESSAGES, or a number small
// enough for every run (the long storm of 200 000 takes about 100 seconds
// under Wine).
int StormMessages()
{
  const char* asked = getenv("VORNEL_STORM_MESSAGES");
  return asked ? atoi(asked) : 20000;
}

// Random messages of every kind a caller may send, against fields of every
// display kind and alignment, with and without arrows, border and
// read-only: no crash, and the text always ends inside its limit.
TEST_F(NumEditTest, StormOfRandomMessages)
{
  const DWORD kinds[] = {NES_NORMAL, NES_FORMATTED, NES_LEDDISPLAY, NES_COUNTERDISPLAY};
  const DWORD alignments[] = {NES_LEFT, NES_CENTER, NES_RIGHT};
  const DWORD extras[] = {0, NES_ARROWCONTROLS | NES_BORDER | NES_AUTOHSCROLL,
                          NES_ARROWCONTROLS | NES_NOHIDESEL | NES_READONLY};
  // 36 fields, 4 kinds by 3 alignments by 3 extras; the + 1 keeps each storm at one message or
  // more, and 20000 gives 556 each, before VORNEL_STORM_SCALE.
  const int perField = StormMessages() / 36 + 1;
  // Each field takes the next seed, so the 36 storms differ and each repeats the same on every
  // run.
  uint32_t seed = 1;
  for (DWORD kind : kinds)
    for (DWORD alignment : alignments)
      for (DWORD extra : extras) {
        HWND edit = Create("-12.5", kind | alignment | extra);
        auto own = [](HWND control, std::mt19937& random) {
          // Static, so the buffers whose addresses go out in lParam are one set shared by every
          // call of the lambda, for all fields.
          static char buffer[80];
          static NumEditFormat format;
          static double real;
          static uint8_t extended[10];
          const LPARAM numbers[] = {0, 1, -1, 65535, 0x7FFFFFFF, static_cast<LPARAM>(random())};
          const LPARAM any = numbers[random() % 6];
          switch (random() % 14) {
            case 0:
              // A random format: code 0 to 11, range flag 0 or 1, decimals 0 to 7, minimum -100 to
              // 99 and maximum -50 to 149, so the minimum may lie above the maximum.
              format = {static_cast<uint16_t>(random() % 12),
                        static_cast<uint16_t>(random() % 2),
                        static_cast<uint16_t>(random() % 8),
                        {},
                        {}};
              StoreExtended(static_cast<long double>(static_cast<int>(random() % 200)) - 100,
                            format.minimum);
              StoreExtended(static_cast<long double>(static_cast<int>(random() % 200)) - 50,
                            format.maximum);
              SendMessage(control, NEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&format));
              break;
            case 1:
              if (random() % 2) {
                SendMessage(control, NEM_GETVALUETEXT, 0, reinterpret_cast<LPARAM>(buffer));
              } else {
                *reinterpret_cast<WORD*>(buffer) = static_cast<WORD>(random() % sizeof buffer);
                SendMessage(control, EM_GETLINE, any, reinterpret_cast<LPARAM>(buffer));
              }
              break;
            case 2:
              // One of the three message numbers that start at NEM_GETINT; the setters below start
              // at NEM_SETINT the same way.
              SendMessage(control, NEM_GETINT + random() % 3, 0, 0);
              break;
            case 3:
              SendMessage(control, NEM_SETINT + random() % 3, any, any);
              break;
            case 4:
              real = static_cast<double>(any) / 7;
              SendMessage(control, random() % 2 ? NEM_SETDOUBLE : NEM_GETDOUBLE, 0,
                          reinterpret_cast<LPARAM>(&real));
              break;
            case 5:
              StoreExtended(static_cast<long double>(any) * 1e10L, extended);
              SendMessage(control, random() % 2 ? NEM_SETLONGDOUBLE : NEM_GETLONGDOUBLE, 0,
                          reinterpret_cast<LPARAM>(extended));
              break;
            case 6:
              SendMessage(control, EM_SETSEL, static_cast<WPARAM>(any), any >> 3);
              break;
            case 7:
              SendMessage(control, EM_LIMITTEXT, random() % 80, 0);
              break;
            case 8: {
              const char* texts[] = {"",      "1",   "-0.5",   "123456789012345678901234567890",
                                     "1e400", "abc", "((1,2))"};
              SendMessage(control, random() % 2 ? WM_SETTEXT : EM_REPLACESEL, 0,
                          reinterpret_cast<LPARAM>(texts[random() % 7]));
              break;
            }
            case 9:
              SendMessage(control, WM_CUT + random() % 4, 0, 0);
              break;
            case 10:
              if (random() % 2)
                SetFocus(control);
              else
                SetFocus(GetParent(control));
              break;
            case 11: {
              const WPARAM keys[] = {'0',     '5',       VK_NUMPAD3, 0xBD,   0xBE,    VK_SUBTRACT,
                                     VK_BACK, VK_DELETE, VK_HOME,    VK_END, VK_LEFT, VK_RIGHT,
                                     VK_UP,   VK_DOWN,   VK_INSERT,  VK_TAB};
              // Shift held one time in three, control one in five, the insert toggle on half the
              // time, all set before the key.
              BYTE state[256] = {};
              state[VK_SHIFT] = random() % 3 == 0 ? 0x80 : 0;
              state[VK_CONTROL] = random() % 5 == 0 ? 0x80 : 0;
              state[VK_INSERT] = random() % 2;
              SetKeyboardState(state);
              SendMessage(control, WM_KEYDOWN, keys[random() % 16], 0);
              break;
            }
            case 12:
              SendMessage(control, EM_SETREADONLY, random() % 4 == 0, 0);
              break;
            default:
              SendMessage(control, random() % 2 ? EM_GETMODIFY : EM_SETMODIFY, random() % 2, 0);
              break;
          }
          char text[300];
          const LRESULT length = SendMessage(control, WM_GETTEXTLENGTH, 0, 0);
          const LRESULT copied =
              SendMessage(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
          // After every message the text must read back whole: the copied count one more than the
          // length, as this field counts the terminator, and no null inside the text.
          ASSERT_EQ(copied, length + 1);
          ASSERT_EQ(strlen(text), static_cast<size_t>(length));
        };
        vornel::test::RunMessageStorm(edit, {seed++, perField, own});
        ASSERT_TRUE(IsWindow(edit));
        DestroyWindow(edit);
      }
  // Clears the key state the storm set, so later tests start with no shift, control or insert left
  // over.
  BYTE cleared[256] = {};
  SetKeyboardState(cleared);
}

// A gallery of fields for a person to look at (with VORNEL_SHOTS set): every
// kind, aligned three ways, with and without arrows, focused and not, and
// disabled.
TEST_F(NumEditTest, GalleryOfKindsAndAlignments)
{
  RecordingParent gallery(560, 420);
  HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  const DWORD kinds[] = {NES_NORMAL, NES_FORMATTED, NES_LEDDISPLAY, NES_COUNTERDISPLAY};
  const DWORD alignments[] = {NES_LEFT, NES_CENTER, NES_RIGHT};
  std::vector<HWND> fields;
  int id = 200;
  for (int k = 0; k < 4; ++k)
    for (int a = 0; a < 3; ++a) {
      // The centred fields go without arrows; all have a border and the fixed format with
      // thousands, parentheses and two decimals.
      const DWORD style = kinds[k] | alignments[a] | NES_BORDER | (a != 1 ? NES_ARROWCONTROLS : 0);
      HWND edit = CreateWindowEx(0, kNumEditClassName, "-1234.5", WS_CHILD | WS_VISIBLE | style,
                                 10 + 180 * a, 10 + 40 * k, 160, 24, gallery.Window(),
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)),
                                 GetModuleHandle(nullptr), nullptr);
      SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
      SetWindowPos(edit, nullptr, 0, 0, 160, 24, SWP_NOMOVE | SWP_NOZORDER);
      const NumEditFormat format = Format(NEF_FIXED_THOUSANDS_PARENS, false, 2, 0, 0);
      SendMessage(edit, NEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&format));
      fields.push_back(edit);
    }
  for (int k = 0; k < 4; ++k) {
    HWND disabled = CreateWindowEx(
        0, kNumEditClassName, "42",
        WS_CHILD | WS_VISIBLE | kinds[k] | NES_ARROWCONTROLS | NES_BORDER, 10 + 130 * k, 200, 120,
        24, gallery.Window(), nullptr, GetModuleHandle(nullptr), nullptr);
    SendMessage(disabled, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    SetWindowPos(disabled, nullptr, 0, 0, 120, 24, SWP_NOMOVE | SWP_NOZORDER);
    EnableWindow(disabled, FALSE);
  }
  for (HWND edit : fields) {
    InvalidateRect(edit, nullptr, FALSE);
    UpdateWindow(edit);
  }
  // fields[7] is k = 2, a = 1: the centred LED field holds the focus in the shot.
  SetFocus(fields[7]);
  UpdateWindow(gallery.Window());
  vornel::test::SaveWindowShot(gallery.Window(), "numedit-gallery");
  // fields[6] is the left LED field and fields[0] the left normal field; the same point must
  // differ between them.
  EXPECT_NE(WindowPixels(fields[6]).At(20, 12), WindowPixels(fields[0]).At(20, 12))
      << "LED and normal fields look different";
  for (HWND edit : fields) DestroyWindow(edit);
  DeleteObject(font);
}

}  // namespace
