// The Wave menu: Play, Record, Pause, Stop and Media Controller, all on the
// active file; and what the media controller's buttons act on.
#pragma once

#include "MediaControllerLink.h"

class TMainFrame;

// Plays the active file once from its start (a running playback is
// stopped first).
void WavePlay(TMainFrame& frame);
// Offers a new file when the active one has samples, then opens the media
// controller, whose Record button records.
void WaveRecord(TMainFrame& frame);
// Pauses or resumes playback.
void WavePause(TMainFrame& frame);
// Stops playback; a recording goes on.
void WaveStop(TMainFrame& frame);
// Opens the media controller unless it is open.
void WaveController(TMainFrame& frame);

// How the frame's wave device makes the media controller: owned by the
// frame, its buttons acting on the frame's active file.
MediaControllerFactory MediaControllerMaker(TMainFrame& frame);
