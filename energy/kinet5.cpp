// KINET5: a satellite of the earth. The user chooses the launch speed, sees
// the orbit and its period, and watches the satellite go round for ever while
// a radius of the earth turns; a freeze shows its energies and the force.
#include "energy/energy.h"
#include "energy/kinet5_orbit.h"
#include "toolkit/animation.h"
#include "toolkit/coloured_print.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace energy {
namespace {

using namespace kinet5;

// ---- Title and presentation ------------------------------------------------

void title_band() {
  tk::draw_title_band({.rect = {210, 6, 420, 32}, .colour = 4, .titles = {{2, 30, "SATELLITE DE LA TERRE"}}});
}

void menu_screen() {
  tk::open_screen({.text_colour = 1, .background = 10});
  title_band();
}

void presentation_screen() {
  tk::open_screen({.steps = {tk::OpeningStep::Clear, tk::OpeningStep::HideKeyLine}});
  title_band();
}

// Pages 2 and 3 keep the title and the figure of page 1 above them.
void wipe_page_text() { tk::rect_wipe({1, 140, 638, 325}); }

// A caller gives a rectangle whose top and bottom are equal, such as y = 320 twice, so that it
// amounts to a horizontal line under text row 23.
tk::Prompt underlined_prompt(tk::Text line, tk::Rect underline) {
  return {.lines = {line}, .colour = 4, .mark = tk::Prompt::Mark::Underline, .rect = underline};
}

const tk::Prompt kContinuePrompt =
    underlined_prompt({23, 23, "Appuyez sur une touche pour continuer"}, {175, 320, 470, 320});

// The earth with its centre O, the satellite (S) and the attraction F.
void figure_of_the_force() {
  sim::draw_circle(300, 100, 32);
  sim::draw_circle(300, 100, 1);
  tk::put_texts({{8, 39, "O"}, {7, 36, "Terre"}});
  sim::draw_circle(420, 70, 3, 14);
  tk::put_text({5, 56, "(S)"});
  sim::draw_line(300, 100, 420, 70, 5, sim::Shape::Line, 0xCCCC);
  // The arrow goes from (420, 70) to (380, 80), a third of the way to O at (300, 100), so it lies
  // exactly on the dotted line between the centres.
  tk::fixed_arrow(420, 70, 380, 80, 384, 83, 382, 76, 5);
  tk::put_text({7, 50, "F", 5});
  tk::fixed_arrow(390, 83, 400, 83, 398, 81, 398, 85, 5);
}

void page_one_texts() {
  tk::put_texts({
      {12, 4, "Le mouvement d'un satellite (S) de masse m est créé par la force de"},
      {13, 2, "gravitation F exercée par la terre."},
      {14, 4, "Cette force de gravitation est attractive elle est dirigée vers le centre O"},
      {15, 2, "de la terre, son intensité est donnée par la loi de gravitation universelle:"},
      {19, 7, "F = ε"},
      {18, 13, "M.m"},
      {20, 14, "d²"},
      {18, 30, "ε est la constante de gravitation universelle"},
      {19, 30, "M est la masse de la terre"},
      {20, 30, "m = 100 kg est la masse de (S)"},
      {21, 30, "d est la distance de (S) au centre O de la terre"},
  });
  // Text cannot carry the vector sign or the fraction bar, so both are drawn at pixel positions
  // that match the rows above; they have to move with the text.
  tk::fixed_arrow(102, 168, 115, 168, 113, 166, 113, 170);  // over the F of row 13
  sim::draw_line(93, 257, 125, 257);                        // fraction bar
}

void page_two_texts() {
  tk::put_texts({
      {12, 4, "Le système terre-satellite a une énergie potentielle de gravitation Ep"},
      {15, 6, "Ep = -ε"},
      {14, 14, "M.m"},
      {16, 15, "d"},
      {15, 25, "en posant conventionnellement Ep = 0 J pour d = ∞"},
      {18, 4, "Comme l'énergie potentielle diminue quand d diminue, il est normal que cette"},
      {19, 2, "énergie potentielle soit négative pour des distances d finies."},
      {20, 4, "A la date t= 0, on place le satellite sur son orbite à 20 km du centre de la"},
      {21, 2, "terre et on lui impose une vitesse initiale Vo donc une énergie cinétique"},
      {22, 2, "Eco = ½ .m.Vo²"},
  });
  sim::draw_line(100, 202, 130, 202);  // fraction bar
}

// The title and the figure are drawn once, with the first page. The first two pages leave the
// screen uncleared after their key, and the next page wipes from y = 140 down, which is above its
// first text row, 12.
void presentation() {
  tk::show_presentation_page({.screen = presentation_screen,
                              .figure = [] { figure_of_the_force(), page_one_texts(); },
                              .prompt = kContinuePrompt,
                              .clear_after = false});
  tk::show_presentation_page(
      {.screen = wipe_page_text, .figure = page_two_texts, .prompt = kContinuePrompt, .clear_after = false});
  tk::show_presentation_page({
      .screen = wipe_page_text,
      .texts = {{12, 4, "La forme de l'orbite dépend de la vitesse initiale Vo."},
                {13, 4, "Le satellite étant ensuite en mouvement sous l'action de la seule force"},
                {14, 2, "d'attraction terrestre, on peut constater en faisant un arrêt sur image qu'il"},
                {15, 2, "y a conservation de l'énergie mécanique totale Em = Ec + Ep"}},
      .prompt = underlined_prompt({23, 20, "Appuyez sur une touche pour revenir au menu"}, {150, 320, 495, 320}),
  });
}

// ---- Choice of the launch speed --------------------------------------------

constexpr float kSatelliteRadius = 3;

void draw_earth() {
  // The outline has to be closed before the fill starts from the centre, since the fill stops at
  // colour 1.
  sim::draw_circle(300, 150, 32, 1);
  sim::fill_region(300, 150, 1, 1);
}

// 9 pixels per km/s, upward from the start point.
void draw_launch_arrow(float vo, float colour) {
  // At 4200 m/s the arrow is 9 * 4.2 = 37.8 pixels long and its tip stands at y = 112.2. The
  // head's ends lie 2 pixels below the tip. Erasing means calling again with the speed that was
  // drawn and colour 0.
  const float tip_y = 150 - 9 * vo / 1000;
  const float head_y = 152 - 9 * vo / 1000;
  tk::fixed_arrow(400, 150, 400, tip_y, 398, head_y, 402, head_y, colour);
}

void print_launch_speed(float vo) { sim::print_at(3, 60, "Vo =", vo, "m/s"); }

float choose_launch_speed() {
  // The satellite starts 100 pixels to the right of the earth's centre for a distance of 20,000
  // km, so a pixel across stands for 200 km and the earth's radius of 32 pixels for 6400 km.
  sim::draw_circle(400, 150, kSatelliteRadius, 14);
  draw_earth();
  for (float x = 300; x <= 399; x += 3) sim::plot_point(x, 150);
  tk::put_texts({{15, 25, "Choisissez la vitesse initiale"}, {16, 25, "comprise entre 3,5 et 5,4 km/s"}});
  const float start = 4200;
  draw_launch_arrow(start, 4);
  sim::draw_box(450, 20, 590, 50, 14);
  print_launch_speed(start);
  return tk::run_param_stepper({
      .start = start,
      .step = 100,
      .low = 3500,
      .high = 5400,
      .prompts = {{18, 26, "Appuyez sur + pour augmenter"},
                  {19, 26, "Appuyez sur - pour diminuer"},
                  {20, 24, "Appuyez sur entrée pour valider"}},
      // The value is printed before the arrow of the new speed is drawn.
      .show_value = [](float vo) { print_launch_speed(vo), draw_launch_arrow(vo, 4); },
      .erase_figure = [](float vo) { draw_launch_arrow(vo, 0); },
  });
}

// ---- The orbit and the question ----------------------------------------------

void draw_conic(const Orbit& orbit) {
  // The angle is counted in whole hundredths of a radian, which float holds exactly, so no
  // rounding error builds up along the curve. Steps of 0.02 rad up to 6.28 give 315 points for one
  // full turn.
  for (float u = 0; u <= 628; u += 2) {
    const float theta = u / 100;
    const float r = distance_at(orbit, theta);
    sim::plot_point(screen_x(r, theta), screen_y(r, theta));
  }
}

// "o" for another trajectory, "n" to go on; lower case only.
bool wants_other_trajectory() {
  const tk::Rect frame{135, 300, 480, 330};
  tk::show_prompt({.lines = {{23, 20, "Voulez-vous une autre trajectoire? (o/n)"}},
                   .mark = tk::Prompt::Mark::Frame,
                   .rect = frame,
                   .mark_colour = 4});
  // On "o" the question is left standing because choose_orbit clears the whole screen; on "n" the
  // orbit must stay visible, so just the question's frame is wiped.
  if (tk::wait_key_among({"o", "n"}) == "o") return true;
  tk::rect_wipe(frame);
  return false;
}

Orbit choose_orbit() {
  for (;;) {
    const float vo = choose_launch_speed();
    // This removes the instructions of the speed choice before the curve is plotted, so that the
    // wipe cannot cut into the orbit. The earth, the satellite and the upper part of the screen
    // are kept.
    tk::rect_wipe({1, 185, 500, 320});
    const Orbit orbit = orbit_for(vo);
    draw_conic(orbit);
    if (!wants_other_trajectory()) return orbit;
    sim::clear_screen();
  }
}

// ---- Tables and start panel ----------------------------------------------------

void start_panel(const Orbit& orbit) {
  tk::rect_wipe({450, 10, 630, 150});
  tk::draw_panel_frame({.outer = {470, 10, 630, 110}, .colour = 14});
  // For 4200 m/s this is 17,640,000 / 20,000 = 882 MJ. The 2000 taken off for Emo is the potential
  // energy at 20,000 km, 4e10 / 2e7 in the terms used by freeze, which gives -1118 MJ.
  const float eco = whole_megajoules(orbit.vo * orbit.vo / 20000);  // ½·100 kg·Vo², in MJ
  const float epo = sim::floor(-kGM / (kStartDistance * 10000));
  tk::put_texts({{2, 63, "m = 100 kg"}, {3, 63, "do = 20000 km"}});
  sim::print_at(4, 63, "Vo =", orbit.vo, "m/s");
  sim::print_at(5, 63, "Eco =", eco, "MJ");
  sim::print_at(6, 63, "Epo =", epo, "MJ");
  tk::print_in_colour(14, 7, 63, "Emo =", eco - 2000, "MJ");
  // The fraction of an hour is cut down to whole minutes, not rounded, so 60 minutes cannot
  // appear: 11.75 hours reads 11 h 45 mn.
  const float hours = sim::floor(orbit.hours);
  sim::print_at(23, 22, "Période du satellite: T =", hours, "h", sim::floor(60 * (orbit.hours - hours)), "mn");
  sim::draw_box(135, 305, 485, 325, 4);
  // This lower frame stays empty until a freeze writes its values inside it; the wipe in freeze
  // keeps 3 pixels within the border so that the frame survives.
  tk::draw_panel_frame({.outer = {470, 145, 630, 258}, .colour = 4});
}

// The waiting band covers the filling of the table and is wiped with the rectangle it was drawn
// in. The launch arrow and the satellite at its start stay until the key is pressed, then are
// erased to make room for the animation.
void prepare_animation(const Orbit& orbit, OrbitSteps& steps) {
  tk::prompt_band({1, 1, 150, 35}, 4, {{2, 6, "PATIENTEZ"}});
  set_start_step(steps);
  start_panel(orbit);
  fill_steps(orbit, steps);
  tk::rect_wipe({1, 1, 150, 35});
  tk::prompt_band({1, 1, 335, 15}, 5, {{1, 3, "Appuyer sur une touche pour continuer"}});
  tk::wait_any_key();
  draw_launch_arrow(orbit.vo, 0);
  tk::erase_symbol_disc(400, 150, kSatelliteRadius, true);
}

// ---- Animation and freeze --------------------------------------------------------

const tk::Text kRunningHint{1, 3, "  A: pour arrêter    Q: pour quitter "};

// A radius of the earth turned by β, drawn from just outside the disc.
void draw_earth_radius(float beta, float colour) {
  // The vertical reach is 24.75 = 0.75 * 33, to allow for pixels taller than they are wide. The
  // sine is subtracted because rows grow downward, so a growing β turns the radius
  // counterclockwise.
  sim::draw_line(300 + 33 * sim::cos(beta), 150 - 24.75f * sim::sin(beta), 300, 150, colour);
}

// What a freeze shows at step i of the table.
struct FrozenStep {
  // Speed and β are handed over as computed for the last frame drawn, so the freeze shows the same
  // state without working it out again.
  float i, speed, beta;
};

struct FreezeVectors {
  float x, y, force_x, force_y, speed_x, speed_y;
};

void draw_freeze_vectors(const FreezeVectors& v, float force_colour, float speed_colour) {
  tk::vector_arrow(v.x, v.y, v.force_x, v.force_y, force_colour);
  sim::draw_line(300, 150, v.x, v.y, force_colour, sim::Shape::Line, 0xCCCC);
  tk::vector_arrow(v.x, v.y, v.speed_x, v.speed_y, speed_colour);
}

void freeze(const OrbitSteps& steps, const FrozenStep& f) {
  const float i = f.i;
  const float x = steps.x[i], y = steps.y[i], r = steps.r[i];
  const float g = kGM / (r * r);
  const float d = sim::sqrt((300 - x) * (300 - x) + (150 - y) * (150 - y));
  // The force arrow points from the satellite to the earth's centre with a length that follows g.
  // The speed arrow is the last displacement enlarged, so step i - 1 is read and i must be at
  // least 1. The vertical factors are 4/3 of the horizontal ones, the inverse of the 0.75 in
  // draw_earth_radius.
  const FreezeVectors vectors{
      x, y, 30 * g * (300 - x) / d, -40 * g * (150 - y) / d, 12 * (x - steps.x[i - 1]), -16 * (y - steps.y[i - 1])};
  tk::freeze_frame({
      .show =
          [&] {
            // ½ * 100 kg * V² is 50 V² joules, or 5e-5 V² in MJ. Ec and Ep are rounded down
            // separately, so their printed sum can fall below the true one: 882.6 and -2000.6 read
            // 882 and -2001, which makes -1119, although the sum is -1118. Em is therefore taken
            // from the unrounded values.
            const float ec_raw = 5e-5f * (f.speed * f.speed), ep_raw = -4e10f / r;
            tk::print_in_colour(4, 12, 63, "V =", sim::floor(f.speed), "m/s");
            sim::print_at(13, 63, "d =", sim::floor(r / 1000), "km");
            sim::print_at(14, 63, "Ec =", sim::floor(ec_raw), "MJ");
            sim::print_at(15, 63, "Ep =", sim::floor(ep_raw), "MJ");
            // Reduced like Emo, so the conserved energy reads the same.
            tk::print_in_colour(14, 16, 63, "Em =", whole_megajoules(ec_raw + ep_raw), "MJ");
            draw_earth_radius(f.beta, 15);
            tk::symbol_disc(x, y, kSatelliteRadius, 14, true);
            tk::print_in_colour(5, 18, 63, "F =", sim::floor(100 * g), "N");
            draw_freeze_vectors(vectors, 5, 4);
            sim::print_at(1, 3, "Appuyer sur une touche pour continuer");
          },
      .hide =
          [&] {
            tk::erase_symbol_disc(x, y, kSatelliteRadius, true);
            tk::rect_wipe({473, 148, 627, 255});
            // The square is the earth's disc, 32 pixels around (300, 150), and takes the radius
            // with it. The dotted line of the force also ends at the centre, so the earth is
            // redrawn last, after the vectors have been painted out.
            tk::rect_wipe({268, 118, 332, 182});
            draw_freeze_vectors(vectors, 0, 0);
            draw_earth();
            tk::put_text(kRunningHint);
          },
  });
}

// One revolution after another, for ever; returns when the user quits.
void animate(const Orbit& orbit, const OrbitSteps& steps) {
  const float last = orbit.steps();
  float n = 0, i = 1;  // revolution, and step of the table
  float beta = 0, speed = 0;
  tk::run_frames({
      .period = 0.05f,
      .draw =
          [&] {
            // The table holds a single revolution, so the steps of the n finished ones are added
            // to keep the earth turning smoothly when i goes back to 1. With 200 steps a turn,
            // step 5 of the second turn gives 205 * 0.01458 = 2.99 rad.
            beta = (last * n + i) * 0.01458f;  // the earth turns 0.01458 rad in 200 s
            draw_earth_radius(beta, 15);
            tk::symbol_disc(steps.x[i], steps.y[i], kSatelliteRadius, 14, true);
            speed = speed_at(orbit, steps.r[i]);
          },
      .after_wait =
          [&] {
            tk::erase_symbol_disc(steps.x[i], steps.y[i], kSatelliteRadius, true);
            // Colour 1 is the earth's own fill, so the old radius blends back into the disc;
            // colour 0 would leave a dark line across it.
            draw_earth_radius(beta, 1);
            tk::trace_dot(steps.x[i], steps.y[i]);
            // Erasing the disc can also remove nearby dots of the trace, so the one four steps
            // back is plotted a second time. The test keeps the index at 1 or more.
            if (i > 4) tk::trace_dot(steps.x[i - 4], steps.y[i - 4]);
            tk::put_text(kRunningHint);
          },
      .next =
          [&] {
            i += 1;
            if (i > last) {
              // The new turn begins at 1, not 0, which keeps entry i - 1 available to a freeze on
              // its first step.
              i = 1;
              n += 1;
            }
          },
      .check = tk::PauseCheck::AfterWait,
      .pause_form = tk::PauseForm::PauseAndQuit,
      .on_pause =
          [&] {
            freeze(steps, {i, speed, beta});
          },
  });
}

// The table belongs to kinet5_main and is refilled by prepare_animation for the orbit just chosen,
// so animate must not run before it. The screen is cleared once the user quits, before control
// returns to the menu.
void simulation(OrbitSteps& steps) {
  const Orbit orbit = choose_orbit();
  prepare_animation(orbit, steps);
  animate(orbit, steps);
  sim::clear_screen();
}

}  // namespace

void kinet5_main() {
  // The table of the orbit's steps, filled again for each trajectory.
  OrbitSteps steps;
  tk::run_title_menu(tk::standard_title_menu(
      menu_screen, "Pour la présentation du logiciel:           Appuyez sur 1", presentation,
      "Pour lancer le logiciel:                    Appuyez sur 2", [&steps] { simulation(steps); },
      "Pour terminer:                              Appuyez sur 3", [] { sim::start_program("kinet"); }));
}

}  // namespace energy
