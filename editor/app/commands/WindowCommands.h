// The Window menu's command of the frame's own: Close All. Cascade, Tile
// and Arrange Icons are the MDI layer's.
#pragma once

class TMainFrame;

// Every wave window is asked first; only if all agree are they all closed.
// Windows that agreed have counted themselves out, so a refusal puts the
// count back.
void CloseAll(TMainFrame& frame);
