// The wave-front view's geometry: a source on the line y = 120 moving at V
// wave speeds, five fronts emitted every 30 time units, and the receiver the
// fronts reach. One time unit grows a front by one pixel of radius.
#pragma once
#include <array>

namespace doppler::fronts {

constexpr int kFronts = 5;
constexpr float kEmissionPeriod = 30;

// Whether the source comes toward the receiver (from x = 200) or moves away
// from it (from x = 400).
enum class Motion { Approach, Recede };

float source_x(Motion motion, float t, float v);
float receiver_x(Motion motion, float v);

// The time each front reaches the receiver, rounded down, from the speed's
// typed hundredths, so that a time that is whole for the decimal typed stays
// whole.
std::array<int, kFronts> arrival_times(Motion motion, int hundredths);

// Whether the pass at time T (even) marks a reception: T is an arrival time
// or one less.
bool is_reception(int t, const std::array<int, kFronts>& arrivals);

// The time axis: the column of time t.
inline float axis_x(float t) { return 100 + 2 * t; }

// The passes of phase k (front k emitted at its start): first and last T.
struct Phase {
  int first, last;
};
Phase phase(int k);

}  // namespace doppler::fronts
