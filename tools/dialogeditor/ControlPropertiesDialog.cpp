// A standard control's properties: its id as a name and a number, its text
// and its style as boxes: the window's bits and one of its class's own.
#include <algorithm>

#include "EditorDialogFields.h"
#include "EditorDialogIds.h"
#include "IdNames.h"
#include "PropertiesDialogs.h"
#include "ScriptNumber.h"
#include "StyleNames.h"

namespace {

// The id's number as the field takes it: the static id -1, or 0..65535.
constexpr int kLowestId = -1;
constexpr int kHighestId = 65535;
constexpr uint16_t kStaticId = 0xFFFF;
constexpr char kBadNumber[] = "The ID number must be from -1 to 65535.";

const std::vector<StyleBox> kStyleBoxes = {
    {IDC_VISIBLE, kVisibleBit}, {IDC_DISABLED, kDisabledBit}, {IDC_GROUP, kGroupBit},
    {IDC_TABSTOP, kTabStopBit}, {IDC_BORDER, kBorderBit},
};

std::string Trimmed(const std::string& text)
{
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string IdNumberText(uint16_t value)
{
  return value == kStaticId ? std::to_string(kLowestId) : std::to_string(value);
}

const IdDefinition* DefinitionOf(const ResourceScript& script, const std::string& name)
{
  const auto found = std::find_if(script.definitions.begin(), script.definitions.end(),
                                  [&name](const IdDefinition& d) { return d.name == name; });
  return found == script.definitions.end() ? nullptr : &*found;
}

class ControlPropertiesDialog : public EditorDialog {
 public:
  ControlPropertiesDialog(const ResourceScript& script, int dialog, int control)
      : script(script), dialog(dialog), control(control), changed(Designed())
  {
  }

  void OnInit(HWND window) override
  {
    SetFieldText(window, IDC_ID_NAME, changed.id.text);
    shownNumber = IdNumberText(changed.id.value);
    SetFieldText(window, IDC_ID_NUMBER, shownNumber);
    if (ControlHasText(changed.kind))
      SetFieldText(window, IDC_CONTROL_TEXT, changed.text);
    else
      EnableWindow(GetDlgItem(window, IDC_CONTROL_TEXT), FALSE);
    ShowStyleBoxes(window, kStyleBoxes, changed.style.value);
    if (const auto own = OwnStyleOf(changed)) {
      SetFieldText(window, IDC_OWN_STYLE, own->label);
      ShowStyleBit(window, IDC_OWN_STYLE, changed.style.value, own->bit);
    } else {
      ShowWindow(GetDlgItem(window, IDC_OWN_STYLE), SW_HIDE);
    }
  }

  bool OnOk(HWND window) override
  {
    DialogControl result = changed;
    std::string name = Trimmed(FieldText(window, IDC_ID_NAME));
    if (name.empty())
      name = Trimmed(FieldText(window, IDC_ID_NUMBER));
    // The name is checked first, with the number it would have; a new
    // name whose number field is not a number is refused after that.
    const auto value = IdValue(window, name);
    const std::string problem = IdNameProblem(script, script.dialogs[dialog], control, name,
                                              value.value_or(changed.id.value));
    if (!problem.empty()) {
      RefuseField(window, IDC_ID_NAME, problem);
      return false;
    }
    if (!value) {
      RefuseField(window, IDC_ID_NUMBER, kBadNumber);
      return false;
    }
    const bool newName =
        !ScriptNumber(name) && !DefinitionOf(script, name) && !PlatformDefinesId(name);
    result.id = {name, *value};
    if (ControlHasText(result.kind))
      result.text = FieldText(window, IDC_CONTROL_TEXT);
    uint32_t style = ReadStyleBoxes(window, kStyleBoxes, result.style.value);
    if (const auto own = OwnStyleOf(result))
      style = ReadStyleBit(window, IDC_OWN_STYLE, style, own->bit);
    result.style.value = style;
    result.kind = KindForStyle(result.kind, style);
    changed = std::move(result);
    if (newName)
      addedName = IdDefinition{name, *value, true};
    return true;
  }

  const ResourceScript& script;
  const int dialog, control;
  DialogControl changed;
  std::optional<IdDefinition> addedName;

 private:
  const DialogControl& Designed() const { return script.dialogs[dialog].controls[control]; }

  // The number of the id `name`: a number stands for itself; a name the
  // script defines or every script knows has its number unless another was
  // typed (which the name check then refuses); a new name takes the number
  // field's.
  std::optional<uint16_t> IdValue(HWND window, const std::string& name) const
  {
    if (const auto number = ScriptNumber(name)) {
      if (*number < kLowestId || *number > kHighestId)
        return std::nullopt;
      return static_cast<uint16_t>(*number);
    }
    if (FieldText(window, IDC_ID_NUMBER) == shownNumber) {
      if (const IdDefinition* definition = DefinitionOf(script, name))
        return definition->value;
      if (const auto known = KnownIdValue(name))
        return known;
    }
    if (const auto number = FieldNumber(window, IDC_ID_NUMBER, kLowestId, kHighestId))
      return static_cast<uint16_t>(*number);
    return std::nullopt;
  }

  std::string shownNumber;  // the number field as the dialog opened
};

}  // namespace

bool EditControlProperties(HWND owner, ResourceScript& script, int dialog, int control)
{
  if (dialog < 0 || dialog >= static_cast<int>(script.dialogs.size()) || control < 0 ||
      control >= static_cast<int>(script.dialogs[dialog].controls.size()))
    return false;
  ControlPropertiesDialog properties(script, dialog, control);
  if (!RunEditorDialog(owner, IDD_CONTROL_PROPERTIES, properties))
    return false;
  DialogControl& designed = script.dialogs[dialog].controls[control];
  if (SameControlProperties(properties.changed, designed) && !properties.addedName)
    return false;
  designed = std::move(properties.changed);
  if (properties.addedName)
    script.definitions.push_back(*properties.addedName);
  if (dialog < static_cast<int>(script.dialogTexts.size()))
    script.dialogTexts[dialog].clear();
  return true;
}
