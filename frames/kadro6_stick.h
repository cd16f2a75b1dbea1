// KADRO6's stick, 4 m long, thrown upward: its centre of inertia I leaves
// at 20 m/s, 80° above the horizontal (g = 10 m/s²), while the stick turns
// about I at w rad/s. Lengths are drawn at 20 px per m across and 15 up
// (the half stick is 40 by 30 pixels), velocities at 5 px per m/s across
// and 3.75 up.
#pragma once
#include "frames/point.h"
#include "frames/stick_programs.h"

namespace frames::kadro6 {

constexpr float kLastTime = 4;
constexpr Point kIFixed{500, 100};  // I in its own frame

using stick::Velocity;

struct Stick {
  float w;

  // Where I stands t seconds after the launch.
  static Point i(float t);
  // The ends M and N in the ground frame, and in the frame of I.
  Point m(float t) const;
  Point n(float t) const;
  Point m_seen_from_i(float t) const;
  Point n_seen_from_i(float t) const;

  // Velocities as drawn.
  static Velocity i_relative_to_ground(float t);
  Velocity m_relative_to_i(float t) const;
  Velocity m_relative_to_ground(float t) const;

  // Speeds in m/s.
  static float speed_of_i(float t);
  float speed_of_m_relative_to_i() const;
  float speed_of_m(float t) const;
};

}  // namespace frames::kadro6
