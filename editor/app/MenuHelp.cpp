#include "MenuHelp.h"

namespace {

// The resource loader's buffer, terminating zero included.
constexpr int kHelpTextSize = 128;

}  // namespace

std::string LoadHelpString(HINSTANCE module, int id)
{
  char text[kHelpTextSize];
  const int length = LoadString(module, static_cast<UINT>(id), text, kHelpTextSize);
  return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}
