// SILLO3's refraction scenes: a signal or a wave crosses from medium 1
// (celerity 200, x 0 to 300 on the screen) into medium 2 (celerity v2, x 300
// to 600). Medium 2 reads the same table at an index scaled by r = v1/v2, so
// a feature there moves v2/v1 pixels for every pixel in medium 1.
#include "toolkit/animation.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"
#include "waves/rope_point.h"
#include "waves/sillo3_tables.h"

namespace waves::sillo3 {
namespace {

using tk::Text;
using wave::Frame;
using wave::Page;

constexpr float kGreen = 2, kRed = 4, kBlue = 9, kYellow = 14, kGrey = 7;
// The value is also written out in the texts, both in the openings and beside the rope, so a
// change here has to be made there too.
constexpr float kV1 = 200;

// The six lines are paired by index with kTextRows and kTextColumns. v2_high is the upper limit of
// the choice of v2: 400 for the signal and 500 for the wave.
struct RefractionTexts {
  std::string_view title;
  std::string_view lines[6];
  float v2_high;
};
const RefractionTexts kSignal{
    "Etude de la réfraction dun signal",
    {"Un signal se propage le long de la corde d'abord dans le milieu 1 avec une", "vitesse V1 = 200 ",
     "Il atteint le milieu 2 et s'y propage avec une vitesse V2 que vous ", "choisirez avec les touches + et -.",
     "Vous pourrez ensuite sélectionner un point dans le milieu 1 et un point",
     "dans le milieu 2 afin de comparer leurs mouvements."},
    400,
};
const RefractionTexts kWave{
    "Etude de la réfraction d'une onde",
    {"Une onde de fréquence N= 2 hertz se propage le long de la corde d'abord dans",
     "le milieu 1 avec une vitesse V1 = 200 ,sa longueur d'onde est L1 = 100.",
     "Elle atteint le milieu 2 et s'y propage avec une vitesse V2 que vous ", "choisirez avec les touches + et -.",
     "Vous pourrez ensuite sélectionner un point dans le milieu 1 et un point",
     "dans le milieu 2 afin de comparer leurs mouvements."},
    500,
};
constexpr float kTextRows[6] = {12, 13, 14, 15, 16, 17}, kTextColumns[6] = {5, 3, 5, 3, 5, 3};

void show_opening(const RefractionTexts& t) {
  sim::hide_key_line();
  sim::reset_viewport();
  sim::clear_screen();
  sim::set_screen(9);
  tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                       .rect = {130, 20, 420, 50},
                       .colour = kGreen,
                       .titles = {{3, 19, t.title}}});
  // The two media meet at screen abscissa 300, which the scale under the rope labels 0; the points
  // chosen later are counted from there.
  sim::draw_line(0, 100, 300, 100, kGreen);
  sim::draw_line(300, 100, 600, 100, kBlue);
  tk::put_text({9, 1, "-300                                 0                                  300"});
  sim::set_colors(kGreen);
  sim::print_at(7, 14, "1° milieu");
  sim::set_colors(kBlue);
  sim::print_at(7, 50, "2° milieu");
  sim::set_colors(kGrey);
  for (int i = 0; i < 6; ++i) tk::put_text({kTextRows[i], kTextColumns[i], t.lines[i]});
  waiting_band();
}

float choose_v2(const RefractionTexts& t) {
  sim::clear_screen();
  tk::put_text({8, 30, "v1 = 200"});
  tk::prompt_band({50, 220, 550, 270}, kGreen,
                  {{17, 23, "Choisissez la vitesse v2"}, {19, 13, "Utilisez les touches + et - puis faites entrée"}});
  sim::fill_box(200, 12, 320, 55, kGreen);
  const auto show = [](float v2) { sim::print_at(3, 29, "v2 = ", v2); };
  show(150);
  // The lower limit of 100 also keeps v2 away from zero, as run_refraction divides by it. The
  // ratio r is therefore at most 200 / 100 = 2, and at least 0.5 for the signal or 0.4 for the
  // wave.
  const float v2 = tk::run_param_stepper({.start = 150, .step = 10, .low = 100, .high = t.v2_high, .show_value = show});
  sim::fill_box(200, 12, 320, 55, kRed);
  show(v2);
  // Holds the red box with the validated value on view before the screen is cleared.
  sim::delay_counts(5000);
  sim::reset_viewport();
  sim::clear_screen();
  return v2;
}

void print_celerities(float v2, bool wave) {
  tk::put_text({2, 2, "Vitesse V1 = 200"});
  sim::print_at(2, 50, "Vitesse V2 = ", v2);
  if (wave) {
    tk::put_text({3, 2, "Longueur d'onde L1 = 100"});
    // The frequency is 2 hertz, so the wavelength is v2 / 2: with v2 = 150 it is 75, and with v2 =
    // 200 it equals the 100 of medium 1.
    sim::print_at(3, 50, "Longueur d'onde L2 =", v2 * 0.5f);
  }
}

// A point of one medium chosen above the rope; its screen abscissa is
// 300 + x.
float choose_point(std::string_view heading, std::string_view name, float start, float low, float high) {
  tk::prompt_band({50, 120, 550, 170}, kGreen,
                  {{17, 13, heading}, {19, 13, "Utilisez les touches + et - puis faites entrée"}});
  return choose_rope_point({.box = {225, 2, 355, 35},
                            .row = 3,
                            .column = 32,
                            .name = name,
                            .screen_offset = 300,
                            .start = start,
                            .low = low,
                            .high = high,
                            .step = 5});
}

// Stores x1 and x2 measured from the boundary, so x1 is never positive and x2 never negative. Both
// may be 0, the boundary itself. The scenes add 300 to get the place on the screen.
void choose_points(Run& run, bool wave) {
  sim::set_screen(8);
  print_celerities(run.v2, wave);
  for (float x = 0; x <= 300; x += 2) sim::plot_point(x, 100, kGreen);
  for (float x = 300; x <= 600; x += 2) sim::plot_point(x, 100, kBlue);
  tk::put_text({14, 2, "-300                              0                                  300"});
  run.x1 = choose_point("Choisissez l'abscisse d'un point M1 dans le milieu 1", "x1 = ", -200, -300, 0);
  run.x2 = choose_point("Choisissez l'abscisse d'un point M2 dans le milieu 2", "x2 = ", 200, 0, 300);
  sim::set_viewport(225, 2, 355, 35);
  sim::clear_screen();
  sim::print_at(4, 2, "x1 = ", run.x1);
  sim::print_at(4, 50, "x2 = ", run.x2);
}

// The entry of medium 2 at x (0 to 300 inside it) for the counter k.
float medium2_index(float r, float x, float k, float shift) { return r * x + k + 300 + shift; }

void run_signal(Run& run, float r) {
  // A reference into run, so run.table must already be in its final state when this is called; x1
  // and x2 are copied into the callbacks.
  const wave::DisplacementTable& d = run.table;
  const float x1 = run.x1, x2 = run.x2;
  const wave::Scene scene{
      .passes = {.first = 900, .last = 10, .step = 10, .check_b_from = 20},
      .table = &d,
      .strip = {.wipe_a = tk::Rect{0, 40, 605, 72}, .wipe_b = tk::Rect{0, 25, 605, 72}},
      .draw_medium =
          [&d, r](const Frame& f) {
            // At the boundary both media read the same entry: k + 300 + shift, from x = 300 in the
            // first and x = 0 in the second. This keeps the rope unbroken there, and an edit to
            // either index must preserve it. The highest entry, before the shift, is 2 × 300 + 900
            // + 300 = 1800, within the 2600 that the table is made for.
            for (float x = 0; x <= 300; x += 3) {
              sim::plot_point(x, d(f.k + x + f.shift), kGreen);
              sim::plot_point(x + 300, d(medium2_index(r, x, f.k, f.shift)), kBlue);
            }
          },
      .after_medium =
          [&d, r, x1, x2](const Frame& f) {
            tk::symbol_disc(x2 + 300, d(medium2_index(r, x2, f.k, f.shift)), 3, kYellow, false);
            // x1 is negative, so 300 is added for the entry as well as for the place: x1 = -200
            // stands at 100 on the screen and reads entry k + 100.
            tk::symbol_disc(x1 + 300, d(f.k + x1 + 300 + f.shift), 3, kYellow, false);
          },
      .graphs = wave::two_graph_layout(
          {.s_label = "yM1", .m_label = "yM2", .s_colour = kGreen, .m_colour = kBlue, .theta = false}),
      .extra_samples =
          [&d, r, x1, x2](float k) {
            // Two points a pass for each curve. k falls by 10, which moves the graph 2 pixels; the
            // second point, one pixel on, reads 5 entries lower to stand for the moment halfway.
            // M1's curve starts at 181 - 900 / 5 = 1 and ends near 180, while M2's starts at 301,
            // in the right-hand graph. The 90 added to each entry lowers the curve from the rope
            // to the graphs.
            sim::plot_point(181 - k / 5, d(k + x1 + 300) + 90, kGreen);
            sim::plot_point(182 - k / 5, d(k + x1 + 295) + 90, kGreen);
            sim::plot_point(481 - k / 5, d(r * x2 + k + 300) + 90, kBlue);
            sim::plot_point(482 - k / 5, d(r * x2 + k + 295) + 90, kBlue);
          },
      .static_picture =
          [v2 = run.v2] {
            sim::fill_box(100, 5, 450, 20, kGreen);
            tk::put_text({12, 12, "v1 = 200"});
            sim::print_at(12, 50, "v2 = ", v2);
          },
      .still_picture =
          [] {
            // The same spacing of 3 as the moving rope, so that the rope at rest looks like it.
            for (float x = 0; x <= 300; x += 3) {
              sim::plot_point(x, kRest, kGreen);
              sim::plot_point(x + 300, kRest, kBlue);
            }
          },
  };
  wave::run_scene(scene);
  sim::set_screen(9);
}

void run_wave(Run& run, float r) {
  const wave::DisplacementTable& d = run.table;
  const float x1 = run.x1, x2 = run.x2, v2 = run.v2;
  const wave::Scene scene{
      .passes = {.first = 1000, .last = 112, .step = 12, .check_b_from = 120},
      .table = &d,
      .draw_medium =
          [&d, r](const Frame& f) {
            for (float x = 0; x <= 300; x += 2) {
              sim::plot_point(x, d(x + f.k + f.shift), kGreen);
              sim::plot_point(x + 300, d(medium2_index(r, x, f.k, f.shift)), kBlue);
            }
          },
      .before_medium =
          [v2](const Frame&) {
            print_celerities(v2, true);
            // Confines the clear to the rope's area, so that each frame loses the last rope but
            // keeps the celerities and the message on how to stop.
            sim::set_viewport(0, 75, 600, 125);
            sim::clear_screen();
          },
      .after_medium =
          [&d, r, x1, x2](const Frame& f) {
            tk::symbol_disc(x1 + 300, d(x1 + f.k + 300 + f.shift), 3, kYellow, false);
            // M2 goes through medium2_index like the rope around it; reading the table with the
            // plain index of medium 1 would lift the disc off the blue curve whenever r is not 1.
            tk::symbol_disc(x2 + 300, d(medium2_index(r, x2, f.k, f.shift)), 3, kYellow, false);
          },
      .stop = wave::plain_stop_check({.running = {20, 18, "Appuyer sur la touche a pour arrêter"},
                                      .resume = {20, 18, "Appuyer sur une touche pour relancer"},
                                      .running_again = {20, 18, "Appuyer sur la touche a pour arrêter"}}),
  };
  // Each frame prints the celerities and draws the whole rope itself, so no static picture is laid
  // on the pages beforehand.
  wave::run_passes(scene);
}

}  // namespace

void run_refraction(Run& run, Refraction kind) {
  const bool wave = kind == Refraction::Wave;
  const RefractionTexts& texts = wave ? kWave : kSignal;
  show_opening(texts);
  // The wave's table does not depend on v2, since medium 2 reads the same entries through r, and
  // so it can be filled during the opening. The signal's table is filled further down, after the
  // points are chosen.
  if (wave) fill_refraction_wave(run.table);
  continue_prompt();
  run.v2 = choose_v2(texts);
  choose_points(run, wave);
  // Needs the validated v2. With v2 = 100, r is 2: one pixel in medium 2 spans two entries, so a
  // wavelength of 100 entries shrinks to 50 pixels, in line with the L2 that print_celerities
  // shows.
  const float r = kV1 / run.v2;
  if (wave) {
    run_wave(run, r);
    return;
  }
  tk::rect_wipe({50, 120, 550, 170});
  // Replaces the table held in run with one sized for the signal. This must come before
  // run_signal, which takes its reference to the table on entry.
  run.table = wave::DisplacementTable(2600);
  wave::fill_pulse(run.table, wave::Medium::Rope, 700, 2580, run.shapes);
  continue_prompt();
  // The viewport left by choose_points covers just the chooser's box, so it is reset for the clear
  // to reach the whole screen.
  sim::reset_viewport();
  sim::clear_screen();
  run_signal(run, r);
}

}  // namespace waves::sillo3
