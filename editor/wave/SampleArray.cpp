#include "SampleArray.h"

TSampleArray::TSampleArray(WaveBuffer& buffer, SampleStorage& storage)
    : TSampleSequence(buffer),
      Data(reinterpret_cast<uint8_t*>(buffer.Header->lpData)),
      Storage(storage)
{
}

int16_t* TSampleArray::GetSamples(uint32_t, uint32_t, int16_t*) { return nullptr; }
int TSampleArray::ReservedRead() { return 0; }
void TSampleArray::PutSamples(uint32_t, uint32_t, const int16_t*) {}
void TSampleArray::ReservedWrite() {}
int16_t* TSampleArray::DeleteRange(uint32_t, uint32_t, int16_t* buf) { return buf; }
int TSampleArray::InsertRange(uint32_t, uint32_t) { return 0; }
int TSampleArray::SetLength(uint32_t) { return 0; }
void TSampleArray::Reverse(const MarkedBlock*) {}
void TSampleArray::Invert(const MarkedBlock*) {}
void TSampleArray::RingModulate(const MarkedBlock*) {}
void TSampleArray::Echo(int16_t, int16_t, uint32_t, const MarkedBlock*) {}
void TSampleArray::ScaleVolume(uint16_t, uint16_t, const MarkedBlock*) {}
void TSampleArray::PasteMix(uint32_t, uint32_t, int16_t, const int16_t*) {}
void TSampleArray::PasteRingMod(uint32_t, uint32_t, const int16_t*) {}
void TSampleArray::MaxVolume(const MarkedBlock*) {}
void TSampleArray::NoiseGate(uint16_t, uint16_t, const MarkedBlock*) {}
void TSampleArray::Quantize(int16_t, const MarkedBlock*) {}
void TSampleArray::VolumeRamp(uint16_t, uint16_t, const MarkedBlock*) {}
