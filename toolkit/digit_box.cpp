#include "toolkit/digit_box.h"

#include <algorithm>

#include "toolkit/animation.h"

namespace tk {
namespace {

constexpr float kPanelColour = 2, kLitOutline = 2, kLitFill = 10;
constexpr int kPlusMinus = 241;  // "±" in code page 437

void put_line(const EntryLine& line) { sim::print_at(line.row, line.column, line.text); }
void put_lines(const std::vector<EntryLine>& lines) {
  for (const auto& line : lines) put_line(line);
}
void fill_rect(const Rect& r, float colour) { sim::fill_box(r.x1, r.y1, r.x2, r.y2, colour); }

void open_entry(const DigitBoxEntry& e) {
  switch (e.opening) {
    case EntryOpening::Nothing: break;
    case EntryOpening::HideKeyLine: sim::hide_key_line(); break;
    case EntryOpening::ModeAgain: sim::set_screen(9); break;
    case EntryOpening::FullClear:
      sim::hide_key_line();
      sim::clear_screen();
      sim::set_screen(9);
      break;
    case EntryOpening::Wipe: rect_wipe(e.opening_wipe); break;
  }
}

// The panel with its prompts, the boxes waiting for their digits and the
// separator between them.
void draw_entry(const DigitBoxEntry& e) {
  if (e.panel) fill_rect(*e.panel, kPanelColour);
  put_lines(e.prompts);
  if (e.unit) put_line(*e.unit);
  if (e.outlined_before_blink)
    for (const auto& box : e.boxes) sim::draw_box(box.rect.x1, box.rect.y1, box.rect.x2, box.rect.y2);
  if (e.separator) put_line(*e.separator);
}

void light(const DigitBox& box, LitStyle style, bool sign_box) {
  const Rect& r = box.rect;
  if (style == LitStyle::Filled) {
    fill_rect(r, kLitOutline);
  } else {
    sim::draw_box(r.x1, r.y1, r.x2, r.y2, kLitOutline);
    sim::fill_region(box.seed_x, box.seed_y, kLitFill, kLitOutline);
  }
  if (sign_box) sim::print_at(box.row, box.column, sim::char_string(kPlusMinus));
}

// Blinks the box, one key read per blink, until a key it accepts comes; the
// box is dark (wiped) when the key is given.
char blink_until_accepted(const DigitBox& box, std::string_view accepted, LitStyle style, bool sign_box) {
  for (;;) {
    light(box, style, sign_box);
    sim::delay_counts(box.lit_counts);
    const std::string key = sim::read_key();
    rect_wipe(box.rect);
    sim::delay_counts(box.dark_counts);
    if (key.size() == 1 && accepted.find(key[0]) != std::string_view::npos) return key[0];
  }
}

int lowest_place(const DigitBoxEntry& e) {
  int lowest = 0;
  for (const auto& box : e.boxes) lowest = std::min(lowest, box.place);
  return lowest;
}

// The whole number spelled by the digits, in units of the lowest place.
float value_of(long whole, int lowest) {
  return lowest < 0 ? static_cast<float>(whole) / power_of_ten(-lowest)
                    : static_cast<float>(whole) * power_of_ten(lowest);
}

long place_factor(int place, int lowest) {
  long factor = 1;
  for (int p = lowest; p < place; ++p) factor *= 10;
  return factor;
}

// Draws the entry and types its boxes. Gives nothing when the silent test
// refused a digit: the entry is then typed again from the value 0.
std::optional<float> type_value(const DigitBoxEntry& e) {
  draw_entry(e);
  float sign = 1;
  if (e.sign_box) {
    const char key = blink_until_accepted(*e.sign_box, "+-", e.lit_style, true);
    sign = key == '-' ? -1.0f : 1.0f;
    sim::print_at(e.sign_box->row, e.sign_box->column, std::string(1, key));
  }
  const int lowest = lowest_place(e);
  long whole = 0;
  for (const auto& box : e.boxes) {
    const char digit = blink_until_accepted(box, box.accepted, e.lit_style, false);
    sim::print_at(box.row, box.column, std::string(1, digit));
    whole += (digit - '0') * place_factor(box.place, lowest);
    if (e.ending == EntryEnding::SilentTestThenHold && value_of(whole, lowest) > e.high) return std::nullopt;
    sim::draw_box(box.rect.x1, box.rect.y1, box.rect.x2, box.rect.y2, e.settled_colour);
  }
  return value_of(whole, lowest) * sign;
}

// The panel of the question and its lines; true for "o", false for "n".
bool confirmed(const DigitBoxEntry& e) {
  fill_rect(e.confirmation.panel, kPanelColour);
  put_lines(e.confirmation.lines);
  return wait_key_among({"o", "n"}) == "o";
}

bool within_limits(const DigitBoxEntry& e, float value) {
  const bool above_low = e.strict_low ? value > e.low : value >= e.low;
  return above_low && value <= e.high;
}

void show_limit_message(const LimitMessage& m) {
  switch (m.clearing) {
    case LimitMessage::Clearing::Nothing: break;
    case LimitMessage::Clearing::Screen: sim::clear_screen(); break;
    case LimitMessage::Clearing::Wipe: rect_wipe(m.wipe); break;
  }
  fill_rect(m.panel, kPanelColour);
  put_lines(m.lines);
  sim::delay_counts(m.delay_counts);
}

}  // namespace

float run_digit_box_entry(const DigitBoxEntry& e) {
  for (;;) {
    open_entry(e);
    std::optional<float> value;
    while (!value) value = type_value(e);

    const bool asks = e.ending == EntryEnding::ConfirmationThenRange || e.ending == EntryEnding::Confirmation;
    if (asks && !confirmed(e)) continue;
    const bool tests_range = e.ending == EntryEnding::ConfirmationThenRange || e.ending == EntryEnding::Range;
    if (e.ending == EntryEnding::Hold || e.ending == EntryEnding::SilentTestThenHold) sim::delay_counts(e.hold_counts);
    if (tests_range) {
      if (e.pre_test_wipe) rect_wipe(*e.pre_test_wipe);
      if (!within_limits(e, *value)) {
        show_limit_message(e.limit_message);
        continue;
      }
    }
    if (e.closing_wipe) rect_wipe(*e.closing_wipe);
    return *value;
  }
}

}  // namespace tk
