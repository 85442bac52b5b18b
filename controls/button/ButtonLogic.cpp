// State bits, picture numbers and the choice of face of the push button.
#include "ButtonLogic.h"

#include "Button.h"

namespace {

// Only the low five bits decide the kind: a style counts as default only when they equal
// WBS_DEFPUSHBUTTON exactly, whatever the bits above them hold.
constexpr uint16_t kDefaultStyleMask = 0x001F;
constexpr int kNormalBase = 1000;
constexpr int kLowResolutionBase = 2000;
constexpr int kMinScreenHeight = 480;
constexpr int kMinColours = 16;
constexpr int kLibraryFallback = 1000;  // the library's face for the control id

}  // namespace

bool IsDefaultStyle(uint16_t style)
{
  return (style & kDefaultStyleMask) == WBS_DEFPUSHBUTTON;
}

uint16_t InitialState(uint16_t style, bool disabled)
{
  uint16_t state = 0;
  if (IsDefaultStyle(style))
    state |= kStateDefault;
  if (disabled)
    state |= kStateDisabled;
  if (style & WBS_REPEATBUTTON)
    state |= kStateRepeat;
  if (style & WBS_STATEBUTTON)
    state |= kStateToggle;
  return state;
}

int PictureBase(int screenHeight, int colours)
{
  // A negative count never picks the low-resolution base: height 600 with 16 colours gives 1000,
  // height 600 with 8 colours or height 400 gives 2000.
  const bool fewColours = colours >= 0 && colours < kMinColours;
  return screenHeight < kMinScreenHeight || fewColours ? kLowResolutionBase : kNormalBase;
}

// With number 1005 and control id 5 the candidates are 1005, 1005, 1005 and 1000; with control id
// 65000 the third wraps to 464.
std::array<PictureCandidate, 4> PictureCandidates(uint16_t number, uint16_t controlId)
{
  // Resource numbers are 16 bits: sums and differences wrap like them.
  return {{
      {PictureSource::Library, number},
      {PictureSource::Caller, number},
      {PictureSource::Library, static_cast<uint16_t>(controlId + kLibraryFallback)},
      {PictureSource::Library, static_cast<uint16_t>(number - controlId)},
  }};
}

ButtonFace FaceToShow(uint16_t state, bool iconButton)
{
  // Either hold shows the button pressed, but the pointer-outside bit cancels it, even for a
  // space-bar hold.
  const bool held = (state & (kStateSpaceDown | kStateMouseDown)) && !(state & kStateMouseLeft);
  // A state button ignores holds entirely and shows down only while kStateDown is set.
  const bool down = (state & kStateToggle) ? (state & kStateDown) != 0 : held;
  if (down)
    return ButtonFace::Down;
  // An icon button never shows the focused picture and falls back to Up.
  if ((state & kStateFocus) && !iconButton)
    return ButtonFace::Focused;
  return ButtonFace::Up;
}
