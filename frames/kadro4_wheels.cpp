/*
 * Tabulates the spoke ends of two rolling wheels for each whole x, then draws and derives
 * velocities from that table, so it has to be filled first.
 */
#include "frames/kadro4_wheels.h"

namespace frames::kadro4 {

void fill_spoke_table(SpokeTable& t) {
  constexpr float kBigPhases[] = {0, 0.785f, 1.57f, 2.356f};
  constexpr float kSmallPhases[] = {3.14f, 3.927f, 4.712f, 5.498f};
  for (float x = 0; x <= kLastX; x += 1) {
    const float a = x / 45, b = x / 20;
    for (int k = 0; k < 4; ++k) {
      t.x[k][x] = 44 * sim::cos(a + kBigPhases[k]) + x;
      t.y[k][x] = 33 * sim::sin(a + kBigPhases[k]) + 150;
      t.x[k + 4][x] = 19 * sim::cos(b + kSmallPhases[k]) + x + 100;
      t.y[k + 4][x] = 14.25f * sim::sin(b + kSmallPhases[k]) + 168;
    }
  }
}

void draw_spokes(const SpokeTable& t, float x, float colour) {
  for (int k = 0; k < 4; ++k) {
    const Point e = spoke_end(t, k, x);
    // The far end is the reflection through the hub (x, 150): at x = 0, the end (44, 150) gives
    // (-44, 150).
    sim::draw_line(e.x, e.y, 2 * x - e.x, 300 - e.y, colour);
  }
  for (int k = 4; k < 8; ++k) {
    const Point e = spoke_end(t, k, x);
    sim::draw_line(e.x, e.y, 2 * x + 200 - e.x, 336 - e.y, colour);
  }
}

PointVelocity big_wheel_velocity(const SpokeTable& t, float x) {
  const Point p = p1(t, x);
  const float c = (p.x - x) / 44, s = (p.y - 150) / 33;
  return {-60 * s, 45 * c};
}

PointVelocity small_wheel_velocity(const SpokeTable& t, float x) {
  const Point p = p5(t, x);
  // 0.07017544 is 1/14.25 and 11.78947 is 168/14.25, so s equals (p.y - 168) / 14.25.
  const float c = (p.x - x - 100) / 19, s = p.y * 0.07017544f - 11.78947f;
  return {-60 * s, 45 * c};
}

}  // namespace frames::kadro4
