// WAVIX3 and WAVIX6: a progressive wave on a rope (transverse) or on a
// spring (longitudinal) whose frequency and celerity the user chooses; the
// wavelength follows, and two points M1 and M2 placed by the user show
// whether they vibrate in phase, in opposition or in quadrature.
#include <array>
#include <optional>
#include <string_view>

#include "toolkit/animation.h"
#include "toolkit/coloured_print.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "wave_engine/wave_engine.h"
#include "waves/propagation.h"
#include "waves/wavix_chosen_wave.h"
#include "waves/wavix_series.h"

namespace waves {
namespace {

using chosen::Choice;
using tk::Text;
using wavix::kGreen;
using wavix::kLightRed;
using wavix::kWhite;

constexpr float kBlue = 1, kRed = 4;

// A value's box on the parameter screen: its label at row 6 (and row 7),
// its value at row 8, at another column once validated where it moves.
struct ValueBox {
  tk::Rect rect;
  std::string_view label, second_label;
  // value_column serves while the user is stepping, validated_column for the red box drawn
  // afterwards.
  float label_column, value_column, validated_column;
};

// Where the two programs differ.
struct Chosen {
  wave::Medium medium;
  std::string_view title;
  // Give exactly eight lines: with fewer, the array would end in default Texts, which
  // show_presentation would pass on with the others.
  std::array<Text, 8> presentation;
  Choice frequency, celerity;
  std::optional<Choice> amplitude;  // the rope's; the spring's follows λ
  Choice x1, x2;
  ValueBox frequency_box, celerity_box, wavelength_box;
  // Must be set whenever amplitude is, because choose_wave tests amplitude alone before it
  // dereferences this one.
  std::optional<ValueBox> amplitude_box;
  // Top of the 8-pixel pointer that place_point moves over the medium.
  float pointer_y;
  std::string_view m1_question, m2_question;
};

// The limits of x1 end at 300, where those of x2 begin, so x1 never exceeds x2 and no later code
// has to check their order.
const Chosen kRope{
    .medium = wave::Medium::Rope,
    .title = "Etude d'une onde progressive transversale",
    .presentation = {{{7, 7, "Une onde progressive tranversale se propage le long d'une corde."},
                      {9, 7, "On peut choisir la fréquence de vibration N, la célérité de l'onde c"},
                      {10, 4, "ce qui permet d'étudier l'influence de ces deux paramètres sur la longueur"},
                      {11, 4, "d'onde     = c/N."},
                      {13, 7, "On peut choisir la position de 2 points de cette corde pour étudier"},
                      {14, 4, "leur mouvement au passage de l'onde."},
                      {15, 7, "En particulier, on pourra choisir la distance entre ces 2 points de telle"},
                      {16, 4, "façon qu'ils vibrent en phase, en opposition de phase, en quadrature,etc..."}}},
    .frequency = {3, 1, 5, 1},
    .celerity = {400, 160, 480, 80},
    .amplitude = Choice{15, 8, 25, 1},
    .x1 = {200, 0, 300, 5},
    .x2 = {400, 300, 540, 5},
    .frequency_box = {{5, 60, 100, 120}, "Fréquence", "", 3, 6, 6},
    .celerity_box = {{140, 60, 235, 120}, "Célérité", "", 21, 22, 23},
    .wavelength_box = {{275, 60, 370, 120}, "Longueur", " d'onde ", 38, 38, 38},
    .amplitude_box = ValueBox{{410, 60, 505, 120}, "Amplitude", "", 54, 57, 57},
    .pointer_y = 90,
    .m1_question = "Choisissez l'abscisse d'un point M1 de la corde<300",
    .m2_question = "Choisissez l'abscisse d'un point M2 de la corde >300",
};

// The points move by 10 from starts that are multiples of 10, so each one falls exactly on a coil
// that animate_spring draws. Another step or start would leave a point without its coloured coil.
const Chosen kSpring{
    .medium = wave::Medium::Spring,
    .title = "Etude d'une onde progressive logitudinale",
    .presentation = {{{7, 7, "Une onde progressive logitudinale se propage le long d'un ressort"},
                      {9, 7, "On peut choisir la fréquence de vibration N, la célérité de l'onde c"},
                      {10, 4, "ce qui permet d'étudier l'influence de ces deux paramètres sur la longueur"},
                      {11, 4, "d'onde     = c/N."},
                      {13, 7, "On peut choisir la position de 2 spires de ce ressort pour étudier"},
                      {14, 4, "leur mouvement au passage de l'onde."},
                      {15, 7, "En particulier, on pourra choisir la distance entre ces 2 spires de telle"},
                      {16, 4, "façon qu'ils vibrent en phase, en opposition de phase, en quadrature,etc..."}}},
    .frequency = {2, 1, 3, 1},
    .celerity = {320, 240, 480, 80},
    .amplitude = {},
    .x1 = {200, 50, 300, 10},
    .x2 = {400, 300, 540, 10},
    .frequency_box = {{85, 60, 185, 120}, "Fréquence", "", 13, 16, 16},
    .celerity_box = {{270, 60, 370, 120}, "Célérité", "", 37, 39, 39},
    .wavelength_box = {{455, 60, 555, 120}, "Longueur", " d'onde ", 60, 60, 60},
    .amplitude_box = {},
    .pointer_y = 50,
    .m1_question = "  Choisissez l'abscisse d'une spire M1 <300  ",
    .m2_question = "  Choisissez l'abscisse d'une spire M2 >300  ",
};

// The values of a run.
struct Wave {
  // choose_wave sets the first five and leaves x1 and x2 at 0 for place_points. d is the amount by
  // which the table counter falls from one frame or pass to the next.
  float n = 0, c = 0, a = 0, lambda = 0, d = 0, x1 = 0, x2 = 0;
};

// ---- Title menu and presentation -------------------------------------------

void menu_screen(const Chosen& v) {
  // The presentation page uses this screen as its background too, so a change here shows in both
  // places.
  tk::open_screen({.text_colour = kWhite, .background = kBlue});
  tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                       .rect = {140, 20, 490, 50},
                       .colour = kGreen,
                       .titles = {{3, 20, v.title}}});
}

void show_presentation(const Chosen& v) {
  tk::show_presentation_page({
      .screen = [&v] { menu_screen(v); },
      .texts = {v.presentation.begin(), v.presentation.end()},
      .figure = [] { tk::stroke_label(95, 150, "e4;f4;h8"); },  // λ in the gap of "d'onde     = c/N."
      .prompt = wavix::presentation_prompt(),
  });
}

// ---- Choosing N, c and A ---------------------------------------------------

void draw_box(const ValueBox& box, float colour, float value, bool validated) {
  // The fill covers the old label and value, so both are printed again after it. This is also why
  // the value may move to another column once validated.
  sim::fill_box(box.rect.x1, box.rect.y1, box.rect.x2, box.rect.y2, colour);
  sim::print_at(6, box.label_column, box.label);
  if (!box.second_label.empty()) sim::print_at(7, box.label_column, box.second_label);
  sim::print_at(8, validated ? box.validated_column : box.value_column, value);
}

// A value chosen in its green box, which turns red once it is validated.
// Enter alone validates: every "+" and "-" typed steps once.
float choose_in_box(const ValueBox& box, const Choice& choice) {
  draw_box(box, kGreen, choice.start, false);
  // While the user steps, only the number is reprinted; the box and its label stay as draw_box
  // left them.
  const float value = tk::run_param_stepper({.start = choice.start,
                                             .step = choice.step,
                                             .low = choice.low,
                                             .high = choice.high,
                                             .show_value = [&box](float v) { sim::print_at(8, box.value_column, v); }});
  draw_box(box, kRed, value, true);
  return value;
}

void heading(std::string_view text) { tk::put_text({3, 25, text}); }

// The choices follow the order in which their results are needed: λ takes N and c, the spring's
// amplitude takes λ, and d takes c.
Wave choose_wave(const Chosen& v) {
  tk::open_screen({.text_colour = kWhite, .background = kBlue});
  tk::put_texts({{14, 7, "Pour choisir les paramètres demandés, utilisez les touches + et -"},
                 {16, 20, "Appuyez sur + pour une augmentation "},
                 {17, 20, "Appuyez sur - pour une diminution "},
                 {20, 27, "Validez avec entrée"}});
  wavix::green_band({100, 300, 450, 330}, {{23, 17, "Appuyez sur une touche pour continuer"}});
  tk::wait_any_key();
  tk::rect_wipe({130, 20, 420, 50});
  tk::rect_wipe({100, 300, 450, 330});
  wavix::green_band({130, 20, 420, 50}, {{3, 25, "Choisissez la fréquence"}});
  Wave w;
  w.n = choose_in_box(v.frequency_box, v.frequency);
  // Headings are printed over one another without a wipe, so each must cover the last. The
  // trailing space brings this one to the 23 characters of the frequency heading; the amplitude
  // heading, with 22, then only has that space left beyond it.
  heading("Choisissez la célérité ");
  w.c = choose_in_box(v.celerity_box, v.celerity);
  w.lambda = chosen::wavelength(w.c, w.n);
  // Nothing is chosen here: λ follows from the two values above, so its box is drawn red at once.
  draw_box(v.wavelength_box, kRed, w.lambda, true);
  if (v.amplitude) {
    heading("Choisissez l'amplitude");
    w.a = choose_in_box(*v.amplitude_box, *v.amplitude);
    tk::rect_wipe({130, 20, 420, 50});
  } else {
    w.a = chosen::spring_amplitude(w.lambda);
  }
  w.d = chosen::step(w.c);
  // Keeps the finished boxes in view for a moment, since place_points starts by clearing the
  // screen.
  sim::delay_counts(5001);
  return w;
}

// ---- Placing M1 and M2 -----------------------------------------------------

void pointer(const Chosen& v, float x, float colour) {
  const float y0 = v.pointer_y;
  // The tip is at y0 + 8, with its barbs 2 pixels higher and to either side. For the rope that is
  // 98, just above the dots at 100; for the spring 58, just above the coils that start at 60.
  tk::fixed_arrow(x, y0, x, y0 + 8, x - 2, y0 + 6, x + 2, y0 + 6, colour);
}

void point_mark(const Chosen& v, float x, float colour) {
  // The rope's point is a circle at its rest height; the spring's is a bar 3 pixels wide over the
  // full height of a coil.
  if (v.medium == wave::Medium::Rope)
    sim::draw_circle(x, 100, 3, colour);
  else
    sim::fill_box(x - 1, 60, x + 1, 90, colour);
}

// The abscissa of a point, chosen with its pointer over the medium.
float place_point(const Chosen& v, std::string_view question, std::string_view name, const Choice& choice,
                  float colour) {
  wavix::green_band({50, 120, 550, 140}, {{17, 13, question}});
  sim::fill_box(230, 150, 340, 190, kGreen);
  sim::print_at(21, 35, name);
  // The starting value and pointer are drawn before the stepper is called, as choose_in_box does
  // with its box.
  sim::print_at(23, 34, choice.start);
  pointer(v, choice.start, colour);
  // A move draws the old pointer again in colour 0 and then the new one. The pointer stays above
  // the medium's row, so erasing it leaves the dots or coils alone.
  const float x = tk::run_param_stepper({
      .start = choice.start,
      .step = choice.step,
      .low = choice.low,
      .high = choice.high,
      .prompts = {{20, 49, "+ pour augmenter"}, {21, 49, "- pour diminuer"}, {22, 48, "entrée pour valider"}},
      .show_value = [](float value) { sim::print_at(23, 34, value); },
      .erase_figure = [&](float old) { pointer(v, old, 0); },
      .draw_figure = [&](float now) { pointer(v, now, colour); },
  });
  point_mark(v, x, colour);
  pointer(v, x, 0);
  return x;
}

void print_values(const Chosen& v, const Wave& w) {
  sim::print_at(1, 5, "Fréquence N = ", w.n);
  sim::print_at(2, 5, "Célérité c = ", w.c);
  sim::print_at(3, 5, "Longueur d'onde = ", w.lambda);
  // The spring's amplitude is derived from λ and not chosen, so it is not listed.
  if (v.amplitude) sim::print_at(4, 5, "Amplitude A = ", w.a);
}

void scale_labels() { tk::put_texts({{14, 2, "0"}, {14, 68, "550"}}); }

void place_points(const Chosen& v, Wave& w) {
  sim::clear_screen();
  // Heights from here on fit 200 lines, as the wipe down to 199 in fill_table shows, whereas the
  // choosing screen used heights up to 330. Coordinates can't be carried from one to the other.
  sim::set_screen(8);
  if (v.medium == wave::Medium::Rope) sim::set_colors(kWhite, kBlue);
  print_values(v, w);
  if (v.medium == wave::Medium::Rope)
    for (float x = 1; x <= 550; x += 3) sim::plot_point(x, 100, kWhite);
  else
    for (float x = 1; x <= 641; x += 10) sim::draw_line(x, 60, x, 90, kWhite);
  scale_labels();
  // Each point is printed in its own colour as soon as it is placed, so the first stays in view
  // while the second is chosen.
  w.x1 = place_point(v, v.m1_question, "x1", v.x1, kGreen);
  tk::print_in_colour(kGreen, 2, 50, "X1 = ", w.x1);
  w.x2 = place_point(v, v.m2_question, "x2", v.x2, kRed);
  tk::print_in_colour(kRed, 4, 50, "X2 = ", w.x2);
}

// The three lines of the points' abscissas.
void abscissas(const Wave& w) {
  sim::print_at(2, 50, "x1 = ", w.x1);
  sim::print_at(3, 50, "x2 = ", w.x2);
  // This is the distance to compare with λ. With λ = 100, a difference of 200 means in phase, 150
  // in opposition and 125 in quadrature. It is 0 when both points stand at 300.
  sim::print_at(4, 48, "x2 - x1 = ", w.x2 - w.x1);
}

// The caller must have sized y already; only its entries are written here. The two wipes first
// remove the question, the value box and the key prompts that place_point left.
void fill_table(const Chosen& v, const Wave& w, wave::DisplacementTable& y) {
  tk::rect_wipe({230, 150, 540, 199});
  tk::rect_wipe({50, 120, 550, 140});
  const tk::Rect band{50, 140, 550, 160};
  wavix::green_band(band, {{19, 30, "Veuillez patienter"}});
  if (v.medium == wave::Medium::Rope)
    chosen::fill_rope(y, w.a, w.lambda);
  else
    chosen::fill_spring(y, w.a, w.lambda);
  // Repaints the band without text, ready for start_rope, which prints its message straight onto
  // it.
  wavix::green_band(band, {});
}

// ---- The rope: one page, cycles of 101 frames --------------------------------

constexpr tk::Rect kRunBand{50, 140, 550, 160};

// Repainting the whole band before each line keeps the end of a longer text from showing beside a
// shorter one.
void rope_band(const Text& line) { wavix::green_band(kRunBand, {line}); }

constexpr Text kRopeHint{19, 20, "A: pour arrêter      Q: pour quitter"};
constexpr Text kRopeRelaunch{19, 20, "Appuyez sur une touche pour relancer"};

// Turns the placing screen into the animation's: the labels go, the abscissas are printed, and the
// limits of the swing are marked at both points. It must run before animate_rope, which draws only
// what moves.
void start_rope(const Wave& w) {
  tk::put_text({19, 19, "Appuyer sur une touche pour continuer"});
  tk::wait_any_key();
  rope_band(kRopeHint);
  // The blanks overwrite the "0" and "550" of scale_labels, each one column wider than its label.
  tk::put_texts({{14, 2, "  "}, {14, 68, "    "}});
  for (float x = 1; x <= 550; x += 3) sim::plot_point(x, 100, kWhite);
  sim::set_colors(kWhite);
  // These lines replace the coloured X1 and X2 that place_points printed on rows 2 and 4.
  abscissas(w);
  sim::draw_circle(w.x1, 100, 3, kGreen);
  sim::draw_circle(w.x2, 100, 3, kRed);
  for (const float x : {w.x1, w.x2}) {
    // The ticks start 2 pixels beyond the crest and the trough. With an amplitude of 15 the rope
    // swings from 85 to 115, and the ticks run from 83 up to 80 and from 117 down to 120.
    sim::draw_line(x, 98 - w.a, x, 95 - w.a, kWhite);
    sim::draw_line(x, w.a + 102, x, w.a + 105, kWhite);
  }
  // Covers 100 plus or minus 3, the rest dots and the circles of radius 3, so the first frame
  // starts on an empty strip. The ticks lie outside it even at the smallest amplitude, 8.
  tk::rect_wipe({1, 97, 560, 103});
}

// Plays the cycle over and over until the user quits; no end condition is given to run_frames.
// Every frame draws the rope in three strips with the two markers between them.
void animate_rope(const Wave& w, const wave::DisplacementTable& y) {
  constexpr float kFramePeriod = 0.06f;
  // The rope on either side of the two points, which are not among its dots.
  const wave::MediumStrip left{.first_x = 0, .last_x = w.x1 - 2, .step_x = 3};
  // With points at 200 and 400 the strips cover 0 to 198, 202 to 398 and 402 to 550. With both at
  // 300 this one has its end, 298, before its start, 302, and with x1 at 0 the left one ends at
  // -2, so move_rope must accept such ranges.
  const wave::MediumStrip middle{.first_x = w.x1 + 2, .last_x = w.x2 - 2, .step_x = 3};
  const wave::MediumStrip right{.first_x = w.x2 + 2, .last_x = 550, .step_x = 3};
  float frame = 0;  // within the cycle
  tk::run_frames({
      .period = kFramePeriod,
      .draw =
          [&] {
            // k is worked out from the frame number and not lowered step by step, so rounding
            // errors don't pile up when d isn't whole.
            const float k = chosen::kFirstK - frame * w.d;
            wavix::move_rope(left, y, k, w.d);
            wavix::move_marker(w.x1, kGreen, y, k, w.d);
            wavix::move_rope(middle, y, k, w.d);
            wavix::move_marker(w.x2, kLightRed, y, k, w.d);
            wavix::move_rope(right, y, k, w.d);
          },
      // The rope is wiped after each cycle, and the next starts from frame 0.
      .next =
          [&] {
            frame += 1;
            if (frame < chosen::kRopeFramesPerCycle) return;
            // With an amplitude of 15 this clears 84 to 116, the whole swing, and stops one pixel
            // short of the ticks at 83 and 117, which are drawn only once.
            tk::rect_wipe({1, 99 - w.a, 550, w.a + 101});
            frame = 0;
          },
      .check = tk::PauseCheck::BeforeWait,
      .pause_form = tk::PauseForm::PauseAndQuit,
      .freeze = tk::FreezeFrame{.show = [] { rope_band(kRopeRelaunch); }, .hide = [] { rope_band(kRopeHint); }},
  });
}

// ---- The spring: two pages, series of passes ---------------------------------

constexpr Text kSpringHint{19, 19, "A: pour arrêter       Q: pour quitter"};

void spring_band(const Text& line) {
  // The animation uses two pages, so a text drawn on one alone would be missing whenever the other
  // is shown.
  wave::draw_on_both_pages([&] { wavix::green_band(kRunBand, {line}); });
}

// Draws the fixed picture on both pages, waits for a key, then repeats the series of passes until
// the user leaves. Unlike the rope, the scene is handed as data to the wave engine, which runs the
// passes.
void animate_spring(const Wave& w, const wave::DisplacementTable& y) {
  abscissas(w);
  wave::draw_on_both_pages([&] {
    wavix::green_band(kRunBand, {{19, 19, "Appuyer sur une touche pour continuer"}});
    abscissas(w);
    sim::print_at(1, 5, "Fréquence N = ", w.n);
    sim::print_at(2, 5, "Célérité c = ", w.c);
    sim::print_at(3, 5, "Longueur d'onde = ", w.lambda);
    // The exact comparison of floats works because x, x1 and x2 are whole multiples of 10. If both
    // points are at 300 the first test wins and the coil is green, while the block below ends up
    // red, being drawn last.
    for (float x = 10; x <= 650; x += 10) sim::draw_line(x, 60, x, 90, x == w.x1 ? kGreen : x == w.x2 ? kRed : kWhite);
    sim::fill_box(w.x1 - 1, 92, w.x1 + 1, 105, kGreen);
    sim::fill_box(w.x2 - 1, 92, w.x2 + 1, 105, kRed);
    scale_labels();
  });
  tk::wait_any_key();
  spring_band(kSpringHint);

  wave::StopCheck stop{.form = tk::PauseForm::PauseAndQuit};
  // The message and the hint that returns after the key both go through spring_band, so the two
  // pages keep the same text during and after a pause.
  stop.pause = [](const wave::Frame&) {
    spring_band({19, 20, "Appuyez sur une touche pour relancer"});
    tk::wait_any_key();
    spring_band({19, 20, "A: pour arrêter      Q: pour quitter"});
  };
  // The scene holds only the address of y, which belongs to run_wave and outlives the passes. The
  // wipes cover 59 to 91, one pixel beyond the coils on either side, and so spare the coloured
  // blocks that start at 92.
  const wave::Scene scene{
      .passes = {.first = chosen::kFirstK, .last = chosen::kSpringLastK, .step = w.d},
      .table = &y,
      .strip = {.kind = wave::Medium::Spring,
                .first_x = 50,
                .last_x = 600,
                .step_x = 10,
                .coil_top = 60,
                .coil_bottom = 90,
                .colour = kWhite,
                .wipe_a = tk::Rect{1, 59, 639, 91},
                .wipe_b = tk::Rect{1, 59, 639, 91}},
      .before_medium =
          [](const wave::Frame& f) {
            if (f.frame_b()) sim::set_colors(kWhite);
          },
      .markers = {{.x = w.x1, .colour = kGreen}, {.x = w.x2, .colour = kRed}},
      .stop = stop,
      .paced_period = 0.04f,
  };
  // The work is done in the condition: a completed series starts again from the first counter, and
  // any other end leaves the loop.
  while (wave::run_passes(scene) == wave::RunEnd::Completed) {
  }
  // Both pages are cleared so that no part of the wave remains on either when the menu returns.
  wave::clear_page(wave::Page::A);
  wave::clear_page(wave::Page::B);
}

// ---- The run ---------------------------------------------------------------

void run_wave(const Chosen& v) {
  // The order matters: place_points needs the chosen values and switches the screen mode, and
  // fill_table then wipes what it left there and needs the amplitude and λ.
  Wave w = choose_wave(v);
  place_points(v, w);
  wave::DisplacementTable y(chosen::kLastEntry);
  fill_table(v, w, y);
  if (v.medium == wave::Medium::Rope) {
    start_rope(w);
    animate_rope(w, y);
  } else {
    animate_spring(w, y);
  }
}

void run_program(const Chosen& v) {
  // The callbacks hold v by reference, which is sound because both callers pass constants that
  // live for the whole program.
  wavix::run_menu([&v] { menu_screen(v); }, wavix::kShortLabels, [&v] { show_presentation(v); }, [&v] { run_wave(v); },
                  true);
}

}  // namespace

// Both programs run the same code and differ only in their Chosen data, so a change to the flow
// affects the two of them.
void wavix3_main() { run_program(kRope); }
void wavix6_main() { run_program(kSpring); }

}  // namespace waves
