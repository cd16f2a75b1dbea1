// The menu of the two vehicle programs, KADRO4 and TRAKO: a green band with
// the title, then four choices (the presentation, the motion alone, the
// composition of velocities, and the series menu "kadro"), each clearing
// the screen first; the menu is built again after each scene.
#pragma once
#include <functional>
#include <span>
#include <string_view>

#include "toolkit/screens.h"

namespace frames {

struct VehicleMenu {
  tk::Text title;
  std::span<const std::string_view, 4> labels;
  std::function<void()> presentation, motion_alone, composition;
};
void run_vehicle_menu(const VehicleMenu& menu);

}  // namespace frames
