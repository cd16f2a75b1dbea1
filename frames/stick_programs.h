// What the two stick programs, KADRO5 and KADRO6, share: the start-up on
// the dark blue background, the presentation page between two bands drawn as
// filled viewports, the entry of the stick's angular speed (a sign box, then
// the digits, then "(o/n)"), where the two differ only in the texts and the
// digit boxes of the table they give; and the arrows of their pauses.
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "frames/point.h"
#include "toolkit/digit_box.h"
#include "toolkit/screens.h"

namespace frames::stick {

constexpr float kGreen = 2, kWhite = 15;

struct StickProgram {
  std::span<const tk::Text> page_texts;  // the title at row 2 first
  std::string_view limits_prompt;        // the panel's second line
  std::span<const tk::DigitBox> digit_boxes;
  std::optional<tk::EntryLine> separator;
};

// Clears, selects the 640 × 350 mode, white on dark blue.
void start_up();
// The page, then a key; the screen is cleared after it.
void show_presentation(const StickProgram& program);
// The angular speed in rad/s, asked until the user answers "o"; the entry's
// band is wiped afterwards.
float enter_angular_speed(const StickProgram& program);

// The boxes of the entry, on row 2: the sign's cell at column 49, the first
// digit's at column 54.
constexpr tk::DigitBox kSignBox{.rect = {380, 10, 394, 30},
                                .seed_x = 390,
                                .seed_y = 20,
                                .row = 2,
                                .column = 49,
                                .lit_counts = 1500,
                                .dark_counts = 3000};
// The first digit box, cell at column 54, for its place and the digits it
// takes.
constexpr tk::DigitBox first_digit_box(int place, std::string_view accepted) {
  return {.rect = {420, 10, 434, 30},
          .seed_x = 425,
          .seed_y = 15,
          .row = 2,
          .column = 54,
          .place = place,
          .accepted = accepted,
          .lit_counts = 1500,
          .dark_counts = 3000};
}

// A velocity in pixels, across and up, at the scale it is drawn.
struct Velocity {
  float vx, vy;
};
// Its shaft from `from` (vertical components not scaled again) and the
// VectorArrow head at the tip.
void arrow(Point from, Velocity v, float colour);

}  // namespace frames::stick
