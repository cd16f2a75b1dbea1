// VAPRO's steam engines, with full admission and with expansion: the plant
// (boiler, condenser, pump, valves, cylinder and crank), the choice of the
// two temperatures (and of the admission), the heat, work and efficiency of
// a cycle, the theoretical p-V cycle, then the engine running with its
// valves, piston and state point until "q".
#include <cstdint>
#include <string>

#include "thermal/vapro.h"
#include "thermal/vapro_figure.h"
#include "thermal/vapro_steam.h"
#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/screens.h"

namespace thermal::vapro {
namespace {

using namespace steam;

constexpr FigureStep kPlant[] = {
    // boiler and furnace
    outline(1, 150, 150, 280),
    dashed(30, 310, 120, 310),
    flames(40, 110, 300),
    // condenser and feed pump
    outline(160, 150, 310, 280),
    circle(155, 125, 20),
    // steam pipe to the admission valve
    line(1, 150, 1, 20),
    line(1, 20, 80, 20),
    line(6, 150, 6, 24),
    line(6, 24, 80, 24),
    // admission valve, closed
    circle(90, 22, 10),
    line(87, 16, 87, 28),
    line(93, 16, 93, 28),
    // exhaust pipe
    line(80, 60, 50, 60),
    line(80, 56, 45, 56),
    // exhaust valve, closed
    circle(90, 58, 10),
    line(87, 52, 87, 64),
    line(93, 52, 93, 64),
    // exhaust pipe to the condenser
    line(45, 56, 45, 80),
    line(50, 60, 50, 77),
    line(50, 77, 250, 77),
    line(250, 77, 250, 150),
    line(45, 80, 246, 80),
    line(246, 80, 246, 150),
    // water and steam
    filled(2, 240, 149, 279, kRed),
    filled(161, 240, 309, 279, kBlue),
    filled(2, 151, 149, 239, kLightRed),
    filled(161, 151, 309, 239, kLightBlue),
    filled(2, 151, 5, 21, kLightRed),
    filled(2, 21, 79, 23, kLightRed),
    filled(79, 59, 46, 57, kLightBlue),
    filled(46, 57, 49, 79, kLightBlue),
    filled(46, 78, 249, 79, kLightBlue),
    filled(247, 78, 249, 151, kLightBlue),
    // pipe from the condenser to the pump
    line(172, 132, 210, 132),
    line(170, 135, 207, 135),
    line(210, 132, 210, 260),
    line(207, 135, 207, 260),
    filled(170, 133, 209, 134, kBlue),
    filled(208, 133, 209, 261, kBlue),
    // pipe from the pump into the boiler
    line(137, 120, 100, 120),
    line(135, 123, 104, 123),
    line(100, 120, 100, 180),
    line(103, 123, 103, 180),
    filled(138, 121, 101, 122, kBlue),
    filled(101, 121, 102, 180, kBlue),
    // inside of the pump
    circle(155, 125, 19, kBlue),
    flood(155, 125, kBlue),
    // cylinder
    line(100, 20, 250, 20),
    line(100, 20, 100, 60),
    line(100, 60, 250, 60),
};
constexpr FigureStep kCrossheadGuides[] = {filled(255, 38, 265, 34), filled(255, 42, 265, 46)};
constexpr FigureStep kPistonAndRotor[] = {filled(103, 21, 110, 59), line(136, 125, 174, 125)};
// When the engine starts: the cylinder, the piston rod and the piston.
constexpr FigureStep kCylinderAtStart[] = {
    line(250, 20, 100, 20), line(100, 20, 100, 60),   line(100, 60, 250, 60),
    line(270, 40, 110, 40), filled(104, 21, 110, 59),
};

// ---- Choosing the temperatures and the admission -----------------------------

constexpr tk::Rect kChoicePanel{300, 2, 600, 85};
constexpr tk::Rect kValueBox{340, 100, 560, 175}, kOuterValueBox{338, 98, 562, 177};
constexpr std::string_view kTheta = "Θ";  // code page 437 character 233

struct Source {
  std::string_view digit;       // "1" hot, "2" cold
  std::string_view range_line;  // the prompt's second line
  float low, high;              // °C
  float result_column;          // where the chosen values stay, in the boiler or the condenser
};
constexpr Source kHot{"1", " source chaude entre 110 et 180°C ", 110, 180, 2};
constexpr Source kCold{"2", "  source froide entre 20 et 100°C ", 20, 100, 30};

struct Chosen {
  float celsius, kelvin, pressure;
};

void show_source_values(const Source& s, float celsius) {
  const float kelvin = celsius + 273;
  const int p = hundredths(vapour_pressure(celsius));
  sim::print_at(9, 51, kTheta, s.digit, " = ", celsius, " °C");
  sim::print_at(10, 51, "T", s.digit, " = ", kelvin, " K");
  sim::print_at(11, 48, "p", s.digit, " = ", p / 100, ",", (p / 10) % 10, p % 10, " atm");
}

Chosen choose_temperature(const Source& s) {
  sim::fill_box(kChoicePanel.x1, kChoicePanel.y1, kChoicePanel.x2, kChoicePanel.y2, kGreen);
  const std::string first_line = "Choisissez la température " + std::string(kTheta) + std::string(s.digit) + " de la";
  tk::double_outline(kOuterValueBox, kRed);
  show_source_values(s, s.low);
  const float celsius = tk::run_param_stepper({
      .start = s.low,
      .step = 1,
      .low = s.low,
      .high = s.high,
      .prompts = {{2, 40, first_line},
                  {3, 40, s.range_line},
                  {4, 40, "à l'aide des touches + ou - , puis"},
                  {5, 40, "faites entrée pour la sélectionner"}},
      .show_value = [&s](float c) { show_source_values(s, c); },
  });
  const Chosen chosen{celsius, celsius + 273, vapour_pressure(celsius)};
  sim::print_at(19, s.result_column, celsius, "°C");
  sim::print_at(15, s.result_column, chosen.pressure, "atm");
  tk::rect_wipe({300, 2, 600, 95});
  tk::rect_wipe(kOuterValueBox);
  return chosen;
}

float choose_admission(float lowest) {
  sim::fill_box(kChoicePanel.x1, kChoicePanel.y1, kChoicePanel.x2, kChoicePanel.y2, kGreen);
  sim::draw_box(kValueBox.x1, kValueBox.y1, kValueBox.x2, kValueBox.y2, kRed);
  const auto show = [](float admission) {
    sim::draw_box(kOuterValueBox.x1, kOuterValueBox.y1, kOuterValueBox.x2, kOuterValueBox.y2, kRed);
    sim::print_at(10, 51, "détente à ", admission, " %");
  };
  sim::print_at(3, 40, "    compris entre ", lowest, " et 99%    ");
  show(lowest);
  const float admission = tk::run_param_stepper({
      .start = lowest,
      .step = 1,
      .low = lowest,
      .high = 99,
      .prompts = {{2, 40, "Choisissez le poucentage d'admission"},
                  {4, 40, "à l'aide des touches + ou - , puis"},
                  {5, 40, "faites entrée pour la sélectionner"}},
      .show_value = show,
      .erase_figure =
          [](float) {
            tk::rect_wipe({342, 102, 558, 173});
          },
  });
  tk::rect_wipe({300, 2, 600, 95});
  tk::rect_wipe(kOuterValueBox);
  return admission;
}

void show_cycle_energy(CycleEnergy e) {
  sim::set_colors(kYellow);
  sim::print_at(22, 50, "Q1=", sim::floor(e.heat), "J");
  sim::print_at(23, 50, "W=", sim::floor(e.work), "J");
  const float per_mille = sim::floor(1000 * e.work / e.heat);
  sim::print_at(23, 62, 100 * e.work / e.heat < 10 ? "W/Q1 = 0,0" : "W/Q1 = 0,", per_mille);
  sim::set_colors(kWhite);
}

// ---- The p-V diagram --------------------------------------------------------

constexpr FigureStep kAxes[] = {
    line(360, 270, 630, 270), line(629, 269, 627, 267), line(629, 271, 627, 273),
    line(360, 270, 360, 95),  line(359, 96, 357, 98),   line(361, 96, 363, 98),
};
constexpr tk::Text kAxisLabels[] = {
    {8, 42, "en"}, {19, 43, "1"}, {9, 42, "atm"}, {7, 43, "p"}, {21, 58, "1            2    en L"}, {19, 77, "V"},
};

void draw_axes() {
  draw_figure(kAxes);
  for (float y = 255; y >= 120; y -= 15) sim::draw_line(359, y, 357, y, kWhite);
  tk::put_texts(kAxisLabels);
  sim::draw_line(460, 271, 460, 273, kWhite);
  sim::draw_line(560, 271, 560, 273, kWhite);
}

// Admission at p1 up to the cut-off, the adiabatic expansion as points, the
// drop to p2 at the end of the stroke, the exhaust and the rise to p1.
void draw_expansion_cycle(float p1, float p2, float admission, float cutoff) {
  const float y1 = diagram_y(p1), y2 = diagram_y(p2);
  sim::draw_line(365, y1, diagram_x(crank(cutoff).xp), y1, kYellow);
  float end_pressure = p1;
  for (float a = cutoff; a >= 0; a -= 0.01f) {
    const float xp = crank(a).xp;
    end_pressure = expansion_pressure(p1, admission, xp);
    sim::plot_point(diagram_x(xp), diagram_y(end_pressure), kYellow);
  }
  sim::draw_line(565, diagram_y(end_pressure), 565, y2, kYellow);
  sim::draw_line(565, y2, 365, y2, kYellow);
  sim::draw_line(365, y2, 365, y1, kYellow);
}

// ---- The engine running -------------------------------------------------------

const std::vector<tk::Text> kStartPrompt = {
    {3, 65, "    Appuyez   "}, {4, 65, "sur une touche"}, {5, 65, "pour continuer"}};
const std::vector<tk::Text> kRunningPrompt = {
    {3, 66, "Appuyez sur:"}, {4, 66, "a : arrêter "}, {5, 66, "q : quitter "}};
constexpr tk::Rect kPromptBand{500, 20, 640, 80};

void prompt(const std::vector<tk::Text>& lines) {
  sim::fill_box(kPromptBand.x1, kPromptBand.y1, kPromptBand.x2, kPromptBand.y2, kGreen);
  tk::put_texts(lines);
}

// The valves: each event clears around the valves it moves, sounds its tone
// and draws them in their new places.
constexpr FigureStep kAdmissionClosed[] = {circle(90, 22, 10), line(87, 16, 87, 28), line(93, 16, 93, 28)};
constexpr FigureStep kAdmissionOpen[] = {circle(90, 22, 10), line(100, 20, 80, 20), line(100, 24, 80, 24),
                                         filled(101, 21, 79, 23, kLightRed)};
constexpr FigureStep kExhaustClosed[] = {circle(90, 58, 10), line(87, 52, 87, 64), line(93, 52, 93, 64)};
constexpr FigureStep kExhaustOpen[] = {circle(90, 58, 10), line(100, 56, 80, 56), line(100, 60, 80, 60),
                                       filled(101, 57, 79, 59, kLightBlue)};
struct ValveEvent {
  float hz;
  std::span<const FigureStep> exhaust_valve;  // empty: the exhaust valve is left alone
  std::span<const FigureStep> admission_valve;
};
constexpr ValveEvent kAdmissionOpens{1000, kExhaustClosed, kAdmissionOpen};
constexpr ValveEvent kExhaustOpens{500, kExhaustOpen, kAdmissionClosed};
constexpr ValveEvent kCutOff{750, {}, kAdmissionClosed};

void valve_event(const ValveEvent& e) {
  tk::rect_wipe({80, 14, 99, 30});
  if (!e.exhaust_valve.empty()) tk::rect_wipe({80, 50, 99, 66});
  sim::play_tone(e.hz, 2);
  if (!e.exhaust_valve.empty()) draw_figure(e.exhaust_valve);
  draw_figure(e.admission_valve);
}

enum class Stroke { Admission, Expansion, Exhaust };
constexpr float kFramePeriod = 0.03f;

// A run's state: the chosen engine and sources, and what the strokes share.
struct SteamRun {
  SteamAdmission kind;
  Sources sources;
  float admission = 100;
  std::int64_t frame = 0;  // whole, so that the drip stays exact however long it runs
  float last_xp = 0;
};

void pump_rotor(float a, float colour) {
  const float c = 18 * sim::cos(3 * a), s = 13.5f * sim::sin(3 * a);
  sim::draw_line(155 - c, 125 - s, 155 + c, 125 + s, colour);
}

void show_pause(float shown_pressure, float xp) {
  sim::draw_box(250, 290, 360, 325, kRed);
  sim::print_at(22, 34, "p=", shown_pressure, "atm");
  sim::print_at(23, 35, "V=", sim::floor(2 * xp - 535) / 100, "L");
  prompt(kStartPrompt);
}

void hide_pause() {
  tk::rect_wipe({250, 290, 360, 325});
  prompt(kRunningPrompt);
}

// What a frame drew before its wait, for its pause and for what follows.
struct StrokeFrame {
  Crank c{};
  float shown_pressure = 0;  // as a pause shows it
  float drop_y = 0;
  float x = 0, y = 0;  // the state point
};

// A frame at crank angle `a`: the drop, the rotor, the crank and rod, and
// the state point.
StrokeFrame draw_stroke_frame(SteamRun& run, Stroke stroke, float a) {
  const Sources& s = run.sources;
  ++run.frame;
  StrokeFrame f;
  f.shown_pressure = stroke == Stroke::Exhaust ? s.p2 : s.p1;
  f.drop_y = 182 + 4 * static_cast<float>(run.frame % 14);
  sim::draw_circle(101, f.drop_y, 1, kBlue);
  const Crank c = crank(a);
  f.c = c;
  pump_rotor(a, kWhite);
  sim::draw_line(440, 40, c.xm, c.ym, kWhite);
  sim::draw_line(c.xm, c.ym, c.xp, 40, kWhite);
  float state_pressure = f.shown_pressure;
  if (stroke == Stroke::Expansion) {
    state_pressure = expansion_pressure(s.p1, run.admission, c.xp);
    f.shown_pressure = sim::floor(100 * state_pressure) / 100;
  }
  f.x = diagram_x(c.xp);
  f.y = diagram_y(state_pressure);
  sim::draw_circle(f.x, f.y, 2, kWhite);
  return f;
}

// After the frame's wait: the piston one step on, the rotor and the drop
// taken away.
void end_stroke_frame(SteamRun& run, Stroke stroke, float a, const StrokeFrame& f) {
  const Crank& c = f.c;
  if (stroke == Stroke::Exhaust) {
    sim::fill_box(c.xp - 160, 21, c.xp - 158, 59, kBlack);
    sim::fill_box(c.xp - 167, 21, c.xp - 164, 59, kWhite);
    pump_rotor(a, kBlue);
    sim::draw_line(c.xp - 161, 40, c.xp - 158, 40, kWhite);
  } else {
    sim::draw_line(c.xp, 40, c.xp - 4, 40, kWhite);
    sim::fill_box(c.xp - 160, 21, c.xp - 165, 59, kWhite);
    sim::fill_box(c.xp - 168, 21, c.xp - 169, 59, stroke == Stroke::Admission ? kLightRed : kLightMagenta);
    pump_rotor(a, kBlue);
  }
  sim::draw_circle(101, f.drop_y, 1, kLightRed);
  // The crank and rod wiped away: the crank pin is above the axis while the
  // piston moves right, below it on the way back.
  if (stroke == Stroke::Exhaust)
    tk::rect_wipe({sim::nearest(c.xp), 39, 490, 91});
  else
    tk::rect_wipe({sim::nearest(c.xp), 41, 490, 1});
  sim::draw_circle(f.x, f.y, 2, kBlack);
  if (stroke == Stroke::Expansion)
    sim::plot_point(f.x, f.y, kYellow);
  else
    sim::draw_line(f.x - 2, f.y, f.x + 2, f.y, kYellow);
  run.last_xp = c.xp;
}

// The frames of a stroke, the crank angle from `from` down to `down_to`;
// false when the user leaves.
bool run_stroke(SteamRun& run, Stroke stroke, float from, float down_to) {
  float a = from;
  StrokeFrame shown;
  return tk::run_frames({
             .period = kFramePeriod,
             .runs = [&] { return a >= down_to; },
             .draw = [&] { shown = draw_stroke_frame(run, stroke, a); },
             .after_wait = [&] { end_stroke_frame(run, stroke, a, shown); },
             .next = [&] { a -= kAngleStep; },
             .check = tk::PauseCheck::BeforeWait,
             .pause_form = tk::PauseForm::PauseAndQuitLower,
             .freeze =
                 tk::FreezeFrame{.show = [&] { show_pause(shown.shown_pressure, shown.c.xp); }, .hide = hide_pause},
         }) != tk::FrameRunEnd::Left;
}

// The strokes over and over until "q".
void run_cycles(SteamRun& run, float cutoff) {
  const bool expands = run.kind == SteamAdmission::WithExpansion;
  for (;;) {
    valve_event(kAdmissionOpens);
    if (!run_stroke(run, Stroke::Admission, kFirstAngle, expands ? cutoff : 0)) return;
    if (expands) {
      sim::fill_box(101, 21, run.last_xp - 168, 59, kLightMagenta);
      valve_event(kCutOff);
      if (!run_stroke(run, Stroke::Expansion, cutoff, 0)) return;
    }
    sim::fill_box(101, 21, 203, 59, kLightBlue);
    valve_event(kExhaustOpens);
    if (!run_stroke(run, Stroke::Exhaust, 0, -kFirstAngle)) return;
  }
}

}  // namespace

void run_steam_engine(SteamAdmission kind) {
  const bool expands = kind == SteamAdmission::WithExpansion;
  tk::open_screen({.text_colour = kWhite, .background = 13});
  draw_figure(kPlant);
  if (expands) draw_figure(kCrossheadGuides);
  draw_figure(kPistonAndRotor);

  const Chosen hot = choose_temperature(kHot);
  const Chosen cold = choose_temperature(kCold);
  SteamRun run{.kind = kind, .sources = {hot.kelvin, cold.kelvin, hot.pressure, cold.pressure}};
  if (expands) run.admission = choose_admission(lowest_admission(hot.pressure, cold.pressure));
  show_cycle_energy(expands ? expansion_cycle(run.sources, run.admission) : full_admission_cycle(run.sources));

  draw_axes();
  const float cutoff = expands ? cutoff_angle(run.admission) : 0;
  if (expands)
    draw_expansion_cycle(hot.pressure, cold.pressure, run.admission, cutoff);
  else
    sim::draw_box(365, diagram_y(cold.pressure), 565, diagram_y(hot.pressure), kYellow);

  prompt(kStartPrompt);
  tk::wait_any_key();
  prompt(kRunningPrompt);
  if (!expands) draw_figure(kCrossheadGuides);
  draw_figure(kCylinderAtStart);
  run_cycles(run, cutoff);
}

}  // namespace thermal::vapro
