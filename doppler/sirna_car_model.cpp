/*
 * Plain arithmetic without state: speed and emitted pitch give the two heard pitches, and a
 * stepped u gives the car's rows.
 */
#include "doppler/sirna_car_model.h"

#include "runtime/sim.h"

namespace doppler::car {

CarSound car_sound(float kmh, float hertz) {
  const float s100 = kmh / 100;
  const float vs = 27.77f * s100;
  return {s100, hertz, vs, (kSoundSpeed + vs) * hertz / kSoundSpeed, (kSoundSpeed - vs) * hertz / kSoundSpeed};
}

float shown_metres_per_second(float s100) { return sim::floor(s100 * 1000 / 36); }

float tone_hertz(float hertz) { return sim::nearest(hertz); }

// The row grows ever faster, from about 9 at u = 0.8 to about 355 at 1.77.
float car_row(float u) { return sim::exp(sim::exp(u)); }

int drive_steps(float s100) {
  int n = 0;
  // s100 must be above 0, or u never passes kLastU.
  for (float u = kFirstU; u <= kLastU; u += u_step(s100)) ++n;
  return n;
}

}  // namespace doppler::car
