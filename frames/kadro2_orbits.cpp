/*
 * Turns an orbit radius into screen geometry: orbits_for sets the radii and angular speed,
 * fill_orbit_table must then run before the four point functions read its offsets, and
 * velocities_at works from the Orbits values alone.
 */
#include "frames/kadro2_orbits.h"

namespace frames::kadro2 {

Orbits orbits_for(float r) {
  Orbits o{};
  o.r = r;
  // With rp = r * re the two radii add up to 120 pixels: r = 5.203 gives about 19.3 and 100.7.
  o.re = 120 / (r + 1);
  o.rp = r * o.re;
  const float inverse = 1 / r;
  o.w = sim::sqrt(inverse * inverse * inverse);  // Kepler's third law
  o.days = sim::floor(365.2f / o.w);
  return o;
}

namespace {
int16_t rounded(float v) { return static_cast<int16_t>(sim::to_int(v)); }
}  // namespace

void fill_orbit_table(OrbitTable& t, const Orbits& o) {
  for (float i = 0; i <= kLastStep; i += 1) {
    const float earth_angle = i / 50, planet_angle = o.w * i / 50;
    t.xe[i] = rounded(o.re * sim::cos(earth_angle));
    t.ye[i] = rounded(o.re * sim::sin(earth_angle) * 0.75f);
    t.xp[i] = rounded(o.rp * sim::cos(planet_angle));
    t.yp[i] = rounded(o.rp * sim::sin(planet_angle) * 0.75f);
    // Subtracting the rounded offsets, not the exact ones, keeps the separation of planet and
    // earth identical in both views.
    t.xr[i] = static_cast<int16_t>(t.xp[i] - t.xe[i]);
    t.yr[i] = static_cast<int16_t>(t.yp[i] - t.ye[i]);
  }
}

Point earth_at(const OrbitTable& t, float i) { return {kSun.x + t.xe[i], kSun.y - t.ye[i]}; }
Point planet_at(const OrbitTable& t, float i) { return {kSun.x + t.xp[i], kSun.y - t.yp[i]}; }
Point sun_seen_from_earth(const OrbitTable& t, float i) { return {kEarth.x - t.xe[i], kEarth.y + t.ye[i]}; }
Point planet_seen_from_earth(const OrbitTable& t, float i) { return {kEarth.x + t.xr[i], kEarth.y - t.yr[i]}; }

Velocities velocities_at(const Orbits& o, float i) {
  const float root = sim::sqrt(o.r);
  // Speed goes as 1 / sqrt(r), scaled so that ve + vp = 100: r = 4 gives about 66.7 and 33.3.
  const float ve = 100 * root / (root + 1), vp = ve / root;
  const float earth_angle = i / 50, planet_angle = o.w * i / 50;
  return {-ve * sim::sin(earth_angle), ve * sim::cos(earth_angle), -vp * sim::sin(planet_angle),
          vp * sim::cos(planet_angle)};
}

}  // namespace frames::kadro2
