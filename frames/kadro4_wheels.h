// KADRO4's tractor: a big rear wheel (radius 45) and a small front wheel
// (radius 20) rolling without slipping, the vehicle at a whole pixel x. The
// spokes' ends are tabulated for every x so that a frame only reads them;
// vertical lengths are drawn at 0.75 (33 and 14.25 pixels).
#pragma once
#include <array>

#include "frames/point.h"
#include "runtime/sim.h"

namespace frames::kadro4 {

constexpr float kLastX = 640;

// Ends of the four big spokes (k = 0 to 3, turning x/45) and of the four
// small ones (k = 4 to 7, turning x/20); k = 0 is the marked point P1 of the
// big wheel, k = 4 the marked point P5 of the small one.
struct SpokeTable {
  std::array<sim::Table<float>, 8> x{sim::Table<float>(700), sim::Table<float>(700), sim::Table<float>(700),
                                     sim::Table<float>(700), sim::Table<float>(700), sim::Table<float>(700),
                                     sim::Table<float>(700), sim::Table<float>(700)};
  std::array<sim::Table<float>, 8> y = x;
};
void fill_spoke_table(SpokeTable& t);

inline Point spoke_end(const SpokeTable& t, int k, float x) { return {t.x[k][x], t.y[k][x]}; }
inline Point p1(const SpokeTable& t, float x) { return spoke_end(t, 0, x); }
inline Point p5(const SpokeTable& t, float x) { return spoke_end(t, 4, x); }

// The eight spokes (diameters) of the vehicle at x.
void draw_spokes(const SpokeTable& t, float x, float colour);

// The velocity of a marked point relative to the vehicle, in screen pixels
// (y downward), for the vehicle's 60 pixels to the right: tangent to the
// wheel, of the same length.
struct PointVelocity {
  float vx, vy;
};
PointVelocity big_wheel_velocity(const SpokeTable& t, float x);
PointVelocity small_wheel_velocity(const SpokeTable& t, float x);

}  // namespace frames::kadro4
