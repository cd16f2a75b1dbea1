// The physics of VAPRO's four-stroke engines: the crank and piston of the
// vertical cylinder and the pressure of the gas in each stroke.
// Single precision throughout.
#pragma once
#include "runtime/sim.h"

namespace thermal::vapro::four_stroke {

// The crank at angle `a` (0 at top dead centre): crank pin (xm, ym) about
// (200,300) and the piston pin yp, the bottom of the piston.
struct Crank {
  float xm, ym, yp;
};
Crank crank(float a);
// The swept volume in mL above the piston; the cylinder holds 30 mL more.
inline float swept_volume(float yp) { return 2 * yp - 320; }

enum class Stroke { Admission, Compression, Injection, Expansion, Exhaust };

// The pressure in atm of the gas at swept volume `volume` in a stroke; the
// expansion starts from `expansion_peak` atm at no swept volume (50 in the
// petrol engine, 20 in the diesel).
float pressure(Stroke stroke, float volume, float expansion_peak);

}  // namespace thermal::vapro::four_stroke
