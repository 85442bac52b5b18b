// The device over the system's real wave functions (Wine's winmm): in the
// headless test session played sound lands in the ALSA file sink and the
// input records silence; in a session started with VORNEL_SOUND=none there
// is no device at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "DeviceTesting.h"
#include "SoundSink.h"
#include "WaveDevice.h"
#include "WaveDocument.h"
#include "WinWait.h"

namespace vornel::test {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kSilence = 128;

// A square wave whose two levels are easy to find again; each test plays
// levels of its own.
Bytes Square(uint32_t count, uint8_t high, uint8_t low)
{
  Bytes samples(count);
  for (uint32_t i = 0; i < count; ++i) samples[i] = i % 40 < 20 ? high : low;
  return samples;
}

Bytes Repeated(const Bytes& samples, int times)
{
  Bytes repeated;
  for (int i = 0; i < times; ++i) repeated.insert(repeated.end(), samples.begin(), samples.end());
  return repeated;
}

Bytes SamplesOf(TWaveDocument& doc, uint32_t count)
{
  const auto* block = reinterpret_cast<const uint8_t*>(doc.GetBuffer()->Header->lpData);
  return Bytes(block, block + count);
}

class RealDeviceTest : public testing::Test {
 protected:
  void SetUp() override
  {
    if (SoundFile().empty())
      GTEST_SKIP() << "not inside a headless test session";
  }

  // As a wave window does before its document goes.
  ~RealDeviceTest() override { device.ReleaseData(doc.GetBuffer()); }

  TestFrame frame;
  TWaveDevice device{SystemWaveDriver(), frame.Client()};
  DeviceHost host{device};
  TWaveDocument doc{host};
};

TEST_F(RealDeviceTest, PlaysTheDocumentsSamplesOnce)
{
  const Bytes samples = Square(800, 200, 56);
  ASSERT_NE(FillDocument(doc, samples), nullptr);

  ASSERT_EQ(doc.Play(), kPlayStarted);
  EXPECT_EQ(device.GetState(), WD_PLAYING);
  EXPECT_EQ(device.IsOutputSync(), 0);
  ASSERT_TRUE(PumpUntil([&] { return device.GetState() == WD_IDLE; }))
      << "the timer notices the end";

  EXPECT_TRUE(SinkHolds(samples));
  EXPECT_EQ(doc.GetBuffer()->Header->dwFlags & WHDR_PREPARED, 0u);
}

TEST_F(RealDeviceTest, ALoopPlaysUntilStopped)
{
  const Bytes samples = Square(400, 190, 66);
  ASSERT_NE(FillDocument(doc, samples), nullptr);
  WAVEHDR& header = *doc.GetBuffer()->Header;
  header.dwFlags |= WHDR_BEGINLOOP | WHDR_ENDLOOP;
  header.dwLoops = 0xFFFFFFFF;

  ASSERT_EQ(doc.Play(), kPlayStarted);
  uint32_t highest = 0;
  ASSERT_TRUE(PumpUntil([&] {
    highest = std::max(highest, device.GetPosition());
    return SinkHolds(Repeated(samples, 4));
  })) << "four lengths played";
  EXPECT_EQ(device.GetState(), WD_PLAYING) << "the ticks do not end a loop";
  EXPECT_LT(highest, samples.size()) << "positions stay inside the buffer";

  EXPECT_EQ(device.StopPlayback(), 1);
  EXPECT_EQ(device.GetState(), WD_IDLE);
}

TEST_F(RealDeviceTest, PausesAndResumes)
{
  ASSERT_NE(FillDocument(doc, Square(16000, 180, 76)), nullptr);  // two seconds

  ASSERT_EQ(doc.Play(), kPlayStarted);
  EXPECT_EQ(device.TogglePause(), 1);
  EXPECT_EQ(device.GetState(), WD_PLAYING | WD_PAUSED);
  EXPECT_EQ(device.TogglePause(), 1);
  EXPECT_EQ(device.GetState(), WD_PLAYING);
  EXPECT_EQ(device.StopPlayback(), 1);
  EXPECT_EQ(device.GetState(), WD_IDLE);
}

TEST_F(RealDeviceTest, RecordsOverTheSamplesInPlace)
{
  if (device.CountInputDevices() == 0)
    GTEST_SKIP() << "no input device";
  constexpr uint32_t kSamples = 800;
  ASSERT_NE(FillDocument(doc, Square(kSamples, 170, 86)), nullptr);
  const char* block = doc.GetBuffer()->Header->lpData;

  ASSERT_EQ(doc.Record(), kRecordStarted);
  ASSERT_TRUE(PumpUntil([&] { return device.GetState() == WD_IDLE; }))
      << "the recording ends when the buffer is full";

  // The session's input is the null device: silence.
  EXPECT_EQ(SamplesOf(doc, kSamples), Bytes(kSamples, kSilence));
  const WaveBuffer& buffer = *doc.GetBuffer();
  EXPECT_EQ(buffer.Header->lpData, block);
  EXPECT_EQ(buffer.SampleCount, kSamples);
  EXPECT_EQ(buffer.Header->dwBufferLength, kSamples);
  EXPECT_EQ(buffer.Header->dwBytesRecorded, kSamples);
  EXPECT_EQ(SamplesOf(doc, kSamples + 2)[kSamples], 1) << "nothing past the length";
  EXPECT_EQ(SamplesOf(doc, kSamples + 2)[kSamples + 1], 2);
}

// Runs in the session without sound devices only (VORNEL_SOUND=none).
TEST(NoDeviceTest, NothingPlaysOrRecords)
{
  char sound[16] = "";
  GetEnvironmentVariableA("VORNEL_SOUND", sound, sizeof sound);
  if (std::string(sound) != "none")
    GTEST_SKIP() << "the session has sound devices";
  TestFrame frame;
  TWaveDevice device(SystemWaveDriver(), frame.Client());
  Sound sound8(800);

  EXPECT_EQ(device.CountOutputDevices(), 0);
  EXPECT_EQ(device.CountInputDevices(), 0);
  EXPECT_EQ(device.Play(&sound8.buffer), kPlayNoDevice);
  EXPECT_EQ(device.Record(&sound8.buffer), kRecordNoDevice);
  EXPECT_EQ(device.MaxPlaybackRate(), 0u);
  EXPECT_EQ(device.GetState(), WD_IDLE);
}

}  // namespace
}  // namespace vornel::test
