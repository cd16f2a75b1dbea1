// Running a simulation: choosing its parameters with "+" and "-", the
// keyboard poll of each frame, the stopped picture with its values, and the
// pacing of frames.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/screens.h"

namespace tk {

// A value chosen with "+" and "-" within limits, validated with Enter. The
// value is the running single-precision sum of the start and the steps, and
// the limits are compared with it before each step: "-" acts while the value
// is above `low` (at or above with `low_inclusive`), "+" while it is below
// `high`. At a limit a key does nothing at all.
struct ParamStepper {
  float start = 0, step = 1, low = 0, high = 0;
  bool low_inclusive = false;
  std::vector<Text> prompts;                // printed when the stepper starts
  std::function<void(float)> show_value;    // prints the value in its place
  std::function<void(float)> erase_figure;  // optional: the old value's figure
  std::function<void(float)> draw_figure;   // optional: the new value's figure
};
// The usual prompts, at the program's rows and column.
std::vector<Text> stepper_prompts(float first_row, float row_step, float column);
float run_param_stepper(const ParamStepper& stepper);

// The keyboard poll of one animation frame.
enum class PauseForm {
  PauseAndQuit,       // "A"/"a" pauses, "Q"/"q" leaves
  PauseAndQuitLower,  // "a" pauses, "q" leaves
  PauseOnly,          // "A"/"a" pauses
  AnyKey,             // any key pauses
  AnyKeyLeaves,       // any key leaves
};
enum class PauseResult { Continue, Paused, Leave };
// Reads one key; on a pause runs `on_pause` (the freeze, which returns after
// the user's key) and gives Paused; other keys are dropped.
PauseResult pause_key(PauseForm form, const std::function<void()>& on_pause);

// What a pause shows: the continue prompt in place of the running one, the
// values and vectors (`show`), a wait for any key, then the running prompt
// again and the values and vectors taken away (`hide`).
struct FreezeFrame {
  std::vector<Text> continue_prompt;
  std::vector<Text> running_prompt;
  std::function<void()> show;
  std::function<void()> hide;
};
void freeze_frame(const FreezeFrame& freeze);

// The frame of a list of values: two outlines `inset` pixels apart, the gap
// optionally filled (a thick frame), and optionally a rule across the inner
// width at `rule_y`.
struct PanelFrame {
  Rect outer{};
  float inset = 2;
  float colour = kTextColour;
  bool thick = false;
  std::optional<float> rule_y;
  // The inner outline, where it is not `inset` pixels inside on every side.
  std::optional<Rect> inner;
};
void draw_panel_frame(const PanelFrame& frame);

// One value line: the label and the number in one print, then the unit text
// printed apart at its column (its blanks wipe what a longer text left).
struct ValueLine {
  float row, column;
  std::string_view label;
  float value;
  std::string_view unit;
  float unit_column;
  float colour = kTextColour;
};
void print_value_line(const ValueLine& line);

// A value reduced to `decimals` decimals: the whole number nearest to (or
// at or below) value × 10^decimals, divided by the same power.
float round_to(float value, int decimals);
// 10^decimals, as a float product of tens.
float power_of_ten(int decimals);
float floor_to(float value, int decimals);

// The per-frame busy wait on the clock: start() at the start of a frame,
// wait(dt) once it is drawn. Counts across midnight; a frame that already
// took dt is not waited for.
class FramePacer {
 public:
  void start() { start_ = sim::clock_ticks(); }
  void wait(float period) const;

 private:
  long start_ = 0;  // clock ticks
};

}  // namespace tk
