#include "MenuHelp.h"

#include "CommandIds.h"
#include "ResourceIds.h"

namespace {

struct PopupHelp {
  int FirstItem;  // command id of the popup's first item
  int String;     // string resource with the popup's help text
};

constexpr PopupHelp kPopupHelp[] = {
    {CM_FILE_NEW, IDS_POPUP_FILE},
    {CM_EDIT_CUT, IDS_POPUP_EDIT},
    {CM_WAVE_PLAY, IDS_POPUP_WAVE},
    {CM_EFFECT_REVERSE, IDS_POPUP_EFFECTS},
    {CM_TOOL_SAMPLING_RATE, IDS_POPUP_TOOLS},
    {CM_OPTION_INPUT_DEVICE, IDS_POPUP_OPTIONS},
    {CM_WINDOW_CASCADE, IDS_POPUP_WINDOW},
    {CM_HELP_INDEX, IDS_POPUP_HELP},
};

// The resource loader's buffer, terminating zero included.
constexpr int kHelpTextSize = 128;

}  // namespace

int PopupHelpString(int firstItemId)
{
  for (const PopupHelp& popup : kPopupHelp) {
    if (popup.FirstItem == firstItemId)
      return popup.String;
  }
  return 0;
}

std::string LoadHelpString(HINSTANCE module, int id)
{
  char text[kHelpTextSize];
  const int length = LoadString(module, static_cast<UINT>(id), text, kHelpTextSize);
  return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}
