#include "energy/kinet2_model.h"

namespace energy::kinet2 {

float radians(float degrees) { return degrees * 3.14f / 180; }

float bob_x(float length, float theta) { return kPivotX + 50 * length * sim::sin(theta); }
float bob_y(float length, float theta) { return kPivotY + 37.5f * length * sim::cos(theta); }

float period(float length, float theta_m) { return (0.1254375f * (theta_m * theta_m) + 2.007f) * sim::sqrt(length); }

void fill_pendulum_table(PendulumTable& table, float length, float theta_m, float period) {
  // 0.251 rad of phase per frame: 25·T frames make one period.
  float i = 0;
  for (; i <= 25 * period; i += 1) {
    table.angle[i] = -theta_m * sim::cos(0.251f * i / period);
    table.x[i] = bob_x(length, table.angle[i]);
    table.y[i] = bob_y(length, table.angle[i]);
  }
  table.last = i - 1;
}

SwingValues swing_values(float length, float theta_m, float period, float frame, float theta) {
  SwingValues s{};
  s.ep = 4.9f * length * (1 - sim::cos(theta));
  const float epm = 4.9f * length * (1 - sim::cos(theta_m));
  s.ec = epm - s.ep;
  // Ec never comes out below 0 for a reachable setting; the guard keeps the
  // square root safe whatever the rounding.
  const float four_ec = 4 * s.ec < 0 ? 0.0f : 4 * s.ec;
  s.v = sim::sqrt(four_ec) * sim::sign(sim::sin(0.251f * frame / period));
  s.tension = 0.5f * (9.8f * sim::cos(theta) + s.v * s.v / length);
  return s;
}

}  // namespace energy::kinet2
