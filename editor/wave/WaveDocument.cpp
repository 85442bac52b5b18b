/*
 * Loads and saves one sound document as a WAV or VOC file, choosing the reader or writer by the
 * kind FileKindOf gives the name. The readers fill Format, Header and Samples directly, and
 * SampleCount is then derived from the header's data length. Saving goes through SaveAs, whose
 * file replaces the old one only after a successful Commit. Open, read and write errors are
 * reported through Fail.
 */
#include "WaveDocument.h"

#include <utility>

#include "ByteIO.h"
#include "FileKind.h"
#include "VocFile.h"
#include "WaveFile.h"

namespace {

constexpr const char* kUntitled = "Untitled";

// N for a loaded file of `dataBytes`: the last two bytes are kept out of
// editing.
uint32_t SampleCountFor(uint32_t dataBytes)
{
  // For example, 100 data bytes give N = 98. Fewer than two bytes give 0, so the unsigned
  // subtraction never wraps.
  return dataBytes >= kMinSampleBlock ? dataBytes - kMinSampleBlock : 0;
}

}  // namespace

TWaveDocument::TWaveDocument(DocumentHost& host, const char* path)
    : Host(host),
      Buffer{&Header, &Format, 0, 0},
      Block{0, 0, 0},
      Header{},
      Format{},
      Samples(kMinSampleBlock),
      History(host.GetUndoBudget())
{
  // Header was value-initialised above, so lpData is pointed at the initial block here, before any
  // load.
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
  // Clear comes before MarkSaved, so the emptied history's saved point is the state being loaded.
  // If a read fails, Name and the history have already changed.
  History.Clear();
  History.MarkSaved();
  const FileKind kind = FileKindOf(Name);
  if (kind == FileKind::Wave && !LoadWave(Name.c_str()))
    return 0;
  if (kind == FileKind::Voc && !LoadVoc(Name.c_str()))
    return 0;
  // LoadVoc sets HasData itself, but a WAV load relies on this line.
  Buffer.HasData = 1;
  return 1;
}

int TWaveDocument::LoadWave(const char* path)
{
  if (path == nullptr)
    return 0;
  FileReader file;
  if (!file.Open(path))
    return Fail(FileError::WaveUnableToOpen);
  const FileError error = ReadWave(file, Format, Header, Samples);
  if (error != FileError::None)
    return Fail(error);
  Buffer.SampleCount = SampleCountFor(Header.dwBufferLength);
  return 1;
}

int TWaveDocument::LoadVoc(const char* path)
{
  if (path == nullptr)
    return 0;
  FileReader file;
  if (!file.Open(path))
    return Fail(FileError::VocUnableToOpen);
  std::string signature;
  const FileError error = ReadVoc(file, Format, Header, Samples, signature);
  if (error != FileError::None) {
    Fail(error);
    // A file that is no VOC file also shows what stands where the signature
    // should be.
    if (error == FileError::NotVoc)
      Host.ShowMessage(signature.c_str());
    return 0;
  }
  Buffer.HasData = 1;
  Buffer.SampleCount = SampleCountFor(Header.dwBufferLength);
  return 1;
}

SaveResult TWaveDocument::Save(const char* path)
{
  if (path != nullptr)
    Name = path;
  // Only the literal "Untitled" asks the host for a name. The empty name of a document that was
  // never loaded goes straight to FileKindOf.
  if (Name == kUntitled) {
    std::string chosen;
    if (!Host.AskSaveName(chosen))
      return SaveResult::Cancelled;
    Name = chosen;
  }
  int saved = 0;
  switch (FileKindOf(Name)) {
    case FileKind::Wave:
      saved = SaveWave();
      break;
    case FileKind::Voc:
      saved = SaveVoc();
      break;
    case FileKind::Unknown:
      break;
  }
  // A name of neither kind leaves saved at 0, and Fail is never called on that path.
  return saved == 1 ? SaveResult::Saved : SaveResult::Failed;
}

int TWaveDocument::SaveWave(const char* path)
{
  return SaveAs(path, WriteWave, FileError::CannotSave);
}

int TWaveDocument::SaveVoc(const char* path)
{
  return SaveAs(path, WriteVoc, FileError::VocSaveError);
}

// The file is written beside the old one and replaces it only when written
// whole, so a failed save leaves the previous file intact.
int TWaveDocument::SaveAs(const char* path, FileWriteFn write, FileError commitFailed)
{
  if (path != nullptr)
    Name = path;
  FileWriter file;
  if (!file.Open(Name))
    return Fail(FileError::UnableToOpenForSaving);
  FileError error = write(file, Format, Header);
  // Commit is tried only after a clean write, so a write error is reported instead of
  // commitFailed.
  if (error == FileError::None && !file.Commit())
    error = commitFailed;
  if (error != FileError::None)
    return Fail(error);
  // The saved point moves only after the file has replaced the old one.
  History.MarkSaved();
  return 1;
}

void TWaveDocument::SetMarkedBlock(const MarkedBlock& block)
{
  Block = block;
  // For example, {Left 10, Right 3} becomes {3, 10}, and Marked is unchanged.
  if (Block.Left > Block.Right)
    std::swap(Block.Left, Block.Right);
}

std::string TWaveDocument::GetTitle() const
{
  // For "C:\snd\a.wav" the last separator is the backslash, which gives "a.wav". A name with no
  // separator is returned whole.
  const size_t separator = Name.find_last_of("\\/:");
  return separator == std::string::npos ? Name : Name.substr(separator + 1);
}

void TWaveDocument::SetSampleRate(uint32_t rate)
{
  Format.wf.nSamplesPerSec = rate;
  // For 8-bit mono at 11025 Hz this gives 11025 × 1 × 1 = 11025. The division by 8 truncates.
  Format.wf.nAvgBytesPerSec =
      rate * uint32_t{Format.wf.nChannels} * uint32_t{Format.wBitsPerSample / 8u};
}

uint8_t* TWaveDocument::ResizeSamples(uint32_t bytes)
{
  uint8_t* block = Samples.Resize(bytes);
  // On failure lpData keeps pointing at the old block.
  if (block != nullptr)
    Header.lpData = reinterpret_cast<char*>(block);
  return block;
}

int TWaveDocument::Fail(FileError error)
{
  Host.ShowMessage(FileErrorMessage(error));
  return 0;
}
