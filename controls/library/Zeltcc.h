// The exports of ZELTCC.DLL, by the names and ordinals of ZELTCC.def.
#pragma once

#include <windows.h>

// Reasons given to WEP.
constexpr int WEP_FREE_DLL = 0;     // the last user let the library go
constexpr int WEP_SYSTEM_EXIT = 1;  // the process is ending

extern "C" {

// Version of the control library: 0x0100 (1.00). Calling it is how a program
// makes sure the library, and with it its window classes, is loaded.
WORD WINAPI GETZELTVERSION();

// Exit routine: unregisters the library's window classes; returns 1. The
// library calls it itself when it is unloaded, with one of the reasons above.
int WINAPI WEP(int exitReason);

// Window procedures of the library's classes.
LRESULT CALLBACK ZELTBUTTONWINFN(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZELTFONTSELECTWINFN(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZELTNUMEDITWINFN(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZELTDIALWINFN(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZELTUDLRWINFN(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZELTPCTBARWINFN(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZELTCBFUNCTION(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZELTHIERLISTWINFN(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZELTCALENDARWINFN(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZELTDATEEDITWINFN(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZELTTIMEEDITWINFN(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The dialog procedure of the date edit's "Select Date" dialog; the
// parameter of WM_INITDIALOG points to the date edit's state record.
INT_PTR CALLBACK CALENDARPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The dial's value, range and turn range. Each sets or reads the state of a
// "DialClass" window; for any other window they change nothing and read 0.
// A non-zero redraw flag repaints the dial at once.
SHORT WINAPI SETDIALPOS(HWND dial, SHORT pos, BOOL redraw);  // returns the previous value
SHORT WINAPI GETDIALPOS(HWND dial);
void WINAPI SETDIALRANGE(HWND dial, SHORT rangeMin, SHORT rangeMax, BOOL redraw);
void WINAPI GETDIALRANGE(HWND dial, SHORT* rangeMin, SHORT* rangeMax);
void WINAPI GETDIALTURNRANGE(HWND dial, SHORT* turnStart, SHORT* turnEnd);
void WINAPI SETDIALTURNRANGE(HWND dial, SHORT turnStart, SHORT turnEnd, BOOL redraw);
}
