/*
 * Holds the script being designed, the index of the dialog on the surface and the indices of the
 * selected controls, and turns each user edit into one undoable step. Every editing method copies
 * the script through Edited, changes the copy, and hands it to Commit with the view to show
 * afterwards and a step name. Commit gives history_ the old view and the new state before adopting
 * them, and Undo and Redo bring recorded states back through Restore. Selection indices refer to
 * Dialog().controls in the order selected.
 */
#include "Design.h"

#include <algorithm>
#include <utility>

#include "DesignClipboard.h"
#include "ScriptComparison.h"

namespace {

// The step names the Edit menu shows.
constexpr char kMoveStep[] = "Move";
constexpr char kSizeStep[] = "Size";
constexpr char kDeleteStep[] = "Delete";
constexpr char kCutStep[] = "Cut";
constexpr char kAddStep[] = "Add";
constexpr char kAlignStep[] = "Align";
constexpr char kTabOrderStep[] = "Tab Order";
constexpr char kDialogSizeStep[] = "Dialog Size";
constexpr char kPasteStep[] = "Paste";

void SetRect(DialogControl& control, const UnitRect& rect)
{
  control.x = rect.x;
  control.y = rect.y;
  control.width = rect.width;
  control.height = rect.height;
}

bool IsSelected(const std::vector<int>& selection, int control)
{
  return std::find(selection.begin(), selection.end(), control) != selection.end();
}

// The lowest offset along one axis that keeps controls whose least position
// is `least` at 0 or beyond; controls already before 0 may not go further.
int LeastOffset(int least)
{
  // Example: controls whose least position is 5 may move left by at most 5; if they are already at
  // -3 the result is 0, so they can only move right.
  return -std::max(least, 0);
}

// One axis of a frame given by the user: an edge it moves before 0 stays at
// 0, keeping the size when the frame only moves and the far edge when it
// is resized.
void KeepEdgeAtZero(int old, bool resized, int& position, int& length)
{
  // Example: a frame at x 4, width 10, dragged to x -2 lands at 0 with width 10; resized to x -2
  // it lands at 0 with width 8, keeping its far edge at 8. A negative position left as it was is
  // kept.
  if (position == old || position >= 0)
    return;
  if (resized)
    length += position;
  position = 0;
}

}  // namespace

Design::Design(ResourceScript script)
    : script_(std::move(script)), dialog_(script_.dialogs.empty() ? -1 : 0), history_(script_)
{
}

const ResourceScript& Design::Script() const
{
  return script_;
}

int Design::DialogIndex() const
{
  return dialog_;
}

const DialogResource& Design::Dialog() const
{
  // With no dialog chosen an empty dialog is returned, so callers can count its controls without
  // checking dialog_.
  static const DialogResource kNoDialog;
  return dialog_ < 0 ? kNoDialog : script_.dialogs[dialog_];
}

void Design::ChooseDialog(int index)
{
  if (index < 0 || index >= static_cast<int>(script_.dialogs.size()) || index == dialog_)
    return;
  dialog_ = index;
  // The old selection's indices would name the wrong controls in the new dialog.
  selection_.clear();
}

const std::vector<int>& Design::Selection() const
{
  return selection_;
}

void Design::Select(int control)
{
  selection_.clear();
  if (control >= 0 && control < static_cast<int>(Dialog().controls.size()))
    selection_.push_back(control);
}

void Design::ToggleSelection(int control)
{
  if (control < 0 || control >= static_cast<int>(Dialog().controls.size()))
    return;
  const auto found = std::find(selection_.begin(), selection_.end(), control);
  if (found != selection_.end())
    selection_.erase(found);
  else
    selection_.push_back(control);
}

void Design::SelectWithin(UnitRect area, bool add)
{
  if (!add)
    selection_.clear();
  area = Normalized(area);
  const auto& controls = Dialog().controls;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i)
    if (Encloses(area, ControlRect(controls[i])) && !IsSelected(selection_, i))
      selection_.push_back(i);
}

void Design::SelectAll()
{
  selection_.clear();
  for (int i = 0; i < static_cast<int>(Dialog().controls.size()); ++i) selection_.push_back(i);
}

int Design::ControlAt(int x, int y) const
{
  // The smallest frame holding the point is the innermost: a control inside
  // a group box is smaller than the box.
  int found = -1;
  long long foundArea = 0;
  const auto& controls = Dialog().controls;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    const UnitRect rect = ControlRect(controls[i]);
    if (!Contains(rect, x, y))
      continue;
    const long long area = static_cast<long long>(rect.width) * rect.height;
    // Ties go to the later control, because <= lets an equal area replace the earlier one.
    if (found < 0 || area <= foundArea) {
      found = i;
      foundArea = area;
    }
  }
  return found;
}

Handle Design::HandleAt(int control, int x, int y, int tolerance) const
{
  if (control < 0 || control >= static_cast<int>(Dialog().controls.size()))
    return Handle::None;
  return HandleNear(ControlRect(Dialog().controls[control]), x, y, tolerance);
}

UnitRect Design::Resized(UnitRect rect, Handle handle, int dx, int dy, int grid) const
{
  return ResizedRect(rect, handle, dx, dy, grid);
}

ResourceScript Design::Edited() const
{
  ResourceScript edited = script_;
  // The current dialog's stored text is cleared in the copy so that dialog is written anew from
  // its values; other dialogs keep their text.
  if (dialog_ >= 0 && dialog_ < static_cast<int>(edited.dialogTexts.size()))
    edited.dialogTexts[dialog_].clear();
  return edited;
}

void Design::Commit(ResourceScript changed, DesignView after, const std::string& stepName)
{
  // history_ gets the view before the change and the whole state after it, under the step name
  // shown in the Edit menu.
  history_.Record(stepName, DesignView{dialog_, selection_}, DesignState{changed, after});
  script_ = std::move(changed);
  dialog_ = after.dialog;
  selection_ = std::move(after.selection);
}

void Design::Restore(DesignState state)
{
  script_ = std::move(state.script);
  dialog_ = state.view.dialog;
  selection_ = std::move(state.view.selection);
}

bool Design::Add(DialogControl control)
{
  if (dialog_ < 0)
    return false;
  ResourceScript changed = Edited();
  auto& controls = changed.dialogs[dialog_].controls;
  controls.push_back(std::move(control));
  const int added = static_cast<int>(controls.size()) - 1;
  Commit(std::move(changed), DesignView{dialog_, {added}}, kAddStep);
  return true;
}

bool Design::SetSelectedRects(const std::vector<UnitRect>& rects, const std::string& stepName)
{
  // rects must hold one frame per selected control in selection order; Align and MoveSelection
  // build them that way.
  ResourceScript changed = Edited();
  auto& controls = changed.dialogs[dialog_].controls;
  bool moved = false;
  for (size_t i = 0; i < selection_.size(); ++i) {
    DialogControl& control = controls[selection_[i]];
    moved = moved || !SameRect(ControlRect(control), rects[i]);
    SetRect(control, rects[i]);
  }
  // When no frame changed, the edited copy is dropped and no step is recorded.
  if (!moved)
    return false;
  Commit(std::move(changed), DesignView{dialog_, selection_}, stepName);
  return true;
}

bool Design::MoveSelection(int dx, int dy)
{
  if (selection_.empty())
    return false;
  const auto& controls = Dialog().controls;
  int left = controls[selection_.front()].x, top = controls[selection_.front()].y;
  for (int i : selection_) {
    left = std::min(left, controls[i].x);
    top = std::min(top, controls[i].y);
  }
  // The selection moves as one: it stops when the control nearest the
  // dialog's left or top edge reaches it.
  dx = std::max(dx, LeastOffset(left));
  dy = std::max(dy, LeastOffset(top));
  std::vector<UnitRect> rects;
  for (int i : selection_) {
    UnitRect rect = ControlRect(controls[i]);
    rect.x += dx;
    rect.y += dy;
    rects.push_back(rect);
  }
  return SetSelectedRects(rects, kMoveStep);
}

bool Design::SetControlRect(int control, UnitRect rect)
{
  if (control < 0 || control >= static_cast<int>(Dialog().controls.size()))
    return false;
  const UnitRect old = ControlRect(Dialog().controls[control]);
  const bool resized = rect.width != old.width || rect.height != old.height;
  KeepEdgeAtZero(old.x, resized, rect.x, rect.width);
  KeepEdgeAtZero(old.y, resized, rect.y, rect.height);
  // Sizes below 1 are raised to 1 after the edge fix, so a frame dragged past its own far edge
  // keeps one unit.
  rect.width = std::max(rect.width, 1);
  rect.height = std::max(rect.height, 1);
  if (SameRect(rect, old))
    return false;
  ResourceScript changed = Edited();
  SetRect(changed.dialogs[dialog_].controls[control], rect);
  // The step is named Size only if the final width or height differs; a frame that only moved
  // records Move.
  const bool sized = rect.width != old.width || rect.height != old.height;
  Commit(std::move(changed), DesignView{dialog_, selection_}, sized ? kSizeStep : kMoveStep);
  return true;
}

bool Design::DeleteSelectionAs(const std::string& stepName)
{
  if (selection_.empty())
    return false;
  ResourceScript changed = Edited();
  auto& controls = changed.dialogs[dialog_].controls;
  std::vector<DialogControl> kept;
  // Kept controls keep their relative order, which is their tab order; the selection is emptied
  // because its indices no longer hold.
  for (int i = 0; i < static_cast<int>(controls.size()); ++i)
    if (!IsSelected(selection_, i))
      kept.push_back(std::move(controls[i]));
  controls = std::move(kept);
  Commit(std::move(changed), DesignView{dialog_, {}}, stepName);
  return true;
}

bool Design::DeleteSelection()
{
  return DeleteSelectionAs(kDeleteStep);
}

bool Design::CutSelection()
{
  return DeleteSelectionAs(kCutStep);
}

bool Design::Align(Alignment how)
{
  std::vector<UnitRect> rects;
  // Frames are gathered in selection order, so the first selected control is the one the others
  // line up to.
  for (int i : selection_) rects.push_back(ControlRect(Dialog().controls[i]));
  const DialogResource& dialog = Dialog();
  return !rects.empty() &&
         SetSelectedRects(Aligned(rects, how, dialog.width, dialog.height), kAlignStep);
}

bool Design::SetTabPosition(int control, int position)
{
  const int count = static_cast<int>(Dialog().controls.size());
  if (control < 0 || control >= count)
    return false;
  position = std::clamp(position, 0, count - 1);
  if (position == control)
    return false;
  ResourceScript changed = Edited();
  auto& controls = changed.dialogs[dialog_].controls;
  DialogControl moved = std::move(controls[control]);
  controls.erase(controls.begin() + control);
  controls.insert(controls.begin() + position, std::move(moved));
  // The selection follows its controls to their new places.
  std::vector<int> selection = selection_;
  // Example: moving control 1 to position 3 puts it at 3 and shifts selected 2 and 3 down to 1 and
  // 2; moving 3 to 1 shifts 1 and 2 up to 2 and 3.
  for (int& selected : selection) {
    if (selected == control)
      selected = position;
    else if (control < position && selected > control && selected <= position)
      --selected;
    else if (position < control && selected >= position && selected < control)
      ++selected;
  }
  Commit(std::move(changed), DesignView{dialog_, std::move(selection)}, kTabOrderStep);
  return true;
}

bool Design::SetDialogSize(int width, int height)
{
  if (dialog_ < 0)
    return false;
  // Sizes below 1 are raised to 1, and an unchanged size records no step.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == Dialog().width && height == Dialog().height)
    return false;
  ResourceScript changed = Edited();
  changed.dialogs[dialog_].width = width;
  changed.dialogs[dialog_].height = height;
  Commit(std::move(changed), DesignView{dialog_, selection_}, kDialogSizeStep);
  return true;
}

bool Design::ChangeScript(const ResourceScript& changed, const std::string& stepName)
{
  // An identical script records nothing, so applying unchanged properties adds no undo step.
  if (SameScript(changed, script_))
    return false;
  ResourceScript taken = changed;
  // A dialog whose values changed is written anew, not from its old text.
  for (size_t i = 0; i < taken.dialogs.size() && i < taken.dialogTexts.size(); ++i)
    if (i >= script_.dialogs.size() || !SameDialog(taken.dialogs[i], script_.dialogs[i]))
      taken.dialogTexts[i].clear();
  // The same dialog stays on the surface with what remains of its selection.
  DesignView after;
  // The current index is clamped into the new list of dialogs; if the new script has none, after
  // keeps its default view.
  if (!taken.dialogs.empty())
    after.dialog = std::clamp(dialog_, 0, static_cast<int>(taken.dialogs.size()) - 1);
  if (after.dialog == dialog_ && dialog_ >= 0) {
    const int count = static_cast<int>(taken.dialogs[dialog_].controls.size());
    // Selected indices past the dialog's new control count are dropped, and the rest keep their
    // order.
    for (int i : selection_)
      if (i < count)
        after.selection.push_back(i);
  }
  Commit(std::move(taken), std::move(after), stepName);
  return true;
}

std::string Design::CopySelection() const
{
  // An empty selection gives an empty string without calling ClipboardText.
  return selection_.empty() ? std::string() : ClipboardText(script_, Dialog(), selection_);
}

bool Design::Paste(const std::string& text)
{
  if (dialog_ < 0)
    return false;
  ResourceScript changed = Edited();
  // PasteClipboardText adds controls to the copy and returns their indices, which become the
  // selection; an empty result means nothing was pasted, and the copy is dropped.
  std::vector<int> pasted = PasteClipboardText(changed, dialog_, text);
  if (pasted.empty())
    return false;
  Commit(std::move(changed), DesignView{dialog_, std::move(pasted)}, kPasteStep);
  return true;
}

bool Design::Undo()
{
  if (!history_.CanUndo())
    return false;
  // Restore replaces script, dialog and selection wholesale and records no step of its own.
  Restore(history_.Undo());
  return true;
}

bool Design::Redo()
{
  if (!history_.CanRedo())
    return false;
  Restore(history_.Redo());
  return true;
}

std::string Design::UndoName() const
{
  return history_.UndoName();
}

std::string Design::RedoName() const
{
  return history_.RedoName();
}

bool Design::Modified() const
{
  // Whether the script differs from its saved form is history_'s to answer; Design keeps no flag
  // of its own.
  return history_.Modified();
}

void Design::MarkSaved()
{
  history_.MarkSaved();
}
