// The editor's command ids: every item of its two menus. A command's id is
// also the number of its status-bar help text in the string table. Plain
// #defines, so that the resource script and the code share them.
#pragma once

// File
#define CM_FILE_NEW 24329
#define CM_FILE_OPEN 24330
#define CM_FILE_SAVE 24333
#define CM_FILE_SAVE_AS 24334
#define CM_EXIT_NOFILE 101         // Exit of the menu without a file open
#define CM_FILE_EXIT 24340  // Exit of the menu with files open (no help text)

// Edit
#define CM_EDIT_UNDO 160
#define CM_EDIT_REDO 161
#define CM_EDIT_CUT 24320
#define CM_EDIT_CUT_UNMARKED 150
#define CM_EDIT_COPY 24321
#define CM_EDIT_PASTE 24322
#define CM_EDIT_PASTE_MIX 153
#define CM_EDIT_PASTE_RINGMOD 154
#define CM_EDIT_REPEAT_BLOCK 155
#define CM_EDIT_SET_BLOCK 156
#define CM_EDIT_CLEAR 24324
#define CM_EDIT_SELECT_ALL 158

// Wave
#define CM_WAVE_PLAY 201
#define CM_WAVE_RECORD 202
#define CM_WAVE_PAUSE 203
#define CM_WAVE_STOP 204
#define CM_WAVE_CONTROLLER 206

// Effects
#define CM_EFFECT_REVERSE 250
#define CM_EFFECT_INVERT 251
#define CM_EFFECT_VOLUME_RAMP 252
#define CM_EFFECT_SILENCE 253
#define CM_EFFECT_ECHO 254
#define CM_EFFECT_RING_MODULATE 255

// Tools
#define CM_TOOL_SAMPLING_RATE 301
#define CM_TOOL_SET_VOLUME 302
#define CM_TOOL_MAX_VOLUME 303
#define CM_TOOL_NOISE_GATE 304
#define CM_TOOL_QUANTIZE 305
#define CM_TOOL_ADD_SAMPLES 306

// Options
#define CM_OPTION_INPUT_DEVICE 401
#define CM_OPTION_OUTPUT_DEVICE 402

// Window
#define CM_WINDOW_CASCADE 24337
#define CM_WINDOW_TILE 24336
#define CM_WINDOW_ARRANGE_ICONS 24335
#define CM_WINDOW_CLOSE_ALL 24338

// Help
#define CM_HELP_INDEX 901
#define CM_HELP_USING 905
#define CM_HELP_ABOUT 999
