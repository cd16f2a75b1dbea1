#include "runtime/text_cells.h"

#include "runtime/console_font.h"
#include "runtime/cp437.h"
#include "runtime/utf8.h"

namespace rt {

void paint_cell(Display& display, int page, int row, int column, unsigned char code, int colour, int cell_height) {
  const ConsoleFont& font = ConsoleFont::for_height(cell_height);
  const uint8_t* glyph = font.glyph(code);
  uint8_t* pixels = display.page(page);
  const int x0 = 8 * (column - 1), y0 = cell_height * (row - 1);
  for (int dy = 0; dy < cell_height; ++dy) {
    const int y = y0 + dy;
    if (y < 0 || y >= display.height()) continue;
    for (int dx = 0; dx < 8; ++dx) {
      const int x = x0 + dx;
      if (x < 0 || x >= display.width()) continue;
      pixels[y * display.width() + x] = static_cast<uint8_t>(((glyph[dy] >> (7 - dx)) & 1) ? colour : 0);
    }
  }
  display.text(page).put(row, column, code == 0 ? U' ' : cp437_to_unicode(code),
                         {code, static_cast<uint8_t>(colour), static_cast<uint8_t>(cell_height)});
}

void blank_cells_within(TextGrid& grid, const ClipRect& area, int cell_height) {
  for (int row = 1; row <= TextGrid::kRows; ++row) {
    const int top = cell_height * (row - 1), bottom = top + cell_height - 1;
    if (top < area.y1 || bottom > area.y2) continue;
    for (int column = 1; column <= TextGrid::kCols; ++column) {
      const int left = 8 * (column - 1), right = left + 7;
      if (left >= area.x1 && right <= area.x2) grid.blank(row, column);
    }
  }
}

namespace {

// Whether the glyph of a cell still shows: at least half of its ink pixels
// keep their colour, and at least half of the rest of the cell do not have
// it. A wipe or a fill over the cell fails one or the other; a line across
// the letter takes a row or a column of it at most, which leaves both.
bool glyph_shows(const Display& display, const uint8_t* pixels, int row, int column, const CellInk& ink) {
  if (ink.cell_height == 0) return true;
  const uint8_t* glyph = ConsoleFont::for_height(ink.cell_height).glyph(ink.code);
  int ink_pixels = 0, ink_kept = 0, paper_pixels = 0, paper_kept = 0;
  const int x0 = 8 * (column - 1), y0 = ink.cell_height * (row - 1);
  for (int dy = 0; dy < ink.cell_height && y0 + dy < display.height(); ++dy) {
    for (int dx = 0; dx < 8 && x0 + dx < display.width(); ++dx) {
      const bool in_colour = pixels[(y0 + dy) * display.width() + x0 + dx] == ink.colour;
      if ((glyph[dy] >> (7 - dx)) & 1) {
        ++ink_pixels;
        ink_kept += in_colour;
      } else {
        ++paper_pixels;
        paper_kept += !in_colour;
      }
    }
  }
  return ink_pixels == 0 || (2 * ink_kept >= ink_pixels && 2 * paper_kept >= paper_pixels);
}

}  // namespace

std::string visible_text(const Display& display, int page) {
  const TextGrid& grid = display.text(page);
  const uint8_t* pixels = display.page(page);
  std::string out;
  for (int row = 1; row <= TextGrid::kRows; ++row) {
    for (int column = 1; column <= TextGrid::kCols; ++column) {
      const char32_t c = grid.at(row, column);
      append_utf8(out, c != U' ' && glyph_shows(display, pixels, row, column, grid.ink(row, column)) ? c : U' ');
    }
    out += '\n';
  }
  return out;
}

}  // namespace rt
