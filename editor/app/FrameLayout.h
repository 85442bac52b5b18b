// Where the frame puts its children: the tool bar along the top, the MDI
// client below it, the overview strip and the status bar along the bottom.
// Pure arithmetic over the client size, so the geometry is tested alone.
#pragma once

#include <windows.h>

// A window's place in the frame's client area.
struct FrameBox {
  int X;
  int Y;
  int Width;
  int Height;
};

struct FrameLayout {
  FrameBox Client;    // the MDI client
  FrameBox Overview;  // the overview strip
  FrameBox StatusBar;
  // What the tool bar's Place takes: it moves the bar to (left - 2, top - 1)
  // with width right + 3 and height bottom + 1, so its border lies partly
  // outside the client area.
  RECT ToolBarPlace;
};

// The overview strip's share of the height: a tenth of the screen.
int OverviewSpace(int screenHeight);

// The layout for a client area of width x height pixels. The tool bar
// reserves toolBarHeight pixels at the top and the status bar
// statusBarHeight at the bottom, of which its window covers all but two:
// the band between the strip and the bar shows the frame's background.
FrameLayout LayOutFrame(int width, int height, int screenHeight, int toolBarHeight,
                        int statusBarHeight);

// The y of the black line the frame draws just above the overview strip.
int SeparatorY(int clientBottom, int screenHeight, int statusBarHeight);

// How much the frame's minimum tracking height grows beyond the system's:
// the tool bar, the menu bar, the strip with its separator and the status bar.
int ExtraMinTrackHeight(int screenHeight, int menuHeight, int toolBarHeight, int statusBarHeight);

// The frame cannot be made narrower than this.
constexpr int kMinFrameWidth = 500;
