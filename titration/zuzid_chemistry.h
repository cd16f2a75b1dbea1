// ZUZID's chemistry: 10 mL of a strong or weak acid titrated by a strong
// base. The pH of a mixture is found by a scan of pH values that keeps the
// one with the smallest charge-balance residual; pH values are -ln(h)/2.3.
#pragma once
#include <functional>

namespace titration {

constexpr float kWaterProduct = 1e-14f;  // Kw
constexpr float kAcidVolume = 10;        // mL

// One curve's acid and base: concentrations in mol/L, and for a weak acid
// its pKa and Ka.
struct Titration {
  bool weak = false;
  float ca = 0, cb = 0, pka = 0, ka = 0;
};
Titration strong_titration(float ca, float cb);
Titration weak_titration(float ca, float cb, float pka);

// The base volume of the equivalence, 10 Ca / Cb mL, from the concentrations
// as typed (whole ten-thousandths of mol/L), so that an exact volume such as
// 2 mL is exactly 2; and the same truncated to hundredths of mL, as the table
// shows it.
float equivalence_volume(const Titration& t);
float truncated_equivalence_volume(const Titration& t);

// The pH of a concentration of H3O+, with the factor 1/2.3.
float ph_of(float h);

// The scan: pH values x from `start` in steps of 0.05 up to `end`, each as
// h = 10^-x; gives the h whose residual is the smallest in size (the first
// one found when two are equal), 2 when none is below 10.
float ph_scan(const std::function<float(float)>& residual, float start, float end);

// The pH before any base.
float initial_ph(const Titration& t);
// The pH after `vb` mL of base.
float mixture_ph(const Titration& t, float vb, float scan_end);
// The scan ends of a step of the titration: 14 for a strong acid, 13 for a
// weak one.
float titration_scan_end(const Titration& t);

}  // namespace titration
