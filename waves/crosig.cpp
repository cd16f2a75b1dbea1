// CROSIG: two signals travel along a rope in opposite directions, cross
// and interfere. The user chooses a point M; the program then shows the
// first signal alone, the second alone and both at once, each with the
// graph of M, and ends.
#include "toolkit/animation.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"
#include "waves/crosig_signals.h"
#include "wave_engine/wave_engine.h"
#include "waves/rope_point.h"
#include "waves/ropes.h"

namespace waves {
namespace {

using namespace crosig;
using tk::Text;
using wave::Frame;
using wave::Page;

constexpr float kGreen = 2, kGrey = 7, kLightRed = 12, kYellow = 14;

// "M" over the rope of the 640 × 350 pages.
void rope_figure() {
  tk::put_text({5, 33, "M", kYellow});
  sim::set_colors(kGrey);
  sim::draw_line(119, 70, 421, 70);
}

void continue_band() {
  tk::prompt_band({100, 250, 450, 300}, kGreen, {{20, 16, "Appuyez sur une touche pour continuer"}});
  tk::wait_any_key();
}

void rope_at_rest(float y) {
  for (float x = 0; x <= 549; x += 3) sim::plot_point(x, y);
}

float choose_m_on_still_page() {
  sim::set_screen(8);
  rope_at_rest(100);
  tk::put_texts({{14, 2, "0"}, {14, 68, "550"}});
  return choose_point_m(540);
}

// The graph of M: axes with their arrow points, then the labels.
wave::GraphLayout graph_of_m(std::vector<Text> labels) {
  labels.push_back({20, 63, "t"});
  return {.lines = {{101, 180, 101, 140}, {101, 160, 481, 160}},
          .pixels = {{100, 141}, {102, 141}, {480, 159}, {480, 161}},
          .labels = std::move(labels)};
}

// A stage's opening on the 640 × 350 pages: a key, then the rope and the
// stage's text, and a key.
void open_stage(std::initializer_list<Text> texts) {
  sim::set_screen(9);
  continue_band();
  rope_figure();
  tk::put_texts(texts);
  tk::wait_any_key();
}

// What the three stages share: the band, the rope at rest on the still
// page, the counter from 900 by 10, M in yellow.
wave::Scene stage_scene(const Signals& s, float xm) {
  return {
      .passes = {.first = 900, .last = 160, .step = 10, .check_b_from = 170},
      .table = &s.y1,
      .markers = {{xm, kYellow}},
      .static_picture = [] { sim::fill_box(100, 5, 450, 20, kGreen); },
      .still_picture = [] { rope_at_rest(kRest); },
  };
}

void run_first_stage(const Signals& s, float xm) {
  open_stage({{11, 3, "On étudie d'abord  le comportement du point M au passage du premier signal"}});
  wave::Scene scene = stage_scene(s, xm);
  scene.strip = {.colour = kLightRed, .wipe_a = tk::Rect{0, 40, 550, 72}, .wipe_b = tk::Rect{0, 25, 550, 72}};
  scene.profile = [&s](const Frame& f, float x) { return first_row(s, f.k + f.shift, x); };
  scene.graphs = {graph_of_m({{17, 15, "y1", kLightRed}})};
  scene.extra_samples = [&s, xm](float k) {
    for (float j = 0; j <= 4; j += 1) sim::plot_point(graph_x(k, j), first_graph_row(s, k, xm, j), kLightRed);
  };
  wave::run_scene(scene);
  clear_scene_pages();
}

void run_second_stage(const Signals& s, float xm) {
  open_stage({{11, 2, "On étudie maintenant le comportement du point M au passage du deuxième signal"}});
  wave::Scene scene = stage_scene(s, xm);
  scene.strip = {.colour = kGreen, .wipe_a = tk::Rect{0, 40, 550, 92}, .wipe_b = tk::Rect{0, 25, 550, 92}};
  scene.profile = [&s](const Frame& f, float x) { return second_row(s, f.k + f.shift, x); };
  scene.graphs = {graph_of_m({{17, 15, "y2", kGreen}})};
  scene.extra_samples = [&s, xm](float k) {
    for (float j = 0; j <= 4; j += 1) sim::plot_point(graph_x(k, j), second_graph_row(s, k, xm, j), kGreen);
  };
  wave::run_scene(scene);
  wave::select_page(Page::Still);
  clear_scene_pages();
}

// The graphs of the two signals alone, under the graph of their sum; the
// time axis drawn again over the points that rest on it.
void component_graphs(const Signals& s, float xm) {
  for (float k = 900; k >= 150; k -= 10) {
    for (float j = 0; j <= 4; j += 1) sim::plot_point(graph_x(k, j), first_graph_row(s, k, xm, j), kLightRed);
    for (float j = 0; j <= 4; j += 1) sim::plot_point(graph_x(k, j), second_graph_row(s, k, xm, j), kGreen);
    sim::draw_line(101, 160, 481, 160, kGrey);
  }
}

// The two signals apart on the still page, at the frozen counter.
void signals_apart(const Signals& s, float k, float y1_colour, float y2_colour) {
  for (float x = 0; x <= 546; x += 6) {
    sim::plot_point(x, s.y1(k + x), y1_colour);
    sim::plot_point(x, s.y2(545 - x + k), y2_colour);
  }
}

void run_third_stage(const Signals& s, float xm) {
  open_stage({{11, 5, "On étudie maintenant le comportement du point M aux passages"},
              {12, 3, "simutanés des deux signaux."}});
  wave::Scene scene = stage_scene(s, xm);
  scene.passes = {.first = 900, .last = 150, .step = 10, .check_b_from = 152};
  scene.strip = {.colour = kYellow, .wipe_a = tk::Rect{0, 22, 550, 92}, .wipe_b = tk::Rect{0, 22, 550, 92}};
  scene.profile = [&s](const Frame& f, float x) { return sum_row(s, f.k + f.shift, x); };
  // The graph's axes and labels come before the component graphs, which
  // the layout's axes would otherwise cover.
  scene.static_picture = [&s, xm] {
    sim::fill_box(100, 5, 450, 20, kGreen);
    const wave::GraphLayout graph =
        graph_of_m({{17, 15, "y =", kYellow}, {17, 19, "y1", kLightRed}, {17, 23, "+", kGrey}, {17, 25, "y2", kGreen}});
    wave::draw_graph_layout({&graph, 1});
    sim::draw_line(101, 160, 481, 160, kGrey);
    component_graphs(s, xm);
  };
  scene.extra_samples = [&s, xm](float k) {
    for (float j = 0; j <= 4; j += 1) sim::plot_point(graph_x(k, j), sum_graph_row(s, k, xm, j), kYellow);
  };
  scene.stop = wave::plain_stop_check({.show = [&s](const Frame& f) { signals_apart(s, f.k, kLightRed, kGreen); },
                                       .hide = [&s](const Frame& f) { signals_apart(s, f.k, 0, 0); }});
  wave::run_scene(scene);
}

}  // namespace

void crosig_main() {
  sim::hide_key_line();
  sim::clear_screen();
  sim::set_screen(9);
  rope_figure();
  tk::put_texts({{10, 5, "Sur la corde se propagent deux signaux en sens contraires."},
                 {11, 5, "Les deux signaux vont se rencontrer et interférer. On étudie le"},
                 {12, 4, "comportement d'un point M  de la corde au passage des deux signaux."}});
  waiting_band();
  Signals signals;
  sim::DataList list = signal_list();
  fill_signals(signals, list);
  continue_prompt();
  const float xm = choose_m_on_still_page();
  run_first_stage(signals, xm);
  run_second_stage(signals, xm);
  run_third_stage(signals, xm);
  sim::clear_screen();
  sim::set_screen(9);
  sim::end_program();
}

}  // namespace waves
