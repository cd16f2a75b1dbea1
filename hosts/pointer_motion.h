// The hand that a program's mouse follows, in display pixels, derived from
// the places in the window where the desktop reports its pointer. A mouse
// reports them as well as a touch screen, a whiteboard, a pen tablet, a
// remote desktop or a virtual machine's pointer, so all of them move it.
//
// Free, the hand is the pointer's place on the picture, kept within it.
// Held (an object taken up), it starts where it was and moves by as much as
// the pointer moved since, scaled to the picture; the picture's edges do not
// hold it back. At a set-down the pointer is put back at the window place of
// the drawn hand, so that the two agree again.
#pragma once
#include <cstdint>

#include "hosts/sharp_scaler.h"

namespace rt {

class PointerMotion {
 public:
  struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
  };

  // Where the picture stands in the window and the display's size. Held, the
  // hand keeps its place on the picture through a change.
  void set_geometry(const PixelRect& picture, int display_width, int display_height);

  // An object taken up with the pointer at this window place; set down.
  void take_up(int x, int y);
  void set_down() { held_ = false; }
  bool held() const { return held_; }

  // The pointer reported at this window place; held, the hand moves with it.
  void moved_to(int x, int y);
  // The window's corner moved by (dx, dy) and its size became width x
  // height around the pointer, which stood still: its window place moved the
  // other way, without a report of it. Kept in the window (held, with the
  // focus), a pointer left outside is brought to the nearest window place by
  // the desktop, which is no motion of the hand either.
  void window_changed(int dx, int dy, int width, int height, bool kept_in);
  // The pointer came in from outside at this window place: its way outside
  // is no motion of the hand. The next report moves from here.
  void came_in_at(int x, int y);

  // The held hand, within +-30000.
  Point hand() const;
  // The free hand for the pointer at this window place.
  Point on_picture(int x, int y) const;
  // A window place whose free hand is display pixel (x, y), in its middle
  // as far as whole window pixels allow.
  Point window_place(int x, int y) const;

 private:
  // One axis: the picture's start and length in the window, the display's
  // length, and the held hand in display pixels times the picture's length.
  struct Axis {
    int start = 0, length = 0, display = 0;
    int64_t units = 0;
    int last = 0;  // the pointer's last window place

    void set(int new_start, int new_length, int new_display, bool held);
    int free_hand(int place) const;
    void take_up(int place);
    void moved_to(int place, bool moves);
    void now_at(int place) { last = place; }
    int hand() const;
    int window_place(int hand) const;
  };

  Axis x_, y_;
  bool held_ = false;
};

}  // namespace rt
