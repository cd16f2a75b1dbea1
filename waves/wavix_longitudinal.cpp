// WAVIX4 and WAVIX5: a signal (a single jerk of the coil S) or a sinusoidal
// wave travelling along a spring, each coil moving to and fro along its
// axis, with the time graphs of the coils S and M drawn under it on the two
// animation pages.
#include <array>
#include <string_view>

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
constexpr std::string_view kHint = "A: pour arrêter       Q: pour quitter";
constexpr std::string_view kContinue = "Appuyez sur une touche pour continuer";

// Where the two programs differ.
struct Longitudinal {
  std::string_view title;
  std::array<Text, 8> presentation;
  int last_entry;
  bool signal;  // a single jerk of the source, else a sine wave
  wave::Passes passes;
  float front;                   // the front arrow stands at front − F
  std::optional<float> s_entry;  // coil S's entry K + s_entry in frame A, else the coil's own
  wave::GraphSamples samples;
};

const Longitudinal kSignal{
    .title = "PROPAGATION D'UN SIGNAL LONGITUDINAL",
    .presentation = {{{10, 5, "La spire S se déplace parallèlement à l'axe du ressort elle crée"},
                      {11, 4, "une déformation qui se propage avec une célérité constante c."},
                      {12, 5, "Au passage de la déformation chaque spire M du ressort reproduit le"},
                      {13, 4, "mouvement de la spire S avec un retard Θ=SM/c"},
                      {14, 5, "Pendant que le signal se propage le long du ressort, il s'enregistre"},
                      {15, 4, "les diagrammes des mouvements des spires S et M."},
                      {16, 5, "En faisant arrêt sur image, on peut comparer les positions des"},
                      {17, 4, "spires et les diagrammes des mouvements à la date de l'arrêt."}}},
    .last_entry = 1600,
    .signal = true,
    .passes = {.first = 900, .last = 50, .step = 10},
    .front = 900,
    // The source coil takes the medium's entry at place 0.
    .s_entry = 0,
    .samples = {.pairs = {{181, 0, -9, kGreen}, {481, 254, 245, kLightRed}},
                .offset = 160,
                .form = wave::SampleForm::Segment},
};

const Longitudinal kWave{
    .title = "PROPAGATION D'UNE ONDE LONGITUDINALE",
    .presentation = {{{10, 5, "La spire S vibre sinusoïdalement parallèlement à l'axe du ressort elle "},
                      {11, 4, "crée une onde longitudinale qui se propage avec une célérité constante c."},
                      {12, 5, "Au passage de l'onde progressive chaque spire M du ressort reproduit le"},
                      {13, 4, "mouvement de la spire S avec un retard Θ=SM/c"},
                      {14, 5, "Pendant que l'onde se propage le long du ressort, il s'enregistre"},
                      {15, 4, "les diagrammes des mouvements des spires S et M."},
                      {16, 5, "En faisant arrêt sur image, on peut comparer les positions des spires et"},
                      {17, 4, "les diagrammes des mouvements à la date de l'arrêt."}}},
    .last_entry = 3600,
    .signal = false,
    .passes = {.first = 2200, .last = 1010, .step = 10},
    .front = 2220,
    .s_entry = {},
    // Sampled at the coils' own entries, so that the delay read between the
    // graphs is the SM/c the coils show.
    .samples = {.pairs = {{441, 20, 11, kGreen}, {741, 260, 251, kLightRed}},
                .offset = 160,
                .form = wave::SampleForm::Segment},
};

// ---- Title menu and presentation -------------------------------------------

void menu_screen(const Longitudinal& v) {
  tk::open_screen({.text_colour = kWhite, .background = 1});
  wavix::outlined_title({158, 8, 472, 37}, v.title);
}

void spring_figure() {
  for (float x = 125; x <= 420; x += 5) sim::draw_line(x, 70, x, 100, kWhite);
  sim::draw_line(120, 70, 120, 100, kGreen);
  sim::draw_line(260, 70, 260, 100, kLightRed);
}

void show_presentation(const Longitudinal& v) {
  using enum tk::OpeningStep;
  tk::show_presentation_page({
      .screen =
          [&v] {
            tk::open_screen({.text_colour = kWhite, .background = 1, .steps = {HideKeyLine, Mode, Clear, Colours}});
            tk::put_texts({{5, 16, "S", kGreen}, {5, 33, "M", kLightRed}});
            wavix::outlined_title({158, 8, 472, 37}, v.title);
            spring_figure();
          },
      .texts = {v.presentation.begin(), v.presentation.end()},
      .figure = {},
      .prompt = wavix::presentation_prompt(),
  });
}

// ---- The run ---------------------------------------------------------------

// A line printed on page 2, then on page 1, which leaves page 2 shown.
void on_both_pages(const Text& line) {
  wave::draw_on_both_pages([&] { tk::put_text(line); });
}

void run_spring(const Longitudinal& v) {
  sim::hide_key_line();
  sim::set_screen(9);
  sim::clear_screen();
  wavix::green_band({150, 250, 490, 300}, {{20, 31, "Veuillez patienter"}});
  wave::DisplacementTable y(v.last_entry);
  wave::fill_source_motion(y, wave::Medium::Spring, v.signal);
  tk::put_text({20, 22, kContinue});
  tk::wait_any_key();

  const wave::MediumStrip strip{.kind = wave::Medium::Spring,
                                .first_x = 30,
                                .last_x = 650,
                                .step_x = 10,
                                .coil_top = 41,
                                .coil_bottom = 71,
                                .colour = kWhite,
                                .wipe_a = tk::Rect{0, 40, 639, 75},
                                .wipe_b = tk::Rect{0, 40, 639, 75}};
  wave::Marker source{.x = 20, .colour = kGreen};
  if (v.s_entry) {
    source.shift_a = *v.s_entry;
    source.shift_b = *v.s_entry + v.passes.shift_b();
  }
  wave::StopCheck stop{.form = tk::PauseForm::PauseAndQuit};
  stop.pause = [](const wave::Frame&) {
    on_both_pages({2, 22, kContinue});
    tk::wait_any_key();
    on_both_pages({2, 22, kHint});
  };
  const wave::Scene scene{
      .passes = v.passes,
      .table = &y,
      .strip = strip,
      // The arrow 20 pixels ahead of the front, and the marks above S and M.
      .before_medium =
          [&v](const wave::Frame& f) {
            const float a = v.front - (f.k + f.shift);
            sim::draw_line(a - 10, 73, a, 73, kWhite);
            sim::plot_point(a - 1, 72, kWhite);
            sim::plot_point(a - 1, 74, kWhite);
            sim::draw_line(20, 35, 20, 20, kGreen);
            sim::draw_line(260, 35, 260, 20, kLightRed);
          },
      .markers = {{.x = 260, .colour = kLightRed}, source},
      .graphs = wavix::graph_axes(1, 578),
      .samples = v.samples,
      .static_picture =
          [] {
            wavix::green_band({150, 5, 490, 20}, {});
            tk::put_texts({{11, 1, "S", kGreen}, {11, 32, "M", kLightRed}});
          },
      .still_picture =
          [&strip] {
            wave::draw_medium_at_rest(strip, 0);
            sim::draw_line(20, 41, 20, 71, kGreen);
            sim::draw_line(260, 41, 260, 71, kLightRed);
          },
      .still_prompt = {2, 22, kContinue},
      .stop = stop,
      .paced_period = kFramePeriod,
  };
  wave::show_start_screens(scene);
  on_both_pages({2, 22, kHint});
  wave::run_passes(scene);
  wave::clear_page(wave::Page::A);
  wave::clear_page(wave::Page::B);
}

void run_program(const Longitudinal& v) {
  wavix::run_menu([&v] { menu_screen(v); }, wavix::kShortLabels, [&v] { show_presentation(v); },
                  [&v] { run_spring(v); });
}

}  // namespace

void wavix4_main() { run_program(kSignal); }
void wavix5_main() { run_program(kWave); }

}  // namespace waves
