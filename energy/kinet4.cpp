// KINET4: two magnetised pucks that repel each other on a horizontal air
// table. The user chooses the mass of puck 2 and the offset h of the line of
// launch; the motion is computed before the run, then animated with dotted
// trajectories, and any key freezes it to show the values and the vectors.
#include <string>

#include "energy/energy.h"
#include "energy/kinet4_model.h"
#include "toolkit/animation.h"
#include "toolkit/coloured_print.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace energy {
namespace {

using kinet4::PuckTable;
using tk::OpeningStep;
using tk::Text;

constexpr float kBlueText = 1;  // the text colour of every screen
constexpr float kBackground = 18;
// In binary 0xCCCC is 1100 four times over, so as a line pattern it gives two pixels on and two
// off.
constexpr uint16_t kDotted = 0xCCCC;

// ---- Title menu and presentation ------------------------------------------

void draw_title() {
  tk::draw_title_band({.form = tk::TitleBand::Form::DoubleOutline,
                       .rect = {120, 5, 500, 35},
                       .colour = 4,
                       .titles = {{2, 25, "PALETS AIMANTES EN INTERACTION"}}});
}

// The opening steps are named here one by one, while presentation_screen leaves them to the
// defaults of open_screen; both then draw the same title band on the opened screen.
void title_screen() {
  tk::open_screen({.text_colour = kBlueText,
                   .background = kBackground,
                   .steps = {OpeningStep::HideKeyLine, OpeningStep::Clear, OpeningStep::Mode, OpeningStep::Colours}});
  draw_title();
}

void presentation_screen() {
  tk::open_screen({.text_colour = kBlueText, .background = kBackground});
  draw_title();
}

// Puck 2 drawn as two circles; a colour of 0 erases it.
void draw_puck2(float x, float y, float r2, float colour) {
  sim::draw_circle(x, y, r2, colour);
  // The inner ring has radius r2 - 1, which comes to 0 for the smallest puck. An erasing call
  // covers the drawing only if it passes the same position and the same r2, since the two rings
  // are repainted and no area is wiped.
  sim::draw_circle(x, y, r2 - 1, colour);
}

void presentation_figure() {
  // The first two discs land in the blank runs that text rows 5 and 6 leave after "palet 2" and
  // "Le palet 1", and the small arrow lies over "Vo" in row 9. Moving those texts means moving
  // these coordinates too.
  tk::symbol_disc(290, 63, 5, 5, true);
  tk::symbol_disc(190, 78, 3, 4, true);
  tk::fixed_arrow(80, 112, 95, 112, 93, 114, 93, 110);
  // The launch: puck 1 and its velocity, the line of launch, puck 2 and h.
  tk::symbol_disc(10, 140, 3, 4, true);
  tk::fixed_arrow(10, 140, 50, 140, 48, 142, 48, 138, 4);
  sim::draw_line(52, 140, 400, 140, sim::kTextColour, sim::Shape::Line, kDotted);
  sim::draw_circle(290, 220, 5, 5);
  tk::fixed_arrow(290, 190, 290, 220, 287, 217, 293, 217);
  tk::fixed_arrow(290, 180, 290, 140, 287, 143, 293, 143);
}

void presentation() {
  tk::show_presentation_page({
      .screen = presentation_screen,
      .texts = {{5, 5, "Deux palets aimantés se déplacent sans frottement sur une table à coussin"},
                {6, 3, "d'air horizontale.Ils constituent un système pseudo-isolé pour lequel il y a"},
                {7, 3, "conservation de l'énergie mécanique totale."},
                {9, 5, "Les palets se repoussent mutuellement avec des forces opposées dont"},
                {10, 3, "l'intensité est inversement proportionnelle au carré de la distance entre les"},
                {11, 3, "centres des deux palets."},
                {14, 6, "            k         F en N"},
                {15, 6, "      F =  ---        d en m              ( Loi de Coulomb )"},
                {16, 6, "            d²        k = 0,0002 N.m²"},
                {18, 5, "On démontre qu'alors l'énergie potentielle d'un tel système vaut:"},
                {20, 6, "            k"},
                {21, 6, "      Ep=   -         d en m"},
                {22, 6, "            d         Ep en J"}},
      .figure = {},
      .prompt = {.lines = {{22, 50, "Appuyez sur une touche"}, {23, 50, "    pour continuer    "}},
                 .colour = 4,
                 .mark = tk::Prompt::Mark::Band,
                 .rect = {370, 280, 595, 335}},
      .clear_after = false,
  });
  tk::show_presentation_page({
      .screen =
          [] {
            // The wipe starts at y = 40, below the title band that ends at 35, so the band drawn
            // with the first page stays. This relies on the first page having clear_after set to
            // false.
            tk::rect_wipe({1, 40, 639, 349});
          },
      .texts = {{5, 5, "A l'instant initial le palet 2     de masse m2 que l'on choisira est"},
                {6, 3, "au repos. Le palet 1    de masse m1 = 0,1 kg est lancé avec une vitesse"},
                {7, 3, "Vo = 0,2 m/s."},
                {8, 5, "On choisira la distance h entre le centre du palet 2 et la direction du"},
                {9, 3, "vecteur Vo"},
                {14, 37, "h"},
                {18, 5, "Pendant leur mouvement les palets enregistrent leur trajectoire. On peut"},
                {19, 3, "faire un arrêt sur image, on voit alors s'afficher les valeurs de certaines"},
                {20, 3, "grandeurs physiques, ce qui permet d'illustrer le principe de la conservation"},
                {21, 3, "de l'énergie mécanique totale et le principe des actions mutuelles."}},
      .figure = presentation_figure,
      .prompt = {.lines = {{23, 20, " Appuyez sur une touche pour revenir au menu "}},
                 .colour = 4,
                 .mark = tk::Prompt::Mark::Band,
                 .rect = {140, 300, 525, 330}},
  });
}

// ---- Choice of m2 ----------------------------------------------------------

struct MassChoice {
  std::string_view key;
  float row;
  std::string_view text;
  float m2;            // kg
  // Besides sizing the circles, this radius serves animate as a number of table steps: puck 2's
  // trace dot is taken r2 steps back. For a finite mass it must not exceed 6, the step where
  // animate starts, or the index would turn negative.
  float r2;            // radius of the drawing of puck 2, pixels
  float sample_y;      // where the choice's sample puck stands
  bool sample_double;  // the sample has the inner circle of the run's drawing
  bool is_infinite;    // "m2>>>>m1": no trace, no velocity vector
};

// The last mass is large but finite, so the model needs no special case for it: at the starting
// force of about 0.0004 N its acceleration is 4e-9 m/s², and puck 2 stays practically at rest.
constexpr MassChoice kMasses[] = {
    {"1", 10, "Pour m2 = 0,01 kg           Appuyez sur 1", 0.01f, 1, 133, false, false},
    {"2", 12, "Pour m2 = 0,05 kg           Appuyez sur 2", 0.05f, 2, 160, false, false},
    {"3", 14, "Pour m2 = 0,1 kg            Appuyez sur 3", 0.1f, 3, 187, true, false},
    {"4", 16, "Pour m2 = 0,2 kg            Appuyez sur 4", 0.2f, 4, 214, true, false},
    {"5", 18, "Pour m2 = 0,5 kg            Appuyez sur 5", 0.5f, 5, 241, true, false},
    {"6", 20, "Pour m2>>>>m1               Appuyez sur 6", 100000.0f, 15, 268, true, true},
};

void mass_screen() {
  tk::open_screen({.text_colour = kBlueText,
                   .background = kBackground,
                   .steps = {OpeningStep::Clear, OpeningStep::Mode, OpeningStep::Colours, OpeningStep::HideKeyLine}});
  tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                       .rect = {180, 5, 427, 35},
                       .colour = 2,
                       .titles = {{2, 26, "Choisissez la valeur de m2"}}});
  tk::double_outline({48, 58, 162, 92}, 2);
  tk::put_text({6, 8, "m1 = 100 g"});
  tk::symbol_disc(150, 75, 3, 4, true);
  for (const MassChoice& m : kMasses) {
    tk::put_text({m.row, 25, m.text});
    // The sample stands in the blank run of its line, so it comes after it.
    if (m.sample_double)
      draw_puck2(340, m.sample_y, m.r2, 5);
    else
      sim::draw_circle(340, m.sample_y, m.r2, 5);
  }
}

// Each menu action points chosen at its own row of kMasses and leaves the menu. The reference
// returned is to that constant array, not to a local, so it stays valid for the rest of the
// simulation; chosen starts on the first row and is never null.
const MassChoice& choose_mass() {
  const MassChoice* chosen = &kMasses[0];
  tk::TitleMenu menu{.screen = mass_screen, .choices = {}, .default_choice = {}};
  for (const MassChoice& m : kMasses)
    menu.choices.push_back(
        {.key = m.key, .labels = {}, .action = [&chosen, &m] { chosen = &m; }, .clears = false, .leaves_menu = true});
  tk::run_title_menu(menu);
  return *chosen;
}

// ---- Choice of h -----------------------------------------------------------

constexpr float kPuck2StartX = 350, kPuck2StartY = 187;

// Puck 1 at the start and its launch arrow, on the line at screen height y.
void draw_launch(float y, float colour) {
  // The abscissa 4 is the model's starting position, 0.008 m at 500 pixels per metre. The arrow is
  // 40 pixels long, which is 0.2 m/s at the 200 pixels per m/s used for the velocity vectors of a
  // freeze.
  sim::draw_circle(4, y, 3, colour);
  tk::fixed_arrow(4, y, 44, y, 42, y - 2, 42, y + 2, colour);
}

void draw_start_picture(float h) {
  // Same scale as puck1_at: puck 1 starts h metres above puck 2, whose height is 0.5 m. For h =
  // 0.1 the line lies at 0.4 * 375 = 150, and the dotted vertical down to puck 2 at 187 shows h.
  const float y = (0.5f - h) * 375;
  draw_launch(y, 4);
  sim::draw_line(44, y, 430, y, sim::kTextColour, sim::Shape::Line, kDotted);
  sim::draw_line(kPuck2StartX, kPuck2StartY, kPuck2StartX, y, sim::kTextColour, sim::Shape::Line, kDotted);
}

void draw_h_box() { sim::fill_box(440, 155, 590, 195, 4); }
// The steps of 0.01 m have no exact float value, so the result is rounded to print whole
// centimetres.
void show_h(float h) { tk::print_value_line({13, 60, " h = ", sim::nearest(100 * h), " cm", 68}); }

float choose_h(const MassChoice& mass) {
  sim::clear_screen();
  tk::put_text({1, 1, "m1 = 100 g", 4});
  // 1000 * m2 turns kilograms into grams. The last choice would print its huge placeholder mass
  // that way, so it gets the infinity sign instead.
  if (mass.is_infinite)
    tk::put_text({2, 1, "m2 = ∞", 5});
  else
    tk::print_in_colour(5, 2, 1, "m2 =", 1000 * mass.m2, "g");
  draw_puck2(kPuck2StartX, kPuck2StartY, mass.r2, 5);
  tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                       .rect = {180, 5, 427, 55},
                       .colour = 2,
                       .titles = {{2, 26, "Choisissez la valeur de h"}, {3, 26, "comprise entre 0 et 0,3 m"}}});
  constexpr float kStartH = 0.1f;
  draw_start_picture(kStartH);
  draw_h_box();
  show_h(kStartH);
  // The screen announces a height between 0 and 0.3 m; the limits lie one step of 0.01 inside
  // those ends, so h is neither 0 nor 0.3.
  const float h = tk::run_param_stepper({
      .start = kStartH,
      .step = 0.01f,
      .low = 0.01f,
      .high = 0.29f,
      .low_inclusive = true,
      .prompts = tk::stepper_prompts(17, 1, 25),
      .show_value = show_h,
      .erase_figure =
          [](float) {
            // The rectangle takes in the launch line, which ends at x = 430, and the largest puck
            // 2, which reaches down to 187 + 15 = 202. Puck 2 is therefore erased with the line,
            // and draw_figure has to draw both again.
            tk::rect_wipe({1, 50, 435, 210});
          },
      .draw_figure =
          [&mass](float value) {
            draw_puck2(kPuck2StartX, kPuck2StartY, mass.r2, 5);
            draw_start_picture(value);
            draw_h_box();
          },
  });
  tk::print_value_line({3, 1, "h = ", sim::nearest(100 * h), " cm", 8});
  // Together the two wipes spare only the top left corner, left of x = 80 and above y = 70, where
  // the chosen m1, m2 and h remain on show during the run.
  tk::rect_wipe({80, 1, 639, 339});
  tk::rect_wipe({1, 70, 639, 339});
  return h;
}

// ---- Start picture and table ------------------------------------------------

// A panel of values: two outlines a pixel apart and a rule under the first
// row, between the given abscissas.
void values_panel_frame(const tk::Rect& outer, float rule_x1, float rule_x2) {
  tk::draw_panel_frame({.outer = outer, .inset = 1});
  sim::draw_line(rule_x1, 208, rule_x2, 208);
}

void draw_start_panel(float h) {
  // 0.4788 is the square of the horizontal gap, 0.7 - 0.008 = 0.692 m. With k = 0.0002, k/d in
  // joules is 200/d in µJ, and puck 1 brings ½ * 0.1 * 0.2² J = 2000 µJ. For h = 0.1 this gives d
  // = 699 mm, Ep = 286 µJ, Em = 2286 µJ and F = 409 µN.
  const float d0 = sim::sqrt(h * h + 0.4788f);
  const float ep0 = sim::nearest(200 / d0);
  values_panel_frame({2, 194, 140, 325}, 3, 138);
  tk::put_texts({{15, 5, "Pour t= 0"}});
  sim::print_at(16, 4, "d=", sim::nearest(1000 * d0), "mm");
  tk::put_texts({{17, 4, "V1=200 mm/s"}, {18, 4, "V2= 0  mm/s"}, {19, 4, "Ec1=2000 µJ"}, {20, 4, "Ec2=0 µJ"}});
  sim::print_at(21, 4, "Ep=", ep0, "µJ");
  tk::print_in_colour(4, 22, 4, "Em=", ep0 + 2000, "µJ");
  sim::print_at(23, 4, "F=", sim::nearest(200 / (d0 * d0)), "µN");
}

// The starting values and pucks are put on the screen first, because filling the table takes 500 *
// 50 = 25,000 internal steps. The waiting message is replaced once the table is complete, and run
// reads it without computing any motion itself.
void prepare_run(PuckTable& table, const MassChoice& mass, float h) {
  draw_start_panel(h);
  draw_launch((0.5f - h) * 375, 4);
  draw_puck2(kPuck2StartX, kPuck2StartY, mass.r2, 5);
  tk::put_text({23, 40, "Veuillez patienter", 4});
  kinet4::fill_puck_table(table, mass.m2, h);
  tk::put_text({23, 40, "Appuyez sur une touche pour continuer", 4});
  tk::wait_any_key();
}

// ---- Run and freeze -----------------------------------------------------------

struct Point {
  float x, y;
};
// Metres become pixels at 500 to the metre across and 375 down. Puck 2's start at (0.7, 0.5) m
// gives (350, 187.5), within half a pixel of the start picture. The table's y already grows
// downward, so no sign changes here.
Point puck1_at(const PuckTable& t, float j) { return {500 * t.x1[j], 375 * t.y1[j]}; }
Point puck2_at(const PuckTable& t, float j) { return {500 * t.x2[j], 375 * t.y2[j]}; }

constexpr std::string_view kLabelF12 = "l4;d8;u4;r3;br3;d3;br3;g6;br3;r3;g3;r3;bu18;l10;br10;h2;bf2;g2";
constexpr std::string_view kLabelF21 = "l4;d8;u4;r3;br3;r3;g3;r3;br3;g6;br3;d3;bu18;l13;br13;h2;bf2;g2";

// A label drawn from its pen point, or erased with the pen in colour 0.
void force_label(float x, float y, std::string_view path, bool erase) {
  if (!erase) {
    tk::stroke_label(x, y, path);
    return;
  }
  // The path carries no coordinates of its own, so the point plotted first gives it its starting
  // place; the prefix then selects colour 0 for the strokes that follow.
  sim::plot_point(x, y, 0);
  sim::draw_path("c0;" + std::string(path));
}

// The vectors of step i, the segment between the centres and the force
// labels; erasing draws them again in colour 0.
void draw_freeze_marks(const PuckTable& t, const MassChoice& mass, float i, bool erase) {
  const Point p1 = puck1_at(t, i), p2 = puck2_at(t, i);
  // Forces are drawn at 10,000 pixels per newton, so 0.002 N is 20 pixels long, and speeds at 200
  // pixels per m/s. The arrows take their vertical component upward, hence the minus signs on the
  // table's downward values; the label positions are plain pixels and use fy as it is.
  const float fx = 10000 * t.fx[i], fy = 10000 * t.fy[i];
  auto colour = [erase](float c) { return erase ? 0.0f : c; };
  tk::vector_arrow(p1.x, p1.y, 200 * t.vx1[i], -200 * t.vy1[i], colour(4));
  if (!mass.is_infinite) tk::vector_arrow(p2.x, p2.y, 200 * t.vx2[i], -200 * t.vy2[i], colour(5));
  tk::vector_arrow(p2.x, p2.y, fx, -fy, colour(kBlueText));
  // The table stores the force on puck 2 alone; the force on puck 1 is its exact opposite, so both
  // components change sign.
  tk::vector_arrow(p1.x, p1.y, -fx, fy, colour(kBlueText));
  sim::draw_line(p1.x, p1.y, p2.x, p2.y, colour(kBlueText), sim::Shape::Line, kDotted);
  force_label(p2.x + fx + 5, p2.y + fy + 5, kLabelF12, erase);
  force_label(p1.x - fx - 12, p1.y - fy - 15, kLabelF21, erase);
}

void show_pause_values(const PuckTable& t, const MassChoice& mass, float i) {
  const kinet4::PauseValues v = kinet4::pause_values(t, mass.m2, i);
  constexpr float kMicro = 1000000;
  values_panel_frame({150, 194, 288, 325}, 152, 286);
  // A step lasts 0.05 s, so 5 * i is the time in hundredths of a second: step 6 shows 0.3 s. Each
  // energy is rounded separately, so the printed Ec1, Ec2 and Ep can add up to a unit or two more
  // or less than Em.
  sim::print_at(15, 22, "Pour t=", sim::nearest(5 * i) / 100, "s");
  sim::print_at(16, 22, "d=", sim::nearest(1000 * v.d), "mm");
  sim::print_at(17, 22, "V1=", sim::nearest(1000 * v.v1), "mm/s");
  sim::print_at(18, 22, "V2=", sim::nearest(1000 * v.v2), "mm/s");
  sim::print_at(19, 22, "Ec1=", sim::nearest(kMicro * v.ec1), "µJ");
  sim::print_at(20, 22, "Ec2=", sim::nearest(kMicro * v.ec2), "µJ");
  sim::print_at(21, 22, "Ep=", sim::nearest(kMicro * v.ep), "µJ");
  tk::print_in_colour(4, 22, 22, "Em=", sim::nearest(kMicro * v.em), "µJ");
  sim::print_at(23, 22, "F=", sim::nearest(kMicro * v.f), "µN");
}

// Both callbacks use the same i, so hide repaints in colour 0 exactly the lines that show drew.
// The two prompts are padded to 40 characters each, which lets either one overwrite the other
// completely.
void freeze(const PuckTable& t, const MassChoice& mass, float i) {
  tk::freeze_frame({
      .continue_prompt = {{23, 40, "Appuyez sur une touche pour continuer   ", 4}},
      .running_prompt = {{23, 40, "Appuyez sur une touche pour arrêter     ", 4}},
      .show =
          [&] {
            show_pause_values(t, mass, i);
            draw_freeze_marks(t, mass, i, false);
          },
      .hide =
          [&] {
            tk::rect_wipe({150, 194, 288, 325});
            draw_freeze_marks(t, mass, i, true);
            // The labels were just erased with a path that selects colour 0, so the text colour is
            // set again before the run goes on.
            sim::set_colors(kBlueText);
          },
  });
}

// The 10 pixels beyond the 640 of the screen let a puck of radius 3 to 5 leave on the right before
// the run stops. The test on kLastStep keeps the index inside the table when neither puck goes
// out, after 25 s of motion.
bool run_ends(const PuckTable& t, float i) {
  const Point p1 = puck1_at(t, i), p2 = puck2_at(t, i);
  return p1.x < 0 || p1.x > 650 || p1.y < 1 || p2.x > 650 || i >= kinet4::kLastStep;
}

// One run of the animation from step 6; gives the last step shown.
float animate(const PuckTable& t, const MassChoice& mass) {
  // Frames look back up to five steps for the trace of a finite puck 2, so starting at 6 keeps the
  // lowest index read at 1.
  float i = 6;
  tk::run_frames({
      .period = kinet4::kStep,
      .draw =
          [&] {
            const Point old1 = puck1_at(t, i - 1), old2 = puck2_at(t, i - 1);
            sim::draw_circle(old1.x, old1.y, 3, 0);
            draw_puck2(old2.x, old2.y, mass.r2, 0);
            // The dot trails the puck so that erasing the circle does not take it away: at launch
            // speed puck 1 covers 0.2 * 0.05 * 500 = 5 pixels a step, which puts the dot 15 pixels
            // behind a circle of radius 3.
            const Point dot1 = puck1_at(t, i - 3);
            tk::trace_dot(dot1.x, dot1.y, 4);
            if (!mass.is_infinite) {
              const Point dot2 = puck2_at(t, i - mass.r2);
              tk::trace_dot(dot2.x, dot2.y, 5);
            }
            const Point p1 = puck1_at(t, i), p2 = puck2_at(t, i);
            sim::draw_circle(p1.x, p1.y, 3, 4);
            draw_puck2(p2.x, p2.y, mass.r2, 5);
          },
      .ends_after = [&] { return run_ends(t, i); },
      .next = [&] { i = i + 1; },
      .check = tk::PauseCheck::BeforeWait,
      .on_pause = [&] { freeze(t, mass, i); },
  });
  return i;
}

// A repeat plays the same table again, so its dots fall on those of the previous run and the
// screen is not cleared in between. Both pucks are erased at the last step shown, and an answer
// other than o or O ends the loop.
void run(const PuckTable& t, const MassChoice& mass) {
  const float launch_y = 375 * t.y1[0];
  for (;;) {
    tk::rect_wipe({180, 5, 427, 55});
    draw_launch(launch_y, 0);
    draw_puck2(kPuck2StartX, kPuck2StartY, mass.r2, 0);
    tk::put_text({23, 40, "Appuyez sur une touche pour arrêter    ", 4});
    const float last = animate(t, mass);
    tk::put_text({23, 40, "Voulez-vous recommencer ? (o/n)     ", 4});
    const std::string key = tk::wait_any_key();
    const Point p1 = puck1_at(t, last), p2 = puck2_at(t, last);
    tk::erase_symbol_disc(p1.x, p1.y, 3, true);
    draw_puck2(p2.x, p2.y, mass.r2, 0);
    if (key != "o" && key != "O") break;
  }
  sim::clear_screen();
}

// The order is fixed by what each stage needs: the height screen draws the chosen puck, the table
// depends on both choices, and the run reads the finished table.
void simulation() {
  const MassChoice& mass = choose_mass();
  const float h = choose_h(mass);
  PuckTable table;
  prepare_run(table, mass, h);
  run(table, mass);
}

}  // namespace

void kinet4_main() {
  tk::run_title_menu(tk::standard_title_menu(title_screen, "Pour la présentation du logiciel:         Appuyez sur 1",
                                             presentation, "Pour lancer le logiciel:                  Appuyez sur 2",
                                             simulation, "Pour terminer:                            Appuyez sur 3",
                                             [] { sim::start_program("kinet"); }));
}

}  // namespace energy
