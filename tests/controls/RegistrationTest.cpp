// Registration of the classes from the controls' descriptors, and what
// happens when one of them cannot be registered.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ControlList.h"
#include "Registration.h"

namespace {

LRESULT CALLBACK Squatter(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  return DefWindowProc(window, message, wParam, lParam);
}

// The window procedure of the class of that name, or null when there is none.
WNDPROC ProcedureOf(const char* name)
{
  WNDCLASSEX info{};
  info.cbSize = sizeof info;
  return GetClassInfoEx(GetModuleHandle(nullptr), name, &info) ? info.lpfnWndProc : nullptr;
}

// Holds a control's class name as a global class of the test program.
class NameTaken {
 public:
  explicit NameTaken(const char* name) : name_(name)
  {
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = Squatter;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.lpszClassName = name;
    registered_ = RegisterClass(&wc) != 0;
  }
  ~NameTaken() { UnregisterClass(name_, GetModuleHandle(nullptr)); }
  NameTaken(const NameTaken&) = delete;
  NameTaken& operator=(const NameTaken&) = delete;

  bool Registered() const { return registered_; }

 private:
  const char* name_;
  bool registered_;
};

TEST(ExitOrderTest, EveryControlOnceInTheOrderOfItsExitPosition)
{
  ASSERT_EQ(kExitOrder.size(), kControlCount);
  std::string seen(kControlCount, '-');
  for (std::size_t i = 0; i < kExitOrder.size(); ++i) {
    seen[kExitOrder[i]] = 'x';
    if (i > 0) {
      EXPECT_LT(kControls[kExitOrder[i - 1]]->exitPosition, kControls[kExitOrder[i]]->exitPosition);
    }
  }
  EXPECT_EQ(seen, std::string(kControlCount, 'x'));
}

// The library's eleven classes in the order it registers them and in the
// order its exit routine unregisters them; the controls built so far keep
// their places in both.
TEST(ExitOrderTest, ControlsKeepTheLibrarysOrdersOfRegistrationAndExit)
{
  const std::vector<std::string> registration = {
      "ZELTButton", "ZELTNumEdit", "ZELTDateEdit", "CalendarClass", "ZELTTimeEdit", "FontSelect",
      "DialClass",  "UDLRClass",   "PercentBar",   "ZELTHierList",  "ZELTComboBox"};
  const std::vector<std::string> exit = {
      "ZELTButton", "ZELTNumEdit", "ZELTDateEdit", "FontSelect",   "CalendarClass", "DialClass",
      "UDLRClass",  "PercentBar",  "ZELTComboBox", "ZELTTimeEdit", "ZELTHierList"};
  auto placeIn = [](const std::vector<std::string>& order, const char* name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const char* name = kControls[i]->className;
    ASSERT_LT(placeIn(registration, name), 11) << name;
    EXPECT_EQ(kControls[i]->exitPosition, placeIn(exit, name)) << name;
    if (i > 0) {
      EXPECT_LT(placeIn(registration, kControls[i - 1]->className), placeIn(registration, name))
          << name;
    }
  }
}

TEST(RegistrationTest, EveryDescriptorBecomesAClassAndGoesAgain)
{
  HINSTANCE program = GetModuleHandle(nullptr);
  ASSERT_TRUE(RegisterControlClasses(program));
  for (const ControlDescriptor* control : kControls)
    EXPECT_EQ(ProcedureOf(control->className), control->procedure) << control->className;
  UnregisterControlClasses(program);
  for (const ControlDescriptor* control : kControls)
    EXPECT_EQ(ProcedureOf(control->className), nullptr) << control->className;
}

// One class name is already taken, by the first or by the last control
// registered: the registration fails, takes back what it registered, and
// leaves the other holder's class alone, also when the exit routine runs.
TEST(RegistrationTest, TakenNameFailsAndLeavesNoClassOfTheLibrary)
{
  for (std::size_t taken : {std::size_t{0}, kControlCount - 1}) {
    const char* takenName = kControls[taken]->className;
    NameTaken holder(takenName);
    ASSERT_TRUE(holder.Registered()) << takenName;
    HINSTANCE program = GetModuleHandle(nullptr);
    EXPECT_FALSE(RegisterControlClasses(program)) << takenName;
    for (const ControlDescriptor* control : kControls) {
      if (control != kControls[taken]) {
        EXPECT_EQ(ProcedureOf(control->className), nullptr)
            << takenName << ": " << control->className;
      }
    }
    UnregisterControlClasses(program);
    EXPECT_EQ(ProcedureOf(takenName), Squatter) << takenName;
  }
}

TEST(RegistrationTest, LibraryRefusesToLoadWhenAClassNameIsTaken)
{
  const ControlDescriptor* taken = kControls[kControlCount - 1];
  const char* takenName = taken->className;
  NameTaken holder(takenName);
  ASSERT_TRUE(holder.Registered());
  HMODULE library = LoadLibrary("ZELTCC.DLL");
  EXPECT_EQ(library, nullptr) << "the load fails instead of leaving dialogs without controls";
  if (library)
    FreeLibrary(library);
  for (const ControlDescriptor* control : kControls) {
    if (control != taken) {
      EXPECT_EQ(ProcedureOf(control->className), nullptr) << control->className;
    }
  }
  EXPECT_EQ(ProcedureOf(takenName), Squatter) << "the other holder keeps its class";
}

}  // namespace
