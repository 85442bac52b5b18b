// The Options menu: which wave device records and which plays.
#pragma once

class TMainFrame;

// The device dialog for the input / output devices; OK makes the chosen
// device the one used from then on.
void OptionInputDevice(TMainFrame& frame);
void OptionOutputDevice(TMainFrame& frame);
