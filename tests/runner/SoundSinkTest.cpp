// The headless test session gives Wine a default playback device that writes
// what it plays to a file.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundSink.h"
#include "WinWait.h"

namespace vornel::test {
namespace {

TEST(SoundSinkTest, PlayedSamplesLandInTheSinkFile)
{
  const std::string sink = SoundFile();
  if (sink.empty())
    GTEST_SKIP() << "not inside a headless test session";
  ASSERT_GE(waveOutGetNumDevs(), 1u);

  PCMWAVEFORMAT format{};
  format.wf.wFormatTag = WAVE_FORMAT_PCM;
  format.wf.nChannels = 1;
  format.wf.nSamplesPerSec = 8000;
  format.wf.nAvgBytesPerSec = 8000;
  format.wf.nBlockAlign = 1;
  format.wBitsPerSample = 8;
  HWAVEOUT out;
  ASSERT_EQ(
      waveOutOpen(&out, WAVE_MAPPER, reinterpret_cast<WAVEFORMATEX*>(&format), 0, 0, CALLBACK_NULL),
      MMSYSERR_NOERROR);

  // A square wave whose two levels are easy to find again.
  std::vector<unsigned char> samples(800);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = i % 40 < 20 ? 200 : 56;
  WAVEHDR header{};
  header.lpData = reinterpret_cast<char*>(samples.data());
  header.dwBufferLength = static_cast<DWORD>(samples.size());
  ASSERT_EQ(waveOutPrepareHeader(out, &header, sizeof header), MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutWrite(out, &header, sizeof header), MMSYSERR_NOERROR);
  EXPECT_TRUE(PumpUntil([&] { return (header.dwFlags & WHDR_DONE) != 0; }));
  waveOutUnprepareHeader(out, &header, sizeof header);
  waveOutClose(out);

  EXPECT_TRUE(SinkHolds(samples));
}

}  // namespace
}  // namespace vornel::test
