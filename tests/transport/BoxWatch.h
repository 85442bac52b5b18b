// Watching for the editor's message boxes without a second thread: a hook
// on this thread sees every kit dialog captioned "Vornel" as it becomes
// active, records its texts and answers it with a posted button click, so
// the code under test returns. A test then asserts the exact texts, or
// that no box came at all.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vornel::test {

class BoxWatch {
 public:
  // Every box is answered with the button `answer`.
  explicit BoxWatch(int answer = IDOK);
  ~BoxWatch();
  BoxWatch(const BoxWatch&) = delete;
  BoxWatch& operator=(const BoxWatch&) = delete;

  // The texts of each box seen, one string per box (its static texts
  // joined by "|"), in order.
  std::vector<std::string> boxes;
  // The owner of the last box seen.
  HWND lastOwner = nullptr;
  int answer;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

  HHOOK hook_;
};

}  // namespace vornel::test
