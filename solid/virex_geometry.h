// VIREX's solid: a wedge cut from a cone, apex down, turning about a vertical
// axis, seen from the side (paths as flat ellipses) and from above (paths as
// circles). Radii are in pixels, 1 pixel for 0.01 m; angles in radians,
// counter-clockwise seen from above.
#pragma once

namespace solid::virex {

struct Point {
  float x, y;
};

// Side view: the axis at x = 200, the top centre T, the apex P.
constexpr float kAxisX = 200;
constexpr Point kTop{200, 130}, kApex{200, 280};
// Top view: the axis.
constexpr Point kTopViewAxis{500, 200};

// A point of the top rim, a sector of radius 100 seen as an ellipse 100 × 30.
Point rim(float angle);
// The side-view height of the circle of radius `radius`: the cone's edge
// rises 1.5 pixels per pixel of radius.
float circle_height(float radius);
// The point of radius `radius` on the circle at height `y`, side view.
Point side_point(float radius, float y, float angle);
// The point of radius `radius`, top view.
Point top_point(float radius, float angle);

// The chosen distances are kept from 5 to 100 pixels.
constexpr float kLowRadius = 5, kHighRadius = 100, kStartRadius = 50;

// The speed of a point at `radius`, in m/s, for the angular speed `w`.
inline float speed(float radius, float w) { return radius * w / 100; }

// The animation: frame k draws the solid at -4 + 0.2·w·k (two and a half
// times the real speed at 0.08 s a frame), as long as -2 + 0.1·w·k stays at
// or below 2000.
float frame_angle(float w, float k);
bool frame_runs(float w, float k);

// The velocity of a point in the top view, as a pause draws it: the shaft at
// half length (50 pixels per m/s) and a head of two strokes.
struct VelocityArrow {
  Point origin, tip, head1, head2;
};
VelocityArrow velocity_arrow(float radius, float angle, float w);

}  // namespace solid::virex
