// The string table: the status-bar help text of every command and the file
// dialogs' type filter.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "EditorMenus.h"
#include "EditorModule.h"

namespace {

using vornel::test::EditorModule;
using vornel::test::kCommands;

// The frame loads help texts into a buffer of this size.
constexpr int kHelpBuffer = 128;

TEST(StringTest, EveryCommandHasItsHelpTextAndExitWithFilesHasNone)
{
  ASSERT_NE(EditorModule(), nullptr);
  for (const auto& command : kCommands) {
    SCOPED_TRACE(std::to_string(command.id) + " " + command.menuText);
    char text[kHelpBuffer] = "";
    const int length = LoadStringA(EditorModule(), command.id, text, sizeof text);
    if (command.helpText) {
      EXPECT_EQ(std::string(text), command.helpText);
      EXPECT_LT(length, kHelpBuffer - 1) << "cut short by the frame's buffer";
    } else {
      EXPECT_EQ(length, 0) << text;
    }
  }
}

TEST(StringTest, FileFilterNamesWaveAndVoiceFiles)
{
  ASSERT_NE(EditorModule(), nullptr);
  char text[256] = "";
  LoadStringA(EditorModule(), 501, text, sizeof text);
  EXPECT_STREQ(text, "WaveAudio (*.WAV)|*.WAV|Creative (*.VOC)|*.VOC|");
}

}  // namespace
