/*
 * Computes the stick's motion directly from t, with no state carried between frames. Positions
 * have y downward, while the velocities meant for arrows have vy upward. The speeds in m/s come
 * from differentiating the positions, not from the rounded arrow components.
 */
#include "frames/kadro6_stick.h"

#include "runtime/sim.h"

namespace frames::kadro6 {
namespace {

Point end(Point centre, float angle, float side) {
  return {centre.x + side * 40 * sim::cos(angle), centre.y - side * 30 * sim::sin(angle)};
}

// The length of a velocity given in pixels a second, 20 px per m across and
// 15 up, in m/s.
float speed(float across, float up) {
  const float x = across / 20, y = up / 15;
  return sim::sqrt(x * x + y * y);
}

}  // namespace

// The top of the parabola is at t = 295/150, about 1.97, where y is about 50.
Point Stick::i(float t) { return {69.5f * t + 25, 340 - 295 * t + 75 * t * t}; }
Point Stick::m(float t) const { return end(i(t), w * t, 1); }
Point Stick::n(float t) const { return end(i(t), w * t, -1); }
Point Stick::m_seen_from_i(float t) const { return end(kIFixed, w * t, 1); }
Point Stick::n_seen_from_i(float t) const { return end(kIFixed, w * t, -1); }

Velocity Stick::i_relative_to_ground(float t) { return {18, 73 - 37.5f * t}; }
Velocity Stick::m_relative_to_i(float t) const { return {-10 * w * sim::sin(w * t), 7.5f * w * sim::cos(w * t)}; }
Velocity Stick::m_relative_to_ground(float t) const {
  return {18 - 10 * w * sim::sin(w * t), 73 - 37.5f * t + 7.5f * w * sim::cos(w * t)};
}

float Stick::speed_of_i(float t) { return speed(69.5f, 150 * t - 295); }
// M is 2 m from I, so w = -8 gives 16 m/s.
float Stick::speed_of_m_relative_to_i() const { return 2 * sim::abs(w); }
float Stick::speed_of_m(float t) const {
  // Derivative of m(t) in pixels a second; its y part is downward, but squaring drops the sign.
  return speed(69.5f - 40 * w * sim::sin(w * t), 150 * t - 30 * w * sim::cos(w * t) - 295);
}

}  // namespace frames::kadro6
