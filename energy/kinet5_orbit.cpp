#include "energy/kinet5_orbit.h"

#include "toolkit/animation.h"

namespace energy::kinet5 {

Orbit orbit_for(float vo) {
  Orbit o;
  o.vo = vo;
  o.energy = vo * vo / 2.0f - kGM / kStartDistance;
  o.areal = sim::sin(1.57f) * kStartDistance * vo;
  o.p = o.areal * o.areal / kGM;
  o.e = sim::sqrt(2.0f * (o.areal * o.areal) * o.energy / (kGM * kGM) + 1.0f);
  // The start is an apsis: the apogee below the circular speed, the perigee
  // above it. Taking the orientation from that side rather than from the
  // cosine term keeps float noise from turning the orbit.
  o.phi0 = vo * vo - kGM / kStartDistance < 0 ? 0.0f : 3.14f;
  o.ra = o.p / (1.0f - o.e);
  o.rp = o.p / (1.0f + o.e);
  const float a = (o.ra + o.rp) / 2.0f;
  const float seconds = sim::sqrt(sim::pow(a, 3.0f)) * 3.14e-7f;  // Kepler's third law
  o.hours = seconds / 3600.0f;
  return o;
}

float distance_at(const Orbit& o, float theta) { return o.p / (1.0f - o.e * sim::cos(theta + o.phi0)); }

float speed_at(const Orbit& o, float r) { return sim::sqrt(2.0f / r - 2.0f / (o.ra + o.rp)) * 2e7f; }

float screen_x(float r, float theta) { return 300.0f + 5e-6f * r * sim::cos(theta); }
float screen_y(float r, float theta) { return 150.0f - 3.75e-6f * r * sim::sin(theta); }

void set_start_step(OrbitSteps& s) {
  s.theta[0] = 0;
  s.r[0] = kStartDistance;
  s.x[0] = 400;
  s.y[0] = 150;
}

void fill_steps(const Orbit& o, OrbitSteps& s) {
  const float last = o.steps();
  for (float i = 1; i <= last; i += 1) {
    const float r_before = s.r[i - 1];
    s.theta[i] = s.theta[i - 1] + kStepSeconds * o.areal / (r_before * r_before);
    s.r[i] = distance_at(o, s.theta[i]);
    s.x[i] = screen_x(s.r[i], s.theta[i]);
    s.y[i] = screen_y(s.r[i], s.theta[i]);
  }
}

float whole_megajoules(float mj) { return sim::floor(tk::round_to(mj, 2)); }

}  // namespace energy::kinet5
