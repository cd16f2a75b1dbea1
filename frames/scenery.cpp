/*
 * Draws a table of scene parts in order, repeating each with a growing shift. Order matters, since
 * a region fill stops at borders already on the screen.
 */
#include "frames/scenery.h"

#include "toolkit/marks.h"

namespace frames {

void draw_figure(const PenFigure& figure, float x, float y) {
  tk::stroke_label(x, y, figure.path);
  sim::fill_region(x + figure.seed_dx, y + figure.seed_dy, static_cast<float>(sim::text_colour()));
}

namespace {

void draw_part(const ScenePart& p, float dx, float dy) {
  using Kind = ScenePart::Kind;
  const float x1 = p.x1 + dx, y1 = p.y1 + dy, x2 = p.x2 + dx, y2 = p.y2 + dy;
  switch (p.kind) {
    case Kind::Filled: sim::fill_box(x1, y1, x2, y2, p.colour); break;
    case Kind::Line: sim::draw_line(x1, y1, x2, y2, p.colour, sim::Shape::Line, p.style); break;
    case Kind::Disc:
      // Here x2 and y2 are a radius and an aspect, so the unshifted values are used and a copy
      // moves only its centre.
      if (p.y2 == 0) {
        tk::symbol_disc(x1, y1, p.x2, p.colour, true);
      } else {
        sim::draw_circle(x1, y1, p.x2, p.colour, {.start = {}, .end = {}, .aspect = p.y2});
        sim::fill_region(x1, y1, p.colour);
      }
      break;
    case Kind::Point: sim::plot_point(x1, y1, p.colour); break;
    case Kind::Fill: sim::fill_region(x1, y1, p.colour); break;
    case Kind::Figure: {
      // Kept to be set back below, so that the figure's colour does not carry over to later text.
      const int before = sim::text_colour();
      sim::set_colors(p.colour);
      // The table gives the seed as a screen point, but draw_figure wants it relative to the
      // start: x1 = 100 and x2 = 110 give 10.
      draw_figure({p.path, p.x2 - p.x1, p.y2 - p.y1}, x1, y1);
      sim::set_colors(static_cast<float>(before));
      break;
    }
  }
}

}  // namespace

void draw_scene(std::span<const ScenePart> parts) {
  for (const auto& p : parts)
    for (int i = 0; i < p.count; ++i) draw_part(p, p.dx * static_cast<float>(i), p.dy * static_cast<float>(i));
}

}  // namespace frames
