/*
 * Turns a crank angle into pin positions, and the swept volume derived from them into gas
 * pressure.
 */
#include "thermal/vapro_four_stroke.h"

namespace thermal::vapro::four_stroke {

Crank crank(float a) {
  const float s = 0.416f * sim::sin(a);
  return {200 + 50 * sim::sin(a), 300 - 37.5f * sim::cos(a),
          300 - 0.75f * (136 * sim::sqrt(1 - s * s) + 50 * sim::cos(a))};
}

float pressure(Stroke stroke, float volume, float expansion_peak) {
  switch (stroke) {
    // Adiabatic from 1 atm at 180 mL total: no swept volume gives 6^1.4, about 12.3 atm.
    case Stroke::Compression: return sim::pow(180 / (volume + 30), 1.4f);
    case Stroke::Injection: return 11.71f;
    case Stroke::Expansion: return expansion_peak * sim::pow(30 / (volume + 30), 1.4f);
    case Stroke::Admission:
    case Stroke::Exhaust: break;
  }
  return 1;
}

}  // namespace thermal::vapro::four_stroke
