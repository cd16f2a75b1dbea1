// The weapon and its target: a weapon at the muzzle x = 20 fires every T
// seconds projectiles at Vp m/s toward a target moving away from 100 m or
// coming nearer from 500 m at Vc m/s (1 m = 1 pixel). The time runs in steps
// of a tenth of a second; every time and position is computed from whole
// numbers (the hundredths of T, the whole speeds, the step count), so that
// each shot, impact and end falls in the step that exact decimals put it in.
#pragma once

namespace doppler::weapon {

struct Setting {
  bool approaches;        // the target comes from 500 m (else moves away from 100 m)
  int period_hundredths;  // T·100, 50 to 500
  int projectile_speed;   // Vp, m/s
  int target_speed;       // Vc, m/s
};

float period(const Setting& s);
// The values printed before the start: Vp·T rounded down, and the time of the
// first impact and the period of the impacts rounded down to the hundredth.
float projectile_spacing(const Setting& s);
float first_impact_shown(const Setting& s);
float impact_period_shown(const Setting& s);

// Step n shows the time n/10.
float target_x(const Setting& s, int step);
bool target_has_left(const Setting& s, int step);
// The last step: the time 500/Vc (moving away) or 500/(Vc + 1).
int last_step(const Setting& s);

// Shot k leaves at k·T; it is marked in the first step after that time.
float shot_time(const Setting& s, int shot);
bool shot_due(const Setting& s, int step, int shot);
// The chart holds 30 s of shots.
bool chart_full(const Setting& s, int next_shot);
// The projectiles fired by step n (shots 0 to this count − 1), and where
// shot k stands then.
int projectiles_fired(const Setting& s, int step);
float projectile_x(const Setting& s, int step, int shot);

// Impact i: the first at 100/(Vp − Vc) or 500/(Vp + Vc), then one every
// Vp·T/(Vp ∓ Vc).
float impact_time(const Setting& s, int impact);
bool impact_due(const Setting& s, int step, int impact);

// The FiringChart: 20 pixels per second.
inline float chart_x(float seconds) { return 20 * seconds; }

}  // namespace doppler::weapon
