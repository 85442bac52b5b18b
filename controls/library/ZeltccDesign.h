// The library's dialog-editor interface, for authors of dialog editors.
//
// A dialog editor loads ZELTCC.DLL, calls LISTCLASSES once to learn the eight
// classes it offers, calls a class's information function to fill its
// toolbox, the style function when the user edits a control of the class (the
// library runs its own style dialog), and the flag function when it writes a
// control's style into a resource script as text.
//
// Every block handed to the editor is a moveable, zero-filled global memory
// block, unlocked; the editor owns and frees it. The records below hold
// handles and function addresses at the platform's width, with the natural
// alignment of the C compiler; the offsets and sizes are checked at compile
// time at the end of this file.
#pragma once

#include <windows.h>

#include <cstddef>

// The editor's callbacks, as the library calls them.
//
// Load-resource: a global memory block with the resource's data (a packed
// device-independent bitmap for RT_BITMAP) from the project the editor has
// open, or 0. The library frees the block.
using LoadResourceFn = HGLOBAL(WINAPI*)(LPCSTR type, LPCSTR name);
// String-to-id: the identifier text of a control id; the id is in the high
// 16 bits of the result, the low 16 bits are not examined.
using StringToIdFn = DWORD(WINAPI*)(LPCSTR text);
// Id-to-string: writes the identifier text of `id` into `buffer` of `size`
// bytes (the library passes 81), zero-terminated.
using IdToStringFn = WORD(WINAPI*)(WORD id, LPSTR buffer, WORD size);
// Edit-resource: handed to LISTCLASSES and not used by the library.
using EditResourceFn = FARPROC;

// A class's functions, as the class list holds them.
using ControlInfoFn = HGLOBAL(WINAPI*)();
using ControlStyleFn = WORD(WINAPI*)(HWND parent, HGLOBAL style, StringToIdFn stringToId,
                                     IdToStringFn idToString);
using ControlFlagFn = WORD(WINAPI*)(DWORD style, LPSTR text, WORD size);

constexpr int kDesignClassNameBytes = 20;
constexpr int kDesignCaptionBytes = 94;
constexpr int kDesignDescriptionBytes = 22;
constexpr int kDesignTypeEntries = 12;
constexpr WORD kControlInfoVersion = 0x0100;
// Bit 15 of a default width or height: the number is in dialog units.
constexpr WORD kDesignSizeFlag = 0x8000;

// One class of the class list.
struct ControlClassEntry {
  ControlInfoFn info;                     // the class's information function
  ControlStyleFn style;                   // its style function
  ControlFlagFn flag;                     // its flag function
  char className[kDesignClassNameBytes];  // window class name, zero-terminated
};

// What LISTCLASSES returns.
struct ControlClassList {
  WORD count;                    // number of classes: 8
  ControlClassEntry entries[8];  // in the order of ZELTCC's toolbox
};

// One control type of a class: its default size and style and its toolbox
// picture.
struct ControlTypeEntry {
  WORD type;                                  // 0
  WORD width;                                 // default width | kDesignSizeFlag
  WORD height;                                // default height | kDesignSizeFlag
  DWORD style;                                // default window style
  char description[kDesignDescriptionBytes];  // toolbox text; may fill the field unterminated
  HBITMAP toolboxBitmap;                      // the library's toolbox picture
  HCURSOR dropCursor;                         // cursor while a control is placed
};

// What an information function returns.
struct ControlInfo {
  WORD version;                                // kControlInfoVersion
  WORD typeCount;                              // type entries in use: 1
  char className[kDesignClassNameBytes];       // window class name
  char caption[kDesignCaptionBytes];           // default caption
  BYTE reserved[10];                           // zero
  ControlTypeEntry types[kDesignTypeEntries];  // only the first is filled
};

// The editor's description of one control, handed to a style function by
// handle. The library reads and writes only id, style and caption.
struct ControlStyle {
  WORD x, y, width, height;               // place in dialog units
  WORD id;                                // control id
  DWORD style;                            // low 16 bits the control's, high the window's
  char className[kDesignClassNameBytes];  // window class name
  char caption[kDesignCaptionBytes];      // window text, zero-terminated
};

// What a style function hands its style dialog (by handle, as the dialog's
// creation parameter).
struct StyleDialogBlock {
  HGLOBAL style;            // the editor's ControlStyle
  StringToIdFn stringToId;  // the editor's callbacks
  IdToStringFn idToString;
};

extern "C" {

// The class list: a new ControlClassList, or 0 when there is no memory. Keeps
// `loadResource` for the controls that fetch pictures from the editor's
// project (also when it then fails). The other arguments are not used.
HGLOBAL WINAPI LISTCLASSES(LPCSTR applicationName, WORD version, LoadResourceFn loadResource,
                           EditResourceFn editResource);

// Information functions: a new ControlInfo, or 0 when there is no memory.
HGLOBAL WINAPI ZELTBTNINFO();
HGLOBAL WINAPI ZELTNUMEDITINFO();
HGLOBAL WINAPI ZELTDATEEDITINFO();
HGLOBAL WINAPI ZELTDIALINFO();
HGLOBAL WINAPI ZELTUDLRINFO();
HGLOBAL WINAPI ZELTPCTINFO();
HGLOBAL WINAPI ZELTTIMEEDITINFO();
HGLOBAL WINAPI ZELTHIERINFO();

// Style functions: run the class's style dialog over `parent` on the control
// `style` describes; 1 after OK (the record is rewritten), 0 after Cancel or
// without memory (the record is unchanged). The focus returns to the window
// that had it.
WORD WINAPI ZELTBTNSTYLE(HWND parent, HGLOBAL style, StringToIdFn stringToId,
                         IdToStringFn idToString);
WORD WINAPI ZELTNUMEDITSTYLE(HWND parent, HGLOBAL style, StringToIdFn stringToId,
                             IdToStringFn idToString);
WORD WINAPI ZELTDATEEDITSTYLE(HWND parent, HGLOBAL style, StringToIdFn stringToId,
                              IdToStringFn idToString);
WORD WINAPI ZELTDIALSTYLE(HWND parent, HGLOBAL style, StringToIdFn stringToId,
                          IdToStringFn idToString);
WORD WINAPI ZELTUDLRSTYLE(HWND parent, HGLOBAL style, StringToIdFn stringToId,
                          IdToStringFn idToString);
WORD WINAPI ZELTPCTSTYLE(HWND parent, HGLOBAL style, StringToIdFn stringToId,
                         IdToStringFn idToString);
WORD WINAPI ZELTTIMEEDITSTYLE(HWND parent, HGLOBAL style, StringToIdFn stringToId,
                              IdToStringFn idToString);
WORD WINAPI ZELTHIERSTYLE(HWND parent, HGLOBAL style, StringToIdFn stringToId,
                          IdToStringFn idToString);

// Flag functions: the names of the style's low 16 bits, joined by " | ",
// into `text` of `size` bytes; a text that does not fit is cut before a
// separator and stays zero-terminated. Return 0.
WORD WINAPI ZELTBTNFLAG(DWORD style, LPSTR text, WORD size);
WORD WINAPI ZELTNUMEDITFLAG(DWORD style, LPSTR text, WORD size);
WORD WINAPI ZELTDATEEDITFLAG(DWORD style, LPSTR text, WORD size);
WORD WINAPI ZELTDIALFLAG(DWORD style, LPSTR text, WORD size);
WORD WINAPI ZELTUDLRFLAG(DWORD style, LPSTR text, WORD size);
WORD WINAPI ZELTPCTFLAG(DWORD style, LPSTR text, WORD size);
WORD WINAPI ZELTTIMEEDITFLAG(DWORD style, LPSTR text, WORD size);
WORD WINAPI ZELTHIERFLAG(DWORD style, LPSTR text, WORD size);

// The style dialogs' procedures, used through the style functions.
INT_PTR CALLBACK ZELTBTNSTYLEDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ZELTNUMEDITSTYLEDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ZELTDATEEDITSTYLEDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ZELTDIALSTYLEDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ZELTUDLRSTYLEDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ZELTPCTSTYLEDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ZELTTIMEEDITSTYLEDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ZELTHIERSTYLEDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
}

// The layouts on 64-bit Windows (offsets and sizes in bytes).
#ifdef _WIN64
static_assert(offsetof(ControlClassEntry, info) == 0);
static_assert(offsetof(ControlClassEntry, style) == 8);
static_assert(offsetof(ControlClassEntry, flag) == 16);
static_assert(offsetof(ControlClassEntry, className) == 24);
static_assert(sizeof(ControlClassEntry) == 48);
static_assert(offsetof(ControlClassList, count) == 0);
static_assert(offsetof(ControlClassList, entries) == 8);
static_assert(sizeof(ControlClassList) == 392);

static_assert(offsetof(ControlTypeEntry, type) == 0);
static_assert(offsetof(ControlTypeEntry, width) == 2);
static_assert(offsetof(ControlTypeEntry, height) == 4);
static_assert(offsetof(ControlTypeEntry, style) == 8);
static_assert(offsetof(ControlTypeEntry, description) == 12);
static_assert(offsetof(ControlTypeEntry, toolboxBitmap) == 40);
static_assert(offsetof(ControlTypeEntry, dropCursor) == 48);
static_assert(sizeof(ControlTypeEntry) == 56);
static_assert(offsetof(ControlInfo, version) == 0);
static_assert(offsetof(ControlInfo, typeCount) == 2);
static_assert(offsetof(ControlInfo, className) == 4);
static_assert(offsetof(ControlInfo, caption) == 24);
static_assert(offsetof(ControlInfo, reserved) == 118);
static_assert(offsetof(ControlInfo, types) == 128);
static_assert(sizeof(ControlInfo) == 800);

static_assert(offsetof(ControlStyle, x) == 0);
static_assert(offsetof(ControlStyle, y) == 2);
static_assert(offsetof(ControlStyle, width) == 4);
static_assert(offsetof(ControlStyle, height) == 6);
static_assert(offsetof(ControlStyle, id) == 8);
static_assert(offsetof(ControlStyle, style) == 12);
static_assert(offsetof(ControlStyle, className) == 16);
static_assert(offsetof(ControlStyle, caption) == 36);
static_assert(sizeof(ControlStyle) == 132);

static_assert(offsetof(StyleDialogBlock, style) == 0);
static_assert(offsetof(StyleDialogBlock, stringToId) == 8);
static_assert(offsetof(StyleDialogBlock, idToString) == 16);
static_assert(sizeof(StyleDialogBlock) == 24);
#endif
