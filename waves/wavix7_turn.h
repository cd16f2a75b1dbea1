// WAVIX7's wave and the quarter turn that sets longitudinal elongations up
// as transverse ones.
#pragma once
#include <array>
#include <cstdint>

#include "runtime/sim.h"

namespace waves::wavix7 {

// Elongations in pixels, Y[i] = floor(25 sin(0.02 i)) for i = 0 to 3000.
using WaveTable = sim::Table<int16_t>;
constexpr int kLastEntry = 3000;
void fill_wave(WaveTable& y);

// The particles of each medium stand every 30 pixels from 30 to 600; the one
// at 30 is magenta, the one at 300 red, the others white.
constexpr float kFirstPlace = 30, kLastPlace = 600, kPlaceStep = 30;
float particle_colour(float x);

// The angles of the quarter turn: 0.05 rad added up 31 times in single
// precision (0.05 to about 1.55).
constexpr int kTurnSteps = 31;
std::array<float, kTurnSteps> turn_angles();

// An elongation e turned by θ counter-clockwise, keeping its size.
struct Components {
  float x, y;
  bool operator==(const Components&) const = default;
};
inline Components turned(float e, float theta) { return {e * sim::cos(theta), e * sim::sin(theta)}; }

}  // namespace waves::wavix7
