// Numbers of the dialog editor's own dialogs and their controls. Plain
// #defines, so that the resource script and the code share them.
#pragma once

// Dialogs.
#define IDD_CONTROL_PROPERTIES 2001
#define IDD_DIALOG_PROPERTIES 2002
#define IDD_CHOOSE_DIALOG 2003
#define IDD_GRID_SIZE 2004

// A control's properties: its id as a name and a number, its text, the
// window style boxes and the box of a style bit of its own class.
#define IDC_ID_NAME 201
#define IDC_ID_NUMBER 202
#define IDC_CONTROL_TEXT 203
#define IDC_VISIBLE 210
#define IDC_DISABLED 211
#define IDC_GROUP 212
#define IDC_TABSTOP 213
#define IDC_BORDER 214
#define IDC_OWN_STYLE 215

// The dialog's properties: caption, font, size and its window style.
#define IDC_CAPTION 220
#define IDC_FONT_FACE 221
#define IDC_FONT_POINTS 222
#define IDC_WIDTH 223
#define IDC_HEIGHT 224
#define IDC_POPUP 230
#define IDC_CHILD 231
#define IDC_DIALOG_VISIBLE 232
#define IDC_HAS_CAPTION 233
#define IDC_SYSTEM_MENU 234
#define IDC_MODAL_FRAME 235
#define IDC_THICK_FRAME 236
#define IDC_MINIMIZE_BOX 237
#define IDC_MAXIMIZE_BOX 238

// The list of the script's dialogs.
#define IDC_DIALOG_LIST 240

// The grid's size.
#define IDC_GRID_WIDTH 250
#define IDC_GRID_HEIGHT 251
