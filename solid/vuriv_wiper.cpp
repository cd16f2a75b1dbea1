/*
 * Turns a step into a phase, the phase into an arm angle and the angle into the screen position of
 * C, which the table keeps for each step.
 */
#include "solid/vuriv_wiper.h"

namespace solid::vuriv {

float sweep_phase(float step) { return 3.14f * step / 50; }

float arm_angle(float step) { return 1.4f + 0.9f * sim::sin(sweep_phase(step)); }

Point arm_end(float angle) { return {kPivot.x + 200 * sim::cos(angle), kPivot.y - 150 * sim::sin(angle)}; }

// Scales the offset from the pivot: om 25 gives the middle of OC.
Point arm_point(Point c, float om) {
  return {(c.x - kPivot.x) * om / kArmLength + kPivot.x, (c.y - kPivot.y) * om / kArmLength + kPivot.y};
}

void fill_wiper_table(WiperTable& table) {
  for (float i = 0; i <= 103; i += 1) {
    const Point c = arm_end(arm_angle(i));
    table.x[i] = static_cast<int16_t>(sim::to_int(c.x));
    table.y[i] = static_cast<int16_t>(sim::to_int(c.y));
  }
}

// The phase of the step before, (3.14·step − 3.14)/50, as the positions
// drawn are those of that step.
Point blade_velocity(float step) {
  const float phi = (3.14f * step - 3.14f) / 50;
  const float a = 1.4f + 0.9f * sim::sin(phi);
  // At step 26 phi is 1.57 and cos(phi) nearly zero: the blade turns back there.
  return {-100 * sim::sin(a) * sim::cos(phi), 100 * sim::cos(a) * sim::cos(phi)};
}

}  // namespace solid::vuriv
