// What the properties dialogs make of style words: the box a control's
// class has of its own, boxes that stand for several bits, and the push
// button statement that follows the Default box.
#include <gtest/gtest.h>

#include <string>

#include "PropertyStyles.h"

namespace {

// Sets only the kind, class name and style, leaving every other field at its default, so the rows
// below differ in nothing else.
DialogControl Control(ControlKind kind, const std::string& className, uint32_t style)
{
  DialogControl control;
  control.kind = kind;
  control.className = className;
  control.style.value = style;
  return control;
}

TEST(PropertyStylesTest, EachClassHasTheBoxOfItsOwnBit)
{
  // One case: the control, the label its own box must have, and the bit that box stands for. The
  // bit is compared only when the label is not null.
  struct Row {
    const char* name;
    DialogControl control;
    const char* label;  // nullptr: no box of its own
    StyleBit bit;
  };
  using K = ControlKind;
  // The CONTROL rows show the box follows the class and the style's low bits. Class "bUtToN"
  // matches Button whatever its case. Style 0x50010009 gets Left text like AUTOCHECKBOX,
  // 0x50000007 gets no box like GROUPBOX, and class "Dial" gets none.
  const Row rows[] = {
      {"PUSHBUTTON", Control(K::PushButton, "", 0x50010000), "De&fault button", {0xF, 0x1}},
      {"DEFPUSHBUTTON", Control(K::DefPushButton, "", 0x50010001), "De&fault button", {0xF, 0x1}},
      {"AUTOCHECKBOX", Control(K::AutoCheckBox, "", 0x50010003), "&Left text", {0x20, 0x20}},
      {"LTEXT", Control(K::LText, "", 0x50020000), "No &prefix", {0x80, 0x80}},
      {"EDITTEXT", Control(K::EditText, "", 0x50810080), "&Multiline", {0x4, 0x4}},
      {"LISTBOX", Control(K::ListBox, "", 0x50800001), "S&orted", {0x2, 0x2}},
      {"COMBOBOX", Control(K::ComboBox, "", 0x50010003), "S&orted", {0x100, 0x100}},
      {"SCROLLBAR", Control(K::ScrollBar, "", 0x50000000), "V&ertical", {0x1, 0x1}},
      {"GROUPBOX", Control(K::GroupBox, "", 0x50000007), nullptr, {}},
      {"ICON", Control(K::Icon, "", 0x50000003), nullptr, {}},
      {"CONTROL button, any case",
       Control(K::Control, "bUtToN", 0x50010001),
       "De&fault button",
       {0xF, 0x1}},
      {"CONTROL radio button",
       Control(K::Control, "Button", 0x50010009),
       "&Left text",
       {0x20, 0x20}},
      {"CONTROL group box", Control(K::Control, "Button", 0x50000007), nullptr, {}},
      {"CONTROL edit", Control(K::Control, "Edit", 0x50810000), "&Multiline", {0x4, 0x4}},
      {"CONTROL combo box", Control(K::Control, "ComboBox", 0x50010003), "S&orted", {0x100, 0x100}},
      {"CONTROL of another class", Control(K::Control, "Dial", 0x50000000), nullptr, {}},
  };
  for (const Row& row : rows) {
    const auto own = OwnStyleOf(row.control);
    // ASSERT stops at the first row where only one side has a box, so the label and bit below are
    // read only when both have one.
    ASSERT_EQ(own.has_value(), row.label != nullptr) << row.name;
    if (!own)
      continue;
    EXPECT_STREQ(own->label, row.label) << row.name;
    EXPECT_EQ(own->bit.mask, row.bit.mask) << row.name;
    EXPECT_EQ(own->bit.value, row.bit.value) << row.name;
  }
}

TEST(PropertyStylesTest, ABoxSetsAndClearsAllTheBitsItStandsFor)
{
  struct Row {
    const char* name;
    uint32_t style;
    StyleBit bit;
    bool on;
    bool had;  // whether the style had the bits before
    uint32_t result;
  };
  // The caption rows show HasStyleBit needs every bit of the mask. 0x80800000 has only 0x00800000
  // of the 0x00C00000 that caption clears, so it counts as without, and turning caption on gives
  // 0x80C00000. The child row clears 0x80000000 and sets 0x40000000, turning 0x90C80000 into
  // 0x50C80000.
  const Row rows[] = {
      {"caption on from a border alone", 0x80800000, kCaptionBit, true, false, 0x80C00000},
      {"caption off", 0x80C80000, kCaptionBit, false, true, 0x80080000},
      {"child instead of popup", 0x90C80000, kChildBit, true, false, 0x50C80000},
      {"default button on", 0x50010000, {0xF, 0x1}, true, false, 0x50010001},
      {"default button off", 0x50010001, {0xF, 0x1}, false, true, 0x50010000},
      {"visible off", 0x50010000, kVisibleBit, false, true, 0x40010000},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(HasStyleBit(row.style, row.bit), row.had) << row.name;
    EXPECT_EQ(WithStyleBit(row.style, row.bit, row.on), row.result) << row.name;
  }
}

TEST(PropertyStylesTest, PushButtonStatementsFollowTheDefaultBit)
{
  using K = ControlKind;
  // The Default box's bit 0x1 in the style decides between PUSHBUTTON and DEFPUSHBUTTON, in either
  // direction; kinds other than these two come back as given.
  EXPECT_EQ(KindForStyle(K::PushButton, 0x50010001), K::DefPushButton);
  EXPECT_EQ(KindForStyle(K::DefPushButton, 0x50010000), K::PushButton);
  EXPECT_EQ(KindForStyle(K::PushButton, 0x50010000), K::PushButton);
  EXPECT_EQ(KindForStyle(K::CheckBox, 0x50010001), K::CheckBox) << "other kinds stay";
  EXPECT_EQ(KindForStyle(K::Control, 0x50010001), K::Control) << "other kinds stay";
}

}  // namespace
