// The pages, the medium with its markers, and the time graphs.
#include "wave_engine/wave_engine.h"

namespace wave {

// ---- PageFlip ---------------------------------------------------------------

void select_page(Page page) {
  switch (page) {
    // The page drawn on is never the one shown, so a frame is not seen half wiped or half drawn.
    case Page::A: sim::set_screen(8, 2, 1); break;
    case Page::B: sim::set_screen(8, 1, 2); break;
    case Page::Still: sim::set_screen(8); break;
  }
}

void draw_on_both_pages(const std::function<void()>& picture) {
  for (Page page : {Page::A, Page::B}) {
    select_page(page);
    picture();
  }
}

void clear_page(Page page) {
  select_page(page);
  // The reset must come first, because a clear reaches only as far as the viewport.
  sim::reset_viewport();
  sim::clear_screen();
}

// ---- MediumStrip ------------------------------------------------------------

void draw_medium_point(const MediumStrip& strip, float x, float value, float colour) {
  // A rope's value is the screen row itself, a spring's an offset from x: x = 100 with value 21
  // puts the coil at 121.
  if (strip.kind == Medium::Rope) {
    sim::plot_point(x, value, colour);
  } else {
    sim::draw_line(x + value, strip.coil_top, x + value, strip.coil_bottom, colour);
  }
}

void draw_medium(const MediumStrip& strip, const std::function<float(float)>& value) {
  // The last x is drawn only if a step lands on it: 0 to 550 by 3 ends at 549. The step must be
  // above 0.
  for (float x = strip.first_x; x <= strip.last_x; x += strip.step_x)
    draw_medium_point(strip, x, value(x), strip.colour);
}

void draw_medium_at_rest(const MediumStrip& strip, float rest) {
  draw_medium(strip, [rest](float) { return rest; });
}

void wipe_strip(const MediumStrip& strip, const Frame& frame) {
  // There is no fallback between the two rectangles: with wipe_a alone, frame B is drawn over what
  // its page already held.
  const auto& rect = frame.frame_b() ? strip.wipe_b : strip.wipe_a;
  if (rect) tk::rect_wipe(*rect);
}

void draw_marker(const MediumStrip& strip, float x, float value, float colour) {
  if (strip.kind == Medium::Rope) {
    tk::symbol_disc(x, value, 3, colour, false);
  } else {
    draw_medium_point(strip, x, value, colour);
  }
}

// ---- TraceGraph -------------------------------------------------------------

void draw_graph_layout(std::span<const GraphLayout> graphs) {
  for (const auto& graph : graphs) {
    for (const auto& line : graph.lines) sim::draw_line(line.x1, line.y1, line.x2, line.y2);
    for (const auto& pixel : graph.pixels) sim::plot_point(pixel.x, pixel.y);
    tk::put_texts(graph.labels);
  }
}

// The layouts keep the labels as views, so the text behind them must outlive the result.
std::vector<GraphLayout> two_graph_layout(const TwoGraphLabels& labels) {
  // The "t" of the S graph is printed over the arrow pixel (278,159).
  GraphLayout s{.lines = {{1, 180, 1, 140}, {1, 160, 280, 160}},
                .pixels = {{0, 141}, {2, 141}, {278, 159}, {278, 162}},
                .labels = {{17, 1, labels.s_label, labels.s_colour}, {20, 35, "t"}}};
  GraphLayout m{.lines = {{301, 180, 301, 140}, {301, 160, 581, 160}},
                .pixels = {{300, 141}, {302, 141}},
                .labels = {{17, 40, labels.m_label, labels.m_colour}, {20, 74, "t"}}};
  if (labels.theta) m.labels.push_back({22, 45, "Θ"});
  return {s, m};
}

void take_samples(const GraphSamples& samples, Medium medium, const DisplacementTable& table, float k) {
  const auto row = [&](float entry) {
    // A rope entry is already a row, so the offset only moves it: with offset 90, rest 70 falls on
    // the axis at 160 and entry 49 on row 139. A spring entry is subtracted, so that a larger one
    // stands higher.
    return medium == Medium::Rope ? entry + samples.offset : samples.offset - entry;
  };
  for (const auto& pair : samples.pairs) {
    // When K falls by 10 a pass, x grows by 2, and the samples at x and x + 1 leave no column out:
    // column 181 gives x = 1 at K = 900 and x = 3 at K = 890.
    const float x = pair.column - k / 5;
    const float ya = row(table(k + pair.shift_a)), yb = row(table(k + pair.shift_b));
    if (samples.form == SampleForm::Segment) {
      sim::draw_line(x, ya, pair.column + 1 - k / 5, yb, pair.colour);
    } else {
      sim::plot_point(x, ya, pair.colour);
      sim::plot_point(pair.column + 1 - k / 5, yb, pair.colour);
    }
  }
}

}  // namespace wave
