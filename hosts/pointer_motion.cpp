#include "hosts/pointer_motion.h"

#include <algorithm>

namespace rt {
namespace {

constexpr int64_t kHandLimit = 30000;

int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t ceil_div(int64_t a, int64_t b) { return -floor_div(-a, b); }

// The window's corner on the desktop when the report was made.
PointerMotion::Point corner_of(const PointerMotion::Report& r) {
  return {r.desktop.x - r.window.x, r.desktop.y - r.window.y};
}

}  // namespace

void PointerMotion::Axis::set(int new_start, int new_length, int new_display, bool held) {
  // The held hand's place on the picture stays; only its scale changes.
  if (held && new_length != length) units = length > 0 && new_length > 0 ? floor_div(units * new_length, length) : 0;
  start = new_start;
  length = new_length;
  display = new_display;
}

int PointerMotion::Axis::free_hand(int place) const {
  if (length <= 0 || display <= 0) return 0;
  return std::clamp((place - start) * display / length, 0, display - 1);
}

// The hand starts where the free hand stands, so that nothing moves at a
// take-up, even with the pointer beside the picture.
void PointerMotion::Axis::take_up(int place) {
  if (length <= 0 || display <= 0) {
    units = 0;
    return;
  }
  units =
      std::clamp<int64_t>(static_cast<int64_t>(place - start) * display, 0, static_cast<int64_t>(display) * length - 1);
}

// Held at the mouse's range, so that the next motion back moves it at once.
void PointerMotion::Axis::moved_to(int place, bool moves) {
  if (moves && length > 0)
    units = std::clamp(units + static_cast<int64_t>(place - last) * display, -kHandLimit * length,
                       (kHandLimit + 1) * length - 1);
  last = place;
}

int PointerMotion::Axis::hand() const {
  if (length <= 0) return 0;
  return static_cast<int>(std::clamp(floor_div(units, length), -kHandLimit, kHandLimit));
}

// The window pixels whose free hand is `hand` are those from
// ceil(hand * length / display) up to before ceil((hand + 1) * length /
// display); the one nearest their middle. A picture smaller than the display
// may have none: then the middle itself.
int PointerMotion::Axis::window_place(int hand) const {
  if (length <= 0 || display <= 0) return start;
  const int64_t middle = floor_div((2 * static_cast<int64_t>(hand) + 1) * length, 2 * static_cast<int64_t>(display));
  const int64_t first = ceil_div(static_cast<int64_t>(hand) * length, display);
  const int64_t last_place = ceil_div((static_cast<int64_t>(hand) + 1) * length, display) - 1;
  return start + static_cast<int>(first <= last_place ? std::clamp(middle, first, last_place) : middle);
}

void PointerMotion::set_geometry(const PixelRect& picture, int display_width, int display_height) {
  x_.set(picture.x, picture.width, display_width, held_);
  y_.set(picture.y, picture.height, display_height, held_);
}

void PointerMotion::take_up(int x, int y) {
  x_.take_up(x);
  y_.take_up(y);
  held_ = true;
  switching_ = false;
}

void PointerMotion::moved_to(int x, int y) {
  x_.moved_to(x, held_ && placed_);
  y_.moved_to(y, held_ && placed_);
  placed_ = true;
}

void PointerMotion::now_at(int x, int y) {
  x_.now_at(x);
  y_.now_at(y);
  placed_ = true;
}

void PointerMotion::device_moved(unsigned long time) {
  device_moved_ = true;
  device_time_ = time;
}

// A device's motion reaches the desktop as its raw report, then as the
// pointer's report, both of one time.
bool PointerMotion::by_device(const Report& report) {
  const bool moved = device_moved_ && device_time_ == report.time;
  device_moved_ = false;
  return moved;
}

// Without a device's motion: the window moved and the pointer kept its
// place in it (a full-screen switch keeps it so), or a pointer held in the
// window was left outside and brought to the nearest window place.
bool PointerMotion::by_desktop(const Report& report) const {
  if (!placed_) return false;
  const Point corner = corner_of(report);
  if (report.window == window_place_ && !(corner == corner_)) return true;
  const Point last{x_.last, y_.last};
  const Point kept_in{std::clamp(last.x, corner.x, corner.x + std::max(report.width, 1) - 1),
                      std::clamp(last.y, corner.y, corner.y + std::max(report.height, 1) - 1)};
  return !(kept_in == last) && report.desktop == kept_in;
}

void PointerMotion::now_at(const Report& report) {
  now_at(report.desktop.x, report.desktop.y);
  window_place_ = report.window;
  corner_ = corner_of(report);
}

void PointerMotion::moved(const Report& report) {
  const bool still = placed_ && report.desktop == Point{x_.last, y_.last};
  bool users = by_device(report);
  if (!users && !still) {
    if (put_back_by_switch(report)) {
      switching_ = false;  // put back by the switch
    } else if (!by_desktop(report)) {
      // A program placed the pointer: whatever the switch put back came before.
      users = true;
      switching_ = false;
    }
  }
  if (users) moved_to(report.desktop.x, report.desktop.y);
  now_at(report);
}

void PointerMotion::switching_at(int x, int y, const PixelRect& screen) {
  switching_ = true;
  switched_at_ = {x, y};
  screen_ = screen;
}

bool PointerMotion::put_back_by_switch(const Report& report) const {
  if (!switching_) return false;
  const Point corner = corner_of(report);
  Point place{corner.x + switched_at_.x, corner.y + switched_at_.y};
  if (!screen_.empty())
    place = {std::clamp(place.x, screen_.x, screen_.x + screen_.width - 1),
             std::clamp(place.y, screen_.y, screen_.y + screen_.height - 1)};
  return report.desktop == place;
}

void PointerMotion::came_in(const Report& report) {
  by_device(report);
  now_at(report);
}

// A device's motion counts up to the window's edge, where the pointer left.
void PointerMotion::left(const Report& report) {
  if (by_device(report)) {
    const Point corner = corner_of(report);
    moved_to(corner.x + std::clamp(report.window.x, 0, std::max(report.width, 1) - 1),
             corner.y + std::clamp(report.window.y, 0, std::max(report.height, 1) - 1));
  }
  now_at(report);
}

void PointerMotion::window_changed(int dx, int dy, int width, int height, bool kept_in) {
  Point place{x_.last - dx, y_.last - dy};
  if (kept_in)
    place = {std::clamp(place.x, 0, std::max(width, 1) - 1), std::clamp(place.y, 0, std::max(height, 1) - 1)};
  now_at(place.x, place.y);
}

PointerMotion::Point PointerMotion::hand() const { return {x_.hand(), y_.hand()}; }

PointerMotion::Point PointerMotion::on_picture(int x, int y) const { return {x_.free_hand(x), y_.free_hand(y)}; }

PointerMotion::Point PointerMotion::window_place(int x, int y) const {
  return {x_.window_place(x), y_.window_place(y)};
}

}  // namespace rt
