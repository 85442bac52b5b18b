// Resource ids shared by the test resource script and the tests.
#pragma once

// Dialog whose transfer record covers every kind of transferring control.
#define IDD_TRANSFER 100
#define IDC_NAME 101
#define IDC_LOUD 102
#define IDC_MONO 103
#define IDC_STEREO 104
#define IDC_AMOUNT 105
#define IDC_RATE 106

// Modeless dialog with two edits to move between with Tab.
#define IDD_KEYBOARD 200
#define IDC_FIRST 201
#define IDC_SECOND 202

// Frame menu and accelerators.
#define IDM_FRAME 100
#define IDA_FRAME 100
#define CM_HELPINDEX 901
#define CM_CTRLF4 902
#define CM_TAB 903

// Dialog of the kit's controls (BorCheck, BorRadio, BorStatic, BorBtn).
#define IDD_KIT 300
#define IDC_SCOPE 301
#define IDC_BARS 302
#define IDC_DOTS 303
#define IDC_OFF 304
#define IDC_STATUS 305
