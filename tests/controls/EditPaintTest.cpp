// The painting of the numeric, date and time edits: a field painted in narrow
// strips shows exactly what it shows painted whole, a field as wide as a
// window may be shows what a narrow one shows of its start, and such wide
// fields come through a storm of messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "DateEdit.h"
#include "MessageStorm.h"
#include "NumEdit.h"
#include "RecordingParent.h"
#include "TimeEdit.h"
#include "WindowPixels.h"
#include "WindowShot.h"
#include "Zeltcc.h"

namespace {

using vornel::test::RecordingParent;
using vornel::test::WindowPixels;

constexpr int kId = 500;
// The widest a window may be.
constexpr int kWidestWindow = 32767;
// A colour no field paints, laid over a field before it repaints in strips.
constexpr COLORREF kMarker = RGB(0xFF, 0x00, 0xFF);

struct FieldKind {
  const char* name;
  const char* className;
  DWORD style;
};

const FieldKind kFields[] = {
    {"number, LED, centred, arrows", kNumEditClassName,
     NES_LEDDISPLAY | NES_CENTER | NES_ARROWCONTROLS | NES_BORDER},
    {"number, LED, right, selection kept", kNumEditClassName,
     NES_LEDDISPLAY | NES_RIGHT | NES_NOHIDESEL},
    {"number, counter, centred, arrows", kNumEditClassName,
     NES_COUNTERDISPLAY | NES_CENTER | NES_ARROWCONTROLS},
    {"number, counter, selection kept", kNumEditClassName, NES_COUNTERDISPLAY | NES_NOHIDESEL},
    {"number, normal, right", kNumEditClassName, NES_RIGHT | NES_BORDER},
    {"date, LED, button", kDateEditClassName, DES_LEDDISPLAY | DES_CALENDARCONTROL},
    {"date, counter", kDateEditClassName, DES_COUNTERDISPLAY | DES_NOHIDESEL},
    {"time, LED", kTimeEditClassName, TES_LEDDISPLAY | TES_BORDER},
    {"time, counter", kTimeEditClassName, TES_COUNTERDISPLAY | TES_NOHIDESEL},
};

class EditPaintTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(GETZELTVERSION(), 0x0100); }
  void TearDown() override { DeleteObject(font); }

  // A field with a 16-pixel font (24 pixels high), a number, a date or a time
  // of its own (not today's), and part of it selected.
  HWND Create(const FieldKind& kind, int width)
  {
    HWND field = parent.CreateChild(kind.className, kind.style, kId, 10, 10, width, 30);
    EXPECT_NE(field, nullptr) << kind.name;
    SendMessage(field, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (lstrcmp(kind.className, kNumEditClassName) == 0) {
      SetWindowText(field, "-1234.5");
    } else if (lstrcmp(kind.className, kDateEditClassName) == 0) {
      DateEditFormat date{0, 1, 1993, 12, 31, 0};
      SendMessage(field, DEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&date));
    } else {
      uint16_t time[3] = {12, 34, 56};
      SendMessage(field, TEM_SETTIME, 0, reinterpret_cast<LPARAM>(time));
    }
    SendMessage(field, EM_SETSEL, 0, MAKELPARAM(1, 4));
    UpdateWindow(field);
    return field;
  }

  static int Differences(const WindowPixels& a, const WindowPixels& b, int width, int height)
  {
    int differences = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) differences += a.At(x, y) != b.At(x, y);
    return differences;
  }

  RecordingParent parent{600, 120};
  HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
};

// Strips of a few pixels, each painted on its own over a marker colour,
// make up the same picture as one painting of the whole field.
TEST_F(EditPaintTest, PaintedInStripsAsWhole)
{
  int shot = 0;
  for (const FieldKind& kind : kFields) {
    HWND field = Create(kind, 190);
    InvalidateRect(field, nullptr, FALSE);
    UpdateWindow(field);
    const WindowPixels whole(field);
    const std::string name = "edit-paint-" + std::to_string(shot++);
    vornel::test::SaveWindowShot(field, name.c_str());
    RECT client;
    GetClientRect(field, &client);
    HDC dc = GetDC(field);
    HBRUSH marker = CreateSolidBrush(kMarker);
    FillRect(dc, &client, marker);
    DeleteObject(marker);
    ReleaseDC(field, dc);
    for (int x = 0; x < client.right; x += 5) {
      const RECT strip{x, 0, x + 5, client.bottom};
      InvalidateRect(field, &strip, FALSE);
      UpdateWindow(field);
    }
    const WindowPixels strips(field);
    EXPECT_EQ(Differences(whole, strips, client.right, client.bottom), 0)
        << kind.name << ": pixels that differ";
    DestroyWindow(field);
  }
}

// Without arrows and aligned left, a numeric field (the date and time edits
// keep one width) as wide as a window may
// be shows at its start what a narrow field shows: its visible part is
// painted as before.
TEST_F(EditPaintTest, WideFieldShowsWhatANarrowOneShows)
{
  const FieldKind kinds[] = {
      {"number, LED", kNumEditClassName, NES_LEDDISPLAY | NES_NOHIDESEL},
      {"number, counter", kNumEditClassName, NES_COUNTERDISPLAY | NES_NOHIDESEL},
      {"number, normal", kNumEditClassName, NES_BORDER | NES_NOHIDESEL},
      {"number, formatted", kNumEditClassName, NES_FORMATTED},
  };
  constexpr int kCompared = 300;  // pixels from the left, inside the parent
  for (const FieldKind& kind : kinds) {
    HWND narrow = Create(kind, 400);
    const WindowPixels narrowPixels(narrow);
    DestroyWindow(narrow);
    HWND wide = Create(kind, kWidestWindow);
    RECT client;
    GetClientRect(wide, &client);
    EXPECT_GT(client.right, kWidestWindow - 100) << kind.name;
    InvalidateRect(wide, nullptr, FALSE);
    UpdateWindow(wide);
    const WindowPixels widePixels(wide);
    EXPECT_EQ(Differences(narrowPixels, widePixels, kCompared, client.bottom), 0)
        << kind.name << ": pixels that differ";
    DestroyWindow(wide);
  }
}

// Numeric fields of every kind made as wide as a window may be, again and
// again, among the storm's messages: each step comes back (the storm's watchdog
// names any that takes long).
TEST_F(EditPaintTest, WideFieldsComeThroughAStorm)
{
  auto own = [](HWND control, std::mt19937& random) {
    static char buffer[64];
    static const char* const texts[] = {"", "8", "-1234567890", "12-31-1999", "23:59:59"};
    switch (random() % 6) {
      case 0:
      case 1: {
        RECT place;
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
        MoveWindow(control, place.left, place.top, kWidestWindow - static_cast<int>(random() % 64),
                   30, TRUE);
        break;
      }
      case 2:
        SendMessage(control, EM_SETSEL, random() % 12, random() % 12);
        break;
      case 3:
        SendMessage(control, EM_LIMITTEXT, random() % sizeof buffer, 0);
        break;
      case 4:
        SendMessage(control, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(texts[random() % 5]));
        break;
      default:
        SendMessage(control, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
        break;
    }
  };
  uint32_t seed = 70;
  for (const FieldKind& kind : kFields) {
    if (lstrcmp(kind.className, kNumEditClassName) != 0)
      continue;
    HWND field = Create(kind, kWidestWindow);
    vornel::test::RunMessageStorm(field, {seed++, 300, own});
    EXPECT_TRUE(IsWindow(field)) << kind.name;
    DestroyWindow(field);
  }
  BYTE cleared[256] = {};
  SetKeyboardState(cleared);
}

}  // namespace
