/* The style names of ZELTCC's controls for resource scripts: the names a
   dialog editor writes for the controls' own style bits, as the library's
   flag functions give them. Include it after <windows.h> in a script that
   names the library's classes. (Programs written in C++ take the same names
   from the controls' own headers instead.) */
#ifndef ZELTCC_STYLES_H
#define ZELTCC_STYLES_H

/* "ZELTButton" */
#define WBS_PUSHBUTTON 0x0000
#define WBS_DEFPUSHBUTTON 0x0001
#define WBS_REPEATBUTTON 0x0200
#define WBS_STATEBUTTON 0x0400
#define WBS_ICONBUTTON 0x0800

/* "ZELTNumEdit" */
#define NES_LEFT 0x0000
#define NES_CENTER 0x0001
#define NES_RIGHT 0x0002
#define NES_ARROWCONTROLS 0x0004
#define NES_NORMAL 0x0000
#define NES_FORMATTED 0x0008
#define NES_LEDDISPLAY 0x0010
#define NES_COUNTERDISPLAY 0x0020
#define NES_BORDER 0x0040
#define NES_AUTOHSCROLL 0x0080
#define NES_NOHIDESEL 0x0100
#define NES_READONLY 0x0800

/* "ZELTDateEdit" */
#define DES_NORMAL 0x0000
#define DES_CALENDARCONTROL 0x0004
#define DES_LEDDISPLAY 0x0010
#define DES_COUNTERDISPLAY 0x0020
#define DES_BORDER 0x0040
#define DES_AUTOHSCROLL 0x0080
#define DES_NOHIDESEL 0x0100
#define DES_READONLY 0x0800

/* "ZELTTimeEdit" */
#define TES_NORMAL 0x0000
#define TES_LEDDISPLAY 0x0010
#define TES_COUNTERDISPLAY 0x0020
#define TES_BORDER 0x0040
#define TES_AUTOHSCROLL 0x0080
#define TES_NOHIDESEL 0x0100
#define TES_READONLY 0x0800

/* "ZELTHierList" */
#define HLBS_NOTIFY 0x0001
#define HLBS_SORT 0x0002
#define HLBS_NOREDRAW 0x0004
#define HLBS_MULTIPLESEL 0x0008
#define HLBS_OWNERDRAWFIXED 0x0010
#define HLBS_OWNERDRAWVARIABLE 0x0020
#define HLBS_HASSTRINGS 0x0040
#define HLBS_USETABSTOPS 0x0080
#define HLBS_NOINTEGRALHEIGHT 0x0100
#define HLBS_MULTICOLUMN 0x0200
#define HLBS_WANTKEYBOARDINPUT 0x0400
#define HLBS_EXTENDEDSEL 0x0800
#define HLBS_DISABLENOSCROLL 0x1000
#define HLBS_FOLDERBITMAPS 0x2000

#endif
