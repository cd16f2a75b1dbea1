#include "colour/f_souris.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "colour/graphics.h"
#include "runtime/program.h"

namespace colour {
namespace {

// One axis after a move of the hand. Free on the whole screen, the pointer
// goes where the hand is; confined, it moves by as much as the hand did, so
// that an object taken up stays where it was until the hand moves it.
int follow_axis(int pointer, int hand, int& last_hand, int lo, int hi, int size) {
  if (hand != last_hand) {
    pointer = lo == 0 && hi == size - 1 ? hand : pointer + (hand - last_hand);
    last_hand = hand;
  }
  return std::clamp(pointer, lo, hi);
}

std::pair<int, int> screen_range(int a, int b, int size) {
  if (a > b) std::swap(a, b);
  return {std::clamp(a, 0, size - 1), std::clamp(b, 0, size - 1)};
}

}  // namespace

void Souris::show_pointer() {
  rt::Display& d = rt::host().display();
  const bool visible = driver.shown == 0;
  if (d.pointer_shown != visible || d.pointer_x != driver.x || d.pointer_y != driver.y) {
    d.pointer_shown = visible;
    d.pointer_x = driver.x;
    d.pointer_y = driver.y;
    d.touch();
  }
}

rt::MouseState Souris::follow_host() {
  const rt::MouseState m = rt::host().mouse();
  driver.x = follow_axis(driver.x, m.x, driver.hand_x, driver.xmin, driver.xmax, gfx::kWidth);
  driver.y = follow_axis(driver.y, m.y, driver.hand_y, driver.ymin, driver.ymax, gfx::kHeight);
  show_pointer();
  return m;
}

// The host keeps the hand in its window while the pointer is confined.
void Souris::tell_host_the_limits() {
  const bool whole =
      driver.xmin == 0 && driver.xmax == gfx::kWidth - 1 && driver.ymin == 0 && driver.ymax == gfx::kHeight - 1;
  rt::host().confine_mouse(!whole);
}

int Souris::Test_init_souris() {
  if (!rt::host().has_mouse()) return 0;
  const rt::MouseState m = rt::host().mouse();
  driver = Driver{};
  driver.x = driver.hand_x = std::clamp(m.x, 0, gfx::kWidth - 1);
  driver.y = driver.hand_y = std::clamp(m.y, 0, gfx::kHeight - 1);
  show_pointer();
  tell_host_the_limits();
  SOURIS = SM{static_cast<uint16_t>(driver.x), static_cast<uint16_t>(driver.y), 0, 0, 0};
  return 1;
}

void Souris::Montre_souris() {
  if (driver.shown < 0) ++driver.shown;
  show_pointer();
}

void Souris::Cache_souris() {
  --driver.shown;
  show_pointer();
}

void Souris::Pos_b_souris() {
  rt::host().poll();
  const rt::MouseState m = follow_host();
  SOURIS.x = static_cast<uint16_t>(driver.x);
  SOURIS.y = static_cast<uint16_t>(driver.y);
  SOURIS.bg = (m.buttons & rt::kMouseLeft) ? 1 : 0;
  SOURIS.bd = (m.buttons & rt::kMouseRight) ? 1 : 0;
  SOURIS.bc = (m.buttons & rt::kMouseMiddle) ? 1 : 0;
}

// A move of the hand not yet followed counts under the old limits.
void Souris::Limit_X_souris(int Xmin, int Xmax) {
  follow_host();
  std::tie(driver.xmin, driver.xmax) = screen_range(Xmin, Xmax, gfx::kWidth);
  driver.x = std::clamp(driver.x, driver.xmin, driver.xmax);
  show_pointer();
  tell_host_the_limits();
}

void Souris::Limit_Y_souris(int Ymin, int Ymax) {
  follow_host();
  std::tie(driver.ymin, driver.ymax) = screen_range(Ymin, Ymax, gfx::kHeight);
  driver.y = std::clamp(driver.y, driver.ymin, driver.ymax);
  show_pointer();
  tell_host_the_limits();
}

void Souris::park_pointer(int x, int y) {
  Limit_X_souris(x, x);
  Limit_Y_souris(y, y);
}

void Souris::free_pointer() {
  Limit_X_souris(0, gfx::kWidth - 1);
  Limit_Y_souris(0, gfx::kHeight - 1);
}

}  // namespace colour
