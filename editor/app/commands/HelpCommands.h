// The Help menu: the editor's help file at its index, the platform's help on
// using help, and the About box.
#pragma once

#include <windows.h>

class TMainFrame;

// The help viewer on "VORNEL.HLP" at its index; the viewer reports a missing
// file itself, so the result is not looked at.
void HelpIndex(TMainFrame& frame);

// The help viewer on WINHELP.HLP in the Windows directory; when the viewer
// cannot be asked, the editor's message says so.
void HelpUsing(TMainFrame& frame);

// The About box, modal over the frame.
void HelpAbout(TMainFrame& frame);

// How the Help commands reach the platform: its help viewer and the Windows
// directory. Tests put functions of their own here.
struct HelpPlatform {
  BOOL(WINAPI* Help)(HWND owner, LPCSTR file, UINT command, ULONG_PTR data);
  UINT(WINAPI* WindowsDirectory)(LPSTR buffer, UINT size);
};
extern HelpPlatform TheHelpPlatform;
