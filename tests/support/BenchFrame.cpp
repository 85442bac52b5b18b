/*
 * Writes a mono ramp wave file to the temp folder, opens it in a shown wave window of a new editor
 * frame, and removes the file on destruction. CoreDocument loads the same file into the core
 * alone.
 */
#include "BenchFrame.h"

#include <filesystem>

#include "ResourceIds.h"
#include "TempDir.h"
#include "WaveBytes.h"

namespace benchtest {

BenchFrame::BenchFrame(apptest::FrameApp& app, uint32_t samples)
    : path((std::filesystem::temp_directory_path() / "VNBENCH.WAV").string())
{
  vornel::test::WriteBytes(path, vornel::test::MonoWave(vornel::test::Ramp(samples + 2)));
  frame = new TMainFrame("Vornel", MAKEINTRESOURCE(IDM_NO_FILE), "VNBENCH.INI");
  app.MainWindow = app.MakeWindow(frame);
  TWaveWindow* opened = app.MainWindow ? frame->OpenWaveWindow(nullptr) : nullptr;
  // Any failure returns early and leaves window null, which is how callers detect it.
  if (!opened || !opened->LoadFile(path.c_str()))
    return;
  window = opened;
  frame->Show(SW_SHOWNORMAL);
  UpdateWindow(window->HWindow);
}

BenchFrame::~BenchFrame()
{
  std::filesystem::remove(path);
}

CoreDocument::CoreDocument(const std::string& path)
{
  document.Load(path.c_str());
  // Must follow Load, because the accessor is built over the loaded document's buffer and storage.
  samples = std::make_unique<TSampleArray>(*document.GetBuffer(), document.GetSampleStorage());
}

}  // namespace benchtest
