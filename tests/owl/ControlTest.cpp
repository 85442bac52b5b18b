// Control objects created by a window: their classes and styles, the kit's
// variants, transfer through a record, and the controls' own operations.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "OwlFixtures.h"
#include "owl/Controls.h"

namespace {

using owltest::ClassOf;
using owltest::TestApp;

// A window that holds controls, created hidden.
class Holder : public TWindow {
 public:
  // The 300 × 200 size gives the test controls room inside the holder.
  Holder() : TWindow(nullptr, "Holder")
  {
    Attr.W = 300;
    Attr.H = 200;
  }
};

// A control created in code: which window class it makes and which style
// bits it must carry.
struct ClassCase {
  const char* name;
  // Creates the control under the given parent, before the parent's window exists.
  std::function<TControl*(TWindowsObject*)> make;
  const char* windowClass;
  // Example: the edit row masks ES_AUTOHSCROLL | ES_MULTILINE and expects only ES_AUTOHSCROLL, so
  // a single-line edit must scroll horizontally and must not be multiline.
  DWORD style;      // bits that must be set
  DWORD styleMask;  // the bits of the kind compared
};

// The last bool of TButton picks the default button, and that of TScrollBar picks horizontal.
// Because SBS_HORZ is 0, the horizontal row only checks that the SBS_VERT bit is clear.
const ClassCase kClassCases[] = {
    {"push button", [](TWindowsObject* p) { return new TButton(p, 1, "Go", 0, 0, 40, 20, false); },
     "Button", BS_PUSHBUTTON, BS_TYPEMASK},
    {"default button",
     [](TWindowsObject* p) { return new TButton(p, 1, "Go", 0, 0, 40, 20, true); }, "Button",
     BS_DEFPUSHBUTTON, BS_TYPEMASK},
    {"check box", [](TWindowsObject* p) { return new TCheckBox(p, 1, "Check", 0, 0, 40, 20); },
     "Button", BS_AUTOCHECKBOX, BS_TYPEMASK},
    {"radio button",
     [](TWindowsObject* p) { return new TRadioButton(p, 1, "Radio", 0, 0, 40, 20); }, "Button",
     BS_AUTORADIOBUTTON, BS_TYPEMASK},
    {"group box", [](TWindowsObject* p) { return new TGroupBox(p, 1, "Group", 0, 0, 40, 20); },
     "Button", BS_GROUPBOX, BS_TYPEMASK},
    {"static", [](TWindowsObject* p) { return new TStatic(p, 1, "Text", 0, 0, 40, 20, 10); },
     "Static", SS_LEFT, SS_TYPEMASK},
    {"edit", [](TWindowsObject* p) { return new TEdit(p, 1, "", 0, 0, 40, 20, 10, false); }, "Edit",
     ES_AUTOHSCROLL, ES_AUTOHSCROLL | ES_MULTILINE},
    {"multiline edit",
     [](TWindowsObject* p) { return new TEdit(p, 1, "", 0, 0, 40, 20, 10, true); }, "Edit",
     ES_MULTILINE, ES_MULTILINE},
    {"horizontal scroll bar",
     [](TWindowsObject* p) { return new TScrollBar(p, 1, 0, 0, 100, 16, true); }, "ScrollBar",
     SBS_HORZ, SBS_VERT},
    {"vertical scroll bar",
     [](TWindowsObject* p) { return new TScrollBar(p, 1, 0, 0, 16, 100, false); }, "ScrollBar",
     SBS_VERT, SBS_VERT},
    {"drop-down list",
     [](TWindowsObject* p) { return new TComboBox(p, 1, 0, 0, 80, 90, CBS_DROPDOWNLIST, 6); },
     "ComboBox", CBS_DROPDOWNLIST, CBS_SIMPLE | CBS_DROPDOWN | CBS_DROPDOWNLIST},
    {"kit button", [](TWindowsObject* p) { return new TBButton(p, 1, "", 0, 0, 26, 21, true); },
     "BorBtn", BS_DEFPUSHBUTTON, BS_TYPEMASK},
    {"kit check box", [](TWindowsObject* p) { return new TBCheckBox(p, 1, "Check", 0, 0, 40, 20); },
     "BorCheck", BS_AUTOCHECKBOX, BS_TYPEMASK},
    {"kit radio button",
     [](TWindowsObject* p) { return new TBRadioButton(p, 1, "Radio", 0, 0, 40, 20); }, "BorRadio",
     BS_AUTORADIOBUTTON, BS_TYPEMASK},
    {"kit static",
     [](TWindowsObject* p) { return new TBStatic(p, -1, "name", 70, 35, 130, 16, 10); },
     "BorStatic", SS_LEFT, SS_TYPEMASK},
};

// Each control is constructed before holder.Create, so creating the holder creates the child
// windows too. Each row then checks the parent, the class name without regard to case, the style
// bits, WS_CHILD, and that FromHandle maps the handle back to the same object.
TEST(ControlTest, ControlsCreatedInCodeMakeWindowsOfTheirClass)
{
  // Records as a test property whether LoadKit succeeded, so a report shows which controls the kit
  // rows ran against.
  RecordProperty("kit", owltest::LoadKit() ? "BWCC.DLL" : "stand-ins");
  for (const ClassCase& row : kClassCases) {
    SCOPED_TRACE(row.name);
    TestApp app;
    Holder holder;
    TControl* control = row.make(&holder);
    ASSERT_TRUE(holder.Create());

    ASSERT_NE(control->HWindow, nullptr);
    EXPECT_EQ(GetParent(control->HWindow), holder.HWindow);
    EXPECT_STRCASEEQ(ClassOf(control->HWindow).c_str(), row.windowClass);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtr(control->HWindow, GWL_STYLE));
    EXPECT_EQ(style & row.styleMask, row.style);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_EQ(TWindowsObject::FromHandle(control->HWindow), control);
  }
}

// Record of a window holding, in this order, an edit, a kit check box, a
// kit static that takes part, a scroll bar and a combo box.
struct HolderRecord {
  // With text length 5, "abcd" and its terminating zero fill the field exactly.
  char Text[5];         // TEdit, text length 5
  WORD Flag;            // TBCheckBox
  char Caption[3];      // TBStatic with transfer enabled, text length 3
  TScrollBarData Bar;   // TScrollBar
  // Held by pointer: TF_GETDATA fills the pointed-to data and leaves the pointer itself as it was.
  TComboBoxData* List;  // TComboBox
};

// Fields line up with the transferring controls in the order they were created. TF_SETDATA fills
// the controls from the record, and after changes made through the objects, TF_GETDATA writes them
// back.
TEST(ControlTest, TransferFollowsTheRecordLayoutInCreationOrder)
{
  owltest::LoadKit();
  TestApp app;
  Holder holder;
  auto* edit = new TEdit(&holder, 1, "", 0, 0, 60, 20, 5, false);
  auto* flag = new TBCheckBox(&holder, 2, "Flag", 0, 30, 60, 20);
  // Without EnableTransfer this static takes no field, so its text length of 8 does not shift the
  // fields after it.
  new TBStatic(&holder, 3, "not in the record", 0, 0, 10, 10, 8);
  auto* caption = new TBStatic(&holder, 4, "", 0, 60, 60, 20, 3);
  // This call is what makes the static take part and own the Caption field.
  caption->EnableTransfer();
  auto* bar = new TScrollBar(&holder, 5, 0, 90, 100, 16, true);
  auto* list = new TComboBox(&holder, 6, 0, 120, 80, 90, CBS_DROPDOWN, 4);
  ASSERT_TRUE(holder.Create());

  TComboBoxData items;
  items.AddString("one");
  items.AddString("two", true);
  // The bar's data is low −10, high 10, position 5. The second AddString passed true, so "two" is
  // the selected entry and the combo shows index 1.
  HolderRecord record{"abcd", BST_CHECKED, "xy", {-10, 10, 5}, &items};
  holder.TransferBuffer = &record;
  holder.TransferData(TF_SETDATA);

  char text[16];
  edit->GetText(text, sizeof text);
  EXPECT_STREQ(text, "abcd");
  EXPECT_EQ(flag->GetCheck(), BST_CHECKED);
  caption->GetText(text, sizeof text);
  EXPECT_STREQ(text, "xy");
  int low, high;
  bar->GetRange(low, high);
  EXPECT_EQ(low, -10);
  EXPECT_EQ(high, 10);
  EXPECT_EQ(bar->GetPosition(), 5);
  EXPECT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->GetSelIndex(), 1);
  list->GetText(text, sizeof text);
  EXPECT_STREQ(text, "two");

  edit->SetText("wxyz");
  flag->Uncheck();
  caption->SetText("q");
  bar->SetPosition(-3);
  list->AddString("six");
  // "typed" is five characters, but the combo's text length is 4, so only three characters, "typ",
  // can come back.
  list->SetText("typed");
  holder.TransferData(TF_GETDATA);

  EXPECT_STREQ(record.Text, "wxyz");
  EXPECT_EQ(record.Flag, BST_UNCHECKED);
  EXPECT_STREQ(record.Caption, "q");
  EXPECT_EQ(record.Bar.LowValue, -10);
  EXPECT_EQ(record.Bar.HighValue, 10);
  EXPECT_EQ(record.Bar.Position, -3);
  // The pointer is unchanged; only the data it points at is updated.
  EXPECT_EQ(record.List, &items);
  EXPECT_EQ(items.Strings, (std::vector<std::string>{"one", "two", "six"}));
  EXPECT_EQ(items.Selection, "typ") << "the selection keeps at most text length - 1 characters";
}

// Text holds "abcd" with no zero. Guard fills the next four bytes, copying "EFG" with its
// terminator. The edit with text length 4 takes at most three characters, so neither 'd' nor any
// Guard byte may reach it.
TEST(ControlTest, TextFieldWithoutItsZeroIsReadOnlyToItsLength)
{
  TestApp app;
  Holder holder;
  auto* edit = new TEdit(&holder, 1, "", 0, 0, 60, 20, 4, false);
  ASSERT_TRUE(holder.Create());
  struct {
    char Text[4];
    char Guard[4];
  } record;
  std::memcpy(record.Text, "abcd", 4);
  std::memcpy(record.Guard, "EFG", 4);
  holder.TransferBuffer = &record;

  holder.TransferData(TF_SETDATA);

  char text[16];
  edit->GetText(text, sizeof text);
  EXPECT_STREQ(text, "abc");
}

// With text length 6, typing is limited to five characters, so nine WM_CHAR messages leave
// "12345".
TEST(ControlTest, EditAcceptsAtMostTextLengthMinusOneTypedCharacters)
{
  TestApp app;
  Holder holder;
  auto* edit = new TEdit(&holder, 1, "", 0, 0, 60, 20, 6, false);
  ASSERT_TRUE(holder.Create());

  for (char c : std::string("123456789"))
    SendMessage(edit->HWindow, WM_CHAR, static_cast<WPARAM>(c), 1);

  char text[16];
  edit->GetText(text, sizeof text);
  EXPECT_STREQ(text, "12345");
}

TEST(ControlTest, EditReadsOneLine)
{
  TestApp app;
  Holder holder;
  auto* edit = new TEdit(&holder, 1, "first\r\nsecond", 0, 0, 100, 60, 40, true);
  ASSERT_TRUE(holder.Create());

  char line[16];
  EXPECT_EQ(edit->GetLine(line, sizeof line, 1), 6);
  EXPECT_STREQ(line, "second");
  EXPECT_EQ(edit->GetLine(line, 4, 0), 3);
  EXPECT_STREQ(line, "fir");
}

// A control object answers its window's messages before the control does,
// as an edit that lets only digits through.
TEST(ControlTest, ControlObjectSeesItsWindowsMessagesFirst)
{
  class DigitEdit : public TEdit {
   public:
    using TEdit::TEdit;

   protected:
    // Non-digit characters return before the base handler, so the edit window never receives them.
    void HandleMessage(TMessage& msg) override
    {
      if (msg.Message == WM_CHAR && (msg.WParam < '0' || msg.WParam > '9'))
        return;
      TEdit::HandleMessage(msg);
    }
  };
  TestApp app;
  Holder holder;
  auto* edit = new DigitEdit(&holder, 1, "", 0, 0, 60, 20, 10, false);
  ASSERT_TRUE(holder.Create());

  // Each character is sent synchronously through the object's message handling.
  for (char c : std::string("1a2")) SendMessage(edit->HWindow, WM_CHAR, static_cast<WPARAM>(c), 1);

  char text[16];
  edit->GetText(text, sizeof text);
  EXPECT_STREQ(text, "12");
}

// The second Toggle leaves the box checked, so the Uncheck below is tested from the checked state.
TEST(ControlTest, CheckBoxOperations)
{
  TestApp app;
  Holder holder;
  auto* box = new TCheckBox(&holder, 1, "Check", 0, 0, 60, 20);
  ASSERT_TRUE(holder.Create());

  box->Check();
  EXPECT_EQ(box->GetCheck(), BST_CHECKED);
  box->Toggle();
  EXPECT_EQ(box->GetCheck(), BST_UNCHECKED);
  box->Toggle();
  box->Uncheck();
  EXPECT_EQ(box->GetCheck(), BST_UNCHECKED);
}

// Without any set-up the range is 0 to 100. SetPosition clamps out-of-range values: 150 becomes
// 100 and −5 becomes 0.
TEST(ControlTest, ScrollBarStartsWithTheRangeZeroToHundredAndKeepsItsPositionInside)
{
  TestApp app;
  Holder holder;
  auto* bar = new TScrollBar(&holder, 1, 0, 0, 100, 16, true);
  ASSERT_TRUE(holder.Create());

  int low, high;
  bar->GetRange(low, high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 100);
  bar->SetPosition(150);
  EXPECT_EQ(bar->GetPosition(), 100);
  bar->SetPosition(-5);
  EXPECT_EQ(bar->GetPosition(), 0);
}

// A text length of 61 leaves room for each entry name.
TEST(ControlTest, ComboBoxListOperations)
{
  TestApp app;
  Holder holder;
  auto* list = new TComboBox(&holder, 1, 0, 0, 120, 100, CBS_DROPDOWNLIST, 61);
  ASSERT_TRUE(holder.Create());

  for (const char* name : {"Wave Mapper", "Speaker", "Speaker Two"}) list->AddString(name);
  EXPECT_EQ(list->GetCount(), 3);
  EXPECT_EQ(list->GetString(2), "Speaker Two");
  // With −1 the search covers the whole list. "Speaker" matches index 1 before "Speaker Two" at
  // index 2.
  EXPECT_EQ(list->SetSelString("Speaker", -1), 1) << "the first entry with the prefix";
  EXPECT_EQ(list->GetSelIndex(), 1);
  list->SetSelIndex(0);
  EXPECT_EQ(list->GetSelIndex(), 0);
  list->ClearList();
  EXPECT_EQ(list->GetCount(), 0);
  // Once the list is empty, GetString for any index gives an empty string.
  EXPECT_EQ(list->GetString(0), "");
}

}  // namespace
