// HARMO's oscillator x = Xm cos(2π t / T + φ): the choice of the phase, the
// three sample tables of a 20-second run and the values shown in a pause.
#pragma once
#include <cstdint>
#include <string_view>

#include "runtime/sim.h"

namespace waves::harmo {

// The starting phase named by the chooser's index n (−7 to 8): its value in
// radians, its label in the time equation and the chooser's line.
struct Phase {
  float phi;
  std::string_view label;
  std::string_view line;
};
constexpr float kLowestPhase = -7, kHighestPhase = 8;
const Phase& phase(float n);

// Samples i = 0 to 400 at t = 0.05·i s: the position in cm (1 pixel per cm)
// and the velocity and acceleration scaled to 50 pixels, whatever Xm and T.
constexpr float kLastSample = 400;
struct Motion {
  float xm = 0, period = 0;
  sim::Table<int16_t> x{450}, v{450}, a{450};
};
void fill_motion(Motion& motion, float xm, float period, float phi);

// What a pause at sample i reads: t in s, v in cm/s, a in cm/s², and whether
// the motion is decelerated (velocity and acceleration of opposite signs).
struct PauseValues {
  float t, v, a;
  bool decelerated;
};
PauseValues pause_values(const Motion& motion, float i);

}  // namespace waves::harmo
