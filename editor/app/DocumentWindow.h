// What the frame reads of an MDI child that shows a wave document: the
// document. The frame finds it behind its active child; a child that is not
// such a window shows no document.
#pragma once

#include "WaveDocument.h"

class DocumentWindow {
 public:
  virtual TWaveDocument* GetDocument() = 0;

 protected:
  ~DocumentWindow() = default;
};
