// The script reader on its own: the values of expressions and statements,
// names from headers, the lines and messages of what it cannot read, and
// mutated scripts that must neither crash nor hang it.
#include <gtest/gtest.h>

#include <random>

#include "ScriptReader.h"
#include "ScriptSamples.h"
#include "ScriptWriter.h"
#include "StyleNames.h"

namespace {

// A script of one dialog around the given control lines.
std::string DialogAround(const std::string& controls)
{
  // Wraps the control lines as the body of dialog 1, so each test finds its control at
  // dialogs[0].controls[0].
  return "#include <windows.h>\n1 DIALOG 0, 0, 100, 50\nBEGIN\n" + controls + "\nEND\n";
}

TEST(ScriptReader, ExpressionsAreReadAsTheCompilerReadsThem)
{
  // Each line's numbers are, in order, id, style, x, y, width and height, while the expected
  // fields list x, y, width, height, then id.
  const struct {
    const char* line;
    int x, y, width, height;
    uint16_t id;
  } cases[] = {
      {"CONTROL \"a\", 100+1, \"x\", 0, 1+2, 2*3, (4), -5", 3, 6, 4, -5, 101},
      {"CONTROL \"a\", -1, \"x\", 0, 1 | 2, 7 & 3, ~0, 10 % 3", 3, 3, -1, 1, 0xFFFF},
      {"CONTROL \"a\", (2*3), \"x\", 0, 1 - - 2, 2 ^ 3, 5 / 2, 2 + 3 * 4", 3, 1, 2, 14, 6},
      {"CONTROL \"a\", 70000, \"x\", 0, 65536, 70000, -40000, 0x10", 0, 4464, 25536, 16, 4464},
      {"CONTROL \"a\", 010, \"x\", 0, 0x10L, 10L, 07, 1u", 16, 10, 7, 1, 8},
  };
  // Worked values: 1 - - 2 is 3, 2 ^ 3 is 1 (exclusive or), 5 / 2 truncates to 2, and 2 + 3 * 4 is
  // 14. Numbers wrap to 16 bits, so 70000 gives 4464, -40000 gives 25536, 65536 gives 0 and id -1
  // gives 0xFFFF. A leading 0 is octal (010 is 8), and the suffixes L and u are accepted.
  for (const auto& c : cases) {
    const ScriptReading reading = ReadResourceScript(DialogAround(c.line));
    ASSERT_TRUE(reading.script) << c.line << ": " << reading.error;
    const DialogControl& control = reading.script->dialogs[0].controls[0];
    EXPECT_EQ(control.x, c.x) << c.line;
    EXPECT_EQ(control.y, c.y) << c.line;
    EXPECT_EQ(control.width, c.width) << c.line;
    EXPECT_EQ(control.height, c.height) << c.line;
    EXPECT_EQ(control.id.value, c.id) << c.line;
  }
}

// Styles as the compiler makes them: a statement without a style has its
// default; a written style starts from WS_CHILD | WS_VISIBLE and the
// statement's own bits, and its terms add or (NOT) take away in turn.
TEST(ScriptReader, StylesCombineAsTheCompilerCombinesThem)
{
  // Worked values: LTEXT's default 0x50020000 holds WS_GROUP, which a written style does not start
  // from, so NOT WS_VISIBLE leaves 0x40000000. PUSHBUTTON keeps its own WS_TABSTOP, so 0x50000000
  // | 0x08000000 | 0x00010000 gives 0x58010000. Terms apply left to right, so NOT WS_VISIBLE |
  // WS_VISIBLE ends visible, and NOT (1 | WS_VISIBLE) clears both bits.
  const struct {
    const char* line;
    uint32_t style;
  } cases[] = {
      {"LTEXT \"a\", 1, 1, 2, 3, 4", 0x50020000},
      {"LTEXT \"a\", 1, 1, 2, 3, 4, NOT WS_VISIBLE", 0x40000000},
      {"LTEXT \"a\", 1, 1, 2, 3, 4, NOT WS_VISIBLE | SS_CENTER", 0x40000001},
      {"PUSHBUTTON \"a\", 1, 1, 2, 3, 4, WS_DISABLED", 0x58010000},
      {"RADIOBUTTON \"a\", 1, 1, 2, 3, 4, WS_DISABLED", 0x58000004},
      {"COMBOBOX 1, 1, 2, 3, 4", 0x50010001},
      {"COMBOBOX 1, 1, 2, 3, 4, CBS_DROPDOWN", 0x50000002},
      {"EDITTEXT 1, 1, 2, 3, 4, NOT WS_TABSTOP", 0x50800000},
      {"CONTROL \"a\", 1, \"x\", NOT WS_VISIBLE | WS_VISIBLE, 1, 2, 3, 4", 0x50000000},
      {"CONTROL \"a\", 1, \"x\", WS_TABSTOP | NOT WS_TABSTOP, 1, 2, 3, 4", 0x50000000},
      {"CONTROL \"a\", 1, \"x\", NOT (1 | WS_VISIBLE), 1, 2, 3, 4", 0x40000000},
      {"CONTROL \"a\", 1, \"x\", (1+2) | WS_POPUP, 1, 2, 3, 4", 0xD0000003},
      {"CONTROL \"a\", 1, \"x\", 0xFFFFFFFF, 1, 2, 3, 4", 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    const ScriptReading reading = ReadResourceScript(DialogAround(c.line));
    ASSERT_TRUE(reading.script) << c.line << ": " << reading.error;
    EXPECT_EQ(reading.script->dialogs[0].controls[0].style.value, c.style)
        << c.line << std::hex << " gave " << reading.script->dialogs[0].controls[0].style.value;
  }
}

// A dialog's STYLE, CAPTION and FONT share one style: CAPTION adds
// WS_CAPTION, FONT DS_SETFONT, STYLE applies its terms to what is there;
// without STYLE the default style is added.
TEST(ScriptReader, DialogStylesCombineInTheOrderWritten)
{
  // Worked values: with no statements the default 0x80880000 is added, and CAPTION adds 0x00C00000
  // and FONT 0x40 to it. Once STYLE is written the default is not added, so CAPTION then STYLE
  // WS_POPUP is 0x80C00000. A later STYLE adds to what earlier statements made, so WS_CHILD, FONT,
  // WS_POPUP end at 0xC0000040.
  const struct {
    const char* statements;
    uint32_t style;
  } cases[] = {
      {"", 0x80880000},
      {"CAPTION \"x\"\n", 0x80C80000},
      {"FONT 8, \"A\"\n", 0x80880040},
      {"STYLE WS_POPUP\n", 0x80000000},
      {"CAPTION \"x\"\nSTYLE WS_POPUP\n", 0x80C00000},
      {"CAPTION \"x\"\nSTYLE NOT WS_CAPTION\n", 0},
      {"STYLE NOT WS_CAPTION\nCAPTION \"x\"\n", 0x00C00000},
      {"STYLE WS_CHILD\nFONT 8, \"A\"\nSTYLE WS_POPUP\n", 0xC0000040},
      {"FONT 8, \"A\"\nSTYLE NOT DS_SETFONT\n", 0},
  };
  for (const auto& c : cases) {
    const std::string script =
        std::string("1 DIALOG 0, 0, 10, 10\n") + c.statements + "BEGIN\nEND\n";
    const ScriptReading reading = ReadResourceScript(script);
    ASSERT_TRUE(reading.script) << c.statements << ": " << reading.error;
    EXPECT_EQ(reading.script->dialogs[0].style.value, c.style) << c.statements;
    // Written anew, the dialog keeps its style.
    ResourceScript anew = *reading.script;
    // Clearing the dialog's text and setting textValue to the complement of value, which differs
    // in every bit, is what WrittenAnew in the round-trip test does. The style that results must
    // still read back as c.style.
    anew.dialogTexts[0].clear();
    anew.dialogs[0].style.textValue = ~anew.dialogs[0].style.value;
    const ScriptReading again = ReadResourceScript(WriteResourceScript(anew));
    ASSERT_TRUE(again.script) << c.statements << ": " << again.error;
    EXPECT_EQ(again.script->dialogs[0].style.value, c.style) << c.statements << "written as:\n"
                                                             << WriteResourceScript(anew);
  }
}

// A STYLE that takes DS_SETFONT away after FONT leaves the dialog without
// a font: the compiler writes none into its template.
TEST(ScriptReader, AFontWhoseStyleBitIsTakenAwayIsNoFont)
{
  // FONT sets DS_SETFONT, then STYLE adds WS_POPUP and takes DS_SETFONT away again, so only
  // 0x80000000 remains and font must be empty.
  const ScriptReading reading = ReadResourceScript(
      "1 DIALOG 0, 0, 10, 10\nFONT 8, \"A\"\nSTYLE WS_POPUP | NOT DS_SETFONT\nBEGIN\nEND\n");
  ASSERT_TRUE(reading.script) << reading.error;
  EXPECT_EQ(reading.script->dialogs[0].style.value, 0x80000000u);
  EXPECT_FALSE(reading.script->dialogs[0].font);
}

TEST(ScriptReader, NamesComeFromTheScriptItsHeadersAndThePlatform)
{
  // IDC_NEXT is (IDC_FIRST + 1), read past its trailing comment as 301. IDC_ZOOM and IBID_CUT are
  // defined nowhere in the script, and IDCANCEL is 2. MAKE, which takes a parameter, and TITLE, a
  // string, are not among the definitions.
  const std::string script =
      "#include <windows.h>\n"
      "#include \"ids.h\"\n"
      "#include \"missing.h\"\n"
      "#define IDC_FIRST 300\n"
      "#define IDC_NEXT (IDC_FIRST + 1) // the next one\n"
      "#define MAKE(x) x\n"
      "#define TITLE \"not a number\"\n"
      "1 DIALOG 0, 0, 100, 50\n"
      "BEGIN\n"
      "  CONTROL \"a\", IDC_NEXT, \"x\", 0, 0, 0, 1, 1\n"
      "  CONTROL \"b\", IDC_ZOOM, \"x\", 0, 0, 0, 1, 1\n"
      "  CONTROL \"c\", IDCANCEL, \"x\", 0, 0, 0, 1, 1\n"
      "  CONTROL \"d\", IBID_CUT, \"x\", 0, 0, 0, 1, 1\n"
      "END\n";
  const ScriptReading reading = ReadResourceScript(script, SampleHeader);
  ASSERT_TRUE(reading.script) << reading.error;
  const std::vector<DialogControl>& controls = reading.script->dialogs[0].controls;
  const uint16_t ids[] = {301, 1100, 2, 824};
  for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(controls[i].id.value, ids[i]) << i;
  EXPECT_EQ(controls[0].id.text, "IDC_NEXT");
  std::vector<std::string> names;
  for (const IdDefinition& definition : reading.script->definitions)
    names.push_back(definition.name);
  // IDC_ZOOM comes first, ahead of the script's own IDC_FIRST and IDC_NEXT, and IBID_CUT is not
  // listed though it resolves to 824.
  EXPECT_EQ(names, (std::vector<std::string>{"IDC_ZOOM", "IDC_FIRST", "IDC_NEXT"}));
}

TEST(ScriptReader, HeadersThatIncludeEachOtherAreReadOnce)
{
  int reads = 0;
  // a.h and b.h include each other, and reads counts every call. A count of 2 shows each header
  // was fetched once and the cycle broken, while A + B still gives 3.
  const IncludeReader headers = [&](const std::string& name) -> std::optional<std::string> {
    ++reads;
    return name == "a.h" ? "#include \"b.h\"\n#define A 1\n" : "#include \"a.h\"\n#define B 2\n";
  };
  const ScriptReading reading = ReadResourceScript(
      "#include \"a.h\"\n1 DIALOG 0, 0, 9, 9\nBEGIN\nLTEXT \"\", A + B, 0, 0, 1, 1\nEND\n",
      headers);
  ASSERT_TRUE(reading.script) << reading.error;
  EXPECT_EQ(reading.script->dialogs[0].controls[0].id.value, 3);
  EXPECT_EQ(reads, 2);
}

// A header's own problem is reported on the script's line that includes
// it, even from a header the first one includes.
TEST(ScriptReader, AHeaderThatCannotBeReadIsReportedOnTheScriptsInclude)
{
  // outer.h includes inner.h on its own fifth line, and inner.h opens a comment it never closes.
  const IncludeReader headers = [](const std::string& name) -> std::optional<std::string> {
    return name == "outer.h" ? "// outer\n\n\n\n#include \"inner.h\"\n" : "/* never closed\n";
  };
  const ScriptReading reading =
      ReadResourceScript("// a script\n#include \"outer.h\"\n1 DIALOG 0, 0, 9, 9 {}\n", headers);
  EXPECT_FALSE(reading.script);
  EXPECT_EQ(reading.errorLine, 2);
  EXPECT_EQ(reading.error, "cannot read the header \"inner.h\": comment not closed on its line 1");
}

TEST(ScriptReader, WhatCannotBeReadGivesItsLineAndWhatWasFound)
{
  const struct {
    const char* script;
    int line;
    const char* error;
  } cases[] = {
      {"1 DIALOG 0, 0, 10\nBEGIN\nEND\n", 2, "expected ',', found 'BEGIN'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\" 1, 1, 2, 3, 4\nEND\n", 3,
       "expected ',', found '1'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", IDC_NOWHERE, 1, 2, 3, 4\nEND\n", 3,
       "unknown name 'IDC_NOWHERE'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  STATE3 \"a\", 1, 1, 2, 3, 4\nEND\n", 3,
       "expected a control statement or END, found 'STATE3'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  CONTROL \"a\", 1, Dial, 0, 1, 2, 3, 4\nEND\n", 3,
       "expected a class name, found 'Dial'"},
      {"1 DIALOG 0, 0, 10, 10\nCAPTION \"open\nBEGIN\nEND\n", 2, "string not closed"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n/* never closed\nEND\n", 3, "comment not closed"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 1, 2, 3, 4\n", 3,
       "expected a control statement or END, found the end of the script"},
      {"1 DIALOG 0, 0, 10, 10\nTITLE \"x\"\nBEGIN\nEND\n", 2,
       "expected a dialog statement or BEGIN, found 'TITLE'"},
      {"DIALOG 0, 0, 10, 10\nBEGIN\nEND\n", 1,
       "expected a dialog's name before it, found 'DIALOG'"},
      {"STRINGTABLE\nBEGIN\n 1, \"x\"\nEND\nEND\n", 5, "expected a resource, found 'END'"},
      {"MENU1 MENU\nBEGIN\n", 2, "expected END, found the end of the script"},
      {"1 DIALOG 0, 0, 10 / 0, 10\nBEGIN\nEND\n", 1, "division by zero"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 1, 2, 3, 4, 1 + 2\nEND\n", 3,
       "expected a control statement or END, found '+'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 09, 2, 3, 4\nEND\n", 3,
       "expected a number, found '09'"},
      {"\n\n1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 1, 2, 3, 4, \nEND\n", 6,
       "expected a style, found 'END'"},
  };
  for (const auto& c : cases) {
    const ScriptReading reading = ReadResourceScript(c.script);
    EXPECT_FALSE(reading.script) << c.script;
    EXPECT_EQ(reading.errorLine, c.line) << c.script;
    EXPECT_EQ(reading.error, c.error) << c.script;
  }
}

TEST(ScriptReader, DeepNestingIsRefusedNotFollowed)
{
  const std::string deep(100000, '(');
  const ScriptReading reading = ReadResourceScript("1 DIALOG 0, 0, " + deep + "\nBEGIN\nEND\n");
  EXPECT_FALSE(reading.script);
  EXPECT_EQ(reading.errorLine, 1);
  EXPECT_EQ(reading.error, "expression nested too deeply");
}

// Scripts damaged at random, from a fixed seed: bytes changed, lines cut
// off, words dropped. Each is read or refused with a line inside it.
TEST(ScriptReader, DamagedScriptsAreReadOrRefusedWithALine)
{
  // A fixed seed makes every run damage the samples the same way. below returns 0 for n == 0, so
  // no modulo by zero is taken.
  std::mt19937 random(20261216);
  const auto below = [&](size_t n) { return n ? static_cast<size_t>(random() % n) : 0; };
  constexpr int kDamagedPerSample = 150;
  for (const SampleScript& sample : kSampleScripts) {
    for (int i = 0; i < kDamagedPerSample; ++i) {
      std::string text = sample.text;
      // i % 3 chooses the damage: 1 to 4 bytes are overwritten; or the rest of a line is cut from
      // a random point, where find gives npos on the last line so erase reaches the end; or a word
      // is dropped together with the space or comma after it.
      switch (i % 3) {
        case 0:
          for (int flips = 1 + static_cast<int>(below(4)); flips > 0; --flips)
            text[below(text.size())] = static_cast<char>(random());
          break;
        case 1: {
          const size_t from = below(text.size());
          text.erase(from, text.find('\n', from) - from);
          break;
        }
        default: {
          const size_t from = below(text.size());
          size_t to = from;
          while (to < text.size() && text[to] != ' ' && text[to] != ',') ++to;
          text.erase(from, to - from + 1);
        }
      }
      const ScriptReading reading = ReadResourceScript(text, SampleHeader);
      // One more than the number of newlines, so a text ending in a line break counts its empty
      // last line and errorLine may fall on it.
      const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
      if (reading.script) {
        // A damaged script that still reads must write back exactly as its damaged text.
        EXPECT_EQ(WriteResourceScript(*reading.script), text) << sample.name << " #" << i;
      } else {
        EXPECT_GE(reading.errorLine, 1) << sample.name << " #" << i;
        EXPECT_LE(reading.errorLine, lines) << sample.name << " #" << i << ": " << reading.error;
        EXPECT_FALSE(reading.error.empty()) << sample.name << " #" << i;
      }
    }
  }
}

}  // namespace
