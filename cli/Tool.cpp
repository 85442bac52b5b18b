#include "Tool.h"

#include <algorithm>
#include <cctype>

#include "CommandLine.h"
#include "DocumentHost.h"
#include "EditSteps.h"
#include "SampleArray.h"
#include "WaveDocument.h"

namespace {

// Shows the document's messages on standard error. The tool names every
// file it writes, so it never asks for a name.
class ConsoleHost : public DocumentHost {
 public:
  explicit ConsoleHost(std::ostream& err) : err_(err) {}
  void ShowMessage(const char* text) override { err_ << text << '\n'; }
  bool AskSaveName(std::string&) override { return false; }

 private:
  std::ostream& err_;
};

enum class FileKind { Unknown, Wave, Voc };

// The kind of file by the extension of its name, in any letter case.
FileKind FileKindOf(const std::string& path)
{
  const size_t dot = path.find_last_of('.');
  const size_t separator = path.find_last_of("/\\:");
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
    return FileKind::Unknown;
  std::string extension = path.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".wav")
    return FileKind::Wave;
  if (extension == ".voc")
    return FileKind::Voc;
  return FileKind::Unknown;
}

// Loads the file with the reader of its kind, as the document's Load does
// with the one its name selects. The reader shows its own message.
bool LoadFile(TWaveDocument& doc, FileKind kind, const std::string& path)
{
  doc.SetName(path);
  const int loaded =
      kind == FileKind::Wave ? doc.LoadWave(path.c_str()) : doc.LoadVoc(path.c_str());
  if (loaded == 0)
    return false;
  doc.GetBuffer()->HasData = 1;
  return true;
}

bool SaveFile(TWaveDocument& doc, FileKind kind, const std::string& path)
{
  return (kind == FileKind::Wave ? doc.SaveWave(path.c_str()) : doc.SaveVoc(path.c_str())) != 0;
}

// A file's name must tell its kind before anything is read or written.
bool HasKnownKind(const std::string& path, std::ostream& err)
{
  if (FileKindOf(path) != FileKind::Unknown)
    return true;
  err << "The name " << path << " does not end in .wav or .voc.\n";
  return false;
}

void PrintInfo(TWaveDocument& doc, std::ostream& out)
{
  const WaveBuffer& buffer = *doc.GetBuffer();
  const PCMWAVEFORMAT& format = *buffer.Format;
  out << "format: " << format.wf.wFormatTag << '\n'
      << "channels: " << format.wf.nChannels << '\n'
      << "rate: " << format.wf.nSamplesPerSec << '\n'
      << "bits: " << format.wBitsPerSample << '\n'
      << "bytes: " << buffer.Header->dwBufferLength << '\n'
      << "samples: " << buffer.SampleCount << '\n';
}

int Edit(TWaveDocument& doc, const Command& command, std::ostream& err)
{
  TSampleArray samples(*doc.GetBuffer(), doc.GetSampleStorage());
  for (const Step& step : command.steps) {
    const std::string message = ApplyStep(doc, samples, step);
    if (!message.empty()) {
      err << message << '\n';
      return kFailed;
    }
  }
  return SaveFile(doc, FileKindOf(command.out), command.out) ? kSucceeded : kFailed;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
  Command command;
  const std::string error = ParseCommandLine(args, command);
  if (!error.empty()) {
    err << error << "\n\n" << kUsage;
    return kUsageError;
  }
  const bool edit = command.action == Command::Action::Edit;
  if (!HasKnownKind(command.in, err) || (edit && !HasKnownKind(command.out, err)))
    return kFailed;

  ConsoleHost host(err);
  TWaveDocument doc(host);
  if (!LoadFile(doc, FileKindOf(command.in), command.in))
    return kFailed;
  if (edit)
    return Edit(doc, command, err);
  PrintInfo(doc, out);
  return kSucceeded;
}
