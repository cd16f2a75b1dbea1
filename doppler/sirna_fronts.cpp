// The wave-front view: a source emits five circular fronts while it comes
// nearer to a receiver (SIRNA3, SIRNA1 key 1) or moves away from it (SIRNA4,
// SIRNA1 key 2); a time axis marks each emission in yellow and each arrival
// at the receiver in red, with a click for each, on two pages of the 640 × 200
// mode, with the pages of the wave engine.
#include "doppler/doppler.h"
#include "doppler/sirna_boxes.h"
#include "doppler/sirna_fronts_model.h"
#include "toolkit/animation.h"
#include "toolkit/coloured_print.h"
#include "toolkit/digit_box.h"
#include "toolkit/frame_loop.h"
#include "toolkit/screens.h"
#include "wave_engine/wave_engine.h"

namespace doppler {
namespace {

using namespace fronts;
using tk::Rect;

constexpr float kRed = 4, kYellow = 14, kWhite = 15;
constexpr float kLineY = 120;
constexpr float kFramePeriod = 0.1f;
constexpr float kEmissionHz = 500, kReceptionHz = 1000, kClickTicks = 0.1f;

tk::DigitBoxEntry source_speed_entry() {
  return {.opening = tk::EntryOpening::FullClear,
          .panel = Rect{0, 0, 420, 60},
          .prompts = {{2, 2, "  Affichez la valeur de la vitesse de la source  "},
                      {3, 2, "comprise entre 0 et 1,5 fois la vitesse de l'onde"}},
          .boxes = units_to_hundredths_boxes(),
          .separator = units_comma(),
          .ending = tk::EntryEnding::ConfirmationThenRange,
          .confirmation = {{0, 0, 420, 60},
                           {{2, 5, "Validez la valeur de la vitesse de la source"},
                            {3, 5, "                  (o/n)                     "}}},
          .low = 0,
          .high = 1.5f,
          .limit_message = {.clearing = tk::LimitMessage::Clearing::Screen,
                            .panel = {0, 0, 400, 40},
                            .lines = {{2, 4, "Respectez les limites imposées pour la vitesse"}}}};
}

// SIRNA1's speed and received period beside the time axis.
void approach_texts(float v) {
  sim::print_at(3, 79, "t");
  sim::print_at(5, 67, "V =", v, "*C");
  if (v <= 0.9f) {
    tk::print_in_colour(kRed, 6, 65, "Tr");
    tk::print_in_colour(kWhite, 6, 68, " = ", 1 - v, "*");
    tk::print_in_colour(kYellow, 6, 76, "Ts");
  }
  sim::set_colors(kWhite);
}

// The speed to the hundredth typed (a rounding down of the float would lose
// one for some entries, 0,53 among them).
void recede_texts(float v) {
  const int n = typed_hundredths(v);
  sim::print_at(3, 79, "t");
  sim::print_at(5, 1, "V = ", static_cast<float>(n) / 100, "*C");
  tk::print_in_colour(kRed, 6, 1, "Tr");
  tk::print_in_colour(kWhite, 6, 4, " = ", static_cast<float>(n + 100) / 100, "*");
  tk::print_in_colour(kYellow, 6, 14, "Ts");
  sim::set_colors(kWhite);
}

struct FrontsVariant {
  Motion motion;
  std::vector<tk::OpeningStep> before_entry;
  void (*axis_texts)(float v);  // SIRNA1 only
  Rect wipe, last_phase_wipe;   // the scene under the time axis
  bool ends_on_still_page;      // SIRNA1, which goes back to its menu
};

FrontsVariant variant(FrontsRun run) {
  using enum tk::OpeningStep;
  const Rect scene{1, 31, 600, 199};
  switch (run) {
    case FrontsRun::Sirna3: return {Motion::Approach, {Clear, HideKeyLine, Mode}, nullptr, scene, scene, false};
    case FrontsRun::Sirna4: return {Motion::Recede, {Clear, HideKeyLine, Mode}, nullptr, scene, scene, false};
    case FrontsRun::Sirna1Approach:
      return {Motion::Approach, {Clear, HideKeyLine, Mode}, approach_texts, {1, 31, 500, 199}, {1, 31, 500, 199}, true};
    case FrontsRun::Sirna1Recede:
      // In the last phase the source, moving left, reaches x = 100.
      return {Motion::Recede, {HideKeyLine, Mode}, recede_texts, {175, 31, 600, 199}, {100, 31, 600, 199}, true};
  }
  return {};
}

void time_axis() {
  sim::draw_line(100, 20, 620, 20);
  sim::draw_line(619, 19, 617, 17);
  sim::draw_line(619, 21, 617, 23);
  for (float x = 100; x <= 580; x += 60) sim::draw_line(x, 19, x, 16);
}

void medium_and_receiver(float receiver) {
  sim::draw_line(1, kLineY, 630, kLineY);
  sim::draw_circle(receiver, kLineY, 3, kRed);
}

struct Run {
  FrontsVariant v;
  float speed, receiver;
  std::array<int, kFronts> arrivals;
};

// The frames of the passes of front k, on pages A and B in turn: the pass
// at time t shows fronts 0 to k at time t on page A and t + 1 on page B.
// Before its clock starts, a frame draws the pass's reception mark (with its
// click on page A) and wipes and draws the scene again.
void run_phase(const Run& run, int k) {
  const Rect& wipe = k == kFronts - 1 ? run.v.last_phase_wipe : run.v.wipe;
  const Phase p = phase(k);
  int t = p.first;
  bool on_b = false;
  tk::run_frames({
      .period = kFramePeriod,
      .runs = [&] { return t <= p.last; },
      .before_start =
          [&] {
            wave::select_page(on_b ? wave::Page::B : wave::Page::A);
            if (is_reception(t, run.arrivals)) {
              if (!on_b) sim::play_tone(kReceptionHz, kClickTicks);
              const float x = axis_x(static_cast<float>(t));
              sim::draw_line(x, 21, x, 30, kRed);
            }
            tk::rect_wipe(wipe);
            medium_and_receiver(run.receiver);
          },
      .draw =
          [&] {
            const float shown = static_cast<float>(on_b ? t + 1 : t);
            sim::draw_circle(source_x(run.v.motion, shown, run.speed), kLineY, 2, kYellow);
            for (int j = 0; j <= k; ++j) {
              const float emitted = kEmissionPeriod * static_cast<float>(j);
              sim::draw_circle(source_x(run.v.motion, emitted, run.speed), kLineY, shown - emitted);
            }
          },
      .next =
          [&] {
            if (on_b) t += 2;
            on_b = !on_b;
          },
  });
}

void final_prompt(const Run& run) {
  constexpr std::string_view kPrompt = "Appuyez   sur une touche pour continuer";
  if (run.v.ends_on_still_page) {
    wave::select_page(wave::Page::Still);
    sim::print_at(20, 23, kPrompt);
  } else {
    wave::draw_on_both_pages([&] { sim::print_at(20, 23, kPrompt); });
  }
  tk::wait_any_key();
}

}  // namespace

void run_wave_fronts(FrontsRun which) {
  Run run{variant(which), 0, 0, {}};
  tk::open_screen({.steps = run.v.before_entry});
  run.speed = tk::run_digit_box_entry(source_speed_entry());

  sim::set_screen(8);
  wave::draw_on_both_pages([&] {
    time_axis();
    if (run.v.axis_texts) run.v.axis_texts(run.speed);
  });
  run.receiver = receiver_x(run.v.motion, run.speed);
  run.arrivals = arrival_times(run.v.motion, typed_hundredths(run.speed));

  wave::draw_on_both_pages([&] {
    medium_and_receiver(run.receiver);
    sim::draw_circle(source_x(run.v.motion, 0, run.speed), kLineY, 3, kYellow);
    sim::print_at(20, 23, "Appuyez sur une touche pour continuer");
  });
  tk::wait_any_key();

  for (int k = 0; k < kFronts; ++k) {
    sim::play_tone(kEmissionHz, kClickTicks);
    const float mark_x = axis_x(kEmissionPeriod * static_cast<float>(k));
    wave::draw_on_both_pages([&] { sim::draw_line(mark_x, 19, mark_x, 10, kYellow); });
    run_phase(run, k);
  }
  final_prompt(run);
}

}  // namespace doppler
