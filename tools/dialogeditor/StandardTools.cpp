/*
 * Supplies the toolbox's fixed list of standard controls and makes a new DialogControl from one
 * entry. The new control takes its kind, text and default style from the entry. Its id is the
 * script's static id or a number FreeIdValue finds free. Its size comes from the place drawn,
 * unless that place has none.
 */
#include "StandardTools.h"

#include "IdNames.h"
#include "StyleNames.h"

namespace {

constexpr char kStaticIdName[] = "IDC_STATIC";
constexpr uint16_t kStaticIdValue = 0xFFFF;  // -1 as the resource compiler stores it

}  // namespace

const std::vector<StandardTool>& StandardTools()
{
  // Built on the first call and kept for good, so the returned reference stays valid. Group box,
  // static text and icon take the static id; the rest get a fresh number. Only the icon's text is
  // unquoted.
  static const std::vector<StandardTool> tools = {
      {ControlKind::PushButton, "Push button", "TOOL_PUSHBUTTON", 50, 14, "Button", true, false},
      {ControlKind::AutoCheckBox, "Check box", "TOOL_CHECKBOX", 60, 10, "Check", true, false},
      {ControlKind::AutoRadioButton, "Radio button", "TOOL_RADIOBUTTON", 60, 10, "Radio", true, false},
      {ControlKind::GroupBox, "Group box", "TOOL_GROUPBOX", 100, 60, "Group", true, true},
      {ControlKind::LText, "Static text", "TOOL_STATICTEXT", 40, 8, "Text", true, true},
      {ControlKind::EditText, "Edit field", "TOOL_EDITFIELD", 60, 12, nullptr, true, false},
      {ControlKind::ListBox, "List box", "TOOL_LISTBOX", 60, 40, nullptr, true, false},
      {ControlKind::ComboBox, "Combo box", "TOOL_COMBOBOX", 60, 40, nullptr, true, false},
      {ControlKind::ScrollBar, "Scroll bar", "TOOL_SCROLLBAR", 60, 10, nullptr, true, false},
      {ControlKind::Icon, "Icon", "TOOL_ICON", 20, 20, "1", false, true},
  };
  return tools;
}

IdText StaticId(const ResourceScript& script)
{
  // The first definition named IDC_STATIC is used, and the control gets that definition's value
  // rather than kStaticIdValue.
  for (const IdDefinition& definition : script.definitions) {
    if (definition.name == kStaticIdName)
      return {kStaticIdName, definition.value};
  }
  return {"-1", kStaticIdValue};
}

DialogControl NewStandardControl(const StandardTool& tool, const ResourceScript& script,
                                 const DialogResource& dialog, UnitRect place)
{
  DialogControl control;
  control.kind = tool.kind;
  control.text = tool.text ? tool.text : "";
  control.textQuoted = tool.quotedText;
  if (tool.staticId) {
    control.id = StaticId(script);
  } else {
    const uint16_t value = FreeIdValue(script, dialog);
    control.id = {std::to_string(value), value};
  }
  control.style.value = DefaultControlStyle(tool.kind);
  control.x = place.x;
  control.y = place.y;
  // A place with no size (zero or less) takes the tool's; e.g. a push button placed by a click
  // gets 50 x 14.
  control.width = place.width > 0 ? place.width : tool.width;
  control.height = place.height > 0 ? place.height : tool.height;
  return control;
}
