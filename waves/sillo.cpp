// SILLO1 and SILLO4: the birth of a signal and of a progressive wave on a
// rope (SILLO1) or along a spring (SILLO4), and the properties of a wave
// whose frequency, celerity and amplitude the user chooses. The point M
// repeats the motion of the source S with the delay Θ = SM/c.
#include "toolkit/animation.h"
#include "toolkit/screens.h"
#include "wave_engine/wave_engine.h"
#include "waves/rope_point.h"
#include "waves/ropes.h"
#include "waves/sillo_variants.h"

namespace waves {
namespace {

using namespace sillo;
using sim::kTextColour;
using tk::Text;
using wave::Medium;
using wave::Page;

constexpr float kGreen = 2, kRed = 4, kLightRed = 12;
// The spring's properties run takes some 480 passes; its frames come
// quicker than the rope's so that it stays within half a minute.
constexpr double kSpringPropertiesFramePeriod = 0.02;

// A label in its colour, the drawing colour back after it.
void label(const Variant& v, float row, float column, std::string_view text, float colour) {
  sim::set_colors(colour);
  sim::print_at(row, column, text);
  sim::set_colors(v.drawing_colour);
}

bool is_yes(const std::string& key) { return key == "o" || key == "O"; }

// ---- The signal and the wave -------------------------------------------------

// A coil of the presentation's small spring.
void presentation_coil(float x, float colour) { sim::draw_line(x, 70, x, 100, colour); }

// Resets the viewport before clearing, because the menu's title leaves one set over the top of the
// screen and a clear would otherwise stop at its edges.
void show_presentation(const Variant& v, const GraphScene& g) {
  sim::reset_viewport();
  sim::clear_screen();
  sim::hide_key_line();
  sim::set_screen(9);
  sim::clear_screen();
  label(v, 5, 16, "S", kGreen);
  label(v, 5, 33, "M", g.presentation_m_colour);
  if (v.medium == Medium::Rope) {
    sim::draw_line(119, 70, 421, 70);
  } else {
    // The coil of M at 260 falls on this loop's grid (125 + 27 × 5), so its red must be painted
    // after the loop. The coil of S at 120 lies before the first one drawn here.
    for (float x = 125; x <= 420; x += 5) presentation_coil(x, kTextColour);
    presentation_coil(120, kGreen);
    presentation_coil(260, kRed);
  }
  tk::put_texts(g.presentation);
}

// A rope keeps the strip's default geometry and sets just its two wipes. A spring needs its own
// range and spacing; its row starts at 30, which leaves the place of S at 20 to be drawn
// separately.
wave::MediumStrip graph_scene_strip(const Variant& v, const GraphScene& g) {
  if (v.medium == Medium::Rope) return {.wipe_a = g.wipe_a, .wipe_b = g.wipe_b};
  return {.kind = Medium::Spring, .first_x = 30, .last_x = 650, .step_x = 10, .wipe_a = g.wipe_a, .wipe_b = g.wipe_b};
}

// The spring at rest on the still page, S and M in their colours.
void spring_at_rest(const wave::MediumStrip& strip) {
  // The row of coils goes first: the coil at 260 belongs to it and would lose its colour if it
  // were drawn afterwards.
  wave::draw_medium_at_rest(strip, 0);
  wave::draw_medium_point(strip, 20, 0, kGreen);
  wave::draw_medium_point(strip, 260, 0, kLightRed);
}

// The arrow ahead of the spring's front and the ticks above S and M.
void spring_extras(const GraphScene& g, const wave::Frame& f) {
  // The front stands at front_arrow - k, so a fall of 10 in k carries the arrow 10 pixels to the
  // right. Frame B of the same pass is drawn 5 pixels further on, half of such a move.
  const float front = (f.frame_b() ? g.front_arrow + 5 : g.front_arrow) - f.k;
  sim::draw_line(front, 73, front + 10, 73, 15);
  sim::plot_point(front + 9, 72, 15);
  sim::plot_point(front + 9, 74, 15);
  sim::draw_line(20, 35, 20, 20, kGreen);
  sim::draw_line(260, 35, 260, 20, kLightRed);
}

// The scene keeps a pointer to the table, and its callbacks keep references to v, g and the table.
// All three must outlive the scene, as they do in run_graph_scene, where the table is declared
// before the scene and both last until the replays end.
wave::Scene graph_scene(const Variant& v, const GraphScene& g, const wave::DisplacementTable& table) {
  wave::Scene scene{
      .passes = g.passes,
      .table = &table,
      .strip = graph_scene_strip(v, g),
      .markers = {g.markers.begin(), g.markers.end()},
      .graphs = wave::two_graph_layout(),
      .samples = {.pairs = {g.samples.begin(), g.samples.end()}, .offset = g.sample_offset, .form = g.sample_form},
  };
  scene.static_picture = [&v, &g] {
    sim::fill_box(100, 5, 450, 20, kGreen);
    if (g.strip_lines) {
      sim::draw_line(1, 57, 550, 57);
      sim::draw_line(1, 24, 550, 24);
    }
    label(v, g.label_row, 1, "S", kGreen);
    label(v, g.label_row, 32, "M", kLightRed);
  };
  // Copied out of the scene so that the callbacks below own their strip. Capturing the local scene
  // by reference would leave them dangling once it is returned.
  const wave::MediumStrip strip = scene.strip;
  if (v.medium == Medium::Spring) {
    scene.still_picture = [strip] { spring_at_rest(strip); };
    scene.before_medium = [&g](const wave::Frame& f) { spring_extras(g, f); };
  } else if (g.still_window) {
    // With a still window the still page shows the table as it stands at the first pass, reading
    // entry x + k0 at abscissa x. Otherwise the rope is drawn flat at its rest height.
    scene.still_picture = [strip, &table, k0 = g.passes.first] {
      wave::draw_medium(strip, [&](float x) { return table(x + k0); });
    };
  } else {
    scene.still_picture = [strip] { wave::draw_medium_at_rest(strip, wave::kRopePulseRest); };
  }
  // These two uprights are drawn again in each frame after the medium, so they stay on top of it;
  // the long horizontal lines belong to the static picture.
  if (g.strip_lines) {
    scene.after_medium = [](const wave::Frame&) {
      sim::draw_line(258, 25, 258, 56);
      sim::draw_line(1, 25, 1, 56);
    };
  }
  return scene;
}

// Asks on the still page, so that page has to be selected before the text is written. A key other
// than "o" or "O" counts as no.
bool ask_replay_on_still_page() {
  wave::select_page(Page::Still);
  tk::put_text({2, 15, "Voulez-vous recommencer?(o/n)         "});
  return is_yes(tk::wait_any_key());
}

void clear_animation_pages(const Variant& v) {
  if (v.replay_clears_b_first) {
    wave::clear_page(Page::B);
    wave::clear_page(Page::A);
  } else {
    wave::clear_page(Page::A);
    wave::clear_page(Page::B);
  }
}

// Fills the table once, between the waiting text and the key prompt, and reuses it for each
// replay. Before a replay pages A and B are cleared, so that nothing from the last run shows
// through. The flag picks both the table's size and the motion put into it, so the two must change
// together.
void run_graph_scene(const Variant& v, const GraphScene& g, bool signal) {
  show_presentation(v, g);
  wave::DisplacementTable table(signal ? 1600 : 3100);
  waiting_band();
  wave::fill_source_motion(table, v.medium, signal);
  continue_prompt();
  const wave::Scene scene = graph_scene(v, g, table);
  for (;;) {
    wave::run_scene(scene);
    if (!ask_replay_on_still_page()) return;
    clear_animation_pages(v);
  }
}

// ---- The properties of a progressive wave ------------------------------------

struct WaveSetting {
  // Filled in two stages: choose_wave sets the first four values, with the wavelength worked out
  // from two of them, then choose_points sets x1 and x2. The second stage prints the first four,
  // so the order cannot be swapped.
  float frequency = 0, celerity = 0, amplitude = 0, wavelength = 0, x1 = 0, x2 = 0;
};

void show_properties_page() {
  sim::reset_viewport();
  sim::clear_screen();
  sim::hide_key_line();
  sim::set_screen(9);
  tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                       .rect = {130, 20, 420, 50},
                       .colour = kGreen,
                       .titles = {{3, 21, "Etude d'une onde progressive"}}});
  tk::put_texts({
      {10, 2, "Pour choisir les paramètres demandés, utilisez les touches + et -"},
      {14, 5, "Appuyez sur + pour une augmentation "},
      {17, 5, "Appuyez sur - pour une diminution "},
      {20, 18, "puis validez avec entrée"},
  });
  tk::prompt_band({100, 300, 450, 330}, kGreen, {{23, 17, "Appuyez sur une touche pour continuer"}});
  tk::wait_any_key();
  sim::clear_screen();
}

// A value in its box: green while it is chosen, red once validated.
float choose_value(const ChosenValue& c) {
  tk::put_text({3, 25, c.heading});
  // Repaints the whole box with label and number, so it is used just at the start and after
  // validation. While the keys are in use, the stepper's own callback prints the number alone and
  // leaves the green box as it is.
  const auto show = [&c](float box_colour, float value) {
    sim::fill_box(c.box.x1, c.box.y1, c.box.x2, c.box.y2, box_colour);
    tk::put_text(c.label);
    sim::print_at(c.row, c.column, value);
  };
  show(kGreen, c.start);
  const float value = tk::run_param_stepper(
      {.start = c.start, .step = c.step, .low = c.low, .high = c.high, .show_value = [&c](float x) {
         sim::print_at(c.row, c.column, x);
       }});
  show(kRed, value);
  return value;
}

void choose_wave(const Variant& v, WaveSetting& s) {
  // The heading of each value stands on the title's band.
  sim::fill_box(130, 20, 420, 50, kGreen);
  s.frequency = choose_value(v.frequency);
  s.celerity = choose_value(v.celerity);
  // Derived rather than asked for, so it has to wait until both the frequency and the celerity
  // have been validated.
  s.wavelength = wavelength(s.celerity, s.frequency);
  sim::fill_box(275, 60, 370, 120, kRed);
  tk::put_texts({{6, 38, "Longueur"}, {7, 39, "d'onde"}});
  sim::print_at(8, 39, s.wavelength);
  s.amplitude = choose_value(v.amplitude);
  tk::rect_wipe({130, 20, 420, 50});
  const ChosenValue& a = v.amplitude;
  sim::fill_box(a.box.x1, a.box.y1, a.box.x2, a.box.y2, kRed);
  tk::put_text(a.label);
  sim::print_at(a.row, a.column, s.amplitude);
  // Leaves the validated values on view for a moment, since choose_points clears the screen as its
  // first act.
  sim::delay_counts(5000);
}

void print_setting(const WaveSetting& s) {
  sim::print_at(1, 5, "Fréquence N = ", s.frequency);
  sim::print_at(2, 5, "Célérité c = ", s.celerity);
  sim::print_at(3, 5, "Longueur d'onde = ", s.wavelength);
  sim::print_at(4, 5, "Amplitude A = ", s.amplitude);
}

wave::MediumStrip properties_rest_strip(const Variant& v) {
  if (v.medium == Medium::Rope) return {};
  return {.kind = Medium::Spring, .first_x = 0, .last_x = 650, .step_x = 10, .coil_top = 70, .coil_bottom = 90};
}

void medium_at_rest(const Variant& v) {
  // The second argument is the value of the medium at rest: for the rope a screen height, 100, on
  // which the discs of M1 and M2 are also centred; for the spring a displacement, 0.
  wave::draw_medium_at_rest(properties_rest_strip(v), v.medium == Medium::Rope ? 100 : 0);
}

// The two small arrows that point at a coil of the spring from above and
// below.
void coil_arrows(float x, float colour) {
  // The coils run from 70 to 90, so the shafts at 95 to 100 and 60 to 65 stay clear of them, and
  // of the strip from 69 to 91 wiped while the spring moves.
  sim::draw_line(x, 95, x, 100, colour);
  sim::draw_line(x, 65, x, 60, colour);
  for (const wave::Point p : {wave::Point{x - 1, 96}, {x + 1, 96}, {x - 1, 64}, {x + 1, 64}})
    sim::plot_point(p.x, p.y, colour);
}

void mark_point_at_rest(const Variant& v, float x, float colour) {
  if (v.medium == Medium::Rope)
    tk::symbol_disc(x, 100, 3, colour, false);
  else
    coil_arrows(x, colour);
}

// Shows nothing but the number while the keys are used; choose_points marks the place on the
// medium after validation. M1 and M2 share the same start and limits, and nothing here compares
// them, so x2 may equal x1 or lie to its left.
float choose_point(const Variant& v, std::string_view heading, std::string_view name) {
  tk::put_text({17, 13, heading});
  sim::fill_box(230, 150, 340, 190, kGreen);
  tk::put_text({21, 35, name});
  sim::print_at(23, 34, v.x_start);
  return tk::run_param_stepper(
      {.start = v.x_start, .step = v.x_step, .low = v.x_low, .high = v.x_high, .show_value = [](float x) {
         sim::print_at(23, 34, x);
       }});
}

void choose_points(const Variant& v, WaveSetting& s) {
  sim::clear_screen();
  sim::set_screen(8);
  print_setting(s);
  medium_at_rest(v);
  tk::put_texts({{14, 2, "0"}, {14, 68, "550"}});
  tk::prompt_band({50, 120, 550, 140}, kGreen, {});
  s.x1 = choose_point(v, "Choisissez l'abscisse d'un point M1 de la corde.", "x1");
  // print_at takes the current colour, so the colour is set before each result and the variant's
  // drawing colour is put back after it.
  sim::set_colors(kGreen);
  sim::print_at(2, 50, "X1 = ", s.x1);
  sim::set_colors(v.drawing_colour);
  mark_point_at_rest(v, s.x1, kGreen);
  s.x2 = choose_point(v, "Choisissez l'abscisse d'un point M2 de la corde.", "x2");
  sim::set_colors(kRed);
  sim::print_at(4, 50, "X2 = ", s.x2);
  sim::set_colors(v.drawing_colour);
  mark_point_at_rest(v, s.x2, kRed);
  tk::rect_wipe({230, 150, 340, 190});
  tk::rect_wipe({50, 120, 550, 140});
}

void properties_band(std::string_view text, float column) {
  tk::prompt_band({50, 140, 550, 160}, kGreen, {{19, column, text}});
}

// The setting, the medium at rest with M1 and M2 marked, as pages A and B
// show it under the moving medium.
void properties_static_picture(const Variant& v, const WaveSetting& s) {
  print_setting(s);
  medium_at_rest(v);
  sim::print_at(2, 50, "x1 = ", s.x1);
  sim::print_at(3, 50, "x2 = ", s.x2);
  // Negative when M2 was chosen to the left of M1, and zero when both are at the same place.
  sim::print_at(4, 48, "x2 - x1 = ", s.x2 - s.x1);
  if (v.medium == Medium::Rope) {
    tk::symbol_disc(s.x1, 100, 3, kGreen, false);
    tk::symbol_disc(s.x2, 100, 3, kRed, false);
    for (const float x : {s.x1, s.x2}) {
      // The ticks begin just outside the strip that properties_scene wipes for the moving rope.
      // With an amplitude of 20 they run from 78 up to 75 and from 122 down to 125, while the wipe
      // covers 79 to 121. A change to either set of offsets has to respect the other, or the
      // frames would eat the ticks.
      sim::draw_line(x, 98 - s.amplitude, x, 95 - s.amplitude);
      sim::draw_line(x, s.amplitude + 102, x, s.amplitude + 105);
    }
  } else {
    coil_arrows(s.x1, kGreen);
    coil_arrows(s.x2, kRed);
    sim::draw_line(s.x1, 70, s.x1, 90, kGreen);
    sim::draw_line(s.x2, 70, s.x2, 90, kRed);
  }
}

wave::Scene properties_scene(const Variant& v, const WaveSetting& s, const wave::DisplacementTable& table) {
  wave::Scene scene{.passes = properties_passes(v, s.celerity), .table = &table};
  if (v.medium == Medium::Rope) {
    // One pixel of margin beyond the crests at 100 - A and 100 + A, rounded to whole pixels, so
    // that the wipe removes the old rope entirely.
    const tk::Rect strip{0, sim::nearest(99 - s.amplitude), 550, sim::nearest(s.amplitude + 101)};
    scene.strip = {.wipe_a = strip, .wipe_b = strip};
    scene.markers = {{s.x1, kGreen}, {s.x2, kLightRed}};
  } else {
    scene.strip = {.kind = Medium::Spring,
                   .first_x = 0,
                   .last_x = 600,
                   .step_x = 10,
                   .coil_top = 70,
                   .coil_bottom = 90,
                   .wipe_a = tk::Rect{0, 69, 630, 91},
                   .wipe_b = tk::Rect{0, 69, 630, 91}};
    scene.markers = {{s.x1, kGreen}, {s.x2, kRed}};
    scene.frame_period = kSpringPropertiesFramePeriod;
  }
  // The messages use row 19, on the same band that properties_band paints; the band callback
  // paints that area again in green.
  scene.stop = wave::plain_stop_check({.running = {19, 17, "Appuyer sur la touche a pour arrêter"},
                                       .resume = {19, 17, "Appuyer sur une touche pour relancer"},
                                       .running_again = {19, 17, "Appuyer sur la touche a pour arrêter"},
                                       .band = [] { sim::fill_box(50, 140, 550, 160, kGreen); }});
  return scene;
}

// The order matters: the table needs the amplitude and wavelength, and the scene copies x1, x2 and
// the amplitude's strip when it is built. Changing s afterwards would alter the static picture but
// not the moving scene. A replay keeps the setting, the table and the scene, and only draws the
// pages again.
void run_properties(const Variant& v) {
  show_properties_page();
  WaveSetting s;
  choose_wave(v, s);
  choose_points(v, s);
  properties_band("Veuillez patienter", 27);
  wave::DisplacementTable table(3000);
  wave::fill_chosen_wave(table, v.medium, s.amplitude, s.wavelength);
  const wave::Scene scene = properties_scene(v, s, table);
  for (;;) {
    properties_band("Appuyer sur une touche pour continuer", 17);
    tk::wait_any_key();
    // Blanks the "0" and "550" that choose_points wrote under the medium.
    tk::put_texts({{14, 2, "  "}, {14, 68, "    "}});
    wave::draw_on_both_pages([&] { properties_static_picture(v, s); });
    wave::run_passes(scene);
    wave::select_page(Page::Still);
    // The spring runs once and goes back to the menu without a question; the band is painted over
    // so that its text does not stay behind.
    if (v.medium == Medium::Spring) {
      sim::fill_box(50, 140, 550, 160, kGreen);
      return;
    }
    properties_band("Voulez-vous recommencer?(o/n)", 17);
    if (!is_yes(tk::wait_any_key())) return;
    sim::reset_viewport();
    sim::clear_screen();
  }
}

// ---- The menu ----------------------------------------------------------------

void run_program(const Variant& v) {
  // The callbacks hold v by reference. That is enough because the menu is run before this function
  // returns.
  tk::TitleMenu menu{.screen = [&v] {
    sim::hide_key_line();
    sim::clear_screen();
    sim::set_screen(9);
    sim::set_viewport(1, 1, 600, 50, kGreen);
    tk::put_text(v.title);
  }};
  menu.choices = {
      {"1",
       {{8, 5, "Pour la naissance d'un signal:"}, {8, 55, "Appuyez sur 1"}},
       [&v] { run_graph_scene(v, v.signal, true); }},
      {"2",
       {{11, 5, "Pour la naissance d'une onde progressive:"}, {11, 55, "Appuyez sur 2"}},
       [&v] { run_graph_scene(v, v.wave, false); }},
      {"3",
       {{14, 5, "Pour les propriétés d'une onde progressive:"}, {14, 55, "Appuyez sur 3"}},
       [&v] { run_properties(v); }},
      {"4",
       {{19, 5, "Pour terminer:"}, {19, 55, "Appuyez sur 4"}},
       [] {
         sim::reset_viewport();
         sim::clear_screen();
         sim::end_program();
       },
       false},
  };
  tk::run_title_menu(menu);
}

}  // namespace

// Both programs share the code above; the variant alone decides the medium, texts, limits and
// passes.
void sillo1_main() { run_program(rope_variant()); }
void sillo4_main() { run_program(spring_variant()); }

}  // namespace waves
