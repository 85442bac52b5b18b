#include "WaveDocument.h"

#include <cstring>
#include <utility>

#include "ByteIO.h"
#include "VocFile.h"
#include "WaveFile.h"

namespace {

constexpr const char* kUntitled = "Untitled";
constexpr const char* kWavExtension = ".WAV";
constexpr const char* kVocExtension = ".VOC";

bool Contains(const std::string& text, const char* part)
{
  return text.find(part) != std::string::npos;
}

// N for a loaded file of `dataBytes`: the last two bytes are kept out of
// editing.
uint32_t SampleCountFor(uint32_t dataBytes)
{
  return dataBytes >= kMinSampleBlock ? dataBytes - kMinSampleBlock : 0;
}

}  // namespace

TWaveDocument::TWaveDocument(DocumentHost& host, const char* path)
    : Host(host),
      Buffer{&Header, &Format, 0, 0},
      Block{0, 0, 0},
      Header{},
      Format{},
      Samples(kMinSampleBlock)
{
  Header.lpData = reinterpret_cast<char*>(Samples.Data());
  if (path != nullptr)
    Load(path);
}

int TWaveDocument::Load(const char* path)
{
  if (path == nullptr) {
    Name = kUntitled;
    return 0;
  }
  Name = path;
  if (Contains(Name, kWavExtension) && !LoadWave(Name.c_str()))
    return 0;
  if (Contains(Name, kVocExtension) && !LoadVoc(Name.c_str()))
    return 0;
  Buffer.HasData = 1;
  return 1;
}

int TWaveDocument::LoadWave(const char* path)
{
  if (path == nullptr)
    return 0;
  FileReader file;
  if (!file.Open(path))
    return Fail(WaveMessage::kUnableToOpen);
  if (const char* message = ReadWave(file, Format, Header, Samples))
    return Fail(message);
  Buffer.SampleCount = SampleCountFor(Header.dwBufferLength);
  return 1;
}

int TWaveDocument::LoadVoc(const char* path)
{
  if (path == nullptr)
    return 0;
  FileReader file;
  if (!file.Open(path))
    return Fail(VocMessage::kUnableToOpen);
  std::string signature;
  if (const char* message = ReadVoc(file, Format, Header, Samples, signature)) {
    Fail(message);
    // A file that is no VOC file also shows what stands where the signature
    // should be.
    return std::strcmp(message, VocMessage::kNotVoc) == 0 ? Fail(signature.c_str()) : 0;
  }
  Buffer.HasData = 1;
  Buffer.SampleCount = SampleCountFor(Header.dwBufferLength);
  return 1;
}

int TWaveDocument::Save(const char* path)
{
  if (path != nullptr)
    Name = path;
  if (Name == kUntitled) {
    std::string chosen;
    if (!Host.AskSaveName(chosen))
      return 0;
    Name = chosen;
  }
  if (Contains(Name, kWavExtension))
    return SaveWave();
  if (Contains(Name, kVocExtension))
    return SaveVoc();
  return 0;
}

// The file is written beside the old one and replaces it only when written
// whole, so a failed save leaves the previous file intact.
int TWaveDocument::SaveWave(const char* path)
{
  if (path != nullptr)
    Name = path;
  FileWriter file;
  if (!file.Open(Name))
    return Fail(WaveMessage::kUnableToOpenForSaving);
  const char* message = WriteWave(file, Format, Header);
  if (message == nullptr && !file.Commit())
    message = WaveMessage::kCannotSave;
  return message == nullptr ? 1 : Fail(message);
}

// Written beside the old file like a wave file, for the same reason.
int TWaveDocument::SaveVoc(const char* path)
{
  if (path != nullptr)
    Name = path;
  FileWriter file;
  if (!file.Open(Name))
    return Fail(VocMessage::kUnableToOpenForSaving);
  const char* message = WriteVoc(file, Format, Header);
  if (message == nullptr && !file.Commit())
    message = VocMessage::kSaveError;
  return message == nullptr ? 1 : Fail(message);
}

void TWaveDocument::SetMarkedBlock(const MarkedBlock& block)
{
  Block = block;
  if (Block.Left > Block.Right)
    std::swap(Block.Left, Block.Right);
}

std::string TWaveDocument::GetTitle() const
{
  const size_t separator = Name.find_last_of("\\/:");
  return separator == std::string::npos ? Name : Name.substr(separator + 1);
}

void TWaveDocument::SetSampleRate(uint32_t rate)
{
  Format.wf.nSamplesPerSec = rate;
  Format.wf.nAvgBytesPerSec =
      rate * uint32_t{Format.wf.nChannels} * uint32_t{Format.wBitsPerSample / 8u};
}

uint8_t* TWaveDocument::ResizeSamples(uint32_t bytes)
{
  uint8_t* block = Samples.Resize(bytes);
  if (block != nullptr)
    Header.lpData = reinterpret_cast<char*>(block);
  return block;
}

int TWaveDocument::Fail(const char* message)
{
  Host.ShowMessage(message);
  return 0;
}
