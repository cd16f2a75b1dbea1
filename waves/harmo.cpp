// HARMO: a body oscillating along a vertical axis, x = Xm cos(2π t / T + φ).
// The user chooses Xm, T and φ; three runs of 20 seconds then record the
// graphs of the position, the velocity and the acceleration, and a pause
// shows the values, both vectors and whether the motion is decelerated.
#include <vector>

#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/screens.h"
#include "waves/harmo_motion.h"
#include "waves/propagation.h"

namespace waves {
namespace {

using namespace harmo;
using sim::kTextColour;
using tk::Text;

constexpr float kBlue = 1, kMagenta = 5, kWhite = 15;
constexpr float kSamplePeriod = 0.05f;  // a run lasts the 20 s it shows

// ---- The fixed picture -----------------------------------------------------

// A value axis: its line, arrow points and ticks, and its numbers.
void value_axis(float x, float number_column) {
  sim::draw_line(x, 75, x, 325);
  for (const auto& [px, py] : {std::pair{x - 1, 76.0f}, {x - 2, 77.0f}, {x + 1, 76.0f}, {x + 2, 77.0f}})
    sim::plot_point(px, py);
  for (const float y : {200, 150, 100, 250, 300}) sim::draw_line(x - 1, y, x - 4, y);
  sim::print_at(15, number_column + 2, 0);
  sim::print_at(11, number_column + 1, 50);
  sim::print_at(8, number_column, 100);
  sim::print_at(18, number_column + 1, -50);
  sim::print_at(22, number_column, -100);
  sim::print_at(6, number_column + 3, "x");
}

void fixed_picture() {
  value_axis(45, 1);
  value_axis(150, 14);
  sim::draw_line(150, 200, 570, 200);
  for (const auto& [px, py] : {std::pair{569.0f, 199.0f}, {568.0f, 198.0f}, {569.0f, 201.0f}, {568.0f, 202.0f}})
    sim::plot_point(px, py);
  for (const float x : {250, 350, 450, 550}) sim::draw_line(x, 201, x, 203);
  sim::print_at(16, 31, 5);
  sim::print_at(16, 43, 10);
  sim::print_at(16, 55, 15);
  sim::print_at(16, 68, 20);
  sim::print_at(16, 73, "t");
}

// ---- Choosing Xm, T and φ ----------------------------------------------------

// The thick magenta frame of a chooser, its headings and prompts, then the
// stepper; the chooser is wiped once the value is validated.
float choose(std::string_view heading1, std::string_view heading2, tk::ParamStepper stepper,
             const std::function<void()>& first_print) {
  tk::draw_panel_frame({.outer = {410, 130, 555, 160}, .inset = 2, .colour = kMagenta, .thick = true});
  tk::put_texts({{3, 43, heading1}, {4, 43, heading2}});
  first_print();
  stepper.prompts = {{6, 45, "Appuyez sur  +  pour augmenter"},
                     {7, 45, "Appuyez sur  -  pour diminuer "},
                     {8, 45, "Appuyez sur entrée pour valider"}};
  const float value = tk::run_param_stepper(stepper);
  tk::rect_wipe({330, 1, 639, 180});
  return value;
}

float choose_amplitude() {
  static constexpr float start = 60;
  return choose("Choisissez l'amplitude Xm comprise", "        entre 20 et 100 cm        ",
                {.start = start,
                 .step = 1,
                 .low = 20,
                 .high = 100,
                 .show_value = [](float xm) { sim::print_at(11, 55, "Xm = ", xm, " cm "); }},
                [] {
                  sim::print_at(11, 55, "Xm = ", start, " cm");
                  sim::print_at(11, 55, "Xm = ", start, " cm  ");
                });
}

float choose_period() {
  static constexpr float start = 10;
  return choose(" Choisissez la période T comprise", "          entre 5 et 20 s        ",
                {.start = start,
                 .step = 1,
                 .low = 5,
                 .high = 20,
                 .show_value = [](float t) { sim::print_at(11, 55, "  T = ", t, " s "); }},
                [] { sim::print_at(11, 55, "  T = ", start, " s"); });
}

void show_phase(float n) { sim::print_at(11, 53, phase(n).line); }

float choose_phase() {
  return choose(" Choisissez la phase à l'origine φ", "  comprise entre - 5.π/6 et π rad ",
                {.start = 0, .step = 1, .low = kLowestPhase, .high = kHighestPhase, .show_value = show_phase},
                [] { show_phase(0); });
}

// "x = Xm. cos(2π/T .t + φ)" with the fraction and its parentheses drawn.
void time_equation(float xm, float period, float n) {
  sim::print_at(2, 33, "Relation horaire:");
  sim::draw_line(253, 28, 400, 28);
  const Phase& p = phase(n);
  const float column = xm == 100 ? 44 : 45;
  if (n != 0)
    sim::print_at(4, column, "x =", xm, ". cos        .t ", p.label);
  else
    sim::print_at(4, column, "x =", xm, ". cos       .t");
  sim::print_at(3, 50, "          2.π");
  sim::print_at(5, 45, "               ", period);
  sim::draw_line(460, 50, 500, 50);
  sim::draw_circle(500, 50, 50, kTextColour, {.start = 2.34f, .end = 3.94f, .aspect = {}});
  sim::draw_circle(n != 0 ? 550 : 485, 50, 50, kTextColour, {.start = 5.48f, .end = 0.8f, .aspect = {}});
}

// ---- The body, its vectors and the prompt band ---------------------------------

void body(float x, float colour) { sim::draw_box(46, 196 - x, 54, 204 - x, colour); }

// A vertical vector from the body's centre row: the line and two head points
// one pixel back from the tip.
struct BodyVector {
  float x, colour;
};
constexpr BodyVector kVelocityVector{49, kMagenta}, kAccelerationVector{51, kWhite};

void body_vector(const BodyVector& shape, float position, float value, bool erase) {
  const float colour = erase ? 0 : shape.colour;
  const float tip = 200 - position - value, h = tip + sim::sign(value);
  sim::draw_line(shape.x, 200 - position, shape.x, tip, colour);
  sim::plot_point(shape.x - 1, h, colour);
  sim::plot_point(shape.x + 1, h, colour);
}

constexpr tk::Rect kBand{1, 1, 240, 55}, kTallBand{1, 1, 240, 70};

void band(const tk::Rect& rect, std::initializer_list<Text> lines) { tk::prompt_band(rect, kMagenta, lines); }
void hints() { band(kBand, {{2, 9, "A: pour arrêter"}, {3, 9, "Q: pour quitter"}}); }

// ---- The three runs ----------------------------------------------------------

// One run records one graph; from the second on, the body carries a vector.
struct Pass {
  const sim::Table<int16_t>* graph;
  float colour;
  const BodyVector* vector;  // drawn with the graph's own values
};

// The pixels under a graph mark, put back when the mark goes, so that the
// time axis and the earlier graphs keep no holes.
struct SavedPixels {
  struct Pixel {
    int x, y, colour;
  };
  std::vector<Pixel> pixels;
  void save(int x, int y) { pixels.push_back({x, y, sim::pixel_at(x, y)}); }
  void restore() const {
    for (auto it = pixels.rbegin(); it != pixels.rend(); ++it) sim::plot_point(it->x, it->y, it->colour);
  }
};

// The mark of the current value on the graph: a vertical line from the time
// axis with two head points.
SavedPixels mark_graph(float i, float value, float colour) {
  const float x = 150 + i, tip = 200 - value, h = tip + sim::sign(value);
  SavedPixels saved;
  const int step = tip < 200 ? -1 : 1;
  for (int y = 200; y != sim::to_int(tip) + step; y += step) saved.save(sim::to_int(x), y);
  saved.save(sim::to_int(x - 1), sim::to_int(h));
  saved.save(sim::to_int(x + 1), sim::to_int(h));
  sim::draw_line(x, 200, x, tip, colour);
  sim::plot_point(x - 1, h, colour);
  sim::plot_point(x + 1, h, colour);
  return saved;
}

void print_in(float colour, float row, float column, std::string_view label, float value) {
  sim::set_colors(colour);
  sim::print_at(row, column, label, value);
}

// The stopped sample: values, both vectors and the sentence; the unit texts
// stand at their own columns over whatever digits reach them.
void pause_at(const Motion& m, const Pass& pass, float i) {
  SavedPixels under_mark;
  if (pass.vector) under_mark = mark_graph(i, (*pass.graph)[i], pass.colour);
  band(kBand, {{2, 5, "Appuyez sur une touche"}, {3, 5, "    pour continuer    "}});
  const float x = m.x[i];
  body_vector(kVelocityVector, x, m.v[i], false);
  body_vector(kAccelerationVector, x, m.a[i], false);
  const PauseValues values = pause_values(m, i);
  sim::print_at(23, 25, "t=", values.t);
  sim::print_at(23, 32, " s   ");
  sim::print_at(23, 38, "x=", x, "cm");
  print_in(kMagenta, 23, 50, "v=", values.v);
  sim::print_at(23, 57, " cm/s");
  print_in(kWhite, 23, 64, "a=", values.a);
  sim::print_at(23, 71, " cm/s/s");
  sim::set_colors(kBlue);
  sim::print_at(7, 47, "Le mouvement est ", values.decelerated ? "retardé" : "accéléré");
  tk::wait_any_key();
  hints();
  body_vector(kVelocityVector, x, m.v[i], true);
  body_vector(kAccelerationVector, x, m.a[i], true);
  tk::rect_wipe({170, 305, 630, 330});
  tk::rect_wipe({350, 85, 600, 97});
  under_mark.restore();
}

// Samples 1 to 400 at 0.05 s; "Q" or "q" ends the program.
void run_pass(const Motion& m, const Pass& pass) {
  const sim::Table<int16_t>& g = *pass.graph;
  float i = 1;
  const tk::FrameRunEnd end = tk::run_frames({
      .period = kSamplePeriod,
      .runs = [&] { return i <= kLastSample; },
      .draw =
          [&] {
            body(m.x[i - 1], 0);
            sim::draw_line(150 + i, 200 - g[i], 149 + i, 200 - g[i - 1], pass.colour);
            if (pass.vector) body_vector(*pass.vector, m.x[i - 1], g[i - 1], true);
            body(m.x[i], kTextColour);
            if (pass.vector) body_vector(*pass.vector, m.x[i], g[i], false);
          },
      .next = [&] { i += 1; },
      .check = tk::PauseCheck::BeforeWait,
      .pause_form = tk::PauseForm::PauseAndQuit,
      .on_pause = [&] { pause_at(m, pass, i); },
  });
  if (end == tk::FrameRunEnd::Left) sim::end_program();
}

}  // namespace

void harmo_main() {
  sim::hide_key_line();
  sim::clear_screen();
  sim::set_screen(0);
  sim::set_screen(9);
  sim::set_colors(kBlue, 14);
  fixed_picture();
  const float xm = choose_amplitude();
  const float period = choose_period();
  const float n = choose_phase();
  time_equation(xm, period, n);
  body(xm * sim::cos(phase(n).phi), kTextColour);

  band(kBand, {{2, 11, "Patientez"}});
  Motion m;
  fill_motion(m, xm, period, phase(n).phi);
  band(kBand, {{2, 5, "Appuyez sur une touche"}, {3, 5, "    pour continuer    "}});
  tk::wait_any_key();
  hints();

  run_pass(m, {&m.x, kBlue, nullptr});
  band(kBand, {{2, 2, "Appuyez sur une touche pour"}, {3, 2, " le diagramme des vitesses "}});
  tk::wait_any_key();
  tk::put_text({6, 20, "v", kMagenta});
  body(m.x[kLastSample], 0);
  hints();

  run_pass(m, {&m.v, kMagenta, &kVelocityVector});
  band(kTallBand,
       {{2, 5, "Appuyez sur une touche"}, {3, 5, "   le diagramme des   "}, {4, 5, "    accélérations     "}});
  tk::wait_any_key();
  body(m.x[kLastSample], 0);
  body_vector(kVelocityVector, m.x[kLastSample], m.v[kLastSample], true);
  tk::rect_wipe(kTallBand);
  tk::put_text({6, 22, "a", kWhite});
  hints();

  run_pass(m, {&m.a, kWhite, &kAccelerationVector});
  band(kTallBand, {{2, 7, "   Appuyez sur   "}, {3, 7, " sur une touche  "}});
  tk::wait_any_key();
  sim::end_program();
}

}  // namespace waves
