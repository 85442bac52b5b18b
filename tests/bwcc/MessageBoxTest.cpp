// The kit's message box, driven as a user would: a helper thread waits for
// the box, reads it and presses a button or a key.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Bwcc.h"
#include "DialogUser.h"
#include "TestDialog.h"

namespace bwcc_test {

namespace {

using vornel::test::DialogButtons;
using vornel::test::DialogTexts;
using vornel::test::DialogUser;
using vornel::test::PressDialogButton;
using vornel::test::PressDialogKey;
using vornel::test::TextOf;

// The caption by which the helper finds the box.
constexpr char kCaption[] = "Kit message";
constexpr int kIconId = 20;  // the icon control of the box
constexpr int kTextId = 0xFFFF;

// Shows a box and lets `user` handle it; fails the test when the box never
// showed.
int Ask(HWND owner, const char* text, const char* caption, UINT flags,
        std::function<void(HWND)> user)
{
  // With no caption the helper waits for a box titled "Error", the caption the box takes then; the
  // helper is set up before BwccMessageBox blocks.
  DialogUser helper(caption ? caption : "Error", std::move(user));
  const int answer = BwccMessageBox(owner, text, caption, flags);
  EXPECT_TRUE(helper.Finished()) << "no box appeared";
  return answer;
}

TEST(MessageBoxTest, EachButtonSetShowsItsButtonsAndReturnsThePressedOne)
{
  struct Case {
    const char* flag;
    UINT flags;
    std::vector<int> buttons;
  };
  // Each button of each set is pressed in turn, and the answer must be that button's id; the
  // listed buttons must match what DialogButtons reports for the box.
  const Case cases[] = {
      {"MB_OK", MB_OK, {IDOK}},
      {"MB_OKCANCEL", MB_OKCANCEL, {IDOK, IDCANCEL}},
      {"MB_ABORTRETRYIGNORE", MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
      {"MB_YESNOCANCEL", MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
      {"MB_YESNO", MB_YESNO, {IDYES, IDNO}},
      {"MB_RETRYCANCEL", MB_RETRYCANCEL, {IDRETRY, IDCANCEL}},
  };
  for (const Case& row : cases) {
    for (int pressed : row.buttons) {
      SCOPED_TRACE(std::string(row.flag) + ", pressing " + std::to_string(pressed));
      std::vector<int> shown;
      const int answer = Ask(nullptr, "Which one?", kCaption, row.flags, [&](HWND box) {
        shown = DialogButtons(box);
        PressDialogButton(box, pressed);
      });
      EXPECT_EQ(shown, row.buttons);
      EXPECT_EQ(answer, pressed);
    }
  }
}

TEST(MessageBoxTest, ShowsTheTextAndTheCaptionExactly)
{
  // The text has an '&' and a line break; it must come back unchanged as the box's only text.
  const char text[] = "The file contains unsaved work & more.\nDo you wish to save?";
  std::string caption;
  std::vector<std::string> texts;
  Ask(nullptr, text, "Vornel", MB_OK, [&](HWND box) {
    caption = TextOf(box);
    texts = DialogTexts(box);
    PressDialogButton(box, IDOK);
  });
  EXPECT_EQ(caption, "Vornel");
  EXPECT_EQ(texts, std::vector<std::string>{text});
}

TEST(MessageBoxTest, WithoutACaptionTheCaptionIsError)
{
  std::string caption;
  Ask(nullptr, "Something failed.", nullptr, MB_OK, [&](HWND box) {
    caption = TextOf(box);
    PressDialogButton(box, IDOK);
  });
  EXPECT_EQ(caption, "Error");
}

TEST(MessageBoxTest, IconFollowsTheFlag)
{
  struct Case {
    const char* flag;
    UINT flags;
    COLORREF colour;  // the icon's main colour: at least 200 of its pixels
  };
  const Case cases[] = {
      {"MB_ICONEXCLAMATION", MB_ICONEXCLAMATION, RGB(255, 255, 0)},
      {"MB_ICONQUESTION", MB_ICONQUESTION, RGB(0, 0, 255)},
      {"MB_ICONSTOP", MB_ICONSTOP, RGB(255, 0, 0)},
      {"MB_ICONINFORMATION", MB_ICONINFORMATION, RGB(255, 255, 255)},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.flag);
    int count = -1;
    // The box is repainted with its children before the snapshot; count stays -1 when the box has
    // no icon control, which fails the check below.
    Ask(nullptr, "Look at the icon.", kCaption, row.flags, [&](HWND box) {
      RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
      HWND icon = GetDlgItem(box, kIconId);
      if (icon) {
        RECT area;
        GetClientRect(icon, &area);
        MapWindowPoints(icon, box, reinterpret_cast<POINT*>(&area), 2);
        count = CountColour(Snapshot(box), area, row.colour);
      }
      PressDialogButton(box, IDOK);
    });
    EXPECT_GE(count, 200);
  }

  // The starting value is not null, so the test only passes when the lookup ran and found no icon
  // control.
  HWND icon = reinterpret_cast<HWND>(1);
  Ask(nullptr, "No icon.", kCaption, MB_OK, [&](HWND box) {
    icon = GetDlgItem(box, kIconId);
    PressDialogButton(box, IDOK);
  });
  EXPECT_EQ(icon, nullptr);
}

TEST(MessageBoxTest, EnterAnswersTheDefaultButton)
{
  struct Case {
    const char* flags;
    UINT value;
    int answer;
  };
  // The default button follows the MB_DEFBUTTON flag; asking for a third button in a two-button
  // box leaves the first as default.
  const Case cases[] = {
      {"MB_YESNO", MB_YESNO, IDYES},
      {"MB_YESNO | MB_DEFBUTTON2", MB_YESNO | MB_DEFBUTTON2, IDNO},
      {"MB_YESNOCANCEL | MB_DEFBUTTON3", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {"MB_OKCANCEL | MB_DEFBUTTON3 (no third button)", MB_OKCANCEL | MB_DEFBUTTON3, IDOK},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.flags);
    EXPECT_EQ(Ask(nullptr, "Enter?", kCaption, row.value,
                  [](HWND box) { PressDialogKey(box, VK_RETURN); }),
              row.answer);
  }
}

TEST(MessageBoxTest, EscapeAnswersCancelOrALoneOk)
{
  struct Case {
    const char* flags;
    UINT value;
    int answer;
  };
  // Escape answers IDCANCEL where Cancel exists, and IDOK when OK is the only button.
  for (const Case& row : {Case{"MB_OK", MB_OK, IDOK}, Case{"MB_OKCANCEL", MB_OKCANCEL, IDCANCEL},
                          Case{"MB_YESNOCANCEL", MB_YESNOCANCEL, IDCANCEL}}) {
    SCOPED_TRACE(row.flags);
    EXPECT_EQ(Ask(nullptr, "Escape?", kCaption, row.value,
                  [](HWND box) { PressDialogKey(box, VK_ESCAPE); }),
              row.answer);
  }
}

// The key goes first; had it closed the box, the answer would not be No.
TEST(MessageBoxTest, EscapeDoesNotCloseABoxWithoutCancel)
{
  EXPECT_EQ(Ask(nullptr, "Yes or no?", kCaption, MB_YESNO,
                [](HWND box) {
                  // Escape is pressed first; only if the box is still open can the following press
                  // of No give IDNO.
                  PressDialogKey(box, VK_ESCAPE);
                  PressDialogButton(box, IDNO);
                }),
            IDNO);
}

TEST(MessageBoxTest, OwnerIsDisabledWhileTheBoxShows)
{
  // A visible popup window stands as the owner; it must be disabled while the box is up, be the
  // box's owner, and be enabled again once the box closes.
  HWND owner = CreateWindow("STATIC", "Owner", WS_POPUP | WS_VISIBLE | WS_CAPTION, 10, 10, 200,
                            100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  bool ownerEnabled = true;
  HWND boxOwner = nullptr;
  Ask(owner, "Owned.", kCaption, MB_OK, [&](HWND box) {
    ownerEnabled = IsWindowEnabled(owner) != FALSE;
    boxOwner = GetWindow(box, GW_OWNER);
    PressDialogButton(box, IDOK);
  });
  EXPECT_FALSE(ownerEnabled);
  EXPECT_EQ(boxOwner, owner);
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

TEST(MessageBoxTest, BoxIsCentredOnTheScreen)
{
  RECT box{};
  Ask(nullptr, "Centred.", kCaption, MB_OK, [&](HWND window) {
    GetWindowRect(window, &box);
    PressDialogButton(window, IDOK);
  });
  RECT work;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  // Sums are compared rather than halves to avoid rounding: a work area of 0 to 1024 sums to 1024,
  // as does a box spanning 312 to 712. A difference of at most 2 places the centres at most one
  // pixel apart.
  EXPECT_LE(std::abs((box.left + box.right) - (work.left + work.right)), 2);
  EXPECT_LE(std::abs((box.top + box.bottom) - (work.top + work.bottom)), 2);
}

TEST(MessageBoxTest, LongTextIsBrokenIntoLinesThatFitTheScreen)
{
  std::string text;
  // Forty copies of a 52-character sentence give 2080 characters of text.
  for (int i = 0; i < 40; ++i)
    text += "Sampling rate must be between 4000 Hz and 48000 Hz. ";
  RECT shown{};
  RECT box{};
  Ask(nullptr, text.c_str(), kCaption, MB_OK, [&](HWND window) {
    GetWindowRect(GetDlgItem(window, kTextId), &shown);
    GetWindowRect(window, &box);
    PressDialogButton(window, IDOK);
  });
  RECT work;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  // The text must be at most half the work area wide and over 50 pixels high, so it was wrapped
  // into several lines, while the whole box stays no wider than the work area.
  EXPECT_LE(shown.right - shown.left, (work.right - work.left) / 2);
  EXPECT_GT(shown.bottom - shown.top, 5 * 10);
  EXPECT_LE(box.right - box.left, work.right - work.left);
}

}  // namespace

}  // namespace bwcc_test
