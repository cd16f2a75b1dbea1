/*
 * Pairs the caller's labels with its three scenes and a fixed fourth action, and hands them to the
 * toolkit's title menu.
 */
#include "frames/vehicle_menu.h"

namespace frames {

void run_vehicle_menu(const VehicleMenu& menu) {
  // Matched to the labels by position.
  const std::function<void()> actions[] = {menu.presentation, menu.motion_alone, menu.composition,
                                           [] { sim::start_program("kadro"); }};
  const tk::Text title = menu.title;
  tk::run_title_menu(tk::four_choice_title_menu(
      [title] {
        sim::reset_viewport();
        sim::clear_screen();
        sim::fill_box(150, 1, 490, 45, 2);
        tk::put_text(title);
      },
      menu.labels, actions));
}

}  // namespace frames
