// SOLIX: the menu of the solid-motion series.
#include "solid/solid.h"
#include "toolkit/screens.h"

namespace solid {
namespace {

// Spaces inside the texts put each "Appuyez sur" 54 characters in, so that they line up under one
// another; a reworded label needs its padding recounted.
constexpr tk::SeriesChoice kChoices[] = {
    {"1", 12, 4, "Pour obtenir les mouvements de translation:           Appuyez sur 1", "glidex"},
    {"2", 14, 4, "Pour obtenir un mouvement de rotation:                Appuyez sur 2", "virex"},
    {"3", 16, 4, "Pour obtenir le mouvement d'un essuie-glace de bus:   Appuyez sur 3", "vuriv"},
    {"4", 19, 4, "                 Pour terminer:                       Appuyez sur 4", ""},
};

// Handed to run_series_menu as a function, which leaves the moment of drawing to the menu.
void menu_screen() {
  tk::open_screen({.text_colour = 1, .background = 7});
  tk::draw_title_band(
      {.rect = {168, 8, 472, 82},
       .titles = {{2, 36, "MOUVEMENT"}, {3, 26, "DE TRANSLATION ET DE ROTATION"}, {4, 35, "D'UN SOLIDE"}}});
}

}  // namespace

void solix_main() { tk::run_series_menu(menu_screen, kChoices); }

}  // namespace solid
