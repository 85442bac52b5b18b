// The data of one open sound file: its path, its wave format, its samples
// and its marked block; loading and saving it as a WAV or VOC file.
#pragma once

#include <cstdint>
#include <string>

#include "ByteIO.h"
#include "DocumentHost.h"
#include "EditHistory.h"
#include "FileError.h"
#include "MmTypes.h"
#include "SampleMemory.h"

// A document's sample storage and format. `Header->lpData` is the sample
// block and the wave driver plays and records through `Header`.
//
// The block always holds SampleCount + 2 bytes, so positions N and N + 1
// exist (the inclusive-range effects touch N). After a file with L data
// bytes is loaded, dwBufferLength = L and SampleCount = L - 2 (0 when L < 2,
// the block then still holding 2 bytes); playback and saving use
// dwBufferLength, editing and display use SampleCount. After a length change
// to n samples: block n + 2 bytes, SampleCount = n, dwBufferLength =
// dwBytesRecorded = n, HasData = 1. A new, empty document has SampleCount =
// 0, dwBufferLength = 0, a 2-byte block and HasData = 0.
struct WaveBuffer {
  WAVEHDR* Header;
  PCMWAVEFORMAT* Format;  // the editor handles PCM, 1 channel, 8 bits
  uint16_t HasData;       // 1 when there are samples to show and edit
  uint32_t SampleCount;   // N, the number of samples edited
};

// A range of samples; also the argument of the block message between the
// wave view and its window and of the sample operations.
struct MarkedBlock {
  uint32_t Left;
  uint32_t Right;
  uint16_t Marked;  // 1 = a block is marked; otherwise Left is the insertion point
};

// How a save ended: written, the untitled document's name dialog cancelled
// (nothing written, no message), or failed (a write error with its message,
// or a name of neither kind, silently).
enum class SaveResult { Saved, Cancelled, Failed };

class TWaveDocument {
 public:
  // An empty document (name "", no samples, a 2-byte block); with a path,
  // the file is loaded and the result ignored.
  explicit TWaveDocument(DocumentHost& host, const char* path = nullptr);
  TWaveDocument(const TWaveDocument&) = delete;
  TWaveDocument& operator=(const TWaveDocument&) = delete;

  // Without a path, names the document "Untitled" and returns 0. With one,
  // takes it as the name and reads the file with the reader its kind
  // (FileKindOf) selects; returns 1, with HasData set, unless the reader
  // failed. A name of neither kind loads no samples and still returns 1.
  // The undo history starts afresh at the loaded state.
  int Load(const char* path = nullptr);
  int LoadWave(const char* path);
  int LoadVoc(const char* path);

  // Saves under `path` (which becomes the name) or the current name; an
  // untitled document first asks the host for a name. Writes with the
  // writer the name's kind (FileKindOf) selects; Failed without a message
  // when the name is of neither kind. A written file is the undo history's
  // saved point.
  SaveResult Save(const char* path = nullptr);
  int SaveWave(const char* path = nullptr);
  int SaveVoc(const char* path = nullptr);

  WaveBuffer* GetBuffer() { return &Buffer; }
  MarkedBlock* GetMarkedBlock() { return &Block; }
  // Copies the block, then orders it so that Left <= Right.
  void SetMarkedBlock(const MarkedBlock& block);

  const std::string& GetName() const { return Name; }
  void SetName(const std::string& text) { Name = text; }
  // File name and extension of the path, without drive and directory.
  std::string GetTitle() const;

  uint32_t GetSampleRate() const { return Format.wf.nSamplesPerSec; }
  // Relabels the rate (the samples stay as they are) and recomputes the
  // average bytes per second in 32-bit arithmetic.
  void SetSampleRate(uint32_t rate);

  uint16_t HasData() const { return Buffer.HasData; }

  // The steps of the document's changes, for Undo and Redo; the edit
  // operations record into it. Its memory is the host's GetUndoBudget().
  EditHistory& GetHistory() { return History; }

  // The owner of the sample block, for the sample accessor; it resizes the
  // block and returns its new address, which the caller stores in lpData.
  SampleStorage& GetSampleStorage() { return Samples; }

  // Hand the whole sample block to the wave device through the host: Play
  // as the header's loop fields say, Record overwriting the samples in
  // place (the length stays). Both return the device's result code.
  int Play() { return Host.PlayBuffer(Buffer); }
  int Record() { return Host.RecordBuffer(Buffer); }

  // Resizes the sample block to `bytes` and stores its new address in
  // lpData. On failure returns nullptr and leaves block and header as they
  // were. Keeping the other fields to the invariant above is the caller's.
  uint8_t* ResizeSamples(uint32_t bytes);

 private:
  // The writer of one file format.
  using FileWriteFn = FileError (*)(ByteWriter& file, const PCMWAVEFORMAT& format,
                                    const WAVEHDR& header);

  // Saves under `path` (which becomes the name) or the current name with
  // `write`; `commitFailed` is the error when the written file cannot
  // replace the old one. Returns 1, or 0 after showing the message.
  int SaveAs(const char* path, FileWriteFn write, FileError commitFailed);
  // Shows the message of `error` and returns 0.
  int Fail(FileError error);

  DocumentHost& Host;  // shows the messages, asks for a save name
  std::string Name;    // full path of the file, "Untitled" or ""
  WaveBuffer Buffer;
  MarkedBlock Block;

  // What Buffer points to. The records are byte-packed; they are placed on
  // their fields' natural alignment here so the fields can be used freely.
  alignas(alignof(void*)) WAVEHDR Header;
  alignas(alignof(uint32_t)) PCMWAVEFORMAT Format;
  SampleMemory Samples;
  EditHistory History;
};
