// Numbers of the editor's resources (menus, accelerators, dialogs and their
// controls, strings, bitmaps, icons). Plain #defines, so that the resource
// script and the code share them. Command ids are in CommandIds.h.
#pragma once

// Menus: one while no file is open, one while files are open.
#define IDM_NO_FILE 101
#define IDM_FILES 102

// Accelerators, valid with both menus.
#define IDA_MAIN 101

// Icons: the frame's window class, the wave windows' class, the media
// controller's window when minimised.
#define IDI_FRAME 101
#define IDI_WAVE_WINDOW 102
#define IDI_CONTROLLER 103

// Dialogs.
#define IDD_ABOUT 101
#define IDD_SPLASH 103
#define IDD_NEW_FORMAT 104
#define IDD_CONTROLLER 105
#define IDD_DEVICES 106
#define IDD_SAVE_CHANGES 110
#define IDD_SAMPLING_RATE 111
#define IDD_SET_VOLUME 112
#define IDD_NOISE_GATE 113
#define IDD_ECHO 114
#define IDD_MARKED_BLOCK 115
#define IDD_QUANTIZE 116
#define IDD_VOLUME_RAMP 117
#define IDD_PASTE_MIX 118
#define IDD_ADD_SAMPLES 119

// Controls without an id of their own (texts, decorations).
#define IDC_STATIC -1

// About dialog: the group around the logo, the logo's picture button (it
// shows IDB_ABOUT_LOGO), the group around the name, the line above OK (it
// shares the logo's id), and the library's version line.
#define IDC_ABOUT_LOGO_GROUP 105
#define IDC_ABOUT_LOGO 102
#define IDC_ABOUT_NAME_GROUP 104
#define IDC_ABOUT_LINE 102
#define IDC_ABOUT_LIBRARY 106

// Splash dialog: the group around the picture, and the picture button
// that shows IDB_SPLASH.
#define IDC_SPLASH_GROUP 101
#define IDC_SPLASH_PICTURE 503

// New file format dialog.
#define IDC_RESOLUTION_GROUP 101
#define IDC_CHANNELS_GROUP 102
#define IDC_RATE_GROUP 103
#define IDC_8_BIT 104
#define IDC_16_BIT 105
#define IDC_MONO 106
#define IDC_STEREO 107
#define IDC_RATE 108
#define IDC_NEW_FORMAT_LINE 109

// Set Marked Block dialog: the sample count shown as the range, and the
// two positions.
#define IDC_BLOCK_TOTAL 101
#define IDC_BLOCK_LEFT 102
#define IDC_BLOCK_RIGHT 103

// Paste Mix dialog: the amount's scroll bar and the field that shows it.
#define IDC_MIX_AMOUNT 102
#define IDC_MIX_PERCENT 108

// Set Sampling Rate dialog: the rate and the two limits it may take.
#define IDC_SAMPLE_RATE 101
#define IDC_RATE_MIN 102
#define IDC_RATE_MAX 103

// Set Volume and Noise Gate dialogs: the dial and the number kept in step
// with it (the factor, the percentage).
#define IDC_LEVEL_DIAL 101
#define IDC_LEVEL_TEXT 102

// Echo dialog: the amount's dial and field, the delay, the feedback.
#define IDC_ECHO_DIAL 102
#define IDC_ECHO_AMOUNT 103
#define IDC_ECHO_DELAY 105
#define IDC_ECHO_FEEDBACK 107

// Quantize dialog: the bits of resolution.
#define IDC_QUANTIZE_BITS 102

// Volume Ramp dialog: the start and end bars and the fields that show them.
#define IDC_RAMP_START_BAR 101
#define IDC_RAMP_END_BAR 102
#define IDC_RAMP_START 104
#define IDC_RAMP_END 105

// Add Samples dialog: how many.
#define IDC_ADD_COUNT 102

// Save changes dialog: the picture button that shows IDB_SAVE_QUESTION.
// Its answers are the buttons IDYES, IDNO and IDCANCEL.
#define IDC_SAVE_PICTURE 504

// Tool bar buttons. The kit's picture buttons find their bitmaps by the
// button id: id + 1000 for the normal picture, id + 3000 for the pressed.
#define IDC_TOOL_OPEN 101
#define IDC_TOOL_NEW 103
#define IDC_TOOL_SAVE 104
#define IDC_TOOL_PLAY 105
#define IDC_TOOL_PAUSE 106
#define IDC_TOOL_STOP 107
#define IDC_TOOL_RECORD 108
#define IDC_TOOL_CONTROLLER 109

// Media controller transport buttons.
#define IDC_CONTROLLER_PLAY 155
#define IDC_CONTROLLER_PAUSE 156
#define IDC_CONTROLLER_STOP 157
#define IDC_CONTROLLER_RECORD 158
#define IDC_CONTROLLER_LOOP 159

// Strings: the help texts of the menu items are the strings with the
// items' command ids; these are the help texts of the popup menus (chosen
// by the command id of a popup's first item) and the file type filter.
#define IDS_POPUP_WAVE 106
#define IDS_POPUP_OPTIONS 107
#define IDS_POPUP_FILE 108
#define IDS_POPUP_HELP 109
#define IDS_POPUP_WINDOW 110
#define IDS_POPUP_EDIT 111
#define IDS_POPUP_EFFECTS 112
#define IDS_POPUP_TOOLS 113
#define IDS_FILE_FILTER 501

// Bitmaps of the sunken border painter.
#define IDB_EDGE_LEFT 100
#define IDB_EDGE_TOP 101
#define IDB_EDGE_RIGHT 102
#define IDB_EDGE_BOTTOM 103
#define IDB_CORNER_TOP_LEFT 104
#define IDB_CORNER_TOP_RIGHT 105
#define IDB_CORNER_BOTTOM_LEFT 106
#define IDB_CORNER_BOTTOM_RIGHT 107
#define IDB_PANE_SEPARATOR 150

// Tool bar pictures, normal and pressed (button id + 1000 and + 3000).
#define IDB_TOOL_OPEN 1101
#define IDB_TOOL_OPEN_PRESSED 3101
#define IDB_TOOL_NEW 1103
#define IDB_TOOL_NEW_PRESSED 3103
#define IDB_TOOL_SAVE 1104
#define IDB_TOOL_SAVE_PRESSED 3104
#define IDB_TOOL_PLAY 1105
#define IDB_TOOL_PLAY_PRESSED 3105
#define IDB_TOOL_PAUSE 1106
#define IDB_TOOL_PAUSE_PRESSED 3106
#define IDB_TOOL_STOP 1107
#define IDB_TOOL_STOP_PRESSED 3107
#define IDB_TOOL_RECORD 1108
#define IDB_TOOL_RECORD_PRESSED 3108
#define IDB_TOOL_CONTROLLER 1109
#define IDB_TOOL_CONTROLLER_PRESSED 3109

// Media controller pictures, normal and pressed.
#define IDB_CONTROLLER_PLAY 1155
#define IDB_CONTROLLER_PLAY_PRESSED 3155
#define IDB_CONTROLLER_PAUSE 1156
#define IDB_CONTROLLER_PAUSE_PRESSED 3156
#define IDB_CONTROLLER_STOP 1157
#define IDB_CONTROLLER_STOP_PRESSED 3157
#define IDB_CONTROLLER_RECORD 1158
#define IDB_CONTROLLER_RECORD_PRESSED 3158
#define IDB_CONTROLLER_LOOP 1159
#define IDB_CONTROLLER_LOOP_PRESSED 3159

// Dialog pictures.
#define IDB_ABOUT_LOGO 1102
#define IDB_SPLASH 1503
#define IDB_SAVE_QUESTION 1504
