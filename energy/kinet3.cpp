// KINET3: a mobile of 20 kg slides without friction on a toboggan, released
// at rest from a height the user chooses; a freeze shows its speed, altitude
// and energies, so that Em = Ec + Ep is seen to stay constant.
#include <optional>

#include "energy/energy.h"
#include "energy/kinet3_track.h"
#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace energy {
namespace {

using toboggan::Launch;
using toboggan::Outcome;
using toboggan::TrackTable;

constexpr uint16_t kDotted = 0xCCCC;
constexpr float kDiscRadius = 3;
constexpr tk::Rect kPromptBand{1, 1, 230, 50};
constexpr float kPromptColour = 2;

const tk::ScreenOpening kOpening{.text_colour = 1, .background = 7};

void dotted_line(float x1, float y1, float x2, float y2) {
  sim::draw_line(x1, y1, x2, y2, sim::kTextColour, sim::Shape::Line, kDotted);
}

void title_band() { tk::draw_title_band({.rect = {250, 5, 360, 34}, .colour = 4, .titles = {{2, 35, "TOBOGGAN"}}}); }

void title_screen() {
  tk::open_screen(kOpening);
  title_band();
}

// The track A-B-C-D with the ground, its heights and its span.
void track_scene() {
  for (const toboggan::TrackArc& arc : toboggan::kTrackArcs) {
    for (float x = arc.first; x <= arc.last; x += 1) {
      const float y = arc.row(x);
      sim::plot_point(x, y);
      sim::plot_point(x, y + 1);
    }
  }
  sim::draw_line(500, 278, 500, 300);
  sim::draw_line(500, 300, 20, 300);
  sim::draw_line(20, 300, 20, 165);
  sim::fill_box(20, 300, 640, 304, 1);
  tk::put_texts({{12, 2, "A"}, {18, 21, "B"}, {14, 38, "C"}, {19, 63, "D"}, {18, 2, "9 m"}});
  dotted_line(160, 255, 160, 300);
  tk::put_text({21, 20, "3 m"});
  dotted_line(300, 203, 300, 300);
  tk::put_text({19, 37, "6,5 m"});
  tk::put_text({21, 58, "1,5 m"});
  dotted_line(20, 315, 500, 315);
  sim::draw_line(20, 315, 23, 312);
  sim::draw_line(20, 315, 23, 318);
  sim::draw_line(500, 315, 497, 312);
  sim::draw_line(500, 315, 497, 318);
  tk::put_text({23, 31, "24 m"});
}

void presentation() {
  tk::show_presentation_page({
      .screen =
          [] {
            tk::open_screen(kOpening);
            track_scene();
            tk::symbol_disc(50, 184, kDiscRadius, sim::kTextColour, true);
            tk::put_text({13, 8, "O"});
            dotted_line(50, 184, 50, 300);
            tk::put_text({18, 7, "H"});
            title_band();
          },
      .texts = {{5, 4, "Un mobile de masse m = 20 kg peut glisser sans frottement  sur le toboggan."},
                {6, 4, "On l'abandonne sans vitesse initiale en un point O situé à une altitude H"},
                {7, 2, "par rapport au sol que l'on choisira."},
                {8, 4, "En faisant un arrêt sur image lors du mouvement, on pourra constater qu'il"},
                {9, 2, "y a conservation de l'énergie mécanique totale Em = Ec + Ep"}},
      .prompt = {.lines = {{14, 50, "Appuyez sur une touche"}, {15, 50, " pour revenir au menu "}}, .colour = 4},
  });
}

// ---- Choice of the height ------------------------------------------------

void show_height(float Hd) { sim::print_at(9, 59, "H = ", Hd, " dm"); }

// The mobile resting on the slope at O, for a height in decimetres.
void mobile_at_start(float Hd, float colour) {
  const float H = Hd / 10.0f;
  sim::draw_circle((10.0f - H) * 20.0f, (20.0f - H) * 15.0f - 4.0f, 3, colour);
  sim::draw_circle((10.0f - H) * 20.0f, (20.0f - H) * 15.0f - 12.0f, 4, colour);
}

float choose_height() {
  tk::open_screen({.text_colour = 1,
                   .background = 7,
                   .steps = {tk::OpeningStep::HideKeyLine, tk::OpeningStep::Clear, tk::OpeningStep::Mode,
                             tk::OpeningStep::Colours}});
  track_scene();
  tk::put_text({2, 9, "Choisissez l'altitude du point de départ O entre 9 m et 4,5 m"});
  const float start = 75;
  sim::fill_box(435, 95, 580, 145, 4);
  show_height(start);
  mobile_at_start(start, sim::kTextColour);
  return tk::run_param_stepper({.start = start,
                                .step = 1,
                                .low = 45,
                                .high = 90,
                                .prompts = tk::stepper_prompts(4, 1, 25),
                                .show_value = show_height,
                                .erase_figure = [](float Hd) { mobile_at_start(Hd, 0); },
                                .draw_figure = [](float Hd) { mobile_at_start(Hd, sim::kTextColour); }});
}

// ---- The run ----------------------------------------------------------------

// The wall at A gives way to the height of O, beside the values of the start.
void set_up_run(const Launch& l) {
  tk::rect_wipe({1, 1, 639, 150});
  tk::draw_panel_frame(
      {.outer = {370, 120, 620, 185}, .colour = 5, .thick = true, .inner = tk::Rect{372, 122, 618, 182}});
  tk::put_text({10, 50, "m = 20 kg"});
  tk::print_value_line({11, 50, "H= ", l.H, " m       ", 57});
  sim::print_at(12, 50, "Ep=Em=m.g.H = ", sim::nearest(196.0f * l.H), " J    ");
  tk::put_text({13, 50, "  °  °"});
  sim::draw_line(20, 300, 20, 165, 0);
  tk::put_text({18, 2, "   "});
  dotted_line(l.x0, 300, l.x0, 0.75f * l.x0 + 150.0f);
  tk::stroke_label(l.x0 - 6.0f, 0.375f * l.x0 + 225.0f, "u3;d6;u3;l3;u3;d6");
}

void run_hints() {
  tk::prompt_band(kPromptBand, kPromptColour,
                  {{2, 2, "Appuyez sur A pour arrêter"}, {3, 2, "Appuyez sur Q pour quitter"}});
}

// The mobile at rest at O until a key starts it.
void start_prompt(const Launch& l) {
  tk::prompt_band(kPromptBand, kPromptColour, {{2, 4, "Appuyez sur une touche "}, {3, 4, "     pour démarrer     "}});
  const float y = 0.75f * l.x0 + 146.0f;
  tk::symbol_disc(l.x0, y, kDiscRadius, sim::kTextColour, true);
  tk::wait_any_key();
  run_hints();
  tk::erase_symbol_disc(l.x0, y, kDiscRadius, true);
}

// The frames of one run: the disc 4 pixels above the track, 4 pixels across
// per frame, each frame lasting the time the mobile takes to cover them.
class TobogganRun {
 public:
  TobogganRun(const Launch& launch, const TrackTable& table) : launch_(launch), table_(table) {}

  // Runs the frames of the launch's case; false when the user left.
  bool run() {
    switch (launch_.outcome()) {
      case Outcome::Flies: return sweep(launch_.x0 + 4.0f, launch_.xL, 4);
      case Outcome::Summit: return sweep(launch_.x0 + 4.0f, 299, 4);
      case Outcome::Swings:
        // Forth and back between O and the turning point, until the user leaves.
        for (;;) {
          if (!sweep(launch_.x0 + 5.0f, *launch_.xt - 5.0f, 4)) return false;
          if (!sweep(*launch_.xt - 5.0f, launch_.x0 + 1.0f, -4)) return false;
        }
    }
    return true;
  }

 private:
  struct Centre {
    float x, y;
  };

  // Frames at x = from, from + step, … up to `to`, each lasting the time
  // the mobile takes over its 4 pixels.
  bool sweep(float from, float to, float step) {
    float x = from;
    const bool backward = step < 0;
    const auto end = tk::run_frames({
        .period_of = [&] { return 4.0f * table_.DT[x]; },
        .runs = [&] { return step > 0 ? x <= to : x >= to; },
        .draw =
            [&] {
              if (disc_) tk::erase_symbol_disc(disc_->x, disc_->y, kDiscRadius, true);
              disc_ = Centre{x, table_.Y[x] - 4.0f};
              tk::symbol_disc(disc_->x, disc_->y, kDiscRadius, sim::kTextColour, true);
            },
        .next = [&] { x += step; },
        .check = tk::PauseCheck::BeforeWait,
        .pause_form = tk::PauseForm::PauseAndQuit,
        .on_pause = [&] { freeze(x, backward); },
    });
    if (end != tk::FrameRunEnd::Left) return true;
    sim::clear_screen();
    return false;
  }

  // The values of the frame at x and its velocity, pointing back along the
  // track on the way back.
  void freeze(float x, bool backward) const {
    const float V = table_.V[x], Y = table_.Y[x];
    const float a = backward ? table_.A[x] + 3.14f : table_.A[x];
    const float vx = 5.0f * V * sim::cos(a), vy = 5.0f * V * sim::sin(a);
    const float Ec = 10.0f * (V * V), Ep = 3920.0f - 196.0f * Y / 15.0f;
    tk::freeze_frame({
        .show =
            [&] {
              tk::vector_arrow(x + 1.0f, Y - 4.0f, vx, vy, 4);
              tk::draw_panel_frame({.outer = {370, 3, 620, 110}, .colour = 4, .thick = true});
              // V and z are printed whole; their units cut them to four characters.
              tk::print_value_line({2, 50, "V = ", V, " m/s     ", 59});
              tk::print_value_line({3, 50, "z = ", toboggan::altitude(Y), " m    ", 59});
              sim::print_at(5, 50, "Ec = ½.m.V²= ", sim::nearest(Ec), " J  ");
              sim::print_at(6, 50, "Ep = m.g.z = ", sim::nearest(Ep), " J  ");
              sim::print_at(7, 50, "Em = Ec+Ep = ", sim::nearest(10.0f * (V * V) + 3920.0f - 196.0f * Y / 15.0f),
                            " J  ");
              tk::prompt_band(kPromptBand, kPromptColour,
                              {{2, 4, "Appuyez sur une touche"}, {3, 4, "    pour continuer    "}});
            },
        .hide =
            [&] {
              tk::rect_wipe({373, 6, 617, 107});
              run_hints();
              tk::vector_arrow(x + 1.0f, Y - 4.0f, vx, vy, 0);
            },
    });
  }

  const Launch& launch_;
  const TrackTable& table_;
  std::optional<Centre> disc_;  // drawn by the previous frame
};

void simulation() {
  const Launch launch = Launch::from_decimetres(choose_height());
  set_up_run(launch);
  TrackTable table;
  table.fill(launch);
  start_prompt(launch);
  if (!TobogganRun(launch, table).run()) return;
  tk::prompt_band(kPromptBand, kPromptColour, {{2, 2, "Appuyez sur une touche"}, {3, 2, " pour revenir au menu "}});
  tk::wait_any_key();
  sim::clear_screen();
}

}  // namespace

void kinet3_main() {
  tk::run_title_menu(tk::standard_title_menu(title_screen, "Pour la présentation du logiciel:           Appuyez sur 1",
                                             presentation, "Pour lancer le logiciel:                    Appuyez sur 2",
                                             simulation, "Pour terminer:                              Appuyez sur 3",
                                             [] { sim::start_program("kinet"); }));
}

}  // namespace energy
