// VAPRO's four-stroke engines, petrol and diesel: a vertical cylinder with
// its valves, spark plug or injector, piston, rod and crank, and beside it
// the p-V diagram where a state point follows the strokes over the
// theoretical cycle. The petrol engine runs until "Q"; the diesel engine
// runs 2R + 1 cycles at speed R and then ends the program.
#include <string>
#include <vector>

#include "thermal/vapro.h"
#include "thermal/vapro_figure.h"
#include "thermal/vapro_four_stroke.h"
#include "toolkit/animation.h"
#include "toolkit/digit_box.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace thermal::vapro {
namespace {

using namespace four_stroke;

// ---- The engine's figure -------------------------------------------------------

constexpr float kHeadAspect = 0.6f;

constexpr FigureStep kCylinder[] = {
    // walls
    filled(120, 110, 129, 280),
    filled(271, 110, 280, 280),
    // exhaust duct
    line(265, 90, 300, 70),
    line(265, 91, 300, 71),
    line(250, 80, 285, 61),
    line(250, 79, 285, 60),
    // the head, right and left of the ducts, with the intake duct
    arc(200, 110, 71, 0, 0.45f, kHeadAspect),
    arc(200, 110, 80, 0, 0.48f, kHeadAspect),
    flood(275, 107),
    arc(200, 110, 71, 2.69f, 3.14f, kHeadAspect),
    arc(200, 110, 80, 2.66f, 3.14f, kHeadAspect),
    line(135, 90, 100, 70),
    line(135, 91, 100, 71),
    flood(125, 105),
    line(150, 80, 115, 59),
    line(150, 81, 115, 60),
    // the top of the head
    arc(200, 110, 71, 0.78f, 2.37f, kHeadAspect),
    arc(200, 110, 80, 0.78f, 2.37f, kHeadAspect),
    flood(200, 65),
};

// Drawn in the colour of what fills them: fresh mixture, hot or burnt gas.
constexpr FigureStep kIntakeDuct[] = {line(136, 89, 101, 69), line(101, 69, 115, 61), line(115, 61, 150, 83),
                                      line(150, 83, 136, 89), flood(140, 80)};
constexpr FigureStep kChamber[] = {arc(200, 110, 70, 0, 3.14f, kHeadAspect), line(130, 110, 270, 110), flood(200, 105)};
constexpr FigureStep kExhaustDuct[] = {line(261, 91, 297, 71), line(297, 71, 285, 62), line(285, 62, 250, 82),
                                       line(250, 82, 261, 91), flood(260, 80)};

constexpr FigureStep kSparkPlug[] = {line(200, 50, 200, 70, kGreen), line(201, 50, 201, 70, kGreen),
                                     line(190, 65, 190, 80),         line(191, 65, 191, 80),
                                     line(191, 80, 200, 80),         line(190, 81, 200, 81)};
constexpr FigureStep kInjector[] = {filled(203, 50, 197, 70, kGreen), line(197, 70, 203, 70, kGreen),
                                    line(203, 70, 201, 74, kGreen),   line(201, 74, 199, 74, kGreen),
                                    line(199, 74, 197, 70, kGreen),   flood(200, 72, kGreen)};

// The valves, each a stem of two lines and a filled head.
constexpr FigureStep kIntakeOpen[] = {line(151, 91, 107, 65), line(151, 90, 107, 64), line(144, 94, 154, 85),
                                      line(154, 85, 162, 90), line(162, 90, 152, 99), line(152, 99, 144, 94),
                                      flood(149, 94)};
constexpr FigureStep kIntakeClosed[] = {line(138, 83, 97, 57),  line(138, 82, 97, 56),  line(131, 86, 141, 77),
                                        line(141, 77, 149, 82), line(149, 82, 139, 91), line(139, 91, 131, 86),
                                        flood(136, 86)};
constexpr FigureStep kExhaustClosed[] = {line(262, 83, 303, 60), line(262, 82, 303, 59), line(269, 86, 259, 77),
                                         line(259, 77, 251, 81), line(251, 81, 261, 90), line(261, 90, 269, 86),
                                         flood(264, 86)};
constexpr FigureStep kExhaustOpen[] = {line(249, 91, 293, 65), line(249, 90, 293, 64), line(256, 94, 246, 85),
                                       line(246, 85, 238, 90), line(238, 90, 248, 99), line(248, 99, 256, 94),
                                       flood(251, 94)};

// The crank and rod upright at top dead centre, as the charge explodes.
constexpr FigureStep kUprightCrank[] = {line(200, 300, 200, 160), line(201, 300, 201, 160), line(199, 300, 199, 160)};

constexpr const char* kSpark = "g5;r4;g4";
constexpr const char* kSpray = "g3;d2;g1;d4;f1;d2;f2;e1;u3;f1;d3;e1;u1;e1;u2;f1;d2;f1;e1;u1;e1;u7;h1;u1;h1;l1;h1;l3";

// ---- What sets the two engines apart ------------------------------------------

struct Engine {
  FourStroke kind;
  float pixels_per_atm;   // on the diagram's pressure axis
  float expansion_peak;   // atm, see pressure()
  float expansion_start;  // crank angle after the combustion
  float pressure_axis_top;
  float p_label_row;
  float start_band_bottom;
  std::span<const FigureStep> fuel;  // spark plug or injector
  // The theoretical cycle's straight parts: admission and exhaust at 1 atm,
  // the combustion, and (in white) the opening of the exhaust.
  FigureStep one_atm, combustion, exhaust_opening;
};

constexpr Engine kPetrol{.kind = FourStroke::Petrol,
                         .pixels_per_atm = 4,
                         .expansion_peak = 50,
                         .expansion_start = 0,
                         .pressure_axis_top = 80,
                         .p_label_row = 6,
                         .start_band_bottom = 40,
                         .fuel = kSparkPlug,
                         .one_atm = line(430, 296, 581, 296, kGrey),
                         .combustion = line(430, 252, 430, 100, kGrey),
                         .exhaust_opening = line(581, 284, 581, 296)};
constexpr Engine kDiesel{.kind = FourStroke::Diesel,
                         .pixels_per_atm = 8,
                         .expansion_peak = 20,
                         .expansion_start = 0.5f,
                         .pressure_axis_top = 180,
                         .p_label_row = 14,
                         .start_band_bottom = 45,
                         .fuel = kInjector,
                         .one_atm = line(430, 292, 581, 292, kGrey),
                         .combustion = line(430, 206, 444, 206, kGrey),
                         .exhaust_opening = line(581, 287, 581, 292)};

// ---- Screens --------------------------------------------------------------------

// Rows across the bore from `from_y` to `to_y`: the piston, or the gas above it.
void piston_rows(float from_y, float to_y, float colour) {
  for (float y = from_y; y <= to_y; y += 1) sim::draw_line(131, y, 269, y, colour);
}

void open_engine_screen(const Engine& e) {
  using enum tk::OpeningStep;
  if (e.kind == FourStroke::Petrol) {
    tk::open_screen({.text_colour = kWhite, .background = 9, .steps = {Colours, HideKeyLine, Clear, Mode}});
  } else {
    sim::set_colors(kWhite);
    tk::open_screen({.text_colour = kWhite, .background = 9, .steps = {HideKeyLine, Clear, Mode, Colours}});
  }
  draw_figure(kCylinder);
  piston_rows(110, 160, kWhite);  // the piston at the top
}

float choose_speed() {
  return tk::run_digit_box_entry({
      .panel = tk::Rect{0, 0, 400, 40},
      .prompts = {{2, 5, "Choisissez une rapidité entre 1 et 3"}},
      .boxes = {{.rect = {410, 10, 430, 30},
                 .seed_x = 425,
                 .seed_y = 15,
                 .row = 2,
                 .column = 53,
                 .place = 0,
                 .accepted = "123",
                 .lit_counts = 1000,
                 .dark_counts = 1000}},
      .lit_style = tk::LitStyle::Filled,
      .settled_colour = kGreen,
      .ending = tk::EntryEnding::Hold,
      .hold_counts = 9000,
      .closing_wipe = tk::Rect{0, 0, 450, 42},
  });
}

float diagram_y(const Engine& e, float p) { return 300 - e.pixels_per_atm * p; }

void draw_diagram(const Engine& e) {
  sim::draw_line(400, 300, 610, 300, kWhite);
  sim::draw_line(400, 300, 400, e.pressure_axis_top, kWhite);
  for (auto [x, y] : {std::pair{609, 299}, {608, 298}, {609, 301}, {608, 302}}) sim::plot_point(x, y, kWhite);
  const float top = e.pressure_axis_top;
  for (auto [x, dy] : {std::pair{399, 1}, {398, 2}, {401, 1}, {402, 2}}) sim::plot_point(x, top + dy, kWhite);
  sim::print_at(e.p_label_row, 48, "p");
  sim::print_at(23, 77, "V");
  // The theoretical cycle.
  const FigureStep admission[] = {e.one_atm};
  draw_figure(admission);
  for (float a = 3.14f; a <= 6.28f; a += 0.005f) {
    const float v = swept_volume(crank(a).yp);
    sim::plot_point(v + 430, diagram_y(e, pressure(Stroke::Compression, v, e.expansion_peak)), kGrey);
  }
  const FigureStep combustion[] = {e.combustion};
  draw_figure(combustion);
  for (float a = e.expansion_start; a <= 3.14f; a += 0.005f) {
    const float v = swept_volume(crank(a).yp);
    sim::plot_point(v + 430, diagram_y(e, pressure(Stroke::Expansion, v, e.expansion_peak)), kGrey);
  }
  const FigureStep exhaust_opening[] = {e.exhaust_opening};
  draw_figure(exhaust_opening);
}

const std::vector<tk::Text> kRunningPrompt = {{2, 2, "Appuyer sur la touche A pour arrêter"},
                                              {3, 2, "Appuyer sur la touche Q pour quitter"}};
constexpr tk::Text kContinue{2, 2, "Appuyer sur une touche pour continuer"};

void band(float bottom) { sim::fill_box(0, 0, 325, bottom, kGreen); }

// The name of the stroke on a fresh green box.
void phase_label(std::string_view name, float column) {
  sim::set_viewport(390, 5, 540, 35, kGreen, kBlack);
  sim::print_at(2, column, name);
  sim::reset_viewport();
}

// ---- The engine running ---------------------------------------------------------

struct StrokeLook {
  float gas_colour;        // the gas over the piston going down
  float trace_offsets[2];  // the trace points' x from the swept volume
};
constexpr StrokeLook look(Stroke s) {
  switch (s) {
    case Stroke::Admission: return {kBlue, {428, 427}};
    case Stroke::Compression: return {kBlack, {432, 431}};
    case Stroke::Injection: return {kMagenta, {428, 427}};
    case Stroke::Expansion: return {kRed, {428, 429}};
    case Stroke::Exhaust: return {kBlack, {432, 433}};
  }
  return {};
}
constexpr bool piston_goes_down(Stroke s) { return s != Stroke::Compression && s != Stroke::Exhaust; }

// A run's state, as the frames and the pause share it.
struct EngineRun {
  const Engine& engine;
  float speed;
  float a = 0;         // crank angle
  float yp_old = 160;  // the piston pin in the previous frame
  float volume = 0, p = 0;
};

constexpr float kFrameDelayCounts = 201;

void crank_and_rod(const Crank& c, float colour) {
  for (float dx : {0.0f, 1.0f, -1.0f}) sim::draw_line(200 + dx, 300, c.xm + dx, c.ym, colour);
  for (float dx : {0.0f, 1.0f, -1.0f}) sim::draw_line(c.xm + dx, c.ym, 200 + dx, c.yp, colour);
}

void show_pause(const EngineRun& run) {
  band(45);
  tk::put_text(kContinue);
  sim::print_at(5, 65, "p= ", sim::floor(100 * run.p) / 100, "atm");
  sim::print_at(6, 65, "V= ", sim::floor(run.volume + 30), "mL");
  sim::print_at(7, 65, "Θ= ", sim::floor(57.29565f * run.a), "°");
}
void hide_pause() {
  tk::rect_wipe({500, 50, 635, 250});
  band(45);
  tk::put_texts(kRunningPrompt);
}

// The engine's frames: a delay of counts after the drawing, with the "A"/"Q"
// key read just before it and a pause showing the frame's values; false
// when the user leaves.
bool run_engine_frames(EngineRun& run, tk::FrameLoop frames) {
  frames.pacing = tk::FramePacing::Counts;
  frames.counts = kFrameDelayCounts;
  frames.check = tk::PauseCheck::BeforeWait;
  frames.pause_form = tk::PauseForm::PauseAndQuit;
  frames.freeze = tk::FreezeFrame{
      .continue_prompt = {}, .running_prompt = {}, .show = [&run] { show_pause(run); }, .hide = hide_pause};
  return tk::run_frames(frames) != tk::FrameRunEnd::Left;
}

struct StatePoint {
  float x, y;
};

// The piston, the gas over it, the crank and rod, and the state point on
// the diagram: a frame of a stroke at crank position `c`.
StatePoint draw_stroke_frame(EngineRun& run, Stroke stroke, const Crank& c) {
  if (piston_goes_down(stroke)) {
    crank_and_rod(c, kWhite);
    piston_rows(run.yp_old - 50, c.yp - 50, look(stroke).gas_colour);
    piston_rows(run.yp_old, c.yp, kWhite);
    if (stroke == Stroke::Admission) sim::draw_line(131, c.yp - 51, 269, c.yp - 51, kBlue);
  } else {
    piston_rows(c.yp - 50, run.yp_old - 50, kWhite);
    piston_rows(c.yp, run.yp_old, kBlack);
    if (stroke == Stroke::Compression) sim::draw_line(131, c.yp, 269, c.yp, kBlack);
    crank_and_rod(c, kWhite);
  }
  run.volume = swept_volume(c.yp);
  run.p = pressure(stroke, run.volume, run.engine.expansion_peak);
  const StatePoint point{run.volume + 430, diagram_y(run.engine, run.p)};
  sim::draw_circle(point.x, point.y, 2, kYellow);
  return point;
}

// The crank and rod and the state point go; the point leaves its trace.
void erase_stroke_frame(EngineRun& run, Stroke stroke, const Crank& c, StatePoint point) {
  crank_and_rod(c, kBlack);
  if (stroke == Stroke::Injection || stroke == Stroke::Expansion) sim::draw_line(131, c.yp, 269, c.yp, kWhite);
  sim::draw_circle(point.x, point.y, 2, kBlack);
  for (float dx : look(stroke).trace_offsets) sim::plot_point(run.volume + dx, point.y, kGrey);
  run.yp_old = c.yp;
}

bool run_stroke(EngineRun& run, Stroke stroke, float from, float to) {
  Crank c{};
  StatePoint point{};
  run.a = from;
  tk::FrameLoop frames{
      .runs = [&] { return run.a <= to; },
      .draw =
          [&] {
            c = crank(run.a);
            point = draw_stroke_frame(run, stroke, c);
          },
      .after_wait = [&] { erase_stroke_frame(run, stroke, c, point); },
      .next = [&] { run.a += 0.02f * run.speed; },
  };
  return run_engine_frames(run, std::move(frames));
}

// ---- Events between the strokes -------------------------------------------------

void cycle_start(const Engine& e) {
  draw_figure(kIntakeDuct, kBlue);
  draw_figure(kChamber, kBlue);
  draw_figure(e.fuel);
  draw_figure(kIntakeOpen);
  draw_figure(kExhaustClosed);
  phase_label("ADMISSION", 55);
}

void intake_closes() {
  draw_figure(kIntakeOpen, kBlue);
  draw_figure(kIntakeDuct, kBlack);
  draw_figure(kIntakeClosed);
  phase_label("COMPRESSION", 54);
}

void burnt_chamber(const Engine& e) {
  draw_figure(kChamber, kRed);
  draw_figure(e.fuel);
}

// The spark, held a frame as the strokes' frames are: false when the user
// leaves at its poll.
bool explosion(EngineRun& run) {
  phase_label("EXPLOSION", 55);
  sim::set_colors(kYellow);
  sim::play_tone(1000, 1);
  tk::stroke_label(200, 70, kSpark);
  sim::set_colors(kWhite);
  draw_figure(kUprightCrank);
  if (!run_engine_frames(run, {.ends_after = [] { return true; }})) return false;
  burnt_chamber(run.engine);
  phase_label("DETENTE", 56);
  return true;
}

// The fuel sprayed in while the piston starts down at constant pressure;
// false when the user leaves.
bool injection(EngineRun& run) {
  draw_figure(kChamber, kMagenta);
  draw_figure(kInjector);
  sim::set_colors(kYellow);
  tk::stroke_label(199, 74, kSpray);
  sim::fill_region(200, 80, kYellow);
  sim::set_colors(kWhite);
  phase_label("INJECTION", 56);
  if (!run_stroke(run, Stroke::Injection, 0, 0.5f)) return false;
  burnt_chamber(run.engine);
  sim::fill_box(130, 110, 270, 116, kRed);
  phase_label("DETENTE", 56);
  return true;
}

void exhaust_opens() {
  draw_figure(kExhaustClosed, kBlack);
  draw_figure(kExhaustDuct, kRed);
  draw_figure(kExhaustOpen);
  phase_label("ECHAPPEMENT", 54);
}

// One cycle of four strokes; false when the user leaves.
bool run_cycle(EngineRun& run) {
  const Engine& e = run.engine;
  cycle_start(e);
  run.yp_old = 160;
  if (!run_stroke(run, Stroke::Admission, 0, 3.14f)) return false;
  intake_closes();
  if (!run_stroke(run, Stroke::Compression, 3.14f, 6.28f)) return false;
  if (!(e.kind == FourStroke::Petrol ? explosion(run) : injection(run))) return false;
  if (!run_stroke(run, Stroke::Expansion, e.expansion_start, 3.14f)) return false;
  exhaust_opens();
  if (!run_stroke(run, Stroke::Exhaust, 3.14f, 6.28f)) return false;
  draw_figure(kExhaustDuct, kBlack);
  return true;
}

}  // namespace

void run_four_stroke_engine(FourStroke kind) {
  const Engine& e = kind == FourStroke::Petrol ? kPetrol : kDiesel;
  open_engine_screen(e);
  EngineRun run{.engine = e, .speed = choose_speed()};
  draw_diagram(e);
  band(e.start_band_bottom);
  tk::put_text(kContinue);
  tk::wait_any_key();
  band(45);
  tk::put_texts(kRunningPrompt);
  if (kind == FourStroke::Petrol) {
    while (run_cycle(run)) {
    }
    return;
  }
  // The diesel runs 2R + 1 cycles, then ends the program.
  for (float cycle = 0; cycle <= 2 * run.speed; cycle += 1)
    if (!run_cycle(run)) return;
  sim::end_program();
}

}  // namespace thermal::vapro
