// What SILLO1 (a rope) and SILLO4 (a spring) differ by: texts, colours, the
// scenes' counters, markers and graph samples, and the limits of the values
// chosen in the properties scene.
#pragma once
#include <span>
#include <string_view>

#include "toolkit/screens.h"
#include "wave_engine/wave_engine.h"

namespace waves::sillo {

// A value of the properties scene chosen with "+" and "-": its heading, its
// box, its label, where it is printed, and its limits.
struct ChosenValue {
  std::string_view heading;
  tk::Rect box;
  tk::Text label;
  float row, column;
  float start, low, high, step;
};

// One of the two animated scenes with graphs (the signal, the wave).
struct GraphScene {
  std::span<const tk::Text> presentation;
  float presentation_m_colour;
  wave::Passes passes;
  tk::Rect wipe_a, wipe_b;
  std::span<const wave::Marker> markers;
  std::span<const wave::SamplePair> samples;
  float sample_offset;
  wave::SampleForm sample_form;
  float label_row;    // of "S" and "M" on the static picture
  float front_arrow;  // a spring's front arrow: F of frame A (frame B: F + 5)
  bool strip_lines;   // lines bounding the rope's strip, guide lines through S and M
  bool still_window;  // the still page shows the table at K0, not the rest row
};

struct Variant {
  wave::Medium medium;
  float drawing_colour;
  tk::Text title;
  GraphScene signal, wave;
  ChosenValue frequency, celerity, amplitude;
  float x_start, x_low, x_high, x_step;
  float celerity_per_pass_step;  // the pass step is c over this
  float properties_last_k;       // 0: 100 passes after the first
  bool replay_clears_b_first;
};

const Variant& rope_variant();    // SILLO1
const Variant& spring_variant();  // SILLO4

// The wavelength of the properties scene, in hundredths rounded down.
float wavelength(float celerity, float frequency);

// The counter of the properties scene for a celerity.
wave::Passes properties_passes(const Variant& v, float celerity);

}  // namespace waves::sillo
