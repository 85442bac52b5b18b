// Resource numbers of BWCC.DLL: its pictures and the message box template.
// Shared by BWCC.rc and the code, so plain preprocessor numbers.
#pragma once

// The dialog background pattern (8 x 8).
#define IDB_PATTERN 100

// Pictures of the standard push buttons (16 x 13, magenta is transparent).
#define IDB_GLYPH_CHECK 101
#define IDB_GLYPH_CROSS 102
#define IDB_GLYPH_ABORT 103
#define IDB_GLYPH_RETRY 104
#define IDB_GLYPH_IGNORE 105
#define IDB_GLYPH_HELP 106

// Check box and radio button parts (12 x 12).
#define IDB_CHECK_BOX 110
#define IDB_CHECK_BOX_GREY 111
#define IDB_CHECK_MARK 112
#define IDB_RADIO_RING 113
#define IDB_RADIO_RING_GREY 114
#define IDB_RADIO_DOT 115

// Message box icons (32 x 32).
#define IDI_BOX_EXCLAMATION 200
#define IDI_BOX_QUESTION 201
#define IDI_BOX_STOP 202
#define IDI_BOX_INFORMATION 203

// The message box template and its controls besides the buttons, which
// carry the ids of the answers (IDOK, IDCANCEL, ...).
#define IDD_MESSAGE_BOX 300
#define IDC_BOX_ICON 20
#define IDC_BOX_TEXT 0xFFFF
