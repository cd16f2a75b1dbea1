// VURIV: the windscreen wiper of a bus. Two parallel arms turning about two
// pivots carry a blade that stays vertical: the blade moves in circular
// translation while each arm turns. The program traces the paths of the
// blade's ends A and B, of the arm's end C and of a point M of the arm
// chosen by the user, and a pause shows their velocities.
#include <span>
#include <utility>

#include "solid/solid.h"
#include "solid/vuriv_wiper.h"
#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace solid {
namespace {

using namespace vuriv;
using sim::kTextColour;
using tk::Text;

constexpr float kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kMagenta = 5, kBrown = 6, kLightGreen = 10,
                kLightCyan = 11, kYellow = 14;
constexpr float kTitlePeriod = 0.08f, kSweepPeriod = 0.05f;

// ---- The front of the bus ----------------------------------------------------------

struct ArcPiece {
  float x, y, radius, start, end;
};
struct LinePiece {
  float x1, y1, x2, y2;
};
// A contour of quarter arcs and lines, drawn in one colour.
struct Contour {
  std::span<const ArcPiece> arcs;
  std::span<const LinePiece> lines;
};

void draw_contour(const Contour& c, float colour) {
  for (const ArcPiece& a : c.arcs) sim::draw_circle(a.x, a.y, a.radius, colour, {.start = a.start, .end = a.end});
  for (const LinePiece& l : c.lines) sim::draw_line(l.x1, l.y1, l.x2, l.y2, colour);
}

constexpr ArcPiece kBodyArcs[] = {{120, 53, 10, 1.57f, 3.14f}, {480, 53, 10, 0, 1.57f}};
constexpr LinePiece kBodyLines[] = {{120, 45, 480, 45}, {490, 53, 500, 300}, {500, 300, 100, 300}, {100, 300, 110, 53}};
constexpr ArcPiece kWindscreenArcs[] = {
    {150, 85, 10, 1.57f, 3.14f}, {451, 85, 10, 0, 1.57f}, {461, 265, 10, 4.71f, 0}, {140, 265, 10, 3.14f, 4.71f}};
constexpr LinePiece kWindscreenLines[] = {
    {151, 77, 450, 77}, {461, 85, 471, 265}, {461, 273, 140, 273}, {130, 265, 140, 85}};
// The windscreen's contour again, its right side a little further out.
constexpr ArcPiece kWindscreenEdgeArcs[] = {
    {150, 85, 10, 1.57f, 3.14f}, {451, 85, 10, 0, 1.57f}, {462, 266, 11, 4.71f, 0}, {140, 265, 10, 3.14f, 4.71f}};
constexpr LinePiece kWindscreenEdgeLines[] = {
    {151, 77, 450, 77}, {463, 85, 473, 267}, {461, 273, 140, 273}, {130, 265, 140, 85}};
constexpr ArcPiece kOuterEdgeArcs[] = {
    {148, 84, 11, 1.57f, 3.14f}, {452, 85, 13, 0, 1.57f}, {463, 266, 12, 4.71f, 0}, {139, 266, 11, 3.14f, 4.71f}};
constexpr LinePiece kOuterEdgeLines[] = {
    {149, 75, 451, 75}, {465, 85, 475, 267}, {463, 275, 138, 275}, {128, 267, 138, 85}};
constexpr tk::Rect kMirrors[] = {{75, 200, 95, 230}, {505, 200, 525, 230}, {95, 210, 102, 214}, {505, 210, 498, 214}};

void bus_front() {
  tk::open_screen({.text_colour = kBlue, .background = 14});
  draw_contour({kBodyArcs, kBodyLines}, kLightGreen);
  sim::fill_region(200, 100, kLightGreen);
  draw_contour({kWindscreenArcs, kWindscreenLines}, kLightCyan);
  sim::fill_region(200, 150, kLightCyan);
  draw_contour({kWindscreenEdgeArcs, kWindscreenEdgeLines}, kBlue);
  sim::print_at(5, 32, "CENTRE VILLE");
  draw_contour({kOuterEdgeArcs, kOuterEdgeLines}, kBlue);
  for (const float x : {300.0f, 320.0f}) tk::symbol_disc(x, 274, 3, kBlue, true);
  sim::fill_box(100, 300, 500, 320, kLightGreen);
  sim::print_at(23, 14, "Appuyez sur une touche pour la suite du programme");
  for (const tk::Rect& m : kMirrors) sim::fill_box(m.x1, m.y1, m.x2, m.y2, kBlue);
}

// The wiper of the picture at the arm angle `a`.
void title_wiper(float a, float colour) {
  const float x = 300 + 160 * sim::cos(a), y = 272 - 120 * sim::sin(a);
  sim::draw_line(300, 272, x, y, colour);
  sim::draw_line(320, 272, x + 20, y, colour);
  sim::draw_line(x, y, x + 20, y, colour);
  sim::fill_box(x + 9, y + 50, x + 11, y - 50, colour);
}

// Sweeps the wiper from 0.5 to 2.5 rad and back, 0.05 rad a frame, until a
// key; the wiper of the frame before is painted over in the windscreen's
// colour.
void title_animation() {
  float direction = 1;
  int i = 0;  // frames into the sweep
  tk::run_frames({
      .period = kTitlePeriod,
      .draw =
          [&] {
            const float first = direction > 0 ? 0.5f : 2.5f;
            const float a = first + direction * 0.05f * static_cast<float>(i);
            title_wiper(a - direction * 0.05f, kLightCyan);
            title_wiper(a, kTextColour);
          },
      .next =
          [&] {
            if (++i <= 40) return;
            i = 0;
            direction = -direction;
          },
      .check = tk::PauseCheck::AfterWait,
      .pause_form = tk::PauseForm::AnyKeyLeaves,
  });
}

// ---- Presentation and the choice of M ------------------------------------------------

constexpr float kFigureArmX = 170;
float figure_m_y(float om) { return (90 - om) * 3; }

void figure_m(float y) {
  tk::symbol_disc(kFigureArmX, y, 2, kYellow, true);
  sim::set_colors(kYellow);
  tk::stroke_label(155, y + 2, "u6;f3;e3;d6");
  sim::set_colors(kBlue);
}

// The wiper at rest with its points; it stays on the left of the next screen.
void presentation_figure() {
  sim::draw_line(170, 270, 170, 120);
  sim::draw_line(200, 270, 200, 120);
  sim::draw_line(170, 120, 200, 120);
  sim::draw_line(185, 190, 185, 50);
  tk::symbol_disc(170, 272, 2, kTextColour, true);
  tk::symbol_disc(200, 272, 2, kTextColour, true);
  const struct {
    float x, y, colour, row, column;
    std::string_view name;
  } points[] = {{185, 50, kRed, 4, 22, "A"}, {185, 190, kMagenta, 15, 24, "B"}, {170, 120, kBrown, 9, 20, "C"}};
  for (const auto& p : points) {
    tk::symbol_disc(p.x, p.y, 2, p.colour, true);
    tk::put_text({p.row, p.column, p.name, p.colour});
  }
  sim::print_at(20, 21, "O");
  figure_m(195);
}

const Text kPresentationTexts[] = {
    {2, 35, "Le programme montre les trajectoires des"},
    {3, 33, "points A, B et C qui appartiennent au même"},
    {4, 33, "solide en translation circulaire."},
    {5, 35, "Il compare également les mouvements des points"},
    {6, 33, "C et M qui appartiennent au même solide en"},
    {7, 33, "rotation autour de O."},
    {8, 35, "On peut choisir la position de M sur le"},
    {9, 33, "segment OC."},
    {10, 35, "En faisant un arrêt sur image, on fait"},
    {11, 33, "apparaître les vecteurs vitesses des différents"},
    {12, 33, "points."},
};

// The texts stand right of the figure, in a viewport that is still set when
// the page is cleared: the figure stays.
void show_presentation() {
  sim::reset_viewport();
  sim::clear_screen();
  sim::set_colors(kBlue, 7);
  presentation_figure();
  sim::set_viewport(205, 1, 639, 349);
  tk::put_texts(kPresentationTexts);
  tk::prompt_band({300, 200, 550, 250}, kGreen,
                  {{16, 43, "Appuyez sur une touche"}, {17, 43, "    pour continuer    "}});
  tk::wait_any_key();
  sim::clear_screen();
}

// OM from 10 to 40 cm; M moves along the figure's arm, 3 pixels a step.
float choose_om() {
  constexpr float kStart = 25;
  tk::put_texts(
      {{3, 52, "       OC = 50 cm"}, {5, 52, "Choisissez la distance OM"}, {6, 52, "  entre 10 cm et 40 cm   "}});
  sim::fill_box(435, 95, 580, 145, kRed);
  const auto show_value = [](float om) { sim::print_at(9, 58, "OM = ", om, " cm"); };
  show_value(kStart);
  float shown = kStart;
  const float om = tk::run_param_stepper({
      .start = kStart,
      .step = 1,
      .low = 10,
      .high = 40,
      .prompts = tk::stepper_prompts(14, 1, 50),
      .show_value = show_value,
      // The old M is wiped (with the arm under it, drawn again) as the new
      // one is drawn: the wipe depends on the way M moves.
      .erase_figure = {},
      .draw_figure =
          [&shown](float om) {
            const float y = figure_m_y(shown);
            if (om < shown) {
              tk::rect_wipe({150, y + 5, 175, y - 5});
              sim::draw_line(170, y - 6, 170, y + 6);
            } else {
              tk::rect_wipe({150, y + 5, 175, y - 8});
              sim::draw_line(170, y - 8, 170, y + 6);
            }
            shown = om;
            figure_m(figure_m_y(om));
          },
  });
  sim::reset_viewport();
  sim::clear_screen();
  return om;
}

// ---- The sweeps ----------------------------------------------------------------------

struct Sweeps {
  float om;
  WiperTable table;
};

// The paths of C, A, B and M, point by point, from step 0 to `last`.
void dotted_paths(float om, float last, float step) {
  for (float j = 0; j <= last; j += step) {
    const Point c = arm_end(arm_angle(j));
    for (const auto& [p, colour] : {std::pair{c, kBrown}, std::pair{blade_top(c), kRed},
                                    std::pair{blade_bottom(c), kMagenta}, std::pair{arm_point(c, om), kYellow}})
      sim::plot_point(p.x, p.y, colour);
  }
}

// The arms, the bar and the blade from C.
void wiper_lines(Point c, float colour) {
  sim::draw_line(kPivot.x, kPivot.y, c.x, c.y, colour);
  sim::draw_line(kSecondPivot.x, kSecondPivot.y, c.x + kBarLength, c.y, colour);
  sim::draw_line(c.x, c.y, c.x + kBarLength, c.y, colour);
  sim::draw_line(c.x + kBladeOffset, c.y + kHalfBlade, c.x + kBladeOffset, c.y - kHalfBlade, colour);
}

// The wiper at rest at 1 rad, drawn before the first sweep and after each.
void still_wiper() { wiper_lines(arm_end(1), kTextColour); }

constexpr tk::Rect kHintBand{400, 240, 639, 290};
const Text kContinueHints[] = {{19, 56, "Appuyez sur une touche"}, {20, 56, "    pour continuer    "}};
const Text kRunHints[] = {{19, 54, "Appuyez sur A pour arrêter"}, {20, 54, "Appuyez sur Q pour quitter"}};

void set_up_sweeps(Sweeps& s) {
  fill_wiper_table(s.table);
  sim::print_at(2, 54, "OM = ", s.om, " cm");
  for (const float x : {170.0f, 200.0f}) tk::symbol_disc(x, 273, 3, kTextColour, true);
  dotted_paths(s.om, 103, 0.2f);
  sim::fill_box(kHintBand.x1, kHintBand.y1, kHintBand.x2, kHintBand.y2, kGreen);
  still_wiper();
  tk::put_texts(kContinueHints);
  tk::wait_any_key();
  tk::put_texts(kRunHints);
}

// The wiper of a step with its four points; in colour 0 it is erased.
void sweep_wiper(const Sweeps& s, float step, bool erase) {
  const Point c = s.table.at(step);
  wiper_lines(c, erase ? kBlack : kTextColour);
  const auto colour = [erase](float c) { return erase ? kBlack : c; };
  sim::draw_circle(c.x, c.y, 2, colour(kBrown));
  const Point b = blade_bottom(c), a = blade_top(c), m = arm_point(c, s.om);
  sim::draw_circle(b.x, b.y, 2, colour(kMagenta));
  sim::draw_circle(a.x, a.y, 2, colour(kRed));
  sim::draw_circle(m.x, m.y, 2, colour(kYellow));
}

void trace_dots(const Sweeps& s, float step) {
  const Point c = s.table.at(step);
  const Point m = arm_point(c, s.om), a = blade_top(c), b = blade_bottom(c);
  tk::trace_dot(m.x, m.y, kYellow);
  tk::trace_dot(c.x, c.y, kBrown);
  tk::trace_dot(a.x, a.y, kRed);
  tk::trace_dot(b.x, b.y, kMagenta);
}

// The equal velocities of A, B and C and the smaller one of M, at the
// wiper of the step before, which is on the screen.
void velocities(const Sweeps& s, float step, bool erase) {
  const Point c = s.table.at(step - 1), v = blade_velocity(step);
  const float ratio = s.om / kArmLength;
  const Point a = blade_top(c), b = blade_bottom(c), m = arm_point(c, s.om);
  tk::vector_arrow(a.x, a.y, v.x, v.y, erase ? kBlack : kRed);
  tk::vector_arrow(b.x, b.y, v.x, v.y, erase ? kBlack : kMagenta);
  tk::vector_arrow(c.x, c.y, v.x, v.y, erase ? kBlack : kBrown);
  tk::vector_arrow(m.x, m.y, v.x * ratio, v.y * ratio, erase ? kBlack : kYellow);
}

void freeze(const Sweeps& s, float step) {
  tk::freeze_frame({.continue_prompt = {},
                    .running_prompt = {},
                    .show =
                        [&] {
                          dotted_paths(s.om, 100, 0.5f);
                          velocities(s, step, false);
                          sim::fill_box(kHintBand.x1, kHintBand.y1, kHintBand.x2, kHintBand.y2, kGreen);
                          tk::put_texts(kContinueHints);
                        },
                    .hide =
                        [&] {
                          velocities(s, step, true);
                          sim::fill_box(kHintBand.x1, kHintBand.y1, kHintBand.x2, kHintBand.y2, kGreen);
                          tk::put_texts(kRunHints);
                        }});
}

// Sweeps of steps 3 to 102 for ever, the wiper at rest drawn after each,
// until "Q".
[[noreturn]] void sweep(const Sweeps& s) {
  float i = 3;
  tk::run_frames({
      .period = kSweepPeriod,
      .draw =
          [&] {
            sweep_wiper(s, i - 1, true);
            sweep_wiper(s, i, false);
            trace_dots(s, i - 3);
          },
      .next =
          [&] {
            i += 1;
            if (i <= 102) return;
            still_wiper();
            i = 3;
          },
      .check = tk::PauseCheck::AfterStart,
      .pause_form = tk::PauseForm::PauseAndQuit,
      .on_pause = [&] { freeze(s, i); },
  });
  sim::clear_screen();
  sim::start_program("solix");
}

}  // namespace

void vuriv_main() {
  bus_front();
  title_animation();
  show_presentation();
  Sweeps s{};
  s.om = choose_om();
  set_up_sweeps(s);
  sweep(s);
}

}  // namespace solid
