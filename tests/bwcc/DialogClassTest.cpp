// The "BorDlg" dialog class: any letter case names it, its background is the
// grey pattern, platform static texts lie transparently on it, and the
// dialog manager's keyboard navigation works.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "TestDialog.h"
#include "TestIds.h"

namespace bwcc_test {

namespace {

std::string ClassOf(HWND window)
{
  char name[64] = "";
  GetClassName(window, name, sizeof name);
  return name;
}

TEST(DialogClassTest, TemplatesNameTheClassInAnyLetterCase)
{
  struct Case {
    int templateId;
    const char* nameInTemplate;
  };
  // The three templates spell the class in lower, upper and mixed case; each window must report
  // the class as "BorDlg".
  for (const Case& row : {Case{IDD_EVERYTHING, "bordlg"}, Case{IDD_UPPER_CASE, "BORDLG"},
                          Case{IDD_MIXED_CASE, "BorDlg"}}) {
    SCOPED_TRACE(row.nameInTemplate);
    TestDialog dialog(row.templateId);
    ASSERT_NE(dialog.Window(), nullptr);
    EXPECT_EQ(ClassOf(dialog.Window()), "BorDlg");
  }
}

TEST(DialogClassTest, BackgroundIsTheGreyPattern)
{
  TestDialog dialog(IDD_UPPER_CASE);
  RECT client;
  GetClientRect(dialog.Window(), &client);
  const RECT text = dialog.ItemRect(IDC_PLATFORM_TEXT);
  const Snapshot shown = dialog.Take();
  // Every pixel from the text's bottom edge to the client area's bottom must equal PatternAt at
  // that point, so the pattern is aligned to the client area's origin.
  for (int y = text.bottom; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x)
      ASSERT_EQ(shown.At(x, y), PatternAt(x, y)) << "at " << x << ", " << y;
  }
}

// Every pixel of the text's area is ink or the pattern, running on from the
// dialog's own.
TEST(DialogClassTest, PlatformStaticTextLiesTransparentlyOnThePattern)
{
  TestDialog dialog(IDD_UPPER_CASE);
  const RECT text = dialog.ItemRect(IDC_PLATFORM_TEXT);
  const Snapshot shown = dialog.Take();
  int inkPixels = 0;
  for (int y = text.top; y < text.bottom; ++y) {
    for (int x = text.left; x < text.right; ++x) {
      const COLORREF pixel = shown.At(x, y);
      // Inside the text's rectangle a pixel is either black ink or the dialog's pattern at that
      // point; at least one ink pixel must exist, so the text was drawn at all.
      if (pixel == kBlack)
        ++inkPixels;
      else
        ASSERT_EQ(pixel, PatternAt(x, y)) << "at " << x << ", " << y;
    }
  }
  EXPECT_GT(inkPixels, 0);
}

INT_PTR CALLBACK WhiteStaticsProc(HWND, UINT message, WPARAM, LPARAM)
{
  // Returning a brush for WM_CTLCOLORSTATIC colours the static texts; every other message except
  // WM_INITDIALOG returns FALSE.
  if (message == WM_CTLCOLORSTATIC)
    return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
  return message == WM_INITDIALOG;
}

TEST(DialogClassTest, DialogProcedureMayColourItsControls)
{
  HWND dialog = CreateDialog(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDD_MIXED_CASE), nullptr,
                             WhiteStaticsProc);
  ASSERT_NE(dialog, nullptr);
  // The redraw erases and paints the dialog and all its children before the pixel is read; the
  // text's bottom-right pixel must then be kHighlight, the colour of the white brush the procedure
  // returned, rather than the pattern.
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  HWND text = GetDlgItem(dialog, IDC_PLATFORM_TEXT);
  RECT rect;
  GetClientRect(text, &rect);
  HDC dc = GetDC(text);
  EXPECT_EQ(GetPixel(dc, rect.right - 1, rect.bottom - 1), kHighlight);
  ReleaseDC(text, dc);
  DestroyWindow(dialog);
}

TEST(DialogClassTest, TabMovesTheFocusToTheNextTabStop)
{
  TestDialog dialog(IDD_EVERYTHING);
  // Tab from OK must land on Cancel, the next tab stop in the dialog.
  dialog.Focus(IDOK);
  dialog.PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), dialog.Item(IDCANCEL));
}

}  // namespace

}  // namespace bwcc_test
