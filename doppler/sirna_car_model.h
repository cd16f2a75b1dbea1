// The passing car: the frequencies a listener hears while a car sounding F
// hertz comes toward him and then moves away, by the first-order formulas
// f(1 ± Vs/c) with c = 340 m/s, and the steps of its drive down the road.
#pragma once

namespace doppler::car {

constexpr float kSoundSpeed = 340;

struct CarSound {
  float s100;      // speed in hundreds of km/h
  float emitted;   // hertz
  float speed;     // m/s
  float approach;  // hertz heard while it comes nearer
  float away;      // hertz heard while it moves away
};
CarSound car_sound(float kmh, float hertz);

// The m/s shown beside the km/h.
float shown_metres_per_second(float s100);
// The frequency a tone sounds at: the nearest whole hertz.
float tone_hertz(float hertz);
// The moving-away tone lasts 500 ticks at 100 km/h, longer when slower.
inline float away_ticks(float s100) { return 500 / s100; }

// The drive: u from 0.8 to 1.77 by 0.005·S100 (a float running sum); the
// car's row is exp(exp(u)), its size grows with the row.
constexpr float kFirstU = 0.8f, kLastU = 1.77f;
inline float u_step(float s100) { return 0.005f * s100; }
float car_row(float u);
int drive_steps(float s100);

}  // namespace doppler::car
