#include "energy/kinet1_throws.h"

#include "runtime/sim.h"
#include "toolkit/animation.h"
#include "toolkit/marks.h"

namespace energy::kinet1 {
namespace {

using sim::kTextColour;

// Heights are 2.5 pixels per metre upward from the ground at y = 270,
// distances across 10/3 pixels per metre, speeds 1 pixel per m/s across
// and 0.75 up.

// 1: dropped from 100 m.
Point drop_position(float t) { return {320, 20 + 12.25f * (t * t)}; }
float drop_height(float t) { return 100 - 4.9f * (t * t); }
float drop_speed(float t) { return 9.8f * t; }
void drop_arrow(Point b, float t, float colour) {
  const float tip = b.y + 0.75f * drop_speed(t);
  tk::fixed_arrow(b.x, b.y, b.x, tip, b.x - 2, tip - 2, b.x + 2, tip - 2, colour);
}
void drop_end(Point) { tk::fixed_arrow(320, 269.16f, 320, 302.2f, 318, 300.2f, 322, 300.2f, 4); }

// 2: thrown up at 45 m/s from the ground; the speed is signed, up > 0.
Point vertical_position(float t) { return {320, 270 - 112.5f * t + 12.25f * (t * t)}; }
float vertical_height(float t) { return 45 * t - 4.9f * (t * t); }
float vertical_speed(float t) { return 45 - 9.8f * t; }
void vertical_arrow(Point b, float t, float colour) {
  const float v = vertical_speed(t);
  const float tip = b.y - 0.75f * v;
  const float back = 2 * sim::sign(v);  // the strokes turn with the motion
  tk::fixed_arrow(b.x, b.y, b.x, tip, b.x - 2, tip + back, b.x + 2, tip + back, colour);
}
void vertical_start_arrow(float colour) { tk::fixed_arrow(320, 268, 320, 234, 318, 236, 322, 236, colour); }
void vertical_end(Point last) {
  erase_body(last);
  draw_body({320, 268});
  tk::fixed_arrow(320, 268, 320, 302, 318, 300, 322, 300, 4);
}

// 3: thrown across at 20 m/s from 100 m.
Point horizontal_position(float t) { return {200 + 200 * t / 3, 20 + 12.25f * (t * t)}; }
float horizontal_speed(float t) {
  const float down = 9.8f * t;
  return sim::sqrt(20.0f * 20.0f + down * down);
}
void horizontal_arrow(Point b, float t, float colour) { tk::vector_arrow(b.x, b.y, 20, -9.8f * t, colour); }
void horizontal_start_arrow(float colour) { tk::fixed_arrow(200, 20, 220, 20, 218, 18, 218, 22, colour); }
// The start arrow lies on the dashed 100 m line.
void horizontal_after_start() { sim::draw_line(196, 20, 220, 20, kTextColour, sim::Shape::Line, 0xCCCC); }
void horizontal_end(Point last) {
  erase_body(last);
  draw_body({501, 270});
  tk::vector_arrow(501, 270, 20, -44.26f, 4);
}

// 4: thrown at 45 m/s from the ground, 10.12 m/s across and 43.85 m/s up.
Point oblique_position(float t) { return {200 + 33.73f * t, 270 - 109.6f * t + 12.25f * (t * t)}; }
float oblique_height(float t) { return 43.85f * t - 4.9f * (t * t); }
float oblique_speed(float t) {
  const float up = 43.85f - 9.8f * t;
  return sim::sqrt(10.12f * 10.12f + up * up);
}
void oblique_arrow(Point b, float t, float colour) { tk::vector_arrow(b.x, b.y, 10.12f, 43.85f - 9.8f * t, colour); }
void oblique_start_arrow(float colour) { tk::vector_arrow(200, 270, 10.12f, 43.85f, colour); }
void oblique_end(Point last) {
  erase_body(last);
  draw_body({502, 270});
  tk::vector_arrow(502, 270, 10.12f, -43.85f, 4);
}

constexpr Scale kNarrow{300, 36, 380, 35, 250, 390, 260, 380, {410, 267}, 428};
constexpr Scale kWide{200, 24, 480, 23, 200, 530, 200, 530, {560, 267}, 578};

const Throw kThrows[] = {
    {&kNarrow,
     {"Zo=100 m", "Epo= 98 J", "Vo=0 m/s", "Eco=0 J", "Emo= 98 J"},
     90,
     0,
     {320, 20},
     nullptr,
     nullptr,
     drop_position,
     drop_height,
     drop_speed,
     {2, 2, 2, 1, 2, 2},
     false,
     drop_arrow,
     {"t = 4.51 s", "Z= 0 m", "Ep= 0 J", "V= 44.3 m/s", "Ec= 98 J", "Em= 98 J"},
     drop_end},
    // The start body stands 2 pixels above the ground, on the start arrow.
    {&kNarrow,
     {"Zo= 0 m", "Epo= 0 J", "Vo=45 m/s", "Eco=101,2 J", "Emo= 101,2 J"},
     183,
     0,
     {320, 268},
     vertical_start_arrow,
     nullptr,
     vertical_position,
     vertical_height,
     vertical_speed,
     {2, 2, 1, 1, 1, 1},
     true,
     vertical_arrow,
     {"t = 9.18 s", "Z= 0 m", "Ep= 0 J", "V= -45 m/s", "Ec=101,2 J", "Em=101,2 J"},
     vertical_end},
    {&kWide,
     {"Zo=100 m", "Epo=98 J", "Vo=20 m/s", "Eco=20 J", "Emo= 118 J"},
     90,
     89,
     {200, 20},
     horizontal_start_arrow,
     horizontal_after_start,
     horizontal_position,
     drop_height,
     horizontal_speed,
     {2, 2, 1, 1, 1, 1},
     false,
     horizontal_arrow,
     {"t = 4.51 s", "Z= 0 m", "Ep= 0 J", "V= 48,6 m/s", "Ec=118 J", "Em=118 J"},
     horizontal_end},
    // 178 frames: at frame 179 (8.95 s) the body would be 4 cm under the ground.
    {&kWide,
     {"Zo= 0 m", "Epo=0 J", "Vo=45 m/s", "Eco=101,3 J", "Emo=101,3 J"},
     178,
     178,
     {200, 270},
     oblique_start_arrow,
     nullptr,
     oblique_position,
     oblique_height,
     oblique_speed,
     {2, 2, 1, 1, 1, 1},
     false,
     oblique_arrow,
     {"t = 9 s", "Z= 0 m", "Ep= 0 J", "V= 45 m/s", "Ec=101,3 J", "Em=101,3 J"},
     oblique_end},
};

// To the nearest with `decimals` decimals, a tie going down. The value is
// first settled one decimal further, so that float noise around an exact tie
// (101.2499 or 101.2501 for 101.25) cannot decide it.
float round_ties_down(float value, int decimals) {
  const float units = sim::nearest(value * tk::power_of_ten(decimals + 1));
  return -sim::floor(0.5f - units / 10) / tk::power_of_ten(decimals);
}

}  // namespace

std::span<const Throw> throws() { return kThrows; }

ShownValues freeze_values(const Throw& th, float t) {
  const float z = th.height(t), v = th.speed(t);
  const float ep = 0.98f * z, ec = 0.05f * (v * v), em = ep + ec;
  const auto& d = th.decimals;
  return {tk::round_to(t, d[0]),  tk::round_to(z, d[1]),
          tk::round_to(ep, d[2]), tk::round_to(v, d[3]),
          tk::round_to(ec, d[4]), th.em_ties_down ? round_ties_down(em, d[5]) : tk::round_to(em, d[5])};
}

void draw_body(Point p) { tk::symbol_disc(p.x, p.y, 2, kTextColour, false); }
void erase_body(Point p) { tk::erase_symbol_disc(p.x, p.y, 2, false); }

}  // namespace energy::kinet1
