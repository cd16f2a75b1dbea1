/*
 * Turns radii and angles into screen points for both views. Sines are subtracted because screen y
 * grows downward, and velocity_arrow starts from top_point so that the arrow sits on the drawn
 * point.
 */
#include "solid/virex_geometry.h"

#include "runtime/sim.h"
#include "toolkit/marks.h"

namespace solid::virex {

Point rim(float angle) { return {kAxisX + 100 * sim::cos(angle), kTop.y - 30 * sim::sin(angle)}; }

// Radius 100 gives 280 - 150 = 130, the height of kTop.
float circle_height(float radius) { return kApex.y - 1.5f * radius; }

Point side_point(float radius, float y, float angle) {
  return {kAxisX + radius * sim::cos(angle), y - 0.3f * radius * sim::sin(angle)};
}

Point top_point(float radius, float angle) {
  return {kTopViewAxis.x + radius * sim::cos(angle), kTopViewAxis.y - 0.75f * radius * sim::sin(angle)};
}

float frame_angle(float w, float k) { return -4 + 0.2f * w * k; }

// The left side is half of frame_angle, so the last angle is about 4000 rad.
bool frame_runs(float w, float k) { return -2 + 0.1f * w * k <= 2000; }

// Screen components (y downward), the base 4/(w·R) of the vector back with
// its vertical part scaled by 0.75 once more.
VelocityArrow velocity_arrow(float radius, float angle, float w) {
  const Point origin = top_point(radius, angle);
  // A quarter turn ahead of the radius is the tangent: at angle 0 the arrow points straight up.
  const float vx = w * radius * sim::cos(angle + 1.57f);
  const float vy = -0.75f * w * radius * sim::sin(angle + 1.57f);
  const Point tip{origin.x + 0.5f * vx, origin.y + 0.5f * vy};
  // Dividing by the speed keeps the head the same size for all speeds; w and radius must not be
  // zero.
  const float k = 4 / (w * radius);
  const Point base{tip.x - k * vx, tip.y - 0.75f * k * vy};
  const float a = tk::arrow_direction(vx, vy);
  return {origin,
          tip,
          {base.x + 4 * sim::cos(a - 1.57f), base.y + 3 * sim::sin(a - 1.57f)},
          {base.x + 4 * sim::cos(a + 1.57f), base.y + 3 * sim::sin(a + 1.57f)}};
}

}  // namespace solid::virex
