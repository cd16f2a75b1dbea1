#include "doppler/sirna_strip_model.h"

namespace doppler::strip {

void fill_moving_source(wave::DisplacementTable& table, bool approaches) {
  if (approaches) {
    wave::fill_sine(table, 0, 1800, {.rest = wave::kRopeWaveRest, .amplitude = 15, .wavelength = 120});
  } else {
    wave::fill_sine(table, 0, 1800,
                    {.rest = wave::kRopeWaveRest, .amplitude = 15, .wavelength = 280, .phase = 0.3f, .sign = -1});
  }
  wave::fill_sine(table, 1801, 2200, {.rest = wave::kRopeWaveRest, .amplitude = 15});
  wave::fill_constant(table, 2201, 2850, wave::kRopeWaveRest);
}

// p = 0, 4, … 396 coming nearer; 300, 296, … 4 moving away.
float source_place(bool approaches, float k) {
  const float passes = (kMovingFirstK - k) / kPassStep;
  return approaches ? 4 * passes : 300 - 4 * passes;
}

float receiver_x(bool approaches, float r, float k) {
  return approaches ? 540 - r * (kRestK - k) : 100 + r * (kRestK - k);
}

// Moving away, a fast M reaches the end of the rope sooner; coming nearer
// from r = 0.5, the run stops when M reaches x = 100.
float receiver_last_k(bool approaches, float r) {
  if (!approaches) return r > 0.3f ? 1300 : 1010;
  return r < 0.5f ? 1010 : kRestK - 440 / r;
}

Bar receiver_bar(bool approaches, float r) {
  if (approaches) return {301 + 118 / (1 + r), 301 + 158 / (1 + r)};
  return {301 + 30 / (1 - r), 301 + 70 / (1 - r)};
}

}  // namespace doppler::strip
