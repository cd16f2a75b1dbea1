// VAPRO's steam turbine: a steam circuit (boiler, turbine, condenser, feed
// pump) whose pump turns, shaft turns, feed water drips and wheel blades
// run, until any key.
#include <cstdint>

#include "thermal/vapro.h"
#include "thermal/vapro_figure.h"
#include "toolkit/frame_loop.h"
#include "toolkit/screens.h"

namespace thermal::vapro {
namespace {

constexpr FigureStep kCircuit[] = {
    // turbine casing
    outline(170, 19, 260, 121),
    outline(169, 18, 261, 122),
    // steam on either side of the wheel
    filled(171, 20, 204, 120, kLightRed),
    filled(226, 20, 259, 120, kLightBlue),
    // shaft
    filled(150, 65, 204, 75),
    filled(226, 65, 280, 75),
    // wheel faces
    line(204, 20, 204, 120),
    line(226, 20, 226, 120),
    // boiler and steam pipe
    line(20, 110, 20, 300),
    line(20, 110, 170, 110),
    line(170, 117, 32, 117),
    line(32, 117, 32, 200),
    line(32, 200, 200, 200),
    line(200, 200, 200, 300),
    line(200, 300, 20, 300),
    // boiler contents: water, then steam
    filled(21, 299, 199, 270, kRed),
    filled(21, 269, 199, 201, kLightRed),
    filled(21, 202, 31, 111, kLightRed),
    filled(21, 111, 172, 116, kLightRed),
    // condenser and exhaust pipe
    line(260, 23, 500, 23),
    line(500, 23, 500, 300),
    line(500, 300, 320, 300),
    line(320, 300, 320, 200),
    line(320, 200, 489, 200),
    line(489, 200, 489, 30),
    line(489, 30, 260, 30),
    // condenser contents: water, then steam
    filled(321, 299, 499, 270, kBlue),
    filled(321, 269, 499, 201, kLightBlue),
    filled(490, 200, 499, 29, kLightBlue),
    filled(255, 24, 499, 29, kLightBlue),
    // feed pump
    circle(260, 230, 20),
    circle(260, 230, 19, kBlue),
    flood(260, 230, kBlue),
    // pipe from the condenser to the pump
    line(275, 240, 340, 240),
    line(271, 243, 337, 243),
    line(340, 240, 340, 290),
    line(337, 243, 337, 290),
    filled(338, 290, 339, 241, kBlue),
    filled(269, 242, 339, 241, kBlue),
    // pipe from the pump into the boiler
    line(245, 220, 180, 220),
    line(243, 223, 183, 223),
    line(180, 220, 180, 240),
    line(183, 223, 183, 240),
    filled(248, 221, 181, 222, kBlue),
    filled(181, 221, 182, 240, kBlue),
    // furnace
    dashed(70, 330, 150, 330),
    flames(75, 145, 323),
};

constexpr tk::Text kLabels[] = {
    {23, 23, "foyer"}, {14, 10, "source chaude"}, {14, 46, "source froide"}, {19, 31, "pompe"}, {7, 37, "turbine"},
};

constexpr float kFramePeriod = 0.03f;
constexpr tk::Rect kWheel{205, 20, 225, 120};

// The step counter: +2 a frame, whole, so that its remainders stay exact
// however long the turbine runs.
using Step = std::int64_t;

// The pump rotor: a diameter of the pump at angle step/20.
void pump_rotor(Step n, float colour) {
  const float a = static_cast<float>(n) / 20;
  sim::draw_line(260 - 16 * sim::cos(a), 230 + 12 * sim::sin(a), 260 + 16 * sim::cos(a), 230 - 12 * sim::sin(a),
                 colour);
}

// Two dark stripes on each half of the white shaft, a quarter pixel lower
// each frame, back at the top after 40 frames: the shaft turns.
void shaft_stripes(Step n, float colour) {
  for (Step k : {n % 80, (n + 40) % 80}) {
    const float y = 65 + static_cast<float>(k) / 8;
    sim::draw_line(150, y, 204, y, colour);
    sim::draw_line(226, y, 280, y, colour);
  }
}

// The feed water falling one pixel a frame inside the boiler's steam.
void feed_drop(Step n) {
  const float y = static_cast<float>(246 + (n / 2) % 23);
  sim::draw_circle(181, y - 1, 1, kLightRed);
  sim::draw_circle(181, y, 1, kBlue);
  sim::draw_circle(181, 268, 1, kLightRed);
}

// The blades between the wheel faces on a magenta ground, their pattern
// 0.02 further each frame. They stay on screen through the frame's wait, so
// that they can be seen, and are cleared by the next frame's blades.
void clear_blades() {
  sim::set_viewport(kWheel.x1, kWheel.y1, kWheel.x2, kWheel.y2);
  sim::clear_screen();
  sim::reset_viewport();
}
void wheel_blades(Step n) {
  sim::set_viewport(kWheel.x1, kWheel.y1, kWheel.x2, kWheel.y2, kLightMagenta);
  for (float a = static_cast<float>(n % 10) / 100 - 1.6f; a <= 1.6f; a += 0.1f) {
    const float y = 70 + 65 * sim::sin(a);
    sim::draw_line(205, y, 225, y - 6, kWhite);
  }
  sim::reset_viewport();
}

}  // namespace

void run_turbine() {
  tk::open_screen({.text_colour = kWhite, .background = 9});
  draw_figure(kCircuit);
  tk::put_texts(kLabels);
  tk::prompt_band({300, 305, 620, 328}, kGreen, {{23, 41, "Appuyez sur une touche pour arrêter"}});
  Step n = 2;
  tk::run_frames({
      .period = kFramePeriod,
      .draw =
          [&] {
            pump_rotor(n - 2, kBlue);
            pump_rotor(n, kWhite);
            shaft_stripes(n, kBlack);
            feed_drop(n);
            if (n > 2) clear_blades();
            wheel_blades(n);
            pump_rotor(n, kWhite);
          },
      .after_wait = [&] { shaft_stripes(n, kWhite); },
      .next = [&] { n += 2; },
      .check = tk::PauseCheck::AfterWait,
      .pause_form = tk::PauseForm::AnyKeyLeaves,
  });
}

}  // namespace thermal::vapro
