// The File commands driven as a user drives them: New through its format
// dialog, Open and Save As through the common file dialogs, Save, the save
// question when a window with unsaved work closes, and dropped files.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "CommandIds.h"
#include "DialogUser.h"
#include "FileDialogs.h"
#include "FilesTesting.h"
#include "ResourceIds.h"
#include "VocBytes.h"
#include "WindowShot.h"

namespace filestest {
namespace {

using vornel::test::Bytes;
using vornel::test::ChooseFileName;
using vornel::test::DialogButtons;
using vornel::test::DialogTexts;
using vornel::test::DialogUser;
using vornel::test::PressDialogButton;

class FileCommandsTest : public FilesTest {
 protected:
  void SetUp() override { ASSERT_NE(MakeShownFrame(), nullptr); }

  // File New with the format dialog's choices confirmed.
  TWaveWindow* NewFile()
  {
    DialogUser user("New File - Set Format", [](HWND dialog) {
      vornel::test::SaveWindowShot(dialog, "new-format");
      PressDialogButton(dialog, IDOK);
    });
    Command(CM_FILE_NEW);
    EXPECT_TRUE(user.Finished());
    const std::vector<TWaveWindow*> windows = WaveWindows();
    return windows.empty() ? nullptr : windows.back();
  }

  // Gives a document `count` samples through its sample array, as an
  // editing command does.
  static void GiveSamples(TWaveWindow* window, uint32_t count)
  {
    ASSERT_EQ(window->GetSamples()->SetLength(count), 1);
    window->DocumentChanged();
  }

  // Asks the window to close and answers the save question with `button`;
  // the texts and buttons the question showed go to `texts` and `buttons`.
  void CloseAnswering(TWaveWindow* window, int button, std::vector<std::string>* texts = nullptr,
                      std::vector<int>* buttons = nullptr)
  {
    DialogUser user("Vornel", [&](HWND dialog) {
      vornel::test::SaveWindowShot(dialog, "save-changes");
      if (texts)
        *texts = DialogTexts(dialog);
      if (buttons)
        *buttons = DialogButtons(dialog);
      PressDialogButton(dialog, button);
    });
    SendMessage(window->HWindow, WM_CLOSE, 0, 0);
    EXPECT_TRUE(user.Finished());
  }

  // The file dialog with `caption` is answered with `name` typed in.
  static DialogUser ChooseIn(const char* caption, const std::string& name)
  {
    return DialogUser(caption, [name](HWND dialog) { EXPECT_TRUE(ChooseFileName(dialog, name)); });
  }

  // A real dropped-file handle naming `paths`, as the shell makes it.
  static HDROP DropHandle(const std::vector<std::string>& paths)
  {
    size_t size = sizeof(DROPFILES) + 1;
    for (const std::string& path : paths) size += path.size() + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
    files->pFiles = sizeof(DROPFILES);
    char* name = reinterpret_cast<char*>(files + 1);
    for (const std::string& path : paths) {
      std::memcpy(name, path.c_str(), path.size() + 1);
      name += path.size() + 1;
    }
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
  }

  void Drop(const std::vector<std::string>& paths)
  {
    SendMessage(frame->HWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(DropHandle(paths)), 0);
  }
};

// --- New -------------------------------------------------------------------------

TEST_F(FileCommandsTest, NewMakesAnEmptyUntitledFileOfTheChosenFormat)
{
  TWaveWindow* window = NewFile();
  ASSERT_NE(window, nullptr);
  const WaveBuffer& buffer = *window->GetDocument()->GetBuffer();
  EXPECT_EQ(Caption(window->HWindow), "Untitled");
  EXPECT_EQ(window->GetDocument()->GetName(), "Untitled");
  EXPECT_EQ(buffer.SampleCount, 0u);
  EXPECT_EQ(buffer.Format->wf.wFormatTag, WAVE_FORMAT_PCM);
  EXPECT_EQ(buffer.Format->wf.nChannels, 1);
  EXPECT_EQ(buffer.Format->wBitsPerSample, 8);
  const std::string rate = frame->DialogSettings.RateList.Selection;
  EXPECT_EQ(buffer.Format->wf.nSamplesPerSec, std::stoul(rate));
  EXPECT_EQ(StatusPanes(), std::string("File: Untitled|8 Bit|0 Samples|Mono|") + rate + " Hz");
  EXPECT_FALSE(window->IsModified());
  EXPECT_TRUE(FilesMenuShown());
}

TEST_F(FileCommandsTest, CancelledNewOpensNothing)
{
  DialogUser user("New File - Set Format", [](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  Command(CM_FILE_NEW);
  ASSERT_TRUE(user.Finished());
  EXPECT_TRUE(WaveWindows().empty());
  EXPECT_EQ(frame->OpenWindowCount, 0);
}

// --- The save question -------------------------------------------------------------

TEST_F(FileCommandsTest, UnchangedFileClosesWithoutAQuestion)
{
  TWaveWindow* window = NewFile();
  ASSERT_NE(window, nullptr);
  SendMessage(window->HWindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaveWindows().empty());
}

TEST_F(FileCommandsTest, SaveQuestionAnsweredWithCancelNoAndYes)
{
  TWaveWindow* window = NewFile();
  ASSERT_NE(window, nullptr);
  GiveSamples(window, 500);
  ASSERT_TRUE(window->IsModified());

  // Cancel: the window, its document and its unsaved work stay.
  std::vector<std::string> texts;
  std::vector<int> buttons;
  CloseAnswering(window, IDCANCEL, &texts, &buttons);
  EXPECT_EQ(texts, (std::vector<std::string>{"The File:", "Contains unsaved work.",
                                             "Do you wish to Save?", "Untitled"}));
  // The picture above, then Yes, No and Cancel.
  EXPECT_EQ(buttons, (std::vector<int>{IDC_SAVE_PICTURE, IDYES, IDNO, IDCANCEL}));
  ASSERT_EQ(WaveWindows(), std::vector<TWaveWindow*>{window});
  EXPECT_TRUE(window->IsModified());
  EXPECT_EQ(window->GetDocument()->GetBuffer()->SampleCount, 500u);
  EXPECT_EQ(frame->OpenWindowCount, 1);

  // No: the window closes and nothing is written.
  CloseAnswering(window, IDNO);
  EXPECT_TRUE(WaveWindows().empty());
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_TRUE(folder.Names().empty());

  // Yes: the untitled file asks for its name, is written there and closes.
  window = NewFile();
  ASSERT_NE(window, nullptr);
  GiveSamples(window, 300);
  const std::string path = folder.File("NEW.WAV");
  DialogUser name = ChooseIn("Save As", path);
  CloseAnswering(window, IDYES);
  EXPECT_TRUE(name.Finished());
  EXPECT_TRUE(WaveWindows().empty());
  ASSERT_TRUE(std::filesystem::exists(path));
  // 44 header bytes and the 300 samples.
  EXPECT_EQ(std::filesystem::file_size(path), 344u);
}

// Answering yes and then cancelling the name (or failing to write) keeps
// the window, so the work is not lost.
TEST_F(FileCommandsTest, SaveQuestionYesWithoutASaveKeepsTheWindow)
{
  TWaveWindow* window = NewFile();
  ASSERT_NE(window, nullptr);
  GiveSamples(window, 100);
  DialogUser name("Save As", [](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  CloseAnswering(window, IDYES);
  EXPECT_TRUE(name.Finished());
  ASSERT_EQ(WaveWindows(), std::vector<TWaveWindow*>{window});
  EXPECT_TRUE(window->IsModified());
  EXPECT_EQ(frame->OpenWindowCount, 1);
  EXPECT_TRUE(folder.Names().empty());
}

TEST_F(FileCommandsTest, SaveQuestionNamesTheFileWithoutItsDirectory)
{
  TWaveWindow* window = OpenFile(WriteWave("TONE.WAV", 1000));
  ASSERT_NE(window, nullptr);
  GiveSamples(window, 10);
  std::vector<std::string> texts;
  CloseAnswering(window, IDNO, &texts);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[3], "TONE.WAV");
}

// --- Open, Save, Save As -------------------------------------------------------------

// The dialog starts in LastDir; the chosen path is taken in upper case and
// its directory becomes the next LastDir.
TEST_F(FileCommandsTest, OpenStartsInTheLastDirectoryAndRemembersTheNewOne)
{
  WriteWave("TONE.WAV", 1000);
  const std::string directory = folder.File("");
  lstrcpyn(frame->LastDir, directory.c_str(), kLastDirSize);
  DialogUser user = ChooseIn("Open", "tone.wav");
  Command(CM_FILE_OPEN);
  ASSERT_TRUE(user.Finished());

  const std::vector<TWaveWindow*> windows = WaveWindows();
  ASSERT_EQ(windows.size(), 1u);
  const std::string upper = UpperCasePath(folder.File("TONE.WAV"));
  EXPECT_EQ(windows[0]->GetDocument()->GetName(), upper);
  EXPECT_EQ(std::string(frame->LastDir), UpperCasePath(directory));
  EXPECT_EQ(Caption(windows[0]->HWindow), "TONE.WAV");
}

TEST_F(FileCommandsTest, CancelledOpenOpensNothing)
{
  DialogUser user("Open", [](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  Command(CM_FILE_OPEN);
  ASSERT_TRUE(user.Finished());
  EXPECT_TRUE(WaveWindows().empty());
  EXPECT_STREQ(frame->LastDir, "\\");
}

// Save As starts in the file's own directory, writes the format its name
// asks for and shows the new name.
TEST_F(FileCommandsTest, SaveAsWritesUnderTheNewNameAndShowsIt)
{
  TWaveWindow* window = OpenFile(UpperCasePath(WriteWave("TONE.WAV", 1000)));
  ASSERT_NE(window, nullptr);
  GiveSamples(window, 800);
  DialogUser user = ChooseIn("Save As", "copy.voc");
  Command(CM_FILE_SAVE_AS);
  ASSERT_TRUE(user.Finished());

  const std::string path = folder.File("COPY.VOC");
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(window->GetDocument()->GetName(), UpperCasePath(path));
  EXPECT_FALSE(window->IsModified());
  EXPECT_EQ(Caption(window->HWindow), "COPY.VOC");
  EXPECT_EQ(Pane(0), "File: COPY.VOC");

  // Read back as a VOC file: the 800 samples.
  TWaveWindow* copy = OpenFile(UpperCasePath(path));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetDocument()->GetBuffer()->Header->dwBufferLength, 800u);
}

TEST_F(FileCommandsTest, SaveWritesUnderTheFilesNameAndClearsTheChange)
{
  const std::string path = UpperCasePath(WriteWave("TONE.WAV", 1000));
  TWaveWindow* window = OpenFile(path);
  ASSERT_NE(window, nullptr);
  GiveSamples(window, 200);
  Command(CM_FILE_SAVE);
  EXPECT_FALSE(window->IsModified());
  EXPECT_EQ(std::filesystem::file_size(path), 44u + 200u);
}

// --- Dropped files -------------------------------------------------------------------

TEST_F(FileCommandsTest, DroppedWavAndVocFilesOpenAndOthersAreRefused)
{
  const std::string wave = WriteWave("A.WAV", 1000);
  const std::string voc = folder.File("B.VOC");
  vornel::test::WriteBytes(voc, vornel::test::MonoVoc(Bytes(600, 128)));
  const std::string text = folder.File("C.TXT");
  vornel::test::WriteBytes(text, Bytes(10, 'x'));

  Drop({wave, text, voc});
  const std::vector<TWaveWindow*> windows = WaveWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]->GetDocument()->GetName(), wave);
  EXPECT_EQ(windows[1]->GetDocument()->GetName(), voc);
  EXPECT_EQ(recording->Rejected, std::vector<std::string>{text});
  EXPECT_EQ(frame->OpenWindowCount, 2);
  EXPECT_STREQ(frame->LastDir, "\\");
}

// Dropped files are told apart as the document tells them: by the
// extension of the name, in any letter case (file managers on other
// systems keep names in lower case).
TEST_F(FileCommandsTest, DroppedFilesAreToldByTheirExtensionInAnyCase)
{
  const std::string wave = WriteWave("a.wav", 100);
  const std::string voc = folder.File("B.Voc");
  vornel::test::WriteBytes(voc, vornel::test::MonoVoc(Bytes(60, 128)));
  const std::vector<std::string> refused = {folder.File("WAV"), folder.File("C.WAV.BAK")};
  for (const std::string& path : refused) vornel::test::WriteBytes(path, Bytes(50, 128));

  Drop({wave, refused[0], voc, refused[1]});
  const std::vector<TWaveWindow*> windows = WaveWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]->GetDocument()->GetBuffer()->SampleCount, 100u);
  EXPECT_EQ(windows[1]->GetDocument()->GetBuffer()->SampleCount, 58u);
  EXPECT_EQ(recording->Rejected, refused);
}

TEST_F(FileCommandsTest, DropOnTheMinimisedFrameRestoresItOnlyWhenNoFileIsOpen)
{
  const std::string path = WriteWave("A.WAV", 100);
  ShowWindow(frame->HWindow, SW_MINIMIZE);
  Drop({path});
  EXPECT_FALSE(IsIconic(frame->HWindow));
  ASSERT_EQ(WaveWindows().size(), 1u);

  ShowWindow(frame->HWindow, SW_MINIMIZE);
  Drop({path});
  EXPECT_TRUE(IsIconic(frame->HWindow));
  EXPECT_EQ(WaveWindows().size(), 2u);
}

}  // namespace
}  // namespace filestest
