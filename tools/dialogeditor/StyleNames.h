// The names and default styles of the statements of a dialog: the style
// each control statement gives when none is written, the bits a written
// style starts from, the class each statement makes, and the names the
// platform's headers and ZeltccStyles.h give to style bits and ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "DialogModel.h"

// The window style a statement gives its control when the statement writes
// no style.
uint32_t DefaultControlStyle(ControlKind kind);

// The style a statement's written style expression starts from: the bits
// it adds or takes away (NOT) are applied to this value.
uint32_t WrittenStyleBase(ControlKind kind);

// The window class a standard statement makes ("Button", "Static", "Edit",
// "ListBox", "ComboBox", "ScrollBar"); empty for CONTROL.
std::string StandardClassName(ControlKind kind);

// The statement's keyword ("PUSHBUTTON", ...), and the kind a keyword names.
const char* ControlKeyword(ControlKind kind);
std::optional<ControlKind> ControlKindOf(const std::string& keyword);

// Whether the statement is written with a text ("LTEXT" yes, "EDITTEXT" no).
bool ControlHasText(ControlKind kind);

// A dialog's style when the script has no STYLE statement (WS_POPUP |
// WS_BORDER | WS_SYSMENU), and the bits CAPTION and FONT add to the style.
constexpr uint32_t kDefaultDialogStyle = 0x80880000;
constexpr uint32_t kCaptionStyle = 0x00C00000;  // WS_CAPTION
constexpr uint32_t kSetFontStyle = 0x00000040;  // DS_SETFONT

// The value of a name the platform's headers or ZeltccStyles.h define for
// a resource script (style bits, ids), if it is one.
std::optional<uint32_t> KnownNameValue(const std::string& name);

// The headers whose names a written style uses, so that a script writing
// it includes them.
struct HeadersUsed {
  bool windows = false;       // <windows.h>
  bool zeltccStyles = false;  // "ZeltccStyles.h"
};

// A style written anew: the bits of `value` that `base` lacks by name, and
// "NOT name" for the bits of `base` that `value` lacks. `className` chooses
// the names of the class's own low 16 bits (a standard class or one of the
// library's); bits without a name are written in hex. "0" when there is
// nothing to write. `headers` collects where the names come from.
std::string StyleText(uint32_t value, uint32_t base, const std::string& className, bool dialog,
                      HeadersUsed& headers);
