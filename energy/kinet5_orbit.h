// KINET5: the orbit of a satellite launched perpendicular to the radius at
// 20000 km from the earth's centre, and its steps of 200 s for the animation.
// All quantities are single precision, in SI units unless stated.
#pragma once
#include "runtime/sim.h"

namespace energy::kinet5 {

constexpr float kGM = 4e14f;            // gravitational parameter of the earth, m³/s²
constexpr float kStartDistance = 2e7f;  // d0, m
constexpr float kStepSeconds = 200;

// The conic of one launch speed Vo (m/s).
struct Orbit {
  float vo = 0;
  float energy = 0;  // per unit mass
  float areal = 0;   // angular momentum per unit mass, C
  float p = 0;       // parameter of the conic
  float e = 0;       // eccentricity
  float phi0 = 0;    // orientation: 0 for a start at the apogee, 3.14 at the perigee
  float ra = 0, rp = 0;
  float hours = 0;  // period Th
  // The number of 200-second steps in one revolution, 18·Th (not whole).
  float steps() const { return 18.0f * hours; }
};
Orbit orbit_for(float vo);

// Distance at polar angle θ, counted from the start point.
float distance_at(const Orbit& orbit, float theta);
// Speed at distance r.
float speed_at(const Orbit& orbit, float r);

// The screen point of distance r at polar angle θ: the earth's centre at
// (300,150), 5·10⁻⁶ pixel per metre across and 0.75 of that down.
float screen_x(float r, float theta);
float screen_y(float r, float theta);

// One revolution in steps of 200 s: polar angle, distance and screen point.
struct OrbitSteps {
  sim::Table<float> theta{1000}, r{1000}, x{1000}, y{1000};
};
void set_start_step(OrbitSteps& steps);
// Steps 1 to 18·Th by the law of areas.
void fill_steps(const Orbit& orbit, OrbitSteps& steps);

// An energy in whole MJ: the whole number at or below it, taken after the
// value is brought to the nearest hundredth, so that float noise of a
// thousandth cannot drop an exact whole value by 1 MJ.
float whole_megajoules(float mj);

}  // namespace energy::kinet5
