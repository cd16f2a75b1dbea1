/*
 * Computes the steam engine's boiler pressure, heat and work per cycle, and piston motion. Both
 * cycles share one heat calculation and differ in the steam admitted and the work done.
 */
#include "thermal/vapro_steam.h"

namespace thermal::vapro::steam {

float vapour_pressure(float celsius) {
  const float t = celsius + 273;
  const float ln_p = 40.12f - 6428 / t - 3.868f * sim::log(t);
  // Cut down to hundredths: 100 °C gives 0.982, returned as 0.98.
  return sim::floor(100 * sim::exp(ln_p)) / 100;
}

// Rounded, not cut: 1.39 is stored a little below.
int hundredths(float pressure) { return sim::to_int(100 * pressure); }

// The exponent is about 1/1.4, inverting the adiabatic law; adding 1 keeps the final pressure
// above p2. For p2/p1 = 0.1, 19.3 becomes 20 percent.
float lowest_admission(float p1, float p2) { return sim::floor(100 * sim::pow(p2 / p1, 0.714f)) + 1; }

namespace {

// Warming the water from the condenser's temperature to the boiler's, then
// vaporising it, for `volume` m³ of steam admitted at the boiler's pressure.
CycleEnergy with_heat(const Sources& s, float volume, float work) {
  // Ideal gas law in kelvin; 8320 instead of 8.32 turns grams into kilograms.
  const float mass = 100000 * s.p1 / (8320 * s.t1) * volume * 18;
  const float heat = (s.t1 - s.t2) * mass * 4180 + (3340 - 2.93f * s.t1) * mass * 1000;
  return {heat, work};
}

}  // namespace

CycleEnergy full_admission_cycle(const Sources& s) {
  return with_heat(s, kFullVolume, (100000 * s.p1 - 100000 * s.p2) * kFullVolume);
}

CycleEnergy expansion_cycle(const Sources& s, float admission) {
  const float v0 = kFullVolume, va = admission * kFullVolume / 100;
  const float p1 = 100000 * s.p1, p2 = 100000 * s.p2;
  // Admission work less back-pressure work, plus the adiabatic integral, where 2.5 is 1/(1.4 - 1).
  // Admission must exceed zero; at 100 the integral vanishes, leaving the full-admission work.
  const float work = p1 * va - p2 * v0 - 2.5f * p1 * sim::pow(va, 1.4f) * (sim::pow(v0, -0.4f) - sim::pow(va, -0.4f));
  return with_heat(s, va, work);
}

Crank crank(float a) {
  const float xm = 440 + 50 * sim::cos(a), ym = 40 - 37.5f * sim::sin(a);
  const float s = 50 * sim::sin(a);
  return {xm, ym, xm - sim::sqrt(120 * 120 + s * s)};
}

float expansion_pressure(float p1, float admission, float xp) {
  return p1 * sim::pow(0.0205f * admission / volume_litres(xp), 1.4f);
}

float cutoff_angle(float admission) {
  // Admission 20 puts the cutoff at x = 288; the angle steps down until the piston passes it or
  // another step would go below zero.
  const float xc = 1.025f * admission + 267.5f;
  float a = kFirstAngle;
  while (a - kAngleStep >= 0 && crank(a).xp <= xc) a -= kAngleStep;
  return a;
}

}  // namespace thermal::vapro::steam
