// KINET1: free fall of a 0.1 kg mass along one of four trajectories, with
// the time, height, speed and energies read in a freeze.
#include "energy/energy.h"
#include "energy/kinet1_throws.h"
#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace energy {
namespace {

using kinet1::Point;
using kinet1::Throw;
using sim::kTextColour;

constexpr float kRed = 4;
constexpr uint16_t kDashed = 0xCCCC;
// The same 0.05 is written out as the time step in animate; changing one alone would make the film
// run faster or slower than the time it shows.
constexpr float kFramePeriod = 0.05f;

const tk::ScreenOpening kOpening{.text_colour = 1, .background = 18};

void title_screen() {
  tk::open_screen(kOpening);
  tk::draw_title_band({.rect = {248, 6, 382, 37}, .titles = {{2, 35, "CHUTE LIBRE"}}});
}

// ---- Presentation -----------------------------------------------------------

void show_presentation() {
  tk::show_presentation_page({
      .screen = title_screen,
      .texts = {{8, 8, "Une masse m = 0,1 kg est animée d'un mouvement de chute libre."},
                {10, 8, "On peut choisir différentes conditions initiales qui génèrent différentes"},
                {11, 4, "trajectoires."},
                {13, 8, "L'énergie potentielle de pesanteur est: Ep = m.g.z"},
                {15, 15, "z étant l'altitude du mobile par rapport au sol."},
                {17, 8, "En faisant un arrêt sur image, on peut constater que l'énergie"},
                {18, 4, "mécanique totale: Em = Ep + Ec est la même à chaque instant."}},
      .figure = {},
      .prompt = {.lines = {{22, 18, "Appuyez sur une touche pour revenir au menu"}},
                 .colour = kRed,
                 .mark = tk::Prompt::Mark::Underline,
                 .rect = {130, 308, 483, 308}},
  });
}

// ---- Trajectory chooser -------------------------------------------------------

// A dotted curve y(x), one point per pixel column.
void dotted_curve(float x_first, float x_last, float (*y)(float)) {
  for (float x = x_first; x <= x_last; x += 1) tk::trace_dot(x, y(x));
}

void two_rings(float x, float y) {
  sim::draw_circle(x, y, 10, kRed);
  sim::draw_circle(x, y, 12, kRed);
}

void chooser_screen() {
  title_screen();
  tk::put_texts({{7, 5, "Choisissez une trajectoire en appuyant sur le chiffre correspondant"},
                 {13, 10, "1                     2                    3                  4"}});
  // The ground of each sketch, hatched.
  constexpr struct {
    float left, right, hatch_first;
  } kGrounds[] = {{10, 110, 12}, {183, 283, 185}, {356, 456, 358}, {529, 630, 531}};
  for (const auto& g : kGrounds) {
    sim::draw_line(g.left, 220, g.right, 220);
    for (float x = g.hatch_first; x <= g.right; x += 5) sim::draw_line(x, 220, x - 3, 223);
  }
  // 1: dropped.
  sim::draw_line(55, 220, 55, 130, kTextColour, sim::Shape::Line, kDashed);
  sim::draw_circle(55, 130, 2);
  tk::put_texts({{17, 5, "Vo=0 m/s"}, {18, 5, "Zo=100 m"}});
  // 2: thrown up.
  sim::draw_line(233, 220, 233, 130, kTextColour, sim::Shape::Line, kDashed);
  tk::fixed_arrow(233, 220, 233, 200, 231, 202, 235, 202, kRed);
  sim::draw_circle(233, 218, 2);
  tk::put_texts({{17, 26, "Vo=45 m/s"}, {18, 26, "Zo= 0 m"}});
  // 3: thrown across.
  sim::draw_line(356, 220, 356, 130, kTextColour, sim::Shape::Line, kDashed);
  sim::draw_circle(356, 130, 2);
  // The parabola leaves level from the release point, y about 130 at x = 356, and comes down to
  // about 218 at x = 418, just above the ground line at 220.
  dotted_curve(356, 418, [](float x) { return 0.0225f * (x * x) - 16 * x + 2975; });
  tk::fixed_arrow(356, 130, 375, 130, 373, 128, 373, 132, kRed);
  tk::put_texts({{17, 48, "Vo=20 m/s"}, {18, 48, "Zo=100 m"}});
  // 4: thrown obliquely.
  dotted_curve(530, 630, [](float x) { return 0.034f * (x * x) - 39.44f * x + 11572; });
  // The curve above runs from y about 219 at x = 530 over a top of about 134 at x = 580 and back
  // to 219 at x = 630, so the arrow starts at its foot.
  tk::fixed_arrow(530, 220, 535, 200, 537, 204, 531, 202, kRed);
  tk::put_texts({{17, 70, "Vo=45 m/s"}, {18, 70, "Zo= 0 m"}});
  // The rings surround the digits printed on row 13, and the pair at (435, 300) the 5 on row 22,
  // so the texts and these centres must move together.
  for (float x : {75.0f, 250.0f, 420.0f, 571.0f}) two_rings(x, 174);
  tk::put_text({22, 17, "Pour revenir au menu, appuyez sur     5"});
  two_rings(435, 300);
}

// Declared ahead because the chooser's actions call it and it is built from the screen functions
// below.
void run_throw(const Throw& th);

void choose_trajectory() {
  tk::TitleMenu chooser{chooser_screen, {}, std::nullopt};
  constexpr std::string_view kKeys[] = {"1", "2", "3", "4"};
  for (size_t i = 0; i < kinet1::throws().size(); ++i) {
    // The action keeps a reference to the element itself, not to the loop variable, so throws()
    // must give access to a list that outlives the menu. kKeys has four entries, which is the most
    // the list may hold.
    const Throw& th = kinet1::throws()[i];
    chooser.choices.push_back({kKeys[i], {}, [&th] { run_throw(th); }});
  }
  chooser.choices.push_back({"5", {}, nullptr, true, true});
  tk::run_title_menu(chooser);
}

// ---- Throw screen ---------------------------------------------------------------

const tk::PanelFrame kStartPanel{.outer = {20, 60, 150, 170}, .colour = kRed, .rule_y = 85, .inner = {}};
const tk::PanelFrame kCurrentPanel{.outer = {20, 200, 150, 310}, .colour = kRed, .rule_y = 225, .inner = {}};
// The prompts written on row 3 are all 22 characters wide, padded with spaces, so that each one
// covers the one before completely.
const tk::Text kRunningPrompt{3, 56, "      pour arrêter    "};

void draw_height_scale(const kinet1::Scale& s) {
  const float a = s.axis_x;
  tk::fixed_arrow(a, 270, a, 10, a - 2, 12, a + 2, 12);
  tk::put_text({1, s.z_column, "z"});
  // Ground is y = 270 and 100 m is y = 20, 2.5 pixels a metre: 25 m is 62.5 pixels up, near y =
  // 207.
  for (float y : {207.0f, 145.0f, 82.0f, 20.0f})
    sim::draw_line(a - 4, y, s.level_right, y, kTextColour, sim::Shape::Line, kDashed);
  tk::put_texts({{15, s.label_column, "25"},
                 {11, s.label_column, "50"},
                 {6, s.label_column, "75"},
                 {2, s.label_column - 1, "100"}});
  sim::draw_line(s.ground_left, 270, s.ground_right, 270);
  for (float x = s.hatch_first; x <= s.hatch_last; x += 10) sim::draw_line(x, 270, x - 5, 275);
  tk::stroke_label(s.zero_label.x, s.zero_label.y, "r5;g6;r5;be2;r6;bu2;l6");
  sim::draw_circle(s.zero_circle_x, 270, 4);
}

void draw_throw_screen(const Throw& th) {
  tk::open_screen(kOpening);
  draw_height_scale(*th.scale);
  tk::put_text({2, 6, "m = 0,1 kg", kRed});
  tk::double_outline({32, 9, 130, 35}, kRed);
  tk::draw_panel_frame(kStartPanel);
  tk::put_text({6, 7, "t = 0 s"});
  for (size_t i = 0; i < th.start_texts.size(); ++i) {
    const bool last = i + 1 == th.start_texts.size();
    tk::put_text({8 + static_cast<float>(i), 7, th.start_texts[i], last ? kRed : kTextColour});
  }
  tk::draw_panel_frame(kCurrentPanel);
  tk::prompt_band({425, 5, 630, 50}, kRed, {{2, 56, "Appuyez sur une touche"}, {3, 56, "     pour démarrer    "}});
}

// The throw as it stands before the start; a key starts it.
void wait_for_start(const Throw& th) {
  // The count is inclusive, so N steps give N + 1 dots; the test against zero is needed because k
  // = 0 would otherwise still leave one dot.
  for (int k = 0; th.dotted_steps > 0 && k <= th.dotted_steps; ++k) {
    const Point p = th.position(0.05f * static_cast<float>(k));
    tk::trace_dot(p.x, p.y);
  }
  kinet1::draw_body(th.start_body);
  // Both hooks are optional: a throw without an arrow or an after_start goes straight on. The
  // arrow is drawn again in colour 0 to erase it once the key comes.
  if (th.start_arrow) th.start_arrow(kRed);
  tk::wait_any_key();
  if (th.start_arrow) th.start_arrow(0);
  if (th.after_start) th.after_start();
  tk::put_text(kRunningPrompt);
}

void print_freeze_values(const kinet1::ShownValues& v) {
  const tk::ValueLine lines[] = {
      {16, 7, "t =", v.t, "s ", 16}, {18, 6, "Z=", v.z, "m ", 17},   {19, 6, "Ep=", v.ep, "J ", 17},
      {20, 6, "V=", v.v, "m/s", 16}, {21, 6, "Ec=", v.ec, "J ", 17}, {22, 6, "Em=", v.em, "J ", 17, kRed},
  };
  for (const auto& line : lines) tk::print_value_line(line);
}

// Runs while the animation is stopped. body and t are those of the frame on the screen, so the
// second arrow, drawn in colour 0, falls exactly on the first and removes it.
void freeze(const Throw& th, float t, Point body) {
  tk::freeze_frame({
      .continue_prompt = {{3, 56, "     pour continuer   "}},
      .running_prompt = {kRunningPrompt},
      .show =
          [&] {
            print_freeze_values(kinet1::freeze_values(th, t));
            th.velocity_arrow(body, t, kRed);
          },
      .hide =
          [&] {
            tk::rect_wipe(kCurrentPanel.outer);
            tk::draw_panel_frame(kCurrentPanel);
            th.velocity_arrow(body, t, 0);
          },
  });
}

// Frames n = 1, 2, … at the times 0.05·n; gives where the body was drawn last.
Point animate(const Throw& th) {
  Point drawn = th.start_body;  // erased where it was drawn
  int n = 1;
  float t = 0;
  tk::run_frames({
      .period = kFramePeriod,
      .runs = [&] { return n <= th.frames; },
      .draw =
          [&] {
            // Taken from n rather than summed, so rounding errors do not build up: frame 40 is at
            // 2 s.
            t = 0.05f * static_cast<float>(n);
            const Point before = th.position(t - 0.05f);
            const Point now = th.position(t);
            // Erasing comes first, because the new body may overlap the old one, and the dot for
            // the old place comes after it, or it would be wiped with the body.
            kinet1::erase_body(drawn);
            kinet1::draw_body(now);
            tk::trace_dot(before.x, before.y);
            drawn = now;
          },
      .next = [&] { ++n; },
      .check = tk::PauseCheck::BeforeWait,
      .on_pause = [&] { freeze(th, t, drawn); },
  });
  // The place in the last frame, or the start body if the throw has no frames; show_end needs it
  // for the closing drawing.
  return drawn;
}

void show_end(const Throw& th, Point last_body) {
  for (size_t i = 0; i < th.end_texts.size(); ++i) {
    const bool first = i == 0, last = i + 1 == th.end_texts.size();
    // The first text goes on row 16 and the second on row 18, skipping row 17 as the freeze values
    // do; six texts would end on row 22, where the freeze shows Em.
    tk::put_text(
        {first ? 16.0f : 17 + static_cast<float>(i), first ? 7.0f : 6.0f, th.end_texts[i], last ? kRed : kTextColour});
  }
  th.end_drawing(last_body);
  tk::put_text({3, 56, "    pour continuer    "});
  tk::wait_any_key();
  sim::clear_screen();
}

void run_throw(const Throw& th) {
  draw_throw_screen(th);
  wait_for_start(th);
  // animate runs to its end before show_end is entered, since its result is the argument.
  show_end(th, animate(th));
}

}  // namespace

void kinet1_main() {
  tk::run_title_menu(tk::standard_title_menu(
      title_screen, "Pour la présentation du logiciel:         Appuyez sur 1", show_presentation,
      "Pour lancer le logiciel:                  Appuyez sur 2", choose_trajectory,
      "Pour terminer:                            Appuyez sur 3", [] { sim::start_program("kinet"); }));
}

}  // namespace energy
