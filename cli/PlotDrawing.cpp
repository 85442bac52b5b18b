/*
 * Draws one document into a PNG or SVG picture with cairo. RunPlot first checks the block, the
 * spectrum position and the target, then loads the library and makes a surface. Draw then paints
 * the paper and data field, then either the waveform with its axes and block highlight or the
 * analyser's bars, and finally the frame. Every helper reaches cairo through Cairo(), so nothing
 * may be drawn before the load has succeeded. The picture goes to the OutputFile's temporary name
 * and replaces the target only after both drawing and writing succeeded; cairo's and fontconfig's
 * static data are released on every path after the surface is made.
 */
#include "PlotDrawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "CairoLibrary.h"
#include "EditOperations.h"
#include "OutputFile.h"
#include "PlotLayout.h"
#include "SpectrumPicture.h"
#include "SpectrumReport.h"
#include "SpectrumTransform.h"
#include "Tool.h"

namespace {

// Components run from 0 to 1, as cairo's set_source_rgb takes them.
struct Colour {
  double r, g, b;
};

constexpr Colour kPaper{1, 1, 1};
constexpr Colour kField{0.97, 0.97, 0.98};
constexpr Colour kGrid{0.85, 0.86, 0.88};
constexpr Colour kInk{0.15, 0.15, 0.18};
constexpr Colour kWave{0.10, 0.30, 0.62};
constexpr Colour kBlock{1.0, 0.91, 0.62};
constexpr Colour kBlockEdge{0.85, 0.55, 0.05};
constexpr Colour kBlockWave{0.70, 0.25, 0.0};
// The analyser's own colours: green bars, a red level bar.
constexpr Colour kBar{0, 128 / 255.0, 0};
constexpr Colour kLevel{128 / 255.0, 0, 0};

// The library, loaded by RunPlot before anything is drawn.
const CairoLibrary& Cairo()
{
  std::string error;
  // The result is dereferenced without a check, because RunPlot returns before any drawing when
  // the load fails.
  return *LoadCairo(error);
}

constexpr double kFontSize = 12;
constexpr double kTitleSize = 14;

void SetColour(cairo_t* cr, const Colour& colour)
{
  Cairo().set_source_rgb(cr, colour.r, colour.g, colour.b);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, const Colour& colour)
{
  SetColour(cr, colour);
  Cairo().rectangle(cr, x, y, w, h);
  Cairo().fill(cr);
}

// Text with its anchor: `align` 0 puts its left end at x, 0.5 its middle,
// 1 its right end; y is its baseline.
void Text(cairo_t* cr, const std::string& text, double x, double y, double align)
{
  cairo_text_extents_t extents;
  Cairo().text_extents(cr, text.c_str(), &extents);
  // The pen is moved back by the advance times align: a label 40 pixels wide drawn with align 0.5
  // at x 100 starts at 80.
  Cairo().move_to(cr, x - extents.x_advance * align, y);
  Cairo().show_text(cr, text.c_str());
}

std::string Format(const char* format, double value)
{
  char text[64];
  // snprintf cuts any longer result to 63 characters and always ends the buffer with a terminator.
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The file's name without its folder, for the title.
std::string BaseName(const std::string& path)
{
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Frame(cairo_t* cr, const PlotArea& area)
{
  SetColour(cr, kInk);
  Cairo().set_line_width(cr, 1);
  // The half-pixel offsets put the one-pixel stroke on whole pixels just outside the data area, so
  // it stays sharp and leaves the field's edge pixels uncovered.
  Cairo().rectangle(cr, area.left - 0.5, area.top - 0.5, area.width + 1, area.height + 1);
  Cairo().stroke(cr);
}

void GridLine(cairo_t* cr, double x0, double y0, double x1, double y1)
{
  SetColour(cr, kGrid);
  Cairo().set_line_width(cr, 1);
  Cairo().move_to(cr, x0, y0);
  Cairo().line_to(cr, x1, y1);
  Cairo().stroke(cr);
}

// The value axis: sample values 0 .. 255 with silence (128) marked.
void ValueAxis(cairo_t* cr, const PlotArea& area)
{
  Cairo().set_font_size(cr, kFontSize);
  for (int value : {0, 64, 128, 192, 255}) {
    // Rounding and then adding 0.5 centres the one-pixel line on a pixel row, so it is not smeared
    // across two rows.
    const double y = std::round(ValueY(value, area)) + 0.5;
    GridLine(cr, area.left, y, area.left + area.width, y);
    SetColour(cr, kInk);
    // Labels are right-aligned 6 pixels left of the area, and the baseline sits 4 pixels below the
    // line so the digits sit roughly centred on it.
    Text(cr, std::to_string(value), area.left - 6, y + 4, 1);
  }
}

// The time axis: round steps of seconds, each labelled in seconds and,
// below, in samples.
void TimeAxis(cairo_t* cr, const PlotArea& area, uint32_t count, uint32_t rate)
{
  const double seconds = static_cast<double>(count) / rate;
  if (count == 0)
    return;
  // This allows about one label per 110 pixels and at least two: a 600-pixel-wide area allows 5.
  const int most = std::max(2, static_cast<int>(area.width / 110));
  const double step = RoundStep(seconds, most);
  // The number of decimals follows the step so neighbouring labels differ: a step of 0.2 shows one
  // decimal, a step of 0.05 shows two.
  const char* format = step >= 1 ? "%.0f s" : step >= 0.1 ? "%.1f s" : step >= 0.01 ? "%.2f s"
                                                                                     : "%.3f s";
  Cairo().set_font_size(cr, kFontSize);
  // The small allowance keeps the last label when repeated addition overshoots. For example, three
  // steps of 0.1 add up to 0.30000000000000004, just past a 0.3 s file.
  for (double t = 0; t <= seconds + step * 1e-9; t += step) {
    // The position is clamped to count, so the final label cannot point past the right edge.
    const double position = std::min<double>(std::round(t * rate), count);
    const double x = std::round(SampleX(position, count, area)) + 0.5;
    GridLine(cr, x, area.top, x, area.top + area.height);
    SetColour(cr, kInk);
    const double bottom = area.top + area.height;
    Text(cr, Format(format, t), x, bottom + 16, 0.5);
    // The second row gives the same point as a sample position.
    Text(cr, Format("%.0f", position), x, bottom + 31, 0.5);
  }
}

void Title(cairo_t* cr, const std::string& text)
{
  SetColour(cr, kInk);
  Cairo().set_font_size(cr, kTitleSize);
  // DataArea(0, 0).left is just the left margin, so the title lines up with the data area at any
  // picture size.
  Text(cr, text, DataArea(0, 0).left, 22, 0);
}

// The samples as a line through each one, or, when there are more samples
// than columns, a bar from the smallest to the largest value in each column.
// The part from `from` to `to` is drawn in `colour`.
void WaveLine(cairo_t* cr, const PlotArea& area, const uint8_t* samples, uint32_t count,
              uint32_t from, uint32_t to, const Colour& colour)
{
  SetColour(cr, colour);
  // The columns are the area's width truncated to whole pixels, so each column is one pixel wide.
  const int columns = static_cast<int>(area.width);
  if (count > static_cast<uint32_t>(columns)) {
    Cairo().set_line_width(cr, 1);
    const std::vector<ColumnRange> ranges = ColumnRanges(samples, count, columns);
    for (int c = 0; c < columns; ++c) {
      // A column's first sample decides whether it belongs to the from..to part, so a column is
      // drawn in the part's colour only when it starts inside that part.
      const uint64_t first = uint64_t{count} * c / columns;
      if (first < from || first >= to)
        continue;
      const double x = area.left + c + 0.5;
      // Floor at the top and ceil plus one at the bottom make even a flat column, where high
      // equals low, one pixel tall.
      Cairo().move_to(cr, x, std::floor(ValueY(ranges[c].high, area)));
      Cairo().line_to(cr, x, std::ceil(ValueY(ranges[c].low, area)) + 1);
    }
    Cairo().stroke(cr);
    return;
  }
  // After the previous stroke cairo has no current point, so the first line_to acts as a move_to;
  // each point lies at the middle of its sample, at i + 0.5.
  Cairo().set_line_width(cr, 1.5);
  // Going one past `to` includes the sample at the block's right end, and min keeps the loop
  // inside the buffer; with to equal to count the whole file is drawn.
  const uint32_t end = std::min(count, to + 1);
  for (uint32_t i = from; i < end; ++i)
    Cairo().line_to(cr, SampleX(i + 0.5, count, area), ValueY(samples[i], area));
  Cairo().stroke(cr);
}

void DrawWave(cairo_t* cr, TWaveDocument& doc, const std::string& in, const PlotArea& area)
{
  const WaveBuffer& buffer = *doc.GetBuffer();
  const uint32_t count = buffer.SampleCount;
  // A rate of 0 is taken as 1, so the durations below never divide by zero.
  const uint32_t rate = std::max<uint32_t>(doc.GetSampleRate(), 1);
  const MarkedBlock& block = *doc.GetMarkedBlock();
  std::string title = BaseName(in) + "  -  " + std::to_string(rate) + " Hz, " +
                      std::to_string(count) + " samples, " +
                      Format("%.3f s", static_cast<double>(count) / rate);
  // Only Marked == 1 shades the block. It is filled before the axes and wave, so they are drawn on
  // top of it.
  if (block.Marked == 1) {
    title += ",  block " + std::to_string(block.Left) + " to " + std::to_string(block.Right);
    const double left = SampleX(block.Left, count, area);
    const double right = SampleX(block.Right, count, area);
    // The shading is at least one pixel wide, so a block whose ends fall in the same column still
    // shows.
    FillRect(cr, left, area.top, std::max(1.0, right - left), area.height, kBlock);
    SetColour(cr, kBlockEdge);
    Cairo().set_line_width(cr, 1);
    for (double x : {left, right}) {
      Cairo().move_to(cr, std::round(x) + 0.5, area.top);
      Cairo().line_to(cr, std::round(x) + 0.5, area.top + area.height);
    }
    Cairo().stroke(cr);
  }
  Title(cr, title);
  ValueAxis(cr, area);
  TimeAxis(cr, area, count, rate);
  const auto* samples = reinterpret_cast<const uint8_t*>(buffer.Header->lpData);
  // The whole wave is drawn first, and the block's part is then drawn over it in its own colour.
  WaveLine(cr, area, samples, count, 0, count, kWave);
  if (block.Marked == 1)
    WaveLine(cr, area, samples, count, block.Left, block.Right, kBlockWave);
}

// The analyser's picture at `position`, computed as the controller does it
// for its 200 x 96 drawing area and drawn scaled up to the data area.
bool DrawSpectrum(cairo_t* cr, TWaveDocument& doc, const std::string& in, uint32_t position,
                  const PlotArea& area, std::ostream& err)
{
  // When the tables are not ready, the message names whichever of the two tables could not be
  // made.
  const SpectrumTables tables;
  if (!tables.Ready()) {
    err << (tables.HasSinTable() ? kNoRoomForBitReversed : kNoRoomForSineTable) << '\n';
    return false;
  }
  const WaveBuffer& buffer = *doc.GetBuffer();
  const SampleWindow samples{reinterpret_cast<const uint8_t*>(buffer.Header->lpData),
                             buffer.SampleCount};
  std::vector<int16_t> work(kWorkSize);
  // The window handed to Transform starts kDisplayWidth samples before `position`; the level it
  // returns appears in the title as a fraction of 32768.
  const int32_t level = Transform(work.data(), tables, samples, position - kDisplayWidth);
  const SpectrumBoxes boxes =
      SpectrumBars(work.data(), tables, level, {0, 0, kDisplayWidth, kDisplayHeight}, false);
  const uint32_t rate = std::max<uint32_t>(doc.GetSampleRate(), 1);
  Title(cr, BaseName(in) + "  -  analyser at sample " + std::to_string(position) +
                Format(" (%.3f s), ", static_cast<double>(position) / rate) + "level " +
                std::to_string(level) + " of 32768");
  // The kBarCount bars and the level bar each get an equal slot of the width.
  const double slot = area.width / (kBarCount + 1);
  // This is one controller pixel in picture pixels: a data area 300 pixels high gives 3.125.
  const double scale = area.height / kDisplayHeight;
  // Heights in the controller's pixels, 0 .. 96.
  Cairo().set_font_size(cr, kFontSize);
  // These are the grid lines at 0, 24, 48, 72 and 96 controller pixels.
  for (int pixels = 0; pixels <= kDisplayHeight; pixels += 24) {
    const double y = std::round(area.top + area.height - pixels * scale) + 0.5;
    GridLine(cr, area.left, y, area.left + area.width, y);
    SetColour(cr, kInk);
    Text(cr, std::to_string(pixels), area.left - 6, y + 4, 1);
  }
  auto fill = [&](int index, const Box& box, double widthSlots, const Colour& colour) {
    // Each box is filled from its scaled top down to the area's bottom, inset by one pixel on each
    // side of its slot.
    const double top = area.top + box.top * scale;
    FillRect(cr, area.left + index * slot + 1, top, widthSlots * slot - 2,
             area.top + area.height - top, colour);
  };
  for (int b = 0; b < kBarCount; ++b) fill(b, boxes.Bars[b], 1, kBar);
  fill(kBarCount, boxes.LevelBar, 1, kLevel);
  // Bar b covers the frequencies from 8b to 8b + 8 times rate / 512.
  SetColour(cr, kInk);
  const double bottom = area.top + area.height;
  for (int b = 0; b < kBarCount; b += 4) {
    // Every fourth bar is labelled with its lowest frequency: at 11025 Hz, bar 4 starts at about
    // 689 Hz.
    const double hz = 8.0 * b * rate / 512;
    const double x = area.left + b * slot;
    // The first label is left-aligned, so it starts at the area's left edge instead of running
    // past it.
    Text(cr, hz >= 1000 ? Format("%.1f kHz", hz / 1000) : Format("%.0f Hz", hz), x, bottom + 16,
         b == 0 ? 0 : 0.5);
  }
  Text(cr, "level", area.left + (kBarCount + 0.5) * slot, bottom + 16, 0.5);
  Text(cr, "bars of the media controller's analyser (heights in its 96-pixel area)",
       area.left + area.width / 2, bottom + 34, 0.5);
  return true;
}

bool Draw(cairo_t* cr, TWaveDocument& doc, const std::string& in, const SoundOptions& options,
          std::ostream& err)
{
  const PlotArea area = DataArea(options.width, options.height);
  // The paper covers the whole picture before the field's tint; the frame is stroked last so it
  // lies on top of everything drawn.
  FillRect(cr, 0, 0, options.width, options.height, kPaper);
  FillRect(cr, area.left, area.top, area.width, area.height, kField);
  Cairo().select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  if (options.spectrum) {
    // DrawSpectrum has already reported its failure on err, and RunPlot then commits nothing.
    if (!DrawSpectrum(cr, doc, in, options.position, area, err))
      return false;
  } else {
    DrawWave(cr, doc, in, area);
  }
  Frame(cr, area);
  return true;
}

std::string LowerCase(std::string text)
{
  // Each character goes through unsigned char, because std::tolower of a negative char value is
  // undefined.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

PictureKind PictureKindOf(const std::string& path)
{
  const std::string name = LowerCase(path);
  auto endsWith = [&](const char* ending) {
    const std::string e = ending;
    // The name must be longer than the extension, and the extension may not come straight after a
    // slash, so ".png" and "dir/.png" are both Unknown.
    return name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0 &&
           name[name.size() - e.size() - 1] != '/';
  };
  return endsWith(".png") ? PictureKind::Png : endsWith(".svg") ? PictureKind::Svg
                                                                : PictureKind::Unknown;
}

int RunPlot(TWaveDocument& doc, const std::string& in, const std::string& out,
            const SoundOptions& options, std::ostream& err)
{
  // The block is marked on the document itself, so DrawWave shades it; a rejected block ends the
  // run with the edit's message.
  if (options.block) {
    if (const char* message = EditMessage(Edit::MarkBlock(doc, options.left, options.right))) {
      err << message << '\n';
      return kFailed;
    }
  }
  // A position equal to SampleCount is accepted, which gives the analyser at the very end of the
  // file.
  if (options.spectrum && options.position > doc.GetBuffer()->SampleCount) {
    err << "plot --spectrum POSITION must lie within the file's "
        << doc.GetBuffer()->SampleCount << " samples.\n";
    return kFailed;
  }
  // The target is checked before cairo is loaded or anything is drawn, so an unwritable target
  // fails without any work being done.
  OutputFile output(out);
  if (!output.Writable()) {
    err << CannotWriteMessage(out) << '\n';
    return kFailed;
  }
  std::string error;
  if (LoadCairo(error) == nullptr) {
    err << "Unable to draw: " << error << '\n';
    return kFailed;
  }
  const bool png = PictureKindOf(out) == PictureKind::Png;
  // An SVG surface writes to the temporary name from the start, while a PNG surface is an image in
  // memory that is written out afterwards.
  cairo_surface_t* surface =
      png ? Cairo().image_surface_create(CAIRO_FORMAT_RGB24, options.width, options.height)
          : Cairo().svg_surface_create(output.TempPath().c_str(), options.width, options.height);
  cairo_t* cr = Cairo().create(surface);
  const bool drawn = Draw(cr, doc, in, options, err);
  Cairo().destroy(cr);
  // A PNG is written from the finished picture; an SVG file is complete
  // once its surface is finished.
  cairo_status_t status = Cairo().surface_status(surface);
  // After a failed drawing the PNG write is skipped, but the surface is still finished and
  // destroyed below, so nothing stays allocated.
  if (drawn && png && status == CAIRO_STATUS_SUCCESS)
    status = Cairo().surface_write_to_png(surface, output.TempPath().c_str());
  Cairo().surface_finish(surface);
  // Only the first error is kept; finishing can still fail, for example when an SVG's last bytes
  // cannot be written.
  if (status == CAIRO_STATUS_SUCCESS)
    status = Cairo().surface_status(surface);
  Cairo().surface_destroy(surface);
  // The fonts cairo and fontconfig found stay cached until the program
  // ends; give them back so that a run leaves nothing allocated.
  Cairo().debug_reset_static_data();
  Cairo().FcFini();
  if (!drawn)
    return kFailed;
  if (status != CAIRO_STATUS_SUCCESS) {
    err << CannotWriteMessage(out) << ' ' << Cairo().status_to_string(status) << '\n';
    return kFailed;
  }
  // Without a commit, OutputFile's destructor removes the temporary file.
  if (!output.Commit()) {
    err << CannotWriteMessage(out) << '\n';
    return kFailed;
  }
  return kSucceeded;
}
