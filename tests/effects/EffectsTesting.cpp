/*
 * Helpers through which the Effects and Tools tests drive a command's dialog and read what it
 * answers. OpenSamples writes the given bytes as a mono wave file in the test folder and opens it.
 * WithDialog sets up a DialogUser before running the command, so the dialog is met when it
 * appears. TypeAndOk builds on WithDialog: it returns the refusal message and cancels the dialog,
 * or returns "" when the dialog closed with OK.
 */
#include "EffectsTesting.h"

#include "DialogUser.h"
#include "TempDir.h"
#include "WinWait.h"

namespace effectstest {

using vornel::test::DialogUser;
using vornel::test::PressDialogButton;

std::string ItemText(HWND dialog, int id)
{
  return vornel::test::TextOf(GetDlgItem(dialog, id));
}

void TypeInto(HWND dialog, int id, const char* text)
{
  HWND field = GetDlgItem(dialog, id);
  // Emptying the field first makes the typed keys replace its text instead of adding to it.
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  vornel::test::TypeChars(field, text);
}

TWaveWindow* EffectsTest::OpenSamples(const vornel::test::Bytes& samples, uint32_t rate)
{
  vornel::test::Bytes block = samples;
  block.insert(block.end(), {128, 128});  // the two bytes behind the samples
  const std::string path = folder.File("CHOSEN.WAV");
  vornel::test::WriteBytes(path, vornel::test::MonoWave(block, rate));
  return OpenFile(path);
}

bool EffectsTest::WithDialog(int command, const char* caption, const std::function<void(HWND)>& act)
{
  bool shown = false;
  // The user is created before Command runs, so it is already watching when the dialog opens.
  DialogUser user(caption, [&](HWND dialog) {
    shown = true;
    act(dialog);
  });
  Command(command);
  // Both checks are needed: the user finished, and the callback actually ran on the dialog.
  return user.Finished() && shown;
}

std::string EffectsTest::TypeAndOk(int command, const char* caption, int id, const char* text)
{
  std::string message;
  const bool shown = WithDialog(command, caption, [&](HWND dialog) {
    TypeInto(dialog, id, text);
    PressDialogButton(dialog, IDOK);
    // If no box captioned "Vornel" appears within 1000 ms, the dialog took OK and `message` stays
    // "".
    if (HWND box = vornel::test::WaitForDialog("Vornel", 1000)) {
      const std::vector<std::string> texts = vornel::test::DialogTexts(box);
      // "?" marks a box that showed no text, so it is not mistaken for the "" of an accepted
      // dialog.
      message = texts.empty() ? "?" : texts[0];
      PressDialogButton(box, IDOK);
      // Cancel is pressed only once the dialog is enabled again after the box closes.
      vornel::test::PumpUntil([&] { return IsWindowEnabled(dialog) != FALSE; });
      PressDialogButton(dialog, IDCANCEL);
    }
  });
  EXPECT_TRUE(shown) << caption;
  return message;
}

}  // namespace effectstest
