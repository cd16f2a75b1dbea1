// The hand the window host hands a program's mouse, from the pointer's
// places as the desktop reports them: a mouse moving by steps, a touch screen
// or a tablet jumping to places, an object taken up and set down.
#include "hosts/pointer_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace rt {
void PrintTo(const PointerMotion::Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace rt

namespace {

using Point = rt::PointerMotion::Point;

// One report of the desktop, or an act of the host.
struct Step {
  enum Kind { By, To, TakeUp, SetDown, ComesIn, Resize, WindowChange } kind;
  int x = 0, y = 0;
  rt::PixelRect picture{};  // Resize: the new place of the picture
  // WindowChange: the window's corner moved by (x, y) and its new size;
  // whether the pointer is kept in the window.
  int width = 0, height = 0;
  bool kept_in = false;
};
using Steps = std::vector<Step>;

// Where the picture stands in the window, and the display's size.
struct Geometry {
  rt::PixelRect picture;
  int width, height;
};

// Follows the steps as the window host does and gives what it hands on:
// held, the hand; free, the pointer's place on the picture.
Point handed_on(const Geometry& g, const Steps& steps) {
  rt::PointerMotion pointer;
  pointer.set_geometry(g.picture, g.width, g.height);
  Point place;
  for (const Step& s : steps) {
    switch (s.kind) {
      case Step::By:  // a mouse's move: the desktop reports the pointer's new place
        place = {place.x + s.x, place.y + s.y};
        pointer.moved_to(place.x, place.y);
        break;
      case Step::To:  // a touch screen, tablet or remote desktop: a place
        place = {s.x, s.y};
        pointer.moved_to(place.x, place.y);
        break;
      case Step::TakeUp:
        pointer.now_at(place.x, place.y);
        pointer.take_up(place.x, place.y);
        break;
      case Step::SetDown: pointer.set_down(); break;
      case Step::ComesIn:
        // From outside the window: the host hands on SDL's record of the
        // place, then SDL reports it, unless it is the place it last reported.
        pointer.now_at(s.x, s.y);
        if (!(place == Point{s.x, s.y})) pointer.moved_to(s.x, s.y);
        place = {s.x, s.y};
        break;
      case Step::Resize: pointer.set_geometry(s.picture, g.width, g.height); break;
      case Step::WindowChange:
        // The pointer stands still on the desktop; kept in, the desktop then
        // brings it into the window and reports where.
        place = {place.x - s.x, place.y - s.y};
        pointer.window_changed(s.x, s.y, s.width, s.height, s.kept_in);
        if (s.kept_in && (place.x >= s.width || place.y >= s.height || place.x < 0 || place.y < 0)) {
          place = {std::clamp(place.x, 0, s.width - 1), std::clamp(place.y, 0, s.height - 1)};
          pointer.moved_to(place.x, place.y);
        }
        break;
    }
  }
  return pointer.held() ? pointer.hand() : pointer.on_picture(place.x, place.y);
}

Steps repeat(int times, Step step) { return Steps(static_cast<size_t>(times), step); }

// A touch or a tablet's pen drawn along: `times` places `dx` apart after (x, y).
Steps places(int x, int y, int dx, int times) {
  Steps steps;
  for (int i = 1; i <= times; ++i) steps.push_back({Step::To, x + i * dx, y});
  return steps;
}

// Steps after steps.
template <typename Step>
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(PointerMotion, TheHandFollowsPlacesAndSteps) {
  // A 960 x 720 window showing a 640 x 350 picture whole, and a letterboxed
  // 800 x 600 picture of 640 x 480 in a 960 x 600 window.
  const Geometry whole{{0, 0, 960, 720}, 640, 350}, boxed{{80, 0, 800, 600}, 640, 480};
  const Steps at_beam{{Step::To, 90, 247}, {Step::TakeUp}};
  // The window's corner moved by (-100, -50); to a full screen of 1280 x 1024
  // with its corner at the screen's, from (160, 152), and back, kept in.
  const Steps moved{{Step::WindowChange, -100, -50, {}, 960, 720, true}};
  const Steps to_full{{Step::WindowChange, -160, -152, {}, 1280, 1024, true}, {Step::Resize, 0, 0, {0, 32, 1280, 960}}};
  const Steps back{{Step::WindowChange, 160, 152, {}, 960, 720, true}, {Step::Resize, 0, 0, {0, 0, 960, 720}}};
  const struct {
    const char* what;
    Geometry geometry;
    Steps steps;
    Point hand;
  } cases[] = {
      {"free, the place on the picture", whole, {{Step::To, 90, 247}}, {60, 120}},
      {"free, held within the picture", boxed, {{Step::To, 40, 599}}, {0, 479}},
      {"taken up, where it was", whole, at_beam, {60, 120}},
      {"a mouse's 30 steps of 6 px", whole, at_beam + repeat(30, {Step::By, 6, 0}), {180, 120}},
      {"30 places 6 px apart", whole, at_beam + places(90, 247, 6, 30), {180, 120}},
      {"a touch far away, then steps back",
       whole,
       at_beam + Steps{{Step::To, 900, 700}, {Step::By, -30, -72}},
       {580, 305}},
      {"steps of less than a display pixel add up exactly", whole, at_beam + repeat(3, {Step::By, 1, 1}), {62, 121}},
      {"held, not kept within the picture",
       boxed,
       {{Step::To, 100, 300}, {Step::TakeUp}, {Step::To, 20, 300}},
       {-48, 240}},
      {"taken up beside the picture: from the free hand",
       boxed,
       {{Step::To, 40, 300}, {Step::TakeUp}, {Step::By, 10, 0}},
       {8, 240}},
      {"set down: the place on the picture again",
       whole,
       at_beam + Steps{{Step::By, 30, 0}, {Step::SetDown}, {Step::By, 3, 0}},
       {82, 120}},
      {"unfocused, out at the edge and in elsewhere: the way outside moves nothing",
       whole,
       at_beam + Steps{{Step::To, 0, 300}, {Step::ComesIn, 600, 700}, {Step::By, 30, 0}},
       {20, 145}},
      {"in again where it went out: the next step moves",
       whole,
       at_beam + Steps{{Step::To, 0, 247}, {Step::ComesIn, 0, 247}, {Step::By, 6, 0}},
       {4, 120}},
      {"the window resized while held: the hand stays, steps scale anew",
       whole,
       at_beam + Steps{{Step::Resize, 0, 0, {0, 0, 1280, 960}}, {Step::By, 12, 0}},
       {66, 120}},
      // The window moved or changed size under a pointer that stood still.
      {"the window moved, then a mouse's step", whole, at_beam + moved + Steps{{Step::By, 60, 0}}, {100, 120}},
      {"the window moved, then a touch", whole, at_beam + moved + Steps{{Step::To, 190 + 60, 297}}, {100, 120}},
      {"the window moved, then a report of the still pointer",
       whole,
       at_beam + moved + Steps{{Step::To, 190, 297}},
       {60, 120}},
      {"to full screen, then a step", whole, at_beam + to_full + Steps{{Step::By, 60, 0}}, {90, 120}},
      {"to full screen and back, then a step", whole, at_beam + to_full + back + Steps{{Step::By, 60, 0}}, {100, 120}},
      {"back from full screen with the pointer beyond the window: brought in, the hand stays",
       whole,
       at_beam + to_full + Steps{{Step::To, 1200, 960}} + back + Steps{{Step::By, -60, 0}},
       {495, 324}},
      {"no picture shown yet", {{}, 640, 350}, at_beam + repeat(5, {Step::By, 6, 6}), {0, 0}},
      // A report far outside (a window moved far off): the hand stops at the
      // mouse's range and the next step brings it back at once.
      {"held at the mouse's range, then a step back",
       whole,
       at_beam + Steps{{Step::To, 90, -2000000}, {Step::By, 60, 60}},
       {100, -29971}},
      {"held at the mouse's range on both sides",
       whole,
       at_beam + Steps{{Step::To, 3000000, 2000000}, {Step::By, -60, -60}},
       {29960, 29971}},
  };
  for (const auto& c : cases) EXPECT_EQ(handed_on(c.geometry, c.steps), c.hand) << c.what;
}

// Reports of the desktop, as an X display gives them: the pointer's place on
// the desktop and in the window, a device's raw motion at the same time.
struct DesktopStep {
  enum Kind {
    Device,     // a device moves the pointer by (x, y): raw, then reported
    DeviceOut,  // the same, out of the window
    RawOnly,    // a device reports motion that moves no pointer (scrolling)
    Warp,       // a program places the pointer at (x, y)
    Window,     // the window's corner to (x, y), its size width x height
    Switch,     // the host switches to or from full screen
    Kept,       // the switch puts the pointer back at its window place
    Confined,   // the desktop brings the pointer into the window (held, focused)
    BroughtIn,  // the same, reported as its coming in, then as its place
    Left,       // the window went from under the still pointer
    In,         // the pointer is in the window again (came in, or the window came)
    TakeUp,
    Resize,  // the picture's new place in the window
  } kind;
  int x = 0, y = 0, width = 0, height = 0;
  rt::PixelRect picture{};
};
using DesktopSteps = std::vector<DesktopStep>;

// The held hand after the steps, on a screen of 1280 x 1024, from a 960 x
// 720 window at (160, 152) showing a 640 x 350 picture whole, with the
// pointer at desktop (250, 399): window place (90, 247), display pixel
// (60, 120).
Point held_from_desktop(const DesktopSteps& steps) {
  rt::PointerMotion pointer;
  pointer.set_geometry({0, 0, 960, 720}, 640, 350);
  Point pointer_at{250, 399}, corner{160, 152}, window_place{90, 247}, switched_at;
  int width = 960, height = 720;
  unsigned long time = 1000;
  const rt::PixelRect screen{0, 0, 1280, 1024};
  const auto report = [&] {
    window_place = {pointer_at.x - corner.x, pointer_at.y - corner.y};
    return rt::PointerMotion::Report{pointer_at, window_place, width, height, ++time};
  };
  // The nearest window place, where the desktop brings a pointer held in it.
  const auto bring_in = [&] {
    pointer_at = {std::clamp(pointer_at.x, corner.x, corner.x + width - 1),
                  std::clamp(pointer_at.y, corner.y, corner.y + height - 1)};
  };
  pointer.came_in(report());
  for (const DesktopStep& s : steps) {
    switch (s.kind) {
      case DesktopStep::Device:
      case DesktopStep::DeviceOut:
        pointer.device_moved(time + 1);
        pointer_at = {pointer_at.x + s.x, pointer_at.y + s.y};
        if (s.kind == DesktopStep::Device)
          pointer.moved(report());
        else
          pointer.left(report());
        break;
      case DesktopStep::RawOnly: pointer.device_moved(++time); break;
      case DesktopStep::Warp:
        pointer_at = {s.x, s.y};
        pointer.moved(report());
        break;
      case DesktopStep::Window:
        corner = {s.x, s.y};
        width = s.width;
        height = s.height;
        break;
      case DesktopStep::Switch:
        switched_at = window_place;
        pointer.switching_at(window_place.x, window_place.y, screen);
        break;
      case DesktopStep::Kept:
        pointer_at = {std::clamp(corner.x + switched_at.x, 0, screen.width - 1),
                      std::clamp(corner.y + switched_at.y, 0, screen.height - 1)};
        pointer.moved(report());
        break;
      case DesktopStep::Confined:
        bring_in();
        pointer.moved(report());
        break;
      case DesktopStep::BroughtIn:
        bring_in();
        pointer.came_in(report());
        pointer.moved(report());
        break;
      case DesktopStep::Left: pointer.left(report()); break;
      case DesktopStep::In: pointer.came_in(report()); break;
      case DesktopStep::TakeUp: pointer.take_up(window_place.x, window_place.y); break;
      case DesktopStep::Resize: pointer.set_geometry(s.picture, 640, 350); break;
    }
  }
  return pointer.hand();
}

TEST(PointerMotion, OnlyTheUsersMotionOnTheDesktopMovesTheHand) {
  using S = DesktopStep;
  const DesktopSteps diagonal{{S::Device, 60, 60}};
  const DesktopSteps to_full{
      {S::Switch}, {S::Window, 0, 0, 1280, 1024}, {S::Resize, 0, 0, 0, 0, {0, 32, 1280, 960}}, {S::Kept}};
  const DesktopSteps back{
      {S::Switch}, {S::Window, 160, 152, 960, 720}, {S::Resize, 0, 0, 0, 0, {0, 0, 960, 720}}, {S::Kept}};
  // Back to a window that stands away from the pointer: it is brought into
  // the window while the window moves, then put back at its window place.
  const DesktopSteps back_away_from_the_pointer{{S::Switch},
                                                {S::Window, 263, 262, 960, 720},
                                                {S::Resize, 0, 0, 0, 0, {0, 0, 960, 720}},
                                                {S::Left},
                                                {S::BroughtIn},
                                                {S::Kept}};
  const DesktopSteps moved_away{{S::Window, 600, 500, 960, 720}, {S::Left}, {S::In}, {S::Confined}};
  const DesktopSteps moved_back{{S::Window, 160, 152, 960, 720}};
  const struct {
    const char* what;
    DesktopSteps steps;
    Point hand;
  } cases[] = {
      {"taken up, where it was", {{S::TakeUp}}, {60, 120}},
      {"a device's diagonal step", DesktopSteps{{S::TakeUp}} + diagonal, {100, 149}},
      {"a program that places the pointer moves it too", {{S::TakeUp}, {S::Warp, 310, 459}}, {100, 149}},
      {"to full screen, its window place kept: the hand stays", DesktopSteps{{S::TakeUp}} + to_full, {60, 120}},
      {"to full screen, then a step", DesktopSteps{{S::TakeUp}} + to_full + diagonal, {90, 141}},
      {"to full screen and back, then a step", DesktopSteps{{S::TakeUp}} + to_full + back + diagonal, {100, 149}},
      {"to full screen and back to a window away from the pointer, then a step",
       DesktopSteps{{S::TakeUp}} + to_full + back_away_from_the_pointer + diagonal,
       {100, 149}},
      {"back to a window partly beside the screen: put back at the screen's edge, then a step",
       DesktopSteps{{S::TakeUp}, {S::Window, -224, 111, 960, 720}} + to_full +
           DesktopSteps{
               {S::Switch}, {S::Window, -224, 111, 960, 720}, {S::Resize, 0, 0, 0, 0, {0, 0, 960, 720}}, {S::Kept}} +
           diagonal,
       {100, 149}},
      {"the window moved away, the pointer brought into it, and back",
       DesktopSteps{{S::TakeUp}} + moved_away + moved_back,
       {60, 120}},
      {"... then a step", DesktopSteps{{S::TakeUp}} + moved_away + moved_back + diagonal, {100, 149}},
      {"unfocused, the window moved from under the pointer and back",
       {{S::TakeUp}, {S::Window, 700, 152, 960, 720}, {S::Left}, {S::Window, 160, 152, 960, 720}, {S::In}},
       {60, 120}},
      {"the window moved far off and back, then a step",
       DesktopSteps{
           {S::TakeUp}, {S::Window, -961, -32000, 960, 720}, {S::Left}, {S::Window, 160, 152, 960, 720}, {S::In}} +
           diagonal,
       {100, 149}},
      {"the window shrank from the pointer, then grew back, then a step",
       DesktopSteps{{S::TakeUp}, {S::Window, 160, 152, 64, 868}, {S::Confined}, {S::Window, 160, 152, 960, 720}} +
           diagonal,
       {100, 149}},
      {"a device's motion that moved no pointer, then the window place kept",
       DesktopSteps{{S::TakeUp}, {S::RawOnly}, {S::Switch}, {S::Window, 260, 252, 960, 720}, {S::Kept}},
       {60, 120}},
      {"a switch that put nothing back: a program's moves count, back to that window place too",
       DesktopSteps{{S::TakeUp}, {S::Switch}, {S::Warp, 310, 459}, {S::Warp, 250, 399}},
       {60, 120}},
      {"a device's step as large as the window's move still moves",
       {{S::TakeUp}, {S::Window, 260, 252, 960, 720}, {S::Device, 100, 100}},
       {126, 168}},
      {"a device's step out of the window counts to the edge",
       {{S::TakeUp}, {S::Device, -60, 0}, {S::DeviceOut, -60, 0}, {S::In}, {S::Device, 0, 60}},
       {0, 149}},
      {"a place far off: held at the mouse's range, then a step back",
       DesktopSteps{{S::TakeUp}, {S::Warp, 250, -2000000}} + diagonal,
       {100, -29971}},
  };
  for (const auto& c : cases) EXPECT_EQ(held_from_desktop(c.steps), c.hand) << c.what;
}

// At a set-down the host puts the pointer back at the window place of the
// drawn hand: its free hand must be the drawn one, so that nothing jumps
// then, nor at the next take-up from there.
TEST(PointerMotion, PutBackWhereTheDrawnHandStands) {
  const Geometry geometries[] = {
      {{0, 0, 960, 720}, 640, 350},    // the usual window
      {{96, 0, 768, 576}, 640, 350},   // 1.2 window pixels a display pixel
      {{0, 12, 1280, 960}, 640, 480},  // two
      {{5, 3, 641, 481}, 640, 480},    // just over one
      {{0, 0, 1001, 751}, 640, 350},   // neither a whole nor a half
  };
  for (const auto& g : geometries) {
    rt::PointerMotion pointer;
    pointer.set_geometry(g.picture, g.width, g.height);
    for (int x = 0; x < g.width; ++x) {
      const int y = x * g.height / g.width;
      const Point place = pointer.window_place(x, y);
      ASSERT_EQ(pointer.on_picture(place.x, place.y), (Point{x, y}))
          << "picture " << g.picture.width << " x " << g.picture.height << ", display pixel " << x;
      pointer.take_up(place.x, place.y);
      ASSERT_EQ(pointer.hand(), (Point{x, y}));
      pointer.set_down();
    }
  }
}

}  // namespace
