// The one-dimensional Doppler scenes on a rope: a source that vibrates at
// rest then moves at 0.4 wave speeds toward the receiver M or away from it
// (SIRNA1), and a receiver that moves away from the source at rest or toward
// it at r wave speeds (SIRNA2). The wave advances 10 pixels per pass (K falls
// by 10); the tables hold the wave as each scene's source emits it.
#pragma once
#include "wave_engine/wave_engine.h"

namespace doppler::strip {

constexpr int kTableLast = 3100;
constexpr float kPassStep = 10, kRestK = 2200;

// SIRNA1: the wave of the moving source (wavelength 120 coming nearer, 280
// moving away) up to 1800, the wave at rest (200) up to 2200, then rest.
void fill_moving_source(wave::DisplacementTable& table, bool approaches);

// SIRNA1's source, moving 4 pixels a pass from the pass K = 1790: its place
// in frame A of the pass with counter k.
constexpr float kMovingFirstK = 1790;
float source_place(bool approaches, float k);

// SIRNA2: M moves r pixels per unit of K from x = 100 away from S, or from
// x = 540 toward it; the last pass.
float receiver_x(bool approaches, float r, float k);
float receiver_last_k(bool approaches, float r);

// The period bars after a SIRNA2 run: S's period is 40 pixels, M's 40/(1 ∓ r),
// placed under the M graph where its period shows.
struct Bar {
  float xa, xb;
};
Bar receiver_bar(bool approaches, float r);

}  // namespace doppler::strip
