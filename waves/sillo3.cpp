// SILLO3: reflection, refraction and standing waves on a rope. Two waves
// travelling in opposite directions make standing waves; a signal or a wave
// train reflected by a fixed end comes back upside down and interferes with
// itself; the refraction scenes are in sillo3_refraction.cpp.
#include "toolkit/animation.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"
#include "wave_engine/wave_engine.h"
#include "waves/rope_point.h"
#include "waves/ropes.h"
#include "waves/sillo3_tables.h"

namespace waves {
namespace {

using namespace sillo3;
using sim::kTextColour;
using tk::Text;
using wave::Frame;
using wave::Page;

constexpr float kGreen = 2, kRed = 4, kLightRed = 12, kYellow = 14, kGrey = 7;

// ---- Standing waves ------------------------------------------------------------

constexpr float kStandingC = 700;

const Text kStandingTexts[] = {
    {3, 5, "Le long de la corde se propagent deux ondes de même amplitude et de"},
    {4, 3, "même fréquence.En interférant elles créent un régime d'ondes stationnaires."},
    {6, 5, "Vous pouvez arrêter le mouvement à tout instant avec la touche a."},
    {7, 5, "Lors de l'arrêt vous pouvez choisir la position d'un point M avec"},
    {8, 3, "les touches + et - afin d'étudier son mouvement."},
};

// The band of the hint, drawn on the whole screen (a frame leaves the
// viewport of its rope set).
void standing_hint_band() {
  sim::reset_viewport();
  sim::fill_box(100, 2, 450, 25, kGreen);
}

constexpr Text kStandingHint{2, 15, "Appuyer sur la touche a pour arrêter    "};

// The pause: M moved along the rope frozen at the pass's K, each place
// visited leaving a dot; Enter goes on.
void choose_standing_point(Run& run, const Frame& f) {
  const wave::DisplacementTable& d = run.table;
  tk::rect_wipe({100, 2, 450, 25});
  tk::prompt_band({50, 120, 550, 200}, kGreen,
                  {{17, 13, "Choisissez l'abscisse d'un point M de la corde"},
                   {19, 12, "Utilisez les touches + et - puis faites entrée"}});
  // Worked out afresh at each call, because run.xm changes inside the loop while f.k stays frozen.
  // The disc is therefore wiped at the height where it was drawn, provided xm has not moved in
  // between.
  const auto row = [&] { return mirror_sum(d, kStandingC, f.k, run.xm); };
  for (;;) {
    tk::put_text({21, 35, "xM"});
    sim::print_at(23, 34, run.xm);
    tk::symbol_disc(run.xm, row(), 3, kYellow, false);
    sim::delay_counts(1000);
    // Wiping the disc after the delay makes it blink, since the loop starts again when no key is
    // waiting. The dot plotted next restores the rope's point that the wipe took away and leaves
    // the trace of M.
    tk::symbol_disc(run.xm, row(), 3, 0, false);
    sim::plot_point(run.xm, row());
    const std::string key = sim::read_key();
    if (key.empty()) continue;
    if (key == "\r") break;
    // Tested before the step is taken. Starting from 270 in steps of 5, xm lands exactly on the
    // limits 0 and 590 and cannot pass them. It is kept in run, so the disc of M stands at the new
    // place once the motion goes on.
    if (key == "-" && run.xm > 0) run.xm -= 5;
    if (key == "+" && run.xm < 590) run.xm += 5;
    tk::symbol_disc(run.xm, row(), 3, kYellow, false);
  }
  sim::clear_screen();
  tk::prompt_band({100, 2, 450, 25}, kGreen, {{2, 15, "Appuyer sur une touche pour relancer"}});
  tk::wait_any_key();
  tk::put_text({2, 15, "Appuyer sur la touche a pour arrêter"});
}

void run_standing_wave(Run& run) {
  sim::reset_viewport();
  sim::clear_screen();
  sim::set_screen(9);
  sim::hide_key_line();
  tk::put_texts(kStandingTexts);
  waiting_band();
  fill_standing_wave(run.table);
  continue_prompt();
  // Start position of M, shown from the first frame on; choose_standing_point moves it from here
  // if the user pauses.
  run.xm = 270;
  wave::select_page(Page::Still);

  const wave::DisplacementTable& d = run.table;
  wave::Scene scene{
      // Each pass raises K by 5 before its frames and lowers it by 10 after:
      // frames at 705, 700, 695, … 15 and 10.
      .passes = {.first = 705, .last = 15, .step = 5, .frame_b_shift = -5},
      .table = &d,
      .draw_medium =
          [&d](const Frame& f) {
            const float k = f.k + f.shift;
            // As k falls, the red wave moves right and the green one left. Entry 800 of the table
            // is at x = 800 - 700 = 100 in red when k is 700, and at 110 when k is 690; in green
            // it goes from 600 + 700 - 800 = 500 to 490. The third point is the rope itself, the
            // sum of both motions. With k from 705 to 10, the red and green waves read entries 10
            // to 1305, which the table must hold.
            for (float x = 0; x <= 600; x += 5) {
              sim::plot_point(x, d(k + x), kRed);
              sim::plot_point(x, d(600 - x + k), kGreen);
              sim::plot_point(x, mirror_sum(d, kStandingC, k, x));
            }
          },
      .before_medium =
          [](const Frame&) {
            // The hint lies between 2 and 25, above the viewport set next. Setting the viewport
            // last confines the clear to the rope's area, so the previous frame goes and the hint
            // stays.
            standing_hint_band();
            tk::put_text(kStandingHint);
            sim::set_viewport(1, 30, 600, 110);
            sim::clear_screen();
          },
      .after_medium =
          [&d, &run](const Frame& f) {
            const float k = f.k + f.shift;
            // The second entry is 700 - 400 = 300, the mirror of the disc's place under
            // kStandingC. Table entries are screen heights, so their difference loses the rest
            // height and kRest has to be added back.
            tk::symbol_disc(400, d(k + 400) - d(k + 300) + kRest, 3, kTextColour, false);  // an antinode
            tk::symbol_disc(run.xm, mirror_sum(d, kStandingC, k, run.xm), 3, kYellow, false);
          },
  };
  scene.stop = {.running =
                    [] {
                      wave::select_page(Page::Still);
                      standing_hint_band();
                      tk::put_text(kStandingHint);
                      sim::fill_box(100, 2, 450, 25, kGreen);
                    },
                .pause = [&run](const Frame& f) { choose_standing_point(run, f); },
                .before_frames = true};
  wave::run_passes(scene);
  // The last frame leaves its viewport around the rope, so it is reset before the clear; otherwise
  // the rest of the screen would keep its contents.
  sim::set_screen(9);
  sim::reset_viewport();
  sim::clear_screen();
}

// ---- Reflections ---------------------------------------------------------------

constexpr float kReflectionC = 900;

const Text kSignalTexts[] = {
    {10, 5, "Sur la corde se propage un signal qui se réfléchit sur l'obstacle fixe"},
    {11, 5, "Le signal et son réfléchi vont se rencontrer et interférer."},
    {12, 5, "On étudie le comportement d'un point M au passage des deux signaux."},
};
const Text kTrainTexts[] = {
    {10, 5, "Sur la corde se propage un train d'onde qui se réflechit sur"},
    {11, 4, "l'obstacle fixe."},
    {12, 5, "Le train d'onde et son réfléchi vont se rencontrer et interférer."},
    {13, 5, "On étudie le comportement d'un point M au passage des deux trains d'onde."},
};

// The single graph of M over the whole width.
const wave::GraphLayout kReflectionGraph{
    .lines = {{1, 180, 1, 140}, {1, 160, 581, 160}},
    .pixels = {{0, 141}, {2, 141}, {580, 159}, {580, 161}},
    .labels = {{17, 3, "y", kLightRed}, {18, 4, "M", kLightRed}, {20, 75, "t"}},
};

// The upright at 451 stands just past the last point of the rope at 450 and is drawn from end_y1
// to end_y2, which lets the same obstacle serve the rope at 100 and the one at kRest.
void rope_with_fixed_end(float y, float end_y1, float end_y2) {
  for (float x = 0; x <= 450; x += 3) sim::plot_point(x, y);
  sim::draw_line(451, end_y1, 451, end_y2);
}

// The choice of M above the rope at rest, on the still page.
float choose_reflection_point() {
  // The limit of 445 is one step of 5 short of the fixed end at 450, so M is a point that can
  // move.
  wave::select_page(Page::Still);
  rope_with_fixed_end(100, 95, 105);
  tk::put_texts({{14, 2, "0"}, {14, 58, "450"}});
  return choose_point_m(445);
}

// M is chosen before the scene is built, because the marker and the graph's samples take copies of
// run.xm. The table is filled first and stays in run, and the scene refers to it there.
void run_reflection(Run& run, bool signal) {
  sim::hide_key_line();
  sim::reset_viewport();
  sim::clear_screen();
  sim::set_screen(9);
  tk::put_text({5, 33, "M", kYellow});
  sim::set_colors(kGrey);
  sim::draw_line(119, 70, 421, 70);
  sim::draw_line(422, 60, 422, 80);
  if (signal)
    tk::put_texts(kSignalTexts);
  else
    tk::put_texts(kTrainTexts);
  waiting_band();
  if (signal)
    fill_reflected_signal(run.table, run.shapes);
  else
    fill_wave_train(run.table);
  waiting_band();
  continue_prompt();
  run.xm = choose_reflection_point();

  // The mirror constant 900 is twice the rope's length of 450. At x = 450 the partner entry is 900
  // - 450 = 450, the same one, so the two terms cancel and the end never moves. At x = 300 the
  // partner is 600, which is 300 entries further on: the 150 pixels to the obstacle and back.
  // Changing the length means changing the constant and the 900 written out in the samples below.
  const wave::DisplacementTable& d = run.table;
  const wave::Scene scene{
      .passes = {.first = 1290, .last = 160, .step = 10, .check_b_from = 170},
      .table = &d,
      .strip = {.last_x = 450, .wipe_a = tk::Rect{0, 40, 550, 100}, .wipe_b = tk::Rect{0, 40, 550, 100}},
      .profile = [&d](const Frame& f, float x) { return mirror_sum(d, kReflectionC, f.k + f.shift, x); },
      .before_medium = [](const Frame&) { sim::draw_line(451, 60, 451, 80); },
      .markers = {{run.xm, kYellow}},
      .graphs = {kReflectionGraph},
      // Five points a pass, a step of 2 in the counter each.
      .extra_samples =
          [&d, xm = run.xm](float k) {
            // A pass lowers k by 10 and so moves the graph 5 pixels right; j fills the five
            // columns in between. Each column stands for 2 units of k, hence the 2 * j taken from
            // both entries. At k = 1000 the points lie at x = 142 to 146. The 160 added is the
            // height of the time axis, as the difference is zero when M is at rest.
            for (float j = 0; j <= 4; j += 1)
              sim::plot_point(642 + j - k / 2, d(k + xm - 2 * j) - d(900 - 2 * j - xm + k) + 160, kLightRed);
          },
      .static_picture = [] { sim::fill_box(100, 5, 450, 20, kGreen); },
      .still_picture = [] { rope_with_fixed_end(kRest, 60, 80); },
  };
  wave::run_scene(scene);
  clear_scene_pages();
}

// ---- The menu ------------------------------------------------------------------

tk::Choice menu_choice(std::string_view key, float row, std::string_view label, std::string_view hint,
                       std::function<void()> action) {
  // Fixes the two text columns, 5 and 55, so that a new choice needs just its row; rows must stay
  // apart, since nothing here checks them.
  return {key, {{row, 5, label}, {row, 55, hint}}, std::move(action)};
}

}  // namespace

void sillo3_main() {
  // One Run serves all the choices, which hold it by reference, and it lives until the menu
  // returns. The screen callback resets it whenever it draws the menu, so a scene must not count
  // on the table or points of an earlier one.
  Run run;
  tk::TitleMenu menu{.screen = [&run] {
    sim::hide_key_line();
    sim::clear_screen();
    sim::set_screen(9);
    sim::reset_variables(run);
    sim::set_viewport(1, 1, 600, 50, kGreen);
    tk::put_text({2, 25, "REFLEXION ET REFRACTION"});
  }};
  menu.choices = {
      menu_choice("1", 8, "Pour les ondes stationnaires:", "Appuyez sur 1", [&run] { run_standing_wave(run); }),
      menu_choice("2", 10, "Pour la réflexion d'un signal:", "Appuyez sur 2", [&run] { run_reflection(run, true); }),
      menu_choice("3", 12, "Pour la réflexion d'un train d'onde:", "Appuyez sur 3",
                  [&run] { run_reflection(run, false); }),
      menu_choice("4", 14, "Pour la réfraction d'un signal:", "Appuyez sur 4",
                  [&run] { run_refraction(run, Refraction::Signal); }),
      menu_choice("5", 16, "Pour la réfraction d'une onde:", "Appuyez sur 5",
                  [&run] { run_refraction(run, Refraction::Wave); }),
      menu_choice("6", 21, "Pour terminer:", "Appuyez sur 6",
                  [] {
                    sim::reset_viewport();
                    sim::clear_screen();
                    sim::end_program();
                  }),
  };
  // The flag is set on the last element because menu_choice takes no argument for it. A choice
  // added after the ending one would receive it instead.
  menu.choices.back().clears = false;
  tk::run_title_menu(menu);
}

}  // namespace waves
