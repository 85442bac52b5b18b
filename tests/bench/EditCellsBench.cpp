// Which cells of an edit field's LED or counter row a painting draws,
// against the field's width: a painting of what a screen of 1 024 pixels
// shows ("Visible") and, for comparison, a walk over every cell of the row,
// as a painting that draws each cell to the right edge does ("WholeRow").
// Each reports the cells it visits ("cells") and fits its growth with the
// width (the "BigO" rows): the visible painting stays flat once the field
// is wider than the screen.
#include <string>

#include <benchmark/benchmark.h>

#include "EditLayout.h"

namespace {

constexpr int kScreen = 1024;
constexpr int kCellWidth = 12;

// A field with arrows of `width` pixels holding as many digits as fit.
CellRow RowOf(int width, const std::string& text)
{
  return {1, width - 2, true, kCellWidth, 0, text.c_str(), static_cast<int>(text.size()), false,
          true};
}

void Visit(benchmark::State& state, int clipLeft, int clipRight)
{
  const int width = static_cast<int>(state.range(0));
  const std::string text(static_cast<size_t>(width / kCellWidth / 2), '8');
  const CellRow row = RowOf(width, text);
  int cells = 0;
  for (auto _ : state) {
    cells = 0;
    VisitCells(row, clipLeft, clipRight, [&](const RowCell& cell) {
      benchmark::DoNotOptimize(cell.x);
      ++cells;
    });
  }
  state.counters["cells"] = cells;
  state.SetComplexityN(state.range(0));
}

void Visible(benchmark::State& state)
{
  Visit(state, 0, kScreen);
}

void WholeRow(benchmark::State& state)
{
  Visit(state, 0, static_cast<int>(state.range(0)));
}

}  // namespace

BENCHMARK(Visible)->RangeMultiplier(2)->Range(256, 32768)->Complexity();
BENCHMARK(WholeRow)->RangeMultiplier(2)->Range(256, 32768)->Complexity();
