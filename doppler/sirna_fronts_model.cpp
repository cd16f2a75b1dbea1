#include "doppler/sirna_fronts_model.h"

#include <cstddef>

namespace doppler::fronts {

float source_x(Motion motion, float t, float v) { return motion == Motion::Approach ? 200 + t * v : 400 - t * v; }

// 30 pixels beyond the last emission (approach) or beyond the start (moving
// away).
float receiver_x(Motion motion, float v) { return motion == Motion::Approach ? 230 + 120 * v : 430; }

// Front j, emitted at 30·j from x_S(30·j), meets the receiver at
// 30·(j + 1) + (120 − 30·j)·V (approach) or 30·(j + 1) + 30·j·V (moving away);
// in hundredths the sums are whole numbers.
std::array<int, kFronts> arrival_times(Motion motion, int hundredths) {
  std::array<int, kFronts> a{};
  for (int j = 0; j < kFronts; ++j) {
    const int distance_per_speed = motion == Motion::Approach ? 120 - 30 * j : 30 * j;
    a[static_cast<size_t>(j)] = (3000 * (j + 1) + distance_per_speed * hundredths) / 100;
  }
  return a;
}

bool is_reception(int t, const std::array<int, kFronts>& arrivals) {
  for (int a : arrivals)
    if (t == a || t == a - 1) return true;
  return false;
}

// Phase 0 runs T = 0 to 30; phases 1 to 3 the next 15 passes each; phase 4
// from 122 to 200.
Phase phase(int k) {
  if (k == 0) return {0, 30};
  if (k == kFronts - 1) return {122, 200};
  return {30 * k + 2, 30 * k + 30};
}

}  // namespace doppler::fronts
