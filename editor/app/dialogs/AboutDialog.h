// "About Vornel": the product logo, the name and version, and a few lines
// on what the program is, with the version of the control library it runs
// with. OK closes it.
#pragma once

#include <windows.h>

#include <string>

#include "CenteredDialog.h"

class TAboutDialog : public TCenteredDialog {
 public:
  explicit TAboutDialog(TWindowsObject* parent);

 protected:
  // Fills in the library's version line.
  void SetupWindow() override;
};

// The line that names the control library and its version as the library
// reports it (high byte major, low byte minor: 0x0100 is "1.00").
std::string LibraryVersionText(WORD version);
