// KINET2's pendulum: the swing computed once for a length and an amplitude,
// and the values shown when the motion is frozen. Mass 0.5 kg, g = 9.8 m/s²;
// 50 pixels per metre across and 37.5 down from the pivot.
#pragma once
#include "runtime/sim.h"

namespace energy::kinet2 {

constexpr float kPivotX = 320, kPivotY = 50;

// Degrees to radians, with 3.14 for pi.
float radians(float degrees);

// Where the bob stands at angle `theta` from the vertical (positive to the
// right) on a pendulum of `length` metres.
float bob_x(float length, float theta);
float bob_y(float length, float theta);
// The bob's lowest point, the level z = 0.
inline float lowest_y(float length) { return 37.5f * length + 50; }

// The period of the swing, in seconds, from length and amplitude (radians).
float period(float length, float theta_m);

// One period of the swing at 25 frames per period second: angle and bob
// position of frames 0 to `last` = floor(25·T); frame 0 is the launch.
struct PendulumTable {
  sim::Table<float> angle{160}, x{160}, y{160};
  float last = 0;
};
void fill_pendulum_table(PendulumTable& table, float length, float theta_m, float period);

// The values of frame `frame` at angle `theta`: energies in joules, the
// signed speed (positive while the bob moves to the right) and the tension
// of the string in newtons.
struct SwingValues {
  float ep, ec, v, tension;
};
SwingValues swing_values(float length, float theta_m, float period, float frame, float theta);

}  // namespace energy::kinet2
