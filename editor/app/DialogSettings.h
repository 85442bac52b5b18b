// The transfer records of the editor's dialogs, which the frame keeps so
// that each dialog opens with the values of its last use. A record holds
// one field per transferring control, in the order the dialog creates its
// controls; texts are as long as their edit control's text.
#pragma once

#include <windows.h>

#include <cstdint>

#include "owl/Controls.h"

// 104 "New File - Set Format".
struct NewFormatRecord {
  WORD Bits8;            // radio "8 Bit"
  WORD Bits16;           // radio "16 Bit"
  WORD Mono;             // radio "Mono"
  WORD Stereo;           // radio "Stereo"
  TComboBoxData* Rates;  // the sampling rates and the chosen one
};

// 111 "Set Sampling Rate".
struct SampleRateRecord {
  char Rate[6];
};

// 112 "Set Volume".
struct SetVolumeRecord {
  char Factor[5];
  TScrollBarData Dial;  // the dial's scroll-bar words; never used
};

// 113 "Noise Gate".
struct NoiseGateRecord {
  char Percent[5];
  TScrollBarData Dial;  // the dial's scroll-bar words; never used
};

// 115 "Set Marked Block".
struct MarkedBlockRecord {
  char Left[12];
  char Right[12];
  char Total[12];  // only displayed
};

// 116 "Quantize".
struct QuantizeRecord {
  char Bits[3];
};

// 114 "Echo".
struct EchoRecord {
  char Amount[5];       // percent text, "50%"
  char Delay[6];        // milliseconds
  WORD Feedback;        // check box
  TScrollBarData Dial;  // the dial's scroll-bar words; never used
};

// 117 "Volume Ramp".
struct VolumeRampRecord {
  char Start[5];  // percent texts
  char End[5];
  TScrollBarData StartBar;
  TScrollBarData EndBar;
};

// 118 "Paste Mix".
struct PasteMixRecord {
  char Percent[5];
  TScrollBarData Amount;
};

// 119 "Add Samples".
struct AddSamplesRecord {
  char Count[10];
};

// Every dialog's record with its values before the first use. The rate
// list is filled once the highest playback rate is known (FillRateList).
struct DialogRecords {
  DialogRecords() = default;
  DialogRecords(const DialogRecords&) = delete;
  DialogRecords& operator=(const DialogRecords&) = delete;

  NewFormatRecord NewFormat{1, 0, 1, 0, &RateList};
  SampleRateRecord SampleRate{""};
  SetVolumeRecord SetVolume{"1.00", {}};
  NoiseGateRecord NoiseGate{"5.0", {}};
  MarkedBlockRecord MarkedBlock{};
  QuantizeRecord Quantize{"8"};
  EchoRecord Echo{"50%", "100", 0, {}};
  VolumeRampRecord VolumeRamp{"25%", "75%", {0, 100, 75}, {0, 100, 25}};
  PasteMixRecord PasteMix{"50%", {0, 100, 50}};
  AddSamplesRecord AddSamples{"0"};
  TComboBoxData RateList;  // what NewFormat.Rates points to
};

// Fills `list` with the sampling rates of the New File dialog and selects
// the largest one not above maxPlaybackRate ("5500" when none is).
void FillRateList(TComboBoxData& list, uint32_t maxPlaybackRate);
