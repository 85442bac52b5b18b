#include "BoxWatch.h"

#include "DialogUser.h"

namespace vornel::test {

namespace {

BoxWatch* current = nullptr;

bool IsMessageBox(HWND window)
{
  char className[32] = "";
  GetClassNameA(window, className, sizeof className);
  return lstrcmpiA(className, "BorDlg") == 0 && TextOf(window) == "Vornel";
}

}  // namespace

BoxWatch::BoxWatch(int answerId) : answer(answerId)
{
  current = this;
  hook_ = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
}

BoxWatch::~BoxWatch()
{
  UnhookWindowsHookEx(hook_);
  current = nullptr;
}

// The box is answered by a click posted to its button, which its own
// modal loop carries out once it runs.
LRESULT CALLBACK BoxWatch::Hook(int code, WPARAM wParam, LPARAM lParam)
{
  if (code == HCBT_ACTIVATE && current) {
    auto box = reinterpret_cast<HWND>(wParam);
    if (IsMessageBox(box)) {
      std::string joined;
      for (const std::string& text : DialogTexts(box)) joined += (joined.empty() ? "" : "|") + text;
      current->boxes.push_back(joined);
      current->lastOwner = GetWindow(box, GW_OWNER);
      PostMessageA(GetDlgItem(box, current->answer), BM_CLICK, 0, 0);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace vornel::test
