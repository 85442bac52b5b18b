// The dialog editor's files as a user works with them: a script opened
// through the Open dialog shows its dialog with live controls; a script that
// cannot be read is reported with its line and the design stays; Save
// writes the script through a temporary file and clears the caption's mark;
// New asks whether to save a changed design and keeps it on Cancel.
#include <fstream>
#include <sstream>

#include "DialogUser.h"
#include "EditorFixture.h"
#include "FileText.h"
#include "ScriptReader.h"
#include "ScriptWriter.h"
#include "TempDir.h"

namespace {

using vornel::test::DialogUser;

// Every message box these tests answer (read errors, the failed save and the save prompts) is
// found by this caption.
constexpr char kBoxCaption[] = "ZELT Dialog Editor";

// A script with one dialog of three standard controls, an id defined in an
// included header and a string table after the dialog.
constexpr char kFixture[] =
    "#include <windows.h>\n"
    "#include \"ids.h\"\n"
    "\n"
    "1 DIALOG 10, 10, 200, 100\n"
    "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
    "CAPTION \"Fixture\"\n"
    "FONT 8, \"MS Sans Serif\"\n"
    "BEGIN\n"
    "  LTEXT \"Name:\", -1, 8, 10, 30, 8\n"
    "  EDITTEXT IDC_NAME, 40, 8, 100, 12\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 140, 80, 50, 14\n"
    "END\n"
    "\n"
    "STRINGTABLE\n"
    "BEGIN\n"
    "  1, \"Kept as it is\"\n"
    "END\n";
// The header that kFixture includes; the test that opens kFixture checks that IDC_NAME's value 201
// comes from here.
constexpr char kIds[] = "#define IDC_NAME 201\n";
// A dialog whose third line has a statement no dialog has.
constexpr char kBad[] =
    "1 DIALOG 0, 0, 100, 50\n"
    "BEGIN\n"
    "  KNOB \"OK\", 1, 10, 10, 40, 14\n"
    "END\n";

// Binary mode writes each "\n" unchanged, so a later byte-for-byte comparison with kFixture holds;
// the temporary stream closes the file at the end of the statement.
void WriteFile(const std::string& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary) << text;
}

class EditorFiles : public EditorTest {
 protected:
  // The base runs first so the editor exists; the folder then holds exactly these three files,
  // which the name checks after each save expect.
  void SetUp() override
  {
    EditorTest::SetUp();
    WriteFile(folder.File("one.rc"), kFixture);
    WriteFile(folder.File("ids.h"), kIds);
    WriteFile(folder.File("bad.rc"), kBad);
  }

  // File Open with `name` chosen in the Open dialog.
  void Open(const std::string& name)
  {
    // The helper is created before Command so it is already waiting when the Open dialog appears;
    // Finished is checked once the command returns.
    DialogUser opener(kOpenTitle, [path = folder.File(name)](HWND dialog) {
      vornel::test::ChooseFileName(dialog, path);
    });
    Command(IDM_FILE_OPEN);
    EXPECT_TRUE(opener.Finished()) << name;
  }

  vornel::test::TempDir folder;
};

// kFixture's three controls become live Static, Edit and Button windows, and its CAPTION appears
// on the surface.
TEST_F(EditorFiles, OpensAScriptAndShowsItsDialog)
{
  Open("one.rc");
  ASSERT_EQ(Controls().size(), 3u);
  // The id keeps its symbol as text while its value is resolved through ids.h.
  EXPECT_EQ(Controls()[1].id.text, "IDC_NAME");
  EXPECT_EQ(Controls()[1].id.value, 201) << "read from the included header";
  EXPECT_EQ(Caption(), "one.rc - ZELT Dialog Editor");
  // With nothing selected, the first status part shows the dialog's size, 200 x 100 from the
  // DIALOG line.
  EXPECT_EQ(StatusText(0), "200 x 100");
  char caption[32] = "";
  GetWindowText(surface, caption, sizeof caption);
  EXPECT_STREQ(caption, "Fixture");
  for (const char* className : {"Static", "Edit", "Button"})
    EXPECT_NE(FindWindowEx(surface, nullptr, className, nullptr), nullptr) << className;
  // The live Edit window carries the resolved id 201, not a placeholder.
  EXPECT_EQ(GetDlgCtrlID(GetDlgItem(surface, 201)), 201);
}

TEST_F(EditorFiles, AScriptThatCannotBeReadIsReportedAndTheDesignStays)
{
  Open("one.rc");
  const ScriptReading reading = ReadResourceScript(kBad);
  ASSERT_FALSE(reading.script.has_value());
  EXPECT_EQ(reading.errorLine, 3);
  std::vector<std::string> texts;
  DialogUser reporter(kBoxCaption, [&texts](HWND box) {
    texts = vornel::test::DialogTexts(box);
    vornel::test::PressDialogButton(box, IDOK);
  });
  // Inside Open, the opener answers the Open dialog and the reporter answers the box that follows.
  Open("bad.rc");
  EXPECT_TRUE(reporter.Finished());
  EXPECT_EQ(texts, std::vector<std::string>{"Cannot read bad.rc: line 3: " + reading.error});
  EXPECT_EQ(Controls().size(), 3u) << "the design is kept";
  EXPECT_EQ(Caption(), "one.rc - ZELT Dialog Editor");
}

TEST_F(EditorFiles, AScriptWithoutADialogIsReported)
{
  // This file is written only here, so the name checks in other tests still see three files.
  WriteFile(folder.File("strings.rc"), "STRINGTABLE\nBEGIN\n  1, \"Only text\"\nEND\n");
  std::vector<std::string> texts;
  DialogUser reporter(kBoxCaption, [&texts](HWND box) {
    texts = vornel::test::DialogTexts(box);
    vornel::test::PressDialogButton(box, IDOK);
  });
  Open("strings.rc");
  EXPECT_TRUE(reporter.Finished());
  EXPECT_EQ(texts, std::vector<std::string>{"Cannot read strings.rc: it holds no dialog."});
  // Nothing was open before, so the caption keeps the new design's name.
  EXPECT_EQ(Caption(), "Untitled - ZELT Dialog Editor");
}

TEST_F(EditorFiles, SaveWritesTheScriptAndClearsTheMark)
{
  Open("one.rc");
  // (150, 84) lies inside the push button at 140, 80, 50 x 14; Left then moves it one unit, 140 →
  // 139, which sets the " *" mark.
  Click(At(150, 84));
  Key(VK_LEFT);
  EXPECT_EQ(Caption(), "one.rc * - ZELT Dialog Editor");
  Command(IDM_FILE_SAVE);
  EXPECT_EQ(Caption(), "one.rc - ZELT Dialog Editor");
  const std::string saved = FileText(folder.File("one.rc"));
  // The saved text must be exactly the writer's output for the current design.
  EXPECT_EQ(saved, WriteResourceScript(Designed().Script()));
  EXPECT_NE(saved.find("\"Kept as it is\""), std::string::npos) << saved;
  // Reading the file back with headers taken from the folder lets IDC_NAME resolve, so the moved
  // button can be checked at 139.
  const ScriptReading reading = ReadResourceScript(saved, [this](const std::string& name) {
    return std::optional<std::string>(FileText(folder.File(name)));
  });
  ASSERT_TRUE(reading.script.has_value()) << reading.error;
  EXPECT_EQ(reading.script->dialogs[0].controls[2].x, 139);
  // Names are sorted because their order is not fixed; exactly three means the temporary file was
  // renamed or removed.
  std::vector<std::string> names = folder.Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bad.rc", "ids.h", "one.rc"}))
      << "no temporary file is left";
}

TEST_F(EditorFiles, NewAsksToSaveAChangedDesign)
{
  Open("one.rc");
  Key(VK_DELETE);
  Click(At(150, 84));
  Key(VK_DELETE);
  // Two controls remain after both Delete keys, one fewer than the script's three.
  ASSERT_EQ(Controls().size(), 2u);
  const struct {
    const char* row;
    int answer;
    std::size_t controls;  // after New
  } cases[] = {{"Cancel keeps the design", IDCANCEL, 2}, {"No drops it", IDNO, 0}};
  for (const auto& c : cases) {
    std::vector<std::string> texts;
    DialogUser asker(kBoxCaption, [&](HWND box) {
      texts = vornel::test::DialogTexts(box);
      vornel::test::PressDialogButton(box, c.answer);
    });
    Command(IDM_FILE_NEW);
    EXPECT_TRUE(asker.Finished()) << c.row;
    EXPECT_EQ(texts, std::vector<std::string>{"Save changes to one.rc?"}) << c.row;
    EXPECT_EQ(Controls().size(), c.controls) << c.row;
  }
  EXPECT_EQ(Caption(), "Untitled - ZELT Dialog Editor");
  // The file still holds kFixture byte for byte, which relies on WriteFile's binary mode.
  EXPECT_EQ(FileText(folder.File("one.rc")), kFixture) << "nothing was saved";
}

// The script's name taken by a folder after opening: the temporary file
// cannot replace it.
TEST_F(EditorFiles, ASaveThatFailsIsReportedAndKeepsTheMark)
{
  Open("one.rc");
  Click(At(150, 84));
  Key(VK_LEFT);
  // A folder now holds the script's name, so the saved file cannot take its place.
  DeleteFile(folder.File("one.rc").c_str());
  CreateDirectory(folder.File("one.rc").c_str(), nullptr);
  std::vector<std::string> texts;
  DialogUser reporter(kBoxCaption, [&texts](HWND box) {
    texts = vornel::test::DialogTexts(box);
    vornel::test::PressDialogButton(box, IDOK);
  });
  Command(IDM_FILE_SAVE);
  EXPECT_TRUE(reporter.Finished());
  EXPECT_EQ(texts, std::vector<std::string>{"Cannot save one.rc."});
  EXPECT_EQ(Caption(), "one.rc * - ZELT Dialog Editor");
  EXPECT_TRUE(Designed().Modified());
  // The temporary file is removed even when the save fails.
  std::vector<std::string> names = folder.Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bad.rc", "ids.h", "one.rc"}))
      << "no temporary file is left";
}

TEST_F(EditorFiles, ClosingAChangedDesignAsksAndCancelKeepsTheWindow)
{
  // Placing a control changes the untitled design, so closing asks first.
  Place(StandardRow(ControlKind::PushButton), 10, 10);
  const struct {
    const char* row;
    int answer;
    bool open;  // afterwards
  } cases[] = {{"Cancel", IDCANCEL, true}, {"No", IDNO, false}};
  for (const auto& c : cases) {
    std::vector<std::string> texts;
    DialogUser asker(kBoxCaption, [&](HWND box) {
      texts = vornel::test::DialogTexts(box);
      vornel::test::PressDialogButton(box, c.answer);
    });
    Command(IDM_FILE_EXIT);
    EXPECT_TRUE(asker.Finished()) << c.row;
    EXPECT_EQ(texts, std::vector<std::string>{"Save changes to Untitled?"}) << c.row;
    // IsWindow returns a BOOL; comparing it with FALSE yields the bool that the case expects.
    EXPECT_EQ(IsWindow(editor) != FALSE, c.open) << c.row;
  }
}

}  // namespace
