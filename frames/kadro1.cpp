// KADRO1: a boat on a river seen from the bank. Its velocity relative to the
// ground is the sum of its velocity relative to the river and the river's
// relative to the ground; a car on the bank moves at the boat's speed
// relative to the water. The boat goes upstream, downstream or across.
#include "frames/kadro1.h"

#include "frames/frames.h"
#include "frames/kadro1_river.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace frames {

namespace kadro1 {
namespace {

using tk::Text;

// ---- Opening page and menu ---------------------------------------------------

const Text kOpeningTexts[] = {
    {2, 31, "MOUVEMENT D'UN BATEAU", kWhite},
    {4, 5, "Le logiciel montre le mouvement d'un bateau par rapport au référentiel", kWhite},
    {5, 1, "terre et par rapport au référentiel rivière.", kWhite},
    {7, 5, "On vérifie que:", kWhite},
    {9, 15, "V", kYellow},
    {10, 16, "bateau/terre", kYellow},
    {9, 29, "=                   +", kWhite},
    {9, 33, "V", kMagenta},
    {10, 34, "bateau/rivière", kMagenta},
    {9, 52, "V", kRed},
    {10, 53, "rivière/terre", kRed},
    {12, 5, "On observe également le mouvement d'une voiture dont le mouvement", kWhite},
    {13, 1, "est tel que:", kWhite},
    {14, 15, "V", kMagenta},
    {15, 16, "voiture/terre", kMagenta},
    {14, 30, "=", kWhite},
    {14, 33, "V", kMagenta},
    {15, 34, "bateau/rivière", kMagenta},
    {17, 5, "Il en résulte que lorsqu'il n'y a pas de courant, la voiture et le", kWhite},
    {18, 1, "bateau se déplacent de conserve.", kWhite},
};

// The arrows over the V of the two relations.
void opening_figure() {
  tk::fixed_arrow(110, 110, 215, 110, 213, 108, 213, 112, kYellow);
  tk::fixed_arrow(255, 110, 365, 110, 363, 108, 363, 112, kMagenta);
  tk::fixed_arrow(407, 110, 515, 110, 513, 108, 513, 112, kRed);
  tk::fixed_arrow(110, 181, 215, 181, 213, 179, 213, 183, kMagenta);
  tk::fixed_arrow(255, 181, 365, 181, 363, 179, 363, 183, kMagenta);
}

void show_opening_page() {
  tk::show_presentation_page({
      .screen = [] { sim::fill_box(150, 5, 500, 35, kGreen); },
      .texts = {std::begin(kOpeningTexts), std::end(kOpeningTexts)},
      .figure = opening_figure,
      .prompt = {.lines = {{21, 23, "Appuyez sur une touche pour continuer"}},
                 .mark = tk::Prompt::Mark::Band,
                 .rect = {150, 270, 500, 300},
                 .mark_colour = kRiverColour},
      .clear_after = false,
  });
}

tk::TitleMenu menu() {
  tk::TitleMenu m{.screen =
                      [] {
                        sim::clear_screen();
                        sim::fill_box(150, 5, 500, 35, kGreen);
                        tk::put_text({2, 30, "RELATIVITE DU MOUVEMENT", kWhite});
                      },
                  .choices = {}};
  const auto choice = [](std::string_view key, Text label, std::function<void()> action, bool leaves = false) {
    label.colour = kWhite;
    return tk::Choice{key, {label}, std::move(action), false, leaves};
  };
  m.choices = {
      choice("1", {9, 2, "Pour obtenir le bateau qui remonte le courant:   appuyer sur 1"},
             [] { along_the_river(false); }),
      choice("2", {13, 2, "Pour obtenir le bateau qui descend le courant:   appuyer sur 2"},
             [] { along_the_river(true); }),
      choice("3", {17, 2, "Pour obtenir le bateau qui traverse la rivière:  appuyer sur 3"}, crossing_the_river),
      choice(
          "4", {23, 2, "Pour terminer:                                    appuyer sur 4"},
          [] { sim::start_program("kadro"); }, true),
  };
  return m;
}

// ---- Along the river ---------------------------------------------------------

constexpr tk::DigitBox kSpeedBox{.rect = {468, 10, 482, 30}, .seed_x = 470, .seed_y = 15, .row = 2, .column = 60};

float ask_speed(std::string_view question) {
  sim::fill_box(0, 0, 400, 40, kGreen);
  sim::print_at(2, 5, question);
  return enter_speed(kSpeedBox, tk::EntryOpening::ModeAgain, true);
}

// The current's vector in the river.
void current_vector(float vr, float colour) { level_arrow(263, 263 + 10 * vr, 137, sim::sign(vr), colour); }
// The boat's velocity relative to the river, at the bow and at the car.
void bow_vector(float vb, float colour) { level_arrow(499, 499 - 10 * vb, 230, -1, colour); }
void car_vector(float vb, float colour) { level_arrow(499, 499 - 10 * vb, 264, -1, colour); }

// The composition head to tail at the bottom of the screen: the current, the
// boat relative to the river from its tip, and the sum.
void bottom_composition(float vr, float vb) {
  level_arrow(300, 300 + 10 * vr, 340, sim::sign(vr), kRed);
  level_arrow(300 + 10 * vr, 300 - 10 * vb + 10 * vr, 343, -1, kMagenta);
  level_arrow(300, 300 - 10 * vb + 10 * vr, 337, sim::sign(vr - vb), kYellow);
}

void floating_things(float xr, float colour) {
  sim::set_colors(colour);
  draw_figure(kCrate, 5 + xr, 200);
  draw_figure(kBranch, 260 + xr, 140);
}

// The boat moves by drawing its leading edge and erasing its trailing one.
void move_boat(float xoff, bool drifts_right) {
  if (drifts_right) {
    sim::draw_line(560 + xoff, 220, 560 + xoff, 240, kWhite);
    sim::draw_line(500 + xoff, 230, 520 + xoff, 220, kRiverColour);
    sim::draw_line(520 + xoff, 240, 500 + xoff, 230, kRiverColour);
    return;
  }
  sim::draw_line(560 + xoff, 220, 560 + xoff, 240, kRiverColour);
  sim::draw_line(559 + xoff, 220, 559 + xoff, 240, kRiverColour);
  for (float shift : {xoff, xoff - 1}) {
    sim::draw_line(500 + shift, 230, 520 + shift, 220, kWhite);
    sim::draw_line(520 + shift, 240, 500 + shift, 230, kWhite);
  }
}

void run_along(float vr, float vb) {
  const bool drifts_right = vr > 0 && vr > vb;
  float t = 0;
  float xr = 0;  // the river's drift at this frame, drawn then erased
  tk::run_frames({
      .pacing = tk::FramePacing::AfterPreviousWait,
      .period = kStepPeriod,
      .runs = [&] { return t <= 650; },
      .draw =
          [&] {
            move_boat(boat_shift(t, vr, vb), drifts_right);
            const float xc = car_shift(t, vb);
            sim::draw_line(500 - xc, 260, 500 - xc, 268, kWhite);
            sim::draw_line(520 - xc, 260, 520 - xc, 268, 0);
            xr = drift(t, vr);
            floating_things(xr, kBrown);
            for (const Point& p : river_points()) sim::plot_point(p.x + xr, p.y, kYellow);
          },
      .after_wait =
          [&] {
            floating_things(xr, kRiverColour);
            for (const Point& p : river_points()) sim::plot_point(p.x + xr, p.y, kRiverColour);
            sim::set_colors(kWhite);
          },
      .next = [&] { t += 1; },
  });
}

}  // namespace

void along_the_river(bool downstream) {
  sim::hide_key_line();
  sim::clear_screen();
  draw_scene(river_scenery());
  const float d = ask_speed("vitesse du courant entre 0 et 9 m/s ?");
  const float vr = downstream ? -d : d;
  current_vector(vr, kRed);
  const float vb = ask_speed("vitesse du bateau/rivière entre 0 et 9 m/s ?");
  tk::rect_wipe({0, 0, 639, 42});
  bow_vector(vb, kMagenta);
  car_vector(vb, kMagenta);
  bottom_composition(vr, vb);
  sim::set_viewport(100, 1, 550, 40, kGreen, 0);
  sim::print_at(2, 22, "Appuyez sur une touche pour continuer");
  tk::wait_any_key();
  sim::clear_screen();
  sim::reset_viewport();
  current_vector(vr, kRiverColour);
  bow_vector(vb, kRiverColour);
  car_vector(vb, 0);
  run_along(vr, vb);
  sim::fill_box(100, 1, 550, 40, kGreen);
  sim::print_at(2, 20, "Appuyer sur une touche pour revenir au menu");
  tk::wait_any_key();
}

}  // namespace kadro1

void kadro1_main() {
  sim::hide_key_line();
  sim::clear_screen();
  sim::set_screen(9);
  kadro1::show_opening_page();
  tk::run_title_menu(kadro1::menu());
}

}  // namespace frames
