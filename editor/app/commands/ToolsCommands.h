// The Tools menu: Sampling Rate, Set Volume, Max Volume, Noise Gate,
// Quantize and Add Samples on the active wave window's document, on its
// marked block or, when none is marked, on the whole document.
//
// The samples are the core's; these handlers add the dialogs, the wait
// cursor and the window marked modified and redrawn. Only Add Samples,
// which changes the document's length, refuses while sound plays or
// records, and only it can fail (for want of memory).
#pragma once

class TMainFrame;

// The Set Sampling Rate dialog with the document's rate, then the new rate;
// the samples stay as they are.
void ToolSamplingRate(TMainFrame& frame);
// The Set Volume dialog, then the volume times its factor.
void ToolSetVolume(TMainFrame& frame);
void ToolMaxVolume(TMainFrame& frame);
// The Noise Gate dialog, then the samples below its percentage silenced.
void ToolNoiseGate(TMainFrame& frame);
// The Quantize dialog, then the resolution cut to its bits.
void ToolQuantize(TMainFrame& frame);
// The Add Samples dialog, then that many silent samples before the marked
// block or at the end.
void ToolAddSamples(TMainFrame& frame);
