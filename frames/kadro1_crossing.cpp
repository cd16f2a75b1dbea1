// KADRO1's third scene: the boat heads straight across a river that flows
// to the right and drifts with it, while a car on the bridge climbs at the
// boat's speed relative to the water; the composition of the two velocities
// stands beside the river.
#include "frames/composition_diagram.h"
#include "frames/kadro1.h"
#include "frames/kadro1_river.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace frames::kadro1 {
namespace {

constexpr tk::Rect kBand{250, 25, 639, 70};
constexpr tk::Rect kRiverUnderBand{250, 25, 500, 70};
constexpr tk::DigitBox kSpeedBox{.rect = {572, 80, 586, 100}, .seed_x = 574, .seed_y = 82, .row = 7, .column = 73};
constexpr Point kOrigin{530, 300};

void band(std::initializer_list<tk::Text> texts) { tk::prompt_band(kBand, kGreen, texts); }
// The band wiped and the river under it given back.
void close_band() {
  tk::rect_wipe(kBand);
  sim::fill_box(kRiverUnderBand.x1, kRiverUnderBand.y1, kRiverUnderBand.x2, kRiverUnderBand.y2, kRiverColour);
}

float ask_speed() { return enter_speed(kSpeedBox, tk::EntryOpening::Nothing, false); }

// The current's vector in the river and at the diagram.
void current_vector(float vr, float colour) { level_arrow(131, 131 + 10 * vr, 30, 1, colour); }

// The boat's velocity relative to the water, straight up from (x, 253).
void upward_vector(float x, float vb, float colour) {
  const float tip = 253 - 7.5f * vb, ends = 255 - 7.5f * vb;
  sim::draw_line(x, 253, x, tip, colour);
  sim::draw_line(x, tip, x - 2, ends, colour);
  sim::draw_line(x + 2, ends, x, tip, colour);
}

// The two components with their fixed heads, the dashed sides from the tip
// of the sum, and the sum.
void composition(float vr, float vb) {
  using enum CompositionDiagram::Corner;
  const CompositionDiagram d(kOrigin, {10 * vr, 0}, {0, -7.5f * vb});
  const Point w = d.corner(W);
  sim::draw_line(kOrigin.x, kOrigin.y, w.x, w.y, kMagenta);
  sim::draw_line(w.x, w.y, 528, w.y + 2, kMagenta);
  sim::draw_line(w.x, w.y, 532, w.y + 2, kMagenta);
  d.draw_side(Sum, W, kWhite, 0xCCCC);
  d.draw_side(Sum, U, kWhite, 0xCCCC);
  d.draw_shaft(Sum, kYellow);
  tk::vector_arrow_screen(kOrigin.x, kOrigin.y, 10 * vr, -7.5f * vb, kYellow);
}

// The two figures in `figure_colour` and the floating points in
// `point_colour`; points are never plotted over the bridge's road.
void drifting_things(float xr, float figure_colour, float point_colour) {
  sim::set_colors(figure_colour);
  draw_figure(kCrate, 120 + xr, 80);
  draw_figure(kBranch, 200 + xr, 220);
  sim::set_colors(kWhite);
  for (const Point& p : crossing_points_right()) sim::plot_point(p.x + xr, p.y, point_colour);
  for (const Point& p : crossing_points_left())
    if (!over_the_bridge(p.x + xr)) sim::plot_point(p.x + xr, p.y, point_colour);
}

void cross(float vr, float vb) {
  sim::set_viewport(1, 20, 500, 300);
  const float last = crossing_steps(vb);
  float t = 0;
  float xr = 0;  // the river's drift at this frame, drawn then erased
  tk::run_frames({
      .pacing = tk::FramePacing::AfterPreviousWait,
      .period = kStepPeriod,
      .runs = [&] { return t <= last; },
      .draw =
          [&] {
            xr = drift(t, vr);
            const float yb = climb(t, vb);
            drifting_things(xr, kBrown, kWhite);
            // Leading edges drawn, trailing edges erased: the boat moves up and right.
            sim::draw_line(140 + xr, 254 - yb, 174 + xr, 254 - yb, kWhite);
            sim::draw_line(174 + xr, 284 - yb, 174 + xr, 254 - yb, kWhite);
            sim::draw_line(140 + xr, 284 - yb, 140 + xr, 254 - yb, kRiverColour);
            sim::draw_line(140 + xr, 284 - yb, 174 + xr, 284 - yb, kRiverColour);
            sim::draw_line(80, 254 - yb, 91, 254 - yb, kWhite);
            sim::draw_line(80, 270 - yb, 91, 270 - yb, 0);
          },
      .after_wait = [&] { drifting_things(xr, kRiverColour, kRiverColour); },
      .next = [&] { t += 1; },
  });
  sim::reset_viewport();
}

}  // namespace

void crossing_the_river() {
  sim::hide_key_line();
  sim::clear_screen();
  sim::set_screen(9);
  draw_scene(crossing_scenery());

  band({{4, 38, "Vitesse du courant entre 0 et 9 m/s ?"}});
  const float vr = ask_speed();
  current_vector(vr, kRed);
  level_arrow(kOrigin.x, kOrigin.x + 10 * vr, kOrigin.y, 1, kRed);
  band({{3, 36, "Vitesse du bateau par rapport à la rivière"}, {4, 36, "            entre 0 et 9 m/s              "}});
  const float vb = ask_speed();
  close_band();
  upward_vector(86, vb, kMagenta);
  upward_vector(157, vb, kMagenta);
  composition(vr, vb);
  band({{4, 38, "Appuyez sur une touche pour continuer"}});
  tk::wait_any_key();
  close_band();
  current_vector(vr, kRiverColour);
  upward_vector(86, vb, 0);
  upward_vector(157, vb, kRiverColour);

  cross(vr, vb);
  sim::fill_box(420, 25, 639, 60, kGreen);
  tk::put_texts({{3, 56, "Appuyez sur une touche"}, {4, 56, "pour retourner au menu"}});
  tk::wait_any_key();
}

}  // namespace frames::kadro1
