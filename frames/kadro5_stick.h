// KADRO5's stick, 1 m long: its centre of inertia I slides at 0.25 m/s along
// the ground while the stick turns about I at w rad/s. A frame moves I one
// pixel, so that at frame x I stands at (x, 100) and the end M at the angle
// a·x + 1, a = w/25 a frame. Lengths are drawn at 100 px per m across and 75
// up, velocities at 200 px per m/s across and 150 up.
#pragma once
#include "frames/point.h"
#include "frames/stick_programs.h"

namespace frames::kadro5 {

constexpr float kFirstFrame = 2, kLastFrame = 600;
constexpr Point kIFixed{150, 250};  // I in its own frame
constexpr float kVelocityOfI = 50;  // V(I/sol), pixels across

using stick::Velocity;

struct Stick {
  explicit Stick(float w) : w(w), a(w / 25) {}
  float w, a;

  float angle(float x) const { return a * x + 1; }
  // The ends M and N in the ground frame, and in the frame of I.
  Point m(float x) const;
  Point n(float x) const;
  Point m_seen_from_i(float x) const;
  Point n_seen_from_i(float x) const;
  // V(M/I), perpendicular to the stick.
  Velocity m_relative_to_i(float x) const;
  // |V(M/sol)| in m/s.
  float speed_of_m(float x) const;
};

// M's circle in the frame of I at the angle theta.
Point circle_of_m(float theta);

}  // namespace frames::kadro5
