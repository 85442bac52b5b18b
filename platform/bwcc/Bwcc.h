// The custom-control kit BWCC.DLL, for the programs that use it.
//
// Loading the DLL registers its window classes for the whole process, so
// dialog templates of any module can name them; class names are
// case-insensitive ("bordlg" and "BORDLG" name the dialog class too):
//
//   "BorDlg"     dialog class: light grey patterned background, static and
//                check box texts drawn transparently on it, normal dialog
//                keyboard navigation.
//   "BorBtn"     push button. Ids IDOK, IDCANCEL, IDABORT, IDRETRY,
//                IDIGNORE, IDYES, IDNO and IDHELP show a standard picture with
//                its word (the window text is replaced by that word); any
//                other id shows the bitmaps id + 1000 (normal) and id + 3000
//                (pressed) of the button's module and takes their size; a
//                button without such bitmaps shows its text on a 3-D face.
//                Styles BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BBS_OWNERDRAW.
//   "BorShade"   bevelled groups and lines (BSS_* below); never takes clicks.
//   "BorCheck"   3-D check box: BS_CHECKBOX, BS_AUTOCHECKBOX.
//   "BorRadio"   3-D radio button: BS_RADIOBUTTON, BS_AUTORADIOBUTTON.
//   "BorStatic"  static text: SS_LEFT, SS_CENTER, SS_RIGHT, SS_NOPREFIX.
//
// The buttons answer BM_GETCHECK, BM_SETCHECK, BM_GETSTATE, BM_SETSTATE,
// BM_SETSTYLE and BM_CLICK and send BN_CLICKED as the platform's buttons do.
#pragma once

#include <windows.h>

constexpr char kBorDlgClass[] = "BorDlg";
constexpr char kBorBtnClass[] = "BorBtn";
constexpr char kBorShadeClass[] = "BorShade";
constexpr char kBorCheckClass[] = "BorCheck";
constexpr char kBorRadioClass[] = "BorRadio";
constexpr char kBorStaticClass[] = "BorStatic";

// BorBtn: the parent draws the face (WM_DRAWITEM, ODT_BUTTON) over a plain
// light grey area; the button only clicks. 0x9000 asks for the same.
constexpr DWORD BBS_OWNERDRAW = 0x1000;

// BorShade kinds (low four bits) and flags.
constexpr DWORD BSS_GROUP = 0x0001;    // recessed group box
constexpr DWORD BSS_HDIP = 0x0002;     // horizontal bevelled line
constexpr DWORD BSS_VDIP = 0x0003;     // vertical bevelled line
constexpr DWORD BSS_RAISED = 0x0004;   // raised group box
constexpr DWORD BSS_CAPTION = 0x8000;  // a group with its window text in its top edge

extern "C" {

// Runs a modal dialog exactly as DialogBoxParam does, with the kit's look: a
// template that names no window class becomes a "BorDlg". Ordinal 3.
INT_PTR WINAPI BwccDialogBoxParam(HINSTANCE module, LPCSTR dialogName, HWND owner,
                                  DLGPROC dialogProc, LPARAM initParam);

// The kit's message box: owner, text, caption (null: "Error") and MB_* flags
// (button set, icon, default button, MB_SYSTEMMODAL/MB_TOPMOST) as
// MessageBox takes them; returns the id of the pressed button, or 0 when the
// box could not be shown. Ordinal 4.
int WINAPI BwccMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);

// The kit's version, 0x0100 (1.00). Calling it is how a program makes sure
// the kit, and with it its window classes, is loaded. Ordinal 11.
WORD WINAPI BwccGetVersion();

// The patterned light grey brush of the dialog background, for windows of a
// program that want the same background; owned by the kit (do not delete).
// Ordinal 12.
HBRUSH WINAPI BwccBackgroundBrush();

}
