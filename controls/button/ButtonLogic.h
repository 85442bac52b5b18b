// The push button's state bits, picture numbers and choice of face. No
// window code: tested natively.
#pragma once

#include <array>
#include <cstdint>

// State bits of a button.
constexpr uint16_t kStateDisabled = 0x0001;   // picture drawn greyed
constexpr uint16_t kStateFocus = 0x0002;      // has the focus
constexpr uint16_t kStateSpaceDown = 0x0004;  // held down by the space bar
constexpr uint16_t kStateMouseDown = 0x0008;  // held down by the left mouse button
constexpr uint16_t kStateMouseLeft = 0x0010;  // mouse held, pointer outside the button
constexpr uint16_t kStateDefault = 0x0020;    // black frame
constexpr uint16_t kStateDown = 0x0040;       // checked state button / plain button held
constexpr uint16_t kStateRepeat = 0x0080;     // repeat button
constexpr uint16_t kStateToggle = 0x0100;     // state button

// Whether the style makes a default button: its low five bits equal 1.
bool IsDefaultStyle(uint16_t style);

// The state bits of a new button.
uint16_t InitialState(uint16_t style, bool disabled);

// 1000, or 2000 on a screen less than 480 pixels high or with fewer than 16
// colours; `colours` below 0 means more colours than a palette holds.
int PictureBase(int screenHeight, int colours);

// Where a picture is looked for, in order, until one is found.
enum class PictureSource {
  Library,  // the library's own bitmaps
  Caller,   // the dialog editor's open project, or else the running program
};
struct PictureCandidate {
  PictureSource source;
  uint16_t number;
};
std::array<PictureCandidate, 4> PictureCandidates(uint16_t number, uint16_t controlId);

// The numbers of a button's pictures: up, down and focused.
constexpr int kDownPictureOffset = 2000;
constexpr int kFocusPictureOffset = 4000;

// Which picture the button shows.
enum class ButtonFace { Up, Down, Focused };
ButtonFace FaceToShow(uint16_t state, bool iconButton);
