// Reading vnwave's command line: every step with the numbers its operation
// gets, and every kind of mistake with the text that explains it.
#include "CommandLine.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "EditorMessages.h"

namespace {

using Args = std::vector<std::string>;

// A step as a comparable tuple: kind, first and second number.
using StepValues = std::tuple<StepKind, int64_t, int64_t>;

// Turns each step into a tuple so whole lists can be compared with EXPECT_EQ and printed when they
// differ.
std::vector<StepValues> Values(const std::vector<Step>& steps)
{
  std::vector<StepValues> values;
  for (const Step& step : steps) values.emplace_back(step.kind, step.first, step.second);
  return values;
}

Args Edit(const Args& steps)
{
  // Every step test parses as an edit of in.wav into out.voc, with the given steps after the two
  // names.
  Args args = {"edit", "in.wav", "out.voc"};
  args.insert(args.end(), steps.begin(), steps.end());
  return args;
}

// info keeps its file name exactly as given, space and upper-case extension included.
TEST(ParseCommandLine, ReadsInfoAndEdit)
{
  Command info;
  // ParseCommandLine answers with an empty string on success and with the error text otherwise, so
  // ASSERT_EQ against "" stops the test before a half-filled Command is read.
  ASSERT_EQ(ParseCommandLine({"info", "Some File.VOC"}, info), "");
  EXPECT_EQ(info.action, Command::Action::Info);
  EXPECT_EQ(info.in, "Some File.VOC");
  EXPECT_TRUE(info.steps.empty());

  // A second Command, so this parse starts from nothing left by the first.
  Command edit;
  ASSERT_EQ(ParseCommandLine({"edit", "a.wav", "b.voc"}, edit), "");
  EXPECT_EQ(edit.action, Command::Action::Edit);
  EXPECT_EQ(edit.in, "a.wav");
  EXPECT_EQ(edit.out, "b.voc");
  EXPECT_TRUE(edit.steps.empty());
}

TEST(ParseCommandLine, ReadsSpectrumWithOneTickUnlessTold)
{
  Command once;
  ASSERT_EQ(ParseCommandLine({"spectrum", "a.wav", "22050"}, once), "");
  EXPECT_EQ(once.action, Command::Action::Spectrum);
  EXPECT_EQ(once.in, "a.wav");
  EXPECT_EQ(once.position, 22050u);
  // Without a TICKS argument the count is 1.
  EXPECT_EQ(once.ticks, 1u);

  Command many;
  // 4294967295 is the largest unsigned 32-bit value and is still accepted; one more is refused in
  // ExplainsEveryMistake.
  ASSERT_EQ(ParseCommandLine({"spectrum", "a.voc", "4294967295", "25"}, many), "");
  EXPECT_EQ(many.position, 4294967295u);
  EXPECT_EQ(many.ticks, 25u);
}

TEST(ParseCommandLine, GivesEachStepTheNumbersOfItsOperation)
{
  struct Row {
    Args steps;
    StepValues expected;
  };
  // Each row is one step word with its arguments. Words without arguments carry 0 and 0,
  // one-number steps carry their number first and 0 second, and clear reads as the same Unmark
  // step as --unmark.
  const std::vector<Row> rows = {
      {{"--block", "500", "100"}, {StepKind::Block, 500, 100}},
      // Positions are signed 32-bit numbers, as Set Marked Block reads them;
      // the document checks them when the step runs.
      {{"--block", "-1", "2147483647"}, {StepKind::Block, -1, 2147483647}},
      {{"--unmark"}, {StepKind::Unmark, 0, 0}},
      {{"clear"}, {StepKind::Unmark, 0, 0}},
      {{"select-all"}, {StepKind::SelectAll, 0, 0}},
      {{"reverse"}, {StepKind::Reverse, 0, 0}},
      {{"invert"}, {StepKind::Invert, 0, 0}},
      {{"silence"}, {StepKind::Silence, 0, 0}},
      {{"ringmod"}, {StepKind::RingMod, 0, 0}},
      {{"maxvol"}, {StepKind::MaxVolume, 0, 0}},
      {{"ramp", "25", "75"}, {StepKind::Ramp, 25, 75}},
      {{"ramp", "100", "0"}, {StepKind::Ramp, 100, 0}},
      {{"echo", "50", "100"}, {StepKind::Echo, 50, 100}},
      {{"echo", "1", "0"}, {StepKind::Echo, 1, 0}},
      {{"echo-feedback", "100", "999999"}, {StepKind::EchoFeedback, 100, 999999}},
      // m = 6000 x the factor in single precision, truncated: 0.7 lies just
      // below 0.7 in single precision.
      {{"volume", "0.7"}, {StepKind::Volume, 4199, 0}},
      {{"volume", "1.00"}, {StepKind::Volume, 6000, 0}},
      {{"volume", "0.5"}, {StepKind::Volume, 3000, 0}},
      {{"volume", "2.5"}, {StepKind::Volume, 15000, 0}},
      {{"volume", "10"}, {StepKind::Volume, 60000, 0}},
      {{"volume", "0"}, {StepKind::Volume, 0, 0}},
      {{"volume", ".5"}, {StepKind::Volume, 3000, 0}},
      // The gate takes the whole-number part of its text.
      {{"gate", "5.0"}, {StepKind::Gate, 5, 0}},
      {{"gate", "5.9"}, {StepKind::Gate, 5, 0}},
      {{"gate", "100"}, {StepKind::Gate, 100, 0}},
      {{"quantize", "1"}, {StepKind::Quantize, 1, 0}},
      {{"quantize", "8"}, {StepKind::Quantize, 8, 0}},
      {{"rate", "4000"}, {StepKind::Rate, 4000, 0}},
      {{"rate", "48000"}, {StepKind::Rate, 48000, 0}},
      {{"add", "100"}, {StepKind::Add, 100, 0}},
      {{"add", "2147483647"}, {StepKind::Add, 2147483647, 0}},
      // Counts below 1 reach the operation, which adds nothing for them.
      {{"add", "0"}, {StepKind::Add, 0, 0}},
      {{"add", "-5"}, {StepKind::Add, -5, 0}},
      {{"cut"}, {StepKind::Cut, 0, 0}},
      {{"crop"}, {StepKind::Crop, 0, 0}},
      {{"repeat"}, {StepKind::Repeat, 0, 0}},
      {{"copy"}, {StepKind::Copy, 0, 0}},
      {{"paste"}, {StepKind::Paste, 0, 0}},
      {{"paste-mix", "50"}, {StepKind::PasteMix, 50, 0}},
      {{"paste-mix", "0"}, {StepKind::PasteMix, 0, 0}},
      {{"paste-mix", "100"}, {StepKind::PasteMix, 100, 0}},
      {{"paste-ringmod"}, {StepKind::PasteRingMod, 0, 0}},
      {{"undo"}, {StepKind::Undo, 0, 0}},
      {{"redo"}, {StepKind::Redo, 0, 0}},
  };
  for (const Row& row : rows) {
    // The trace names the step word and its first argument, such as "ramp 25", so a failing row
    // can be found in the table.
    SCOPED_TRACE(row.steps[0] + (row.steps.size() > 1 ? " " + row.steps[1] : ""));
    Command command;
    ASSERT_EQ(ParseCommandLine(Edit(row.steps), command), "");
    // The result must hold exactly that one step, so a word read as no step, or as several, fails.
    EXPECT_EQ(Values(command.steps), std::vector<StepValues>{row.expected});
  }
}

TEST(ParseCommandLine, KeepsTheStepsInTheirOrder)
{
  Command command;
  // Numbers belong to the step before them, so 50 and 100 go to echo and 3 to add, while the bare
  // words become steps of their own.
  ASSERT_EQ(ParseCommandLine(Edit({"--block", "10", "20", "reverse", "--unmark", "echo", "50",
                                   "100", "add", "3", "cut"}),
                             command),
            "");
  // Six steps come back in the order written, each with its own numbers.
  const std::vector<StepValues> expected = {
      {StepKind::Block, 10, 20}, {StepKind::Reverse, 0, 0}, {StepKind::Unmark, 0, 0},
      {StepKind::Echo, 50, 100}, {StepKind::Add, 3, 0},     {StepKind::Cut, 0, 0},
  };
  EXPECT_EQ(Values(command.steps), expected);
}

// A mistake anywhere turns the whole line into one message, and case matters in both command and
// step words, as INFO and Reverse show.
TEST(ParseCommandLine, ExplainsEveryMistake)
{
  struct Row {
    Args args;
    std::string error;
  };
  // Rows pair a command line with its exact error text. Ramp and --block refuse a plus sign,
  // spaces, exponents, hex and a decimal point, while volume and gate read fractions; gate 100.5
  // is refused although 5.9 reads as 5, so the range is checked before the fraction is dropped. A
  // bad rate among valid steps still fails the line, with the editor's own message.
  const std::vector<Row> rows = {
      {{}, "no command given"},
      {{"play", "a.wav"}, "unknown command 'play'"},
      {{"INFO", "a.wav"}, "unknown command 'INFO'"},
      {{"info"}, "info takes one FILE"},
      {{"info", "a.wav", "b.wav"}, "info takes one FILE"},
      {{"spectrum", "a.wav"}, "spectrum takes FILE, POSITION and perhaps TICKS"},
      {{"spectrum", "a.wav", "1", "2", "3"}, "spectrum takes FILE, POSITION and perhaps TICKS"},
      {{"spectrum", "a.wav", "-1"}, "spectrum POSITION: '-1' is not a number"},
      {{"spectrum", "a.wav", "1.5"}, "spectrum POSITION: '1.5' is not a number"},
      {{"spectrum", "a.wav", "4294967296"}, "spectrum POSITION must lie between 0 and 4294967295"},
      {{"spectrum", "a.wav", "10", "0"}, "spectrum TICKS must lie between 1 and 4294967295"},
      {{"spectrum", "a.wav", "10", "x"}, "spectrum TICKS: 'x' is not a number"},
      {{"edit"}, "edit needs IN and OUT"},
      {{"edit", "a.wav"}, "edit needs IN and OUT"},
      {Edit({"normalize"}), "unknown step 'normalize'"},
      {Edit({"Reverse"}), "unknown step 'Reverse'"},
      {Edit({"--block", "10"}), "--block needs LEFT RIGHT"},
      {Edit({"ramp"}), "ramp needs START END"},
      {Edit({"echo", "50"}), "echo needs AMOUNT DELAY_MS"},
      {Edit({"volume"}), "volume needs FACTOR"},
      {Edit({"reverse", "add"}), "add needs COUNT"},
      // Numbers are written plainly: digits, a minus sign, a decimal point
      // where a fraction makes sense.
      {Edit({"ramp", "abc", "50"}), "ramp START: 'abc' is not a number"},
      {Edit({"ramp", "50", ""}), "ramp END: '' is not a number"},
      {Edit({"ramp", "+5", "50"}), "ramp START: '+5' is not a number"},
      {Edit({"ramp", " 5", "50"}), "ramp START: ' 5' is not a number"},
      {Edit({"ramp", "5%", "50"}), "ramp START: '5%' is not a number"},
      {Edit({"ramp", "1e2", "50"}), "ramp START: '1e2' is not a number"},
      {Edit({"ramp", "2.5", "50"}), "ramp START: '2.5' is not a number"},
      {Edit({"--block", "0x10", "20"}), "--block LEFT: '0x10' is not a number"},
      {Edit({"volume", "1.5x"}), "volume FACTOR: '1.5x' is not a number"},
      {Edit({"volume", "1.2.3"}), "volume FACTOR: '1.2.3' is not a number"},
      {Edit({"volume", "."}), "volume FACTOR: '.' is not a number"},
      {Edit({"volume", "-"}), "volume FACTOR: '-' is not a number"},
      {Edit({"volume", "inf"}), "volume FACTOR: 'inf' is not a number"},
      {Edit({"add", "ten"}), "add COUNT: 'ten' is not a number"},
      // Values the editor's dialogs do not let through.
      {Edit({"--block", "-2147483649", "20"}),
       "--block LEFT must lie between -2147483648 and 2147483647"},
      {Edit({"--block", "0", "2147483648"}),
       "--block RIGHT must lie between -2147483648 and 2147483647"},
      {Edit({"paste-mix"}), "paste-mix needs AMOUNT"},
      {Edit({"paste-mix", "101"}), "paste-mix AMOUNT must lie between 0 and 100"},
      {Edit({"paste-mix", "-1"}), "paste-mix AMOUNT must lie between 0 and 100"},
      {Edit({"ramp", "0", "101"}), "ramp END must lie between 0 and 100"},
      {Edit({"echo", "0", "100"}), "echo AMOUNT must lie between 1 and 100"},
      {Edit({"echo-feedback", "50", "1000000"}),
       "echo-feedback DELAY_MS must lie between 0 and 999999"},
      {Edit({"volume", "10.01"}), "volume FACTOR must lie between 0 and 10"},
      {Edit({"volume", "-0.5"}), "volume FACTOR must lie between 0 and 10"},
      {Edit({"gate", "100.5"}), "gate PERCENT must lie between 0 and 100"},
      {Edit({"add", "2147483648"}), "add COUNT must lie between -2147483648 and 2147483647"},
      {Edit({"quantize", "0"}), EditMessage(EditResult::QuantizeOutOfRange)},
      {Edit({"quantize", "9"}), EditMessage(EditResult::QuantizeOutOfRange)},
      {Edit({"rate", "3999"}), EditMessage(EditResult::RateOutOfRange)},
      {Edit({"rate", "48001"}), EditMessage(EditResult::RateOutOfRange)},
      {Edit({"reverse", "rate", "0", "reverse"}), EditMessage(EditResult::RateOutOfRange)},
  };
  for (const Row& row : rows) {
    std::string line;
    // Brackets mark each argument's bounds, so empty ones and ones with spaces show in the trace:
    // the row with ramp 50 and an empty END reads [edit][in.wav][out.voc][ramp][50][].
    for (const std::string& arg : row.args) line += "[" + arg + "]";
    SCOPED_TRACE(line);
    // A fresh Command for each row, so nothing from an earlier parse is carried in.
    Command command;
    // EXPECT rather than ASSERT lets every row report, not just the first wrong one.
    EXPECT_EQ(ParseCommandLine(row.args, command), row.error);
  }
}

TEST(StepName, IsTheWordOfTheCommandLine)
{
  // For each kind checked, the name is the word the parser accepts for it; Unmark gives --unmark,
  // not clear.
  EXPECT_STREQ(StepName(StepKind::Block), "--block");
  EXPECT_STREQ(StepName(StepKind::EchoFeedback), "echo-feedback");
  EXPECT_STREQ(StepName(StepKind::MaxVolume), "maxvol");
  EXPECT_STREQ(StepName(StepKind::Crop), "crop");
  EXPECT_STREQ(StepName(StepKind::Unmark), "--unmark");
  EXPECT_STREQ(StepName(StepKind::PasteMix), "paste-mix");
  EXPECT_STREQ(StepName(StepKind::Undo), "undo");
  EXPECT_STREQ(StepName(StepKind::Redo), "redo");
}

}  // namespace
