// TRAKO's composition of velocities: the link of phase 0 is marked and
// followed on the ground, where its trajectory is drawn in advance, and on
// the track seen at rest from the vehicle below the scene. A pause draws
// V(point/sol) = V(point/véhicule) + V(véhicule/sol): three parallel arrows
// on the runs, a parallelogram on the half turns.
#include "frames/composition_diagram.h"
#include "frames/trako.h"
#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace frames::trako {
namespace {

using tk::Text;

constexpr tk::Rect kRunningBand{400, 275, 635, 320};
constexpr Point kDiagramOrigin{300, 310};
constexpr float kVehicleSpeed = 40;  // pixels, for V(véhicule/sol)

void running_band() {
  tk::prompt_band(kRunningBand, kGreen, {{21, 54, "Appuyer sur la touche A"}, {22, 54, "     pour arrêter      "}});
}

// The marked link's trajectory on the ground, from entry `from` to `to`.
void ground_trajectory(const TrackTable& t, float from, float to, float step) {
  for (float j = from; j <= to; j += step) {
    const Point p = on_ground(t, j);
    sim::plot_point(p.x, p.y, kGreen);
  }
}

// The marked link on the ground and in the frame of the vehicle, and the
// seven others.
void draw_links_and_mark(const TrackTable& t, float x, float mark_colour, float links_colour) {
  for (const Point p : {on_ground(t, x), in_vehicle_frame(t, x)}) sim::draw_circle(p.x, p.y, kLinkRadius, mark_colour);
  draw_links(t, x, links_colour, true);
}

// ---- Pause ---------------------------------------------------------------------------

// On a run the three vectors are parallel: V(point/véhicule) forward on the
// upper run, where the sum is twice V(véhicule/sol); backward on the lower
// run, where the sum is zero and not drawn.
void upper_run(const TrackTable& t, float x) {
  const float px = x <= 150 ? x : x - 400;
  tk::fixed_arrow(px, 270, px + 40, 270, px + 38, 268, px + 38, 272, kYellow);
  tk::fixed_arrow(300, 314, 340, 314, 338, 312, 338, 316, kYellow);
  tk::fixed_arrow(300, 311, 380, 311, 378, 309, 378, 314, kRed);
  const Point p = on_ground(t, x);
  tk::fixed_arrow(p.x, p.y, p.x + 80, 150, p.x + 78, 148, p.x + 78, 152, kRed);
}

void lower_run(float x) {
  tk::fixed_arrow(300, 309, 260, 309, 262, 307, 262, 311, kYellow);
  tk::fixed_arrow(400 - x, 317, 360 - x, 317, 362 - x, 315, 362 - x, 319, kYellow);
}

// On a half turn V(point/véhicule), 40 pixels along the track, turns; the
// diagram closes the parallelogram with dashed sides.
void half_turn(const TrackTable& t, float x) {
  using enum CompositionDiagram::Corner;
  const bool front = x <= 250;
  const float f = front ? 0.0314f * x - 4.71f : 0.0314f * x - 10.99f;
  const float side = front ? 1.0f : -1.0f;
  const float vx = side * 40 * sim::cos(f), vy = side * 30 * sim::sin(f);
  const CompositionDiagram d(kDiagramOrigin, {vx, vy}, {kVehicleSpeed, 0});
  screen_arrow(in_vehicle_frame(t, x), vx, vy, kYellow);
  screen_arrow(kDiagramOrigin, vx, vy, kYellow);
  const Point p = on_ground(t, x), sum_tip = d.corner(Sum);
  d.draw_shaft(Sum, kRed);
  sim::draw_line(p.x, p.y, p.x + kVehicleSpeed + vx, p.y + vy, kRed);
  tk::vector_head(sum_tip.x, sum_tip.y, vx + kVehicleSpeed, -vy, kRed);
  d.draw_side(W, Sum, kGrey, 0xCCCC);
  d.draw_side(Sum, U, kGrey, 0xCCCC);
  tk::vector_head(p.x + kVehicleSpeed + vx, p.y + vy, vx + kVehicleSpeed, -vy, kRed);
}

void pause(const TrackTable& t, float x) {
  tk::prompt_band(kRunningBand, kGreen, {{21, 54, "Appuyer sur une touche"}, {22, 54, "     pour continuer   "}});
  ground_trajectory(t, 50, 550, 1);
  tk::fixed_arrow(x + 71, 110, x + 111, 110, x + 109, 108, x + 109, 112, kMagenta);
  tk::fixed_arrow(300, 309, 340, 309, 338, 307, 338, 311, kMagenta);
  if (x <= 150 || x > 450)
    upper_run(t, x);
  else if (x <= 250 || x > 350)
    half_turn(t, x);
  else
    lower_run(x);
  tk::wait_any_key();
  // The scene is built again around the vehicle where it stopped; the
  // trajectory seen from the vehicle so far is lost.
  sim::clear_screen();
  draw_scene_with_vehicle(x, Scene::Composition);
  ground_trajectory(t, 50, 550, 1);
  sim::draw_line(x, 147, x + 10, 110, 0);
  running_band();
}

// The trajectory on the ground near the vehicle, plotted again where the
// links cut it.
void trajectory_near(const TrackTable& t, float x) {
  if (x <= 200)
    ground_trajectory(t, 50, 350, 4);
  else if (x <= 350)
    ground_trajectory(t, x - 150, x + 150, 4);
  else
    ground_trajectory(t, 200, 500, 4);
}

}  // namespace

void composition() {
  open_screen();
  draw_scene_with_vehicle(kFirstX, Scene::Composition);
  TrackTable t;
  fill_track_table(t);
  draw_links_and_mark(t, kFirstX, kYellow, sim::kTextColour);
  ground_trajectory(t, 50, 550, 1);
  tk::prompt_band({280, 280, 635, 320}, kGreen, {{22, 40, "Appuyer sur une touche pour démarrer"}});
  tk::wait_any_key();
  tk::rect_wipe({280, 280, 635, 320});
  running_band();

  float x = kFirstX;
  tk::run_frames({
      .period = kFramePeriod,
      .runs = [&] { return x <= kLastX; },
      .draw =
          [&] {
            draw_links_and_mark(t, x, kYellow, sim::kTextColour);
            draw_leading_edges(x);
          },
      .after_wait = [&] { move_track(x); },
      .next = [&] { x += 1; },
      .check = tk::PauseCheck::AfterWait,
      .pause_form = tk::PauseForm::PauseOnly,
      .on_pause = [&] { pause(t, x); },
      // The trajectories, and the links erased, after the key.
      .after_check =
          [&] {
            trajectory_near(t, x);
            draw_links_and_mark(t, x, 0, 0);
            const Point ground = on_ground(t, x), seen = in_vehicle_frame(t, x - 3), second = link(t, x, 50);
            sim::plot_point(ground.x, ground.y, kGreen);
            tk::trace_dot(seen.x, seen.y);
            tk::trace_dot(second.x, second.y);
          },
  });
  draw_links_and_mark(t, kFinalX, kYellow, sim::kTextColour);
  draw_leading_edges(kFinalX);
  tk::prompt_band({280, 275, 635, 320}, kGreen, {{22, 37, "Appuyer sur une touche pour revenir au menu"}});
  tk::wait_any_key();
  tk::rect_wipe({280, 280, 635, 320});
}

}  // namespace frames::trako
