/*
 * Sets up the About box and builds its line naming the control library and its version.
 */
#include "AboutDialog.h"

#include <cstdio>

#include "ResourceIds.h"
#include "Zeltcc.h"

TAboutDialog::TAboutDialog(TWindowsObject* parent) : TCenteredDialog(parent, IDD_ABOUT) {}

void TAboutDialog::SetupWindow()
{
  TCenteredDialog::SetupWindow();
  SetDlgItemText(HWindow, IDC_ABOUT_LIBRARY, LibraryVersionText(GETZELTVERSION()).c_str());
}

std::string LibraryVersionText(WORD version)
{
  char text[48];
  // The longest text is 38 characters ("255.255" after the 31-character prefix), so 48 never cuts
  // it; %02u pads the minor byte: 0x0105 gives "1.05", 0x010A gives "1.10".
  std::snprintf(text, sizeof text, "ZELTCC control library version %u.%02u",
                static_cast<unsigned>(HIBYTE(version)), static_cast<unsigned>(LOBYTE(version)));
  return text;
}
