// VURIV's bus wiper: two parallel arms about the pivots O (170,270) and
// (200,270) carry a vertical blade. The arm OC is 50 cm, drawn 200 pixels
// across and 150 up; the blade's ends A and B stand 15 pixels right of C and
// 70 above and below it; M is a point of OC at OM cm from O.
#pragma once
#include <cstdint>

#include "runtime/sim.h"

namespace solid::vuriv {

struct Point {
  float x, y;
};

constexpr Point kPivot{170, 270}, kSecondPivot{200, 270};
constexpr float kArmLength = 50;  // cm
// The bar between the arms' ends, and the blade from the bar's middle.
constexpr float kBarLength = 30, kBladeOffset = 15, kHalfBlade = 70;

// The sweep has a period of 100 steps; the arm swings between 0.5 and 2.3
// rad from the horizontal.
float sweep_phase(float step);
float arm_angle(float step);
// The arm's end C for an arm angle.
Point arm_end(float angle);

// The blade's ends and the point M, from C.
inline Point blade_top(Point c) { return {c.x + kBladeOffset, c.y - kHalfBlade}; }
inline Point blade_bottom(Point c) { return {c.x + kBladeOffset, c.y + kHalfBlade}; }
Point arm_point(Point c, float om);

// The positions of C for the steps of a sweep, rounded to whole pixels:
// entries 0 to 110, filled for steps 0 to 103 (step 102 repeats step 2).
struct WiperTable {
  sim::Table<int16_t> x{110}, y{110};
  Point at(float step) const { return {static_cast<float>(x[step]), static_cast<float>(y[step])}; }
};
void fill_wiper_table(WiperTable& table);

// The velocity of the blade (of A, B and C alike) at a step, in pixels with
// the vertical component upward; M's is OM/50 of it.
Point blade_velocity(float step);

}  // namespace solid::vuriv
