// The one-dimensional wave engine: a disturbance travelling along a rope
// (dots) or a spring (coils), read from one table computed before the
// animation, drawn on the two pages of the 640 × 200 mode in turn, with the
// time graphs of chosen points of the medium.
//
// How a program uses it:
//
//   wave::DisplacementTable table(1600);               // indices 0 to 1600
//   sim::DataList shapes = wave::rope_pulse_list();    // the program's list
//   wave::fill_pulse(table, wave::Medium::Rope, 700, 1580, shapes);
//   wave::Scene scene{
//       .passes = {.first = 900, .last = 150, .step = 10},   // K = 900, 890, … 150
//       .table = &table,
//       .strip = {.wipe_a = tk::Rect{0, 40, 550, 72}, .wipe_b = tk::Rect{0, 25, 550, 72}},
//       .markers = {{258, 12, 258, 253}, {1, 2, 4, 1}},      // x, colour, entry K + shift in frames A and B
//       .graphs = wave::two_graph_layout(),
//       .samples = {.pairs = {{181, 0, -5, 2}, {481, 254, 251, 12}}, .offset = 90},
//       .static_picture = [] { ... },                        // on pages A and B
//       .still_picture = [] { ... },                         // on the still page
//   };
//   wave::run_scene(scene);  // pages A and B, still page and a key, then the passes
//
// A pass draws frame A (shift 0) on page 2 while page 1 shows, then frame B
// (shift −step/2 unless given) on page 1 while page 2 shows. A frame: select
// its page, wipe the strip rectangle, the extras before the medium, the
// medium, the extras after it, the markers in order, the graph samples of K
// (the same in both frames), the stop check, then the wait for the frame's
// end (`frame_period`, on the run-time's frame wait, so that the host shows
// each page flip once).
//
// Every piece also stands alone, for scenes that take them in another order
// or on one page: the table and its fills, select_page() and
// draw_on_both_pages(), draw_medium() and draw_marker(), draw_graph_layout()
// and take_samples(), draw_frame() and run_passes(). Hooks of the Scene
// replace or add to the standard steps (a medium drawn from two tables,
// markers that move, samples whose indices change from pass to pass, a
// pause-and-quit key, a check made once per pass on the still page).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "runtime/sim.h"
#include "toolkit/animation.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace wave {

using sim::kTextColour;

enum class Medium { Rope, Spring };

// ---- DisplacementTable --------------------------------------------------

// Rows of a rope (y, growing downward) or offsets of a spring's coils (pixels
// to the right), indices 0 to the last; entries no fill writes stay 0.
class DisplacementTable {
 public:
  DisplacementTable() : entries_(0) {}
  explicit DisplacementTable(int last_index) : entries_(last_index) {}
  int last_index() const { return entries_.last_index(); }
  // The entry at a real index rounded to nearest (halves upward); an index
  // outside the table stops the program with the run-time's report.
  float operator()(float index) const { return entries_[index]; }
  // Stores a whole value (rounded to nearest; it must fit 16 bits).
  void set(float index, float value);

 private:
  sim::Table<int16_t> entries_;
};

// Writes `value` at every index from `first` to `last`.
void fill_constant(DisplacementTable& table, int first, int last, float value);
// Writes value(i) at every index i from `first` to `last`.
void fill_entries(DisplacementTable& table, int first, int last, const std::function<float(float)>& value);

// A sine entry: rest + sign · R(amplitude · sin(6.28 · i / wavelength + phase)),
// R being floor or the nearest whole number.
enum class Rounding { Floor, Nearest };
struct Sine {
  float rest = 0, amplitude = 0, wavelength = 200, phase = 0, sign = 1;
  Rounding rounding = Rounding::Floor;
};
float sine_entry(const Sine& sine, float i);
void fill_sine(DisplacementTable& table, int first, int last, const Sine& sine);

// The next values of `list`, in order, at indices `first` to `last`.
void fill_from_list(DisplacementTable& table, int first, int last, sim::DataList& list);

// The pulse-shape lists: the slow return of a jerk of the source, rope rows
// and spring offsets (a fill reads the first 110; the last ten are rest).
constexpr std::array<int, 120> kRopePulseShape = {
    49, 49, 50, 50, 51, 51, 51, 52, 52, 52, 53, 53, 53, 53, 53, 54, 54, 54, 54, 54,  //
    54, 55, 55, 55, 55, 55, 55, 56, 56, 56, 56, 57, 57, 57, 57, 57, 57, 57, 57, 58,  //
    58, 58, 58, 58, 58, 58, 58, 58, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 60, 60,  //
    60, 60, 60, 60, 60, 60, 60, 60, 61, 61, 61, 61, 61, 61, 61, 62, 62, 62, 62, 62,  //
    62, 62, 62, 62, 63, 63, 63, 63, 63, 63, 64, 64, 64, 64, 65, 65, 65, 66, 66, 66,  //
    66, 67, 67, 67, 68, 68, 69, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70,
};
constexpr std::array<int, 120> kSpringPulseShape = {
    21, 21, 20, 20, 19, 19, 19, 18, 18, 18, 17, 17, 17, 17, 17, 16, 16, 16, 16, 16,  //
    16, 15, 15, 15, 15, 15, 15, 14, 14, 14, 14, 13, 13, 13, 13, 13, 13, 13, 13, 12,  //
    12, 12, 12, 12, 12, 12, 12, 12, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 10, 10,  //
    10, 10, 10, 10, 10, 10, 10, 10, 9,  9,  9,  9,  9,  9,  9,  8,  8,  8,  8,  8,   //
    8,  8,  8,  8,  8,  8,  7,  7,  7,  7,  6,  6,  6,  6,  5,  5,  5,  4,  4,  4,   //
    4,  3,  3,  3,  2,  2,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
};
inline sim::DataList rope_pulse_list() { return sim::DataList({std::span<const int>(kRopePulseShape)}); }
inline sim::DataList spring_pulse_list() { return sim::DataList({std::span<const int>(kSpringPulseShape)}); }

// Rest levels of the medium in the signal and wave fills.
constexpr float kRopePulseRest = 70, kRopeWaveRest = 40, kRopeChosenRest = 100;

// A pulse at `a`: rest to a, the quick push 25·sin(6.28 i / 200) from a to
// a + 70 (floored, upward on a rope, to the right on a spring), the first
// 110 values of the list from a + 71, rest again from a + 181 to `fill_end`.
// The list is restarted first.
void fill_pulse(DisplacementTable& table, Medium medium, int a, int fill_end, sim::DataList& shapes);
// A wave of wavelength 200 and amplitude 15 from 0 to 2200, then rest to
// 2850 (rope: rest 40, floored; spring: rest 0, to nearest).
void fill_wave(DisplacementTable& table, Medium medium);
// The source's motion of a signal or wave scene: a single jerk (the pulse
// at 700, filled to 1580 from the medium's own list), or fill_wave.
void fill_source_motion(DisplacementTable& table, Medium medium, bool signal);
// A wave of the user's amplitude and wavelength from 0 to 3000 (rope: rest
// 100; spring: rest 0), floored.
void fill_chosen_wave(DisplacementTable& table, Medium medium, float amplitude, float wavelength);

// ---- PageFlip ---------------------------------------------------------------

// Page A: drawing page 2 while page 1 shows; page B: drawing page 1 while
// page 2 shows; the still page: page 0 drawn and shown, pages 1 and 2 kept.
// From the 640 × 350 mode, the first selection clears all three pages.
enum class Page { A, B, Still };
void select_page(Page page);
// Draws `picture` on page A, then on page B.
void draw_on_both_pages(const std::function<void()>& picture);
// Selects the page, resets the viewport and clears it.
void clear_page(Page page);

// ---- The frame --------------------------------------------------------------

struct Frame {
  Page page = Page::A;  // A or B; Still for a check made before the frames
  float k = 0;          // the pass's counter K
  float shift = 0;      // s: 0 in frame A, the frame-B shift in frame B
  int pass = 0;         // from 0
  bool frame_b() const { return page == Page::B; }
};

// ---- MediumStrip ------------------------------------------------------------

// The medium: dots at (x, value) or coils, vertical segments at x + value,
// for x = first_x, first_x + step_x, … up to last_x, and the rectangle
// wiped at the start of each frame (none: the frame draws its own ground).
struct MediumStrip {
  Medium kind = Medium::Rope;
  float first_x = 0, last_x = 550, step_x = 3;
  float coil_top = 41, coil_bottom = 71;
  float colour = kTextColour;
  std::optional<tk::Rect> wipe_a, wipe_b;
};
void draw_medium(const MediumStrip& strip, const std::function<float(float x)>& value);
void draw_medium_at_rest(const MediumStrip& strip, float rest);
// A dot of the rope, or a coil of the spring, for the medium at x.
void draw_medium_point(const MediumStrip& strip, float x, float value, float colour);
// The strip rectangle of the frame's page, if any.
void wipe_strip(const MediumStrip& strip, const Frame& frame);

// A marked point: on a rope an unfilled circle of radius 3 at (x, value), on
// a spring its coil drawn again at x + value in the marker's colour. Its
// value is the entry K + shift of the frame, or without shifts the medium's
// value under x.
struct Marker {
  float x = 0, colour = kTextColour;
  std::optional<float> shift_a, shift_b;
};
void draw_marker(const MediumStrip& strip, float x, float value, float colour);

// ---- TraceGraph -------------------------------------------------------------

struct Point {
  float x, y;
};
// One graph's still drawing: its axes (lines in the current colour), its
// arrow pixels, then its labels.
struct GraphLayout {
  std::vector<tk::Rect> lines;
  std::vector<Point> pixels;
  std::vector<tk::Text> labels;
};
void draw_graph_layout(std::span<const GraphLayout> graphs);

// The graph of S on the left and of M on the right, time axes at y = 160.
struct TwoGraphLabels {
  std::string_view s_label = "yS", m_label = "yM";
  float s_colour = 2, m_colour = 12;
  bool theta = true;  // "Θ" under the place where the M graph leaves its axis
};
std::vector<GraphLayout> two_graph_layout(const TwoGraphLabels& labels = {});

// Two samples of one graph per pass: at x = column − K/5 the entry K + a,
// at x + 1 the entry K + b; on a rope y = entry + offset, on a spring
// y = offset − entry (an offset to the right drawn upward). Two points, or
// one segment joining them.
struct SamplePair {
  float column = 0, shift_a = 0, shift_b = 0, colour = kTextColour;
};
enum class SampleForm { Points, Segment };
struct GraphSamples {
  std::vector<SamplePair> pairs;  // in drawing order
  float offset = 0;
  SampleForm form = SampleForm::Points;
};
void take_samples(const GraphSamples& samples, Medium medium, const DisplacementTable& table, float k);

// ---- The stop check ---------------------------------------------------------

// The keyboard poll of a frame: `running` shows the running hint, one key is
// read, and a pause key runs `pause` (the plain pause unless replaced);
// other keys are dropped. With the pause-and-quit forms a quit key ends the
// run. `before_frames` makes the check once per pass, before frame A.
struct StopCheck {
  std::function<void()> running;
  std::function<void(const Frame&)> pause;
  tk::PauseForm form = tk::PauseForm::PauseOnly;
  bool before_frames = false;
};
// The plain pause: the still page, the resume prompt, a wait for any key,
// the running prompt again; the next frame selects its page again. `band`
// is drawn before each of the three prompts; `show` and `hide` draw on the
// still page before the resume prompt and after the key.
struct PlainPause {
  tk::Text running{2, 15, "Appuyer sur la touche a pour arrêter   "};
  tk::Text resume{2, 15, "Appuyer sur une touche  pour relancer"};
  tk::Text running_again{2, 15, "Appuyer sur la touche a pour arrêter"};
  std::function<void()> band;
  std::function<void(const Frame&)> show, hide;
};
StopCheck plain_stop_check(PlainPause pause = {});

// ---- The scene and its passes ---------------------------------------------

// K = first, first − step, … down to the last value at or above `last`.
// Frame B is drawn with the shift −step/2 unless given; the stop check after
// frame B is made only while K ≥ check_b_from, when given.
struct Passes {
  float first = 0, last = 0, step = 10;
  std::optional<float> frame_b_shift, check_b_from;
  float shift_b() const { return frame_b_shift.value_or(-step / 2); }
  int count() const;
};

// Frame periods: the animations take the pace of the drawing, which on
// these machines is a frame every few hundredths of a second.
constexpr double kRopeFramePeriod = 0.03;

struct Scene {
  Passes passes;
  const DisplacementTable* table = nullptr;
  MediumStrip strip;
  // The medium's value at x in a frame; by default the entry K + x + s.
  std::function<float(const Frame&, float x)> profile;
  // Replaces the standard medium (several tables or media, other colours).
  std::function<void(const Frame&)> draw_medium;
  // Extras of every frame, before and after the medium.
  std::function<void(const Frame&)> before_medium, after_medium;
  std::vector<Marker> markers;  // in drawing order, after the medium
  std::vector<GraphLayout> graphs;
  GraphSamples samples;
  // Samples of the pass's K of the scene's own (five points, moving points).
  std::function<void(float k)> extra_samples;
  // The static picture, drawn on pages A and B before the graph layout.
  std::function<void()> static_picture;
  // The still page before its prompt (the medium at rest).
  std::function<void()> still_picture;
  tk::Text still_prompt{2, 15, "Appuyez sur une touche pour continuer"};
  StopCheck stop = plain_stop_check();
  double frame_period = kRopeFramePeriod;
  // Scenes paced on the clock instead: each frame ends `paced_period` after
  // its page was selected (the FramePacer), whatever the previous one took.
  std::optional<float> paced_period;
};

// The value of the scene's medium at x in a frame.
float medium_value(const Scene& scene, const Frame& frame, float x);
// Pages A and B with the static picture and the graph layout, then the still
// page with its picture and prompt, and a wait for any key.
void show_start_screens(const Scene& scene);
// One frame on the page already selected: wipe, extras, medium, markers,
// samples (no stop check, no wait).
void draw_frame(const Scene& scene, const Frame& frame);
enum class RunEnd { Completed, Left };
// The passes, each frame followed by its stop check and the frame wait.
RunEnd run_passes(const Scene& scene);
// show_start_screens, then run_passes.
RunEnd run_scene(const Scene& scene);

}  // namespace wave
