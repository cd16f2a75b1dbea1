// The hand that a program's mouse follows, in display pixels, derived from
// the places in the window where the desktop reports its pointer. A mouse
// reports them as well as a touch screen, a whiteboard, a pen tablet, a
// remote desktop or a virtual machine's pointer, so all of them move it.
//
// Free, the hand is the pointer's place on the picture, kept within it.
// Held (an object taken up), it starts where it was and moves by as much as
// the user moved the pointer since, scaled to the picture; the picture's
// edges do not hold it back, the mouse's range of +-30000 does. At a set-down
// the pointer is put back at the window place of the drawn hand, so that the
// two agree again.
//
// The pointer's places come from one of two kinds of report. A desktop that
// tells the pointer's place on the desktop with each report, and which of its
// moves a pointing device made, gives the user's motion as it is: a window
// moved, resized or switched to full screen under a still pointer changes no
// desktop place, and the desktop's own moves of the pointer (a warp, keeping
// it in a window that moved or shrank) are told apart. Otherwise the places
// are the window's own, and the host tells of the window's changes.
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

  // An object taken up with the pointer at this window place; set down. The
  // hand's motion counts from the pointer's last reported place.
  void take_up(int x, int y);
  void set_down() { held_ = false; }
  bool held() const { return held_; }

  // The user moved the pointer to this place; held, the hand moves with it.
  void moved_to(int x, int y);
  // The pointer is at this place, brought there by no motion of the user's:
  // it came in from outside (its way outside moves nothing), or the desktop
  // moved it. The next report moves from here.
  void now_at(int x, int y);

  // Desktop places. One report of the pointer: its place on the desktop and
  // in the window, the window's size then, and the desktop's clock (ms).
  struct Report {
    Point desktop, window;
    int width = 0, height = 0;
    unsigned long time = 0;
  };
  // A pointing device moved the pointer at this time.
  void device_moved(unsigned long time);
  // The pointer moved, by the user or by the desktop, which is no motion of
  // the hand: the device's time tells the former; without it, the desktop's
  // own moves show in the window (its place kept in a moved window, or
  // brought into a window that moved or shrank away from it), and any other
  // is the user's (another program that places the pointer for them).
  void moved(const Report& report);
  // The pointer came into the window, or left it: its way outside, and the
  // window's change under a still pointer, move nothing.
  void came_in(const Report& report);
  void left(const Report& report);
  // The window is switched to or from full screen with the pointer over it
  // at this window place, where the switch puts it back once the window has
  // moved (on the desktop `screen`, the nearest place on it), after whatever
  // the desktop reports meanwhile.
  void switching_at(int x, int y, const PixelRect& screen);

  // Window places. The window's corner moved by (dx, dy) and its size became
  // width x height around the pointer, which stood still: its window place
  // moved the other way, without a report of it. Kept in the window (held,
  // with the focus), a pointer left outside is brought to the nearest window
  // place by the desktop, which is no motion of the hand either.
  void window_changed(int dx, int dy, int width, int height, bool kept_in);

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
    int last = 0;  // the pointer's last place, in the window or on the desktop

    void set(int new_start, int new_length, int new_display, bool held);
    int free_hand(int place) const;
    void take_up(int place);
    void moved_to(int place, bool moves);
    void now_at(int place) { last = place; }
    int hand() const;
    int window_place(int hand) const;
  };

  bool by_device(const Report& report);
  bool by_desktop(const Report& report) const;
  bool put_back_by_switch(const Report& report) const;
  void now_at(const Report& report);

  Axis x_, y_;
  bool held_ = false;
  bool placed_ = false;  // a place reported yet
  bool device_moved_ = false;
  unsigned long device_time_ = 0;
  Point window_place_, corner_;  // of the last desktop report
  bool switching_ = false;
  Point switched_at_;
  PixelRect screen_;
};

}  // namespace rt
