/* The style names of ZELTCC's controls for resource scripts: the names a
   dialog editor writes for the controls' own style bits, as the library's
   flag functions give them. Include it after <windows.h> in a script that
   names the library's classes. This is the one place the bits are defined:
   the controls' own headers include it, so programs written in C++ get the
   same names from them. */
#ifndef ZELTCC_STYLES_H
#define ZELTCC_STYLES_H

/* A resource script sees each style as its plain number; C and C++ see it
   as a 32-bit style word (a DWORD), as the window style it goes into. */
#ifdef RC_INVOKED
#define ZELTCC_STYLE(bits) bits
#else
#define ZELTCC_STYLE(bits) ((unsigned long)(bits))
#endif

/* "ZELTButton" */
#define WBS_PUSHBUTTON ZELTCC_STYLE(0x0000) /* plain button, light grey frame */
#define WBS_DEFPUSHBUTTON ZELTCC_STYLE(0x0001) /* default button, black frame (low 5 bits = 1) */
#define WBS_REPEATBUTTON ZELTCC_STYLE(0x0200) /* sends its command repeatedly while held */
#define WBS_STATEBUTTON ZELTCC_STYLE(0x0400) /* stays down after a click until the next */
#define WBS_ICONBUTTON ZELTCC_STYLE(0x0800) /* icon-bar button: no frame, gives the focus away */

/* "ZELTNumEdit" */
#define NES_LEFT ZELTCC_STYLE(0x0000)
#define NES_CENTER ZELTCC_STYLE(0x0001)
#define NES_RIGHT ZELTCC_STYLE(0x0002)
#define NES_ARROWCONTROLS ZELTCC_STYLE(0x0004)
#define NES_NORMAL ZELTCC_STYLE(0x0000)
#define NES_FORMATTED ZELTCC_STYLE(0x0008)
#define NES_LEDDISPLAY ZELTCC_STYLE(0x0010)
#define NES_COUNTERDISPLAY ZELTCC_STYLE(0x0020)
#define NES_BORDER ZELTCC_STYLE(0x0040)
#define NES_AUTOHSCROLL ZELTCC_STYLE(0x0080)
#define NES_NOHIDESEL ZELTCC_STYLE(0x0100)
#define NES_READONLY ZELTCC_STYLE(0x0800)

/* "ZELTDateEdit" */
#define DES_NORMAL ZELTCC_STYLE(0x0000) /* normal kind */
#define DES_CALENDARCONTROL ZELTCC_STYLE(0x0004) /* calendar button at the right end */
#define DES_LEDDISPLAY ZELTCC_STYLE(0x0010) /* LED kind */
#define DES_COUNTERDISPLAY ZELTCC_STYLE(0x0020) /* counter kind (wins over LED) */
#define DES_BORDER ZELTCC_STYLE(0x0040) /* black frame */
#define DES_AUTOHSCROLL ZELTCC_STYLE(0x0080) /* no effect: the date never scrolls */
#define DES_NOHIDESEL ZELTCC_STYLE(0x0100) /* selection shown also without the focus */
#define DES_READONLY ZELTCC_STYLE(0x0800) /* refuses all editing keys */

/* "ZELTTimeEdit" */
#define TES_NORMAL ZELTCC_STYLE(0x0000) /* normal kind */
#define TES_LEDDISPLAY ZELTCC_STYLE(0x0010) /* LED kind */
#define TES_COUNTERDISPLAY ZELTCC_STYLE(0x0020) /* counter kind (wins over LED) */
#define TES_BORDER ZELTCC_STYLE(0x0040) /* black frame */
#define TES_AUTOHSCROLL ZELTCC_STYLE(0x0080) /* no effect: the time never scrolls */
#define TES_NOHIDESEL ZELTCC_STYLE(0x0100) /* selection shown also without the focus */
#define TES_READONLY ZELTCC_STYLE(0x0800) /* refuses all editing keys */

/* "ZELTHierList": the values of the platform's list-box styles plus one */
#define HLBS_NOTIFY ZELTCC_STYLE(0x0001) /* stored; notifications go out in any case */
#define HLBS_SORT ZELTCC_STYLE(0x0002) /* each level stays sorted */
#define HLBS_NOREDRAW ZELTCC_STYLE(0x0004) /* stored */
#define HLBS_MULTIPLESEL ZELTCC_STYLE(0x0008) /* every item is selected on its own; clicks toggle */
#define HLBS_OWNERDRAWFIXED ZELTCC_STYLE(0x0010) /* the parent draws items of one height */
#define HLBS_OWNERDRAWVARIABLE ZELTCC_STYLE(0x0020) /* the parent draws and measures each item */
#define HLBS_HASSTRINGS ZELTCC_STYLE(0x0040) /* owner-drawn items still carry texts */
#define HLBS_USETABSTOPS ZELTCC_STYLE(0x0080) /* stored */
#define HLBS_NOINTEGRALHEIGHT ZELTCC_STYLE(0x0100) /* the height is not rounded to whole rows */
#define HLBS_MULTICOLUMN ZELTCC_STYLE(0x0200) /* stored */
#define HLBS_WANTKEYBOARDINPUT ZELTCC_STYLE(0x0400) /* stored */
#define HLBS_EXTENDEDSEL ZELTCC_STYLE(0x0800) /* stored */
#define HLBS_DISABLENOSCROLL ZELTCC_STYLE(0x1000) /* stored */
#define HLBS_FOLDERBITMAPS ZELTCC_STYLE(0x2000) /* folder pictures (812, 813) instead of boxes (814, 815) */

#endif
