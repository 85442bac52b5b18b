// The document the dialog editor designs: a resource script, the dialog of
// it on the design surface, the controls selected there, and the history of
// changes that Undo and Redo walk. Every change goes through this class, so
// each is one step of the history with the name the Edit menu shows, and
// each empties the changed dialog's text so that the script writes it anew.
// Positions and sizes are dialog units.
#pragma once

#include <string>
#include <vector>

#include "Alignment.h"
#include "DesignGeometry.h"
#include "DesignHistory.h"
#include "DialogModel.h"

class Design {
 public:
  // Designs the first dialog of `script` (none when it has none).
  explicit Design(ResourceScript script);

  const ResourceScript& Script() const;
  // The dialog on the surface: an index into Script().dialogs, -1 when the
  // script has no dialog.
  int DialogIndex() const;
  // The dialog on the surface; an empty dialog when the script has none.
  const DialogResource& Dialog() const;
  // Puts another dialog of the script on the surface, nothing selected. Not
  // a change: the history stays, and undo brings back the dialog it changed.
  void ChooseDialog(int index);

  // The selected controls of the dialog, indices in the order selected.
  const std::vector<int>& Selection() const;
  // Selects only `control`; -1 selects nothing.
  void Select(int control);
  // Adds `control` to the selection, or takes it out when it is in.
  void ToggleSelection(int control);
  // Selects the controls wholly inside `area`, besides the selection when
  // `add`.
  void SelectWithin(UnitRect area, bool add);
  void SelectAll();

  // The innermost control containing the point (one inside a group box
  // before the box; of two alike the later), or -1.
  int ControlAt(int x, int y) const;
  // The grip of `control`'s frame within `tolerance` of the point, or None.
  Handle HandleAt(int control, int x, int y, int tolerance) const;
  // `rect` with the edges `handle` grips dragged by (dx, dy): the dragged
  // edges snap to the grid when grid > 1, the opposite edges stay, and the
  // rectangle keeps at least 1 x 1.
  UnitRect Resized(UnitRect rect, Handle handle, int dx, int dy, int grid) const;

  // Changes: each is one step of the history and returns false, recording
  // nothing, when it changes nothing.
  // Adds `control` after the others in the tab order and selects it alone.
  bool Add(DialogControl control);
  // Moves the selected controls; none goes to a negative position.
  bool MoveSelection(int dx, int dy);
  // Gives `control` the frame `rect`, as the step "Size", or "Move" when
  // only its place changes. An edge taken before the dialog's left or top
  // edge stops there, and the frame keeps at least 1 x 1.
  bool SetControlRect(int control, UnitRect rect);
  bool DeleteSelection();
  // DeleteSelection as the step "Cut", once the caller has put
  // CopySelection() on the clipboard.
  bool CutSelection();
  bool Align(Alignment how);
  // Moves `control` to `position` in the dialog's controls (their tab order).
  bool SetTabPosition(int control, int position);
  // The dialog's size, at least 1 x 1.
  bool SetDialogSize(int width, int height);
  // Takes `changed` as the script (properties dialogs edit a copy), as one
  // step named `stepName`.
  bool ChangeScript(const ResourceScript& changed, const std::string& stepName);

  // The selected controls as the clipboard carries them: a small resource
  // script with one dialog holding them and the definitions of their names;
  // "" when nothing is selected.
  std::string CopySelection() const;
  // Adds the controls of such a text to the dialog as the step "Paste",
  // selected, off the like controls already there and inside the dialog;
  // names the script does not know are defined, numbers the dialog's
  // controls have are replaced by free ones. False, and no change, when the
  // text holds no such controls.
  bool Paste(const std::string& text);

  bool Undo();
  bool Redo();
  // The names of the steps Undo and Redo would take, "" when there is none.
  std::string UndoName() const;
  std::string RedoName() const;
  // Whether the script differs from the one last saved.
  bool Modified() const;
  void MarkSaved();

 private:
  // A copy of the script with the dialog on the surface about to change:
  // its text as read no longer holds.
  ResourceScript Edited() const;
  // Records the step named `stepName` to `changed` seen as `after`, and
  // takes it as the current state.
  void Commit(ResourceScript changed, DesignView after, const std::string& stepName);
  // The selected controls' frames moved to `rects`, as the step `stepName`.
  bool SetSelectedRects(const std::vector<UnitRect>& rects, const std::string& stepName);
  bool DeleteSelectionAs(const std::string& stepName);
  void Restore(DesignState state);

  ResourceScript script_;
  int dialog_;
  std::vector<int> selection_;
  DesignHistory history_;
};
