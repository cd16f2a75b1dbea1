#include "frames/kadro5_stick.h"

#include "runtime/sim.h"

namespace frames::kadro5 {
namespace {

// The end of the stick at the angle phi from its centre (the other end has
// side −1).
Point end(Point centre, float phi, float side) {
  return {centre.x + side * 50 * sim::cos(phi), centre.y - side * 37.5f * sim::sin(phi)};
}

}  // namespace

Point Stick::m(float x) const { return end({x, 100}, angle(x), 1); }
Point Stick::n(float x) const { return end({x, 100}, angle(x), -1); }
Point Stick::m_seen_from_i(float x) const { return end(kIFixed, angle(x), 1); }
Point Stick::n_seen_from_i(float x) const { return end(kIFixed, angle(x), -1); }

Velocity Stick::m_relative_to_i(float x) const {
  const float phi = angle(x);
  return {2500 * a * sim::cos(phi + 1.57f), 1875 * a * sim::sin(phi + 1.57f)};
}

float Stick::speed_of_m(float x) const {
  const float phi = angle(x);
  const float across = 0.5f * w * sim::sin(phi) - 0.25f, up = 0.5f * w * sim::cos(phi);
  return sim::sqrt(across * across + up * up);
}

Point circle_of_m(float theta) { return end(kIFixed, theta, 1); }

}  // namespace frames::kadro5
