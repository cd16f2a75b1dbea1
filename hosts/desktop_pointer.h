// The desktop's own reports of its pointer, where the desktop tells them (an
// X display): with each report the pointer's place on the desktop and in the
// window, and whether a pointing device moved it there. They reach the window
// host's hand as desktop places; elsewhere the host follows the window's
// places instead.
#pragma once
#include <memory>

#include "hosts/pointer_motion.h"

struct SDL_Window;

namespace rt {

class DesktopPointer {
 public:
  // Feeds `pointer` the desktop's reports for `window` from the next events
  // taken in on; none where the desktop tells no desktop places.
  static std::unique_ptr<DesktopPointer> listen(SDL_Window* window, PointerMotion& pointer);
  ~DesktopPointer();
  DesktopPointer(const DesktopPointer&) = delete;
  DesktopPointer& operator=(const DesktopPointer&) = delete;

 private:
  struct Desktop;
  explicit DesktopPointer(std::unique_ptr<Desktop> desktop);
  std::unique_ptr<Desktop> desktop_;
};

}  // namespace rt
