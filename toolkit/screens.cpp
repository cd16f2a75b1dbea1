/*
 * Draws still screens from plain descriptions and turns typed keys into actions by polling
 * sim::read_key, where an empty string counts as no key. Fills and outlines go down before the
 * texts, so that no fill covers a letter. Nothing is stored here between calls: what the functions
 * share is the run-time's screen state, above all the text colour, which put_text and show_prompt
 * set back and open_screen leaves changed. A menu goes on only when the program's own action
 * returns.
 */
#include "toolkit/screens.h"

namespace tk {

void put_text(const Text& t) {
  // kTextColour stands for no colour given and must not reach set_colors, so the two tests skip
  // both the change and the setting back.
  const int before = sim::text_colour();
  if (t.colour != kTextColour) sim::set_colors(t.colour);
  sim::print_at(t.row, t.column, t.text);
  if (t.colour != kTextColour) sim::set_colors(static_cast<float>(before));
}

void put_texts(std::span<const Text> texts) {
  for (const auto& t : texts) put_text(t);
}

void open_screen(const ScreenOpening& opening) {
  for (OpeningStep step : opening.steps) {
    switch (step) {
      case OpeningStep::Clear: sim::clear_screen(); break;
      case OpeningStep::HideKeyLine: sim::hide_key_line(); break;
      case OpeningStep::Mode: sim::set_screen(9); break;
      case OpeningStep::Colours:
        if (opening.background)
          sim::set_colors(opening.text_colour, *opening.background);
        else
          sim::set_colors(opening.text_colour);
        break;
    }
  }
}

void double_outline(const Rect& outer, float colour, float gap) {
  sim::draw_box(outer.x1, outer.y1, outer.x2, outer.y2, colour);
  // The gap is added to the first corner and taken from the second, so (x1, y1) must be the upper
  // left: (0, 0) to (100, 20) with gap 2 gives (2, 2) to (98, 18).
  sim::draw_box(outer.x1 + gap, outer.y1 + gap, outer.x2 - gap, outer.y2 - gap, colour);
}

void draw_title_band(const TitleBand& band) {
  if (band.form == TitleBand::Form::FilledBand) {
    sim::fill_box(band.rect.x1, band.rect.y1, band.rect.x2, band.rect.y2, band.colour);
  } else {
    double_outline(band.rect, band.colour);
  }
  put_texts(band.titles);
}

void prompt_band(const Rect& band, float colour, std::initializer_list<Text> prompts) {
  sim::fill_box(band.x1, band.y1, band.x2, band.y2, colour);
  put_texts(prompts);
}

void rect_wipe(const Rect& r) {
  // The viewport confines the clear to the rectangle; without the reset, later drawing would stay
  // confined too. A viewport set by the caller is not brought back.
  sim::set_viewport(r.x1, r.y1, r.x2, r.y2);
  sim::clear_screen();
  sim::reset_viewport();
}

std::string wait_any_key() {
  for (;;) {
    std::string key = sim::read_key();
    if (!key.empty()) return key;
  }
}

std::string wait_key_among(std::initializer_list<std::string_view> keys) {
  for (;;) {
    std::string key = sim::read_key();
    for (std::string_view k : keys)
      if (key == k) return key;
  }
}

void run_title_menu(const TitleMenu& menu) {
  for (;;) {
    menu.screen();
    for (const auto& choice : menu.choices) put_texts(choice.labels);
    const Choice* chosen = nullptr;
    while (!chosen) {
      const std::string key = sim::read_key();
      if (key.empty()) continue;
      // The search goes on after a match, so of two choices with the same key the later one runs.
      for (const auto& choice : menu.choices)
        if (key == choice.key) chosen = &choice;
      if (!chosen && menu.default_choice) chosen = &*menu.default_choice;
    }
    if (chosen->clears) sim::clear_screen();
    if (chosen->action) chosen->action();
    if (chosen->leaves_menu) return;
  }
}

TitleMenu standard_title_menu(std::function<void()> screen, std::string_view presentation_label,
                              std::function<void()> presentation, std::string_view simulation_label,
                              std::function<void()> simulation, std::string_view leave_label,
                              std::function<void()> leave) {
  // No choice here sets leaves_menu, not even the third: if its action returns, run_title_menu
  // builds the screen again. The labels are views, so their text must outlive the menu.
  TitleMenu menu{std::move(screen), {}, std::nullopt};
  menu.choices.push_back({"1", {{10, 10, presentation_label}}, std::move(presentation)});
  menu.choices.push_back({"2", {{14, 10, simulation_label}}, std::move(simulation)});
  menu.choices.push_back({"3", {{18, 10, leave_label}}, std::move(leave)});
  return menu;
}

TitleMenu four_choice_title_menu(std::function<void()> screen, std::span<const std::string_view> labels,
                                 std::span<const std::function<void()>> actions) {
  static constexpr std::string_view kKeys[] = {"1", "2", "3", "4"};
  static constexpr std::string_view kHints[] = {"Appuyez sur 1", "Appuyez sur 2", "Appuyez sur 3", "Appuyez sur 4"};
  TitleMenu menu{std::move(screen), {}, std::nullopt};
  // The shortest of the keys, labels and actions sets the number of choices; i = 2 goes to row 10
  // + 4 · 2 = 18.
  for (size_t i = 0; i < 4 && i < labels.size() && i < actions.size(); ++i) {
    const float row = 10 + 4 * static_cast<float>(i);
    menu.choices.push_back({kKeys[i], {{row, 5, labels[i]}, {row, 55, kHints[i]}}, actions[i]});
  }
  return menu;
}

void run_series_menu(const std::function<void()>& screen, std::span<const SeriesChoice> choices) {
  screen();
  for (const auto& c : choices) sim::print_at(c.row, c.column, c.text);
  for (;;) {
    const std::string key = sim::read_key();
    for (const auto& c : choices) {
      if (key != c.key) continue;
      // This relies on end_program not returning, since the next line would start a program with
      // an empty name.
      if (c.program.empty()) sim::end_program(0);
      sim::start_program(c.program);
    }
  }
}

void show_prompt(const Prompt& p) {
  const int before = sim::text_colour();
  if (p.colour != kTextColour) sim::set_colors(p.colour);
  // Read after the prompt's colour is set, so a mark without its own colour takes the prompt's, or
  // else the colour current before the call.
  const float mark = p.mark_colour == kTextColour ? static_cast<float>(sim::text_colour()) : p.mark_colour;
  if (p.mark == Prompt::Mark::Band) sim::fill_box(p.rect.x1, p.rect.y1, p.rect.x2, p.rect.y2, mark);
  if (p.mark == Prompt::Mark::Frame) double_outline(p.rect, mark, p.frame_gap);
  for (const auto& line : p.lines) put_text(line);
  if (p.mark == Prompt::Mark::Underline) sim::draw_line(p.rect.x1, p.rect.y1, p.rect.x2, p.rect.y2, mark);
  sim::set_colors(static_cast<float>(before));
}

void show_presentation_page(const PresentationPage& page) {
  if (page.screen) page.screen();
  put_texts(page.texts);
  if (page.figure) page.figure();
  show_prompt(page.prompt);
  wait_any_key();
  if (page.clear_after) sim::clear_screen();
}

}  // namespace tk
