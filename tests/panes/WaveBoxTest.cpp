// The wave view: its window, the waveform it paints (one point per column,
// zoomed to a block, short documents), and marking with the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "PanesFixtures.h"
#include "WaveBox.h"
#include "WindowPixels.h"

namespace {

using panestest::HostWindow;
using vornel::test::WindowPixels;

constexpr COLORREF kLightGrey = RGB(192, 192, 192);
// Light grey with each channel inverted (255 - 192 = 63), which is how the background looks inside
// an inverted band.
constexpr COLORREF kInvertedGrey = RGB(63, 63, 63);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A view 408 x 106: inner area (4, 3) to (404, 103), 400 x 100, centre line
// at y 53.
constexpr int kViewWidth = 408;
constexpr int kViewHeight = 106;
// The border is four pixels left and right and three above and below: 4 + 400 + 4 = 408 and 3 +
// 100 + 3 = 106.
constexpr int kInnerLeft = 4;
constexpr int kInnerTop = 3;
constexpr int kInnerWidth = 400;
constexpr int kInnerHeight = 100;
// Half the inner height below the inner top: 3 + 100 / 2.
constexpr int kCentreY = 53;
// The highest row any test reaches is 22, for sample 50 of the short documents, and the ramp stays
// within rows 42 to 80.
constexpr int kQuietRow = 10;  // a row of the inner area that no waveform below reaches

// Where a sample value lies in the view.
int RowOf(uint8_t sample)
{
  // The code uses floor, not integer division, so negative offsets round towards minus infinity.
  // Sample 100 gives -2800 / 256 = -10.94, which floors to -11 and row 42; integer division would
  // give row 43.
  return kCentreY + static_cast<int>(std::floor((sample - 128) * kInnerHeight / 256.0));
}

// 1000 samples rising slowly from 100 to 199: neighbouring columns differ by
// at most one row, so the polyline is exactly one pixel per column.
std::vector<uint8_t> Ramp()
{
  std::vector<uint8_t> samples(1000);
  // Each value lasts ten samples. At 2.5 samples per column, the value rises by at most one from
  // one column to the next, and 100 / 256 of a row per value moves the floored row by at most one.
  for (int i = 0; i < 1000; ++i) samples[i] = static_cast<uint8_t>(100 + i / 10);
  return samples;
}

// A view in a host of its size, over a document (or none).
struct ViewSetup {
  ViewSetup(const std::vector<uint8_t>* samples, bool interactive)
  {
    // Without samples the document stays empty, so the view is given a null document.
    if (samples)
      document = panestest::MakeDocument(documentHost, *samples);
    view = new TWaveBox(&host, RECT{0, 0, kViewWidth, kViewHeight}, document.get(), interactive);
    panestest::Show(host);
  }

  void Mark(uint32_t left, uint32_t right)
  {
    // Sets the block on the document directly, with Marked 1 and no drag, then repaints so that
    // the pixels read next show it.
    document->SetMarkedBlock(MarkedBlock{left, right, 1});
    Repaint();
  }
  void Repaint()
  {
    // Erasing and then UpdateWindow paint at once, so the pixels are final before the caller reads
    // them.
    InvalidateRect(view->HWindow, nullptr, TRUE);
    UpdateWindow(view->HWindow);
  }

  // y 50 lies inside the inner rows 3 to 102, so only x decides where a press lands.
  void Press(int x, int y = 50) { Send(WM_LBUTTONDOWN, MK_LBUTTON, x, y); }
  void Move(int x, int y = 50) { Send(WM_MOUSEMOVE, MK_LBUTTON, x, y); }
  void Release(int x, int y = 50) { Send(WM_LBUTTONUP, 0, x, y); }
  void Drag(int from, int to)
  {
    Press(from);
    // The move to the midpoint lets the view see the mouse between press and release, as in a real
    // drag.
    Move((from + to) / 2);
    Move(to);
    Release(to);
  }
  void Send(UINT message, WPARAM keys, int x, int y)
  {
    // Going through short keeps a negative x such as -50 as its 16-bit two's complement, so it
    // reads back as -50 when taken as signed.
    SendMessage(view->HWindow, message, keys,
                MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                           static_cast<WORD>(static_cast<short>(y))));
  }

  panestest::SilentHost documentHost;
  std::unique_ptr<TWaveDocument> document;  // outlives the host's windows
  // Members are destroyed in reverse order, so this host and its windows go before the document
  // declared above it. Its Blocks collects what the view sends.
  HostWindow host{kViewWidth, kViewHeight};
  TWaveBox* view;  // owned by the host
};

TEST(WaveBoxWindow, ClassAndAttributes)
{
  panestest::LoadKit();
  HostWindow host(400, 200);
  // The RECT's third and fourth fields are taken as width and height: the checks below expect a
  // 300 x 80 window at (10, 20).
  auto* view = new TWaveBox(&host, RECT{10, 20, 300, 80}, nullptr, false);
  panestest::Show(host);

  char name[32];
  ::GetClassName(view->HWindow, name, sizeof name);
  EXPECT_STREQ(name, "VNWaveBox");
  EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtr(view->HWindow, GCLP_HCURSOR)),
            LoadCursor(nullptr, IDC_CROSS));
  EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtr(view->HWindow, GCLP_HBRBACKGROUND)),
            GetStockObject(LTGRAY_BRUSH));
  EXPECT_EQ(GetDlgCtrlID(view->HWindow), 21);
  const DWORD expected = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP | WS_TABSTOP;
  // The check is masked, so other style bits may be set too.
  EXPECT_EQ(GetWindowLong(view->HWindow, GWL_STYLE) & expected, expected);
  RECT rect;
  GetWindowRect(view->HWindow, &rect);
  // Converts both corners from screen coordinates to the host's client coordinates.
  MapWindowPoints(nullptr, host.HWindow, reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.right - rect.left, 300);
  EXPECT_EQ(rect.bottom - rect.top, 80);
}

// --- Painting ---------------------------------------------------------------

// Only the centre line in white, from the inner left to the inner right.
void ExpectEmptyInnerArea(const WindowPixels& pixels)
{
  // A failed ASSERT_EQ returns only from this helper, at the first wrong pixel.
  for (int y = kInnerTop; y < kInnerTop + kInnerHeight; ++y)
    for (int x = kInnerLeft; x < kInnerLeft + kInnerWidth; ++x)
      ASSERT_EQ(pixels.At(x, y), y == kCentreY ? kWhite : kLightGrey) << "at " << x << "," << y;
}

TEST(WaveBoxPaint, WithoutSamplesOnlyTheCentreLine)
{
  ViewSetup noDocument(nullptr, true);
  {
    SCOPED_TRACE("no document");
    ExpectEmptyInnerArea(WindowPixels(noDocument.view->HWindow));
  }
  // Declared before the setup, so it is destroyed after the view that paints it.
  panestest::SilentHost host;
  TWaveDocument empty(host);
  ViewSetup emptyDocument(nullptr, true);
  // A document with no samples, given after construction, must paint like no document at all.
  emptyDocument.view->SetDocument(&empty);
  emptyDocument.Repaint();
  SCOPED_TRACE("empty document");
  ExpectEmptyInnerArea(WindowPixels(emptyDocument.view->HWindow));
}

TEST(WaveBoxPaint, PolylineHasOnePointPerColumn)
{
  const std::vector<uint8_t> ramp = Ramp();
  ViewSetup setup(&ramp, true);
  const WindowPixels pixels(setup.view->HWindow);
  // Column c shows sample floor(c * 1000 / 400). The polyline's last point
  // ends its last segment and is not drawn.
  for (int c = 0; c < kInnerWidth - 1; ++c) {
    // For example, column 3 shows sample 3000 / 400 = 7, which has value 100, at row 42.
    const int row = RowOf(ramp[c * 1000 / 400]);
    for (int y = kInnerTop; y < kInnerTop + kInnerHeight; ++y) {
      // Where the ramp reaches 128 (samples 280 to 289, columns 112 to 115), the black line lies
      // on the centre row and covers the white.
      const COLORREF expected = y == row ? kBlack : y == kCentreY ? kWhite : kLightGrey;
      ASSERT_EQ(pixels.At(kInnerLeft + c, y), expected) << "column " << c << " row " << y;
    }
  }
  // No block is marked, so the view shows the whole document.
  EXPECT_FALSE(setup.view->IsZoomed());
}

TEST(WaveBoxPaint, MarkedBlockIsShownZoomedOverTheWholeWidth)
{
  const std::vector<uint8_t> ramp = Ramp();
  ViewSetup setup(&ramp, true);
  // An interactive view zooms to a marked block; the view in the next test does not.
  setup.Mark(100, 200);
  EXPECT_TRUE(setup.view->IsZoomed());
  const WindowPixels pixels(setup.view->HWindow);
  // 100 samples over 400 columns: each sample covers four columns.
  for (int c = 0; c < kInnerWidth - 1; ++c)
    ASSERT_EQ(pixels.At(kInnerLeft + c, RowOf(ramp[100 + c / 4])), kBlack) << "column " << c;
  // Nothing is inverted in a zoomed view.
  EXPECT_EQ(pixels.At(kInnerLeft + 10, kQuietRow), kLightGrey);
}

TEST(WaveBoxPaint, OverviewShowsTheWholeDocumentWithTheBlockInverted)
{
  const std::vector<uint8_t> ramp = Ramp();
  // This view is not interactive: it keeps the whole document in view and inverts the block in
  // place.
  ViewSetup setup(&ramp, false);
  setup.Mark(100, 200);
  EXPECT_FALSE(setup.view->IsZoomed());
  const WindowPixels pixels(setup.view->HWindow);
  for (int c = 0; c < kInnerWidth - 1; ++c) {
    const int row = RowOf(ramp[c * 1000 / 400]);
    const bool inBand = c >= 50 && c < 100;  // samples 100 ... 200 at two per column
    // The band uses whole samples per column (1000 / 400 = 2), so samples 100 and 200 fall at
    // columns 50 and 100, while the waveform uses 2.5 per column. Inside the band the black line
    // turns white.
    ASSERT_EQ(pixels.At(kInnerLeft + c, row), inBand ? kWhite : kBlack) << "column " << c;
    ASSERT_EQ(pixels.At(kInnerLeft + c, kQuietRow), inBand ? kInvertedGrey : kLightGrey)
        << "column " << c;
  }
}

TEST(WaveBoxPaint, ShortDocumentSpreadsItsSamplesOverTheWidth)
{
  // Four samples over 400 columns, so each covers 100 columns, at rows 22, 81, 38 and 65.
  const std::vector<uint8_t> samples = {50, 200, 90, 160};
  ViewSetup setup(&samples, false);
  const WindowPixels pixels(setup.view->HWindow);
  for (int c = 0; c < kInnerWidth - 1; ++c)
    ASSERT_EQ(pixels.At(kInnerLeft + c, RowOf(samples[c / 100])), kBlack) << "column " << c;
}

TEST(WaveBoxPaint, ShortDocumentsBlockIsInvertedInProportion)
{
  const std::vector<uint8_t> samples = {50, 200, 90, 160};
  ViewSetup setup(&samples, false);
  // Samples 1 and 3 of 4 map to columns 1 * 400 / 4 = 100 and 3 * 400 / 4 = 300.
  setup.Mark(1, 3);
  const WindowPixels pixels(setup.view->HWindow);
  // All 400 columns are checked here, because only the quiet row is read and the polyline's
  // undrawn last point plays no part.
  for (int c = 0; c < kInnerWidth; ++c)
    ASSERT_EQ(pixels.At(kInnerLeft + c, kQuietRow),
              c >= 100 && c < 300 ? kInvertedGrey : kLightGrey)
        << "column " << c;
}

// --- Marking ----------------------------------------------------------------

TEST(WaveBoxMarking, DragMarksTheBlockUnderThePixels)
{
  // 1000 samples over 400 columns: two samples per pixel.
  struct Case {
    const char* name;
    int press;
    int release;
    MarkedBlock block;
  };
  // x 4 is offset 0. x 404 is offset 400, which gives sample 800, because whole columns of two
  // samples leave the last 200 out. x 54 and 104 give samples 100 and 200, and 700 and -50 are
  // held at the edges. A click without movement still sends a block, unmarked.
  const Case cases[] = {
      {"left to right over the whole width", 4, 404, {0, 800, 1}},
      {"right to left over the whole width", 404, 4, {0, 800, 1}},
      {"inside", 54, 104, {100, 200, 1}},
      {"inside, right to left", 104, 54, {100, 200, 1}},
      {"release beyond the right edge", 104, 700, {200, 800, 1}},
      {"release beyond the left edge", 104, -50, {0, 200, 1}},
      {"click without movement", 104, 104, {0, 0, 0}},
  };
  const std::vector<uint8_t> ramp = Ramp();
  for (const Case& c : cases) {
    // Both kinds of view mark alike when they start fresh.
    for (bool interactive : {false, true}) {
      ViewSetup setup(&ramp, interactive);
      setup.Drag(c.press, c.release);
      // Exactly one block per drag, in either direction.
      ASSERT_EQ(setup.host.Blocks.size(), 1u) << c.name;
      const MarkedBlock& sent = setup.host.Blocks[0];
      EXPECT_EQ(sent.Left, c.block.Left) << c.name;
      EXPECT_EQ(sent.Right, c.block.Right) << c.name;
      EXPECT_EQ(sent.Marked, c.block.Marked) << c.name;
      // The view holds no mouse capture once the button is up.
      EXPECT_EQ(GetCapture(), nullptr) << c.name;
    }
  }
}

TEST(WaveBoxMarking, ShortDocumentMarksInProportion)
{
  const std::vector<uint8_t> samples = {50, 200, 90, 160};
  ViewSetup setup(&samples, false);
  // Offsets 100 and 400 of 400: 100 * 4 / 400 = 1, and the right edge is the end, sample 4.
  setup.Drag(104, 404);
  ASSERT_EQ(setup.host.Blocks.size(), 1u);
  EXPECT_EQ(setup.host.Blocks[0].Left, 1u);
  EXPECT_EQ(setup.host.Blocks[0].Right, 4u);
}

TEST(WaveBoxMarking, BandBetweenPressAndMouseIsInverted)
{
  const std::vector<uint8_t> ramp = Ramp();
  ViewSetup setup(&ramp, false);
  // The press is at offset 100; each move below redraws the band up to the mouse.
  setup.Press(104);
  const struct {
    int mouse;
    int from, to;  // the inverted columns, by x
  } steps[] = {{204, 104, 204}, {154, 104, 154}, {54, 54, 104}, {600, 104, 404}};
  for (const auto& step : steps) {
    setup.Move(step.mouse);
    const WindowPixels pixels(setup.view->HWindow);
    for (int x = kInnerLeft; x < kInnerLeft + kInnerWidth; ++x)
      ASSERT_EQ(pixels.At(x, kQuietRow), x >= step.from && x < step.to ? kInvertedGrey : kLightGrey)
          << "mouse at " << step.mouse << ", x " << x;
  }
  // Releasing ends the drag and frees the capture before the setup is destroyed.
  setup.Release(600);
}

TEST(WaveBoxMarking, WaveWindowViewZoomsAndThenRefusesMarking)
{
  const std::vector<uint8_t> ramp = Ramp();
  ViewSetup setup(&ramp, true);
  // The host is given the document; the checks below expect the sent block (samples 100 to 200) to
  // be shown zoomed.
  setup.host.KeepBlocks = setup.document.get();
  setup.Drag(54, 104);
  ASSERT_EQ(setup.host.Blocks.size(), 1u);
  EXPECT_TRUE(setup.view->IsZoomed());
  // The view repainted itself with the block over the whole width.
  const WindowPixels pixels(setup.view->HWindow);
  // Every seventh column, read as in the zoomed block test: sample 100 + c / 4.
  for (int c = 0; c < kInnerWidth - 1; c += 7)
    ASSERT_EQ(pixels.At(kInnerLeft + c, RowOf(ramp[100 + c / 4])), kBlack) << "column " << c;

  // Once the view is zoomed, neither a drag nor a click sends another block.
  setup.Drag(200, 300);
  setup.Drag(200, 200);
  EXPECT_EQ(setup.host.Blocks.size(), 1u);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(WaveBoxMarking, OverviewPressRemovesTheBlockAtOnce)
{
  const std::vector<uint8_t> ramp = Ramp();
  ViewSetup setup(&ramp, false);
  setup.Mark(100, 200);
  // A press outside the band, at offset 296, clears the block before any release.
  setup.Press(300);
  EXPECT_EQ(setup.document->GetMarkedBlock()->Marked, 0);
  // Column 60 lay inside the band (columns 50 to 100) and is light grey again.
  EXPECT_EQ(WindowPixels(setup.view->HWindow).At(kInnerLeft + 60, kQuietRow), kLightGrey);
  setup.Release(300);
  // The release then sends a block with Marked 0, as a click without movement does.
  ASSERT_EQ(setup.host.Blocks.size(), 1u);
  EXPECT_EQ(setup.host.Blocks[0].Marked, 0);
}

TEST(WaveBoxMarking, PressesThatStartNothing)
{
  const std::vector<uint8_t> ramp = Ramp();
  const struct {
    const char* name;
    int x, y;
  } presses[] = {
      {"left border", 2, 50},     {"right border", 406, 50}, {"top border", 50, 1},
      {"bottom border", 50, 105}, {"outside", -20, 50},
  };
  // The inner area is x 4 to 403 and y 3 to 102. Each press lies outside it, so the move and
  // release that follow send nothing.
  for (const auto& press : presses) {
    ViewSetup setup(&ramp, false);
    setup.Press(press.x, press.y);
    setup.Move(200);
    setup.Release(200);
    EXPECT_TRUE(setup.host.Blocks.empty()) << press.name;
    EXPECT_EQ(GetCapture(), nullptr) << press.name;
  }
  // With no document, or with an empty one, a drag over the inner area marks nothing.
  ViewSetup noDocument(nullptr, false);
  noDocument.Drag(50, 200);
  EXPECT_TRUE(noDocument.host.Blocks.empty()) << "no document";

  panestest::SilentHost host;
  TWaveDocument empty(host);
  ViewSetup emptyDocument(nullptr, false);
  emptyDocument.view->SetDocument(&empty);
  emptyDocument.Drag(50, 200);
  EXPECT_TRUE(emptyDocument.host.Blocks.empty()) << "empty document";
}

TEST(WaveBoxMarking, FirstClickAfterDeactivationOnlyActivates)
{
  const std::vector<uint8_t> ramp = Ramp();
  ViewSetup setup(&ramp, false);
  // The first activation change seen is no reason to ignore a click.
  setup.view->ActivationResponse(false, false);
  setup.Drag(54, 104);
  EXPECT_EQ(setup.host.Blocks.size(), 1u);

  // A change to true and back to false makes the next click only activate the view: the drag right
  // after it sends nothing, and the one after that marks.
  setup.view->ActivationResponse(true, false);
  setup.view->ActivationResponse(false, false);
  setup.Drag(54, 104);
  EXPECT_EQ(setup.host.Blocks.size(), 1u) << "the click that activated";
  setup.Drag(54, 104);
  EXPECT_EQ(setup.host.Blocks.size(), 2u) << "the next click";
}

}  // namespace
