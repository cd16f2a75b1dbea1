// WAVIX7: a transverse and a longitudinal sinusoidal wave side by side. When
// the motion is stopped, the longitudinal elongations can be drawn as arrows
// and turned a quarter turn, which brings back the transverse wave's shape.
#include <optional>

#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "waves/propagation.h"
#include "waves/wavix7_turn.h"
#include "waves/wavix_series.h"

namespace waves {
namespace {

using namespace wavix7;
using tk::Text;

constexpr float kBlue = 1, kRed = 4, kMagenta = 5, kBrown = 6;
constexpr float kFramePeriod = 0.04f;
// Each step of the quarter turn stays on the screen this long.
constexpr float kTurnStepPeriod = 0.04f;
constexpr float kFirstK = 2300, kLastK = 40, kKStep = 10;
constexpr uint16_t kDashed = 0xCCCC;
constexpr tk::Rect kBand{150, 255, 490, 290}, kQuestionBand{100, 255, 530, 290};
constexpr std::string_view kHint = "A: pour arrêter       Q: pour quitter";

// ---- Title menu and presentation -------------------------------------------

void title() { wavix::outlined_title({158, 8, 472, 37}, "COMPARAISON DE 2 ONDES SINUSOIDALES"); }

void menu_screen() {
  tk::open_screen({.text_colour = kBlue, .background = 14});
  title();
}

const Text kPresentationTexts[] = {
    {10, 5, "Le logiciel compare 2 ondes sinusoïdales de même période, de même longueur"},
    {11, 4, "d'onde et de même amplitude, l'une étant transversale, l'autre longitudinale."},
    {12, 5, "Quand on fait un arrêt sur image, on peut constater qu'à tout instant les"},
    {13, 4, "les points correspondants des 2 milieux élastiques ont la même élongation"},
    {14, 4, "comptée à partir de leur position de repos."},
    {15, 5, "Lors d'un arrêt sur image, les élongations longitudinales peuvent être"},
    {16, 4, "transformées en élongations transversales, on retrouve alors la forme de"},
    {17, 4, "l'onde transversale."},
};

void show_presentation() {
  using enum tk::OpeningStep;
  tk::show_presentation_page({
      .screen =
          [] {
            tk::open_screen({.text_colour = kBlue, .background = 14, .steps = {Clear, HideKeyLine, Colours, Clear}});
            title();
          },
      .texts = {std::begin(kPresentationTexts), std::end(kPresentationTexts)},
      .figure = {},
      .prompt = wavix::presentation_prompt(),
  });
}

// ---- The two media ---------------------------------------------------------

void frame_lines() {
  sim::draw_line(1, 65, 635, 65);
  sim::draw_line(1, 115, 635, 115);
  sim::draw_line(300, 65, 300, 115, kRed);
  sim::draw_line(30, 65, 30, 115, kMagenta);
  sim::draw_line(10, 90, 630, 90, sim::kTextColour, sim::Shape::Line, kDashed);
}

void ticks() {
  for (float x = kFirstPlace; x <= kLastPlace; x += kPlaceStep) sim::draw_line(x, 180, x, 200, particle_colour(x));
}

void guide_lines() {
  sim::draw_line(300, 65, 300, 115, kRed);
  sim::draw_line(30, 65, 30, 115, kMagenta);
}

// The two particles of place x for an elongation e.
void particles(float x, float e, float colour) {
  sim::draw_circle(x, 90 - 0.75f * e, 2, colour);
  sim::draw_circle(x + e, 170, 2, colour);
}

void all_particles(const WaveTable& y, float k, bool erase) {
  for (float x = kFirstPlace; x <= kLastPlace; x += kPlaceStep) particles(x, y[k + x], erase ? 0 : particle_colour(x));
}

void hint_band() { tk::prompt_band(kBand, wavix::kGreen, {{20, 23, kHint}}); }

// ---- Comparing the elongations -----------------------------------------------

void dashed(float x1, float y1, float x2, float y2) {
  sim::draw_line(x1, y1, x2, y2, sim::kTextColour, sim::Shape::Line, kDashed);
}

// Arrows for the longitudinal elongations of frame k, turned a quarter turn
// step by step, then the transverse ones and the wave's shape in both media.
void compare(const WaveTable& y, float k) {
  for (float x = kFirstPlace; x <= kLastPlace; x += kPlaceStep) {
    const float e = y[k + x];
    if (e != 0)
      tk::vector_arrow(x, 170, e, 0, kBrown, tk::kNarrowHead);
    else
      sim::draw_line(x, 170, x, 200, 0);
    dashed(x, 180, x, 65);
    sim::delay_counts(5001);
  }
  // Each arrow is erased with the components it was drawn with.
  sim::Table<float> shown_x(20), shown_y(20);
  for (float x = kFirstPlace, n = 0; x <= kLastPlace; x += kPlaceStep, n += 1) {
    shown_x[n] = y[k + x];
    shown_y[n] = 0;
  }
  const auto angles = turn_angles();
  std::size_t step = 0;
  tk::run_frames({
      .period = kTurnStepPeriod,
      .runs = [&] { return step < angles.size(); },
      .draw =
          [&] {
            for (float x = kFirstPlace, n = 0; x <= kLastPlace; x += kPlaceStep, n += 1) {
              const float e = y[k + x];
              if (e == 0) continue;
              tk::vector_arrow(x, 170, shown_x[n], shown_y[n], 0, tk::kNarrowHead);
              const Components c = turned(e, angles[step]);
              tk::vector_arrow(x, 170, c.x, c.y, kBrown, tk::kNarrowHead);
              shown_x[n] = c.x;
              shown_y[n] = c.y;
            }
          },
      .next = [&] { ++step; },
  });
  for (float x = kFirstPlace; x <= kLastPlace; x += kPlaceStep)
    if (const float e = y[k + x]; e != 0) tk::vector_arrow(x, 90, 0, e, kBrown, tk::kNarrowHead);
  dashed(30, 170, 600, 170);
  for (float x = kFirstPlace; x <= kLastPlace; x += 2) {
    sim::plot_point(x, 170 - 0.75f * y[k + x], kBlue);
    sim::plot_point(x, 90 - 0.75f * y[k + x], kBlue);
  }
  all_particles(y, k, false);
  tk::prompt_band(kBand, wavix::kGreen, {{20, 23, "Appuyez sur une touche pour continuer"}});
  tk::wait_any_key();
}

// The question of a pause; true when the user chose to compare.
bool ask_to_compare() {
  tk::prompt_band(kQuestionBand, wavix::kGreen, {{20, 20, "Voulez-vous comparer les élongations? (o/n)"}});
  for (;;) {
    const std::string key = sim::read_key();
    sim::delay_counts(2001);
    if (key == "O" || key == "o" || key == "N" || key == "n") {
      tk::rect_wipe(kQuestionBand);
      if (key == "O" || key == "o") return true;
      hint_band();
      return false;
    }
  }
}

// ---- The run ---------------------------------------------------------------

void run_waves() {
  tk::open_screen({.text_colour = kBlue, .background = 14});
  tk::prompt_band(kBand, wavix::kGreen, {{20, 36, "Patientez"}});
  sim::print_at(2, 2, "         ");
  frame_lines();
  for (float x = kFirstPlace; x <= kLastPlace; x += kPlaceStep) particles(x, 0, particle_colour(x));
  ticks();
  WaveTable y(kLastEntry);
  fill_wave(y);
  tk::put_text({20, 23, "Appuyez sur une touche pour continuer"});
  tk::wait_any_key();
  tk::put_text({20, 23, kHint});
  for (float x = kFirstPlace; x <= kLastPlace; x += kPlaceStep) particles(x, 0, 0);
  frame_lines();
  ticks();

  std::optional<float> shown_k;  // the frame whose particles are on the screen
  for (;;) {
    float k = kFirstK;
    bool compared = false;  // the answer to a pause's question
    const tk::FrameRunEnd end = tk::run_frames({
        .period = kFramePeriod,
        .runs = [&] { return k >= kLastK; },
        .draw =
            [&] {
              if (shown_k) all_particles(y, *shown_k, true);
              all_particles(y, k, false);
              shown_k = k;
            },
        .next = [&] { k -= kKStep; },
        .check = tk::PauseCheck::BeforeWait,
        .pause_form = tk::PauseForm::PauseAndQuit,
        .on_pause = [&] { compared = ask_to_compare(); },
        // Comparing ends the cycle without the frame's wait.
        .stops_after_pause = [&] { return compared; },
        .after_check = guide_lines,
    });
    if (end == tk::FrameRunEnd::Left) return;
    if (end == tk::FrameRunEnd::Stopped) {
      compare(y, k);
      sim::clear_screen();
      hint_band();
      frame_lines();
      ticks();
      shown_k.reset();
    }
    if (shown_k) {
      frame_lines();
      ticks();
    }
  }
}

}  // namespace

void wavix7_main() { wavix::run_menu(menu_screen, wavix::kShortLabels, show_presentation, run_waves); }

}  // namespace waves
