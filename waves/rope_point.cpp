/*
 * Runs the dialogue that picks a point on a rope at rest, and the small screens shown around the
 * rope scenes. The chooser paints its box, lets the stepper move a marker above the rope, then
 * sets the point on the rope itself and hands back its abscissa. choose_point_m chains the
 * prompts, the chooser and the wait for a key, and ends on a cleared screen, so its caller must
 * draw again whatever it still needs.
 */
#include "waves/rope_point.h"

#include "toolkit/animation.h"
#include "toolkit/marks.h"
#include "wave_engine/wave_engine.h"

namespace waves {
namespace {
constexpr float kGreen = 2, kRed = 4, kGrey = 7, kYellow = 14;
}  // namespace

float choose_rope_point(const RopePointChooser& c) {
  const tk::Rect& b = c.box;
  const float marker_y = c.rope_y - 5;
  sim::fill_box(b.x1, b.y1, b.x2, b.y2, kGreen);
  const auto print = [&c](float x) { sim::print_at(c.row, c.column, c.name, x); };
  // The marker above the rope; the places a step either side are wiped.
  const auto show = [&](float x) {
    // The wipes stand a fixed 5 pixels either side whatever c.step is. They remove the previous
    // marker because choose_point_m steps by 5; another step would leave old markers behind.
    print(x);
    tk::symbol_disc(c.screen_offset + x - 5, marker_y, 3, 0, false);
    tk::symbol_disc(c.screen_offset + x + 5, marker_y, 3, 0, false);
    tk::symbol_disc(c.screen_offset + x, marker_y, 3, kYellow, false);
  };
  show(c.start);
  const float x =
      tk::run_param_stepper({.start = c.start, .step = c.step, .low = c.low, .high = c.high, .show_value = show});
  sim::fill_box(b.x1, b.y1, b.x2, b.y2, kRed);
  sim::set_colors(kYellow);
  print(x);
  sim::set_colors(kGrey);
  tk::symbol_disc(c.screen_offset + x, marker_y, 3, 0, false);
  tk::symbol_disc(c.screen_offset + x, c.rope_y, 3, kYellow, false);
  return x;
}

void continue_from_chosen_point() {
  sim::set_viewport(50, 120, 550, 170);
  sim::clear_screen();
  tk::prompt_band({50, 120, 550, 140}, kGreen, {{17, 17, "Appuyez sur une touche pour continuer"}});
  tk::wait_any_key();
  sim::clear_screen();
  sim::reset_viewport();
  sim::clear_screen();
}

float choose_point_m(float high) {
  tk::prompt_band({50, 120, 550, 170}, kGreen,
                  {{17, 13, "Choisissez l'abscisse d'un point M de la corde"},
                   {19, 13, "Utilisez les touches + et - puis faites entrée"}});
  const float xm = choose_rope_point({.box = {200, 2, 320, 35},
                                      .row = 3,
                                      .column = 29,
                                      .name = "xM = ",
                                      .screen_offset = 0,
                                      .start = 300,
                                      .low = 0,
                                      .high = high,
                                      .step = 5});
  continue_from_chosen_point();
  return xm;
}

void waiting_band() { tk::prompt_band({100, 250, 450, 300}, kGreen, {{20, 25, "Veuillez patienter"}}); }

void continue_prompt() {
  // Starts at column 16 of the row used by waiting_band() and runs to column 52, so it spans the
  // waiting text at columns 25 to 42.
  tk::put_text({20, 16, "Appuyez sur une touche pour continuer"});
  tk::wait_any_key();
}

void clear_scene_pages() {
  sim::clear_screen();
  sim::set_screen(9);
  sim::set_screen(8);
  wave::clear_page(wave::Page::A);
  wave::clear_page(wave::Page::B);
  sim::set_screen(9);
}

}  // namespace waves
