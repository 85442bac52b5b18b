/*
 * Builds the transport fixture's helpers on a frame made over the scripted driver. Sound files are
 * written as mono wave files into the test folder and opened through the same call File Open uses,
 * and the active wave window is handed back. The media controller is looked up by its caption on
 * every call, so each helper sees whichever controller window is open at that moment. It is driven
 * and read only through window messages and dialog-item calls, as a user's clicks would.
 */
#include "TransportTesting.h"

#include "CommandIds.h"
#include "FileCommands.h"
#include "WaveBytes.h"
#include "WinWait.h"

namespace vornel::test {

void TransportTest::SetUp()
{
  // Every test needs the frame, so a failure here stops the test before its body runs.
  ASSERT_NE(MakeScriptedFrame(), nullptr);
}

TWaveWindow* TransportTest::OpenFile(uint32_t samples, const char* name)
{
  // The document counts two bytes fewer samples than the data chunk has.
  return OpenSound(Ramp(samples + 2), name);
}

TWaveWindow* TransportTest::OpenSound(const std::vector<uint8_t>& samples, const char* name)
{
  const std::string path = folder.File(name);
  WriteBytes(path, MonoWave(samples));
  ::OpenFile(*frame, path.c_str());
  return Active();
}

TWaveWindow* TransportTest::NewFile()
{
  // An 8-bit mono PCM format at 11025 samples per second, one byte per block.
  PCMWAVEFORMAT format{{WAVE_FORMAT_PCM, 1, 11025, 11025, 1}, 8};
  WAVEHDR header{};
  const WaveBuffer newFile{&header, &format, 0, 0};
  return frame->OpenWaveWindow(&newFile);
}

TWaveWindow* TransportTest::Active()
{
  // The cast gives null when no window is active or the active one is not a wave window.
  return dynamic_cast<TWaveWindow*>(frame->ActiveWaveWindow());
}

HWND TransportTest::ControllerWindow()
{
  return FindWindowA(nullptr, kControllerCaption);
}

TMediaController* TransportTest::Controller()
{
  // Null when no controller is open or the window found is not a media controller.
  return dynamic_cast<TMediaController*>(TWindowsObject::FromHandle(ControllerWindow()));
}

void TransportTest::Press(int id)
{
  HWND controller = ControllerWindow();
  // The WM_COMMAND carries BN_CLICKED and the button's own handle, as the button's click
  // notification does.
  SendMessage(controller, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
              reinterpret_cast<LPARAM>(GetDlgItem(controller, id)));
}

std::string TransportTest::Status()
{
  char text[256] = "";
  // Longer status text is cut to fit the 256-byte buffer.
  GetDlgItemTextA(ControllerWindow(), 116, text, sizeof text);
  return text;
}

bool TransportTest::IsChecked(int id)
{
  return IsDlgButtonChecked(ControllerWindow(), id) == BST_CHECKED;
}

bool TransportTest::PauseChecked()
{
  // Reads the check mark of the Pause item in the frame's menu, found by command id.
  return (GetMenuState(GetMenu(frame->HWindow), CM_WAVE_PAUSE, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

}  // namespace vornel::test
