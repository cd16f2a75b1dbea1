// The one-dimensional Doppler scenes, on the wave engine: SIRNA1 keys 3 and 4
// (the source S vibrates at rest, then moves toward the receiver M or away
// from it) and SIRNA2 keys 1 and 2 (M moves away from S or toward it at a
// chosen speed, and the periods of S and M are compared afterwards).
#include <functional>

#include "doppler/doppler.h"
#include "doppler/sirna_strip_model.h"
#include "toolkit/coloured_print.h"
#include "toolkit/digit_box.h"
#include "toolkit/frame_loop.h"
#include "toolkit/screens.h"
#include "wave_engine/wave_engine.h"

namespace doppler {
namespace {

using namespace strip;
using tk::Text;
using wave::Frame;
using wave::Page;

constexpr float kGreen = 2, kGrey = 7, kLightRed = 12, kWhite = 15;
constexpr float kBarCounts = 500;
// Unpaced in the original; a frame every few hundredths of a second.
constexpr double kStripFramePeriod = wave::kRopeFramePeriod;
constexpr float kSampleOffset = 120;  // rope rows 25-55 about the axis y = 160
constexpr float kSColumn = 441, kMColumn = 741;

const wave::MediumStrip kRope{.wipe_a = tk::Rect{0, 23, 550, 56}, .wipe_b = tk::Rect{0, 23, 550, 56}};

// ---- The explanation page and the table ----------------------------------

void explanation_page(float m_column, float colour, std::span<const Text> texts) {
  using enum tk::OpeningStep;
  tk::open_screen({.steps = {Clear, HideKeyLine, Mode}});
  tk::put_text({5, 16, "S", kGreen});
  tk::put_text({5, m_column, "M", kLightRed});
  sim::set_colors(colour);
  sim::draw_line(119, 70, 421, 70);
  tk::put_texts(texts);
}

void fill_behind_prompt(const std::function<void()>& fill) {
  tk::prompt_band({100, 250, 450, 300}, kGreen, {{20, 25, "Veuillez patienter"}});
  fill();
  sim::print_at(20, 16, "Appuyez sur une touche pour continuer");
  tk::wait_any_key();
}

void rope_at_rest(const wave::DisplacementTable& table, float first_x) {
  for (float x = first_x; x <= 550; x += 3) sim::plot_point(x, table(kRestK + x));
}

// ---- SIRNA1: the moving source ----------------------------------------------

const Text kApproachTexts[] = {
    {8, 5, "Quand la source S se rapproche du récepteur, la longueur d'onde de"},
    {9, 3, "l'onde émise par S diminue, quand cette nouvelle onde atteint le récepteur"},
    {10, 3, "celui-ci se met à vibrer avec une fréquence plus grande."},
    {11, 5, "La nouvelle fréquence a pour expression:"},
    {13, 25, "f' = f/( 1- (Vs/V))"},
    {15, 5, "Vs étant la vitesse de la source et V la vitesse de propagation de l'onde"},
};
const Text kRecedeTexts[] = {
    {8, 5, "Quand la source S s'éloigne du récepteur, la longueur d'onde de"},
    {9, 3, "l'onde émise par S augmente, quand cette nouvelle onde atteint le récepteur"},
    {10, 3, "celui-ci se met à vibrer avec une fréquence plus petite."},
    {11, 5, "La nouvelle fréquence a pour expression:"},
    {13, 25, "f' = f/( 1+ (Vs/V))"},
    {15, 5, "Vs étant la vitesse de la source et V la vitesse de propagation de l'onde"},
};

// Where SIRNA1's scenes differ. The receding scene indexes its rope from the
// source's place at rest (x = 300); the markers' entries are K plus a shift.
struct SourceVariant {
  bool approaches;
  std::span<const Text> explanation;
  float index_offset;  // of the medium: 0 or −300
  float rest_x;        // where S vibrates at rest
  float rope_first_x;  // where the rope starts while S is at rest
  float moving_last_k;
  float frame_b_ahead;                       // S in frame B, beyond p
  float rest_s_shift_a, rest_s_shift_b;      // S's entry at rest
  float moving_s_shift_a, moving_s_shift_b;  // S's entry (K + p + shift) while moving
  float m_shift_a, m_shift_b;
  float trace_m_a, trace_m_b;
  float s_label_column, m_label_column;
  std::optional<float> theta_column;
  std::string_view end_prompt;
};

// Coming nearer, S vibrates at x = 1 at the left end of the whole rope.
const SourceVariant kSourceApproaches{.approaches = true,
                                      .explanation = kApproachTexts,
                                      .index_offset = 0,
                                      .rest_x = 1,
                                      .rope_first_x = 0,
                                      .moving_last_k = 800,
                                      .frame_b_ahead = 2,
                                      .rest_s_shift_a = 4,
                                      .rest_s_shift_b = 1,
                                      .moving_s_shift_a = 2,
                                      .moving_s_shift_b = 0,
                                      .m_shift_a = 450,
                                      .m_shift_b = 445,
                                      .trace_m_a = 446,
                                      .trace_m_b = 443,
                                      .s_label_column = 1,
                                      .m_label_column = 55,
                                      .theta_column = 50,
                                      .end_prompt = "Appuyez sur une touche pour continuer"};
// Moving away, nothing is drawn left of S.
const SourceVariant kSourceRecedes{.approaches = false,
                                   .explanation = kRecedeTexts,
                                   .index_offset = -300,
                                   .rest_x = 300,
                                   .rope_first_x = 300,
                                   .moving_last_k = 1050,
                                   .frame_b_ahead = -2,
                                   .rest_s_shift_a = 4,
                                   .rest_s_shift_b = -5,
                                   .moving_s_shift_a = -300,
                                   .moving_s_shift_b = -305,
                                   .m_shift_a = 150,
                                   .m_shift_b = 145,
                                   .trace_m_a = 146,
                                   .trace_m_b = 143,
                                   .s_label_column = 38,
                                   .m_label_column = 57,
                                   .theta_column = std::nullopt,
                                   .end_prompt = "Appuyer sur une touche pour continuer"};

constexpr float kReceiverX = 450;

// The guide lines through M and S, then the markers, M first.
void source_markers(const wave::DisplacementTable& table, float k, float s_x, float s_entry, float m_entry) {
  sim::draw_line(kReceiverX, 25, kReceiverX, 56);
  sim::draw_line(s_x, 25, s_x, 56);
  wave::draw_marker(kRope, kReceiverX, table(k + m_entry), kLightRed);
  wave::draw_marker(kRope, s_x, table(k + s_entry), kGreen);
}

std::vector<wave::GraphLayout> source_graphs(const SourceVariant& v) {
  auto graphs = wave::two_graph_layout({.theta = false});
  if (v.theta_column) graphs[1].labels.push_back({22, *v.theta_column, "Θ"});
  return graphs;
}

void run_moving_source(const SourceVariant& v) {
  explanation_page(33, kGrey, v.explanation);
  wave::DisplacementTable table(kTableLast);
  fill_behind_prompt([&] { fill_moving_source(table, v.approaches); });

  wave::MediumStrip rope = kRope;
  rope.first_x = v.rope_first_x;
  const auto medium = [&table, &v](const Frame& f, float x) { return table(f.k + x + f.shift + v.index_offset); };
  wave::Scene at_rest{
      .passes = {.first = kRestK, .last = 1800, .step = kPassStep},
      .table = &table,
      .strip = rope,
      .profile = medium,
      .after_medium =
          [&](const Frame& f) {
            source_markers(table, f.k, v.rest_x, f.frame_b() ? v.rest_s_shift_b : v.rest_s_shift_a,
                           f.frame_b() ? v.m_shift_b : v.m_shift_a);
          },
      .graphs = source_graphs(v),
      .samples = {.pairs = {{kSColumn, 0, -5, kGreen}, {kMColumn, v.trace_m_a, v.trace_m_b, kLightRed}},
                  .offset = kSampleOffset},
      .static_picture =
          [&v] {
            tk::prompt_band({100, 5, 450, 20}, kGreen, {});
            sim::draw_line(1, 57, 550, 57);
            tk::put_text({9, v.s_label_column, "S", kGreen});
            tk::put_text({9, v.m_label_column, "M", kLightRed});
            sim::set_colors(kWhite);
          },
      .still_picture =
          [&] {
            rope_at_rest(table, v.rope_first_x);
            sim::draw_line(kReceiverX, 25, kReceiverX, 56);
            sim::draw_line(v.rest_x, 25, v.rest_x, 56);
            sim::draw_circle(kReceiverX, 40, 3, kLightRed);
            sim::draw_circle(v.rest_x, 40, 3, kGreen);
          },
      .frame_period = kStripFramePeriod,
  };
  wave::run_scene(at_rest);
  wave::select_page(Page::Still);
  sim::sound_beep();

  // The source at p in frame A and a little further on in frame B; the rope
  // starts at the source.
  const auto source_x = [&v](const Frame& f) {
    return source_place(v.approaches, f.k) + (f.frame_b() ? v.frame_b_ahead : 0);
  };
  wave::Scene moving = at_rest;
  moving.passes = {.first = kMovingFirstK, .last = v.moving_last_k, .step = kPassStep};
  moving.draw_medium = [&, rope](const Frame& f) mutable {
    rope.first_x = source_x(f);
    wave::draw_medium(rope, [&](float x) { return medium(f, x); });
  };
  moving.after_medium = [&](const Frame& f) {
    const float p = source_place(v.approaches, f.k);
    source_markers(table, f.k, source_x(f), p + (f.frame_b() ? v.moving_s_shift_b : v.moving_s_shift_a),
                   f.frame_b() ? v.m_shift_b : v.m_shift_a);
  };
  moving.samples.pairs.clear();
  moving.extra_samples = [&](float k) {
    const float s_entry = source_place(v.approaches, k) + v.index_offset;
    wave::take_samples(
        {.pairs = {{kSColumn, s_entry, s_entry - 5, kGreen}, {kMColumn, v.trace_m_a, v.trace_m_b, kLightRed}},
         .offset = kSampleOffset},
        wave::Medium::Rope, table, k);
  };
  wave::run_passes(moving);

  wave::select_page(Page::Still);
  sim::print_at(2, 15, v.end_prompt);
  tk::wait_any_key();
}

// ---- SIRNA2: the moving receiver -------------------------------------------

const Text kRecedingReceiverTexts[] = {
    {10, 5, "Le point S vibre sinusoïdalement avec une fréquence f et crée une onde qui"},
    {11, 4, "se propage avec une célérité constante V = 10 m/s"},
    {12, 5, "Un point M s'éloigne de S avec une vitesse V',quand l'onde le rattrappe il"},
    {13, 4, "se met à vibrer avec une fréquence f'plus petite que celle de S telle que:"},
    {15, 28, "f' = f * (V-V')/V"},
};
const Text kApproachingReceiverTexts[] = {
    {10, 5, "Le point S vibre sinusoïdalement avec une fréquence f et crée une onde"},
    {11, 4, "qui se propage avec une célérité constante V = 10 m/s"},
    {12, 5, "Un point M se rapproche de S avec la vitesse V', quand il rencontre l'onde"},
    {13, 4, "il se met à vibrer avec une fréquence f'plus grande que celle de S telle que:"},
    {15, 28, "f'= f * (V+V')/V"},
};

// r = V'/V, one digit of tenths; moving away, a digit above 5 is refused.
tk::DigitBoxEntry receiver_speed_entry(bool approaches) {
  return {
      .panel = tk::Rect{50, 240, 450, 290},
      .prompts = {{19, 15, "Choisissez la vitesse de M comprise"},
                  {20, 15, approaches ? "        entre 0 et 9 m/s           " : "        entre 0 et 5 m/s           "}},
      .unit = tk::EntryLine{19, 69, "m/s"},
      .boxes = {{{516, 250, 530, 270}, 525, 255, 19, 66, -1}},
      .ending = approaches ? tk::EntryEnding::Hold : tk::EntryEnding::SilentTestThenHold,
      .high = 0.5f,
      .hold_counts = 10000,
      .closing_wipe = tk::Rect{1, 230, 630, 300}};
}

// A bar moved up a row every kBarCounts, from row `from` to row `to`:
// `move_to(y)` wipes it off the row below and draws it on row y.
void rise(float from, float to, const std::function<void(float)>& move_to) {
  float y = from;
  tk::run_frames({
      .pacing = tk::FramePacing::Counts,
      .counts = kBarCounts,
      .runs = [&] { return y >= to; },
      .draw = [&] { move_to(y); },
      .next = [&] { y -= 1; },
  });
}

// M's bar rises to y = 80, then a copy of S's bar slides up beside it, so
// that the two periods stand one above the other.
void period_bars(const Bar& m) {
  sim::draw_line(10, 143, 50, 143, kGreen);
  sim::draw_line(m.xa, 143, m.xb, 143, kLightRed);
  rise(141, 80, [&](float y) {
    sim::draw_line(m.xa, y + 1, m.xb, y + 1, 0);
    sim::draw_line(m.xa, y, m.xb, y, kLightRed);
  });
  const float c = (m.xa - 10) / 58, e = 140 * c + 10;
  rise(140, 82, [&](float y) {
    sim::draw_line(e - c * y - 8, y + 1, e - c * y + 40, y + 1, 0);
    sim::draw_line(e - c * y, y, e - c * y + 40, y, kGreen);
  });
}

// "T(M) = ratio * T(S)", the indices on the row below. Coming nearer the
// ratio is below 1 and printed as "0," and its hundredths, but M at rest
// reads 1.
void period_ratio(bool approaches, float r) {
  tk::put_text({13, 40, "T", kLightRed});
  if (!approaches) {
    tk::print_in_colour(kWhite, 13, 42, " = ", sim::floor(100 / (1 - r)) / 100, "*");
  } else if (r == 0) {
    tk::print_in_colour(kWhite, 13, 42, " = ", 1, "*");
  } else {
    tk::print_in_colour(kWhite, 13, 42, "= 0,", sim::floor(100 / (1 + r)), "* ");
  }
  const float s_column = approaches ? 52 : 53;
  tk::put_text({13, s_column, "T", kGreen});
  tk::put_text({14, 41, "M", kLightRed});
  tk::put_text({14, s_column + 1, "S", kGreen});
  sim::set_colors(kWhite);
}

void run_moving_receiver(bool approaches) {
  explanation_page(
      40, kWhite,
      approaches ? std::span<const Text>(kApproachingReceiverTexts) : std::span<const Text>(kRecedingReceiverTexts));
  const float r = tk::run_digit_box_entry(receiver_speed_entry(approaches));
  wave::DisplacementTable table(kTableLast);
  fill_behind_prompt([&] { wave::fill_wave(table, wave::Medium::Rope); });

  // M half a pass further on in frame B, its entry that of frame A's place.
  const auto m_x = [approaches, r](const Frame& f) {
    const float half_pass = f.frame_b() ? 5 * r : 0;
    return receiver_x(approaches, r, f.k) + (approaches ? -half_pass : half_pass);
  };
  const wave::Scene scene{
      .passes = {.first = kRestK, .last = receiver_last_k(approaches, r), .step = kPassStep},
      .table = &table,
      .strip = kRope,
      .after_medium =
          [&](const Frame& f) {
            sim::draw_line(1, 25, 1, 56);
            const float x = m_x(f);
            wave::draw_marker(kRope, x, table(f.k + receiver_x(approaches, r, f.k) + f.shift), kLightRed);
            sim::draw_line(x, 56, x, 24, kLightRed);
            wave::draw_marker(kRope, 1, table(f.k + (f.frame_b() ? 1 : 4)), kGreen);
          },
      .graphs = wave::two_graph_layout({.theta = false}),
      .extra_samples =
          [&](float k) {
            const float m_entry = receiver_x(approaches, r, k);
            wave::take_samples({.pairs = {{kSColumn, 0, -5, kGreen}, {kMColumn, m_entry, m_entry - 5, kLightRed}},
                                .offset = kSampleOffset},
                               wave::Medium::Rope, table, k);
          },
      .static_picture =
          [&] {
            sim::print_at(14, 1, "vitesse de M: ", 10 * r, " m/s");
            sim::draw_circle(1, 40, 3, kGreen);
            sim::draw_circle(approaches ? 540 : 100, 40, 3, kLightRed);
            tk::prompt_band({100, 5, 450, 20}, kGreen, {});
            sim::draw_line(1, 57, 550, 57);
            tk::put_text({9, 1, "S", kGreen});
            sim::set_colors(kWhite);
          },
      .still_picture = [&] { rope_at_rest(table, 0); },
      .frame_period = kStripFramePeriod,
  };
  for (;;) {
    wave::run_scene(scene);
    wave::select_page(Page::Still);
    period_bars(receiver_bar(approaches, r));
    period_ratio(approaches, r);
    sim::print_at(2, 15, "Voulez-vous recommencer?(o/n)         ");
    const std::string key = tk::wait_any_key();
    if (key != "o" && key != "O") return;
    wave::clear_page(Page::A);
    wave::clear_page(Page::B);
  }
}

}  // namespace

void run_strip_scene(StripScene scene) {
  switch (scene) {
    case StripScene::SourceApproaches: run_moving_source(kSourceApproaches); break;
    case StripScene::SourceRecedes: run_moving_source(kSourceRecedes); break;
    case StripScene::ReceiverRecedes: run_moving_receiver(false); break;
    case StripScene::ReceiverApproaches: run_moving_receiver(true); break;
  }
}

}  // namespace doppler
