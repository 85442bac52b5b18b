// The templates of the About, splash, new file and save changes dialogs: the
// dialog's class, caption, font and place, and every control with its
// class, id, text, place and the style bits that matter.
#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "EditorModule.h"

namespace vornel::test {

std::ostream& operator<<(std::ostream& out, const DialogBox& box)
{
  return out << "(" << box.x << ", " << box.y << ", " << box.cx << " x " << box.cy << ")";
}

}  // namespace vornel::test

namespace {

using vornel::test::DialogBox;
using vornel::test::DialogItem;
using vornel::test::DialogTemplate;
using vornel::test::EditorModule;
using vornel::test::ReadDialogTemplate;

// The kit's bevelled shapes (the low four bits of a "BorShade" style).
constexpr DWORD kShadeGroup = 0x1;
constexpr DWORD kShadeLine = 0x2;
constexpr DWORD kKindMask = 0xF;
constexpr int kNoId = -1;

struct ExpectedItem {
  const char* className;
  int id;
  const char* text;
  DialogBox box;
  DWORD kind;       // the low four bits of the style: button or shade kind
  DWORD required;   // style bits that must be set
  DWORD forbidden;  // style bits that must be clear
};

// Window class names are case-insensitive; resource compilers may store them
// in capitals.
bool SameClass(const std::string& a, const char* b)
{
  return lstrcmpiA(a.c_str(), b) == 0;
}

void ExpectItem(const DialogItem& item, const ExpectedItem& expected)
{
  EXPECT_PRED2(SameClass, item.className, expected.className);
  EXPECT_EQ(item.id, expected.id);
  EXPECT_EQ(item.text, expected.text);
  EXPECT_EQ(item.box, expected.box);
  EXPECT_EQ(item.style & kKindMask, expected.kind);
  EXPECT_EQ(item.style & expected.required, expected.required);
  EXPECT_EQ(item.style & expected.forbidden, 0u);
  EXPECT_TRUE(item.style & WS_CHILD);
}

// Every item of the dialog, in order.
template <size_t N>
void ExpectItems(const DialogTemplate& dialog, const ExpectedItem (&items)[N])
{
  ASSERT_EQ(dialog.items.size(), N);
  for (size_t i = 0; i < N; ++i) {
    SCOPED_TRACE("item " + std::to_string(i) + " " + items[i].text);
    ExpectItem(dialog.items[i], items[i]);
  }
}

// A modal dialog of the kit with a caption, in 8-point "Helv".
void ExpectModalDialog(const DialogTemplate& dialog, const char* caption, const DialogBox& box)
{
  EXPECT_PRED2(SameClass, dialog.className, "bordlg");
  EXPECT_EQ(dialog.caption, caption);
  EXPECT_EQ(dialog.fontSize, 8);
  EXPECT_EQ(dialog.fontName, "Helv");
  EXPECT_EQ(dialog.box, box);
  const DWORD frame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  EXPECT_EQ(dialog.style & frame, frame);
}

DialogTemplate Read(int id)
{
  const auto dialog = ReadDialogTemplate(EditorModule(), id);
  if (!dialog) {
    ADD_FAILURE() << "dialog " << id << " missing or unreadable";
    return {};
  }
  return *dialog;
}

// The logo, the name and version, the line and OK are fixed; the texts in
// between are ours.
TEST(DialogTemplateTest, AboutHoldsLogoNameLineAndOk)
{
  const DialogTemplate dialog = Read(101);
  ExpectModalDialog(dialog, "About Vornel", {20, 35, 227, 188});

  const ExpectedItem items[] = {
      {"BorShade", 105, "", {5, 4, 88, 56}, kShadeGroup, WS_VISIBLE, 0},
      {"BorBtn", 102, "", {17, 10, 60, 42}, BS_PUSHBUTTON, WS_VISIBLE, 0},
      {"BorShade", 104, "", {97, 4, 124, 56}, kShadeGroup, WS_VISIBLE, 0},
      {"Static", kNoId, "Vornel V1.1D", {101, 12, 116, 8}, SS_CENTER, WS_VISIBLE, 0},
      {"Static", kNoId, "A sound editor for Windows", {10, 66, 207, 8}, SS_CENTER, WS_VISIBLE, 0},
      {"Static",
       kNoId,
       "Records, plays and edits 8-bit mono sound",
       {10, 78, 207, 8},
       SS_CENTER,
       WS_VISIBLE,
       0},
      {"Static",
       kNoId,
       "in WAV and VOC files, with effects and tools.",
       {10, 88, 207, 8},
       SS_CENTER,
       WS_VISIBLE,
       0},
      {"Static", kNoId, "F1 opens the help index.", {10, 104, 207, 8}, SS_CENTER, WS_VISIBLE, 0},
      {"Static", 106, "", {10, 122, 207, 8}, SS_CENTER, WS_VISIBLE, 0},
      {"BorShade", 102, "", {0, 140, 230, 5}, kShadeLine, WS_VISIBLE, 0},
      {"BorBtn", IDOK, "", {97, 152, 32, 20}, BS_DEFPUSHBUTTON, WS_VISIBLE | WS_TABSTOP, 0},
  };
  ExpectItems(dialog, items);
}

TEST(DialogTemplateTest, SplashIsABorderedPopupWithTheGroupedPicture)
{
  const DialogTemplate splash = Read(103);
  EXPECT_PRED2(SameClass, splash.className, "bordlg");
  EXPECT_EQ(splash.caption, "");
  EXPECT_EQ(splash.box, (DialogBox{68, 40, 133, 152}));
  EXPECT_EQ(splash.style & (WS_POPUP | WS_VISIBLE | WS_BORDER),
            static_cast<DWORD>(WS_POPUP | WS_VISIBLE | WS_BORDER));
  EXPECT_EQ(splash.style & WS_DLGFRAME, 0u) << "no caption";

  const ExpectedItem items[] = {
      {"BorShade", 101, "", {6, 16, 120, 118}, kShadeGroup, WS_VISIBLE, 0},
      {"BorBtn", 503, "", {10, 20, 112, 112}, BS_PUSHBUTTON, WS_VISIBLE, 0},
  };
  ASSERT_EQ(splash.items.size(), std::size(items));
  for (size_t i = 0; i < std::size(items); ++i) {
    SCOPED_TRACE("item " + std::to_string(i));
    ExpectItem(splash.items[i], items[i]);
  }
}

TEST(DialogTemplateTest, NewFileFormatHoldsItsControlsInOrder)
{
  const DialogTemplate dialog = Read(104);
  ExpectModalDialog(dialog, "New File - Set Format", {18, 52, 203, 107});

  const ExpectedItem items[] = {
      {"BorBtn", IDOK, "OK", {40, 72, 36, 24}, BS_DEFPUSHBUTTON, WS_VISIBLE, 0},
      {"BorBtn", IDCANCEL, "CANCEL", {126, 72, 36, 24}, BS_PUSHBUTTON, WS_VISIBLE, 0},
      {"BorRadio", 104, "8 Bit", {17, 23, 32, 10}, BS_AUTORADIOBUTTON, WS_GROUP, WS_DISABLED},
      {"BorRadio", 106, "Mono", {77, 23, 32, 10}, BS_AUTORADIOBUTTON, WS_GROUP, WS_DISABLED},
      {"ComboBox", 108, "", {144, 27, 41, 50}, CBS_DROPDOWNLIST, WS_VSCROLL | WS_GROUP, 0},
      {"BorShade", 101, "", {12, 20, 44, 28}, kShadeGroup, WS_VISIBLE, 0},
      {"BorShade", 102, "", {72, 20, 49, 28}, kShadeGroup, WS_VISIBLE, 0},
      {"BorShade", 103, "", {138, 20, 52, 28}, kShadeGroup, WS_VISIBLE, 0},
      {"BorRadio", 105, "16 Bit", {17, 34, 32, 10}, BS_AUTORADIOBUTTON, WS_DISABLED, 0},
      {"BorRadio", 107, "Stereo", {77, 35, 32, 10}, BS_AUTORADIOBUTTON, WS_DISABLED, 0},
      {"Static", kNoId, " Sampling Rate", {138, 12, 52, 8}, SS_LEFT, WS_VISIBLE, 0},
      {"Static", kNoId, " Channels", {72, 12, 48, 8}, SS_LEFT, WS_VISIBLE, 0},
      {"Static", kNoId, " Resolution", {12, 12, 44, 8}, SS_LEFT, WS_VISIBLE, 0},
      {"BorShade", 109, "", {0, 60, 204, 1}, kShadeLine, WS_VISIBLE, 0},
  };
  ExpectItems(dialog, items);
}

// Its layout is ours; what it must hold is fixed: the group, the picture,
// the three texts and the three answer buttons with their unseen texts.
TEST(DialogTemplateTest, SaveChangesHoldsPictureTextsAndAnswers)
{
  const DialogTemplate dialog = Read(110);
  EXPECT_PRED2(SameClass, dialog.className, "bordlg");
  EXPECT_EQ(dialog.caption, "Vornel");
  const DWORD frame = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  EXPECT_EQ(dialog.style & frame, frame);

  struct Wanted {
    const char* className;
    int id;
    const char* text;
  };
  const Wanted wanted[] = {
      {"BorShade", kNoId, ""},
      {"BorBtn", 504, ""},
      {"Static", kNoId, "The File:"},
      {"Static", kNoId, "Contains unsaved work."},
      {"Static", kNoId, "Do you wish to Save?"},
      {"BorBtn", IDYES, "Button"},
      {"BorBtn", IDNO, "Button"},
      {"BorBtn", IDCANCEL, "Save As"},
  };
  EXPECT_EQ(dialog.items.size(), std::size(wanted));
  for (const Wanted& control : wanted) {
    SCOPED_TRACE(std::string(control.className) + " " + std::to_string(control.id) + " " +
                 control.text);
    int found = 0;
    for (const DialogItem& item : dialog.items) {
      if (SameClass(item.className, control.className) && item.id == control.id &&
          item.text == control.text)
        ++found;
    }
    EXPECT_EQ(found, 1);
  }
}

}  // namespace
