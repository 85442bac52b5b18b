// A small script for the design document's tests: two dialogs as if read
// from a file, the first holding a group box with two radio buttons in it
// and a push button beside it. Controls have the style their statement
// gives when it writes none.
#pragma once

#include <string>

#include "DialogModel.h"
#include "StyleNames.h"

inline DialogControl MakeControl(ControlKind kind, const std::string& text,
                                 const std::string& idText, uint16_t id, int x, int y, int width,
                                 int height)
{
  DialogControl control;
  control.kind = kind;
  control.text = text;
  control.style.value = DefaultControlStyle(kind);
  control.id = IdText{idText, id};
  control.x = x;
  control.y = y;
  control.width = width;
  control.height = height;
  return control;
}

// The first dialog's controls, in tab order.
enum SampleControl { kGroup, kLow, kHigh, kOk, kSampleControls };

inline ResourceScript SampleScript()
{
  ResourceScript script;
  script.texts = {"#include \"resource.h\"\n\n", "\n", "\n"};
  DialogResource levels;
  levels.name = IdText{"IDD_LEVELS", 100};
  levels.width = 160;  // the client area: 160 x 80
  levels.height = 80;
  levels.caption = "Levels";
  levels.style.value = kDefaultDialogStyle | kCaptionStyle;
  levels.controls = {
      MakeControl(ControlKind::GroupBox, "Range", "-1", 0xFFFF, 8, 8, 80, 50),
      MakeControl(ControlKind::AutoRadioButton, "Low", "IDC_LOW", 101, 16, 20, 60, 10),
      MakeControl(ControlKind::AutoRadioButton, "High", "IDC_HIGH", 102, 16, 36, 60, 10),
      MakeControl(ControlKind::DefPushButton, "OK", "IDOK", 1, 100, 8, 50, 14),
  };
  DialogResource about;
  about.name = IdText{"IDD_ABOUT", 200};
  about.width = 120;
  about.height = 40;
  about.style.value = kDefaultDialogStyle;
  about.controls = {MakeControl(ControlKind::LText, "Vornel", "-1", 0xFFFF, 8, 8, 100, 8)};
  script.dialogs = {levels, about};
  script.dialogTexts = {"IDD_LEVELS DIALOG 0, 0, 160, 80\n// as read\n",
                        "IDD_ABOUT DIALOG 0, 0, 120, 40\n// as read\n"};
  script.definitions = {{"IDD_LEVELS", 100, false},
                        {"IDC_LOW", 101, false},
                        {"IDC_HIGH", 102, false},
                        {"IDD_ABOUT", 200, false}};
  return script;
}
