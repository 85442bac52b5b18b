// Copy and paste of controls: the clipboard's text carries the controls and
// the definitions of their id names, so they paste within a dialog, between
// the dialogs of a script and between scripts, taking ids that fit there.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Design.h"
#include "DesignFixture.h"
#include "IdNames.h"
#include "ScriptComparison.h"
#include "UnitRectText.h"

namespace {

using Selection = std::vector<int>;

// Another script: one roomy dialog whose edit field has the number the
// sample's IDC_LOW has, and which gives IDC_HIGH a number of its own.
ResourceScript OtherScript()
{
  // A second script to paste into, so that each name and number in the copied text either meets
  // the same name, meets a different number, or is new there.
  ResourceScript script;
  script.texts = {"#include <windows.h>\n#define IDC_NAME 101\n#define IDC_HIGH 300\n\n", "\n"};
  DialogResource main;
  main.name = IdText{"1", 1};
  main.width = 300;
  main.height = 200;
  main.controls = {MakeControl(ControlKind::LText, "Name", "-1", 0xFFFF, 4, 4, 40, 8),
                   MakeControl(ControlKind::EditText, "", "IDC_NAME", 101, 50, 4, 100, 12)};
  script.dialogs = {main};
  script.dialogTexts = {"1 DIALOG 0, 0, 300, 200\n"};
  // Definitions read from the script have added false; the tests below expect true only on a
  // definition that a paste brought in.
  script.definitions = {{"IDC_NAME", 101, false}, {"IDC_HIGH", 300, false}};
  return script;
}

// Frames compare as text, so a failed check prints the rectangle rather than its fields.
std::string Frame(const DialogControl& c)
{
  return RectText(ControlRect(c));
}

std::vector<std::string> Frames(const Design& design, const Selection& controls)
{
  std::vector<std::string> frames;
  for (int i : controls) frames.push_back(Frame(design.Dialog().controls[i]));
  return frames;
}

// Select(-1) leaves nothing selected before the toggles, so the copy holds exactly the listed
// controls; an empty list gives an empty selection.
std::string Copied(const ResourceScript& script, Selection controls, int dialog = 0)
{
  Design source(script);
  source.ChooseDialog(dialog);
  source.Select(-1);
  for (int i : controls) source.ToggleSelection(i);
  return source.CopySelection();
}

// Only the names the copied controls use are defined: IDC_HIGH's control is not copied, and IDOK
// is the platform's own name, so neither gets a #define.
TEST(DesignClipboard, TheTextDefinesTheNamesItsControlsUse)
{
  const std::string text = Copied(SampleScript(), {kOk, kLow});
  EXPECT_NE(text.find("#define IDC_LOW 101\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("IDC_HIGH"), std::string::npos) << text;
  EXPECT_EQ(text.find("#define IDOK"), std::string::npos) << "the platform's name\n" << text;
  EXPECT_NE(text.find("\"Low\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"OK\""), std::string::npos) << text;
  EXPECT_EQ(Copied(SampleScript(), {}), "") << "nothing selected, nothing copied";
}

// The selection is High then Low, but the copies arrive in tab order: Low at {16,20} plus 8 each
// way gives {24,28}, then High at {24,44}.
TEST(DesignClipboard, PastedIntoTheSameDialogTheCopiesMoveOffTheOriginals)
{
  Design design(SampleScript());
  design.Select(kHigh);
  design.ToggleSelection(kLow);
  const std::string text = design.CopySelection();
  ASSERT_TRUE(design.Paste(text));
  EXPECT_EQ(design.UndoName(), "Paste");
  const Selection first{4, 5};
  EXPECT_EQ(design.Selection(), first);
  EXPECT_EQ(Frames(design, first), (std::vector<std::string>{"{24,28,60,10}", "{24,44,60,10}"}))
      << "in tab order, a grid step down and right";
  // A second paste of the same text lands 8 further on again, at {32,36} and {32,52}, because the
  // first copies now hold the places one step off.
  ASSERT_TRUE(design.Paste(text));
  const Selection second{6, 7};
  EXPECT_EQ(design.Selection(), second);
  EXPECT_EQ(Frames(design, second), (std::vector<std::string>{"{32,36,60,10}", "{32,52,60,10}"}))
      << "off the first copies too";
  // Every copy got a number of its own, written as a number.
  std::set<uint16_t> numbers;
  // Static controls share 0xFFFF, so only other numbers must be unique.
  for (const DialogControl& c : design.Dialog().controls) {
    if (c.id.value == 0xFFFF)
      continue;
    EXPECT_TRUE(numbers.insert(c.id.value).second) << c.text << " shares number " << c.id.value;
  }
  for (int i : {4, 5, 6, 7})
    EXPECT_EQ(design.Dialog().controls[i].id.text,
              std::to_string(design.Dialog().controls[i].id.value));
  EXPECT_EQ(design.Script().definitions.size(), SampleScript().definitions.size());
  // One undo per paste; afterwards the script and the selection made before copying are back.
  ASSERT_TRUE(design.Undo());
  ASSERT_TRUE(design.Undo());
  EXPECT_TRUE(SameScript(design.Script(), SampleScript()));
  EXPECT_EQ(design.Selection(), (Selection{kHigh, kLow}));
}

// The about box has no control numbered 101, so the copy keeps the name IDC_LOW and its frame, and
// becomes that dialog's second control.
TEST(DesignClipboard, BetweenDialogsOfAScriptTheNamesStay)
{
  Design design(SampleScript());
  design.Select(kLow);
  const std::string text = design.CopySelection();
  design.ChooseDialog(1);
  ASSERT_TRUE(design.Paste(text));
  const DialogControl& pasted = design.Dialog().controls.back();
  EXPECT_EQ(pasted.id.text, "IDC_LOW");
  EXPECT_EQ(pasted.id.value, 101);
  EXPECT_EQ(Frame(pasted), "{16,20,60,10}") << "nothing like it lies there";
  EXPECT_EQ(pasted.kind, ControlKind::AutoRadioButton);
  EXPECT_EQ(pasted.text, "Low");
  EXPECT_EQ(design.Selection(), Selection{1});
  EXPECT_EQ(design.Script().definitions.size(), SampleScript().definitions.size());
  // The changed dialog's text as read is emptied; the untouched dialog keeps its own.
  EXPECT_EQ(design.Script().dialogTexts[1], "");
  EXPECT_EQ(design.Script().dialogTexts[0], SampleScript().dialogTexts[0]);
}

// Copies all five sample controls, including an added IDC_LEVEL edit field at 120, and pastes them
// into OtherScript after its two controls, so they sit at indices 2 to 6 in tab order.
TEST(DesignClipboard, BetweenScriptsIdsTakeTheirMeaningThere)
{
  ResourceScript sample = SampleScript();
  sample.dialogs[0].controls.push_back(
      MakeControl(ControlKind::EditText, "", "IDC_LEVEL", 120, 100, 30, 50, 12));
  sample.definitions.push_back(IdDefinition{"IDC_LEVEL", 120, false});
  const std::string text = Copied(sample, {kGroup, kLow, kHigh, kOk, kSampleControls});

  Design design(OtherScript());
  ASSERT_TRUE(design.Paste(text));
  ASSERT_EQ(design.Selection(), (Selection{2, 3, 4, 5, 6}));
  const auto& controls = design.Dialog().controls;
  // Each row names the index of a pasted control and the id text and number it should have in
  // OtherScript.
  const struct {
    const char* row;
    int control;
    const char* text;
    uint16_t value;
  } cases[] = {
      {"the static id stays", 2, "-1", 0xFFFF},
      {"a name the script defines takes its number here", 4, "IDC_HIGH", 300},
      {"a platform name stays", 5, "IDOK", 1},
      {"a new name keeps its number", 6, "IDC_LEVEL", 120},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controls[c.control].id.text, c.text) << c.row;
    EXPECT_EQ(controls[c.control].id.value, c.value) << c.row;
  }
  // IDC_LOW's 101 is the edit field's here: the copy gets a free number.
  const IdText& low = controls[3].id;
  EXPECT_EQ(controls[3].text, "Low");
  EXPECT_NE(low.value, 101);
  EXPECT_EQ(low.text, std::to_string(low.value));
  for (int i = 0; i < static_cast<int>(controls.size()); ++i)
    if (i != 3) {
      EXPECT_NE(controls[i].id.value, low.value) << "control " << i;
    }
  const auto& definitions = design.Script().definitions;
  // IDC_HIGH is already defined in OtherScript and IDOK belongs to the platform, so IDC_LEVEL is
  // the only definition the paste adds.
  ASSERT_EQ(definitions.size(), OtherScript().definitions.size() + 1) << "IDC_LEVEL only";
  EXPECT_EQ(definitions.back().name, "IDC_LEVEL");
  EXPECT_EQ(definitions.back().value, 120);
  EXPECT_TRUE(definitions.back().added);
}

// A push button with a named style and a custom-class control travel to OtherScript; apart from
// the id number, everything this test compares must match the original.
TEST(DesignClipboard, PastedControlsKeepEverythingButTheirPlaceAndNumber)
{
  ResourceScript sample = SampleScript();
  sample.dialogs[0].controls[kOk].style =
      Style{0x50010001, "WS_TABSTOP | BS_DEFPUSHBUTTON", 0x50010001};
  const DialogControl ok = sample.dialogs[0].controls[kOk];
  DialogControl custom = MakeControl(ControlKind::Control, "Level", "IDC_DIAL", 130, 8, 60, 30, 30);
  custom.className = "ZeltccDial";
  custom.style = Style{0x50000003, "0x3 | WS_CHILD | WS_VISIBLE", 0x50000003};
  sample.dialogs[0].controls.push_back(custom);
  sample.definitions.push_back(IdDefinition{"IDC_DIAL", 130, false});
  const std::string text = Copied(sample, {kOk, kSampleControls});

  Design design(OtherScript());
  ASSERT_TRUE(design.Paste(text));
  const auto& controls = design.Dialog().controls;
  ASSERT_EQ(controls.size(), 4u);
  // Pasted controls 2 and 3 follow the copied ones in tab order: OK, then the custom dial.
  const DialogControl* originals[] = {&ok, &custom};
  for (int i = 0; i < 2; ++i) {
    const DialogControl& pasted = controls[2 + i];
    const DialogControl& original = *originals[i];
    EXPECT_EQ(pasted.kind, original.kind) << original.text;
    EXPECT_EQ(pasted.text, original.text) << original.text;
    EXPECT_EQ(pasted.className, original.className) << original.text;
    // Only the style value is compared, since the text written for it may differ after the trip.
    EXPECT_EQ(pasted.style.value, original.style.value) << original.text;
    // The OK button overlaps OtherScript's edit field, yet its frame stays exactly as copied.
    EXPECT_EQ(Frame(pasted), Frame(original)) << original.text;
    EXPECT_EQ(pasted.id.text, original.id.text) << original.text;
  }
}

// High and OK together span x 16..150, which is 134 units in a dialog only 120 wide. The whole
// group shifts left by 16 so it starts at 0, and High's bottom at 46 brings the group up by 6 to
// fit within 40. High (in tab order first) ends at {0,30} and OK at {84,2}.
TEST(DesignClipboard, PastedControlsStayInsideTheDialog)
{
  // OK lies at 100..150 across; the about box is 120 x 40.
  const std::string text = Copied(SampleScript(), {kOk, kHigh});
  Design design(SampleScript());
  design.ChooseDialog(1);
  ASSERT_TRUE(design.Paste(text));
  EXPECT_EQ(Frames(design, design.Selection()),
            (std::vector<std::string>{"{0,30,60,10}", "{84,2,50,14}"}))
      << "the group, wider than the dialog, starts at its left edge; "
         "High's bottom at 46 comes up to the dialog's at 40";
}

// The copied text replaces IDC_BASE + 1 with its value 201, so the text carries no IDC_BASE. A
// hexadecimal literal keeps its spelling.
TEST(DesignClipboard, AnIdWrittenAsAnExpressionTravelsAsItsNumber)
{
  ResourceScript sample = SampleScript();
  sample.definitions.push_back(IdDefinition{"IDC_BASE", 200, false});
  sample.dialogs[0].controls[kLow].id = IdText{"IDC_BASE + 1", 201};
  sample.dialogs[0].controls[kHigh].id = IdText{"0x66", 102};
  const std::string text = Copied(sample, {kLow, kHigh});
  EXPECT_EQ(text.find("IDC_BASE"), std::string::npos) << text;
  Design design(OtherScript());
  ASSERT_TRUE(design.Paste(text));
  EXPECT_EQ(design.Dialog().controls[2].id.text, "201");
  EXPECT_EQ(design.Dialog().controls[2].id.value, 201);
  EXPECT_EQ(design.Dialog().controls[3].id.text, "0x66") << "a number stays as written";
  EXPECT_EQ(design.Dialog().controls[3].id.value, 102);

  // Pasted from elsewhere, an expression of names the text defines.
  Design other(OtherScript());
  // IDC_FIRST appears only inside an expression, so the control gets 401 as digits and no
  // definition is added to the script.
  ASSERT_TRUE(
      other.Paste("#define IDC_FIRST 400\n"
                  "1 DIALOG 0, 0, 100, 50\n"
                  "BEGIN\n"
                  "  CHECKBOX \"Second\", IDC_FIRST + 1, 4, 30, 40, 10\n"
                  "END\n"));
  EXPECT_EQ(other.Dialog().controls[2].id.text, "401");
  EXPECT_EQ(other.Script().definitions.size(), OtherScript().definitions.size());
}

// The text must not contain the script's own LEVEL_ names for either the control or the dialog
// style. It still carries the class name and both style values.
TEST(DesignClipboard, StylesWrittenWithTheScriptsOwnNamesTravelAsValues)
{
  // The source script names style bits of its own; the text cannot carry
  // those names, so the styles travel as the platform's and the library's
  // names for their values.
  ResourceScript sample = SampleScript();
  sample.texts[0] += "#define LEVEL_STYLE (WS_TABSTOP | 0x0200)\n";
  DialogControl repeat = MakeControl(ControlKind::Control, "Up", "IDC_UP", 131, 100, 30, 20, 14);
  repeat.className = "ZELTButton";
  repeat.style = Style{0x50010200, "LEVEL_STYLE", 0x50010200};
  repeat.exStyle = Style{0x00000200, "LEVEL_EDGE", 0x00000200};
  sample.dialogs[0].controls.push_back(repeat);
  sample.dialogs[0].style = Style{0x80C80000, "LEVEL_DIALOG_STYLE", 0x80C80000};
  sample.definitions.push_back(IdDefinition{"IDC_UP", 131, false});
  const std::string text = Copied(sample, {kOk, kSampleControls});
  EXPECT_EQ(text.find("LEVEL_"), std::string::npos) << text;

  Design design(OtherScript());
  ASSERT_TRUE(design.Paste(text)) << text;
  const DialogControl& pasted = design.Dialog().controls.back();
  EXPECT_EQ(pasted.className, "ZELTButton");
  EXPECT_EQ(pasted.style.value, 0x50010200u);
  EXPECT_EQ(pasted.exStyle.value, 0x00000200u);
}

// The same copied text goes to three places: its own script, an extended dialog in another script,
// and a plain DIALOG in another script.
TEST(DesignClipboard, HelpIdsTravelWithTheirDefinitions)
{
  ResourceScript sample = SampleScript();
  sample.dialogs[0].extended = true;
  sample.dialogs[0].controls[kOk].helpId = "IDH_OK";
  sample.dialogs[0].controls[kLow].helpId = "77";
  sample.definitions.push_back(IdDefinition{"IDH_OK", 500, false});
  const std::string text = Copied(sample, {kLow, kOk});
  EXPECT_NE(text.find("#define IDH_OK 500\n"), std::string::npos) << text;

  // In its own script, IDH_OK is already defined, so the pasted OK (index 5, after Low at 4) keeps
  // the name and the definition count stays the same.
  Design same(sample);
  ASSERT_TRUE(same.Paste(text)) << text;
  EXPECT_EQ(same.Dialog().controls[5].helpId, "IDH_OK");
  EXPECT_EQ(same.Script().definitions.size(), sample.definitions.size());

  // An extended dialog elsewhere takes both help ids, and IDH_OK arrives as a new definition with
  // value 500.
  ResourceScript extended = OtherScript();
  extended.dialogs[0].extended = true;
  Design other(extended);
  ASSERT_TRUE(other.Paste(text)) << text;
  EXPECT_EQ(other.Dialog().controls[2].helpId, "77");
  EXPECT_EQ(other.Dialog().controls[3].helpId, "IDH_OK");
  ASSERT_EQ(other.Script().definitions.size(), extended.definitions.size() + 1);
  EXPECT_EQ(other.Script().definitions.back().name, "IDH_OK");
  EXPECT_EQ(other.Script().definitions.back().value, 500);
  EXPECT_TRUE(other.Script().definitions.back().added);

  // A plain DIALOG drops the help ids, and with them the need to define IDH_OK.
  Design plain(OtherScript());
  ASSERT_TRUE(plain.Paste(text)) << text;
  EXPECT_EQ(plain.Dialog().controls[3].helpId, "") << "a DIALOG has no help ids";
  EXPECT_EQ(plain.Script().definitions.size(), OtherScript().definitions.size());
}

TEST(DesignClipboard, AHandWrittenTextPastesToo)
{
  // Controls before the dialog's edges come inside it; a name defined in the
  // text and new to the script is defined.
  const char* text =
      "#define IDC_FAR 300\n"
      "1 DIALOG 0, 0, 100, 50\n"
      "BEGIN\n"
      "  PUSHBUTTON \"Far\", IDC_FAR, -20, -30, 40, 14\n"
      "  LTEXT \"Label\", -1, 30, -10, 40, 8\n"
      "END\n";
  // The group's least x is -20 and its least y is -30, so everything shifts by +20 and +30. Far
  // lands at {0,0} and Label moves from {30,-10} to {50,20}.
  Design design(SampleScript());
  ASSERT_TRUE(design.Paste(text));
  ASSERT_EQ(design.Selection(), (Selection{4, 5}));
  EXPECT_EQ(Frames(design, design.Selection()),
            (std::vector<std::string>{"{0,0,40,14}", "{50,20,40,8}"}));
  EXPECT_EQ(design.Dialog().controls[4].kind, ControlKind::PushButton);
  EXPECT_EQ(design.Dialog().controls[4].id.text, "IDC_FAR");
  EXPECT_EQ(design.Script().definitions.back().name, "IDC_FAR");
  EXPECT_EQ(design.Script().definitions.back().value, 300);
}

TEST(DesignClipboard, ATextThatHoldsNoControlsChangesNothing)
{
  // No controls anywhere: an empty text, prose, a definition alone, an empty dialog, and a
  // statement cut off before its id and frame.
  const char* texts[] = {
      "",
      "just some words",
      "#define IDC_LOW 101\n",
      "1 DIALOG 0, 0, 100, 50\nBEGIN\nEND\n",
      "1 DIALOG 0, 0, 100, 50\nBEGIN\n  PUSHBUTTON \"OK\"\n",
  };
  for (const char* text : texts) {
    Design design(SampleScript());
    design.Select(kOk);
    // A paste that finds no controls returns false and leaves the script, the undo history and the
    // selection exactly as they were.
    EXPECT_FALSE(design.Paste(text)) << text;
    EXPECT_TRUE(SameScript(design.Script(), SampleScript())) << text;
    EXPECT_EQ(design.UndoName(), "") << text;
    EXPECT_EQ(design.Selection(), Selection{kOk}) << text;
  }
}

// A copied text damaged the ways text from elsewhere may be: pieces cut out,
// characters changed, numbers made large or negative, lines repeated.
std::string Damaged(std::string text, std::mt19937& random)
{
  // pick returns a value from 0 to most, both ends included.
  auto pick = [&random](size_t most) {
    return std::uniform_int_distribution<size_t>(0, most)(random);
  };
  const char* numbers[] = {"-32768", "32767", "65535", "-1", "0", "99999999", "0x7FFF"};
  // Between one and four damages per text.
  const int damages = 1 + static_cast<int>(pick(3));
  // The emptiness check matters because pick(text.size() - 1) would wrap around on an empty text.
  for (int d = 0; d < damages && !text.empty(); ++d) {
    const size_t at = pick(text.size() - 1);
    // pick(3) gives 0 to 3, so a 3 falls to default and repeats a line.
    switch (pick(3)) {
      case 0:
        text.erase(at, pick(12));
        break;
      case 1:
        // The replacement character is a code from 32 to 127.
        text[at] = static_cast<char>(pick(95) + 32);
        break;
      // The digit run starting at at may be empty, in which case the number is simply inserted
      // there. pick(6) can choose any of the seven numbers.
      case 2: {
        size_t end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        text.replace(at, end - at, numbers[pick(6)]);
        break;
      }
      // Inserts a copy of the line that holds at, including its newline when it has one, just
      // before that line.
      default: {
        const size_t start = text.rfind('\n', at);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        const size_t to = text.find('\n', at);
        const std::string line =
            text.substr(from, to == std::string::npos ? std::string::npos : to - from + 1);
        text.insert(from, line);
      }
    }
  }
  return text;
}

// The fixed seed makes every run repeat the same 400 damaged texts.
TEST(DesignClipboard, DamagedTextsPasteSoundlyOrNotAtAll)
{
  ResourceScript sample = SampleScript();
  sample.definitions.push_back(IdDefinition{"IDC_LEVEL", 120, false});
  sample.dialogs[0].controls.push_back(
      MakeControl(ControlKind::EditText, "", "IDC_LEVEL", 120, 100, 30, 50, 12));
  const std::string copied = Copied(sample, {kGroup, kLow, kHigh, kOk, kSampleControls});
  std::mt19937 random(29);
  int pasted = 0;
  for (int run = 0; run < 400; ++run) {
    const std::string text = Damaged(copied, random);
    Design design(OtherScript());
    const size_t before = design.Dialog().controls.size();
    // A rejected paste must leave no trace at all: no change to the script and no undo entry.
    if (!design.Paste(text)) {
      ASSERT_TRUE(SameScript(design.Script(), OtherScript())) << text;
      ASSERT_EQ(design.UndoName(), "") << text;
      continue;
    }
    ++pasted;
    const auto& controls = design.Dialog().controls;
    // The pasted controls are the ones added after the existing controls, and the selection must
    // list them in that order.
    ASSERT_EQ(design.Selection().size(), controls.size() - before) << text;
    std::set<uint16_t> numbers;
    for (size_t i = 0; i < controls.size(); ++i) {
      const DialogControl& c = controls[i];
      if (i >= before) {
        ASSERT_EQ(design.Selection()[i - before], static_cast<int>(i)) << text;
        ASSERT_TRUE(c.x >= 0 && c.y >= 0) << Frame(c) << "\n" << text;
      }
      ASSERT_TRUE(c.id.value == 0xFFFF || numbers.insert(c.id.value).second)
          << "number " << c.id.value << " twice\n"
          << text;
      // Only ids that begin like a name are checked. The name must be one the platform knows or
      // one the script defines with the same number the control holds.
      const bool name =
          !c.id.text.empty() &&
          (std::isalpha(static_cast<unsigned char>(c.id.text[0])) || c.id.text[0] == '_');
      if (!name)
        continue;
      bool defined = KnownIdValue(c.id.text).has_value();
      for (const IdDefinition& definition : design.Script().definitions)
        defined = defined || (definition.name == c.id.text && definition.value == c.id.value);
      ASSERT_TRUE(defined) << c.id.text << " has no definition\n" << text;
    }
    // One undo must undo the whole paste, however much the text was damaged.
    ASSERT_TRUE(design.Undo());
    ASSERT_TRUE(SameScript(design.Script(), OtherScript())) << text;
  }
  EXPECT_GT(pasted, 0) << "some damaged texts still hold controls";
}

}  // namespace
