// What the Effects and Tools tests share: the Edit tests' frame with real
// wave windows, files of chosen samples, and a user who fills a command's
// dialog.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "EditTesting.h"
#include "WaveBytes.h"

namespace effectstest {

// A control's text in a dialog, and typing into an emptied field key by
// key as the keyboard does.
std::string ItemText(HWND dialog, int id);
void TypeInto(HWND dialog, int id, const char* text);

class EffectsTest : public edittest::EditTest {
 protected:
  // A window on a file whose samples are `samples`.
  TWaveWindow* OpenSamples(const vornel::test::Bytes& samples, uint32_t rate = 11025);
  // Runs the command; `act` gets its dialog with `caption` and closes it.
  // False when the dialog did not show.
  bool WithDialog(int command, const char* caption, const std::function<void(HWND)>& act);
  // Runs the command, types `text` into the dialog's field `id` and presses
  // OK. When the dialog refuses, the message box's text is returned and the
  // dialog cancelled; "" when it closed with OK.
  std::string TypeAndOk(int command, const char* caption, int id, const char* text);
};

}  // namespace effectstest
