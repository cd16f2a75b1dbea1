// Marks of the simulation drawings: velocity and force vectors, fixed
// arrows, dotted trajectories, letters drawn with pen paths and small discs.
// Vertical components are given upward and drawn at 0.75 of their length.
#pragma once
#include <string_view>

#include "runtime/sim.h"

namespace tk {

using sim::kTextColour;

// The head of an arrow: its ends `across` pixels to either side and `up_down`
// up or down of a base 4 units back along the vector.
struct HeadShape {
  float across = 4, up_down = 3;
};
constexpr HeadShape kFullHead{4, 3};
constexpr HeadShape kNarrowHead{2, 1.5f};

// A vector from (x0, y0) with components (vx, vy), vy upward: the shaft to
// (x0 + vx, y0 − 0.75·vy) and two head strokes. A null vector, or one too
// short to have a direction, draws nothing.
// Erase by drawing it again with the same values in colour 0.
void vector_arrow(float x0, float y0, float vx, float vy, float colour, HeadShape head = kFullHead);
// The head alone at a tip the caller placed (components upward).
void vector_head(float tip_x, float tip_y, float vx, float vy, float colour, HeadShape head = kFullHead);
// A vector with screen components (y downward, no vertical scale).
void vector_arrow_screen(float x0, float y0, float vx, float vy, float colour);

// The direction of (vx, vy) as the arrows use it, with the constants 1.57
// and 3.14.
float arrow_direction(float vx, float vy);

// An arrow of a still figure: the shaft to the tip, then two strokes from the
// tip to the given points.
void fixed_arrow(float x1, float y1, float tip_x, float tip_y, float end1_x, float end1_y, float end2_x, float end2_y,
                 float colour = kTextColour);

// A point left at an earlier position of a moving body.
inline void trace_dot(float x, float y, float colour = kTextColour) { sim::plot_point(x, y, colour); }

// A letter or symbol: a point at the start (which places the pen), then the
// pen path from there.
void stroke_label(float x, float y, std::string_view path);

// A small circle for a body or a point; a filled one is filled from its
// centre with its own colour as the border. Erase draws it in colour 0.
void symbol_disc(float x, float y, float radius, float colour, bool filled);
inline void erase_symbol_disc(float x, float y, float radius, bool filled) { symbol_disc(x, y, radius, 0, filled); }

}  // namespace tk
