// The picture a program draws: pages of colour indices, the 16-entry palette
// that turns indices into colours, the text grid of each page, and the mouse
// pointer that the host draws over the picture (never into the pages).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The glyph a character was painted with: its code page 437 code, colour
// and cell height (0 for a cell painted by no glyph).
struct CellInk {
  uint8_t code = 0, colour = 0, cell_height = 0;
};

// Text cells: the character last printed at each cell (Unicode), or a blank
// where nothing was printed or a clear covered it since, with how it was
// painted, so that a reading of the screen can tell whether it still shows.
class TextGrid {
 public:
  static constexpr int kRows = 25, kCols = 80;
  TextGrid() { clear(); }
  void clear() {
    cells_.fill(U' ');
    inks_.fill(CellInk{});
  }
  char32_t at(int row, int col) const;  // 1-based
  CellInk ink(int row, int col) const;
  void put(int row, int col, char32_t c, CellInk ink = {});  // ignored outside the grid
  void blank(int row, int col) { put(row, col, U' '); }
  std::string line_utf8(int row) const;  // 80 characters
  std::string to_utf8() const;           // 25 lines, each ending in '\n'
 private:
  std::array<char32_t, kRows * kCols> cells_{};
  std::array<CellInk, kRows * kCols> inks_{};
};

class Display {
 public:
  Display() { set_geometry(640, 350, 2); }

  // A new geometry clears every page and text grid.
  void set_geometry(int width, int height, int pages);
  int width() const { return width_; }
  int height() const { return height_; }
  int page_count() const { return static_cast<int>(pages_.size()); }

  uint8_t* page(int index);
  const uint8_t* page(int index) const;
  TextGrid& text(int index);
  const TextGrid& text(int index) const;

  int visible_page() const { return visible_; }
  void set_visible_page(int index);

  const std::array<Rgb, 16>& palette() const { return palette_; }
  void set_palette_entry(int index, Rgb colour);

  // Pointer overlay, in screen pixels of the current geometry.
  bool pointer_shown = false;
  int pointer_x = 0, pointer_y = 0;

  // Bumped on every change a host should show.
  uint64_t generation() const { return generation_; }
  void touch() { ++generation_; }

  // The visible page in displayed colours, row-major RGB triplets.
  std::vector<uint8_t> visible_rgb() const;

 private:
  int width_ = 640, height_ = 350;
  std::vector<std::vector<uint8_t>> pages_;
  std::vector<TextGrid> texts_;
  int visible_ = 0;
  std::array<Rgb, 16> palette_{};
  uint64_t generation_ = 0;
};

// The 64 colours of the EGA display (6-bit rgbRGB values) and its default
// 16-attribute palette.
Rgb ega_colour(int six_bit);
int ega_default_attribute(int attribute);

}  // namespace rt
