#include "colour/f_souris.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "colour/graphics.h"
#include "runtime/program.h"

namespace colour {

SM SOURIS;

namespace {

// The driver's own state. The pointer is the host's pointer held inside the
// limits, so that parking and confinement hold whatever the hand does.
struct Driver {
  int xmin = 0, xmax = gfx::kWidth - 1;
  int ymin = 0, ymax = gfx::kHeight - 1;
  int shown = -1;  // shown at 0; every hide takes one off
  int x = 0, y = 0;
};

Driver driver;

void show_pointer() {
  rt::Display& d = rt::host().display();
  const bool visible = driver.shown == 0;
  if (d.pointer_shown != visible || d.pointer_x != driver.x || d.pointer_y != driver.y) {
    d.pointer_shown = visible;
    d.pointer_x = driver.x;
    d.pointer_y = driver.y;
    d.touch();
  }
}

// Takes the host's pointer into the limits.
rt::MouseState follow_host() {
  const rt::MouseState m = rt::host().mouse();
  driver.x = std::clamp(m.x, driver.xmin, driver.xmax);
  driver.y = std::clamp(m.y, driver.ymin, driver.ymax);
  show_pointer();
  return m;
}

std::pair<int, int> screen_range(int a, int b, int size) {
  if (a > b) std::swap(a, b);
  return {std::clamp(a, 0, size - 1), std::clamp(b, 0, size - 1)};
}

}  // namespace

int Test_init_souris() {
  if (!rt::host().has_mouse()) return 0;
  driver = Driver{};
  follow_host();
  SOURIS = SM{static_cast<uint16_t>(driver.x), static_cast<uint16_t>(driver.y), 0, 0, 0};
  return 1;
}

void Montre_souris() {
  if (driver.shown < 0) ++driver.shown;
  show_pointer();
}

void Cache_souris() {
  --driver.shown;
  show_pointer();
}

void Pos_b_souris() {
  rt::host().poll();
  const rt::MouseState m = follow_host();
  SOURIS.x = static_cast<uint16_t>(driver.x);
  SOURIS.y = static_cast<uint16_t>(driver.y);
  SOURIS.bg = (m.buttons & rt::kMouseLeft) ? 1 : 0;
  SOURIS.bd = (m.buttons & rt::kMouseRight) ? 1 : 0;
  SOURIS.bc = (m.buttons & rt::kMouseMiddle) ? 1 : 0;
}

void Limit_X_souris(int Xmin, int Xmax) {
  std::tie(driver.xmin, driver.xmax) = screen_range(Xmin, Xmax, gfx::kWidth);
  follow_host();
}

void Limit_Y_souris(int Ymin, int Ymax) {
  std::tie(driver.ymin, driver.ymax) = screen_range(Ymin, Ymax, gfx::kHeight);
  follow_host();
}

void park_pointer(int x, int y) {
  Limit_X_souris(x, x);
  Limit_Y_souris(y, y);
}

void free_pointer() {
  Limit_X_souris(0, gfx::kWidth - 1);
  Limit_Y_souris(0, gfx::kHeight - 1);
}

}  // namespace colour
