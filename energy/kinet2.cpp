// KINET2: a pendulum without friction. The user chooses its length and the
// angle it is let go from; it then swings without end, and a pause shows the
// angle, the speed, the energies and the velocity, weight and tension.
#include "energy/energy.h"
#include "energy/kinet2_model.h"
#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace energy {
namespace {

using namespace kinet2;
using sim::kTextColour;
using tk::Text;

constexpr float kBlue = 1, kRed = 4, kMagenta = 5, kYellow = 14;
constexpr float kBobRadius = 3;
constexpr float kFramePeriod = 0.08f;

// ---- Title menu and presentation -------------------------------------------

void title_band() { tk::draw_title_band({.rect = {250, 9, 350, 30}, .colour = kRed, .titles = {{2, 35, "PENDULE"}}}); }

void menu_screen() {
  tk::open_screen({.text_colour = kBlue, .background = 7});
  title_band();
}

void presentation_screen() {
  using enum tk::OpeningStep;
  tk::open_screen({.text_colour = kBlue, .background = 7, .steps = {Mode, Clear, HideKeyLine, Colours}});
  title_band();
}

const Text kPresentationTexts[] = {
    {14, 4, "Si les frottements sont négligeables, l'énergie mécanique totale Em se"},
    {15, 1, "conserve lors des oscillations."},
    {16, 8, "L'énergie mécanique Em = Ec + Ep"},
    {17, 4, "avec Ec = ½.m.v² l'énergie cinétique à l'instant t"},
    {18, 4, "avec Ep = m.g.z  l'énergie potentielle de pesanteur"},
    {19, 4, "z étant la dénivellation de m comptée à partir du plan horizontal passant par"},
    {20, 1, "la position d'équilibre de m ( niveau arbitrairement choisi )"},
    {21, 4, "A chaque instant z = L.(1-cosΘ)"},
    {22, 4, "On peut choisir la longueur du pendule et l'angle Θm à partir duquel on"},
    {23, 1, "l'abandonne sans vitesse initiale."},
};

// The pendulum let go at an angle, its height z above the lowest point, the
// angle mark and the velocity.
void presentation_figure() {
  for (float a = -0.8f; a <= 0.8f; a += 0.01f) sim::plot_point(320 + 150 * sim::sin(a), 50 + 112 * sim::cos(a));
  sim::draw_line(320, 50, 320, 162, kTextColour, sim::Shape::Line, 0xCCCC);
  tk::symbol_disc(320, 162, 3, kTextColour, false);
  sim::draw_line(320, 50, 392, 148);
  tk::symbol_disc(392, 148, 3, kBlue, true);
  sim::draw_line(420, 148, 320, 148, kTextColour, sim::Shape::Line, 0xCCCC);
  sim::draw_line(150, 162, 500, 162);
  sim::print_at(12, 63, "z=0");
  tk::fixed_arrow(420, 162, 420, 148, 418, 150, 422, 150);
  sim::draw_line(420, 162, 418, 160);
  sim::draw_line(420, 162, 422, 160);
  tk::stroke_label(425, 152, "r5;g5;r5");
  sim::print_at(6, 42, "Θ");
  tk::fixed_arrow(392, 148, 430, 133, 430, 136, 427, 132, kRed);
  sim::set_colors(kRed);
  sim::print_at(10, 55, "v");
  tk::stroke_label(435, 128, "r8;h3;f3;g3");
  sim::set_colors(kBlue);
  sim::print_at(13, 41, "m");
  sim::print_at(9, 40, "L");
  tk::put_texts(kPresentationTexts);
}

void show_presentation() {
  tk::show_presentation_page({
      .screen = presentation_screen,
      .texts = {},
      .figure = presentation_figure,
      .prompt = {.lines = {{3, 3, "Appuyez sur une touche"}, {4, 3, " pour revenir au menu "}},
                 .colour = kRed,
                 .mark = tk::Prompt::Mark::Frame,
                 .rect = {8, 23, 202, 62}},
  });
}

// ---- Choosing the length and the amplitude ---------------------------------

constexpr tk::Rect kValueBox{440, 155, 590, 195};

void hanging_pendulum(float length) {
  const float y = lowest_y(length);
  sim::draw_line(kPivotX, kPivotY, kPivotX, y);
  tk::symbol_disc(kPivotX, y, kBobRadius, kBlue, true);
}

void show_length(float length) { tk::print_value_line({13, 60, " L = ", sim::nearest(10 * length), " dm", 68}); }

float choose_length() {
  sim::fill_box(1, 35, 640, 32, kBlue);  // the ceiling
  sim::draw_circle(320, 44, 6, kBlue, {.start = 1.6f, .end = 6.28f, .aspect = {}});
  sim::draw_circle(320, 44, 7, kBlue, {.start = 1.6f, .end = 6.28f, .aspect = {}});
  sim::fill_box(319, 33, 321, 40, kBlue);  // the hook
  tk::put_texts({{5, 45, "Choisissez la longueur du pendule"}, {6, 45, "      entre 1,5 m et 3,3 m       "}});
  tk::symbol_disc(320, 125, kBobRadius, kTextColour, true);
  sim::draw_line(320, 125, 320, 50);
  sim::fill_box(kValueBox.x1, kValueBox.y1, kValueBox.x2, kValueBox.y2, kRed);
  show_length(2);
  // Float sums of 0.1: "+" from below 3.2 still reaches 33 dm.
  return tk::run_param_stepper({
      .start = 2,
      .step = 0.1f,
      .low = 1.5f,
      .high = 3.2f,
      .prompts = tk::stepper_prompts(8, 1, 50),
      .show_value = show_length,
      .erase_figure =
          [](float length) {
            tk::rect_wipe({316, 50, 325, sim::nearest(37.5f * length + 54)});
          },
      .draw_figure = hanging_pendulum,
  });
}

// The level z = 0 with its mark, and the two panels: the setting (magenta)
// and the values of a pause (red).
void draw_setting_panels(float length) {
  tk::rect_wipe({330, 50, 639, 200});
  const float y0 = lowest_y(length);
  sim::draw_line(60, y0, 350, y0, kTextColour, sim::Shape::Line, 0xCCCC);
  tk::stroke_label(20, y0 - 3, "r5;g5;r5;be4;r5;bd3;l5");
  sim::draw_circle(42, y0, 4);
  sim::draw_line(60, y0 - 25, 60, y0 + 25);
  tk::stroke_label(60, y0 - 25, "g3;e3;f3;bf5;bd3;u4;d2;r2;l4");
  // Thick frames whose inner outlines sit 3 pixels in on the left.
  tk::draw_panel_frame({.outer = {5, 230, 250, 320},
                        .colour = kMagenta,
                        .thick = true,
                        .rule_y = {},
                        .inner = tk::Rect{8, 232, 248, 318}});
  tk::draw_panel_frame({.outer = {390, 230, 635, 320},
                        .colour = kRed,
                        .thick = true,
                        .rule_y = {},
                        .inner = tk::Rect{393, 232, 632, 318}});
  tk::put_texts({{18, 3, "m=0,5 kg"}, {18, 16, "P = 4,9 N", kMagenta}});
  tk::print_value_line({19, 3, "L= ", tk::round_to(length, 1), " m ", 10});
}

// The string from the pivot to the bob let go at `theta`, and the bob.
struct LaunchPoint {
  float x, y;
};
LaunchPoint launch_point(float length, float theta) {
  return {kPivotX - 50 * length * sim::sin(theta), kPivotY + 37.5f * length * sim::cos(theta)};
}
void draw_launch(LaunchPoint p) {
  sim::draw_line(kPivotX, kPivotY, p.x, p.y);
  tk::symbol_disc(p.x, p.y, kBobRadius, kTextColour, false);
}

float choose_amplitude(float length) {
  tk::put_texts({{5, 45, "Choisissez l'amplitude angulaire"}, {6, 45, "        entre 10° et 70°        "}});
  draw_launch(launch_point(length, 0.785f));
  const float start = 45;
  sim::fill_box(kValueBox.x1, kValueBox.y1, kValueBox.x2, kValueBox.y2, kRed);
  sim::print_at(13, 60, "Θm = ", start, " ° ");
  return tk::run_param_stepper({
      .start = start,
      .step = 1,
      .low = 10,
      .high = 70,
      .prompts = tk::stepper_prompts(8, 1, 50),
      // The number alone, one column right of where the first print put it.
      .show_value = [](float degrees) { sim::print_at(13, 66, degrees); },
      .erase_figure =
          [length](float degrees) {
            const float theta = radians(degrees);
            tk::rect_wipe({319, 50, sim::nearest(316 - 50 * length * sim::sin(theta)),
                           sim::nearest(37.5f * length * sim::cos(theta) + 53)});
          },
      .draw_figure = [length](float degrees) { draw_launch(launch_point(length, radians(degrees))); },
  });
}

// The amplitude, the height of the launch and the energy at the launch; the
// hanging pendulum and the middle of the level line make way for the swing.
void show_launch_values(float length, float degrees) {
  const float theta_m = radians(degrees);
  tk::rect_wipe({330, 50, 639, 200});
  tk::print_value_line({20, 3, "Θm = ", degrees, " ° ", 11});
  sim::print_at(21, 3, "Zm = L.(1-cosΘm) = ", sim::floor(100 * length * (1 - sim::cos(theta_m))) / 100, " m");
  // Rounded to nearest, as the Em of a pause, so that both read the same.
  tk::print_value_line(
      {22, 3, "Emo= Epo = m.g.Zm =", sim::nearest(490 * length * (1 - sim::cos(theta_m))) / 100, " J  ", 27, kYellow});
  const float y0 = lowest_y(length);
  sim::draw_line(kPivotX, kPivotY, kPivotX, y0, 0);
  tk::erase_symbol_disc(kPivotX, y0, kBobRadius, true);
  sim::draw_line(200, y0, 351, y0, 0);
  sim::draw_line(440, y0, 600, y0, kTextColour, sim::Shape::Line, 0xCCCC);
}

// ---- The swing -------------------------------------------------------------

// Wipes the running prompt's first line while the motion is frozen.
const std::string kBlanks42(42, ' ');

const std::vector<Text> kRunningPrompt = {{1, 20, "Appuyez sur la touche A pour arrêter "},
                                          {2, 20, "Appuyez sur la touche Q pour quitter "}};

struct Swing {
  float length, theta_m, period;
  PendulumTable table;
};

// The pendulum as it was last drawn, so that the next frame erases exactly
// that: the launch figure's string was drawn from the pivot, the frames'
// strings from the bob.
struct ShownPendulum {
  float x, y;
  bool string_from_pivot;
};

void erase_pendulum(const ShownPendulum& p) {
  tk::erase_symbol_disc(p.x, p.y, kBobRadius, true);
  if (p.string_from_pivot)
    sim::draw_line(kPivotX, kPivotY, p.x, p.y, 0);
  else
    sim::draw_line(p.x, p.y, kPivotX, kPivotY, 0);
}

ShownPendulum draw_pendulum(float x, float y) {
  tk::symbol_disc(x, y, kBobRadius, kTextColour, true);
  sim::draw_line(x, y, kPivotX, kPivotY);
  return {x, y, false};
}

void in_colour(float colour, float x, float y, std::string_view path) {
  sim::set_colors(colour);
  tk::stroke_label(x, y, path);
}

// The path, the velocity, weight and tension, and the values of frame i.
void show_pause(const Swing& s, float i) {
  const PendulumTable& t = s.table;
  for (float j = 0; j <= t.last; j += 1) sim::plot_point(t.x[j], t.y[j]);
  const float theta = t.angle[i], x = t.x[i], y = t.y[i];
  const SwingValues v = swing_values(s.length, s.theta_m, s.period, i, theta);
  tk::vector_arrow(x, y, 10 * v.v * sim::cos(theta), 10 * v.v * sim::sin(theta), kRed);  // 10 px per m/s
  tk::print_value_line({18, 52, "Θ = ", sim::floor(573.2484f * theta) / 10, " ° ", 61});
  tk::print_value_line({19, 52, "v = ", tk::floor_to(v.v, 2), " m/s  ", 61, kRed});
  tk::print_value_line({20, 52, "Ec = ½.m.v²=", tk::floor_to(v.ec, 2), "  J", 69, kRed});
  tk::print_value_line({21, 52, "Ep= m.g.L.(1-cosΘ)=", tk::floor_to(v.ep, 2), "  J", 76});
  tk::vector_arrow(x, y, 0, -49, kMagenta);  // 10 px per newton
  in_colour(kMagenta, x + 4, y + 30, "u8;r4;d4;l4;bu8;r5;h2;f2;g2");
  tk::vector_arrow(x, y, -10 * v.tension * sim::sin(theta), 10 * v.tension * sim::cos(theta), kMagenta);
  in_colour(kMagenta, x - 10 * sim::sign(theta) - 10 * v.tension * sim::sin(theta), y - 2 * v.tension * sim::cos(theta),
            "u6;r3;l6;br3;bu3;r7;h2;f2;g2");
  sim::set_colors(kBlue);
  tk::print_value_line({22, 52, "Em=", tk::round_to(v.ep + v.ec, 2), " J", 60, kYellow});
  tk::put_texts({{2, 20, "Appuyez sur une touche pour continuer"}, {1, 20, kBlanks42}});
}

// Takes the values away (the wipe takes the left edge of the panel's inner
// outline too) and the path, vectors and pendulum; the next frame draws the
// pendulum again.
void hide_pause(const Swing& s) {
  tk::rect_wipe({393, 233, 631, 317});
  tk::rect_wipe(
      {sim::nearest(315 - 50 * s.length), 51, sim::nearest(325 + 50 * s.length), sim::nearest(37 * s.length + 105)});
}

// Frames 1 to floor(25·T) over and over, until "Q" or "q".
void run_swing(const Swing& s, LaunchPoint launch) {
  const PendulumTable& t = s.table;
  ShownPendulum shown{launch.x, launch.y, true};
  float i = 1;
  tk::run_frames({
      .period = kFramePeriod,
      .draw =
          [&] {
            erase_pendulum(shown);
            shown = draw_pendulum(t.x[i], t.y[i]);
          },
      .next = [&] { i = i + 1 <= t.last ? i + 1 : 1; },
      .check = tk::PauseCheck::BeforeWait,
      .pause_form = tk::PauseForm::PauseAndQuit,
      // The continue prompt comes after the values (see show_pause).
      .freeze = tk::FreezeFrame{.continue_prompt = {},
                                .running_prompt = kRunningPrompt,
                                .show = [&] { show_pause(s, i); },
                                .hide = [&] { hide_pause(s); }},
  });
}

// From the choice of the length to the swing; every entry starts afresh
// from 2 m and 45°, and leaving clears the screen for the menu.
void run_simulation() {
  Swing s{};
  s.length = choose_length();
  draw_setting_panels(s.length);
  const float degrees = choose_amplitude(s.length);
  s.theta_m = radians(degrees);
  show_launch_values(s.length, degrees);
  tk::put_text({1, 20, "Appuyez sur une touche pour démarrer "});
  tk::wait_any_key();
  tk::put_texts(kRunningPrompt);
  s.period = period(s.length, s.theta_m);
  fill_pendulum_table(s.table, s.length, s.theta_m, s.period);
  run_swing(s, launch_point(s.length, s.theta_m));
  sim::clear_screen();
}

}  // namespace

void kinet2_main() {
  tk::run_title_menu(tk::standard_title_menu(
      menu_screen, "Pour la présentation du logiciel:          Appuyez sur 1", show_presentation,
      "Pour lancer le logiciel:                   Appuyez sur 2", run_simulation,
      "Pour terminer:                             Appuyez sur 3", [] { sim::start_program("kinet"); }));
}

}  // namespace energy
