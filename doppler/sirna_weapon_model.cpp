#include "doppler/sirna_weapon_model.h"

namespace doppler::weapon {
namespace {

// Vp − Vc or Vp + Vc: the speed at which the projectiles gain on the target.
long closing_speed(const Setting& s) {
  return s.approaches ? s.projectile_speed + s.target_speed : s.projectile_speed - s.target_speed;
}
// The first impact's distance in hundredths of a metre: 100 m or 500 m.
long first_distance_hundredths(const Setting& s) { return s.approaches ? 50000 : 10000; }
// Vp·T in hundredths of a metre.
long spacing_hundredths(const Setting& s) { return static_cast<long>(s.projectile_speed) * s.period_hundredths; }
// Impact i at (first distance + i·Vp·T) / closing speed, in hundredths of a metre over m/s.
long impact_numerator(const Setting& s, int impact) {
  return first_distance_hundredths(s) + impact * spacing_hundredths(s);
}

// 120 + Vc·t or 520 − Vc·t, in tenths of a pixel: 1200 ± Vc·n.
long target_tenths(const Setting& s, int step) {
  const long moved = static_cast<long>(s.target_speed) * step;
  return s.approaches ? 5200 - moved : 1200 + moved;
}

}  // namespace

float period(const Setting& s) { return static_cast<float>(s.period_hundredths) / 100; }

float projectile_spacing(const Setting& s) { return static_cast<float>(spacing_hundredths(s) / 100); }

float first_impact_shown(const Setting& s) {
  return static_cast<float>(first_distance_hundredths(s) / closing_speed(s)) / 100;
}

float impact_period_shown(const Setting& s) {
  return static_cast<float>(spacing_hundredths(s) / closing_speed(s)) / 100;
}

float target_x(const Setting& s, int step) { return static_cast<float>(target_tenths(s, step)) / 10; }

bool target_has_left(const Setting& s, int step) {
  return s.approaches ? target_tenths(s, step) < 500 : target_tenths(s, step) > 5500;
}

int last_step(const Setting& s) { return 5000 / (s.approaches ? s.target_speed + 1 : s.target_speed); }

float shot_time(const Setting& s, int shot) {
  return static_cast<float>(static_cast<long>(shot) * s.period_hundredths) / 100;
}

// n/10 > k·T, in hundredths of a second.
bool shot_due(const Setting& s, int step, int shot) {
  return 10L * step > static_cast<long>(shot) * s.period_hundredths;
}

bool chart_full(const Setting& s, int next_shot) { return static_cast<long>(next_shot) * s.period_hundredths > 3000; }

int projectiles_fired(const Setting& s, int step) { return 10 * step / s.period_hundredths + 1; }

// 20 + Vp·(n/10 − k·T), from hundredths of a second.
float projectile_x(const Setting& s, int step, int shot) {
  const long flight_hundredths = 10L * step - static_cast<long>(shot) * s.period_hundredths;
  return 20 + static_cast<float>(s.projectile_speed * flight_hundredths) / 100;
}

float impact_time(const Setting& s, int impact) {
  return static_cast<float>(impact_numerator(s, impact)) / static_cast<float>(100 * closing_speed(s));
}

// n/10 > (first distance + i·Vp·T) / closing speed.
bool impact_due(const Setting& s, int step, int impact) {
  return 10L * step * closing_speed(s) > impact_numerator(s, impact);
}

}  // namespace doppler::weapon
