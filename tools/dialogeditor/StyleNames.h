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

// The statement's keyword ("PUSHBUTTON", ...), and the kind a keyword names
// (keywords are upper case, as the resource compiler takes them).
const char* ControlKeyword(ControlKind kind);
std::optional<ControlKind> ControlKindOf(const std::string& keyword);

// Whether the statement is written with a text ("LTEXT" yes, "EDITTEXT" no).
bool ControlHasText(ControlKind kind);

// A dialog's style when the script has no STYLE statement (WS_POPUP |
// WS_BORDER | WS_SYSMENU), and the bits CAPTION and FONT add to the style.
constexpr uint32_t kDefaultDialogStyle = 0x80880000;
constexpr uint32_t kCaptionStyle = 0x00C00000;  // WS_CAPTION
constexpr uint32_t kSetFontStyle = 0x00000040;  // DS_SETFONT

// The bits a dialog's CAPTION and FONT add to its style.
uint32_t ImpliedDialogStyle(const DialogResource& dialog);

// The style a script gives a dialog: its style word, with DS_SETFONT
// whenever it has a font, as the FONT statement brings the bit.
uint32_t WrittenDialogStyle(const DialogResource& dialog);

// Whether a dialog's STYLE is written before its CAPTION and FONT: while
// its style keeps the bits they add. After them, the style can take
// WS_CAPTION away with NOT.
bool StyleWrittenFirst(const DialogResource& dialog);

// The value of a name the platform's headers or ZeltccStyles.h define for
// a resource script (style bits, ids), if it is one.
std::optional<uint32_t> KnownNameValue(const std::string& name);

// The headers whose names a written style uses, so that a script writing
// it includes them.
struct HeadersUsed {
  bool windows = false;       // <windows.h>
  bool zeltccStyles = false;  // "ZeltccStyles.h"
};

// Whose style word a style text is: a control's, a dialog's, or an extended
// style (WS_EX_ names only; no NOT).
enum class StyleOwner { Control, Dialog, Extended };

// A style written anew: the bits of `value` that `base` lacks by name, and
// "NOT name" for the bits of `base` that `value` lacks. A control's
// `className` chooses the names of its class's own low 16 bits (a standard
// class or one of the library's, in any case); bits without a name are
// written in hex. `headers` collects where the names come from.
std::string StyleText(uint32_t value, uint32_t base, StyleOwner owner, const std::string& className,
                      HeadersUsed& headers);
