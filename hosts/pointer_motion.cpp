#include "hosts/pointer_motion.h"

#include <algorithm>

namespace rt {
namespace {

constexpr int64_t kHandLimit = 30000;

int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t ceil_div(int64_t a, int64_t b) { return -floor_div(-a, b); }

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
  last = place;
  if (length <= 0 || display <= 0) {
    units = 0;
    return;
  }
  units =
      std::clamp<int64_t>(static_cast<int64_t>(place - start) * display, 0, static_cast<int64_t>(display) * length - 1);
}

void PointerMotion::Axis::moved_to(int place, bool moves) {
  if (moves && length > 0) units += static_cast<int64_t>(place - last) * display;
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
}

void PointerMotion::moved_to(int x, int y) {
  x_.moved_to(x, held_);
  y_.moved_to(y, held_);
}

void PointerMotion::window_changed(int dx, int dy, int width, int height, bool kept_in) {
  Point place{x_.last - dx, y_.last - dy};
  if (kept_in)
    place = {std::clamp(place.x, 0, std::max(width, 1) - 1), std::clamp(place.y, 0, std::max(height, 1) - 1)};
  x_.now_at(place.x);
  y_.now_at(place.y);
}

void PointerMotion::came_in_at(int x, int y) {
  x_.now_at(x);
  y_.now_at(y);
}

PointerMotion::Point PointerMotion::hand() const { return {x_.hand(), y_.hand()}; }

PointerMotion::Point PointerMotion::on_picture(int x, int y) const { return {x_.free_hand(x), y_.free_hand(y)}; }

PointerMotion::Point PointerMotion::window_place(int x, int y) const {
  return {x_.window_place(x), y_.window_place(y)};
}

}  // namespace rt
