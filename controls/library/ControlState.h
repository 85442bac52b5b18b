// A control's state record in a moveable global memory block, whose handle
// the control keeps in a named window property (the dial's "VCProp") or in a
// window word (the numeric edit's word 0). The block is allocated zero-filled
// at creation, locked for the length of one handler and freed on destroy.
//
// A handler that notifies the parent lets go of the lock first (the parent
// may destroy the control, and the block with it) and locks again only when
// the window still exists.
#pragma once

#include <windows.h>

#include <type_traits>

// Where a control keeps the handle of its state block.
class StatePlace {
 public:
  static constexpr StatePlace Property(const char* name) { return StatePlace(name, 0); }
  static constexpr StatePlace WindowWord(int offset) { return StatePlace(nullptr, offset); }

  HGLOBAL Get(HWND window) const;
  void Set(HWND window, HGLOBAL block) const;
  // Removes the handle from the window and returns it.
  HGLOBAL Take(HWND window) const;

 private:
  constexpr StatePlace(const char* property, int offset) : property_(property), offset_(offset) {}

  const char* property_;  // the property's name, or null for a window word
  int offset_;            // byte offset of the window word
};

// The state block locked for the lifetime of this object; empty when there
// is no block.
template <typename State>
class LockedState {
  static_assert(std::is_trivially_copyable_v<State>, "a state record is plain data");

 public:
  LockedState(HWND window, StatePlace place) : LockedState(place.Get(window)) {}
  explicit LockedState(HGLOBAL block)
      : block_(block), state_(block ? static_cast<State*>(GlobalLock(block)) : nullptr)
  {
  }
  ~LockedState()
  {
    if (state_)
      GlobalUnlock(block_);
  }
  LockedState(const LockedState&) = delete;
  LockedState& operator=(const LockedState&) = delete;

  explicit operator bool() const { return state_ != nullptr; }
  State* operator->() const { return state_; }
  State& operator*() const { return *state_; }

 private:
  HGLOBAL block_;
  State* state_;
};

// WM_CREATE: allocates the zero-filled block, lets `init` fill it while it is
// locked and hangs it on the window; false when there is no memory.
template <typename State, typename Init>
bool CreateState(HWND window, StatePlace place, Init init)
{
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(State));
  if (!block)
    return false;
  {
    LockedState<State> state{block};
    if (!state) {
      GlobalFree(block);
      return false;
    }
    init(*state);
  }
  place.Set(window, block);
  return true;
}

// On destroy: takes the block off the window, lets `cleanup` release what the
// record holds while it is locked, and frees it.
template <typename State, typename Cleanup>
void DestroyState(HWND window, StatePlace place, Cleanup cleanup)
{
  HGLOBAL block = place.Take(window);
  if (!block)
    return;
  if (LockedState<State> state{block})
    cleanup(*state);
  GlobalFree(block);
}
