/*
 * Builds the frame's texts from a document's title, its buffer's format and sample count, and its
 * marked block; each call reads the document afresh.
 */
#include "DocumentTexts.h"

StatusTexts DocumentStatusTexts(TWaveDocument& document)
{
  // Both the buffer and its format are dereferenced unchecked, so the document must hold them.
  const WaveBuffer& buffer = *document.GetBuffer();
  const PCMWAVEFORMAT& format = *buffer.Format;
  const char* channels = " ";
  if (format.wf.nChannels == 1)
    channels = "Mono";
  else if (format.wf.nChannels == 2)
    channels = "Stereo";
  return {"File: " + document.GetTitle(), std::to_string(format.wBitsPerSample) + " Bit",
          std::to_string(buffer.SampleCount) + " Samples", channels,
          std::to_string(format.wf.nSamplesPerSec) + " Hz"};
}

StatusTexts BlankStatusTexts()
{
  return {" ", " ", " ", " ", " "};
}

std::string WaveWindowCaption(TWaveDocument& document)
{
  std::string caption = document.GetTitle();
  if (document.GetMarkedBlock()->Marked)
    caption += " - Zoomed";
  return caption;
}
