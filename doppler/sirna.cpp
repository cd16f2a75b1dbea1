// The shells of the Doppler series: SIRNA1 and SIRNA2 open on a title and a
// list of scenarios, each of which comes back to the list (without the
// title); SIRNA3 and SIRNA4 run the wave-front view once and end.
#include "doppler/doppler.h"
#include "toolkit/screens.h"

namespace doppler {
namespace {

using tk::Text;

constexpr float kYellow = 14, kWhite = 15;

void title() {
  tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                       .rect = {100, 2, 540, 45},
                       .colour = 2,
                       .titles = {{2, 20, "ETUDE DE L'EFFET DOPPLER"}}});
}

// The first display: the opening and the title band, then the lines.
void first_screen() {
  using enum tk::OpeningStep;
  tk::open_screen({.steps = {HideKeyLine, Clear, Mode}});
  title();
}

void show_lines(std::span<const Text> lines) {
  tk::put_texts(lines);
  sim::set_colors(kWhite);
}

const Text kSirna1Lines[] = {
    {8, 18, "La source est en mouvement par rapport au milieu", kYellow},
    {9, 18, "         Le récepteur est immobile              ", kYellow},
    {11, 5, "La source se rapproche du récepteur (2 dimensions):       Appuyez sur 1", kWhite},
    {13, 5, "La source s'éloigne du récepteur (2 dimensions):          Appuyez sur 2", kWhite},
    {15, 5, "La source se rapproche du recepteur (1 dimension):        Appuyez sur 3", kWhite},
    {17, 5, "La source s'éloigne du récepteur (1 dimension):           appuyez sur 4", kWhite},
    {19, 5, "Une voiture s'approche puis s'éloigne d'un auditeur:      Appuyer sur 5", kWhite},
    {22, 18, "Pour terminer:", kYellow},
    {22, 63, "Appuyer sur 6", kWhite},
};

const Text kSirna2Lines[] = {
    {7, 18, " La source est au repos par rapport au milieu", kYellow},
    {9, 18, "       Le récepteur est en mouvement         ", kYellow},
    {12, 5, "Le récepteur s'éloigne de la source:                       Appuyez sur 1", kWhite},
    {14, 5, "Le récepteur se rapproche de la source:                    Appuyez sur 2", kWhite},
    {16, 5, "Une cible s'éloigne d'une arme automatique:                Appuyez sur 3", kWhite},
    {18, 5, "Une cible se rapproche d'une arme automatique:             Appuyez sur 4", kWhite},
    {21, 18, "Pour terminer:", kYellow},
    {21, 64, "Appuyer sur 5", kWhite},
};

// A scenario of a list: its key and what it runs; no choice clears the
// screen first (each scenario's first screen does). The last key ends the
// program at once.
tk::Choice scenario(std::string_view key, std::function<void()> run) { return {key, {}, std::move(run), false}; }
tk::Choice ending(std::string_view key) { return {key, {}, {}, false, true}; }

}  // namespace

void sirna1_main() {
  bool first = true;
  tk::run_title_menu({.screen =
                          [&first] {
                            if (first) {
                              first_screen();
                            } else {
                              sim::set_screen(9);
                              sim::clear_screen();
                            }
                            first = false;
                            show_lines(kSirna1Lines);
                          },
                      .choices = {scenario("1", [] { run_wave_fronts(FrontsRun::Sirna1Approach); }),
                                  scenario("2", [] { run_wave_fronts(FrontsRun::Sirna1Recede); }),
                                  scenario("3", [] { run_strip_scene(StripScene::SourceApproaches); }),
                                  scenario("4", [] { run_strip_scene(StripScene::SourceRecedes); }),
                                  scenario("5", run_passing_car), ending("6")},
                      .default_choice = {}});
}

// Coming back from a scene of the 640 × 200 mode, selecting the mode clears
// the screen; the weapon scenes clear it before they come back.
void sirna2_main() {
  bool first = true;
  const auto receding_receiver = [] { run_strip_scene(StripScene::ReceiverRecedes); };
  tk::run_title_menu({.screen =
                          [&first] {
                            if (first)
                              first_screen();
                            else
                              sim::set_screen(9);
                            first = false;
                            show_lines(kSirna2Lines);
                          },
                      .choices = {scenario("1", receding_receiver),
                                  scenario("2", [] { run_strip_scene(StripScene::ReceiverApproaches); }),
                                  scenario("3", [] { run_weapon(TargetMotion::MovesAway); }),
                                  scenario("4", [] { run_weapon(TargetMotion::Approaches); }), ending("5")},
                      .default_choice = scenario("", receding_receiver)});
}

void sirna3_main() { run_wave_fronts(FrontsRun::Sirna3); }
void sirna4_main() { run_wave_fronts(FrontsRun::Sirna4); }

}  // namespace doppler
