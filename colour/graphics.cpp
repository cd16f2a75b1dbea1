/*
 * Draws colour indices into the active page of the running host's display and decides, through 64
 * registers, which colour each index is shown in. Lines, fills and text take their colour, pattern
 * and font from the shared drawing state, so the setters count for the calls that follow them.
 * Changing a register stores its levels and passes them on to the display entries that use it,
 * which recolours pixels already drawn. initgraph resets that state and gives the display its two
 * pages, so it comes before any drawing; the fonts, once read, outlast the reset.
 */
#include "colour/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "colour/stroke_font.h"
#include "runtime/program.h"
#include "runtime/raster.h"

namespace colour::gfx {
namespace {

// Circles are 100 pixels across for 77 up and down on this mode.
constexpr int kAspectNumerator = 7750, kAspectDenominator = 10000;
// One bit a pixel: 0xCCCC is 1100 repeated, so two pixels are drawn and two left out.
constexpr uint16_t kSolid = 0xFFFF, kDotted = 0xCCCC;

// Sizes chosen so that triplex 4 is 31 pixels high and "SYNTHESE SOUSTRACTIVE"
// 387 wide, "FIN" 50; small 4 is 9 high and "QUITTER" in small 7 82 wide.
constexpr const char* kFontFolder = "/usr/share/hershey-fonts/";
constexpr FaceMetrics kTriplexMetrics{.pixels_per_unit = 0.899, .height = 31};
constexpr FaceMetrics kSmallMetrics{.pixels_per_unit = 0.306, .height = 9, .ink_spacing = true, .gap = 7, .space = 17};

// Integer division drops the fraction: radius 100 gives 77, and radius 1 gives 0, a flat figure
// one row high.
int vertical_radius(int radius) { return radius * kAspectNumerator / kAspectDenominator; }

rt::Display& display() { return rt::host().display(); }

}  // namespace

struct Graphics::Faces {
  StrokeFace triplex, small;
};

// Constructor and destructor are defined here because the unique_ptr member needs Faces complete,
// and the header only declares it.
Graphics::Graphics() = default;
Graphics::~Graphics() = default;

// `loaded` is set only when both faces have been read, so a failure leaves it empty and the next
// call tries both again.
bool Graphics::load_faces(std::string& error) {
  if (loaded) return true;
  auto triplex = StrokeFace::load(std::string(kFontFolder) + "rowmant.jhf", kTriplexMetrics, error);
  if (!triplex) return false;
  auto small = StrokeFace::load(std::string(kFontFolder) + "rowmans.jhf", kSmallMetrics, error);
  if (!small) return false;
  loaded = std::make_unique<Faces>(Faces{std::move(*triplex), std::move(*small)});
  return true;
}

// The dereference relies on rt::fail not returning, since `loaded` is still empty after a failed
// read.
const Graphics::Faces& Graphics::faces() {
  std::string error;
  if (!load_faces(error)) rt::fail(error);
  return *loaded;
}

// The active page, marked as changed for the host.
rt::Surface Graphics::page() {
  rt::Display& d = display();
  d.touch();
  return rt::Surface(d.page(state.active_page), kWidth, kHeight);
}

const StrokeFace& Graphics::face() { return state.font == Font::Triplex ? faces().triplex : faces().small; }

// A register that no index uses changes nothing on the display: register 20 recolours index 6,
// while register 6 is merely stored.
void Graphics::show_register(int reg) {
  const Levels& l = state.registers[static_cast<size_t>(reg)];
  for (int index = 0; index < 16; ++index)
    if (palette_register(index) == reg)
      display().set_palette_entry(index, rt::Rgb{eight_bit(l.red), eight_bit(l.green), eight_bit(l.blue)});
}

bool Graphics::registerbgifonts(std::string& error) { return load_faces(error); }

void Graphics::initgraph() {
  // The fonts come first, so that a missing one stops the program before the display's mode is
  // changed.
  faces();
  state = State{};
  rt::Display& d = display();
  d.set_geometry(kWidth, kHeight, 2);
  d.set_visible_page(0);
  for (int reg = 0; reg < 64; ++reg) {
    // Levels are cut to 6 bits and widened again for display without loss here: 170 becomes 42,
    // and 42 gives 168 | 2 = 170.
    const rt::Rgb c = rt::ega_colour(reg);
    state.registers[static_cast<size_t>(reg)] = {six_bit(c.r), six_bit(c.g), six_bit(c.b)};
  }
  for (int index = 0; index < 16; ++index) show_register(palette_register(index));
}

void Graphics::closegraph() {
  rt::Display& d = display();
  for (int p = 0; p < d.page_count(); ++p) std::fill(d.page(p), d.page(p) + kWidth * kHeight, 0);
  d.set_visible_page(0);
  d.pointer_shown = false;
  d.touch();
}

void Graphics::setactivepage(int p) { state.active_page = std::clamp(p, 0, 1); }
void Graphics::setvisualpage(int p) { display().set_visible_page(std::clamp(p, 0, 1)); }
void Graphics::cleardevice() { page().fill_rectangle(0, 0, kWidth - 1, kHeight - 1, 0); }

int palette_register(int index) { return rt::ega_default_attribute(index); }

// Registers outside 0 to 63 are ignored, but levels wrap instead of stopping at the top: 64
// becomes 0.
void Graphics::setrgbpalette(int reg, int red, int green, int blue) {
  if (reg < 0 || reg > 63) return;
  state.registers[static_cast<size_t>(reg)] = {red & 63, green & 63, blue & 63};
  show_register(reg);
}

void Graphics::set_index_levels(int index, int red, int green, int blue) {
  setrgbpalette(palette_register(index), red, green, blue);
}

void Graphics::setcolor(int colour) { state.colour = colour & 15; }
int Graphics::getcolor() { return state.colour; }

// The pattern applies to lines and rectangles; circles, pie slices and text are drawn without it.
void Graphics::setlinestyle(LineStyle style, uint16_t pattern) {
  state.line_pattern = style == LineStyle::Solid ? kSolid : style == LineStyle::Dotted ? kDotted : pattern;
}

void Graphics::moveto(int x, int y) {
  state.cx = x;
  state.cy = y;
}

void Graphics::lineto(int x, int y) {
  line(state.cx, state.cy, x, y);
  moveto(x, y);
}

void Graphics::line(int x1, int y1, int x2, int y2) { page().line(x1, y1, x2, y2, state.colour, state.line_pattern); }
void Graphics::rectangle(int x1, int y1, int x2, int y2) {
  page().rectangle(x1, y1, x2, y2, state.colour, state.line_pattern);
}

void Graphics::setfillstyle(int colour) { state.fill_colour = colour & 15; }
void Graphics::bar(int x1, int y1, int x2, int y2) { page().fill_rectangle(x1, y1, x2, y2, state.fill_colour); }

void Graphics::circle(int x, int y, int radius) { page().ellipse(x, y, radius, vertical_radius(radius), state.colour); }

void Graphics::pieslice(int x, int y, int radius) {
  const int ry = vertical_radius(radius);
  rt::Surface s = page();
  for (int dy = -ry; dy <= ry; ++dy) {
    // Each row's half width comes from the ellipse equation: for radius 100, 100 at the middle row
    // and 0 at dy = 77. The test on ry avoids dividing by zero for a radius of 1.
    const double t = ry > 0 ? static_cast<double>(dy) / ry : 0;
    const int half = static_cast<int>(std::lround(radius * std::sqrt(std::max(0.0, 1 - t * t))));
    s.fill_rectangle(x - half, y + dy, x + half, y + dy, state.fill_colour);
  }
  // The outline goes on last, or the fill would cover its inner pixels.
  s.ellipse(x, y, radius, ry, state.colour);
}

void Graphics::floodfill(int x, int y, int border) { page().flood_fill(x, y, state.fill_colour, border); }

void Graphics::settextstyle(Font font, int size) {
  state.font = font;
  state.text_size = std::clamp(size, 1, 10);
}

void Graphics::outtextxy(int x, int y, std::string_view text) {
  rt::Surface s = page();
  face().render(text, state.text_size, x, y,
                [&](int x1, int y1, int x2, int y2) { s.line(x1, y1, x2, y2, state.colour); });
}

// Measures with the font and size now set, so settextstyle must come before it.
int Graphics::textwidth(std::string_view text) { return face().text_width(text, state.text_size); }
int Graphics::textheight(std::string_view) { return face().text_height(state.text_size); }

// Both corners count, in either order: a 201 x 155 box takes 4 + 4 * 26 * 155 + 2 = 16126 bytes.
std::size_t Graphics::imagesize(int x1, int y1, int x2, int y2) {
  return image_size(std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
}

void Graphics::getimage(int x1, int y1, int x2, int y2, Image& image) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  start_image(w, h, image);
  // Pixels off the screen read as colour 0.
  const uint8_t* pixels = display().page(state.active_page);
  // Columns are clipped to the screen, `right` being one past the last. With x1 = -5 and x2 = 10
  // the row is 16 wide, and screen columns 0 to 10 land at its offset 5.
  const int left = std::clamp(x1, 0, kWidth), right = std::clamp(x2 + 1, 0, kWidth);
  std::vector<uint8_t> row(static_cast<size_t>(w));
  for (int y = 0; y < h; ++y) {
    // The row buffer is reused, so it is cleared each time to keep the previous row's pixels out
    // of the parts off the screen.
    std::fill(row.begin(), row.end(), 0);
    if (y1 + y >= 0 && y1 + y < kHeight && left < right)
      std::copy(pixels + (y1 + y) * kWidth + left, pixels + (y1 + y) * kWidth + right, row.begin() + (left - x1));
    encode_row(image, w, y, row.data());
  }
}

void Graphics::putimage(int x, int y, const Image& image, PutMode mode) {
  const auto extent = image_extent(image);
  // An image that was never taken, or is shorter than its header says, draws nothing.
  if (!extent) return;
  rt::Display& d = display();
  d.touch();
  uint8_t* pixels = d.page(state.active_page);
  // Only the part on the screen is drawn.
  const int left = std::max(0, -x), right = std::min(extent->width, kWidth - x);
  // decode_row writes whole groups of eight pixels, so the buffer is rounded up: 208 entries for a
  // width of 201.
  std::vector<uint8_t> row(static_cast<size_t>((extent->width + 7) / 8 * 8));
  for (int dy = 0; dy < extent->height; ++dy) {
    if (y + dy < 0 || y + dy >= kHeight || left >= right) continue;
    decode_row(image, extent->width, dy, row.data());
    uint8_t* out = pixels + (y + dy) * kWidth;
    if (mode == PutMode::Copy) {
      std::copy(row.begin() + left, row.begin() + right, out + x + left);
    } else {
      // Bits already on the page stay: index 1 put over index 2 gives 3, the index of their
      // mixture. Pixels of index 0 leave the page as it was.
      for (int dx = left; dx < right; ++dx) out[x + dx] |= row[static_cast<size_t>(dx)];
    }
  }
}

// Off the screen the answer is 0, which a caller can't tell from a pixel of colour 0.
int Graphics::getpixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  return display().page(state.active_page)[y * kWidth + x];
}

}  // namespace colour::gfx
