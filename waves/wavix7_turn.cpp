/*
 * Computes the wave table, the particle colours and the turn's angles.
 */
#include "waves/wavix7_turn.h"

namespace waves::wavix7 {

// At i = 158 the sine gives about -0.46, which floor stores as -1.
void fill_wave(WaveTable& y) {
  for (float i = 0; i <= kLastEntry; i += 1)
    y[i] = static_cast<int16_t>(sim::to_int(sim::floor(25 * sim::sin(0.02f * i))));
}

float particle_colour(float x) { return x == 30 ? 5 : x == 300 ? 4 : 15; }

std::array<float, kTurnSteps> turn_angles() {
  std::array<float, kTurnSteps> angles{};
  float theta = 0;
  for (float& a : angles) a = theta = theta + 0.05f;
  return angles;
}

}  // namespace waves::wavix7
