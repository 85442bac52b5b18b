// A gallery of the kit for people to look at and try: a dialog with every
// control kind, and buttons that open each kind of message box.
//   BWCCGALLERY.EXE          the gallery dialog
//   BWCCGALLERY.EXE box N    only message box N (1 to 7), then ends
#include <windows.h>

#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "Bwcc.h"

namespace {

// Ids of items in the gallery dialog template. CheckRadioButton treats kFirstRadio through
// kLastRadio as one group.
constexpr int kGalleryDialog = 100;
constexpr int kOwnerDrawnArea = 205;
constexpr int kFirstCheck = 301;
constexpr int kFirstRadio = 401;
constexpr int kLastRadio = 403;
constexpr int kCombo = 602;

struct BoxSample {
  int buttonId;  // the gallery button that opens it
  const char* text;
  UINT flags;
};

// The order gives the command-line numbers: "box N" shows entry N - 1, so "box 3" shows the 503
// entry. MB_DEFBUTTON2 makes the second answer of 506 the default.
constexpr BoxSample kBoxSamples[] = {
    {501,
     "The operation you want to do cannot be done while sound is being recorded or played "
     "back. Choose the Wave | Stop menu item and try again.",
     MB_ICONEXCLAMATION},
    {502,
     "The currently active file already contains waveform data.\nDo you wish to create a new "
     "file to record into?",
     MB_YESNOCANCEL | MB_ICONQUESTION},
    {503, "Sampling rate must be between 4000 Hz and 48000 Hz.", MB_ICONSTOP},
    {504, "Every message of the editor is a box like this one.", MB_OKCANCEL | MB_ICONINFORMATION},
    {505, "Warning: This operation is irreversible.\nContinue?", MB_YESNO | MB_ICONEXCLAMATION},
    {506, "The wave device is busy.", MB_ABORTRETRYIGNORE | MB_ICONSTOP | MB_DEFBUTTON2},
    {507, "A box without an icon & with Retry and Cancel.", MB_RETRYCANCEL},
};

int ShowSample(HWND owner, const BoxSample& sample)
{
  // Returns the id of the answer chosen, such as IDYES.
  return BwccMessageBox(owner, sample.text, "Vornel", sample.flags);
}

// The owner-drawn area shows what a program paints into it.
void Gallery_OnDrawItem(const DRAWITEMSTRUCT& item)
{
  // WM_DRAWITEM from any other owner-drawn item is left alone.
  if (item.CtlID != kOwnerDrawnArea)
    return;
  HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
  RECT bar = item.rcItem;
  const int width = bar.right - bar.left;
  // Draws eight rising bars. With rcItem {0,0,80,40}, bar 0 spans x 2 to 10 and y 32 to 38, and
  // bar 7 spans x 72 to 80 and y 4 to 38.
  for (int i = 0; i < 8; ++i) {
    RECT column{bar.left + 2 + i * width / 8, bar.bottom - 4 - (i + 1) * (bar.bottom - 8) / 8,
                bar.left + (i + 1) * width / 8, bar.bottom - 2};
    FillRect(item.hDC, &column, green);
  }
  // The brush is made for each paint, so it is deleted here to keep each repaint from holding a
  // GDI object.
  DeleteObject(green);
}

BOOL Gallery_OnInitDialog(HWND dialog)
{
  CheckDlgButton(dialog, kFirstCheck, BST_CHECKED);
  CheckRadioButton(dialog, kFirstRadio, kLastRadio, kFirstRadio);
  for (const char* rate : {"11025", "22050", "44100"})
    SendDlgItemMessage(dialog, kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rate));
  // Index 1 is zero-based, so "22050" is shown selected.
  SendDlgItemMessage(dialog, kCombo, CB_SETCURSEL, 1, 0);
  // TRUE lets the dialog manager give the focus to the first tab stop.
  return TRUE;
}

void Gallery_OnCommand(HWND dialog, int id)
{
  if (id == IDOK || id == IDCANCEL) {
    // The id becomes the dialog's result and so the program's exit code.
    EndDialog(dialog, id);
    return;
  }
  // There is no break, so every entry with a matching id opens its box; the answer is dropped.
  for (const BoxSample& sample : kBoxSamples) {
    if (sample.buttonId == id)
      ShowSample(dialog, sample);
  }
}

INT_PTR CALLBACK GalleryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_INITDIALOG:
      return Gallery_OnInitDialog(dialog);
    case WM_COMMAND:
      Gallery_OnCommand(dialog, LOWORD(wParam));
      return TRUE;
    case WM_DRAWITEM:
      Gallery_OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
  BwccGetVersion();
  int sample = 0;
  // The leading space skips any blanks. "box 3" gives 3; "box" without a number matches nothing
  // and falls through to the gallery.
  if (std::sscanf(commandLine, " box %d", &sample) == 1) {
    // A number outside 1 to 7 ends the program with exit code 1 and shows nothing.
    if (sample < 1 || sample > static_cast<int>(std::size(kBoxSamples)))
      return 1;
    // No window exists yet, so the box has no owner, and its answer id becomes the exit code.
    return ShowSample(nullptr, kBoxSamples[sample - 1]);
  }
  return static_cast<int>(BwccDialogBoxParam(instance, MAKEINTRESOURCE(kGalleryDialog), nullptr,
                                             GalleryProc, 0));
}
