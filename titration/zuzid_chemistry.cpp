/*
 * Turns a titration's concentrations into pH values and equivalence volumes. For a mixture, both
 * concentrations are first diluted to the total volume, then a charge-balance residual goes to
 * ph_scan, and ph_of converts the h it keeps. A strong acid before any base needs no scan: its h
 * is ca itself. Nothing is kept between calls.
 */
#include "titration/zuzid_chemistry.h"

#include <cmath>

#include "runtime/sim.h"

namespace titration {
namespace {

// A concentration's digits: the entry gives the float nearest to a whole
// number of ten-thousandths of mol/L, which rounding gives back.
int ten_thousandths(float concentration) { return static_cast<int>(std::lround(concentration * 10000)); }

float power_of_ten_minus(float x) { return sim::exp(-x * sim::log(10)); }

// Concentrations of acid and base once `vb` mL of base are in the beaker.
struct Mixture {
  float ca, cb;
};
Mixture mixture(const Titration& t, float vb) {
  return {kAcidVolume * t.ca / (vb + kAcidVolume), t.cb * vb / (vb + kAcidVolume)};
}

}  // namespace

Titration strong_titration(float ca, float cb) { return {false, ca, cb, 0, 0}; }

Titration weak_titration(float ca, float cb, float pka) { return {true, ca, cb, pka, power_of_ten_minus(pka)}; }

float equivalence_volume(const Titration& t) {
  return kAcidVolume * static_cast<float>(ten_thousandths(t.ca)) / static_cast<float>(ten_thousandths(t.cb));
}

float truncated_equivalence_volume(const Titration& t) {
  // Whole-number division drops the rest by itself: 0.01 and 0.03 mol/L give 100000 / 300 = 333,
  // then 3.33. The base concentration must round to at least one ten-thousandth, or the divisor is
  // 0.
  const int hundredths = 100 * static_cast<int>(kAcidVolume) * ten_thousandths(t.ca) / ten_thousandths(t.cb);
  return static_cast<float>(hundredths) / 100;
}

// Powers of ten here use ln 10 while this uses 2.3, so h = 10^-7 reads as about 7.008.
float ph_of(float h) { return -sim::log(h) * 0.4347826f; }

float ph_scan(const std::function<float(float)>& residual, float start, float end) {
  float best = 10, h_best = 2;
  for (float x = start; x <= end; x += 0.05f) {
    const float h = power_of_ten_minus(x);
    const float r = sim::abs(residual(h));
    if (r < best) {
      best = r;
      h_best = h;
    }
  }
  return h_best;
}

float initial_ph(const Titration& t) {
  if (!t.weak) return ph_of(t.ca);
  return ph_of(ph_scan([&t](float h) { return h - kWaterProduct / h - t.ka / (h + t.ka) * t.ca; }, 1, 13));
}

float mixture_ph(const Titration& t, float vb, float scan_end) {
  const Mixture m = mixture(t, vb);
  if (!t.weak) return ph_of(ph_scan([&m](float h) { return h - kWaterProduct / h - m.ca + m.cb; }, 0.1f, scan_end));
  return ph_of(
      ph_scan([&](float h) { return h - t.ka / (h + t.ka) * m.ca - kWaterProduct / h + m.cb; }, 0.1f, scan_end));
}

float titration_scan_end(const Titration& t) { return t.weak ? 13 : 14; }

}  // namespace titration
