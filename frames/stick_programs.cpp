/*
 * Provides the opening steps of the stick programs: set up the screen, show the presentation, then
 * ask for the angular speed. Texts, limits, digit boxes and separator come from the StickProgram,
 * while layout and common prompts are fixed here. A separate helper draws velocity arrows.
 */
#include "frames/stick_programs.h"

#include "frames/composition_diagram.h"

namespace frames::stick {
namespace {

constexpr float kBackground = 8;
constexpr tk::Rect kEntryBand{0, 0, 550, 60};
constexpr tk::Rect kEntryPanel{0, 0, 350, 60};

// A band drawn by setting a viewport filled in green and framed in colour 0;
// it stays set while the texts over it are printed.
void viewport_band(const tk::Rect& r) { sim::set_viewport(r.x1, r.y1, r.x2, r.y2, kGreen, 0); }

}  // namespace

void start_up() { tk::open_screen({.text_colour = kWhite, .background = kBackground}); }

void show_presentation(const StickProgram& program) {
  tk::show_presentation_page({
      .screen =
          [] {
            viewport_band({150, 5, 400, 30});
          },
      .texts = {program.page_texts.begin(), program.page_texts.end()},
      .figure =
          [] {
            viewport_band({100, 270, 450, 300});
          },
      .prompt = {.lines = {{21, 17, "Appuyez sur une touche pour continuer"}}},
      .clear_after = false,
  });
  // The page is shown with clear_after false and its bands set viewports, so both are undone here
  // before the entry screen.
  sim::reset_viewport();
  sim::clear_screen();
}

float enter_angular_speed(const StickProgram& program) {
  // One rectangle serves both wipes; it is wider than the panel (550 against 350 pixels) to take
  // in digit boxes to the panel's right.
  const auto& b = kEntryBand;
  tk::DigitBoxEntry entry{
      .opening = tk::EntryOpening::Wipe,
      .opening_wipe = b,
      .panel = kEntryPanel,
      .prompts = {{2, 4, "  Choisissez la vitesse angulaire "}, {3, 4, std::string(program.limits_prompt)}},
      .sign_box = kSignBox,
      .boxes = {program.digit_boxes.begin(), program.digit_boxes.end()},
      .separator = program.separator,
      .settled_colour = sim::kTextColour,
      .ending = tk::EntryEnding::Confirmation,
      .confirmation = {.panel = kEntryPanel,
                       .lines = {{2, 6, "Validez la vitesse angulaire"}, {4, 6, "          (o/n)?            "}}},
      .closing_wipe = b,
  };
  return tk::run_digit_box_entry(entry);
}

// Velocity counts vy upward but the screen counts y downward, hence the sign change: vy = 73 is
// passed as -73.
void arrow(Point from, Velocity v, float colour) { screen_arrow(from, v.vx, -v.vy, colour); }

}  // namespace frames::stick
