/*
 * Builds the menu, prompt and title shared by the propagation programs as thin layers over the
 * toolkit. The caller supplies the screen, presentation and simulation as callbacks, while leaving
 * is handled here by starting the series menu.
 */
#include "waves/wavix_menu.h"

namespace waves::wavix {

void run_menu(std::function<void()> screen, const MenuLabels& labels, std::function<void()> presentation,
              std::function<void()> simulation, bool reset_viewport) {
  tk::run_title_menu(tk::standard_title_menu(std::move(screen), labels.presentation, std::move(presentation),
                                             labels.simulation, std::move(simulation), labels.leave, [reset_viewport] {
                                               if (reset_viewport) {
                                                 // The viewport is reset before clearing, so that the
                                                 // clear applies to the whole screen.
                                                 sim::reset_viewport();
                                                 sim::clear_screen();
                                               }
                                               sim::start_program("wavix");
                                             }));
}

tk::Prompt presentation_prompt() {
  return {.lines = {{20, 19, "Appuyez sur une touche pour revenir au menu"}},
          .mark = tk::Prompt::Mark::Frame,
          .rect = {128, 258, 502, 287},
          .mark_colour = kGreen};
}

// The title's row and column are fixed, so moving `outer` does not move the text with it.
void outlined_title(const tk::Rect& outer, std::string_view title) {
  tk::draw_title_band({.rect = outer, .colour = kGreen, .titles = {{2, 23, title}}});
}

}  // namespace waves::wavix
