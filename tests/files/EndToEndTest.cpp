// The editor as a user meets it: VN2.EXE started as its own program and
// driven through its menu commands, the common file dialogs and the mouse,
// with what it shows read from its windows and what it writes read back.
// With VORNEL_SHOTS set to a folder, the frame is saved there as pictures.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "CommandIds.h"
#include "DialogUser.h"
#include "FrameTesting.h"
#include "ResourceIds.h"
#include "TempDir.h"
#include "WinWait.h"
#include "WindowShot.h"

namespace {

using apptest::EditorProcess;
using apptest::SettingsFileGuard;
using apptest::TestHost;
using vornel::test::ChooseFileName;
using vornel::test::PressDialogButton;
using vornel::test::PumpUntil;
using vornel::test::WaitForDialog;

// The sound file sox made for this test when it was built, beside the test.
std::string SoxTone()
{
  char path[MAX_PATH];
  GetModuleFileName(nullptr, path, MAX_PATH);
  return (std::filesystem::path(path).parent_path() / "SOXTONE.WAV").string();
}

std::string TextOf(HWND window)
{
  char text[512] = "";
  SendMessage(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

// The editor's frame and the windows in it, seen from outside its process.
class Editor {
 public:
  // Starts VN2.EXE with a settings file that gives the frame a size and
  // File Open `folder` as its directory.
  Editor(const SettingsFileGuard& settings, const std::string& folder)
  {
    const char* file = settings.Path().c_str();
    WritePrivateProfileString("Vornel", "MainW", "800", file);
    WritePrivateProfileString("Vornel", "MainH", "600", file);
    WritePrivateProfileString("Vornel", "LastDir", (folder + "\\").c_str(), file);
    process_ = std::make_unique<EditorProcess>();
    frame = vornel::test::WaitForTopWindow(apptest::kFrameClass, "Vornel");
    client = FindWindowEx(frame, nullptr, "MDICLIENT", nullptr);
    statusBar = FindWindowEx(frame, nullptr, "VNStatusBar", nullptr);
  }

  EditorProcess& Process() { return *process_; }

  void Command(int id) { PostMessage(frame, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

  // Answers the file dialog that `command` shows with `name`.
  bool ChooseFile(int command, const char* caption, const std::string& name)
  {
    Command(command);
    HWND dialog = WaitForDialog(caption, 10000, process_->ProcessId());
    return dialog && ChooseFileName(dialog, name);
  }

  // The wave window with the caption, once it shows; or null.
  HWND WaitForWaveWindow(const std::string& caption)
  {
    HWND found = nullptr;
    PumpUntil([&] {
      found = FindWindowEx(client, nullptr, "VNMDIChild", nullptr);
      return found && TextOf(found) == caption;
    });
    return found && TextOf(found) == caption ? found : nullptr;
  }

  bool WaitForNoWaveWindow()
  {
    return PumpUntil([&] { return !FindWindowEx(client, nullptr, "VNMDIChild", nullptr); });
  }

  // The five status panes, tab-separated, as the status bar reports them.
  std::string StatusPanes()
  {
    const std::string text = TextOf(statusBar);
    size_t end = 0;
    for (int i = 0; i < 5 && end != std::string::npos; ++i) end = text.find('\t', end + (i > 0));
    return text.substr(0, end);
  }

  HWND frame = nullptr;
  HWND client = nullptr;
  HWND statusBar = nullptr;

 private:
  std::unique_ptr<EditorProcess> process_;
};

// Marks the stretch between the x positions in the window's view with the
// mouse, once the view is drawn over the window (a user sees it first).
void DragInView(HWND waveWindow, int x1, int x2)
{
  HWND view = FindWindowEx(waveWindow, nullptr, "VNWaveBox", nullptr);
  ASSERT_TRUE(PumpUntil([&] {
    RECT client;
    return GetClientRect(view, &client) && client.right > x2 && client.bottom > 40;
  }));
  PostMessage(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x1, 40));
  PostMessage(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x2, 40));
  PostMessage(view, WM_LBUTTONUP, 0, MAKELPARAM(x2, 40));
}

// Runs the command-line tool beside the test with `arguments` and waits for
// its end; true when it ended with 0.
bool RunVnwave(const std::string& arguments)
{
  char path[MAX_PATH];
  GetModuleFileName(nullptr, path, MAX_PATH);
  const std::string tool = (std::filesystem::path(path).parent_path() / "VNWAVE.EXE").string();
  std::string commandLine = "\"" + tool + "\" " + arguments;
  STARTUPINFO si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION info{};
  if (!CreateProcess(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                     &info))
    return false;
  WaitForSingleObject(info.hProcess, 30000);
  DWORD code = 1;
  GetExitCodeProcess(info.hProcess, &code);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return code == 0;
}

// Types `text` into an empty field of another program's dialog, key by key.
void TypeInto(HWND field, const char* text)
{
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  vornel::test::TypeChars(field, text);
}

bool WaitUntilGone(HWND window)
{
  return PumpUntil([&] { return !IsWindow(window); });
}

// Types the block into Set Marked Block and presses OK.
void MarkBlock(Editor& editor, const char* left, const char* right)
{
  editor.Command(CM_EDIT_SET_BLOCK);
  HWND dialog = WaitForDialog("Set Marked Block", 10000, editor.Process().ProcessId());
  ASSERT_NE(dialog, nullptr);
  TypeInto(GetDlgItem(dialog, IDC_BLOCK_LEFT), left);
  TypeInto(GetDlgItem(dialog, IDC_BLOCK_RIGHT), right);
  ASSERT_TRUE(PressDialogButton(dialog, IDOK));
  ASSERT_TRUE(WaitUntilGone(dialog));
}

// A document read by the editor's own code, to compare with what the
// editor shows and writes.
struct ReadBack {
  explicit ReadBack(const std::string& path) { loaded = document.Load(path.c_str()) == 1; }
  std::string Samples()
  {
    const WAVEHDR& header = *document.GetBuffer()->Header;
    return std::string(header.lpData, header.dwBufferLength);
  }
  std::string StatusPanes()
  {
    const WaveBuffer& buffer = *document.GetBuffer();
    return "File: " + document.GetTitle() + "\t8 Bit\t" + std::to_string(buffer.SampleCount) +
           " Samples\tMono\t" + std::to_string(document.GetSampleRate()) + " Hz";
  }

  TestHost host;
  TWaveDocument document{host};
  bool loaded = false;
};

// Open a WAV file made by sox, mark a block, save it as a VOC file under a
// new name, close it, open the VOC file again: the same samples.
TEST(EndToEndTest, OpenMarkSaveAsVocAndReopen)
{
  vornel::test::TempDir folder;
  const std::string wave = folder.File("SOXTONE.WAV");
  ASSERT_TRUE(std::filesystem::copy_file(SoxTone(), wave));
  ReadBack original(wave);
  ASSERT_TRUE(original.loaded);

  SettingsFileGuard settings;
  Editor editor(settings, folder.File(""));
  ASSERT_NE(editor.frame, nullptr);
  ASSERT_NE(editor.statusBar, nullptr);

  ASSERT_TRUE(editor.ChooseFile(CM_FILE_OPEN, "Open", "SOXTONE.WAV"));
  HWND window = editor.WaitForWaveWindow("SOXTONE.WAV");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(editor.StatusPanes(), original.StatusPanes());
  EXPECT_EQ(editor.StatusPanes().rfind("File: SOXTONE.WAV\t8 Bit\t", 0), 0u);

  DragInView(window, 60, 200);
  EXPECT_NE(editor.WaitForWaveWindow("SOXTONE.WAV - Zoomed"), nullptr);
  vornel::test::SaveWindowShot(editor.frame, "editor-zoomed");

  ASSERT_TRUE(editor.ChooseFile(CM_FILE_SAVE_AS, "Save As", "COPY.VOC"));
  EXPECT_NE(editor.WaitForWaveWindow("COPY.VOC - Zoomed"), nullptr);
  const std::string voc = folder.File("COPY.VOC");
  ASSERT_TRUE(std::filesystem::exists(voc));

  // Saved, so it closes without the question.
  PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(editor.WaitForNoWaveWindow());
  EXPECT_EQ(WaitForDialog("Vornel", 300, editor.Process().ProcessId()), nullptr);
  EXPECT_EQ(editor.StatusPanes(), " \t \t \t \t ");

  ASSERT_TRUE(editor.ChooseFile(CM_FILE_OPEN, "Open", "COPY.VOC"));
  ASSERT_NE(editor.WaitForWaveWindow("COPY.VOC"), nullptr);
  ReadBack copy(voc);
  ASSERT_TRUE(copy.loaded);
  EXPECT_EQ(copy.Samples(), original.Samples());
  EXPECT_EQ(editor.StatusPanes(), copy.StatusPanes());

  editor.Command(CM_FILE_EXIT);
  ASSERT_TRUE(editor.Process().WaitForEnd());
  EXPECT_EQ(editor.Process().ExitCode(), 0u);
}

// Two files open, one of them zoomed on a block: the other keeps its whole
// file, the overview strip shows the active file's block inverted.
TEST(EndToEndTest, TwoFilesOpenOneZoomed)
{
  vornel::test::TempDir folder;
  ASSERT_TRUE(std::filesystem::copy_file(SoxTone(), folder.File("SOXTONE.WAV")));
  ASSERT_TRUE(std::filesystem::copy_file(SoxTone(), folder.File("SECOND.WAV")));
  SettingsFileGuard settings;
  Editor editor(settings, folder.File(""));
  ASSERT_NE(editor.frame, nullptr);

  ASSERT_TRUE(editor.ChooseFile(CM_FILE_OPEN, "Open", "SOXTONE.WAV"));
  HWND first = editor.WaitForWaveWindow("SOXTONE.WAV");
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(editor.ChooseFile(CM_FILE_OPEN, "Open", "SECOND.WAV"));
  HWND second = editor.WaitForWaveWindow("SECOND.WAV");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // Both open at the same place; Window | Cascade shows them side by side.
  editor.Command(CM_WINDOW_CASCADE);

  DragInView(second, 150, 350);
  EXPECT_NE(editor.WaitForWaveWindow("SECOND.WAV - Zoomed"), nullptr);
  EXPECT_EQ(TextOf(first), "SOXTONE.WAV");
  vornel::test::SaveWindowShot(editor.frame, "editor-two-files");

  editor.Command(CM_FILE_EXIT);
  ASSERT_TRUE(editor.Process().WaitForEnd());
  EXPECT_EQ(editor.Process().ExitCode(), 0u);
}

// Open a WAV file made by sox; mark blocks by typing them into Set Marked
// Block and cut away the rest, cut, repeat, mix in 30 percent of the
// clipboard with the scroll bar and ring-modulate; save. The saved samples
// are those the command-line tool makes of the same file with the same steps.
TEST(EndToEndTest, EditCommandsGiveTheToolsSamples)
{
  vornel::test::TempDir folder;
  const std::string wave = folder.File("SOXTONE.WAV");
  ASSERT_TRUE(std::filesystem::copy_file(SoxTone(), wave));
  const std::string expected = folder.File("EXPECTED.WAV");
  ASSERT_TRUE(RunVnwave("edit \"" + wave + "\" \"" + expected + "\"" +
                        " --block 1000 7000 crop --block 500 1500 cut --block 2000 2600 repeat"
                        " --block 3000 3100 paste-mix 30 --block 4900 5000 paste-ringmod"));

  SettingsFileGuard settings;
  Editor editor(settings, folder.File(""));
  ASSERT_NE(editor.frame, nullptr);
  const DWORD process = editor.Process().ProcessId();
  ASSERT_TRUE(editor.ChooseFile(CM_FILE_OPEN, "Open", "SOXTONE.WAV"));
  ASSERT_NE(editor.WaitForWaveWindow("SOXTONE.WAV"), nullptr);

  const auto markBlock = [&](const char* left, const char* right) {
    MarkBlock(editor, left, right);
  };

  markBlock("1000", "7000");
  editor.Command(CM_EDIT_CUT_UNMARKED);
  HWND question = WaitForDialog("Vornel", 10000, process);
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(PressDialogButton(question, IDYES));
  ASSERT_TRUE(WaitUntilGone(question));

  markBlock("500", "1500");
  editor.Command(CM_EDIT_CUT);
  markBlock("2000", "2600");
  editor.Command(CM_EDIT_REPEAT_BLOCK);

  markBlock("3000", "3100");
  editor.Command(CM_EDIT_PASTE_MIX);
  HWND mix = WaitForDialog("Paste Mix", 10000, process);
  ASSERT_NE(mix, nullptr);
  HWND bar = GetDlgItem(mix, IDC_MIX_AMOUNT);
  SendMessage(mix, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 30), reinterpret_cast<LPARAM>(bar));
  SendMessage(mix, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(bar));
  EXPECT_EQ(TextOf(GetDlgItem(mix, IDC_MIX_PERCENT)), "30%");
  ASSERT_TRUE(PressDialogButton(mix, IDOK));
  ASSERT_TRUE(WaitUntilGone(mix));

  markBlock("4900", "5000");
  editor.Command(CM_EDIT_PASTE_RINGMOD);
  editor.Command(CM_FILE_SAVE);
  // Saved, so the editor ends without asking.
  editor.Command(CM_FILE_EXIT);
  ASSERT_TRUE(editor.Process().WaitForEnd());
  EXPECT_EQ(editor.Process().ExitCode(), 0u);

  ReadBack saved(wave);
  ReadBack tool(expected);
  ASSERT_TRUE(saved.loaded);
  ASSERT_TRUE(tool.loaded);
  EXPECT_LT(saved.document.GetBuffer()->SampleCount, 8820u) << "cropped";
  EXPECT_TRUE(saved.Samples() == tool.Samples()) << "the editor's samples differ from the tool's";
}

// Fills the dialog that `command` shows with `fill` and presses OK.
void WithDialog(Editor& editor, int command, const char* caption,
                const std::function<void(HWND)>& fill)
{
  editor.Command(command);
  HWND dialog = WaitForDialog(caption, 10000, editor.Process().ProcessId());
  ASSERT_NE(dialog, nullptr) << caption;
  fill(dialog);
  ASSERT_TRUE(PressDialogButton(dialog, IDOK)) << caption;
  ASSERT_TRUE(WaitUntilGone(dialog)) << caption;
}

// Types `text` into the field `id` of the dialog `command` shows, then OK.
void TypeInDialog(Editor& editor, int command, const char* caption, int id, const char* text)
{
  WithDialog(editor, command, caption,
             [&](HWND dialog) { TypeInto(GetDlgItem(dialog, id), text); });
}

// Clicks the Echo dial's minus button with the mouse: the dial falls by
// one step and the amount shown rises (from the opening amount, by two
// percent, as the dial starts one percent higher than the text).
void TurnEchoDialDown(HWND dialog)
{
  HWND dial = GetDlgItem(dialog, IDC_ECHO_DIAL);
  HWND amount = GetDlgItem(dialog, IDC_ECHO_AMOUNT);
  const std::string before = TextOf(amount);
  PostMessage(dial, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(48, 48));
  PostMessage(dial, WM_LBUTTONUP, 0, MAKELPARAM(48, 48));
  EXPECT_TRUE(PumpUntil([&] { return TextOf(amount) != before; }));
}

void ClickCheckBox(HWND dialog, int id)
{
  SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// When the file was last written, found without opening it: a reader that
// holds the file open would make the editor's save fail, since the editor
// puts the saved file in place of the old one.
FILETIME LastWritten(const std::string& path)
{
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesEx(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

// Saves and reads back the file; its samples and rate must be the tool's.
void ExpectSavedAsTool(Editor& editor, const std::string& saved, const std::string& tool)
{
  const FILETIME before = LastWritten(saved);
  editor.Command(CM_FILE_SAVE);
  ASSERT_TRUE(PumpUntil([&] {
    const FILETIME now = LastWritten(saved);
    return CompareFileTime(&now, &before) != 0;
  })) << "the editor saved "
      << saved;
  ReadBack expected(tool);
  ASSERT_TRUE(expected.loaded) << tool;
  ReadBack now(saved);
  ASSERT_TRUE(now.loaded) << saved;
  EXPECT_TRUE(now.Samples() == expected.Samples())
      << "the editor's samples differ from the tool's in " << saved;
  EXPECT_EQ(now.document.GetSampleRate(), expected.document.GetSampleRate()) << saved;
}

// Open WAV files made by sox and run every Effects and Tools command on
// them through the menus and the dialogs (typing into the fields, turning
// the Echo dial with the mouse, moving a Volume Ramp bar), first without a
// marked block, then on blocks typed into Set Marked Block, and Silence on
// the whole file last; save after each run. The saved samples and rates are
// those the command-line tool makes of the same files with the same steps.
TEST(EndToEndTest, EffectsAndToolsGiveTheToolsSamples)
{
  vornel::test::TempDir folder;
  const std::string whole = folder.File("WHOLE.WAV");
  const std::string blocks = folder.File("BLOCKS.WAV");
  ASSERT_TRUE(std::filesystem::copy_file(SoxTone(), whole));
  ASSERT_TRUE(std::filesystem::copy_file(SoxTone(), blocks));
  const std::string wholeSteps =
      " reverse invert ramp 25 75 echo-feedback 52 30 volume 0.7 maxvol gate 3 quantize 6"
      " rate 22050 add 100 ringmod";
  const std::string blockSteps =
      " --block 100 2000 reverse --block 1500 4000 invert --block 2000 6000 ramp 100 75"
      " --block 3000 8000 echo 54 30 --block 500 1500 silence --block 6000 7000 ringmod"
      " --block 0 3000 volume 1.5 --block 4000 5000 maxvol --block 2000 4000 gate 10"
      " --block 100 200 quantize 4 rate 8000 --block 1000 1200 add 50";
  const auto tool = [&](const std::string& in, const char* out, const std::string& steps) {
    const std::string path = folder.File(out);
    EXPECT_TRUE(RunVnwave("edit \"" + in + "\" \"" + path + "\"" + steps)) << steps;
    return path;
  };
  const std::string wholeExpected = tool(whole, "WHOLE_T.WAV", wholeSteps);
  const std::string blocksExpected = tool(blocks, "BLOCKS_T.WAV", blockSteps);
  const std::string silentExpected = tool(blocks, "SILENT_T.WAV", blockSteps + " clear silence");

  SettingsFileGuard settings;
  Editor editor(settings, folder.File(""));
  ASSERT_NE(editor.frame, nullptr);

  ASSERT_TRUE(editor.ChooseFile(CM_FILE_OPEN, "Open", "WHOLE.WAV"));
  ASSERT_NE(editor.WaitForWaveWindow("WHOLE.WAV"), nullptr);
  editor.Command(CM_EFFECT_REVERSE);
  editor.Command(CM_EFFECT_INVERT);
  WithDialog(editor, CM_EFFECT_VOLUME_RAMP, "Volume Ramp", [](HWND) {});
  WithDialog(editor, CM_EFFECT_ECHO, "Echo", [](HWND dialog) {
    TurnEchoDialDown(dialog);
    EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_ECHO_AMOUNT)), "52%");
    TypeInto(GetDlgItem(dialog, IDC_ECHO_DELAY), "30");
    ClickCheckBox(dialog, IDC_ECHO_FEEDBACK);
  });
  TypeInDialog(editor, CM_TOOL_SET_VOLUME, "Set Volume", IDC_LEVEL_TEXT, "0.7");
  editor.Command(CM_TOOL_MAX_VOLUME);
  TypeInDialog(editor, CM_TOOL_NOISE_GATE, "Noise Gate", IDC_LEVEL_TEXT, "3");
  TypeInDialog(editor, CM_TOOL_QUANTIZE, "Quantize", IDC_QUANTIZE_BITS, "6");
  TypeInDialog(editor, CM_TOOL_SAMPLING_RATE, "Set Sampling Rate", IDC_SAMPLE_RATE, "22050");
  TypeInDialog(editor, CM_TOOL_ADD_SAMPLES, "Add Samples", IDC_ADD_COUNT, "100");
  editor.Command(CM_EFFECT_RING_MODULATE);
  ExpectSavedAsTool(editor, whole, wholeExpected);

  ASSERT_TRUE(editor.ChooseFile(CM_FILE_OPEN, "Open", "BLOCKS.WAV"));
  ASSERT_NE(editor.WaitForWaveWindow("BLOCKS.WAV"), nullptr);
  MarkBlock(editor, "100", "2000");
  editor.Command(CM_EFFECT_REVERSE);
  MarkBlock(editor, "1500", "4000");
  editor.Command(CM_EFFECT_INVERT);
  MarkBlock(editor, "2000", "6000");
  WithDialog(editor, CM_EFFECT_VOLUME_RAMP, "Volume Ramp", [](HWND dialog) {
    HWND bar = GetDlgItem(dialog, IDC_RAMP_START_BAR);
    SendMessage(dialog, WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), reinterpret_cast<LPARAM>(bar));
    SendMessage(dialog, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_RAMP_START)), "100%");
  });
  MarkBlock(editor, "3000", "8000");
  WithDialog(editor, CM_EFFECT_ECHO, "Echo", [](HWND dialog) {
    EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_ECHO_DELAY)), "30") << "kept from the last OK";
    TurnEchoDialDown(dialog);
    EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_ECHO_AMOUNT)), "54%");
    ClickCheckBox(dialog, IDC_ECHO_FEEDBACK);
  });
  MarkBlock(editor, "500", "1500");
  editor.Command(CM_EFFECT_SILENCE);
  MarkBlock(editor, "6000", "7000");
  editor.Command(CM_EFFECT_RING_MODULATE);
  MarkBlock(editor, "0", "3000");
  TypeInDialog(editor, CM_TOOL_SET_VOLUME, "Set Volume", IDC_LEVEL_TEXT, "1.5");
  MarkBlock(editor, "4000", "5000");
  editor.Command(CM_TOOL_MAX_VOLUME);
  MarkBlock(editor, "2000", "4000");
  TypeInDialog(editor, CM_TOOL_NOISE_GATE, "Noise Gate", IDC_LEVEL_TEXT, "10");
  MarkBlock(editor, "100", "200");
  TypeInDialog(editor, CM_TOOL_QUANTIZE, "Quantize", IDC_QUANTIZE_BITS, "4");
  TypeInDialog(editor, CM_TOOL_SAMPLING_RATE, "Set Sampling Rate", IDC_SAMPLE_RATE, "8000");
  MarkBlock(editor, "1000", "1200");
  TypeInDialog(editor, CM_TOOL_ADD_SAMPLES, "Add Samples", IDC_ADD_COUNT, "50");
  ExpectSavedAsTool(editor, blocks, blocksExpected);

  editor.Command(CM_EDIT_CLEAR);
  editor.Command(CM_EFFECT_SILENCE);
  ExpectSavedAsTool(editor, blocks, silentExpected);

  // Saved, so the editor ends without asking.
  editor.Command(CM_FILE_EXIT);
  ASSERT_TRUE(editor.Process().WaitForEnd());
  EXPECT_EQ(editor.Process().ExitCode(), 0u);
}

}  // namespace
