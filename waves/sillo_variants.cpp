/*
 * Holds the data that lets the same scenes play a wave on a rope or on a spring, with the two
 * small calculations of the properties scene. The texts, markers and graph samples are static
 * arrays that each Variant refers to through spans, so they must live as long as the variants do.
 * The variants themselves are private here and are reached through their accessors. The celerity
 * and frequency chosen within a variant's limits then feed wavelength, and the celerity also sets
 * the counter in properties_passes.
 */
#include "waves/sillo_variants.h"

namespace waves::sillo {
namespace {

using tk::Text;

const Text kRopeSignalTexts[] = {
    {10, 5, "Le point S se déplace perpendiculairement à la corde est crée"},
    {11, 4, "une déformation qui se propage avec une célérité constante c."},
    {12, 5, "Au passage de la déformation chaque point M de la corde reproduit le"},
    {13, 4, "mouvement du pont S avec un retard Θ=SM/c"},
};
const Text kRopeWaveTexts[] = {
    {10, 5, "Le point S se déplace sinusoïdalement et crée une onde qui se"},
    {11, 4, "propage avec une célérité constante c."},
    {12, 5, "Au passage de l'onde chaque point M de la corde reproduit le"},
    {13, 4, "mouvement du pont S avec un retard Θ=SM/c"},
};
const Text kSpringSignalTexts[] = {
    {10, 5, "La spire S se déplace parallèlement à l'axe du ressort elle crée"},
    {11, 4, "une déformation qui se propage avec une célérité constante c."},
    {12, 5, "Au passage de la déformation chaque spire M du ressort reproduit le"},
    {13, 4, "mouvement de la spire S avec un retard Θ=SM/c"},
};
const Text kSpringWaveTexts[] = {
    {10, 5, "La spire S vibre sinusoïdalement parallèlement à l'axe du ressort elle"},
    {11, 1, "crée une onde longitudinale qui se propage avec une célérité constante c."},
    {12, 5, "Au passage de l'onde progressive chaque spire M du ressort reproduit le"},
    {13, 1, "mouvement de la spire S avec un retard Θ=SM/c"},
};

// Markers (x, colour, entry shifts in frames A and B), M first.
const wave::Marker kRopeMarkers[] = {{258, 12, 258, 253}, {1, 2, 4, 1}};
// Frame B's shift is 5 below frame A's, half the pass step of 10, so the second frame of a pass
// shows the wave half a step further on.
const wave::Marker kSpringSignalMarkers[] = {{260, 12, 260, 255}, {20, 2, 0, -5}};
// S takes the entry shifted by its own x, 20, just as M takes the one shifted by 260.
const wave::Marker kSpringWaveMarkers[] = {{260, 12, 260, 255}, {20, 2, 20, 15}};

// Graph samples (column, entry shifts, colour), S first.
const wave::SamplePair kSignalSamples[] = {{181, 0, -5, 2}, {481, 254, 251, 12}};
// S and M stay 300 columns apart, as at 181 and 481 for the signal, but stand further right.
const wave::SamplePair kRopeWaveSamples[] = {{441, 0, -5, 2}, {741, 254, 251, 12}};
// Frame B lies 9 entries below frame A here: 30 and 21 for S, 254 and 245 for M.
const wave::SamplePair kSpringWaveSamples[] = {{441, 30, 21, 2}, {741, 254, 245, 12}};

// The celerities run from 160 to 480 by 80, which over 40 gives whole pass steps of 4, 6, 8, 10
// and 12. A new limit or divisor has to be checked against the other.
const Variant kRope{
    .medium = wave::Medium::Rope,
    .drawing_colour = 7,
    .title = {2, 25, "PROPAGATION d'une ONDE"},
    .signal = {.presentation = kRopeSignalTexts,
               .presentation_m_colour = 12,
               .passes = {.first = 900, .last = 150, .step = 10},
               .wipe_a = {0, 40, 550, 72},
               .wipe_b = {0, 25, 550, 72},
               .markers = kRopeMarkers,
               .samples = kSignalSamples,
               .sample_offset = 90,
               .sample_form = wave::SampleForm::Points,
               .label_row = 11,
               .front_arrow = 0,
               .strip_lines = false,
               .still_window = false},
    .wave = {.presentation = kRopeWaveTexts,
             .presentation_m_colour = 12,
             .passes = {.first = 2200, .last = 1010, .step = 10},
             .wipe_a = {0, 25, 550, 56},
             .wipe_b = {0, 25, 550, 56},
             .markers = kRopeMarkers,
             .samples = kRopeWaveSamples,
             .sample_offset = 120,
             .sample_form = wave::SampleForm::Points,
             .label_row = 9,
             .front_arrow = 0,
             .strip_lines = true,
             .still_window = true},
    .frequency = {"Choisissez la fréquence", {5, 60, 100, 120}, {6, 3, "Fréquence"}, 8, 6, 3, 1, 5, 1},
    .celerity = {"Choisissez la célérité ", {140, 60, 235, 120}, {6, 21, "Célérité"}, 8, 23, 400, 160, 480, 80},
    .amplitude = {"Choisissez l'amplitude", {410, 60, 505, 120}, {6, 54, "Amplitude"}, 8, 57, 15, 8, 25, 1},
    .x_start = 300,
    .x_low = 0,
    .x_high = 540,
    .x_step = 5,
    .celerity_per_pass_step = 40,
    .properties_last_k = 0,
    .replay_clears_b_first = false,
};

// The celerities from 320 to 640 by 80 give pass steps of 4 to 8 over 80. The positive
// properties_last_k fixes the end of the counter at 10 whatever the celerity.
const Variant kSpring{
    .medium = wave::Medium::Spring,
    .drawing_colour = 15,
    .title = {2, 20, "PROPAGATION d'une ONDE LONGITUDINALE"},
    .signal = {.presentation = kSpringSignalTexts,
               .presentation_m_colour = 12,
               .passes = {.first = 900, .last = 50, .step = 10},
               .wipe_a = {0, 40, 639, 75},
               .wipe_b = {0, 40, 639, 75},
               .markers = kSpringSignalMarkers,
               .samples = kSignalSamples,
               .sample_offset = 160,
               .sample_form = wave::SampleForm::Points,
               .label_row = 11,
               .front_arrow = 890,
               .strip_lines = false,
               .still_window = false},
    .wave = {.presentation = kSpringWaveTexts,
             .presentation_m_colour = 4,
             .passes = {.first = 2200, .last = 1010, .step = 10},
             .wipe_a = {0, 40, 639, 75},
             .wipe_b = {0, 40, 639, 75},
             .markers = kSpringWaveMarkers,
             .samples = kSpringWaveSamples,
             .sample_offset = 160,
             .sample_form = wave::SampleForm::Segment,
             .label_row = 11,
             .front_arrow = 2210,
             .strip_lines = false,
             .still_window = false},
    .frequency = {"Choisissez la fréquence", {5, 60, 100, 120}, {6, 3, "Fréquence"}, 8, 6, 2, 2, 4, 1},
    .celerity = {"Choisissez la célérité ", {140, 60, 235, 120}, {6, 21, "Célérité"}, 8, 23, 400, 320, 640, 80},
    .amplitude = {"Choisissez l'amplitude", {410, 60, 505, 120}, {6, 54, "Amplitude"}, 8, 57, 8, 4, 10, 1},
    .x_start = 300,
    .x_low = 20,
    .x_high = 540,
    .x_step = 10,
    .celerity_per_pass_step = 80,
    .properties_last_k = 10,
    .replay_clears_b_first = true,
};

}  // namespace

// The reference is to a constant of static storage, so it stays valid for the whole run and needs
// no copy.
const Variant& rope_variant() { return kRope; }
const Variant& spring_variant() { return kSpring; }

// The frequency must not be 0; the variants' lowest limits are 1 and 2. For 400 and 3, 40000 / 3 =
// 13333.3 is cut to 13333 and gives 133.33.
float wavelength(float celerity, float frequency) { return sim::floor(100 * celerity / frequency) / 100; }

wave::Passes properties_passes(const Variant& v, float celerity) {
  const float step = celerity / v.celerity_per_pass_step;
  // For the rope at 400 the step is 10 and the counter ends at 1400; at 480 they are 12 and 1200,
  // so the number of passes stays the same. For the spring at 400 the step is 5 and the end is 10.
  const float last = v.properties_last_k > 0 ? v.properties_last_k : 2400 - 100 * step;
  return {.first = 2400, .last = last, .step = step};
}

}  // namespace waves::sillo
