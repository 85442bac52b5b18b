// A dialog's properties: caption, font, size and its window style.
#include "EditorDialogFields.h"
#include "EditorDialogIds.h"
#include "PropertiesDialogs.h"

namespace {

// A dialog's size in dialog units: the template keeps it in 16 bits.
constexpr int kSmallestSide = 1;
constexpr int kLargestSide = 32767;
constexpr int kSmallestPoints = 1;
constexpr int kLargestPoints = 72;
// One message serves both width and height, so its numbers have to change along with kSmallestSide
// and kLargestSide, which are the bounds FieldNumber checks.
constexpr char kBadSize[] = "The width and height must be from 1 to 32767 dialog units.";
constexpr char kBadPoints[] = "The font size must be from 1 to 72 points.";

// The boxes of the dialog's own style; the Popup and Child buttons are
// handled apart, as only a checked one changes the style.
const std::vector<StyleBox> kStyleBoxes = {
    {IDC_DIALOG_VISIBLE, kVisibleBit},   {IDC_HAS_CAPTION, kCaptionBit},
    {IDC_SYSTEM_MENU, kSystemMenuBit},   {IDC_MODAL_FRAME, kModalFrameBit},
    {IDC_THICK_FRAME, kThickFrameBit},   {IDC_MINIMIZE_BOX, kMinimizeBoxBit},
    {IDC_MAXIMIZE_BOX, kMaximizeBoxBit},
};

// Since only a checked button sets its bit, unchecking both buttons keeps whichever of these bits
// the style already had.
const std::vector<StyleBox> kKindButtons = {{IDC_POPUP, kPopupBit}, {IDC_CHILD, kChildBit}};

// Works on its own copy of one DialogResource. OnInit fills the fields from it, and OnOk replaces
// `resource` only when every field is accepted, so a refusal leaves the copy as it was given.
class DialogPropertiesDialog : public EditorDialog {
 public:
  explicit DialogPropertiesDialog(const DialogResource& resource) : resource(resource) {}

  void OnInit(HWND dialog) override
  {
    SetFieldText(dialog, IDC_CAPTION, resource.caption.value_or(""));
    if (resource.font) {
      SetFieldText(dialog, IDC_FONT_FACE, resource.font->face);
      SetFieldText(dialog, IDC_FONT_POINTS, std::to_string(resource.font->points));
    }
    SetFieldText(dialog, IDC_WIDTH, std::to_string(resource.width));
    SetFieldText(dialog, IDC_HEIGHT, std::to_string(resource.height));
    ShowStyleBoxes(dialog, kKindButtons, resource.style.value);
    ShowStyleBoxes(dialog, kStyleBoxes, resource.style.value);
  }

  // Width, height and font are checked in that order. The first refusal focuses its field and
  // returns false, which keeps the dialog open.
  bool OnOk(HWND dialog) override
  {
    DialogResource changed = resource;
    const auto width = FieldNumber(dialog, IDC_WIDTH, kSmallestSide, kLargestSide);
    if (!width) {
      RefuseField(dialog, IDC_WIDTH, kBadSize);
      return false;
    }
    const auto height = FieldNumber(dialog, IDC_HEIGHT, kSmallestSide, kLargestSide);
    if (!height) {
      RefuseField(dialog, IDC_HEIGHT, kBadSize);
      return false;
    }
    changed.width = *width;
    changed.height = *height;
    if (!TakeFont(dialog, changed))
      return false;
    const std::string caption = FieldText(dialog, IDC_CAPTION);
    // An absent caption stays absent while the field is empty, so confirming without edits adds no
    // empty caption; a caption that was present stays present even when cleared.
    if (resource.caption || !caption.empty())
      changed.caption = caption;
    // Starts from the style TakeFont left, so its DS_SETFONT change carries through the buttons
    // and boxes applied below.
    uint32_t style = changed.style.value;
    for (const StyleBox& box : kKindButtons) {
      if (BoxChecked(dialog, box.id))
        style = WithStyleBit(style, box.bit, true);
    }
    changed.style.value = ReadStyleBoxes(dialog, kStyleBoxes, style);
    resource = std::move(changed);
    return true;
  }

  // Public so that EditDialogProperties can take the result after the dialog has closed.
  DialogResource resource;

 private:
  // The font: an empty face leaves the dialog without one (and without
  // DS_SETFONT, which tells the template to carry it).
  bool TakeFont(HWND dialog, DialogResource& changed)
  {
    const std::string face = FieldText(dialog, IDC_FONT_FACE);
    if (face.empty()) {
      changed.font.reset();
      changed.style.value = WithStyleBit(changed.style.value, kSetFontBit, false);
      return true;
    }
    const auto points = FieldNumber(dialog, IDC_FONT_POINTS, kSmallestPoints, kLargestPoints);
    if (!points) {
      RefuseField(dialog, IDC_FONT_POINTS, kBadPoints);
      return false;
    }
    // An existing font keeps its weight, italic and character set, and only face and points
    // change; a new font starts from DialogFont's defaults.
    DialogFont font = changed.font.value_or(DialogFont{});
    font.face = face;
    font.points = *points;
    changed.font = font;
    changed.style.value = WithStyleBit(changed.style.value, kSetFontBit, true);
    return true;
  }
};

}  // namespace

// Returns true only when the user confirmed and something differs; then the dialog is replaced and
// its kept text emptied so that it is written anew. A bad index, Cancel or an unchanged result
// leaves `script` untouched.
bool EditDialogProperties(HWND owner, ResourceScript& script, int dialog)
{
  if (dialog < 0 || dialog >= static_cast<int>(script.dialogs.size()))
    return false;
  DialogPropertiesDialog properties(script.dialogs[dialog]);
  if (!RunEditorDialog(owner, IDD_DIALOG_PROPERTIES, properties) ||
      SameDialogProperties(properties.resource, script.dialogs[dialog]))
    return false;
  script.dialogs[dialog] = std::move(properties.resource);
  // dialogTexts may hold fewer entries than dialogs, so only an existing entry is cleared.
  if (dialog < static_cast<int>(script.dialogTexts.size()))
    script.dialogTexts[dialog].clear();
  return true;
}
