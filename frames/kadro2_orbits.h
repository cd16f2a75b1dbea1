// KADRO2's planet and the earth on circular orbits around the sun, computed
// once into integer tables of screen offsets so that a frame only reads them.
// Radii in astronomical units; the two orbits together span 120 pixels.
#pragma once
#include <cstdint>

#include "frames/composition_diagram.h"
#include "runtime/sim.h"

namespace frames::kadro2 {

// The planets of the list, keys "1" to "5": Mercury, Venus, Mars, Ceres,
// Jupiter.
constexpr float kOrbitRadii[] = {0.3871f, 0.7233f, 1.5237f, 2.767f, 5.203f};

struct Orbits {
  float r;     // the planet's orbit radius, AU
  float re;    // the earth's orbit on screen, pixels
  float rp;    // the planet's orbit on screen, pixels
  float w;     // the planet's angular speed, in earth's
  float days;  // the planet's period, whole days
};
Orbits orbits_for(float r);

// Steps 0 to 1000; the earth turns 1/50 rad a step. Vertical offsets are
// already at 0.75 and count upward.
constexpr float kLastStep = 1000;
struct OrbitTable {
  sim::Table<int16_t> xe{1300}, ye{1300}, xp{1300}, yp{1300}, xr{1300}, yr{1300};
};
void fill_orbit_table(OrbitTable& table, const Orbits& orbits);

// Screen points of step i: the earth and the planet around the sun fixed at
// (155,130); the sun and the planet around the earth fixed at (485,130).
constexpr Point kSun{155, 130}, kEarth{485, 130};
Point earth_at(const OrbitTable& t, float i);
Point planet_at(const OrbitTable& t, float i);
Point sun_seen_from_earth(const OrbitTable& t, float i);
Point planet_seen_from_earth(const OrbitTable& t, float i);

// Velocities relative to the sun at step i, in pixels across and up (the
// earth's and the planet's lengths add up to 100 pixels).
struct Velocities {
  float earth_x, earth_y, planet_x, planet_y;
};
Velocities velocities_at(const Orbits& orbits, float i);

}  // namespace frames::kadro2
