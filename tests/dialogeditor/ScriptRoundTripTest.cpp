// The reader and writer against the resource compiler: scripts read and
// written again, unchanged, written anew and changed, compile to the
// resources the compiler makes of the originals; the values read are the
// compiler's.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "CompiledScript.h"
#include "FileText.h"
#include "IdNames.h"
#include "ScriptReader.h"
#include "ScriptSamples.h"
#include "ScriptWriter.h"
#include "StyleNames.h"

namespace {

// Reads with SampleHeader as the include reader. A failed read is recorded with its line and
// message and gives an empty ResourceScript, so the caller goes on.
ResourceScript Read(const std::string& text)
{
  const ScriptReading reading = ReadResourceScript(text, SampleHeader);
  EXPECT_TRUE(reading.script) << "line " << reading.errorLine << ": " << reading.error;
  return reading.script.value_or(ResourceScript{});
}

// Every dialog as the writer writes it anew, with its styles named anew.
ResourceScript WrittenAnew(ResourceScript script)
{
  // The complement of value differs from it in every bit, so after this no textValue equals its
  // style. The script is taken by value, leaving the caller's copy as read.
  for (std::string& text : script.dialogTexts) text.clear();
  for (DialogResource& dialog : script.dialogs) {
    dialog.style.textValue = ~dialog.style.value;
    dialog.exStyle.textValue = ~dialog.exStyle.value;
    for (DialogControl& control : dialog.controls) {
      control.style.textValue = ~control.style.value;
      control.exStyle.textValue = ~control.exStyle.value;
    }
  }
  return script;
}

std::string Upper(std::string text)
{
  // The cast to unsigned char keeps std::toupper defined for characters with negative values.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The class a control gets in the compiled template.
std::string CompiledClass(const DialogControl& control)
{
  // A control whose kind has one of these six standard classes compiles to its ordinal; for
  // example, a list box gives "#131". Otherwise the className is upper-cased, so "Dial" becomes
  // "DIAL".
  static const char* const kOrdinals[][2] = {{"Button", "#128"},    {"Edit", "#129"},
                                             {"Static", "#130"},    {"ListBox", "#131"},
                                             {"ScrollBar", "#132"}, {"ComboBox", "#133"}};
  const std::string standard = StandardClassName(control.kind);
  for (const auto& ordinal : kOrdinals) {
    if (standard == ordinal[0])
      return ordinal[1];
  }
  return Upper(control.className);
}

// The model's values against those the compiler made, dialog by dialog in
// the order of the .res file (which the compiler sorts by name).
void ExpectCompiledValues(const ResourceScript& script, const std::vector<uint8_t>& res,
                          const std::string& sample)
{
  const std::vector<CompiledDialog> compiled = CompiledDialogs(res);
  ASSERT_EQ(compiled.size(), script.dialogs.size()) << sample;
  // Each compiled dialog is matched to a script dialog by name: a number n as "#n", and a text
  // name upper-cased. A quoted name such as "Foo" matches the compiled FOO because quotes are put
  // around made.name for the second test.
  for (const CompiledDialog& made : compiled) {
    const DialogResource* dialog = nullptr;
    for (const DialogResource& candidate : script.dialogs) {
      const std::string name = candidate.name.value ? "#" + std::to_string(candidate.name.value)
                                                    : Upper(candidate.name.text);
      if (name == made.name || "\"" + made.name + "\"" == name)
        dialog = &candidate;
    }
    // ASSERT stops here before a dialog with no match is dereferenced.
    ASSERT_TRUE(dialog) << sample << ": dialog " << made.name;
    const std::string where = sample + ", dialog " + made.name;
    EXPECT_EQ(dialog->extended, made.extended) << where;
    EXPECT_EQ(dialog->style.value, made.style) << where << std::hex << " style " << made.style;
    EXPECT_EQ(dialog->exStyle.value, made.exStyle) << where;
    EXPECT_EQ(dialog->x, made.x) << where;
    EXPECT_EQ(dialog->y, made.y) << where;
    EXPECT_EQ(dialog->width, made.width) << where;
    EXPECT_EQ(dialog->height, made.height) << where;
    // A dialog without a caption is compared as the empty caption.
    EXPECT_EQ(dialog->caption.value_or(""), made.caption) << where;
    ASSERT_EQ(dialog->controls.size(), made.controls.size()) << where;
    // Controls are paired by position, so the model's order must be the compiled order.
    for (size_t i = 0; i < made.controls.size(); ++i) {
      const DialogControl& control = dialog->controls[i];
      const CompiledControl& item = made.controls[i];
      const std::string at = where + ", control " + std::to_string(i) + " (" +
                             ControlKeyword(control.kind) + " " + control.id.text + ")";
      EXPECT_EQ(control.style.value, item.style) << at << std::hex << " style " << item.style;
      EXPECT_EQ(control.exStyle.value, item.exStyle) << at;
      // Only the low 16 bits of the compiled id are compared, so an id written as -1 and read as
      // 0xFFFF matches.
      EXPECT_EQ(control.id.value, item.id & 0xFFFF) << at;
      EXPECT_EQ(control.x, item.x) << at;
      EXPECT_EQ(control.y, item.y) << at;
      EXPECT_EQ(control.width, item.width) << at;
      EXPECT_EQ(control.height, item.height) << at;
      EXPECT_EQ(CompiledClass(control), item.className) << at;
      // Texts are compared only for quoted texts of kinds that have one, and never for ICON.
      if (control.textQuoted && ControlHasText(control.kind) && control.kind != ControlKind::Icon) {
        EXPECT_EQ(control.text, item.text) << at;
      }
    }
  }
}

class ScriptRoundTrip : public testing::Test {
 protected:
  // Returns the .res bytes, or an empty vector after reporting the refusal with the compiler's
  // messages and the script.
  std::vector<uint8_t> Compile(const std::string& script, const std::string& sample)
  {
    std::string messages;
    const auto res = compiler_.Compile(script, messages);
    EXPECT_TRUE(res) << sample << ": the resource compiler (" << VORNEL_WINDRES
                     << ") refused the script:\n"
                     << messages << "\n"
                     << script;
    return res.value_or(std::vector<uint8_t>{});
  }

  ScriptCompiler compiler_;
};

TEST_F(ScriptRoundTrip, ReadingAndWritingUnchangedGivesTheSameText)
{
  // The editor's new script and every sample must each write back byte for byte after reading.
  std::vector<std::string> scripts{WriteResourceScript(NewResourceScript())};
  for (const SampleScript& sample : kSampleScripts) scripts.push_back(sample.text);
  for (const std::string& text : scripts) EXPECT_EQ(WriteResourceScript(Read(text)), text);
}

// A script saved on Windows, with carriage returns before its line breaks,
// keeps them, and its dialogs written anew still compile the same.
TEST_F(ScriptRoundTrip, LinesEndingInCarriageReturnsAreKept)
{
  std::string text;
  // Every line break becomes a carriage return followed by a line feed.
  for (const char c : std::string(kExtendedScript))
    text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const ResourceScript script = Read(text);
  EXPECT_EQ(WriteResourceScript(script), text);
  // The script written anew is compared with the carriage-return text as compiled bytes, not as
  // text.
  EXPECT_EQ(Compile(WriteResourceScript(WrittenAnew(script)), "anew"), Compile(text, "as read"));
}

TEST_F(ScriptRoundTrip, ValuesReadAreTheCompilersValues)
{
  for (const SampleScript& sample : kSampleScripts)
    ExpectCompiledValues(Read(sample.text), Compile(sample.text, sample.name), sample.name);
}

TEST_F(ScriptRoundTrip, DialogsWrittenAnewCompileToTheSameResources)
{
  for (const SampleScript& sample : kSampleScripts) {
    const std::string anew = WriteResourceScript(WrittenAnew(Read(sample.text)));
    // The text written anew must differ from the sample, so the equal compiled bytes show that
    // writing anew, not copying, gave the same resources.
    EXPECT_NE(anew, sample.text) << sample.name;
    EXPECT_EQ(Compile(anew, sample.name), Compile(sample.text, sample.name))
        << sample.name << ", written anew:\n"
        << anew;
  }
}

TEST_F(ScriptRoundTrip, ANewScriptIsTheEditorsEmptyDesign)
{
  EXPECT_EQ(WriteResourceScript(NewResourceScript()),
            "// A dialog designed with the ZELTCC dialog editor.\n"
            "#include <windows.h>\n"
            "#include \"ZeltccStyles.h\"\n"
            "\n"
            "1 DIALOG 0, 0, 320, 200\n"
            "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
            "CAPTION \"Dialog\"\n"
            "FONT 8, \"MS Sans Serif\"\n"
            "BEGIN\n"
            "END\n");
  const std::string written = WriteResourceScript(NewResourceScript());
  // Beyond its exact text, the new script's model values must equal what the compiler makes of it.
  ExpectCompiledValues(NewResourceScript(), Compile(written, "new"), "new");
}

TEST_F(ScriptRoundTrip, ChangesAreWrittenAndReadBack)
{
  ResourceScript script = Read(kStandardStatementsScript);
  DialogResource& dialog = script.dialogs[0];
  // Only the first dialog's text is cleared, while the second dialog keeps its text for the checks
  // at the end.
  script.dialogTexts[0].clear();
  DialogControl& name = dialog.controls[1];  // EDITTEXT IDC_NAME
  name.x += 7;
  name.y -= 3;
  name.style.value |= 0x0800;                  // ES_READONLY
  DialogControl& level = dialog.controls[14];  // CONTROL "Level" in DialClass
  level.style.value &= ~0x10000000u;           // hidden
  dialog.caption = "Say \"hi\" to C:\\temp\\new\tfolder";
  DialogControl added;
  added.kind = ControlKind::PushButton;
  added.text = "&Apply";
  // IdNameProblem must return an empty string for the new name together with the value FreeIdValue
  // chose.
  added.id = {"IDC_APPLY_NOW", FreeIdValue(script, dialog)};
  ASSERT_EQ(IdNameProblem(script, dialog, -1, added.id.text, added.id.value), "");
  added.style.value = DefaultControlStyle(ControlKind::PushButton);
  added.x = 70;
  added.y = 140;
  added.width = 50;
  added.height = 14;
  // Copies are taken before push_back, which may reallocate controls and leave the references name
  // and level dangling.
  const DialogControl movedName = name;
  const DialogControl hiddenLevel = level;
  dialog.controls.push_back(added);
  // Adding the definition is what makes the written script carry a #define for IDC_APPLY_NOW, as
  // the includes test below shows for IDC_GO.
  script.definitions.push_back({"IDC_APPLY_NOW", added.id.value, true});

  const std::string written = WriteResourceScript(script);
  const ResourceScript again = Read(written);
  // Only the first of the sample's two dialogs was changed; the last checks show the second dialog
  // and the text between the two kept as they were.
  ASSERT_EQ(again.dialogs.size(), 2u) << written;
  const DialogResource& reread = again.dialogs[0];
  ASSERT_EQ(reread.controls.size(), dialog.controls.size()) << written;
  EXPECT_EQ(reread.controls[1].x, movedName.x);
  EXPECT_EQ(reread.controls[1].y, movedName.y);
  EXPECT_EQ(reread.controls[1].style.value, movedName.style.value);
  EXPECT_EQ(reread.controls[14].style.value, hiddenLevel.style.value);
  EXPECT_EQ(reread.caption, dialog.caption);
  const DialogControl& last = reread.controls.back();
  EXPECT_EQ(last.kind, ControlKind::PushButton);
  EXPECT_EQ(last.text, "&Apply");
  EXPECT_EQ(last.id.text, "IDC_APPLY_NOW");
  EXPECT_EQ(last.id.value, added.id.value);
  EXPECT_EQ(again.texts[1], script.texts[1]) << "the text between the dialogs is kept";
  EXPECT_EQ(again.dialogTexts[1], script.dialogTexts[1]) << "the unchanged dialog is kept";
  ExpectCompiledValues(again, Compile(written, "changed"), "changed");
}

// A script without includes gets those whose names the writer wrote, with
// the names added in the editor, before its first dialog; one that has them
// keeps its own.
TEST_F(ScriptRoundTrip, TheIncludesAndDefinitionsTheWrittenNamesNeedAreAdded)
{
  // Without includes, the writer adds windows.h, ZeltccStyles.h and the #define for IDC_GO after
  // the opening comment. With both includes already there, in the other order, only the #define is
  // added. The dialog's braces come back as BEGIN and END.
  const struct {
    const char* script;
    const char* expected;
  } cases[] = {
      {"// no includes\n1 DIALOG 0, 0, 100, 40\nBEGIN\nEND\n",
       "// no includes\n"
       "#include <windows.h>\n"
       "#include \"ZeltccStyles.h\"\n"
       "#define IDC_GO 300\n"
       "\n"
       "1 DIALOG 0, 0, 100, 40\n"
       "BEGIN\n"
       "  CONTROL \"Go\", IDC_GO, \"ZELTButton\", WBS_DEFPUSHBUTTON | WS_TABSTOP, 4, 4, 40, 20\n"
       "  PUSHBUTTON \"OK\", IDOK, 50, 4, 40, 14\n"
       "END\n"},
      {"#include \"ZeltccStyles.h\"\n#include <windows.h>\n\n1 DIALOG 0, 0, 100, 40 { }\n",
       "#include \"ZeltccStyles.h\"\n"
       "#include <windows.h>\n"
       "\n"
       "#define IDC_GO 300\n"
       "\n"
       "1 DIALOG 0, 0, 100, 40\n"
       "BEGIN\n"
       "  CONTROL \"Go\", IDC_GO, \"ZELTButton\", WBS_DEFPUSHBUTTON | WS_TABSTOP, 4, 4, 40, 20\n"
       "  PUSHBUTTON \"OK\", IDOK, 50, 4, 40, 14\n"
       "END\n"},
  };
  for (const auto& c : cases) {
    ResourceScript script = Read(c.script);
    ASSERT_EQ(script.dialogs.size(), 1u) << c.script;
    script.dialogTexts[0].clear();
    DialogControl go;
    go.text = "Go";
    go.id = {"IDC_GO", 300};
    go.className = "ZELTButton";
    // 0x50010001 is written as WBS_DEFPUSHBUTTON | WS_TABSTOP, with the WS_CHILD | WS_VISIBLE part
    // left unwritten. go keeps the default kind, which is written as CONTROL with its class.
    go.style.value = 0x50010001;
    go.x = go.y = 4;
    go.width = 40;
    go.height = 20;
    DialogControl ok;
    ok.kind = ControlKind::PushButton;
    ok.text = "OK";
    ok.id = {"IDOK", 1};
    // OK has the statement's default style and the platform name IDOK, so neither a style nor a
    // #define is written for it.
    ok.style.value = DefaultControlStyle(ControlKind::PushButton);
    ok.x = 50;
    ok.y = 4;
    ok.width = 40;
    ok.height = 14;
    script.dialogs[0].controls = {go, ok};
    script.definitions.push_back({"IDC_GO", 300, true});
    const std::string written = WriteResourceScript(script);
    EXPECT_EQ(written, c.expected);
    ExpectCompiledValues(script, Compile(written, c.script), c.script);
  }
}

// Texts with every character that needs care, written and compiled: the
// compiler reads back exactly the characters of the model.
TEST_F(ScriptRoundTrip, AwkwardTextsReachTheCompilerUnchanged)
{
  // "\x01\x1b" and "1" are separate literals because a hex escape takes every following hex digit,
  // so \x1b1 would be one character.
  const char* const texts[] = {
      "back\\slash",
      "C:\\new\\table",
      "\\",
      "ends with \\",
      "\"quoted\"",
      "\"",
      "tab\there",
      "two\nlines",
      "cr\rhere",
      "\\\"",
      "\\n is not a newline",
      "bell\a7",
      "\x01\x1b"
      "1",
      "del\x7f",
      "// not a comment",
      "/* nor this */",
      "%s and %d",
      "''",
      "",
      "a\\x41",
  };
  ResourceScript script = NewResourceScript();
  DialogResource& dialog = script.dialogs[0];
  for (const char* text : texts) {
    DialogControl control;
    control.kind = ControlKind::LText;
    control.text = text;
    // Each text goes into a static control with id -1, stored as 0xFFFF.
    control.id = {"-1", 0xFFFF};
    control.style.value = DefaultControlStyle(ControlKind::LText);
    dialog.controls.push_back(control);
  }
  // Each text becomes the caption in turn and must both read back unchanged and compile to the
  // same characters. QuotedText shows it escaped when it fails.
  for (const char* text : texts) {
    dialog.caption = text;
    const std::string written = WriteResourceScript(script);
    const ResourceScript again = Read(written);
    ASSERT_EQ(again.dialogs.size(), 1u) << text;
    EXPECT_EQ(again.dialogs[0].caption, dialog.caption) << "read back: " << QuotedText(text);
    const std::vector<CompiledDialog> compiled = CompiledDialogs(Compile(written, text));
    ASSERT_EQ(compiled.size(), 1u) << text;
    EXPECT_EQ(compiled[0].caption, text) << "compiled: " << QuotedText(text);
  }
  // The new script starts with no controls, so control i holds texts[i].
  const ResourceScript again = Read(WriteResourceScript(script));
  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(again.dialogs[0].controls[i].text, texts[i]) << QuotedText(texts[i]);
}

// The library's style names come from ZeltccStyles.h itself: every name it
// defines is one the reader knows, with its value.
TEST(StyleNames, EveryNameOfTheLibrarysStyleHeaderIsKnown)
{
  std::ifstream in(std::string(VORNEL_ZELTCC_HEADERS) + "/ZeltccStyles.h");
  ASSERT_TRUE(in) << VORNEL_ZELTCC_HEADERS;
  std::string line;
  int names = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string directive, name, value;
    words >> directive >> name >> value;
    // Only lines of the form #define NAME ZELTCC_STYLE(...) count, and only when the value has no
    // spaces, since it is read as one word.
    if (directive != "#define" || value.rfind("ZELTCC_STYLE(", 0) != 0)
      continue;
    ++names;
    // substr(13) skips the 13 characters of "ZELTCC_STYLE(", and std::stoul in base 16 reads the
    // digits, with or without 0x, stopping at the closing parenthesis. For example,
    // "ZELTCC_STYLE(0x20)" gives 0x20.
    const uint32_t expected = std::stoul(value.substr(13), nullptr, 16);
    EXPECT_EQ(KnownNameValue(name), std::optional<uint32_t>(expected)) << name;
  }
  // More than 40 names guards against a path or pattern that matches nothing and would otherwise
  // pass with no checks.
  EXPECT_GT(names, 40);
}

// Reading the library's header itself through the include reader changes
// nothing: its macros are not numbers and its names keep their values.
TEST(StyleNames, TheLibrarysHeaderReadThroughAnIncludeGivesTheSameValues)
{
  // The library's directory is given as where includes are read from, so ZeltccStyles.h itself is
  // read as a header. The fifth control of kExtendedScript must still have 0x50202002.
  const ScriptReading reading =
      ReadResourceScript(kExtendedScript, HeadersIn(VORNEL_ZELTCC_HEADERS));
  ASSERT_TRUE(reading.script) << reading.error;
  EXPECT_EQ(reading.script->dialogs[0].controls[4].style.value, 0x50202002u);
}

}  // namespace
