// Still screens of the simulation programs: texts, screen openings, title and
// prompt bands, rectangle wipes, menus and presentation pages.
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/sim.h"

namespace tk {

using sim::kTextColour;

struct Rect {
  float x1, y1, x2, y2;
};

// A text at (row, column). With a colour, it is printed in that colour and
// the text colour current before is set back afterwards; without, it is
// printed in the current text colour. Texts are printed whole, blanks
// included.
struct Text {
  float row, column;
  std::string_view text;
  float colour = kTextColour;
};
void put_text(const Text& text);
void put_texts(std::span<const Text> texts);
inline void put_texts(std::initializer_list<Text> texts) {
  put_texts(std::span<const Text>(texts.begin(), texts.size()));
}

// The steps that begin a screen, in the program's order; a program leaves
// out the steps it does not take.
enum class OpeningStep { Clear, HideKeyLine, Mode, Colours };
struct ScreenOpening {
  float text_colour = 1;
  std::optional<float> background;
  std::vector<OpeningStep> steps{OpeningStep::Clear, OpeningStep::HideKeyLine, OpeningStep::Mode, OpeningStep::Colours};
};
void open_screen(const ScreenOpening& opening);

// The title: inside two outlines 2 pixels apart (`rect` is the outer one),
// or printed over a band filled first (`rect` is the band).
struct TitleBand {
  enum class Form { DoubleOutline, FilledBand };
  Form form = Form::DoubleOutline;
  Rect rect{};
  float colour = kTextColour;
  std::vector<Text> titles;
};
void draw_title_band(const TitleBand& band);

// Two outlines, the inner one `gap` pixels inside `outer`.
void double_outline(const Rect& outer, float colour = kTextColour, float gap = 2);

// A filled rectangle, then the prompts printed over it (their cells stay
// colour 0 behind the letters).
void prompt_band(const Rect& band, float colour, std::initializer_list<Text> prompts);

// Clears a rectangle to colour 0, edges and printed characters included.
void rect_wipe(const Rect& r);

// Polls until a key is typed and gives it.
std::string wait_any_key();
// Polls until one of `keys` is typed (whole key texts) and gives it; other
// keys are dropped.
std::string wait_key_among(std::initializer_list<std::string_view> keys);

// A choice of a menu: its key ("1" to "9"), its label texts, whether the
// screen is cleared before the action, the action, and whether the menu is
// left when the action is done (otherwise the menu screen is built again).
struct Choice {
  std::string_view key;
  std::vector<Text> labels;
  std::function<void()> action;
  bool clears = true;
  bool leaves_menu = false;
};

// A program's own menu of numbered choices. `screen` draws the opening and
// the title band; an optional default runs for any other non-empty key.
struct TitleMenu {
  std::function<void()> screen;
  std::vector<Choice> choices;
  std::optional<Choice> default_choice;
};
// Builds the menu screen, polls, and runs the chosen action; then builds the
// screen again, until a choice that leaves the menu has run.
void run_title_menu(const TitleMenu& menu);

// The standard three-choice menu: labels at rows 10, 14 and 18, column 10,
// keys "1" to "3", each clearing the screen first. Each label is the whole
// text of its row, hint included.
TitleMenu standard_title_menu(std::function<void()> screen, std::string_view presentation_label,
                              std::function<void()> presentation, std::string_view simulation_label,
                              std::function<void()> simulation, std::string_view leave_label,
                              std::function<void()> leave);

// The four-choice form: labels at rows 10, 14, 18 and 22, column 5, each
// hint "Appuyez sur N" apart at column 55.
TitleMenu four_choice_title_menu(std::function<void()> screen, std::span<const std::string_view> labels,
                                 std::span<const std::function<void()>> actions);

// The menu program of a series: key n starts program n by name at once (no
// clearing); a choice with no program ends the menu program.
struct SeriesChoice {
  std::string_view key;
  float row, column;
  std::string_view text;
  std::string_view program;  // empty: end the program
};
[[noreturn]] void run_series_menu(const std::function<void()>& screen, std::span<const SeriesChoice> choices);

// The prompt of a page: lines in a colour, marked by a band under them, a
// frame of two outlines around them, or a line under them (drawn after the
// text, in the same colour); the text colour is set back afterwards.
struct Prompt {
  enum class Mark { None, Band, Frame, Underline };
  std::vector<Text> lines;
  float colour = kTextColour;
  Mark mark = Mark::None;
  Rect rect{};                      // band, outer frame, or the underline from (x1,y1) to (x2,y2)
  float mark_colour = kTextColour;  // the prompt's colour when not given
  float frame_gap = 2;
};
void show_prompt(const Prompt& prompt);

// A page of explanations: the opening and title band, texts, a figure drawn
// by the program, the prompt; then waits for a key (consumed) and clears the
// screen.
struct PresentationPage {
  std::function<void()> screen;
  std::vector<Text> texts;
  std::function<void()> figure;
  Prompt prompt;
  bool clear_after = true;
};
void show_presentation_page(const PresentationPage& page);

}  // namespace tk
