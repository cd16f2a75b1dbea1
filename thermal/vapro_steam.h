// The physics of VAPRO's steam engines: steam pressures from the
// temperatures, the admission, heat, work and efficiency of one cycle, and
// the crank mechanism that drives the piston and the state point on the p-V
// diagram. Single precision throughout.
#pragma once
#include "runtime/sim.h"

namespace thermal::vapro::steam {

// Cylinder volume at the end of the stroke, m³ (2 L swept and 0.05 L of
// clearance).
constexpr float kFullVolume = 0.00205f;

// The steam pressure over water at `celsius`, in atm, rounded down to whole
// hundredths.
float vapour_pressure(float celsius);
// A pressure of whole hundredths as that whole number (1.39 gives 139).
int hundredths(float pressure);

// The lowest admission, in percent of the full volume, from which the
// expansion still ends above the condenser's pressure.
float lowest_admission(float p1, float p2);

// One cycle: heat taken from the boiler and work, in joules. With `admission`
// below 100 % the steam expands adiabatically after the cut-off; the exhaust
// pushes the whole volume out against the condenser's pressure.
struct CycleEnergy {
  float heat, work;
};
struct Sources {
  float t1, t2;  // kelvin
  float p1, p2;  // atm
};
CycleEnergy full_admission_cycle(const Sources& s);
CycleEnergy expansion_cycle(const Sources& s, float admission);

// The crank at angle `a`: crank pin (xm, ym) about (440,40) and the
// crosshead's abscissa xp on y = 40.
struct Crank {
  float xm, ym, xp;
};
Crank crank(float a);
// The p-V diagram: volume in litres at x = 360 + 100 V, pressure in atm at
// y = 270 - 15 p; the crosshead's abscissa as a volume.
inline float diagram_x(float xp) { return 2 * xp - 175; }
inline float diagram_y(float p) { return 270 - 15 * p; }
inline float volume_litres(float xp) { return 0.02f * xp - 5.35f; }
// The pressure of the steam expanding from p1 after a cut-off at `admission`,
// at crosshead abscissa xp.
float expansion_pressure(float p1, float admission, float xp);

// The crank angle steps from 3.14 down by 0.03 a frame; the cut-off falls on
// the first of these angles at which the volume passes the admitted volume.
constexpr float kFirstAngle = 3.14f, kAngleStep = 0.03f;
float cutoff_angle(float admission);

}  // namespace thermal::vapro::steam
