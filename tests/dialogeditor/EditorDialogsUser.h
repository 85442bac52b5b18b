// Playing the designer in the dialog editor's own dialogs: filling fields,
// clicking boxes, pressing OK and answering the message that refuses a
// field. Each runs on the helper thread of a DialogUser.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DialogUser.h"
#include "WinWait.h"

namespace editor_dialogs_test {

// The caption of the editor's messages.
constexpr char kMessageCaption[] = "ZELT Dialog Editor";

inline void SetField(HWND dialog, int id, const std::string& text)
{
  HWND field = GetDlgItem(dialog, id);
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  vornel::test::TypeChars(field, text.c_str());
}

// Clicks a box or button and waits until the dialog has handled the click.
inline void Click(HWND dialog, int id)
{
  SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

inline bool Checked(HWND dialog, int id)
{
  return SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

inline HWND FocusOf(HWND window)
{
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

// What the dialog said when OK was pressed: the refusing message's text,
// with the message answered and the focus back in the dialog; empty when
// no message came.
struct Refusal {
  std::string message;
  int focusedId = 0;  // the control that has the focus afterwards
};

inline Refusal PressOkAndAnswerRefusal(HWND dialog)
{
  Refusal refusal;
  vornel::test::PressDialogButton(dialog, IDOK);
  HWND box = vornel::test::WaitForDialog(kMessageCaption);
  if (!box)
    return refusal;
  const auto texts = vornel::test::DialogTexts(box);
  refusal.message = texts.empty() ? "" : texts.back();
  vornel::test::PressDialogButton(box, IDOK);
  vornel::test::PumpUntil([box] { return !IsWindow(box); });
  // The dialog's thread answers a message only once it is back in the
  // dialog's loop, after the refusal has moved the focus.
  SendMessage(dialog, WM_NULL, 0, 0);
  HWND focus = FocusOf(dialog);
  refusal.focusedId = focus ? GetDlgCtrlID(focus) : 0;
  return refusal;
}

// Runs the action of whichever of several dialogs shows first, on a helper
// thread: a test that expects one dialog answers the others too, so that a
// wrong one cannot hold the test in its modal loop.
class FirstDialogUser {
 public:
  using Choices = std::vector<std::pair<std::string, std::function<void(HWND)>>>;

  explicit FirstDialogUser(Choices choices)
      : thread_([this, choices = std::move(choices)] {
          constexpr DWORD kSliceMs = 50, kTimeoutMs = 10000;
          for (DWORD waited = 0; waited < kTimeoutMs && shown_.empty(); waited += kSliceMs) {
            for (const auto& [caption, act] : choices) {
              if (HWND dialog = vornel::test::WaitForDialog(caption, kSliceMs)) {
                act(dialog);
                shown_ = caption;
                break;
              }
            }
          }
        })
  {
  }
  ~FirstDialogUser() { Shown(); }
  FirstDialogUser(const FirstDialogUser&) = delete;
  FirstDialogUser& operator=(const FirstDialogUser&) = delete;

  // Waits for the helper; the caption of the dialog that showed, or empty.
  std::string Shown()
  {
    if (thread_.joinable())
      thread_.join();
    return shown_;
  }

 private:
  std::string shown_;
  std::thread thread_;
};

}  // namespace editor_dialogs_test
