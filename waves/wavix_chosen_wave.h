// WAVIX3 and WAVIX6's wave: the values the user chooses, the wavelength and
// step that follow from them, and the table of the medium.
#pragma once
#include "wave_engine/wave_engine.h"

namespace waves::chosen {

// A value chosen with "+" and "-": both limits can be reached.
struct Choice {
  float start, low, high, step;
};

// λ = c / N in hundredths, rounded down.
float wavelength(float celerity, float frequency);
// The spring's amplitude, which grows with the wavelength: 0.1·λ − 5.
float spring_amplitude(float wavelength);
// Entries, and pixels, by which the wave moves per step of the counter.
inline float step(float celerity) { return celerity / 40; }

// Indices 0 to 3000: the rope's rows about 100 (floored), or the spring's
// offsets about 0 (to the nearest whole number).
constexpr int kLastEntry = 3000;
void fill_rope(wave::DisplacementTable& y, float amplitude, float wavelength);
void fill_spring(wave::DisplacementTable& y, float amplitude, float wavelength);

// The counter's values: from 2400 down by the step, 101 values a cycle on
// the rope, and on the spring down to the last at or above 10.
constexpr float kFirstK = 2400, kRopeFramesPerCycle = 101, kSpringLastK = 10;

}  // namespace waves::chosen
