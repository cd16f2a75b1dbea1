/*
 * Supplies the propagation programs with their shared menu, prompt, title band and graph axes, and
 * with the erase-and-redraw steps of the rope animation. The move functions keep no state: the
 * caller passes the current counter and its step on each frame, and the old picture is recomputed
 * from the table.
 */
#include "waves/wavix_series.h"

namespace waves::wavix {

void run_menu(std::function<void()> screen, const MenuLabels& labels, std::function<void()> presentation,
              std::function<void()> simulation, bool reset_viewport) {
  tk::run_title_menu(tk::standard_title_menu(std::move(screen), labels.presentation, std::move(presentation),
                                             labels.simulation, std::move(simulation), labels.leave, [reset_viewport] {
                                               if (reset_viewport) {
                                                 sim::reset_viewport();
                                                 sim::clear_screen();
                                               }
                                               sim::start_program("wavix");
                                             }));
}

tk::Prompt presentation_prompt() {
  return {.lines = {{20, 19, "Appuyez sur une touche pour revenir au menu"}},
          .mark = tk::Prompt::Mark::Frame,
          .rect = {128, 258, 502, 287},
          .mark_colour = kGreen};
}

void outlined_title(const tk::Rect& outer, std::string_view title) {
  tk::draw_title_band({.rect = outer, .colour = kGreen, .titles = {{2, 23, title}}});
}

// The counter falls from frame to frame, so the previous one was k + back. With k = 890 and back =
// 5, the point at x = 6 is erased at the row of entry 901 and drawn at that of entry 896. The
// table must therefore reach k + back + last_x.
void move_rope(const wave::MediumStrip& strip, const wave::DisplacementTable& y, float k, float back) {
  for (float x = strip.first_x; x <= strip.last_x; x += strip.step_x) {
    wave::draw_medium_point(strip, x, y(k + back + x), 0);
    wave::draw_medium_point(strip, x, y(k + x), kWhite);
  }
}

void move_marker(float x, float colour, const wave::DisplacementTable& y, float k, float back) {
  const wave::MediumStrip rope{};
  // Erasing comes first, since old and new circles can overlap.
  wave::draw_marker(rope, x, y(k + back + x), 0);
  wave::draw_marker(rope, x, y(k + x), colour);
}

void green_band(const tk::Rect& band, std::initializer_list<tk::Text> lines) { tk::prompt_band(band, kGreen, lines); }

std::vector<wave::GraphLayout> graph_axes(float s_axis_x, float m_head_x) {
  const float x = s_axis_x;
  wave::GraphLayout s{.lines = {{x, 180, x, 140}, {x, 160, 280, 160}, {280, 160, 278, 162}, {280, 160, 278, 158}},
                      .pixels = {{x - 1, 141}, {x + 1, 141}},
                      .labels = {{17, 1, "yS", kGreen}}};
  // M's layout also carries the "t" beside S's graph, so both layouts must be drawn for complete
  // labels.
  wave::GraphLayout m{
      .lines = {{301, 180, 301, 140}, {301, 160, 581, 160}, {581, 160, m_head_x, 162}, {581, 160, m_head_x, 158}},
      .pixels = {{300, 141}, {302, 141}},
      .labels = {{17, 40, "yM", kLightRed}, {20, 74, "t"}, {22, 45, "Θ"}, {20, 34, "t"}}};
  return {s, m};
}

}  // namespace waves::wavix
