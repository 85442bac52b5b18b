/*
 * Plays the user of modal dialogs from another thread. WaitForDialog polls the top-level windows
 * for a visible, enabled, menu-less window with the caption. The helpers read its static texts and
 * push buttons, and clicks and keys are posted so that the dialog's own thread handles them.
 * DialogUser starts a thread that waits for the dialog and runs a callback on it; Finished joins
 * that thread and reports whether the dialog was found.
 */
#include "DialogUser.h"

#include <algorithm>
#include <utility>

#include "WinWait.h"

namespace vornel::test {

namespace {

// State shared with MatchDialog through the LPARAM of EnumWindows; found stays null until a match.
struct Search {
  const std::string* caption;
  DWORD process;
  HWND found;
};

std::string ClassOf(HWND window)
{
  char name[64] = "";
  GetClassName(window, name, sizeof name);
  return name;
}

// A main window with the same caption has a menu bar; dialogs have none.
bool IsDialog(HWND window)
{
  return GetMenu(window) == nullptr;
}

// Returning FALSE stops EnumWindows at the first match. The owner of a modal dialog is passed over
// because it is disabled.
BOOL CALLBACK MatchDialog(HWND window, LPARAM lParam)
{
  auto& search = *reinterpret_cast<Search*>(lParam);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search.process && IsDialog(window) && IsWindowVisible(window) &&
      IsWindowEnabled(window) && TextOf(window) == *search.caption) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

// A BorStatic counts whatever its style; a Static counts unless its style makes it an icon or a
// bitmap.
bool IsStaticText(HWND window)
{
  const std::string name = ClassOf(window);
  if (lstrcmpi(name.c_str(), "BorStatic") == 0)
    return true;
  const LONG type = GetWindowLong(window, GWL_STYLE) & SS_TYPEMASK;
  return lstrcmpi(name.c_str(), "Static") == 0 && type != SS_ICON && type != SS_BITMAP;
}

bool IsPushButton(HWND window)
{
  const std::string name = ClassOf(window);
  if (lstrcmpi(name.c_str(), "BorBtn") == 0)
    return true;
  const LONG type = GetWindowLong(window, GWL_STYLE) & BS_TYPEMASK;
  return lstrcmpi(name.c_str(), "Button") == 0 &&
         (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// The lParam carries a repeat count of 1 in bits 0 to 15, the scan code in bits 16 to 23, and the
// caller's flags.
void PostKey(HWND target, UINT message, UINT key, LPARAM flags)
{
  const LPARAM scanCode = MapVirtualKey(key, MAPVK_VK_TO_VSC);
  PostMessage(target, message, key, 1 | scanCode << 16 | flags);
}

}  // namespace

HWND WaitForDialog(const std::string& caption, DWORD timeoutMs, DWORD processId)
{
  // A processId of 0 means this process.
  Search search{&caption, processId ? processId : GetCurrentProcessId(), nullptr};
  PumpUntil(
      [&] {
        // Enumerates anew on every check, so a dialog created after the wait began is still found;
        // on timeout found stays null.
        EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      timeoutMs);
  return search.found;
}

std::string TextOf(HWND window)
{
  // Allows one extra char for the terminator GetWindowText writes, then trims the string to the
  // count actually copied.
  std::string text(GetWindowTextLength(window) + 1, '\0');
  text.resize(GetWindowText(window, text.data(), static_cast<int>(text.size())));
  return text;
}

std::vector<std::string> DialogTexts(HWND dialog)
{
  std::vector<std::string> texts;
  // Walks only the direct children, in z-order.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsStaticText(child))
      texts.push_back(TextOf(child));
  }
  return texts;
}

std::vector<int> DialogButtons(HWND dialog)
{
  std::vector<std::pair<RECT, int>> buttons;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsPushButton(child) && IsWindowVisible(child)) {
      RECT rect;
      GetWindowRect(child, &rect);
      buttons.emplace_back(rect, GetDlgCtrlID(child));
    }
  }
  // Sorted by top edge, then by left edge. E.g. a button at top 50 comes before two buttons at top
  // 100, and of those two the one at left 10 comes before the one at left 90.
  std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) {
    return a.first.top != b.first.top ? a.first.top < b.first.top : a.first.left < b.first.left;
  });
  std::vector<int> ids;
  for (const auto& button : buttons) ids.push_back(button.second);
  return ids;
}

bool PressDialogButton(HWND dialog, int id)
{
  HWND button = GetDlgItem(dialog, id);
  if (!button || !IsWindowEnabled(button))
    return false;
  // Posted rather than sent, so the helper thread does not block while the dialog's thread handles
  // the click.
  return PostMessage(button, BM_CLICK, 0, 0) != FALSE;
}

// The name field is the dialog's only visible edit control, on its own or
// inside the name combo box.
bool ChooseFileName(HWND fileDialog, const std::string& path)
{
  HWND field = nullptr;
  EnumChildWindows(
      fileDialog,
      [](HWND child, LPARAM found) {
        // EnumChildWindows also visits grandchildren, which reaches the edit inside a combo box;
        // the first visible Edit wins.
        if (!IsWindowVisible(child) || lstrcmpi(ClassOf(child).c_str(), "Edit") != 0)
          return TRUE;
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&field));
  if (!field)
    return false;
  // The text is set before OK is pressed, so the dialog reads the path when it handles the click.
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
  return PressDialogButton(fileDialog, IDOK);
}

void TypeChars(HWND field, const char* text)
{
  // SendMessage waits until the field's thread has handled each character before the next one is
  // sent; an lParam of 1 is the repeat count.
  for (const char* c = text; *c; ++c)
    SendMessage(field, WM_CHAR, static_cast<unsigned char>(*c), 1);
}

void PressDialogKey(HWND dialog, UINT key)
{
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
  // Falls back to the dialog itself when its thread reports no focus window.
  HWND target = info.hwndFocus ? info.hwndFocus : dialog;
  PostKey(target, WM_KEYDOWN, key, 0);
  // Bit 30 says the key was down and bit 31 says it is being released, as a real key-up carries.
  PostKey(target, WM_KEYUP, key, 1 << 30 | 1u << 31);
}

// found_ is declared before thread_, so it is initialised before the thread starts.
DialogUser::DialogUser(std::string caption, std::function<void(HWND)> act, DWORD timeoutMs)
    : thread_([this, caption = std::move(caption), act = std::move(act), timeoutMs] {
        if (HWND dialog = WaitForDialog(caption, timeoutMs)) {
          act(dialog);
          // Set only after act returns, so true means the callback ran to its end.
          found_ = true;
        }
      })
{
}

// Joins so the thread never outlives the object whose found_ it writes.
DialogUser::~DialogUser()
{
  if (thread_.joinable())
    thread_.join();
}

bool DialogUser::Finished()
{
  // The joinable check lets Finished be called again; a later call only returns the stored result.
  if (thread_.joinable())
    thread_.join();
  return found_;
}

}  // namespace vornel::test
