// One repaint of a wide LED and counter numeric edit as the Windows program
// does it, against the field's width: the field sits in a window 1 024
// pixels wide, so beyond that width nothing more of it is visible. Prints
// the mean time of a repaint per width and its ratio to the repaint at the
// visible width. Run it under Wine by hand (see docs/performance.md); it is
// no test.
#include <windows.h>

#include <cstdio>
#include <iterator>

#include "NumEdit.h"
#include "PaintClock.h"
#include "Zeltcc.h"

namespace {

constexpr int kVisible = 1024;
constexpr int kWidths[] = {256, 1024, 4096, 16384, 32767};
constexpr size_t kVisibleRow = 1;  // the width of the window
constexpr int kRepaints = 100;

// Mean milliseconds of one repaint of a field of this style and width.
double RepaintMs(HWND parent, HFONT font, DWORD style, int width)
{
  HWND field = CreateWindow(kNumEditClassName, "-1234.5", WS_CHILD | WS_VISIBLE | style, 0, 0,
                            width, 30, parent, nullptr, GetModuleHandle(nullptr), nullptr);
  SendMessage(field, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  UpdateWindow(field);
  const double start = Now();
  for (int i = 0; i < kRepaints; ++i) {
    InvalidateRect(field, nullptr, FALSE);
    UpdateWindow(field);
  }
  const double ms = (Now() - start) * 1000 / kRepaints;
  DestroyWindow(field);
  return ms;
}

}  // namespace

int main()
{
  GETZELTVERSION();
  HWND parent = CreateWindow("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, kVisible, 60, nullptr,
                             nullptr, GetModuleHandle(nullptr), nullptr);
  HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  const struct {
    const char* name;
    DWORD style;
  } kinds[] = {{"LED", NES_LEDDISPLAY | NES_ARROWCONTROLS}, {"counter", NES_COUNTERDISPLAY}};
  printf("| kind | width (px) | ms per repaint | ratio to %d px |\n|---|---:|---:|---:|\n",
         kVisible);
  for (const auto& kind : kinds) {
    RepaintMs(parent, font, kind.style, kVisible);  // warms up the fonts and pictures
    double ms[std::size(kWidths)];
    for (size_t i = 0; i < std::size(kWidths); ++i)
      ms[i] = RepaintMs(parent, font, kind.style, kWidths[i]);
    for (size_t i = 0; i < std::size(kWidths); ++i)
      printf("| %s | %d | %.3f | %.2f |\n", kind.name, kWidths[i], ms[i], ms[i] / ms[kVisibleRow]);
  }
  DeleteObject(font);
  DestroyWindow(parent);
  return 0;
}
