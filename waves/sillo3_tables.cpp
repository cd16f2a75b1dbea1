/*
 * Each function replaces the caller's table with a new one sized for its scene, then has the wave
 * engine fill a range of entries.
 */
#include "waves/sillo3_tables.h"

namespace waves::sillo3 {

void fill_standing_wave(wave::DisplacementTable& table) {
  table = wave::DisplacementTable(4500);
  wave::fill_sine(table, 0, 1499, {.rest = kRest, .amplitude = 15});
}

void fill_reflected_signal(wave::DisplacementTable& table, sim::DataList& shapes) {
  table = wave::DisplacementTable(2455);
  wave::fill_pulse(table, wave::Medium::Rope, 1100, 2450, shapes);
}

void fill_wave_train(wave::DisplacementTable& table) {
  table = wave::DisplacementTable(3005);
  wave::fill_constant(table, 0, 700, kRest);
  // Entry 700 lies in both ranges, so the sine must be written after the rest value to keep its
  // first entry.
  wave::fill_sine(table, 700, 1500, {.rest = kRest, .amplitude = 10, .wavelength = 100});
  wave::fill_constant(table, 1501, 3000, kRest);
}

void fill_refraction_wave(wave::DisplacementTable& table) {
  table = wave::DisplacementTable(3000);
  wave::fill_entries(table, 0, 2000, [](float i) { return sim::nearest(100 + 20 * sim::sin(0.0628f * i)); });
}

}  // namespace waves::sillo3
