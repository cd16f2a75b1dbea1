/*
 * Plays a table of drawing steps in order; order matters because a flood stops at a border in its
 * own colour, which earlier steps must have drawn.
 */
#include "thermal/vapro_figure.h"

namespace thermal::vapro {

void draw_figure(std::span<const FigureStep> steps, std::optional<float> colour) {
  using enum FigureStep::Kind;
  for (const FigureStep& s : steps) {
    // An override recolours outlines and floods alike, so each flood still meets a matching
    // border.
    const float c = colour.value_or(s.colour);
    switch (s.kind) {
      case Line: sim::draw_line(s.x1, s.y1, s.x2, s.y2, c); break;
      case DashedLine: sim::draw_line(s.x1, s.y1, s.x2, s.y2, c, sim::Shape::Line, 0xCCCC); break;
      case Outline: sim::draw_box(s.x1, s.y1, s.x2, s.y2, c); break;
      case Filled: sim::fill_box(s.x1, s.y1, s.x2, s.y2, c); break;
      case Circle: sim::draw_circle(s.x1, s.y1, s.x2, c); break;
      case Arc: sim::draw_circle(s.x1, s.y1, s.x2, c, {.start = s.start, .end = s.end, .aspect = s.aspect}); break;
      case Flood: sim::fill_region(s.x1, s.y1, c); break;
      case Flames:
        // The end is inclusive: 20 to 45 gives flames at 20, 30 and 40.
        for (float x = s.x1; x <= s.x2; x += 10) {
          sim::draw_circle(x, s.y1, 5, c, {.start = {}, .end = {}, .aspect = 2});
          sim::fill_region(x, s.y1, c);
        }
        break;
    }
  }
}

}  // namespace thermal::vapro
