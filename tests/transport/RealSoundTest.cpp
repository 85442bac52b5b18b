// The Wave menu and the controller over the system's wave functions (Wine's
// winmm): in the headless test session what plays lands in the sound sink.
// The tone is a file made by sox at build time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxWatch.h"
#include "CommandIds.h"
#include "DialogUser.h"
#include "FileCommands.h"
#include "ResourceIds.h"
#include "SoundSink.h"
#include "TransportTesting.h"
#include "WinWait.h"

namespace vornel::test {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr char kSoxTone[] = "sox-tone.wav";

// The samples of a RIFF file's data chunk.
Bytes DataChunk(const Bytes& file)
{
  // The 12-byte RIFF header comes first. Each chunk after it starts with a 4-byte id and a 4-byte
  // little-endian size, so the loop stops once fewer than 8 bytes are left for a chunk header.
  for (size_t at = 12; at + 8 <= file.size();) {
    // The top byte is widened to uint32_t before its shift, so a byte of 128 or more does not land
    // in the sign bit of int.
    const uint32_t size = file[at + 4] | file[at + 5] << 8 | file[at + 6] << 16 |
                          static_cast<uint32_t>(file[at + 7]) << 24;
    if (std::string(file.begin() + at, file.begin() + at + 4) == "data")
      return Bytes(file.begin() + at + 8, file.begin() + at + 8 + size);
    // Chunks are padded to an even length: a chunk of size 16 moves `at` on by 24, and one of size
    // 17 moves it on by 26.
    at += 8 + size + (size & 1);
  }
  // An empty result, when no data chunk is found, fails SetUp's size check.
  return {};
}

class RealSoundTest : public TransportTest {
 protected:
  void SetUp() override
  {
    // An empty sound file name means there is no sink to read back.
    if (SoundFile().empty())
      GTEST_SKIP() << "not inside a headless test session";
    ASSERT_NE(MakeFrame(), nullptr);
    // The sink receives bare samples with no header, so only the data chunk is compared.
    samples = DataChunk(ReadAll(kSoxTone));
    ASSERT_GT(samples.size(), 100u) << kSoxTone;
    char full[MAX_PATH];
    // The relative name resolves against the current directory, as ReadAll just did.
    GetFullPathNameA(kSoxTone, MAX_PATH, full, nullptr);
    ::OpenFile(*frame, full);
    ASSERT_NE(Active(), nullptr);
  }

  Bytes samples;
};

TEST_F(RealSoundTest, PlayWritesTheFilesSamples)
{
  Command(CM_WAVE_PLAY);
  ASSERT_EQ(Device().GetState(), WD_PLAYING);
  ASSERT_TRUE(PumpUntil([&] { return Device().GetState() == WD_IDLE; }));
  EXPECT_TRUE(SinkHolds(samples));
}

TEST_F(RealSoundTest, LoopPlaysMoreThanOnceUntilStop)
{
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_LOOP);
  // The sink holding two copies back to back shows that the file played at least twice.
  Bytes twice = samples;
  twice.insert(twice.end(), samples.begin(), samples.end());
  ASSERT_TRUE(PumpUntil([&] { return SinkHolds(twice); }));
  EXPECT_EQ(Device().GetState(), WD_PLAYING);
  Press(IDC_CONTROLLER_STOP);
  EXPECT_EQ(Device().GetState(), WD_IDLE);
  EXPECT_EQ(Status(), "Stopped");
}

// Runs in the session without sound devices only (VORNEL_SOUND=none).
class NoDeviceTransportTest : public TransportTest {
 protected:
  void SetUp() override
  {
    char sound[16] = "";
    GetEnvironmentVariableA("VORNEL_SOUND", sound, sizeof sound);
    if (std::string(sound) != "none")
      GTEST_SKIP() << "the session has sound devices";
    ASSERT_NE(MakeFrame(), nullptr);
  }
};

TEST_F(NoDeviceTransportTest, OnlyTheControllerSaysWhatIsMissing)
{
  ASSERT_NE(OpenFile(), nullptr);
  BoxWatch boxes;
  Command(CM_WAVE_PLAY);
  // Play from the menu stays silent, and only the controller's Play shows the error.
  EXPECT_TRUE(boxes.boxes.empty());
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_PLAY);
  EXPECT_EQ(boxes.boxes,
            std::vector<std::string>{"Error: No waveform playback devices are available."});

  ASSERT_NE(NewFile(), nullptr);
  Press(IDC_CONTROLLER_RECORD);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  // Only the first 50 characters are compared.
  EXPECT_EQ(boxes.boxes[1].substr(0, 50), "Cannot record: There are no samples in the current");

  std::vector<std::string> names;
  int checked = 0;
  DialogUser user("Set Input Device", [&](HWND dialog) {
    HWND list = GetDlgItem(dialog, 102);
    char text[64] = "";
    SendMessage(list, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    names.push_back(text);
    // The list is cut or padded to its count, so comparing against {"(none)"} also checks that it
    // has exactly one entry.
    names.resize(SendMessage(list, CB_GETCOUNT, 0, 0));
    for (int id = 106; id <= 117; ++id) checked += IsDlgButtonChecked(dialog, id) == BST_CHECKED;
    PressDialogButton(dialog, IDOK);
  });
  Command(CM_OPTION_INPUT_DEVICE);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(names, std::vector<std::string>{"(none)"});
  EXPECT_EQ(checked, 0);
}

}  // namespace
}  // namespace vornel::test
