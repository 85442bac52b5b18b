// Playing the user of a modal dialog or message box: while the code under
// test sits in the dialog's modal loop, a helper thread waits for the
// dialog, reads what it shows and presses one of its buttons.
//
//   std::vector<std::string> texts;
//   vornel::test::DialogUser user("Vornel", [&](HWND box) {
//     texts = vornel::test::DialogTexts(box);
//     vornel::test::PressDialogButton(box, IDNO);
//   });
//   int answer = BwccMessageBox(owner, "Text", "Vornel", MB_YESNO);
//   EXPECT_TRUE(user.Finished());
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vornel::test {

// The first visible and enabled dialog of the process (this one unless
// named) with the caption that appears within `timeoutMs`, or nullptr. An
// owner disabled by its modal dialog and a main window (one with a menu
// bar) with the same caption are passed over.
HWND WaitForDialog(const std::string& caption, DWORD timeoutMs = 10000, DWORD processId = 0);

std::string TextOf(HWND window);

// The texts of the dialog's static text controls ("Static" and "BorStatic",
// icons left out), in the dialog's order.
std::vector<std::string> DialogTexts(HWND dialog);

// The ids of the dialog's visible push buttons ("Button" push buttons and
// "BorBtn"), left to right and then top to bottom.
std::vector<int> DialogButtons(HWND dialog);

// Clicks the button as a user would (BM_CLICK, handled by the dialog's own
// thread); false when the dialog has no such enabled button.
bool PressDialogButton(HWND dialog, int id);

// Types `path` into the name field of a common Open or Save As dialog and
// presses its OK button; false when the dialog has no name field.
bool ChooseFileName(HWND fileDialog, const std::string& path);

// Presses and releases a key on the control that has the focus in the
// dialog's thread, through the dialog's message loop (so Enter, Escape and
// mnemonics work as typed).
void PressDialogKey(HWND dialog, UINT key);

// Types `text` into the field key by key (WM_CHAR), as the keyboard does;
// the field may belong to another thread or program.
void TypeChars(HWND field, const char* text);

// Runs `act` on a helper thread as soon as the dialog with `caption` shows.
class DialogUser {
 public:
  DialogUser(std::string caption, std::function<void(HWND)> act, DWORD timeoutMs = 10000);
  ~DialogUser();
  DialogUser(const DialogUser&) = delete;
  DialogUser& operator=(const DialogUser&) = delete;

  // Waits for the helper; true when the dialog appeared and `act` ran.
  bool Finished();

 private:
  std::atomic<bool> found_{false};
  std::thread thread_;
};

}  // namespace vornel::test
