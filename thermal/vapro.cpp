// VAPRO: the thermal machines. A title page with the song of the piston and
// its tune, then a menu of the five machines; after a machine only the menu
// lines come back, in the colours the machine left.
#include "thermal/vapro.h"

#include "thermal/thermal.h"
#include "thermal/vapro_figure.h"
#include "toolkit/screens.h"

namespace thermal {
namespace {

using namespace vapro;

constexpr tk::Text kSong[] = {
    {6, 2, "C'est le piston, piston, piston"}, {7, 2, "Qui fait marcher la machine"},
    {8, 2, "C'est le piston, piston, piston"}, {9, 2, "Qui fait marcher les wagons"},
    {9, 40, "( Chanson populaire )"},
};

constexpr std::string_view kTunes[] = {"o2 c4e8c4e8c4e8c4c8d4d8d8c8d8e4c4p4", "o2 c4e8c4e8c4e8c4c8d4d8d8e8d8c4"};

void title_page() {
  tk::open_screen({.text_colour = kWhite, .background = 9});
  tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                       .rect = {200, 5, 440, 60},
                       .colour = kGreen,
                       .titles = {{2, 32, "MACHINES THERMIQUES"}}});
  tk::put_texts(kSong);
  for (std::string_view tune : kTunes) sim::play_music(tune);
}

tk::Choice machine(std::string_view key, float row, std::string_view label, std::function<void()> action) {
  return {.key = key, .labels = {{row, 5, label}}, .action = std::move(action), .clears = false};
}

}  // namespace

void vapro_main() {
  bool first = true;
  tk::run_title_menu({
      // The title page once; afterwards the menu lines alone on a cleared
      // screen.
      .screen =
          [&first] {
            if (first) title_page();
            if (!first) sim::clear_screen();
            first = false;
          },
      .choices =
          {
              machine("1", 13, "Pour obtenir la machine à vapeur à pleine admission:  appuyez sur 1",
                      [] { run_steam_engine(SteamAdmission::Full); }),
              machine("2", 14, "Pour obtenir la machine à vapeur avec détente:        appuyez sur 2",
                      [] { run_steam_engine(SteamAdmission::WithExpansion); }),
              machine("3", 15, "Pour obtenir la turbine à vapeur:                     appuyez sur 3", run_turbine),
              machine("4", 16, "Pour obtenir le moteur à 4 temps:                     appuyez sur 4",
                      [] { run_four_stroke_engine(FourStroke::Petrol); }),
              machine("5", 17, "Pour obtenir le moteur diesel:                        appuyez sur 5",
                      [] { run_four_stroke_engine(FourStroke::Diesel); }),
              machine("6", 20, "Pour terminer:                                        appuyez sur 6",
                      [] { sim::end_program(); }),
          },
      .default_choice = {},
  });
}

}  // namespace thermal
