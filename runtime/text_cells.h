// Text cells on a page: painting a character whole, and forgetting the
// characters of the cells a clear covers.
#pragma once
#include <string>

#include "runtime/display.h"
#include "runtime/raster.h"

namespace rt {

// Paints the cell (row, column) of `page` whole: the glyph in `colour` on
// colour 0, clipped to the page only; records the character in the page's
// text grid.
void paint_cell(Display& display, int page, int row, int column, unsigned char code, int colour, int cell_height);

// Blanks, in the text grid, every cell wholly inside `area`.
void blank_cells_within(TextGrid& grid, const ClipRect& area, int cell_height);

// The text grid of `page` as a reader of the screen sees it (25 lines of 80
// characters, each ending in '\n'): a cell keeps its character while its
// glyph still stands out in the colour it was painted in, and reads as a
// blank once a fill or a wipe has covered it.
std::string visible_text(const Display& display, int page);

}  // namespace rt
