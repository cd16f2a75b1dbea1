#include "runtime/text_cells.h"

#include "runtime/console_font.h"
#include "runtime/cp437.h"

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
  display.text(page).put(row, column, code == 0 ? U' ' : cp437_to_unicode(code));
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

}  // namespace rt
