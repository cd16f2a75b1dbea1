/*
 * Turns two velocity components into parallelogram corners in screen pixels and draws shafts and
 * sides between them. Upward components are flipped and scaled on entry, so the drawing methods
 * apply no factor. The whole-diagram function takes only its sides from these corners and hands
 * unscaled components to the toolkit's arrows, so both must scale by 0.75 for the tips to meet.
 */
#include "frames/composition_diagram.h"

#include "toolkit/marks.h"

namespace frames {

CompositionDiagram::CompositionDiagram(Point origin, Point u, Point w)
    : origin_(origin),
      u_{origin.x + u.x, origin.y + u.y},
      w_{origin.x + w.x, origin.y + w.y},
      sum_{origin.x + (u.x + w.x), origin.y + (u.y + w.y)} {}

CompositionDiagram CompositionDiagram::upward(Point origin, float ux, float uy, float wx, float wy) {
  // With origin y 300, uy 40 and wy 20, the tips land at y 270 and 285, and the sum at 255.
  CompositionDiagram d(origin, {ux, -0.75f * uy}, {wx, -0.75f * wy});
  // The sum's vertical component is scaled as one length, like the arrow of
  // the sum.
  d.sum_.y = origin.y - 0.75f * (uy + wy);
  return d;
}

Point CompositionDiagram::corner(Corner c) const {
  switch (c) {
    case Corner::Origin: return origin_;
    case Corner::U: return u_;
    case Corner::W: return w_;
    case Corner::Sum: return sum_;
  }
  // Reached only by a value outside the four enumerators.
  return origin_;
}

void CompositionDiagram::draw_shaft(Corner c, float colour) const {
  const Point tip = corner(c);
  sim::draw_line(origin_.x, origin_.y, tip.x, tip.y, colour);
}

void CompositionDiagram::draw_side(Corner from, Corner to, float colour, uint16_t style) const {
  const Point a = corner(from), b = corner(to);
  sim::draw_line(a.x, a.y, b.x, b.y, colour, sim::Shape::Line, style);
}

void draw_arrow_diagram(const ArrowDiagram& d) {
  using enum CompositionDiagram::Corner;
  const auto diagram = CompositionDiagram::upward(d.origin, d.ux, d.uy, d.wx, d.wy);
  tk::vector_arrow(d.origin.x, d.origin.y, d.ux, d.uy, d.u_colour);
  tk::vector_arrow(d.origin.x, d.origin.y, d.wx, d.wy, d.w_colour);
  diagram.draw_side(U, Sum, d.side_colour, d.side_style);
  diagram.draw_side(W, Sum, d.side_colour, d.side_style);
  tk::vector_arrow(d.origin.x, d.origin.y, d.ux + d.wx, d.uy + d.wy, d.sum_colour);
}

void screen_arrow(Point from, float vx, float vy, float colour) {
  sim::draw_line(from.x, from.y, from.x + vx, from.y + vy, colour);
  // The head takes its vertical component upward, hence the sign change.
  tk::vector_head(from.x + vx, from.y + vy, vx, -vy, colour);
}

}  // namespace frames
