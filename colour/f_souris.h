// The mouse layer: a driver with a reset, a show/hide counter, the pointer's
// position and buttons, and limits that confine the pointer (equal limits
// park it on a point). The pointer is drawn by the host over the picture,
// never into the pages. It moves with the hand: to the hand's place while it
// is free on the whole screen, by the hand's own motion while confined.
#pragma once
#include <cstdint>

#include "colour/graphics.h"
#include "runtime/host.h"

namespace colour {

// The state of the last poll.
struct SM {
  uint16_t x = 0, y = 0;           // pointer, in screen pixels
  int16_t bg = 0, bc = 0, bd = 0;  // 1 while the left, middle, right button is held
};

// The driver of one run of the program.
class Souris {
 public:
  SM SOURIS;

  // Resets the driver: 1 when a mouse answers, else 0. The pointer starts
  // hidden with the whole screen as its limits.
  int Test_init_souris();
  void Montre_souris();
  void Cache_souris();
  // Polls the host (its input, its display, its clock) and stores the pointer
  // and the buttons in SOURIS.
  void Pos_b_souris();
  // The driver moves the pointer into the new range when it lies outside.
  void Limit_X_souris(int Xmin, int Xmax);
  void Limit_Y_souris(int Ymin, int Ymax);

  // Equal limits on both axes: the pointer stays on (x, y).
  void park_pointer(int x, int y);
  // The whole screen as the limits again.
  void free_pointer();

 private:
  // The pointer is the driver's, not the hand's: it moves only when the hand
  // moves, and the limits move it only when it lies outside them, so that a
  // parked pointer stays put until the hand moves.
  struct Driver {
    int xmin = 0, xmax = gfx::kWidth - 1;
    int ymin = 0, ymax = gfx::kHeight - 1;
    int shown = -1;  // shown at 0; every hide takes one off
    int x = 0, y = 0;
    int hand_x = 0, hand_y = 0;  // the host's pointer when last followed
  };

  void show_pointer();
  rt::MouseState follow_host();
  void tell_host_the_limits();

  Driver driver;
};

}  // namespace colour
