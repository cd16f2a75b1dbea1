/*
 * Derives the wavelength and spring amplitude from the chosen values and has the wave engine fill
 * the table for either medium.
 */
#include "waves/wavix_chosen_wave.h"

namespace waves::chosen {

float wavelength(float celerity, float frequency) { return sim::floor(celerity / frequency * 100) / 100; }

// A λ of 80 gives 3; at 50 the result is 0, and below that negative.
float spring_amplitude(float wavelength) { return 0.1f * wavelength - 5; }

void fill_rope(wave::DisplacementTable& y, float amplitude, float wavelength) {
  wave::fill_chosen_wave(y, wave::Medium::Rope, amplitude, wavelength);
}

void fill_spring(wave::DisplacementTable& y, float amplitude, float wavelength) {
  wave::fill_sine(y, 0, kLastEntry,
                  {.rest = 0, .amplitude = amplitude, .wavelength = wavelength, .rounding = wave::Rounding::Nearest});
}

}  // namespace waves::chosen
