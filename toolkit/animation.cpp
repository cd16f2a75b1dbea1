/*
 * Gives a simulation its parameter choice, pause handling, framed panels, value lines, decimal
 * rounding and frame timing. The stepper and FramePacer::wait loop until a key or the clock
 * releases them, whereas pause_key reads the keyboard once and returns, so an animation can call
 * it in every frame. What a pause displays is left to its callback, for which freeze_frame is
 * suited.
 */
#include "toolkit/animation.h"

#include <cmath>

namespace tk {

std::vector<Text> stepper_prompts(float first_row, float row_step, float column) {
  return {{first_row, column, "Appuyez sur + pour augmenter"},
          {first_row + row_step, column, "Appuyez sur - pour diminuer"},
          {first_row + 2 * row_step, column, "Appuyez sur entrée pour valider"}};
}

float run_param_stepper(const ParamStepper& s) {
  put_texts(s.prompts);
  // The start value is neither printed nor drawn here, since the callbacks run only after an
  // accepted step; the caller shows it beforehand.
  float value = s.start;
  for (;;) {
    const std::string key = sim::read_key();
    if (key == "\r") return value;
    const bool down = key == "-" && (s.low_inclusive ? value >= s.low : value > s.low);
    // The test precedes the step, so the value stops exactly on a limit only if whole steps lead
    // there: from 0 by 2 with high 5, it ends at 6.
    const bool up = key == "+" && value < s.high;
    if (!down && !up) continue;
    if (s.erase_figure) s.erase_figure(value);
    value = up ? value + s.step : value - s.step;
    if (s.draw_figure) s.draw_figure(value);
    if (s.show_value) s.show_value(value);
  }
}

PauseResult pause_key(PauseForm form, const std::function<void()>& on_pause) {
  const std::string key = sim::read_key();
  // Must come before the switch, or the two any-key forms would act with no key pressed.
  if (key.empty()) return PauseResult::Continue;
  bool pause = false, leave = false;
  switch (form) {
    case PauseForm::PauseAndQuit:
      pause = key == "A" || key == "a";
      leave = key == "Q" || key == "q";
      break;
    case PauseForm::PauseAndQuitLower:
      pause = key == "a";
      leave = key == "q";
      break;
    case PauseForm::PauseOnly: pause = key == "A" || key == "a"; break;
    case PauseForm::AnyKey: pause = true; break;
    case PauseForm::AnyKeyLeaves: leave = true; break;
  }
  if (leave) return PauseResult::Leave;
  if (!pause) return PauseResult::Continue;
  if (on_pause) on_pause();
  return PauseResult::Paused;
}

void freeze_frame(const FreezeFrame& f) {
  put_texts(f.continue_prompt);
  if (f.show) f.show();
  wait_any_key();
  put_texts(f.running_prompt);
  if (f.hide) f.hide();
}

void draw_panel_frame(const PanelFrame& f) {
  const Rect& o = f.outer;
  sim::draw_box(o.x1, o.y1, o.x2, o.y2, f.colour);
  const Rect in = f.inner.value_or(Rect{o.x1 + f.inset, o.y1 + f.inset, o.x2 - f.inset, o.y2 - f.inset});
  sim::draw_box(in.x1, in.y1, in.x2, in.y2, f.colour);
  // The fill starts one pixel inside the outer corner; with an inset of 1 that pixel would lie on
  // the inner outline.
  if (f.thick && (f.inner || f.inset >= 2)) {
    const float colour = f.colour == kTextColour ? static_cast<float>(sim::text_colour()) : f.colour;
    sim::fill_region(o.x1 + 1, o.y1 + 1, colour);
  }
  if (f.rule_y) sim::draw_line(o.x1 + f.inset, *f.rule_y, o.x2 - f.inset, *f.rule_y, f.colour);
}

void print_value_line(const ValueLine& v) {
  const int before = sim::text_colour();
  if (v.colour != kTextColour) sim::set_colors(v.colour);
  sim::print_at(v.row, v.column, v.label, v.value);
  sim::print_at(v.row, v.unit_column, v.unit);
  if (v.colour != kTextColour) sim::set_colors(static_cast<float>(before));
}

float power_of_ten(int decimals) {
  float p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10.0f;
  return p;
}

float round_to(float value, int decimals) {
  const float p = power_of_ten(decimals);
  return sim::nearest(value * p) / p;
}

// Negative values move away from zero: -1.25 to one decimal gives -13 / 10 = -1.3.
float floor_to(float value, int decimals) {
  const float p = power_of_ten(decimals);
  return sim::floor(value * p) / p;
}

void FramePacer::wait(float period) const {
  for (;;) {
    long ticks = sim::clock_ticks() - start_;
    // Started 5 ticks before midnight and read 3 ticks after, the difference becomes 8. One
    // correction suffices for waits shorter than a day.
    if (ticks < 0) ticks += sim::kTicksPerDay;  // the clock passed midnight
    if (static_cast<double>(ticks) / sim::kTicksPerSecond >= period) return;
  }
}

}  // namespace tk
