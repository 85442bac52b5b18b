/*
 * Gives a control the one class-specific style box the properties dialog shows for it, and reads
 * and writes boxes in a style word through a mask and the value the masked bits hold while
 * checked. Statement kinds decide the box directly. A CONTROL statement decides it from its class
 * name, compared without case, and for buttons from the type in the low four bits. KindForStyle
 * turns the Default box back into the PUSHBUTTON or DEFPUSHBUTTON statement, and the Same
 * functions compare only the fields these dialogs edit.
 */
#include "PropertyStyles.h"

#include <cctype>
#include <string>

namespace {

// A button's type is a number in the low four bits, not separate flags, so the Default box masks
// all four and checks for the value 1.
constexpr uint32_t kButtonTypeMask = 0x0000000F;
constexpr uint32_t kPushButton = 0x0;     // BS_PUSHBUTTON
constexpr uint32_t kDefPushButton = 0x1;  // BS_DEFPUSHBUTTON
// The check box and radio button types, which may have their text at the
// left: BS_CHECKBOX, BS_AUTOCHECKBOX, BS_RADIOBUTTON, BS_3STATE,
// BS_AUTO3STATE and BS_AUTORADIOBUTTON (not BS_GROUPBOX, 7, nor
// BS_USERBUTTON, 8).
constexpr uint32_t kBoxTypes =
    1u << 0x2 | 1u << 0x3 | 1u << 0x4 | 1u << 0x5 | 1u << 0x6 | 1u << 0x9;

// Unchecking Default clears the four type bits to 0, BS_PUSHBUTTON, so whatever type was under the
// mask becomes a plain push button.
constexpr OwnStyleBit kDefaultButton{"De&fault button", {kButtonTypeMask, kDefPushButton}};
constexpr OwnStyleBit kLeftText{"&Left text", {0x00000020, 0x00000020}};    // BS_LEFTTEXT
constexpr OwnStyleBit kNoPrefix{"No &prefix", {0x00000080, 0x00000080}};    // SS_NOPREFIX
constexpr OwnStyleBit kMultiline{"&Multiline", {0x00000004, 0x00000004}};   // ES_MULTILINE
constexpr OwnStyleBit kSortedList{"S&orted", {0x00000002, 0x00000002}};     // LBS_SORT
constexpr OwnStyleBit kSortedCombo{"S&orted", {0x00000100, 0x00000100}};    // CBS_SORT
constexpr OwnStyleBit kVerticalBar{"V&ertical", {0x00000001, 0x00000001}};  // SBS_VERT

// Case-insensitive comparison, so the class keyword "BUTTON" matches "Button".
bool SameText(const std::string& a, const std::string& b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// CONTROL statements of the standard classes have the statements' boxes.
std::optional<OwnStyleBit> OwnStyleOfClass(const std::string& className, uint32_t style)
{
  const uint32_t buttonType = style & kButtonTypeMask;
  if (SameText(className, "Button")) {
    if (buttonType == kPushButton || buttonType == kDefPushButton)
      return kDefaultButton;
    // Bit n of kBoxTypes is set for each check box or radio type n. For example, type 3 tests 1 <<
    // 3 and gets Left text, while type 7 gets no box.
    if (kBoxTypes & (1u << buttonType))
      return kLeftText;
    return std::nullopt;
  }
  if (SameText(className, "Static"))
    return kNoPrefix;
  if (SameText(className, "Edit"))
    return kMultiline;
  if (SameText(className, "ListBox"))
    return kSortedList;
  if (SameText(className, "ComboBox"))
    return kSortedCombo;
  if (SameText(className, "ScrollBar"))
    return kVerticalBar;
  return std::nullopt;
}

bool SameFont(const std::optional<DialogFont>& a, const std::optional<DialogFont>& b)
{
  // Two absent fonts are the same, and one absent with one present differ. Only size and face are
  // compared.
  if (!a || !b)
    return !a && !b;
  return a->points == b->points && a->face == b->face;
}

}  // namespace

bool HasStyleBit(uint32_t style, StyleBit bit)
{
  // True only when all masked bits equal the value. With kPopupBit (mask 0xC0000000, value
  // 0x80000000), a style of 0xC0000000 does not count as popup.
  return (style & bit.mask) == bit.value;
}

uint32_t WithStyleBit(uint32_t style, StyleBit bit, bool on)
{
  // Clearing all masked bits first makes a multi-bit box replace what was there instead of ORing
  // into it. Off leaves the whole group zero.
  return (style & ~bit.mask) | (on ? bit.value : 0);
}

std::optional<OwnStyleBit> OwnStyleOf(const DialogControl& control)
{
  switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
      return kDefaultButton;
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox:
    case ControlKind::RadioButton:
    case ControlKind::AutoRadioButton:
      return kLeftText;
    case ControlKind::LText:
    case ControlKind::CText:
    case ControlKind::RText:
      return kNoPrefix;
    case ControlKind::EditText:
      return kMultiline;
    case ControlKind::ListBox:
      return kSortedList;
    case ControlKind::ComboBox:
      return kSortedCombo;
    case ControlKind::ScrollBar:
      return kVerticalBar;
    case ControlKind::Control:
      return OwnStyleOfClass(control.className, control.style.value);
    case ControlKind::GroupBox:
    case ControlKind::Icon:
      return std::nullopt;
  }
  // Reached only for a kind value outside the listed enumerators.
  return std::nullopt;
}

ControlKind KindForStyle(ControlKind kind, uint32_t style)
{
  if (kind != ControlKind::PushButton && kind != ControlKind::DefPushButton)
    return kind;
  // Only the two push-button kinds can change; a PushButton whose low style bits are 1 becomes
  // DefPushButton.
  return HasStyleBit(style, kDefaultButton.bit) ? ControlKind::DefPushButton
                                                : ControlKind::PushButton;
}

bool SameControlProperties(const DialogControl& a, const DialogControl& b)
{
  // The style's value is compared but its text is not, so a style rewritten with the same bits
  // counts as unchanged here.
  return a.kind == b.kind && a.text == b.text && a.id.text == b.id.text &&
         a.id.value == b.id.value && a.style.value == b.style.value;
}

bool SameDialogProperties(const DialogResource& a, const DialogResource& b)
{
  return a.caption == b.caption && SameFont(a.font, b.font) && a.width == b.width &&
         a.height == b.height && a.style.value == b.style.value;
}
