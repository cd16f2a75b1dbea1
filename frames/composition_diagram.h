// The parallelogram picture of a velocity that is the sum of two others,
// shared by the programs of this series.
//
// From one origin the diagram has three vectors, the first component U, the
// second component W and their sum U + W, each a shaft from the origin to its
// tip, and two dashed sides that close the parallelogram: from the tip of U
// to the tip of the sum and from the tip of W to the tip of the sum.
//
// The programs of the series give their components in two ways, and the
// diagram keeps both apart so that no vertical length is scaled twice:
// - upward(): components across and up, in the pixels of the drawing; the
//   diagram draws vertical lengths at 0.75 (the tip of V is at
//   (x0 + Vx, y0 − 0.75·Vy)), as VectorArrow does;
// - the constructor: screen components, across and down, already at the
//   scale the program draws them (no further factor).
//
// Each program picks its own colours, line style, the order of the parts and
// of the two ends of each side (a line style starts at the first point), and
// its own heads (VectorArrow, a head alone, or fixed strokes): the diagram
// gives the corners, draws shafts and sides, and draws a whole diagram in the
// VectorArrow form. Erasing is the program's: draw the same parts again in
// colour 0, or wipe the diagram's rectangle.
#pragma once
#include <cstdint>

#include "frames/point.h"
#include "runtime/sim.h"

namespace frames {

class CompositionDiagram {
 public:
  enum class Corner { Origin, U, W, Sum };

  // Screen components (y downward), already scaled.
  CompositionDiagram(Point origin, Point u, Point w);
  // Components across and up; vertical lengths drawn at 0.75.
  static CompositionDiagram upward(Point origin, float ux, float uy, float wx, float wy);

  Point corner(Corner c) const;
  // The shaft from the origin to the tip `c` (U, W or Sum).
  void draw_shaft(Corner c, float colour) const;
  // A side from one corner to another, in a line style that starts at `from`.
  void draw_side(Corner from, Corner to, float colour, uint16_t style) const;

 private:
  Point origin_, u_, w_, sum_;  // corners in screen pixels
};

// The diagram drawn whole with VectorArrow for upward components, in this
// order: U, W, the side from the tip of U to the tip of the sum, the side from
// the tip of W to the tip of the sum, then the sum.
struct ArrowDiagram {
  Point origin;
  float ux, uy, wx, wy;
  float u_colour, w_colour, sum_colour;
  float side_colour = sim::kTextColour;
  uint16_t side_style = 0xCCCC;
};
void draw_arrow_diagram(const ArrowDiagram& d);

// An arrow with screen components (y downward), already scaled: the shaft
// from `from` and the VectorArrow head at its tip (not the head of
// tk::vector_arrow_screen).
void screen_arrow(Point from, float vx, float vy, float colour);

}  // namespace frames
