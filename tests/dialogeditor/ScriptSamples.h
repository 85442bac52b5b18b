// Resource scripts the reader and writer are tested over: hand-written ones
// that use every statement the editor reads, with other resources, comments
// and definitions between the dialogs, and one as the editor writes it.
// Each compiles with the resource compiler given the headers below.
#pragma once

#include <optional>
#include <string>

// Two DIALOGs: every standard statement, CONTROL with standard and library
// classes, ids from the script, a header and <windows.h>, a string table, a
// menu and an icon in between.
inline constexpr char kStandardStatementsScript[] =
    R"rc(// Settings dialogs of a small program, written by hand.
#include <windows.h>
#include "ZeltccStyles.h"
#include "ids.h"

#define IDD_SETTINGS 100
#define IDC_NAME     1001 /* the user's name */
#define IDC_LEVEL    (IDC_NAME + 1)
#define IDC_STATIC   -1

IDI_APP ICON "app.ico"

STRINGTABLE
BEGIN
  1, "A string with DIALOG and BEGIN in it"
  2, "END"
END

IDD_SETTINGS DIALOG DISCARDABLE 10, 20, 240, 160
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Settings ""here"" and C:\\path"
FONT 8, "MS Sans Serif"
BEGIN
  // every standard statement
  LTEXT "&Name:", IDC_STATIC, 6, 8, 40, 8
  EDITTEXT IDC_NAME, 50, 6, 100, 12, ES_AUTOHSCROLL
  CTEXT "Centred", IDC_STATIC, 6, 22, 40, 8, NOT WS_GROUP
  RTEXT "Right", -1, 6, 32, 40, 8, SS_NOPREFIX | WS_GROUP
  GROUPBOX "Options", IDC_STATIC, 4, 44, 150, 60
  CHECKBOX "Check", 1010, 10, 56, 60, 10
  AUTOCHECKBOX "Auto check", 1011, 10, 68, 60, 10, WS_TABSTOP | WS_DISABLED
  RADIOBUTTON "Radio", 1012, 80, 56, 60, 10, WS_GROUP
  AUTORADIOBUTTON "Auto radio", 1013, 80, 68, 60, 10
  LISTBOX 1020, 160, 6, 70, 40, LBS_SORT | WS_VSCROLL | WS_TABSTOP
  COMBOBOX 1021, 160, 50, 70, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
  SCROLLBAR 1022, 160, 112, 70, 10
  ICON IDI_APP, IDC_STATIC, 6, 110
  ICON "IDI_APP", 1023, 30, 110, 0, 0, SS_CENTERIMAGE
  CONTROL "Level", IDC_LEVEL, "DialClass", WS_TABSTOP, 60, 110, 30, 30
  CONTROL "", IDC_ZOOM, "ZELTButton", WBS_DEFPUSHBUTTON | WS_TABSTOP, 100, 110, 40, 20
  CONTROL "Edit", 1024, "ZELTNumEdit", NES_RIGHT | NES_BORDER | NOT WS_VISIBLE, 150, 130, 40, 12
  DEFPUSHBUTTON "OK", IDOK, 184, 140, 50, 14
  PUSHBUTTON "Cancel", IDCANCEL, 128, 140, 50, 14
END

/* A menu between the dialogs */
IDM_MAIN MENU
BEGIN
  POPUP "&File"
  BEGIN
    MENUITEM "E&xit", 2
  END
END

2 DIALOG 0, 0, 100, 40
CAPTION "Small"
BEGIN
  PUSHBUTTON "Close", IDCANCEL, 25, 12, 50, 14
END
// the end
)rc";

// DIALOGEX with help ids, extended styles, a bold italic font, menu,
// class, language, version and characteristics in braces; a dialog whose
// STYLE takes away the caption bar CAPTION gave; names as expressions.
inline constexpr char kExtendedScript[] =
    R"rc(/* Extended dialogs: help ids, extended styles, fonts with weight */
#include <windows.h>
#include "ZeltccStyles.h"

#define IDD_ABOUT 200
#define IDC_LOGO 201
#define IDC_INFO 0x00CA
#define IDC_MORE 0313
#define HELP_ABOUT 5000L
#define MY_STYLE (WS_CHILD | WS_VISIBLE | WS_BORDER)

LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US

IDD_ABOUT DIALOGEX MOVEABLE PURE 0, 0, 200 + 20, (60 * 2), HELP_ABOUT
STYLE DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION |
      WS_SYSMENU | WS_THICKFRAME
EXSTYLE WS_EX_TOOLWINDOW | WS_EX_CONTEXTHELP
CAPTION "About\tthis ""program"""
FONT 9, "Tahoma", 700, 1, 0
MENU IDM_ABOUT
CLASS "AboutClass"
LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL
VERSION 3
CHARACTERISTICS 0x10
{
  CONTROL 1, IDC_LOGO, "Static", SS_ICON | WS_GROUP, 4, 4, 20, 20, WS_EX_STATICEDGE, 17
  LTEXT "Version 1.0\nBuilt \\ today", IDC_INFO, 30, 4, 150, 24, SS_NOPREFIX, 0, HELP_ABOUT + 1
  CONTROL "Custom", IDC_MORE, "UDLRClass", MY_STYLE | 0x0003, 30, 40, 60, 20
  EDITTEXT 204, 30, 66, 100, 12, ES_READONLY | NOT WS_BORDER, WS_EX_CLIENTEDGE
  CONTROL "", 205, "ZELTHierList", HLBS_SORT | HLBS_FOLDERBITMAPS | WS_VSCROLL, 100, 40, 90, 60
  CONTROL "Numbers", 206, "ZELTNumEdit", NES_LEDDISPLAY | NES_ARROWCONTROLS, 30, 84, 60, 14
  AUTORADIOBUTTON "One", 207, 30, 100, 40, 10, WS_GROUP | WS_TABSTOP
  AUTORADIOBUTTON "Two", 208, 74, 100, 40, 10
  DEFPUSHBUTTON "OK", IDOK, 150, 100, 50, 14, WS_GROUP, 0, 99
}

"Named" DIALOG FIXED IMPURE 5, 5, 80, 30
CAPTION "No caption bar"
FONT 8, "MS Sans Serif"
STYLE WS_POPUP | WS_BORDER | NOT WS_CAPTION
BEGIN
  CONTROL "X", 1, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 4, 4, 40, 10
END

Plain DIALOG 0, 0, 60, 20
BEGIN
END
)rc";

// As the editor writes a designed dialog.
inline constexpr char kEditorScript[] = R"rc(// A dialog designed with the ZELTCC dialog editor.
#include <windows.h>
#include "ZeltccStyles.h"

#define IDC_LEVEL 101

1 DIALOG 0, 0, 240, 150
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "My ""Dialog"""
FONT 8, "MS Sans Serif"
BEGIN
  CONTROL "Level", IDC_LEVEL, "DialClass", WS_CHILD | WS_VISIBLE, 10, 20, 57, 57
  CONTROL "", IDOK, "ZELTButton", WBS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP, 80, 20, 66, 30
END
)rc";

// The header kStandardStatementsScript includes with quotes.
inline constexpr char kIdsHeaderName[] = "ids.h";
inline constexpr char kIdsHeader[] = "#define IDC_ZOOM 1100\n";

struct SampleScript {
  const char* name;
  const char* text;
};

inline constexpr SampleScript kSampleScripts[] = {
    {"standard statements", kStandardStatementsScript},
    {"extended dialogs", kExtendedScript},
    {"editor's own", kEditorScript},
};

// Gives the samples' header to the reader.
inline std::optional<std::string> SampleHeader(const std::string& name)
{
  if (name == kIdsHeaderName)
    return std::string(kIdsHeader);
  return std::nullopt;
}
