// What the document tests share: a host that records messages, answers
// the save-name question and may hand out an undo budget, and a snapshot
// of a document's whole state.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DocumentHost.h"
#include "WaveDocument.h"

namespace vornel::test {

class RecordingHost : public DocumentHost {
 public:
  void ShowMessage(const char* text) override { messages.push_back(text); }
  bool AskSaveName(std::string& path) override
  {
    ++questions;
    if (saveName.empty())
      return false;
    path = saveName;
    return true;
  }
  int PlayBuffer(WaveBuffer& buffer) override
  {
    handed.push_back({"play", &buffer});
    return deviceResult;
  }
  int RecordBuffer(WaveBuffer& buffer) override
  {
    handed.push_back({"record", &buffer});
    return deviceResult;
  }
  UndoBudget* GetUndoBudget() override { return budget; }

  std::vector<std::string> messages;
  std::string saveName;  // the user's answer; empty means Cancel
  int questions = 0;
  std::vector<std::pair<std::string, WaveBuffer*>> handed;  // what went to the device
  int deviceResult = 1;  // what the device answers
  UndoBudget* budget = nullptr;  // for the documents made after it is set
};

// Everything a document holds, for checking that an operation left it as it
// was.
struct DocumentState {
  explicit DocumentState(TWaveDocument& doc)
  {
    const WaveBuffer& buffer = *doc.GetBuffer();
    name = doc.GetName();
    format.resize(sizeof(PCMWAVEFORMAT));
    std::memcpy(format.data(), buffer.Format, sizeof(PCMWAVEFORMAT));
    const WAVEHDR& h = *buffer.Header;
    header = {reinterpret_cast<uintptr_t>(h.lpData), h.dwBufferLength, h.dwBytesRecorded,
              h.dwUser, h.dwFlags, h.dwLoops};
    hasData = buffer.HasData;
    sampleCount = buffer.SampleCount;
    const uint8_t* data = reinterpret_cast<const uint8_t*>(h.lpData);
    samples.assign(data, data + sampleCount + 2);
    const MarkedBlock& block = *doc.GetMarkedBlock();
    marked = {block.Left, block.Right, block.Marked};
  }

  bool operator==(const DocumentState& other) const
  {
    return std::tie(name, format, header, hasData, sampleCount, samples, marked) ==
           std::tie(other.name, other.format, other.header, other.hasData, other.sampleCount,
                    other.samples, other.marked);
  }

  std::string name;
  std::vector<uint8_t> format;
  std::tuple<uintptr_t, uint32_t, uint32_t, uintptr_t, uint32_t, uint32_t> header;
  uint16_t hasData;
  uint32_t sampleCount;
  std::vector<uint8_t> samples;
  std::tuple<uint32_t, uint32_t, uint16_t> marked;
};

}  // namespace vornel::test
