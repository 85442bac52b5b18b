// The headless test session gives Wine a default playback device that writes
// what it plays to a file; device tests read played sound back from there.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "WinWait.h"

namespace {

// The sink file as a Windows path (Wine shows the Linux root as drive Z:),
// or "" outside a test session.
std::string SoundFile()
{
  char path[MAX_PATH];
  DWORD length = GetEnvironmentVariable("VORNEL_SOUND_FILE", path, sizeof path);
  if (length == 0 || length >= sizeof path)
    return "";
  return std::string("Z:") + path;
}

std::vector<unsigned char> ReadAll(const std::string& path)
{
  std::vector<unsigned char> bytes;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    unsigned char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
      bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
  }
  return bytes;
}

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
  std::vector<char> samples(800);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<char>(i % 40 < 20 ? 200 : 56);
  const size_t before = ReadAll(sink).size();
  WAVEHDR header{};
  header.lpData = samples.data();
  header.dwBufferLength = static_cast<DWORD>(samples.size());
  ASSERT_EQ(waveOutPrepareHeader(out, &header, sizeof header), MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutWrite(out, &header, sizeof header), MMSYSERR_NOERROR);
  EXPECT_TRUE(vornel::test::PumpUntil([&] { return (header.dwFlags & WHDR_DONE) != 0; }));
  waveOutUnprepareHeader(out, &header, sizeof header);
  waveOutClose(out);

  // The device may pad the end with silence up to its period size.
  const std::vector<unsigned char> played = ReadAll(sink);
  ASSERT_GE(played.size(), before + samples.size());
  EXPECT_TRUE(
      std::equal(samples.begin(), samples.end(), played.begin() + before,
                 [](char s, unsigned char p) { return static_cast<unsigned char>(s) == p; }));
}

}  // namespace
