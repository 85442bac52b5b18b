// The grid's size: width and height in dialog units.
#include "EditorDialogFields.h"
#include "EditorDialogIds.h"
#include "PropertiesDialogs.h"

namespace {

constexpr int kSmallestGrid = 1;
constexpr int kLargestGrid = 100;
constexpr char kBadGrid[] = "The grid's width and height must be from 1 to 100 dialog units.";

// The width and height change only when OnOk finds both fields valid; until then they keep the
// values the dialog started with.
class GridSizeDialog : public EditorDialog {
 public:
  GridSizeDialog(int width, int height) : width(width), height(height) {}

  void OnInit(HWND dialog) override
  {
    SetFieldText(dialog, IDC_GRID_WIDTH, std::to_string(width));
    SetFieldText(dialog, IDC_GRID_HEIGHT, std::to_string(height));
  }

  bool OnOk(HWND dialog) override
  {
    const auto newWidth = FieldNumber(dialog, IDC_GRID_WIDTH, kSmallestGrid, kLargestGrid);
    // The width is checked first, so when both are bad only the width field is refused and
    // focused.
    if (!newWidth) {
      RefuseField(dialog, IDC_GRID_WIDTH, kBadGrid);
      return false;
    }
    const auto newHeight = FieldNumber(dialog, IDC_GRID_HEIGHT, kSmallestGrid, kLargestGrid);
    if (!newHeight) {
      RefuseField(dialog, IDC_GRID_HEIGHT, kBadGrid);
      return false;
    }
    width = *newWidth;
    height = *newHeight;
    return true;
  }

  int width, height;
};

}  // namespace

// False also when OK leaves the size as it was: a 4 x 4 grid confirmed as 4 x 4 reports no change.
bool AskGridSize(HWND owner, int& width, int& height)
{
  GridSizeDialog grid(width, height);
  if (!RunEditorDialog(owner, IDD_GRID_SIZE, grid) ||
      (grid.width == width && grid.height == height))
    return false;
  width = grid.width;
  height = grid.height;
  return true;
}
