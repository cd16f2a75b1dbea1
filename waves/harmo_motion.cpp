/*
 * Looks up a phase by index, fills a run's position, velocity and acceleration samples from one
 * angle per instant, and turns a stored sample back into physical values. fill_motion must come
 * before pause_values, which divides by the period stored there.
 */
#include "waves/harmo_motion.h"

namespace waves::harmo {
namespace {

// Indexed by n + 7.
constexpr Phase kPhases[] = {
    {-2.618f, "-5.π/6", " φ = -5.π/6 rad  "},  {-2.356f, "-3.π/4", " φ = -3.π/4 rad  "},
    {-2.094f, "-2.π/3", " φ = -2.π/3 rad  "},  {-1.57f, "- π/2", " φ = - π/2 rad  "},
    {-1.047f, "- π/3", " φ = - π/3 rad  "},    {-0.785f, "- π/4", " φ = - π/4 rad  "},
    {-0.523f, "- π/6", " φ = - π/6 rad  "},    {0, "", "  φ = 0 rad   "},
    {0.5233334f, "+π/6", " φ = π/6 rad  "},    {0.785f, "+π/4", " φ = π/4 rad  "},
    {1.046667f, "+π/3", " φ = π/3 rad  "},     {1.57f, "+π/2", " φ = π/2 rad  "},
    {2.093333f, "+2.π/3", " φ = 2.π/3 rad  "}, {2.356f, "+3.π/4", " φ = 3.π/4 rad  "},
    {2.62f, "+5.π/6", " φ = 5.π/6 rad  "},     {3.14f, "+π", "  φ = π rad   "},
};

int16_t sample(float value) { return static_cast<int16_t>(sim::to_int(sim::nearest(value))); }

}  // namespace

const Phase& phase(float n) {
  // Shifts −7 to 8 onto entries 0 to 15, checked before the table is read.
  const int i = sim::to_int(n - kLowestPhase);
  if (i < 0 || i >= static_cast<int>(std::size(kPhases))) sim::fail("Phase hors limites");
  return kPhases[i];
}

void fill_motion(Motion& m, float xm, float period, float phi) {
  m.xm = xm;
  m.period = period;
  for (float i = 0; i <= kLastSample; i += 1) {
    const float t = 0.05f * i;
    const float angle = 6.28f * t / period + phi;
    m.x[i] = sample(xm * sim::cos(angle));
    m.v[i] = sample(-50 * sim::sin(angle));
    m.a[i] = sample(-50 * sim::cos(angle));
  }
}

PauseValues pause_values(const Motion& m, float i) {
  const float v = m.v[i], a = m.a[i], x = m.x[i];
  // Velocity undoes the 50-pixel scale: with Xm = 60 and T = 10, a stored −50 gives −37.68 cm/s.
  // Acceleration is computed from x; m.a serves only for the sign test, where a zero counts as not
  // decelerated.
  return {i / 20, v / (50 * m.period) * m.xm * 6.28f, -x / (m.period * m.period) * 39.43f, v * a < 0};
}

}  // namespace waves::harmo
