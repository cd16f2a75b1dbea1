// VIREX: a solid turning about a fixed vertical axis. The user places two
// points M1 and M2 at chosen distances from the axis and types the angular
// speed; the solid then turns, seen from the side and from above, leaving
// the dotted paths of the points, and a pause shows their velocities.
#include <iterator>

#include "solid/solid.h"
#include "solid/virex_geometry.h"
#include "toolkit/animation.h"
#include "toolkit/coloured_print.h"
#include "toolkit/digit_box.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace solid {
namespace {

using namespace virex;
using tk::Text;

constexpr float kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kMagenta = 5, kYellow = 14, kWhite = 15;
constexpr float kDiscRadius = 3;
constexpr float kFramePeriod = 0.08f;

// ---- Title picture ----------------------------------------------------------

// A cylinder standing on a turntable, in four coloured quarters; the two
// front quarters show their sides.
constexpr float kCylinderX = 320, kCylinderTopY = 90, kCylinderSide = 82;
constexpr float kNoSide = -1;
struct Quarter {
  float start, end, top_colour, side_colour;
};
constexpr Quarter kQuarters[] = {
    {0, 1.57f, kBlue, 9}, {1.57f, 3.14f, kGreen, 10}, {3.14f, 4.71f, kMagenta, kNoSide}, {4.71f, 6.28f, kRed, kNoSide}};

// One radius of the cylinder's top, and its side under it.
void cylinder_line(float a, float top_colour, float side_colour) {
  const float x = kCylinderX + 100 * sim::cos(a), y = kCylinderTopY + 30 * sim::sin(a);
  sim::draw_line(kCylinderX, kCylinderTopY, x, y, top_colour);
  if (side_colour != kNoSide) sim::draw_line(x, y, x, y + kCylinderSide, side_colour);
}

void title_picture() {
  tk::open_screen({.text_colour = kWhite, .background = 7});
  tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                       .rect = {200, 5, 400, 35},
                       .colour = kGreen,
                       .titles = {{2, 35, "ROTATION"}}});
  for (float a = 0; a <= 6.28f; a += 0.01f) sim::plot_point(320 + 140 * sim::cos(a), 172 + 42 * sim::sin(a));
  for (float a = 0; a <= 6.28f; a += 0.21f) sim::draw_line(320, 172, 320 + 140 * sim::cos(a), 172 + 42 * sim::sin(a));
  for (const Quarter& q : kQuarters)
    for (float a = q.start; a <= q.end; a += 0.002f) cylinder_line(a, q.top_colour, q.side_colour);
  sim::draw_line(320, 90, 320, 40);
  sim::draw_line(320, 205, 320, 250);
  tk::prompt_band({140, 280, 470, 320}, kGreen, {{22, 21, "Appuyer sur une touche pour continuer"}});
}

// The colours of the four quarters move on by one quarter per phase, so that
// the cylinder seems to turn: the tops at a, a + 1.57, a + 3.14 and a + 4.71,
// the sides under the first two.
struct TitlePhase {
  float top[4], side[2];
};
constexpr TitlePhase kTitlePhases[] = {
    {{4, 1, 2, 5}, {12, 9}},
    {{5, 4, 1, 2}, {13, 12}},
    {{2, 5, 4, 1}, {10, 13}},
    {{1, 2, 5, 4}, {9, 10}},
};
// The picture turns by a few steps a frame, a phase in about four seconds.
constexpr int kTitleStepsPerFrame = 8;
constexpr double kTitleFramePeriod = 0.04;

// Turns the cylinder until a key is typed; the phases follow each other for
// ever.
void title_animation() {
  std::size_t phase = 0;
  float a = 0;  // within the phase, from 0 to a quarter turn
  int steps = 0;
  tk::run_frames({
      .pacing = tk::FramePacing::AfterPreviousWait,
      .period = kTitleFramePeriod,
      .waits = [&] { return steps % kTitleStepsPerFrame == 0; },
      .draw =
          [&] {
            const TitlePhase& p = kTitlePhases[phase];
            for (int i = 0; i < 4; ++i)
              cylinder_line(a + 1.57f * static_cast<float>(i), p.top[i], i < 2 ? p.side[i] : kNoSide);
            sim::draw_line(320, 90, 320, 60);
            ++steps;
          },
      .next =
          [&] {
            a += 0.002f;
            if (a <= 1.57f) return;
            a = 0;
            phase = (phase + 1) % std::size(kTitlePhases);
          },
      .check = tk::PauseCheck::BeforeStart,
      .pause_form = tk::PauseForm::AnyKeyLeaves,
  });
}

// ---- Presentation -------------------------------------------------------------

const Text kPresentationTexts[] = {
    {5, 5, "Le logiciel montre un solide en rotation autour d'un axe vertical."},
    {6, 5, "On peut choisir deux points de ce solide afin de comparer leur mouvement."},
    {8, 1, "On pourra constater que :"},
    {9, 5, "- les trajectoires sont des cercles parallèles centrés sur l'axe."},
    {10, 5, "- la vitesse angulaire est commune à tous les points du solide."},
    {11, 5, "- la vitesse linéaire est proportionnelle à la distance à l'axe."},
    {13, 5, "On pourra immobiliser le mouvement à chaque instant et faire apparaître les"},
    {14, 1, "vecteurs vitesses des deux points choisis sur le solide."},
};

void show_presentation() {
  tk::show_presentation_page({
      .screen =
          [] {
            tk::open_screen({.text_colour = kBlue, .background = 7});
            tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                                 .rect = {190, 5, 460, 35},
                                 .colour = kGreen,
                                 .titles = {{2, 31, "MOUVEMENT DE ROTATION"}}});
          },
      .texts = {std::begin(kPresentationTexts), std::end(kPresentationTexts)},
      .figure = {},
      .prompt = {.lines = {{20, 22, "Appuyez sur une touche pour continuer"}},
                 .mark = tk::Prompt::Mark::Band,
                 .rect = {150, 255, 485, 290},
                 .mark_colour = kGreen},
      .clear_after = false,
  });
}

// ---- Choosing the two points and the angular speed ------------------------------

void line(Point a, Point b, float colour, uint16_t style = 0xFFFF) {
  sim::draw_line(a.x, a.y, b.x, b.y, colour, sim::Shape::Line, style);
}

// The wedge between the rim points at 0 and at `other` (1, or -1 once the
// first point is chosen).
void still_wedge(float other) {
  const Point e0 = rim(0), e1 = rim(other);
  line(kTop, e0, kMagenta);
  line(e0, e1, kMagenta);
  line(kTop, e1, kMagenta);
  line(kTop, kApex, kMagenta);
  line(e0, kApex, kMagenta);
  line(kApex, e1, kMagenta);
}

constexpr tk::Rect kValueBox{435, 95, 580, 145};
void value_box() { sim::fill_box(kValueBox.x1, kValueBox.y1, kValueBox.x2, kValueBox.y2, kRed); }

// The choice of the distance of one point, on the right edge of the wedge at
// rest: its name ("R1"), the point's name ("M1") and colour.
struct PointChoice {
  std::string_view distance_prompt, point_prompt, value_label;
  float colour;
};
constexpr PointChoice kFirstPoint{"Choisissez la distance R1", "du point M1    à l'axe", "R1 = ", kYellow};
constexpr PointChoice kSecondPoint{"Choisissez la distance R2", "du point M2    à l'axe", "R2 = ", kWhite};

float choose_distance(const PointChoice& c) {
  tk::put_texts({{5, 50, c.distance_prompt}, {6, 51, c.point_prompt}});
  tk::symbol_disc(502, 77, kDiscRadius, c.colour, true);
  const auto show_value = [&c](float r) {
    value_box();
    sim::print_at(9, 60, c.value_label, r / 100, " m");
  };
  const auto draw_point = [&c](float r) { tk::symbol_disc(kAxisX + r, circle_height(r), kDiscRadius, c.colour, true); };
  show_value(kStartRadius);
  draw_point(kStartRadius);  // the point is on the edge before any key
  return tk::run_param_stepper({
      .start = kStartRadius,
      .step = 1,
      .low = kLowRadius,
      .high = kHighRadius,
      .prompts = tk::stepper_prompts(14, 1, 50),
      .show_value = show_value,
      .erase_figure =
          [](float r) {
            tk::erase_symbol_disc(kAxisX + r, circle_height(r), kDiscRadius, true);
            line(kApex, rim(0), kMagenta);
          },
      .draw_figure = draw_point,
  });
}

// The path of a point in the side view: an ellipse as flat as the rim.
void side_path(float radius, float colour) {
  sim::draw_circle(kAxisX, circle_height(radius), radius, colour, {.start = {}, .end = {}, .aspect = 0.3f});
}

float choose_first_distance() {
  sim::clear_screen();
  sim::draw_line(200, 130, 200, 60, kWhite);
  sim::draw_line(200, 280, 200, 320, kWhite);
  still_wedge(1);
  const float r1 = choose_distance(kFirstPoint);
  tk::rect_wipe({1, 36, 639, 340});
  still_wedge(-1);
  const float y1 = circle_height(r1);
  side_path(r1, kYellow);
  const Point m1 = side_point(r1, y1, -1);
  tk::symbol_disc(m1.x, m1.y, kDiscRadius, kYellow, true);
  line({kAxisX, y1}, m1, kYellow, 0x0CCC);
  value_box();
  tk::print_in_colour(kYellow, 19, 1, "R1 = ", r1 / 100, " m");
  sim::set_colors(kBlue);
  return r1;
}

float choose_second_distance() {
  const float r2 = choose_distance(kSecondPoint);
  const float y2 = circle_height(r2);
  side_path(r2, kWhite);
  line({kAxisX, y2}, {kAxisX + r2, y2}, kWhite, 0xCCCC);
  tk::rect_wipe({370, 36, 639, 340});
  sim::print_at(20, 1, "R2 = ", r2 / 100, " m");
  return r2;
}

// The angular speed in two boxes, units and tenths, from 0,5 to 2 rad/s.
float enter_angular_speed() {
  return tk::run_digit_box_entry({
      .opening = tk::EntryOpening::Wipe,
      .opening_wipe = {0, 0, 639, 50},
      .panel = tk::Rect{0, 5, 400, 45},
      .prompts = {{2, 5, "Affichez la valeur de vitesse angulaire w"},
                  {3, 5, "     comprise entre 0,5 et 2 rad/s       "}},
      .unit = tk::EntryLine{2, 68, "rad/s"},
      .boxes = {{.rect = {468, 10, 482, 30}, .seed_x = 470, .seed_y = 15, .row = 2, .column = 60, .place = 0},
                {.rect = {500, 10, 514, 30}, .seed_x = 505, .seed_y = 15, .row = 2, .column = 64, .place = -1}},
      .separator = tk::EntryLine{3, 62, ","},
      .ending = tk::EntryEnding::Range,
      .low = 0.5f,
      .high = 2,
      .limit_message = {.panel = {0, 0, 400, 40}, .lines = {{2, 7, "Respectez les limites imposées pour w"}}},
  });
}

// ---- The rotation ---------------------------------------------------------------

// What the user chose for one pass.
struct Rotation {
  float r1, y1, r2, y2, w;
};

const Text kRunningPrompt{2, 21, "Appuyez A pour arrêter, sur Q pour quitter"};
constexpr tk::Rect kPromptBand{140, 5, 510, 35};

void band_prompt(const Text& prompt) { tk::prompt_band(kPromptBand, kGreen, {prompt}); }

void show_summary(const Rotation& r) {
  tk::rect_wipe({0, 0, 639, 50});
  tk::print_in_colour(kMagenta, 21, 1, "w = ", r.w, " rad/s");
  tk::print_in_colour(kYellow, 22, 1, "v1 = ", speed(r.r1, r.w), " m/s");
  tk::print_in_colour(kBlue, 23, 1, "v2 = ", speed(r.r2, r.w), " m/s");
  sim::plot_point(kTopViewAxis.x, kTopViewAxis.y, kMagenta);
  sim::draw_circle(kTopViewAxis.x, kTopViewAxis.y, r.r1, kYellow);
  sim::draw_circle(kTopViewAxis.x, kTopViewAxis.y, r.r2, kWhite);
  band_prompt({2, 23, "Appuyez sur une touche pour continuer"});
  tk::wait_any_key();
  tk::rect_wipe({100, 130, 300, 280});
  band_prompt(kRunningPrompt);
}

// One point of the solid in both views, its radius drawn dotted.
void moving_point(float radius, float y, float angle, float colour) {
  const Point side = side_point(radius, y, angle), top = top_point(radius, angle);
  sim::draw_circle(side.x, side.y, kDiscRadius, colour);
  sim::draw_circle(top.x, top.y, kDiscRadius, colour);
  line({kAxisX, y}, side, colour, 0xCCCC);
  line(kTopViewAxis, top, colour, 0xCCCC);
}

// The solid at `theta`: in its colours, or all in colour 0 to erase it.
void turning_solid(const Rotation& r, float theta, bool erase) {
  const auto colour = [erase](float c) { return erase ? kBlack : c; };
  const Point e = rim(theta), e1 = rim(theta + 1);
  line(kTop, e, colour(kMagenta));
  line(kTop, e1, colour(kMagenta));
  line(kApex, e, colour(kMagenta));
  line(kApex, e1, colour(kMagenta));
  line(e1, e, colour(kMagenta));
  moving_point(r.r2, r.y2, theta + 1, colour(kWhite));
  moving_point(r.r1, r.y1, theta, colour(kYellow));
}

void trace_dots(const Rotation& r, float theta) {
  for (const Point p :
       {side_point(r.r2, r.y2, theta + 0.8f), top_point(r.r2, theta + 0.8f), side_point(r.r2, r.y2, theta - 0.2f)})
    tk::trace_dot(p.x, p.y, kWhite);
  for (const Point p : {side_point(r.r1, r.y1, theta - 0.2f), top_point(r.r1, theta - 0.2f)})
    tk::trace_dot(p.x, p.y, kYellow);
}

void draw_velocity(const VelocityArrow& v, float colour) {
  line(v.origin, v.tip, colour);
  line(v.tip, v.head1, colour);
  line(v.tip, v.head2, colour);
}

// The whole paths, which stay, and the two velocities, which go.
void freeze(const Rotation& r, float theta) {
  const VelocityArrow v1 = velocity_arrow(r.r1, theta, r.w), v2 = velocity_arrow(r.r2, theta + 1, r.w);
  tk::freeze_frame({.continue_prompt = {},
                    .running_prompt = {},
                    .show =
                        [&] {
                          band_prompt({2, 23, "Appuyer sur une touche pour continuer"});
                          side_path(r.r1, kYellow);
                          side_path(r.r2, kWhite);
                          sim::draw_circle(kTopViewAxis.x, kTopViewAxis.y, r.r1, kYellow);
                          sim::draw_circle(kTopViewAxis.x, kTopViewAxis.y, r.r2, kWhite);
                          draw_velocity(v1, kYellow);
                          draw_velocity(v2, kWhite);
                        },
                    .hide =
                        [&] {
                          band_prompt(kRunningPrompt);
                          draw_velocity(v1, kBlack);
                          draw_velocity(v2, kBlack);
                        }});
}

// The solid of a frame taken away once its pause check is over: the dots
// and the axis stay.
void leave_frame(const Rotation& r, float theta) {
  turning_solid(r, theta, true);
  trace_dots(r, theta);
  sim::draw_line(200, 130, 200, 280, kMagenta);
  sim::draw_line(200, 129, 200, 95, kWhite);
}

// Runs the frames until the last one or until "Q"; "Q" leaves the solid of
// its frame on the screen.
void rotate(const Rotation& r) {
  float k = 0, theta = 0;
  tk::run_frames({
      .period = kFramePeriod,
      .runs = [&] { return frame_runs(r.w, k); },
      .draw =
          [&] {
            theta = frame_angle(r.w, k);
            turning_solid(r, theta, false);
          },
      .next = [&] { k += 1; },
      .check = tk::PauseCheck::AfterWait,
      .pause_form = tk::PauseForm::PauseAndQuit,
      .on_pause = [&] { freeze(r, theta); },
      .after_check = [&] { leave_frame(r, theta); },
  });
}

// From the presentation page to the end of a rotation.
void run_pass() {
  show_presentation();
  Rotation r{};
  r.r1 = choose_first_distance();
  r.y1 = circle_height(r.r1);
  r.r2 = choose_second_distance();
  r.y2 = circle_height(r.r2);
  r.w = enter_angular_speed();
  show_summary(r);
  rotate(r);
}

}  // namespace

void virex_main() {
  title_picture();
  title_animation();
  sim::clear_screen();
  for (;;) {
    run_pass();
    band_prompt({2, 25, "Voulez-vous continuer? (o/n)"});
    if (tk::wait_key_among({"o", "n"}) == "n") sim::start_program("solix");
  }
}

}  // namespace solid
