#include "toolkit/marks.h"

#include <optional>

namespace tk {

float arrow_direction(float vx, float vy) {
  if (vx == 0) return vy > 0 ? 1.57f : -1.57f;
  const float a = sim::atan(vy / vx);
  return vx > 0 ? a : a + 3.14f;
}

namespace {

// 4 / length, the factor that takes the vector to 4 units; none for a vector
// with no direction (a null one, or one so short that its squared length
// comes out 0), which draws nothing.
std::optional<float> head_factor(float vx, float vy) {
  if (vx == 0 && vy == 0) return std::nullopt;
  const float length = sim::sqrt(vx * vx + vy * vy);
  if (length == 0) return std::nullopt;
  return 4.0f / length;
}

// Steps 4 to 7 of an arrow: the head strokes from the tip, given the factor k
// that takes the vector to 4 units.
void head_strokes(float tip_x, float tip_y, float vx, float vy, float k, float colour, HeadShape head) {
  const float base_x = tip_x - k * vx;
  const float base_y = tip_y + 0.75f * k * vy;
  const float a = arrow_direction(vx, vy);
  const float x1 = base_x + head.across * sim::cos(a - 1.57f), y1 = base_y - head.up_down * sim::sin(a - 1.57f);
  const float x2 = base_x + head.across * sim::cos(a + 1.57f), y2 = base_y - head.up_down * sim::sin(a + 1.57f);
  sim::draw_line(tip_x, tip_y, x1, y1, colour);
  sim::draw_line(tip_x, tip_y, x2, y2, colour);
}

}  // namespace

void vector_arrow(float x0, float y0, float vx, float vy, float colour, HeadShape head) {
  const auto k = head_factor(vx, vy);
  if (!k) return;
  const float tip_x = x0 + vx, tip_y = y0 - 0.75f * vy;
  sim::draw_line(x0, y0, tip_x, tip_y, colour);
  head_strokes(tip_x, tip_y, vx, vy, *k, colour, head);
}

void vector_head(float tip_x, float tip_y, float vx, float vy, float colour, HeadShape head) {
  if (const auto k = head_factor(vx, vy)) head_strokes(tip_x, tip_y, vx, vy, *k, colour, head);
}

void vector_arrow_screen(float x0, float y0, float vx, float vy, float colour) {
  const auto k = head_factor(vx, vy);
  if (!k) return;
  const float tip_x = x0 + vx, tip_y = y0 + vy;
  sim::draw_line(x0, y0, tip_x, tip_y, colour);
  const float base_x = tip_x - *k * vx, base_y = tip_y - *k * vy;
  const float a = arrow_direction(vx, vy);
  sim::draw_line(tip_x, tip_y, base_x + 4 * sim::cos(a - 1.57f), base_y + 3 * sim::sin(a - 1.57f), colour);
  sim::draw_line(tip_x, tip_y, base_x + 4 * sim::cos(a + 1.57f), base_y + 3 * sim::sin(a + 1.57f), colour);
}

void fixed_arrow(float x1, float y1, float tip_x, float tip_y, float end1_x, float end1_y, float end2_x, float end2_y,
                 float colour) {
  sim::draw_line(x1, y1, tip_x, tip_y, colour);
  sim::draw_line(tip_x, tip_y, end1_x, end1_y, colour);
  sim::draw_line(tip_x, tip_y, end2_x, end2_y, colour);
}

void stroke_label(float x, float y, std::string_view path) {
  sim::plot_point(x, y);
  sim::draw_path(path);
}

void symbol_disc(float x, float y, float radius, float colour, bool filled) {
  sim::draw_circle(x, y, radius, colour);
  if (filled) sim::fill_region(x, y, colour);
}

}  // namespace tk
