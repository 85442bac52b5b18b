// Style bits of the date and time edits, as the dialog-editor interface sets
// and names them.
#pragma once

#include <windows.h>

constexpr DWORD DES_NORMAL = 0x0000;
constexpr DWORD DES_CALENDARCONTROL = 0x0004;
constexpr DWORD DES_LEDDISPLAY = 0x0010;
constexpr DWORD DES_COUNTERDISPLAY = 0x0020;
constexpr DWORD DES_BORDER = 0x0040;
constexpr DWORD DES_AUTOHSCROLL = 0x0080;
constexpr DWORD DES_NOHIDESEL = 0x0100;
constexpr DWORD DES_READONLY = 0x0800;

constexpr DWORD TES_NORMAL = 0x0000;
constexpr DWORD TES_LEDDISPLAY = 0x0010;
constexpr DWORD TES_COUNTERDISPLAY = 0x0020;
constexpr DWORD TES_BORDER = 0x0040;
constexpr DWORD TES_AUTOHSCROLL = 0x0080;
constexpr DWORD TES_NOHIDESEL = 0x0100;
constexpr DWORD TES_READONLY = 0x0800;
