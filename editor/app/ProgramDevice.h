// The program's one wave device. The frame makes it when its window is set
// up; the application destroys it at the very end, after every window
// object (the wave windows tell it to let go of their documents on their
// way out). Null before and after.
#pragma once

class TWaveDevice;

extern TWaveDevice* WaveDevice;
