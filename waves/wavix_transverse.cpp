// WAVIX1 and WAVIX2: a transverse signal (a single jerk of the point S) or
// a sinusoidal wave travelling along a rope, with the time graphs of S and
// of a point M recorded under it. One page: each rope point is erased at its
// place of the frame before and drawn at its new one.
#include <array>
#include <span>
#include <string_view>

#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "wave_engine/wave_engine.h"
#include "waves/propagation.h"
#include "waves/wavix_series.h"

namespace waves {
namespace {

using tk::Text;
using wavix::kGreen;
using wavix::kLightRed;
using wavix::kWhite;

constexpr float kFramePeriod = 0.04f;
constexpr float kStep = 5;  // entries, and pixels, per frame

// Where the two programs differ.
struct Transverse {
  std::string_view title;
  tk::Rect title_outline;
  const wavix::MenuLabels* labels;
  std::span<const Text> presentation;
  float figure_end;  // of the rope in the presentation's figure
  int last_entry;
  bool signal;       // a single jerk of the source, else a sine wave
  bool shows_wait;   // "PATIENTEZ" while the table is filled
  bool guide_lines;  // the band of the rope and the paths of S and M
  float first_k, last_k;
  std::string_view pause_line, hint, end_prompt;
  wave::GraphSamples samples;
};

constexpr Text kSignalTexts[] = {
    {10, 5, "Le point S se déplace perpendiculairement à la corde est crée une"},
    {11, 4, "déformation qui se propage avec une célérité constante c."},
    {12, 5, "Au passage de la déformation chaque point M de la corde reproduit le"},
    {13, 4, "mouvement du point S avec un retard Θ=SM/c ."},
    {14, 5, "Pendant que le signal se propage le long de la corde, il s'enregistre"},
    {15, 4, "les diagrammes des mouvements du point S et du point M."},
    {16, 5, "En faisant arrêt sur image, on peut comparer la forme de la corde et les"},
    {17, 4, "diagrammes des mouvements à la date de l'arrêt."},
};
constexpr Text kWaveTexts[] = {
    {10, 5, "Le point S vibre sinusoïdalement perpendiculairement à la corde, il crée"},
    {11, 4, "ainsi une onde progressive transversale qui se propage le long de la corde"},
    {12, 4, "avec une célérité c."},
    {13, 5, "Au passage de l'onde chaque point M vibre perpendiculairement à la corde"},
    {14, 4, "et reproduit la mouvement de S avec un retard Θ= SM/c ."},
    {15, 5, "Pendant que l'onde se propage le long de la corde, il s'enregistre"},
    {16, 4, "les diagrammes des mouvements de S et de M."},
    {17, 5, "En faisant arrêt sur image, on peut comparer la position des points S et"},
    {18, 4, "M sur la corde et les points des diagrammes à la date de l'arrêt."},
};

const Transverse kSignal{
    .title = "PROPAGATION D'UN SIGNAL TRANSVERSAL",
    .title_outline = {158, 8, 472, 37},
    .labels = &wavix::kShortLabels,
    .presentation = kSignalTexts,
    .figure_end = 421,
    .last_entry = 1600,
    .signal = true,
    .shows_wait = false,
    .guide_lines = false,
    .first_k = 890,
    .last_k = 70,
    .pause_line = "Appuyer sur une touche  pour relancer",
    .hint = "A: pour arrêter       Q: pour quitter",
    .end_prompt = "Appuyer sur une touche pour continuer",
    .samples = {.pairs = {{181, 6, 1, kGreen}, {480, 258, 253, kLightRed}},
                .offset = 90,
                .form = wave::SampleForm::Segment},
};

const Transverse kWave{
    .title = "PROPAGATION D'UNE ONDE TRANSVERSALE",
    .title_outline = {158, 8, 472, 32},
    .labels = &wavix::kLongLabels,
    .presentation = kWaveTexts,
    .figure_end = 420,
    .last_entry = 3100,
    .signal = false,
    .shows_wait = true,
    .guide_lines = true,
    .first_k = 2200,
    .last_k = 1010,
    .pause_line = "Appuyez sur une touche pour relancer ",
    .hint = "A:pour arrêter       Q: pour quitter ",
    .end_prompt = "Appuyez sur une touche pour continuer",
    .samples = {.pairs = {{444, 0, -5, kGreen}, {741, 258, 253, kLightRed}},
                .offset = 120,
                .form = wave::SampleForm::Segment},
};

// The rope's points on either side of M, which is not one of them.
constexpr wave::MediumStrip kLeftRope{.first_x = 6, .last_x = 255, .step_x = 3, .colour = kWhite};
constexpr wave::MediumStrip kRightRope{.first_x = 261, .last_x = 630, .step_x = 3, .colour = kWhite};
constexpr float kSourceX = 4, kPointX = 258;

// ---- Title menu and presentation -------------------------------------------

void menu_screen(const Transverse& v) {
  tk::open_screen({.text_colour = kWhite, .background = 1});
  wavix::outlined_title(v.title_outline, v.title);
}

void show_presentation(const Transverse& v) {
  tk::show_presentation_page({
      .screen = [&v] { menu_screen(v); },
      .texts = {v.presentation.begin(), v.presentation.end()},
      .figure =
          [&v] {
            tk::put_texts({{7, 16, "S", kGreen}, {7, 33, "M", kLightRed}});
            sim::draw_line(119, 100, v.figure_end, 100, kWhite);
          },
      .prompt = wavix::presentation_prompt(),
  });
}

// ---- The run ---------------------------------------------------------------

Text band_text(std::string_view text) { return {2, 15, text}; }
void band_line(std::string_view text) { tk::put_text(band_text(text)); }

void guide_lines() {
  sim::draw_line(kSourceX, 55, kSourceX, 24, kGreen);
  sim::draw_line(kPointX, 24, kPointX, 55, kLightRed);
}

// The run screen, the rope at rest with its markers at the first frame's
// rows, and the key that starts the animation.
void start_screen(const Transverse& v, const wave::DisplacementTable& y) {
  sim::set_screen(8);
  sim::set_colors(kWhite, 1);
  wavix::green_band({100, 5, 450, 20}, {});
  tk::put_texts({{11, 1, "S", kGreen}, {11, 32, "M", kLightRed}});
  sim::set_colors(kWhite);
  wave::draw_graph_layout(wavix::graph_axes(3, 579));
  for (const auto* strip : {&kLeftRope, &kRightRope})
    wave::draw_medium(*strip, [&](float x) { return v.guide_lines ? y(2200 + x) : 70; });
  wave::draw_marker(kLeftRope, kSourceX, y(v.first_k + kSourceX), kGreen);
  wave::draw_marker(kLeftRope, kPointX, y(v.first_k + kPointX), kLightRed);
  if (v.guide_lines) {
    sim::draw_line(2, 23, 630, 23, kWhite);
    sim::draw_line(2, 56, 630, 56, kWhite);
    guide_lines();
  }
  band_line("Appuyez sur une touche pour continuer");
  tk::wait_any_key();
  band_line(v.hint);
}

void run_rope(const Transverse& v) {
  wave::DisplacementTable y(v.last_entry);
  if (v.shows_wait) {
    tk::double_outline({218, 143, 422, 177}, kGreen);
    tk::put_text({12, 36, "PATIENTEZ"});
  }
  wave::fill_source_motion(y, wave::Medium::Rope, v.signal);
  start_screen(v, y);
  float k = v.first_k;
  const tk::FrameRunEnd end = tk::run_frames({
      .period = kFramePeriod,
      .runs = [&] { return k >= v.last_k; },
      .draw =
          [&] {
            wavix::move_rope(kLeftRope, y, k, kStep);
            wavix::move_marker(kPointX, kLightRed, y, k, kStep);
            wavix::move_marker(kSourceX, kGreen, y, k, kStep);
            wavix::move_rope(kRightRope, y, k, kStep);
            if (v.guide_lines) guide_lines();
            wave::take_samples(v.samples, wave::Medium::Rope, y, k);
          },
      .next = [&] { k -= kStep; },
      .check = tk::PauseCheck::BeforeWait,
      .pause_form = tk::PauseForm::PauseAndQuit,
      .freeze = tk::FreezeFrame{.continue_prompt = {band_text(v.pause_line)}, .running_prompt = {band_text(v.hint)}},
  });
  if (end == tk::FrameRunEnd::Left) return;
  band_line(v.end_prompt);
  tk::wait_any_key();
}

void run_program(const Transverse& v) {
  wavix::run_menu([&v] { menu_screen(v); }, *v.labels, [&v] { show_presentation(v); }, [&v] { run_rope(v); });
}

}  // namespace

void wavix1_main() { run_program(kSignal); }
void wavix2_main() { run_program(kWave); }

}  // namespace waves
