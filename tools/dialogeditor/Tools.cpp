// The toolbox's tools: the standard controls first, then the library's
// classes in the order the library lists them.
#include "EditorState.h"
#include "IdNames.h"
#include "StandardTools.h"

namespace {

int StandardCount()
{
  return static_cast<int>(StandardTools().size());
}

// The library class of tool `tool`, or null for a standard control.
const ToolClass* ToolLibraryClass(const EditorState& state, int tool)
{
  // Tool indices below StandardCount are standard controls, and later indices are library classes.
  // With 8 standard tools, tool 10 gives library class 2, and tool 5 gives index -3, which returns
  // null.
  const int index = tool - StandardCount();
  return index >= 0 ? &state.library.Classes()[index] : nullptr;
}

}  // namespace

int ToolCount(const EditorState& state)
{
  return StandardCount() + static_cast<int>(state.library.Classes().size());
}

std::string ToolDescription(const EditorState& state, int tool)
{
  const ToolClass* toolClass = ToolLibraryClass(state, tool);
  return toolClass ? toolClass->description : StandardTools()[tool].description;
}

HBITMAP ToolPicture(const EditorState& state, int tool)
{
  const ToolClass* toolClass = ToolLibraryClass(state, tool);
  // Standard pictures are loaded by LoadToolPictures in StandardTools order, so a standard tool's
  // index picks its own bitmap.
  return toolClass ? toolClass->bitmap : state.toolPictures[tool];
}

HCURSOR ToolCursor(const EditorState& state, int tool)
{
  const ToolClass* toolClass = ToolLibraryClass(state, tool);
  // Standard tools, and library classes with no drop cursor, get the crosshair cursor.
  return toolClass && toolClass->dropCursor ? toolClass->dropCursor
                                            : LoadCursor(nullptr, IDC_CROSS);
}

void LoadToolPictures(EditorState& state)
{
  for (const StandardTool& tool : StandardTools())
    state.toolPictures.push_back(LoadBitmap(GetModuleHandle(nullptr), tool.picture));
}

void FreeToolPictures(EditorState& state)
{
  // Clearing the vector after deleting the bitmaps leaves no freed handles behind for ToolPicture
  // to return.
  for (HBITMAP picture : state.toolPictures) DeleteObject(picture);
  state.toolPictures.clear();
}

DialogControl NewControl(const EditorState& state, int tool, int x, int y, int width, int height)
{
  const Design& design = *state.design;
  const ToolClass* toolClass = ToolLibraryClass(state, tool);
  if (!toolClass)
    return NewStandardControl(StandardTools()[tool], design.Script(), design.Dialog(),
                              {x, y, width, height});
  DialogControl control;
  control.kind = ControlKind::Control;
  control.text = toolClass->caption;
  control.className = toolClass->className;
  // The new control's id is the next free value, and its name is that number written in decimal:
  // 1005 is named "1005".
  const uint16_t id = FreeIdValue(design.Script(), design.Dialog());
  control.id = {std::to_string(id), id};
  // WS_CHILD is always added to the class's style.
  control.style.value = toolClass->style | WS_CHILD;
  control.x = x;
  control.y = y;
  // A width or height of zero or less takes the class's default size.
  control.width = width > 0 ? width : toolClass->width;
  control.height = height > 0 ? height : toolClass->height;
  return control;
}
