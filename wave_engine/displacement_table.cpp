// The table of the medium and the recipes that fill it.
#include <limits>
#include <string>

#include "wave_engine/wave_engine.h"

namespace wave {

void DisplacementTable::set(float index, float value) {
  const int v = sim::to_int(value);
  // The range is tested on the int, before the cast to 16 bits, which would turn 40000 into
  // −25536.
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
    sim::fail("Dépassement de capacité: " + std::to_string(v));
  entries_[index] = static_cast<int16_t>(v);
}

void fill_constant(DisplacementTable& table, int first, int last, float value) {
  for (int i = first; i <= last; ++i) table.set(static_cast<float>(i), value);
}

void fill_entries(DisplacementTable& table, int first, int last, const std::function<float(float)>& value) {
  for (int i = first; i <= last; ++i) {
    const float index = static_cast<float>(i);
    table.set(index, value(index));
  }
}

float sine_entry(const Sine& sine, float i) {
  // Rounding comes before the sign and the rest: amplitude 25 and wavelength 200 at i = 10 give
  // 7.72, floored to 7, so sign −1 with rest 0 stores −7, not −8. The wavelength must not be 0.
  const float wave = sine.amplitude * sim::sin(6.28f * i / sine.wavelength + sine.phase);
  const float whole = sine.rounding == Rounding::Floor ? sim::floor(wave) : sim::nearest(wave);
  return sine.rest + sine.sign * whole;
}

void fill_sine(DisplacementTable& table, int first, int last, const Sine& sine) {
  fill_entries(table, first, last, [&](float i) { return sine_entry(sine, i); });
}

void fill_from_list(DisplacementTable& table, int first, int last, sim::DataList& list) {
  for (int i = first; i <= last; ++i) table.set(static_cast<float>(i), static_cast<float>(list.read_data_integer()));
}

void fill_pulse(DisplacementTable& table, Medium medium, int a, int fill_end, sim::DataList& shapes) {
  const bool rope = medium == Medium::Rope;
  const float rest = rope ? kRopePulseRest : 0;
  shapes.restore_data();
  fill_constant(table, 0, a, rest);
  // The sine takes the index itself: from a = 700 or 1100 it starts near a
  // whole number of half waves, so the push goes up the screen on a rope.
  fill_sine(table, a, a + 70, {.rest = rest, .amplitude = 25, .wavelength = 200, .sign = rope ? 1.0f : -1.0f});
  // The list takes over where the sine stops: with a = 700 the entry at 770 is 70 − 21 = 49 on a
  // rope and 21 on a spring, the first values of their lists. Moving a by other than whole waves
  // breaks this join.
  fill_from_list(table, a + 71, a + 180, shapes);
  fill_constant(table, a + 181, fill_end, rest);
}

void fill_wave(DisplacementTable& table, Medium medium) {
  if (medium == Medium::Rope) {
    // Flooring makes the swing uneven: i = 50 gives just under 15 and stores 40 + 14 = 54, while i
    // = 150 stores 40 − 15 = 25.
    fill_sine(table, 0, 2200, {.rest = kRopeWaveRest, .amplitude = 15});
    fill_constant(table, 2201, 2850, kRopeWaveRest);
  } else {
    fill_sine(table, 0, 2200, {.amplitude = -15, .rounding = Rounding::Nearest});
    fill_constant(table, 2201, 2850, 0);
  }
}

void fill_source_motion(DisplacementTable& table, Medium medium, bool signal) {
  // The table must reach index 1580 for the signal and 2850 for the wave.
  if (!signal) return fill_wave(table, medium);
  sim::DataList shapes = medium == Medium::Rope ? rope_pulse_list() : spring_pulse_list();
  fill_pulse(table, medium, 700, 1580, shapes);
}

void fill_chosen_wave(DisplacementTable& table, Medium medium, float amplitude, float wavelength) {
  const float rest = medium == Medium::Rope ? kRopeChosenRest : 0;
  fill_sine(table, 0, 3000, {.rest = rest, .amplitude = amplitude, .wavelength = wavelength});
}

}  // namespace wave
