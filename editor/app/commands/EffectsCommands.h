// The Effects menu: Reverse, Invert, Volume Ramp, Silence, Echo and Ring
// Modulate on the active wave window's document, on its marked block or,
// when none is marked, on the whole document.
//
// The samples are the core's transforms; these handlers add the dialogs of
// Volume Ramp and Echo, the wait cursor and the window marked modified and
// redrawn. The effects allocate nothing, show no message and also run
// while sound plays or records.
#pragma once

class TMainFrame;

void EffectReverse(TMainFrame& frame);
void EffectInvert(TMainFrame& frame);
// The Volume Ramp dialog, then the ramp between its two percentages.
void EffectVolumeRamp(TMainFrame& frame);
void EffectSilence(TMainFrame& frame);
// The Echo dialog, then the echo with its amount, delay and feedback.
void EffectEcho(TMainFrame& frame);
void EffectRingModulate(TMainFrame& frame);
