#include "energy/kinet4_model.h"

namespace energy::kinet4 {
namespace {

// A float that accumulates many small increments without losing them to
// rounding (compensated summation): over 25,000 internal steps plain float
// sums would drift by a fraction of a µJ.
struct Accumulator {
  float value = 0, carry = 0;
  void add(float delta) {
    const float corrected = delta - carry;
    const float sum = value + corrected;
    carry = (sum - value) - corrected;
    value = sum;
  }
};

struct Pucks {
  Accumulator x1, y1, x2, y2, vx1, vy1, vx2, vy2;
  float fx = 0, fy = 0;

  // The force of puck 1 on puck 2 at the current positions.
  void update_force() {
    const float dx = x2.value - x1.value;
    const float dy = y2.value - y1.value;
    const float d2 = dx * dx + dy * dy;
    const float d = sim::sqrt(d2);
    const float f = sim::div(kForceConstant, d2);
    fx = f * dx / d;
    fy = f * dy / d;
  }
  void kick(float dt, float m2) {
    vx1.add(-dt * fx / kMass1);
    vy1.add(-dt * fy / kMass1);
    vx2.add(dt * fx / m2);
    vy2.add(dt * fy / m2);
  }
  void drift(float dt) {
    x1.add(dt * vx1.value);
    y1.add(dt * vy1.value);
    x2.add(dt * vx2.value);
    y2.add(dt * vy2.value);
  }
  void store(PuckTable& t, int i) const {
    t.x1[i] = x1.value, t.y1[i] = y1.value, t.x2[i] = x2.value, t.y2[i] = y2.value;
    t.vx1[i] = vx1.value, t.vy1[i] = vy1.value, t.vx2[i] = vx2.value, t.vy2[i] = vy2.value;
    t.fx[i] = fx, t.fy[i] = fy;
  }
};

}  // namespace

void fill_puck_table(PuckTable& table, float m2, float h) {
  Pucks p;
  p.x1.value = 0.008f;
  p.y1.value = 0.5f - h;
  p.x2.value = 0.7f;
  p.y2.value = 0.5f;
  p.vx1.value = 0.2f;
  p.update_force();
  p.store(table, 0);
  // Velocity Verlet (half kick, drift, half kick): it keeps the energy of a
  // conservative system where explicit Euler gains it.
  const float dt = kStep / static_cast<float>(kSubsteps);
  for (int i = 1; i <= kLastStep; ++i) {
    for (int s = 0; s < kSubsteps; ++s) {
      p.kick(0.5f * dt, m2);
      p.drift(dt);
      p.update_force();
      p.kick(0.5f * dt, m2);
    }
    p.store(table, i);
  }
}

PauseValues pause_values(const PuckTable& t, float m2, float i) {
  PauseValues v{};
  const float dx = t.x2[i] - t.x1[i];
  const float dy = t.y2[i] - t.y1[i];
  v.d = sim::sqrt(dx * dx + dy * dy);
  v.v1 = sim::sqrt(t.vx1[i] * t.vx1[i] + t.vy1[i] * t.vy1[i]);
  v.v2 = sim::sqrt(t.vx2[i] * t.vx2[i] + t.vy2[i] * t.vy2[i]);
  v.ec1 = 0.5f * kMass1 * v.v1 * v.v1;
  v.ec2 = 0.5f * m2 * v.v2 * v.v2;
  v.ep = sim::div(kForceConstant, v.d);
  v.em = v.ec1 + v.ec2 + v.ep;
  v.f = sim::div(kForceConstant, v.d * v.d);
  return v;
}

}  // namespace energy::kinet4
