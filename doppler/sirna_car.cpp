// SIRNA1 key 5: a car comes down a road in perspective toward a listener and
// passes him; the user types its speed and the frequency it sounds, and hears
// the higher frequency of the approach, then the lower one as it moves away.
#include <initializer_list>

#include "doppler/doppler.h"
#include "doppler/sirna_car_model.h"
#include "toolkit/digit_box.h"
#include "toolkit/frame_loop.h"
#include "toolkit/screens.h"

namespace doppler {
namespace {

using namespace car;
using tk::Rect;

constexpr float kBlue = 1, kGreen = 2, kRed = 4, kMagenta = 5, kBrown = 6, kGrey = 7, kLightBlue = 9, kLightGreen = 10,
                kLightRed = 12, kYellow = 14, kWhite = 15;

struct Point {
  float x, y;
};

// A closed outline through the points, filled from the seed up to its colour.
void filled_polygon(std::initializer_list<Point> points, float colour, Point seed) {
  const Point* previous = std::data(points) + points.size() - 1;
  for (const Point& p : points) {
    sim::draw_line(previous->x, previous->y, p.x, p.y, colour);
    previous = &p;
  }
  sim::fill_region(seed.x, seed.y, colour, colour);
}

// An ellipse filled with its own colour, from its centre.
void filled_ellipse(float x, float y, float radius, float aspect, float colour) {
  sim::draw_circle(x, y, radius, colour, {.start = {}, .end = {}, .aspect = aspect});
  sim::fill_region(x, y, colour, colour);
}

void trees_along_the_road(float side) {
  const auto tree = [side](float y) { filled_ellipse(200 + side * 0.31f * y, y, 0.1f * y, 2, kGreen); };
  for (float y = 5; y <= 80; y += 5) tree(y);
  for (float y = 90; y <= 180; y += 20) tree(y);
  for (float y = 200; y <= 320; y += 40) tree(y);
}

void listener() {
  sim::fill_box(55, 320, 360, 350, kGrey);
  sim::fill_box(70, 340, 130, 349, kMagenta);  // shoulders
  filled_ellipse(80, 328, 4, 2, kLightRed);    // ears
  filled_ellipse(120, 328, 4, 2, kLightRed);
  sim::draw_circle(100, 330, 20, kLightRed);  // head
  sim::fill_region(100, 330, kLightRed, kLightRed);
  sim::draw_circle(92, 326, 3, kLightBlue);  // eyes
  sim::draw_circle(108, 326, 3, kLightBlue);
  sim::draw_line(100, 327, 100, 334, 0);  // nose
  sim::draw_line(96, 334, 104, 334, 0);   // mouth
  sim::draw_circle(100, 338, 4, kRed, {.start = {}, .end = {}, .aspect = 0.5f});
}

// The road from the horizon to the listener, the fields, hedge, trees and
// houses, and the border of the right-hand panel.
void draw_scene() {
  sim::clear_screen();
  sim::set_screen(9);
  sim::draw_line(400, 0, 400, 350, kYellow);
  sim::draw_line(403, 0, 403, 350, kYellow);
  sim::fill_box(55, 320, 360, 350, kGrey);
  filled_polygon({{200, 0}, {120, 319}, {80, 319}}, kBrown, {100, 315});  // the verges
  filled_polygon({{200, 0}, {280, 319}, {320, 319}}, kBrown, {300, 315});
  filled_polygon({{190, 1}, {1, 50}, {1, 1}}, kLightBlue, {5, 5});  // the sky
  filled_polygon({{215, 1}, {399, 1}, {399, 100}}, kLightBlue, {390, 5});
  filled_ellipse(350, 15, 20, 0.3f, kGrey);  // clouds
  filled_ellipse(370, 20, 15, 0.4f, kGrey);

  filled_polygon({{198, 1}, {79, 319}, {1, 319}, {1, 51}}, kLightGreen, {5, 200});  // the left field
  filled_ellipse(70, 120, 30, 1.5f, kBlue);                                         // a tree
  sim::draw_circle(90, 99, 30, kBlue, {.start = {}, .end = {}, .aspect = 0.5f});
  sim::fill_region(90, 100, kBlue, kBlue);
  sim::fill_box(100, 82, 85, 75, kWhite);  // a house
  filled_polygon({{80, 75}, {83, 71}, {102, 71}, {105, 75}}, kRed, {90, 73});
  filled_ellipse(105, 105, 10, 2, kGreen);                                                        // a bush
  for (float i = 15; i <= 180; i += 1) filled_ellipse(i, 50 - 0.25f * i, 300 / i, 0.5f, kGreen);  // the hedge

  sim::fill_box(44, 320, 1, 349, kLightGreen);
  filled_ellipse(25, 310, 60, 1.5f, kGreen);
  sim::fill_box(55, 320, 360, 350, kGrey);

  filled_polygon({{202, 1}, {215, 1}, {247, 20}, {210, 20}}, kYellow, {215, 15});  // the right side
  filled_polygon({{209, 21}, {249, 21}, {340, 70}, {228, 70}}, kLightGreen, {235, 50});
  filled_polygon({{343, 71}, {399, 100}, {235, 100}, {220, 71}}, kBrown, {260, 95});
  sim::fill_box(280, 85, 305, 95);  // a house
  filled_polygon({{275, 85}, {280, 80}, {305, 80}, {310, 85}}, kRed, {300, 83});
  filled_polygon({{399, 101}, {399, 349}, {360, 349}, {360, 319}, {320, 319}, {239, 101}}, kLightGreen, {300, 110});

  trees_along_the_road(-1);
  trees_along_the_road(1);
  listener();
}

tk::DigitBoxEntry speed_entry() {
  return {.panel = Rect{410, 1, 630, 50},
          .prompts = {{2, 55, "Vitesse de la voiture "}, {3, 55, "(entre 50 et 500 km/h)"}},
          .unit = tk::EntryLine{6, 70, "km/h"},
          .boxes = {{{485, 65, 499, 85}, 495, 70, 6, 62, 2, "012345"},
                    {{501, 65, 515, 85}, 510, 75, 6, 64, 1},
                    {{517, 65, 531, 85}, 520, 75, 6, 66, 0}},
          .ending = tk::EntryEnding::Range,
          .low = 50,
          .high = 500,
          .limit_message = {.panel = {410, 1, 630, 50}, .lines = {{2, 55, "Respectez les limites"}}}};
}

// Three digits never exceed the high limit.
tk::DigitBoxEntry frequency_entry() {
  tk::DigitBoxEntry e = speed_entry();
  e.prompts = {{2, 55, "Fréquence du son émis"}, {3, 55, "entre 80 et 999 hertz"}};
  e.unit = tk::EntryLine{6, 70, "hertz"};
  e.boxes[0].accepted = "0123456789";
  e.low = 80;
  e.high = 2000;
  e.limit_message.clearing = tk::LimitMessage::Clearing::Wipe;
  e.limit_message.wipe = {410, 1, 631, 86};
  return e;
}

// The car at row y: body, bumper, wheels and windscreen; colour 0 erases it.
void draw_car(float y, bool erase) {
  const float body = erase ? 0 : kYellow, lines = erase ? 0 : sim::kTextColour;
  sim::draw_circle(200, y, 0.125f * y, body, {.start = {}, .end = {}, .aspect = 0.3f});
  sim::draw_line(200 - 0.05f * y, y, 200 + 0.05f * y, y, lines);
  sim::draw_box(200 - 0.2f * y, 0.95f * y, 200 - 0.15f * y, 1.05f * y, lines);
  sim::draw_box(200 + 0.2f * y, 0.95f * y, 200 + 0.15f * y, 1.05f * y, lines);
  sim::draw_line(200 - 0.05f * y, 0.92f * y, 200 + 0.05f * y, 0.92f * y, lines);
  sim::draw_line(200 - 0.05f * y, 0.92f * y, 200 - 0.07f * y, 0.96f * y, lines);
  sim::draw_line(200 + 0.05f * y, 0.92f * y, 200 + 0.07f * y, 0.96f * y, lines);
}

const Rect kPanelTop{410, 1, 630, 50};

// One run: the entries, the emitted tone, the drive with the approach tone
// and the moving away with the lower one; true to run again.
bool drive() {
  sim::print_at(22, 55, "Vitesse du son 340 m/s");
  const float kmh = tk::run_digit_box_entry(speed_entry());
  const float s100 = kmh / 100;
  tk::rect_wipe({410, 1, 630, 86});
  sim::print_at(10, 55, "Vitesse de la voiture:");
  sim::print_at(11, 55, 100 * s100, " km/h = ", shown_metres_per_second(s100), " m/s");
  const float hertz = tk::run_digit_box_entry(frequency_entry());
  sim::print_at(13, 55, "Fréquence du son émis:");
  sim::print_at(14, 62, hertz, " hertz");

  tk::rect_wipe({410, 1, 630, 86});
  sim::play_tone(hertz, 50);
  const CarSound sound = car_sound(kmh, hertz);
  tk::prompt_band(kPanelTop, kGreen, {{2, 55, "Appuyez sur une touche"}, {3, 55, "pour lancer la voiture"}});
  tk::wait_any_key();
  tk::rect_wipe(kPanelTop);

  sim::print_at(16, 55, "Fréquence du son entendu");
  sim::print_at(17, 55, "avant: ", sim::floor(sound.approach), " hertz");
  sim::play_tone(tone_hertz(sound.approach), 500);
  sim::set_viewport(0, 0, 400, 319);  // the car stays on the road picture
  float u = kFirstU, y = 0;
  tk::run_frames({
      .pacing = tk::FramePacing::Counts,
      .counts = 200,
      .runs = [&] { return u <= kLastU; },
      .draw =
          [&] {
            y = car_row(u);
            draw_car(y, false);
          },
      .after_wait = [&] { draw_car(y, true); },
      .next = [&] { u += u_step(s100); },
  });

  sim::print_at(19, 55, "Fréquence du son entendu");
  sim::print_at(20, 55, "après: ", sim::floor(sound.away), " hertz");
  sim::play_tone(tone_hertz(sound.away), 0);
  sim::play_tone(tone_hertz(sound.away), away_ticks(s100));
  for (float u = kFirstU; u <= kLastU; u += u_step(s100)) sim::delay_counts(400);
  sim::play_tone(700, 0);

  tk::rect_wipe({410, 1, 639, 345});  // also ends the car's viewport
  tk::prompt_band(kPanelTop, kGreen, {{2, 55, "voulez-vous recommencer?"}, {3, 55, "        (o/n)           "}});
  return tk::wait_key_among({"o", "n"}) == "o";
}

}  // namespace

void run_passing_car() {
  draw_scene();
  while (drive()) {
  }
}

}  // namespace doppler
