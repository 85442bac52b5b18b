#include "DesignClipboard.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "DesignGeometry.h"
#include "IdNames.h"
#include "ScriptReader.h"
#include "ScriptWriter.h"

namespace {

// The id every static control may share.
constexpr uint16_t kStaticId = 0xFFFF;
// How far pasted controls move off controls they would cover exactly, and
// how many times they try.
constexpr int kPasteStep = 8;
constexpr int kPasteTries = 32;

// Whether an id is written as a name (a C identifier) rather than a number.
bool IsName(const std::string& text)
{
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])))
    return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// Whether an id is written as a plain number: decimal, maybe negative, or
// hexadecimal.
bool IsNumber(const std::string& text)
{
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const size_t first = hex ? 2 : text.size() > 1 && text[0] == '-' ? 1 : 0;
  return first < text.size() && std::all_of(text.begin() + first, text.end(), [hex](char c) {
           return hex ? std::isxdigit(static_cast<unsigned char>(c))
                      : std::isdigit(static_cast<unsigned char>(c));
         });
}

// An id as it can travel: a name or a number stays, one written as an
// expression (of names the receiving script may lack) becomes its number.
IdText TravellingId(IdText id)
{
  if (!IsName(id.text) && !IsNumber(id.text))
    id.text = std::to_string(id.value);
  return id;
}

const IdDefinition* DefinitionOf(const ResourceScript& script, const std::string& name)
{
  for (const IdDefinition& definition : script.definitions)
    if (definition.name == name)
      return &definition;
  return nullptr;
}

// A control of `script` as it can travel: its id as above, its styles named
// anew from their values, since names the script defines for style bits do
// not travel with it, and its help id when it is a number or a name whose
// definition can go along.
DialogControl TravellingControl(const ResourceScript& script, DialogControl control)
{
  control.id = TravellingId(control.id);
  control.style.text.clear();
  control.exStyle.text.clear();
  if (!IsNumber(control.helpId) && !DefinitionOf(script, control.helpId))
    control.helpId.clear();
  return control;
}

// The dialog that carries copied controls: the size and font they were
// placed by, and its own style named anew; nothing that names things of the
// script.
DialogResource CarryingDialog(const DialogResource& dialog)
{
  DialogResource carrier;
  carrier.name = IdText{"1", 1};
  carrier.extended = dialog.extended;
  carrier.width = dialog.width;
  carrier.height = dialog.height;
  carrier.style.value = dialog.style.value;
  carrier.font = dialog.font;
  return carrier;
}

bool IdUsed(const DialogResource& dialog, uint16_t value)
{
  return value != kStaticId &&
         std::any_of(dialog.controls.begin(), dialog.controls.end(),
                     [value](const DialogControl& c) { return c.id.value == value; });
}

// The pasted control's id as it stands in `script`: its name's number here
// when the script knows the name, its own number otherwise, and a free
// number where a control of `dialog` has it already. A name the script does
// not know is defined with the number the clipboard gave it.
void TakeId(ResourceScript& script, const DialogResource& dialog, IdText& id)
{
  id = TravellingId(id);
  const bool name = IsName(id.text);
  const IdDefinition* defined = name ? DefinitionOf(script, id.text) : nullptr;
  const std::optional<uint16_t> known = name ? KnownIdValue(id.text) : std::nullopt;
  if (defined)
    id.value = defined->value;
  else if (known)
    id.value = *known;
  if (IdUsed(dialog, id.value)) {
    id.value = FreeIdValue(script, dialog);
    id.text = std::to_string(id.value);
  } else if (name && !defined && !known) {
    script.definitions.push_back(IdDefinition{id.text, id.value, true});
  }
}

// The pasted control's help id as it stands in `script`: none in a dialog
// without help ids; a name the script does not know is defined with the
// number the clipboard's text gave it.
void TakeHelpId(ResourceScript& script, const DialogResource& dialog, const ResourceScript& clip,
                std::string& helpId)
{
  if (!dialog.extended) {
    helpId.clear();
    return;
  }
  if (!IsName(helpId) || DefinitionOf(script, helpId))
    return;
  const IdDefinition* carried = DefinitionOf(clip, helpId);
  if (carried)
    script.definitions.push_back(IdDefinition{helpId, carried->value, true});
  else
    helpId.clear();
}

bool LiesOnALikeControl(const DialogControl& pasted, const std::vector<DialogControl>& controls)
{
  return std::any_of(controls.begin(), controls.end(), [&pasted](const DialogControl& c) {
    return c.kind == pasted.kind && c.className == pasted.className &&
           SameRect(ControlRect(c), ControlRect(pasted));
  });
}

// The offset along one axis that keeps the span [low, high) inside
// `extent`: back from the far edge first, then never before 0.
int KeptInside(int low, int high, int offset, int extent)
{
  offset = std::min(offset, extent - high);
  return std::max(offset, -low);
}

// The pasted controls moved by (dx, dy), then as a group into the dialog.
std::vector<DialogControl> Placed(std::vector<DialogControl> pasted, int dx, int dy,
                                  const DialogResource& dialog)
{
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const DialogControl& c : pasted) {
    left = std::min(left, c.x);
    top = std::min(top, c.y);
    right = std::max(right, c.x + c.width);
    bottom = std::max(bottom, c.y + c.height);
  }
  dx = KeptInside(left, right, dx, dialog.width);
  dy = KeptInside(top, bottom, dy, dialog.height);
  for (DialogControl& c : pasted) {
    c.x += dx;
    c.y += dy;
  }
  return pasted;
}

// The pasted controls where they cover no control like them, trying steps
// down and right in turn.
std::vector<DialogControl> PlacedOffLikeControls(const std::vector<DialogControl>& pasted,
                                                 const DialogResource& dialog)
{
  std::vector<DialogControl> placed;
  for (int step = 0; step < kPasteTries; ++step) {
    placed = Placed(pasted, step * kPasteStep, step * kPasteStep, dialog);
    if (std::none_of(placed.begin(), placed.end(), [&dialog](const DialogControl& c) {
          return LiesOnALikeControl(c, dialog.controls);
        }))
      break;
  }
  return placed;
}

}  // namespace

std::string ClipboardText(const ResourceScript& script, const DialogResource& dialog,
                          const std::vector<int>& controls)
{
  std::vector<int> copied = controls;
  std::sort(copied.begin(), copied.end());
  ResourceScript clip;
  DialogResource carrier = CarryingDialog(dialog);
  std::string defines;
  for (int i : copied) {
    carrier.controls.push_back(TravellingControl(script, dialog.controls[i]));
    const DialogControl& travelling = carrier.controls.back();
    for (const std::string& name : {travelling.id.text, travelling.helpId}) {
      const IdDefinition* defined = DefinitionOf(script, name);
      if (defined && !DefinitionOf(clip, name)) {
        clip.definitions.push_back(IdDefinition{name, defined->value, false});
        defines += "#define " + name + " " + std::to_string(defined->value) + "\n";
      }
    }
  }
  clip.texts = {defines + "\n", std::string()};
  clip.dialogs = {carrier};
  clip.dialogTexts = {std::string()};
  return WriteResourceScript(clip);
}

std::vector<int> PasteClipboardText(ResourceScript& script, int dialog, const std::string& text)
{
  const ScriptReading reading = ReadResourceScript(text);
  if (!reading.script || reading.script->dialogs.empty() ||
      reading.script->dialogs.front().controls.empty())
    return {};
  DialogResource& target = script.dialogs[dialog];
  const std::vector<DialogControl> placed =
      PlacedOffLikeControls(reading.script->dialogs.front().controls, target);
  std::vector<int> pasted;
  for (DialogControl control : placed) {
    TakeId(script, target, control.id);
    TakeHelpId(script, target, *reading.script, control.helpId);
    pasted.push_back(static_cast<int>(target.controls.size()));
    target.controls.push_back(std::move(control));
  }
  return pasted;
}
