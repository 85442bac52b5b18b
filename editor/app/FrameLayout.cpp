/*
 * Places the frame's children by integer arithmetic on the client size and the screen height.
 */
#include "FrameLayout.h"

int OverviewSpace(int screenHeight)
{
  return screenHeight / 10;
}

FrameLayout LayOutFrame(int width, int height, int screenHeight, int toolBarHeight,
                        int statusBarHeight)
{
  const int strip = OverviewSpace(screenHeight);
  FrameLayout layout;
  // With a 600-pixel client height, a 768-pixel screen (strip 76), a 30-pixel tool bar and a
  // 22-pixel status bar: client rows 30-501, separator 502, strip 503-577, bar 580-599.
  layout.Client = {0, toolBarHeight, width, height - toolBarHeight - statusBarHeight - strip};
  layout.Overview = {0, height - (statusBarHeight - 1) - strip, width, strip - 1};
  layout.StatusBar = {0, height - (statusBarHeight - 2), width, statusBarHeight - 2};
  layout.ToolBarPlace = {0, -1, width, toolBarHeight + 1};
  return layout;
}

int SeparatorY(int clientBottom, int screenHeight, int statusBarHeight)
{
  return clientBottom - OverviewSpace(screenHeight) - statusBarHeight;
}

int ExtraMinTrackHeight(int screenHeight, int menuHeight, int toolBarHeight, int statusBarHeight)
{
  return toolBarHeight + menuHeight + OverviewSpace(screenHeight) + 2 + statusBarHeight;
}
