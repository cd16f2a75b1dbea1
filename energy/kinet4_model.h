// KINET4's physics: two pucks on an air table that repel each other with a
// force k/d², integrated once before the run into tables of 501 steps.
#pragma once
#include "runtime/sim.h"

namespace energy::kinet4 {

constexpr float kMass1 = 0.1f;             // kg
constexpr float kForceConstant = 0.0002f;  // N·m²
constexpr float kStep = 0.05f;             // s between stored steps (and frames)
constexpr int kLastStep = 500;
// Internal steps per stored step: with them the mechanical energy stays
// constant to the µJ shown, for every mass and offset the user can choose.
constexpr int kSubsteps = 50;

// Step i holds the state at time 0.05·i s: positions (m, y downward),
// velocities (m/s) and the force that puck 1 exerts on puck 2 (N) at those
// positions.
struct PuckTable {
  sim::Table<float> x1{kLastStep}, y1{kLastStep}, x2{kLastStep}, y2{kLastStep};
  sim::Table<float> vx1{kLastStep}, vy1{kLastStep}, vx2{kLastStep}, vy2{kLastStep};
  sim::Table<float> fx{kLastStep}, fy{kLastStep};
};

// Puck 1 launched at 0.2 m/s from (0.008, 0.5 − h) towards puck 2 at rest at
// (0.7, 0.5).
void fill_puck_table(PuckTable& table, float m2, float h);

// What a pause shows at step i (SI units): the distance between the centres
// and the energies and force that follow from the state of that step.
struct PauseValues {
  float d, v1, v2, ec1, ec2, ep, em, f;
};
PauseValues pause_values(const PuckTable& table, float m2, float i);

}  // namespace energy::kinet4
