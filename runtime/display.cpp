/*
 * Keeps the picture as pages of colour indices with a text grid beside each, and turns the visible
 * page into RGB on request. Colours are looked up only when visible_rgb() runs, so a palette
 * change recolours pixels already drawn. Changes of geometry, visible page or palette bump the
 * generation themselves; writes through page() or text() do not, so whoever makes them calls
 * touch().
 */
#include "runtime/display.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/utf8.h"

namespace rt {

char32_t TextGrid::at(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return U' ';
  // Row-major from 1-based positions: row 2, column 1 is cell 80.
  return cells_[static_cast<size_t>((row - 1) * kCols + (col - 1))];
}

CellInk TextGrid::ink(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return {};
  return inks_[static_cast<size_t>((row - 1) * kCols + (col - 1))];
}

void TextGrid::put(int row, int col, char32_t c, CellInk ink) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return;
  cells_[static_cast<size_t>((row - 1) * kCols + (col - 1))] = c;
  inks_[static_cast<size_t>((row - 1) * kCols + (col - 1))] = ink;
}

std::string TextGrid::line_utf8(int row) const {
  std::string out;
  for (int col = 1; col <= kCols; ++col) append_utf8(out, at(row, col));
  return out;
}

std::string TextGrid::to_utf8() const {
  std::string out;
  for (int row = 1; row <= kRows; ++row) out += line_utf8(row) + "\n";
  return out;
}

void Display::set_geometry(int width, int height, int pages) {
  width_ = width;
  height_ = height;
  // Replaces the page storage, so pointers from page() and references from text() do not survive
  // this call.
  pages_.assign(static_cast<size_t>(pages), std::vector<uint8_t>(static_cast<size_t>(width * height), 0));
  texts_.assign(static_cast<size_t>(pages), TextGrid{});
  visible_ = 0;
  touch();
}

// A negative index becomes a huge size_t, so at() throws std::out_of_range for it too.
uint8_t* Display::page(int index) { return pages_.at(static_cast<size_t>(index)).data(); }

const uint8_t* Display::page(int index) const { return pages_.at(static_cast<size_t>(index)).data(); }

TextGrid& Display::text(int index) { return texts_.at(static_cast<size_t>(index)); }
const TextGrid& Display::text(int index) const { return texts_.at(static_cast<size_t>(index)); }

void Display::set_visible_page(int index) {
  if (index < 0 || index >= page_count()) throw std::out_of_range("display page");
  if (visible_ != index) {
    visible_ = index;
    touch();
  }
}

void Display::set_palette_entry(int index, Rgb colour) {
  auto& entry = palette_.at(static_cast<size_t>(index));
  if (!(entry == colour)) {
    entry = colour;
    touch();
  }
}

std::vector<uint8_t> Display::visible_rgb() const {
  std::vector<uint8_t> out(static_cast<size_t>(width_ * height_ * 3));
  const uint8_t* src = page(visible_);
  for (int i = 0; i < width_ * height_; ++i) {
    const Rgb c = palette_[src[i] & 15];
    out[static_cast<size_t>(i * 3)] = c.r;
    out[static_cast<size_t>(i * 3 + 1)] = c.g;
    out[static_cast<size_t>(i * 3 + 2)] = c.b;
  }
  return out;
}

Rgb ega_colour(int six_bit) {
  // Bits: 0 blue, 1 green, 2 red (2/3 intensity); 3 blue, 4 green, 5 red (1/3).
  const int v = six_bit & 63;
  // Adds 2/3 and 1/3 of full intensity: value 20 has bits 2 and 4 set, giving red 0xAA, green
  // 0x55, blue 0.
  auto level = [v](int high_bit, int low_bit) {
    return static_cast<uint8_t>(((v >> high_bit) & 1) * 0xAA + ((v >> low_bit) & 1) * 0x55);
  };
  return Rgb{level(2, 5), level(1, 4), level(0, 3)};
}

int ega_default_attribute(int attribute) {
  static constexpr int kDefault[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  return kDefault[attribute & 15];
}

}  // namespace rt
