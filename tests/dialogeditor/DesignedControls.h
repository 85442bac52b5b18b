// The controls the dialog editor's end-to-end test places, one per class the
// library offers and this build has, and what the saved script must say of
// each.
#pragma once

#include <windows.h>

#include <vector>

struct DesignedControl {
  const char* className;
  POINT at;                   // where it is placed on the designed dialog, pixels
  const char* dialogCaption;  // its style dialog
  std::vector<int> clicks;    // boxes and radio buttons clicked in it
  const char* idName;         // typed into its id field
  const char* styleText;      // the style as the script writes it: the bits beyond a
                              // control's WS_CHILD | WS_VISIBLE
  DWORD style;                // the style the live control gets from the script
};

inline const std::vector<DesignedControl>& DesignedControls()
{
  static const std::vector<DesignedControl> controls = {
      {"ZELTButton",
       {8, 8},
       "ZELT Button Style",
       {106},
       "IDUNDO",
       "WBS_DEFPUSHBUTTON | WS_TABSTOP",
       0x50010001},
      {"ZELTNumEdit",
       {8, 70},
       "Numeric Edit Control Style",
       {115, 121},
       "IDC_NUMBER",
       "NES_RIGHT | NES_ARROWCONTROLS | NES_LEDDISPLAY | NES_BORDER | WS_TABSTOP",
       0x50010056},
      {"DialClass",
       {140, 8},
       "Dial Control Style",
       {105},
       "IDC_LEVEL",
       "WS_GROUP",
       0x50020000},
      {"UDLRClass",
       {240, 8},
       "X-Y Button Control Style",
       {},
       "IDC_MOVE",
       "WS_TABSTOP",
       0x50010000},
      {"PercentBar",
       {8, 200},
       "ZELT Percent Bar Style",
       {104},
       "IDC_DONE",
       "WS_DISABLED",
       0x58000000},
      {"ZELTHierList",
       {300, 8},
       "ZELT Hierarchial List Box",
       {128},
       "IDC_TREE",
       "HLBS_NOTIFY | HLBS_SORT | WS_BORDER | WS_VSCROLL",
       0x50A00003},
      {"ZELTDateEdit",
       {140, 110},
       "Date Edit Control Style",
       {115},
       "IDC_DATE",
       "DES_CALENDARCONTROL | DES_LEDDISPLAY | DES_BORDER | WS_TABSTOP",
       0x50010054},
      {"ZELTTimeEdit",
       {140, 155},
       "Time Edit Control Style",
       {114},
       "IDC_TIME",
       "TES_COUNTERDISPLAY | TES_BORDER | WS_TABSTOP",
       0x50010060},
  };
  return controls;
}

// The standard controls the end-to-end test places beside them, each given
// an id name and a text in the editor's properties dialog.
struct DesignedStandardControl {
  int row;                  // the toolbox row of its tool
  const char* windowClass;  // the class of the live control
  POINT at;                 // where it is placed, dialog units
  const char* idName;
  const char* text;  // typed into the properties dialog, or null when it has none
};

inline const std::vector<DesignedStandardControl>& DesignedStandardControls()
{
  static const std::vector<DesignedStandardControl> controls = {
      {0, "Button", {10, 180}, "IDC_APPLY", "&Apply"},
      {1, "Button", {70, 182}, "IDC_LOUD", "Loud"},
      {5, "Edit", {140, 180}, "IDC_NAME", nullptr},
  };
  return controls;
}

// Where the end-to-end test saves the script, and where the build makes the
// compiled resources of it, relative to the test programs' folder.
constexpr char kDesignedScript[] = "designed\\Designed.rc";
constexpr char kDesignedResources[] = "designed\\Designed.res";
