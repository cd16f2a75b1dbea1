// KINET: the menu of the energy-conservation series.
#include "energy/energy.h"
#include "toolkit/screens.h"

namespace energy {
namespace {

// Each row pairs a key with the place of its text, the text itself and the program it starts. The
// digit is written twice, as the key and at the end of the text, so the two must change together.
constexpr tk::SeriesChoice kChoices[] = {
    {"1", 11, 9, "Pour la chute libre:              Appuyez sur 1", "kinet1"},
    {"2", 13, 9, "Pour le pendule:                  Appuyez sur 2", "kinet2"},
    {"3", 15, 9, "Pour le toboggan:                 Appuyez sur 3", "kinet3"},
    {"4", 17, 9, "Pour les deux aimants:            Appuyez sur 4", "kinet4"},
    {"5", 19, 9, "Pour le satellite:                Appuyez sur 5", "kinet5"},
    {"6", 22, 9, "Pour terminer:                    Appuyez sur 6", ""},
};

void menu_screen() {
  tk::open_screen({.text_colour = 1, .background = 10});
  tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                       .rect = {150, 20, 470, 80},
                       .colour = 4,
                       .titles = {{3, 27, "CONSERVATION DE L'ENERGIE"}}});
}

}  // namespace

// KINET1 comes back here when its own menu ends, by starting "kinet".
void kinet_main() { tk::run_series_menu(menu_screen, kChoices); }

}  // namespace energy
