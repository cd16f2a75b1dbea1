// KADRO1's river: the two scenes' scenery, the things that float with the
// water, the speed entries and the motions. Speeds are whole m/s from 0 to 9,
// drawn at 10 pixels per m/s across (7.5 up); one step moves a body 0.1 pixel
// per m/s.
#pragma once
#include <span>

#include "frames/scenery.h"
#include "toolkit/digit_box.h"

namespace frames::kadro1 {

constexpr float kRiverColour = 1, kGreen = 2, kRed = 4, kMagenta = 5, kBrown = 6, kYellow = 14, kWhite = 15;

// One step of the river's and the crossing's animations, in seconds: the
// rope's pace, so that the river runs 20 s and the slowest crossing (3121
// steps at 1 m/s) about a minute and a half.
constexpr double kStepPeriod = 0.03;

// The scene along the river (menu keys 1 and 2) and the crossing (key 3).
std::span<const ScenePart> river_scenery();
std::span<const ScenePart> crossing_scenery();

// The two figures that drift with the water.
constexpr PenFigure kCrate{"r3;e2;r3;g2;r3;d3;l9;u3", 2, 2};
constexpr PenFigure kBranch{"e6;u5;r2;d4;e2;r3;g9;l4", 3, -1};

// Points floating on the water, at their places before any drift.
std::span<const Point> river_points();
// In the crossing, the points that start right of the bridge, and those that
// reach it: these are not plotted while over the bridge's road.
std::span<const Point> crossing_points_right();
std::span<const Point> crossing_points_left();
bool over_the_bridge(float x);

// One speed in m/s from a single digit box, held a moment once typed, then
// wiped; the caller has drawn the band and the question. `outlined` says
// whether the box is outlined before it first blinks.
float enter_speed(const tk::DigitBox& box, tk::EntryOpening opening, bool outlined);

// A horizontal arrow from x1 to the tip x2 on row y, with head strokes to
// (x2 − 2·direction, y ± 2); a direction 0 draws them as one vertical bar.
void level_arrow(float x1, float x2, float y, float direction, float colour);

// Along the river at step t: the boat's displacement (its speed relative to
// the ground is Vr − Vb), the car's distance to the left, and the drift of
// the water.
float boat_shift(float t, float vr, float vb);
float car_shift(float t, float vb);
float drift(float t, float vr);

// The crossing: its last step, the boat's and the car's climb at step t.
float crossing_steps(float vb);
float climb(float t, float vb);

}  // namespace frames::kadro1
