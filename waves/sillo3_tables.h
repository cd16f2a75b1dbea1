// SILLO3's tables: the standing wave, the signal and the wave train that a
// fixed end reflects, and the wave that crosses into a second medium; the
// rope of a reflection (MirrorSum) and the state of a run of the program.
#pragma once
#include "wave_engine/wave_engine.h"

namespace waves::sillo3 {

constexpr float kRest = 70;

// Wavelength 200, amplitude 15, entries 0 to 1499 of 0 to 4500.
void fill_standing_wave(wave::DisplacementTable& table);
// The rope pulse placed at 1100, filled to 2450 of 0 to 2455.
void fill_reflected_signal(wave::DisplacementTable& table, sim::DataList& shapes);
// Eight wavelengths of 100, amplitude 10, from 700 to 1500; rest to 3000.
void fill_wave_train(wave::DisplacementTable& table);
// round(100 + 20 sin(0.0628 i)) for entries 0 to 2000 of 0 to 3000.
void fill_refraction_wave(wave::DisplacementTable& table);

// The rope at x for the counter k: the pattern travelling right less the
// same pattern travelling left, so that the rope at x = c / 2 never moves.
inline float mirror_sum(const wave::DisplacementTable& d, float c, float k, float x) {
  return d(k + x) - d(c - x + k) + kRest;
}

// What a run of SILLO3 keeps between its screens; the menu starts it afresh.
struct Run {
  wave::DisplacementTable table;
  sim::DataList shapes = wave::rope_pulse_list();
  float xm = 0, x1 = 0, x2 = 0, v2 = 0;
};

// The refraction scenes, of a signal (key "4") or of a wave (key "5").
enum class Refraction { Signal, Wave };
void run_refraction(Run& run, Refraction kind);

}  // namespace waves::sillo3
