// KADRO4: a tractor whose big and small wheels roll without slipping. First
// the motion alone, then the motion of a marked point of each wheel seen from
// the ground (a cycloid) and from the vehicle (a circle); a pause draws
// V(point/ground) = V(point/vehicle) + V(vehicle/ground) for both points.
#include "frames/composition_diagram.h"
#include "frames/frames.h"
#include "frames/kadro4_wheels.h"
#include "frames/scenery.h"
#include "frames/vehicle_menu.h"
#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/screens.h"

namespace frames {
namespace {

using namespace kadro4;
using K = ScenePart::Kind;
using tk::Text;

constexpr float kGreen = 2, kRed = 4, kMagenta = 5, kLightGreen = 10, kYellow = 14, kWhite = 15;
constexpr float kBackground = 8;
constexpr float kFramePeriod = 0.05f;
constexpr float kMarkRadius = 3;
constexpr float kBigRadius = 45, kSmallRadius = 20;
constexpr char kTitle[] = "Mouvement d'un point d'une roue";

// ---- Menu and presentation ------------------------------------------------------

const Text kPresentationTexts[] = {
    {5, 5, "Dans une première partie, on pourra observer le mouvement d'un tracteur"},
    {6, 1, "et remarquer que les vitesses angulaires des 2 roues sont différentes."},
    {9, 5, "Dans une deuxième partie, on pourra étudier le mouvement d'un point    de"},
    {10, 1, "la grande roue et d'un point    de la petite roue par rapport au sol d'une part"},
    {11, 1, "et par rapport au véhicule d'autre part."},
    {12, 5, "En fixant le mouvement, on verra apparaître le vecteur vitesse du"},
    {13, 1, "véhicule par rapport au sol             ,le vecteur vitesse du point          "},
    {14, 1, "par rapport au véhicule            et le vecteur vitesse du point     par"},
    {15, 1, "rapport au sol"},
    {16, 1, "On pourra constater que:"},
    {17, 26, "V  /sol", kGreen},
    {17, 34, " ="},
    {17, 38, "V  /véhicule", kYellow},
    {17, 50, " + "},
    {17, 54, "V véhicule/sol", kRed},
    {19, 5, "et que les vecteurs vitesses sont tangents aux trajectoires dans les"},
    {20, 1, "différents référentiels."},
};

// The marked points in the blanks of the texts, the three vectors named, and
// the relation's arrows and indices.
const ScenePart kPresentationFigure[] = {
    {K::Disc, 583, 120, 3, 0, kGreen},      {K::Disc, 239, 134, 3, 0, kMagenta},
    {K::Line, 235, 177, 295, 177, kRed},    {K::Line, 294, 176, 292, 174, kRed},
    {K::Line, 294, 178, 292, 180, kRed},    {K::Disc, 565, 176, 3, 0, kGreen},
    {K::Line, 200, 189, 260, 189, kYellow}, {K::Line, 259, 188, 257, 186, kYellow},
    {K::Line, 259, 190, 257, 192, kYellow}, {K::Disc, 540, 189, 3, 0, kGreen},
    {K::Line, 135, 204, 195, 204, kGreen},  {K::Line, 194, 203, 192, 201, kGreen},
    {K::Line, 194, 205, 192, 206, kGreen},  {K::Line, 295, 222, 307, 222, kYellow},
    {K::Line, 307, 222, 305, 220, kYellow}, {K::Line, 307, 222, 305, 224, kYellow},
    {K::Line, 198, 222, 210, 222, kGreen},  {K::Line, 210, 222, 208, 220, kGreen},
    {K::Line, 210, 222, 208, 224, kGreen},  {K::Line, 423, 222, 435, 222, kRed},
    {K::Line, 435, 222, 433, 220, kRed},    {K::Line, 435, 222, 433, 224, kRed},
    {K::Disc, 217, 228, 3, 0, kGreen},      {K::Disc, 315, 228, 3, 0, kGreen},
};

void show_presentation() {
  tk::show_presentation_page({
      .screen =
          [] {
            using enum tk::OpeningStep;
            tk::open_screen(
                {.text_colour = kWhite, .background = kBackground, .steps = {Clear, HideKeyLine, Mode, Colours}});
            tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                                 .rect = {120, 1, 520, 40},
                                 .colour = kGreen,
                                 .titles = {{2, 25, kTitle}}});
          },
      .texts = {std::begin(kPresentationTexts), std::end(kPresentationTexts)},
      .figure = [] { draw_scene(kPresentationFigure); },
      .prompt = {.lines = {{23, 20, "Appuyez sur une touche pour revenir au menu"}},
                 .mark = tk::Prompt::Mark::Band,
                 .rect = {130, 300, 520, 330},
                 .mark_colour = kGreen},
  });
}

// ---- Scenery and tractor -----------------------------------------------------------

const ScenePart kLandscape[] = {
    {K::Filled, 1, 1, 639, 70, kLightGreen}, {K::Disc, 450, 40, 40, 0.4f, kGreen},
    {K::Disc, 500, 30, 30, 0.5f, kGreen},    {K::Filled, 10, 30, 15, 60, kWhite, 8, 80},  // fence posts and rails
    {K::Filled, 1, 35, 639, 39, kWhite},     {K::Filled, 1, 45, 639, 49, kWhite},
};

void ground(float colour) { sim::fill_box(1, 185, 639, 230, colour); }

// The wheels seen from the vehicle.
void fixed_wheels() {
  sim::draw_circle(80, 290, kBigRadius, kYellow);
  sim::draw_circle(400, 290, kSmallRadius, kYellow);
}

// The marked points' whole trajectories on the ground.
void trajectories(const SpokeTable& t, float from, float to, float step) {
  for (float k = from; k <= to; k += step) {
    const Point a = p1(t, k), b = p5(t, k);
    sim::plot_point(a.x, a.y, kGreen);
    sim::plot_point(b.x, b.y, kMagenta);
  }
}

enum class Outline { MotionAlone, Composition };

void polyline(std::initializer_list<Point> points, float x, float colour) {
  const Point* previous = nullptr;
  for (const Point& p : points) {
    if (previous) sim::draw_line(x + previous->x, previous->y, x + p.x, p.y, colour);
    previous = &p;
  }
}

// A wheel's inside cleared of the body's red, and its rim drawn again.
void clear_wheel(float x, float y, float radius) {
  sim::draw_circle(x, y, radius, 0);
  sim::fill_region(x, y, 0);
  sim::draw_circle(x, y, radius, kYellow);
}

// The tractor with its body filled red, its wheels and its cab window.
void draw_tractor(const SpokeTable& t, float x, Outline outline) {
  sim::draw_circle(x, 150, kBigRadius);
  sim::draw_circle(x + 100, 168, kSmallRadius);
  if (outline == Outline::MotionAlone) {
    polyline({{-40, 135}, {-60, 135}, {-60, 75}, {45, 75}, {60, 120}, {130, 120}, {130, 152}, {0, 152}}, x, kRed);
  } else {
    polyline({{-60, 152}, {-60, 75}, {45, 75}, {60, 120}, {130, 120}, {130, 152}, {-60, 152}}, x, kRed);
  }
  polyline({{0, 160}, {0, 135}, {-40, 135}}, x, kRed);
  sim::fill_region(x, 100, kRed);
  clear_wheel(x, 150, kBigRadius);
  clear_wheel(x + 100, 168, kSmallRadius);
  polyline({{42, 79}, {52, 115}, {-40, 115}, {-40, 79}, {42, 79}}, x, 0);
  sim::fill_region(x, 85, 0);
  if (outline == Outline::Composition) trajectories(t, 0, 639, 3);
}

// The body moves one pixel: its leading edges drawn, its trailing edge
// erased; the mudguard repaints the body behind the rim.
void move_body(float x, float mudguard_end) {
  sim::draw_line(x + 130, 120, x + 130, 152, kRed);
  sim::draw_line(x + 45, 75, x + 60, 120, kRed);
  sim::draw_line(x + 42, 79, x + 52, 115, 0);
  sim::draw_line(x - 40, 79, x - 40, 115, kRed);
  sim::draw_circle(x, 150, 46, kRed, {.start = 1.57f, .end = mudguard_end, .aspect = {}});
  sim::draw_line(x - 60, 75, x - 60, 155, 0);
}

constexpr tk::Rect kPromptBox{400, 250, 600, 300};

void continue_prompt_box() {
  tk::prompt_band(kPromptBox, kGreen, {{19, 53, "Appuyez sur une touche"}, {20, 53, "    pour continuer    "}});
  tk::wait_any_key();
}

// ---- Motion alone ----------------------------------------------------------------

void motion_alone() {
  sim::clear_screen();
  ground(kLightGreen);
  draw_scene(kLandscape);
  SpokeTable t;
  draw_tractor(t, 0, Outline::MotionAlone);
  tk::prompt_band(kPromptBox, kGreen, {{20, 55, "Veuillez patienter"}});
  fill_spoke_table(t);
  continue_prompt_box();
  tk::rect_wipe(kPromptBox);
  float x = 0;
  tk::run_frames({
      .period = kFramePeriod,
      .runs = [&] { return x <= 630; },
      .draw =
          [&] {
            sim::draw_circle(x + 100, 168, kSmallRadius, 0);
            sim::draw_circle(x, 150, kBigRadius, 0);
            draw_spokes(t, x, 0);
            sim::draw_circle(x + 101, 168, kSmallRadius, kYellow);
            sim::draw_circle(x + 1, 150, kBigRadius, kYellow);
            draw_spokes(t, x + 1, kYellow);
            move_body(x, 3);
          },
      .next = [&] { x += 1; },
  });
  continue_prompt_box();
  sim::clear_screen();
}

// ---- Composition of velocities ---------------------------------------------------

// Where the marked points stand on the wheels seen from the vehicle, for the
// vehicle at x + shift.
Point big_seen_from_vehicle(const SpokeTable& t, float x, float shift) {
  const Point p = p1(t, x + shift);
  return {p.x - x + 80 - shift, p.y + 140};
}
Point small_seen_from_vehicle(const SpokeTable& t, float x, float shift) {
  const Point p = p5(t, x + shift);
  return {p.x - x + 300 - shift, p.y + 122};
}

void mark(Point p, float colour) { sim::draw_circle(p.x, p.y, kMarkRadius, colour); }

const Text kContinue[] = {{1, 32, "Appuyez sur une touche"}, {2, 32, "    pour continuer    "}};
const Text kRunning{2, 32, "     pour arrêter     "};

// One wheel's composition in a pause: the vehicle's velocity of 60 pixels
// to the right and the point's velocity relative to the vehicle, at `origin`
// and at the marked points.
struct WheelPause {
  Point point;      // the marked point on the ground
  Point seen;       // the same point on the wheel seen from the vehicle
  PointVelocity v;  // relative to the vehicle, screen components
  Point origin;     // of the diagram
  float sum_colour;
};

// The vehicle's velocity, 60 pixels to the right, its head strokes one
// pixel short of the tip.
void vehicle_arrow(Point from) {
  sim::draw_line(from.x, from.y, from.x + 60, from.y, kRed);
  sim::draw_line(from.x + 59, from.y - 1, from.x + 57, from.y - 3, kRed);
  sim::draw_line(from.x + 59, from.y + 1, from.x + 57, from.y + 3, kRed);
}

void draw_wheel_pause(const WheelPause& w) {
  using enum CompositionDiagram::Corner;
  screen_arrow(w.seen, w.v.vx, w.v.vy, kYellow);
  const CompositionDiagram d(w.origin, {w.v.vx, w.v.vy}, {60, 0});
  d.draw_side(U, Sum, kWhite, 0xCCCC);
  d.draw_side(W, Sum, kWhite, 0xCCCC);
  screen_arrow(w.origin, w.v.vx, w.v.vy, kYellow);
  vehicle_arrow(w.origin);
  screen_arrow(w.origin, w.v.vx + 60, w.v.vy, w.sum_colour);
  screen_arrow(w.point, w.v.vx + 60, w.v.vy, w.sum_colour);
}

void pause(const SpokeTable& t, float x) {
  tk::put_texts(kContinue);
  vehicle_arrow({x + 45, 75});
  draw_wheel_pause({p1(t, x + 1), big_seen_from_vehicle(t, x, 1), big_wheel_velocity(t, x + 1), {200, 290}, kGreen});
  sim::draw_circle(80, 290, kBigRadius, kYellow);
  draw_wheel_pause(
      {p5(t, x + 1), small_seen_from_vehicle(t, x, 1), small_wheel_velocity(t, x + 1), {500, 290}, kMagenta});
  sim::draw_circle(400, 290, kSmallRadius, kYellow);
  tk::wait_any_key();
  tk::put_text(kRunning);
  tk::rect_wipe({1, 71, 639, 349});
  fixed_wheels();
  ground(sim::kTextColour);
  draw_tractor(t, x, Outline::Composition);
}

void composition() {
  ground(kWhite);
  draw_scene(kLandscape);
  fixed_wheels();
  sim::print_at(1, 35, "Veuillez patienter");
  SpokeTable t;
  fill_spoke_table(t);
  const float start = 165;
  mark(p1(t, start), kGreen);
  mark(big_seen_from_vehicle(t, start, 0), kGreen);
  mark(p5(t, start), kMagenta);
  mark(small_seen_from_vehicle(t, start, 0), kMagenta);
  draw_tractor(t, start, Outline::Composition);
  mark(p1(t, start), kGreen);
  tk::put_texts(kContinue);
  tk::wait_any_key();
  tk::put_text(kRunning);

  float x = start;
  tk::run_frames({
      .period = kFramePeriod,
      .runs = [&] { return x <= 495; },
      .draw =
          [&] {
            sim::draw_circle(x + 100, 168, kSmallRadius, 0);
            mark(p5(t, x), 0);
            mark(small_seen_from_vehicle(t, x, 0), 0);
            const Point small_trace = small_seen_from_vehicle(t, x, -3);
            sim::plot_point(small_trace.x, small_trace.y, kYellow);
            sim::draw_circle(x, 150, kBigRadius, 0);
            mark(p1(t, x), 0);
            mark(big_seen_from_vehicle(t, x, 0), 0);
            const Point big_trace = big_seen_from_vehicle(t, x, -3);
            sim::plot_point(big_trace.x, big_trace.y, kYellow);

            mark(p1(t, x + 1), kGreen);
            mark(big_seen_from_vehicle(t, x, 1), kGreen);
            sim::draw_circle(x + 101, 168, kSmallRadius, kYellow);
            mark(p5(t, x + 1), kMagenta);
            mark(small_seen_from_vehicle(t, x, 1), kMagenta);
            sim::draw_circle(x + 1, 150, kBigRadius, kYellow);
            move_body(x, 3.2f);
            trajectories(t, x - start, x + 100, 5);
          },
      .next = [&] { x += 1; },
      .check = tk::PauseCheck::AfterWait,
      // The paused frame is shown again.
      .on_pause =
          [&] {
            pause(t, x);
            x -= 1;
          },
  });
  tk::put_texts(kContinue);
  tk::wait_any_key();
  sim::clear_screen();
}

}  // namespace

void kadro4_main() {
  tk::open_screen({.text_colour = kWhite, .background = kBackground});
  static constexpr std::string_view kLabels[] = {"Pour la présentation du logiciel:", "Pour voir le mouvement seul:",
                                                 "pour la composition des vitesses:", "Pour terminer"};
  run_vehicle_menu({.title = {2, 25, kTitle},
                    .labels = kLabels,
                    .presentation = show_presentation,
                    .motion_alone = motion_alone,
                    .composition = composition});
}

}  // namespace frames
