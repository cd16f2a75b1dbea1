// Still scenery of the reference-frame programs, written as tables: filled
// rectangles, lines, filled discs, points and pen-path figures, each drawn
// `count` times shifted by (dx, dy) from one copy to the next.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "frames/point.h"
#include "runtime/sim.h"

namespace frames {

struct ScenePart {
  enum class Kind {
    Filled,  // filled rectangle (x1,y1)-(x2,y2)
    Line,    // line (x1,y1)-(x2,y2) in `style`
    Disc,    // circle at (x1,y1) of radius x2 and aspect y2 (0: the default),
             // filled with its colour
    Point,   // point (x1,y1)
    Fill,    // region filled from (x1,y1) up to a border of its colour
    Figure,  // pen path from (x1,y1) in the text colour `colour`, filled from (x2,y2);
             // the text colour is set back afterwards
  };
  Kind kind;
  float x1, y1, x2, y2;
  float colour;
  int count = 1;
  float dx = 0, dy = 0;
  uint16_t style = 0xFFFF;
  std::string_view path = {};
};

void draw_scene(std::span<const ScenePart> parts);

// A pen-path figure at (x, y) in the current text colour, filled from its
// seed with that colour up to a border of that colour.
struct PenFigure {
  std::string_view path;
  float seed_dx, seed_dy;  // the seed, from the start point
};
void draw_figure(const PenFigure& figure, float x, float y);

}  // namespace frames
