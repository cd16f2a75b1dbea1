// toolkit/digit_box.h: DigitBoxEntry, the number entry by blinking digit
// boxes (tk::DigitBoxEntry, run by tk::run_digit_box_entry).
//
// A green panel says what to enter; a row of one to four boxes, one per
// digit, blinks box after box until the user types a digit that the box
// accepts (one key is taken per blink, typed-ahead keys included). There is
// no correction and no Enter: the last box ends the typing. The entry then
// asks for a confirmation ("o"/"n", lower case), tests the value against its
// limits (a message, then a fresh entry), or holds the finished boxes on
// screen for a moment, as its ending says. It works in the 640 × 350 mode and
// sets no text colour of its own: outlines, digits and texts are in the
// caller's current text colour unless a colour is given here.
//
// The value is the whole number spelled by the digits divided by the power of
// ten of its last place (0,90 is 90 / 100), so that it is the float nearest to
// the decimal typed and an entry that spells a limit compares equal to it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/screens.h"

namespace tk {

// A text of the entry at (row, column); a caller may build it with a number
// in the run-time's form (sim::PrintItem(x).text()).
struct EntryLine {
  float row, column;
  std::string text;
};

// One box: its rectangle (15 × 21 pixels; 21 × 21 for a filled lit style),
// the point its lit fill starts from, the cell its character is printed in,
// the characters it accepts, the place of its digit as a power of ten (2 for
// hundreds … −4 for ten-thousandths), and the counts of its lit and dark
// phases.
struct DigitBox {
  Rect rect;
  float seed_x, seed_y;
  float row, column;
  int place = 0;
  std::string_view accepted = "0123456789";
  float lit_counts = 500, dark_counts = 500;
};

// What is done before the panel.
enum class EntryOpening {
  Nothing,
  HideKeyLine,
  ModeAgain,  // the 640 × 350 mode selected again: the screen keeps its content
  FullClear,  // hide the key-label line, clear the screen, the 640 × 350 mode
  Wipe,       // a RectWipe of `opening_wipe`
};

// How a box looks while lit: outlined in colour 2 and filled with colour 10
// up to that outline, or one rectangle filled in colour 2.
enum class LitStyle { OutlineAndFill, Filled };

// What follows the last box.
enum class EntryEnding {
  ConfirmationThenRange,  // "o" goes to the range test, "n" to a fresh entry
  Confirmation,           // "o" takes the value (after the closing wipe)
  Range,                  // the range test right after the last box
  SilentTestThenHold,     // a digit that puts the value above `high` is refused at once
  Hold,                   // the finished boxes held on screen, then the closing wipe
};

// The panel of the confirmation: filled in colour 2, then the validation
// line and the "(o/n)" line.
struct EntryConfirmation {
  Rect panel{};
  std::vector<EntryLine> lines;
};

// What a value outside the limits shows, for `delay_counts`, before a fresh
// entry: what is cleared first (nothing, the whole screen or `wipe`), the
// panel filled in colour 2 and the message lines.
struct LimitMessage {
  enum class Clearing { Nothing, Screen, Wipe };
  Clearing clearing = Clearing::Nothing;
  Rect wipe{};
  Rect panel{};
  std::vector<EntryLine> lines;
  float delay_counts = 10000;
};

struct DigitBoxEntry {
  EntryOpening opening = EntryOpening::Nothing;
  Rect opening_wipe{};
  std::optional<Rect> panel;  // filled in colour 2; none where the caller drew its own
  std::vector<EntryLine> prompts;
  std::optional<EntryLine> unit;
  std::optional<DigitBox> sign_box;  // accepts "+" or "-"; "±" while it blinks
  std::vector<DigitBox> boxes;
  std::optional<EntryLine> separator;  // "," or "0, "
  // Whether the digit boxes are outlined before the first blink.
  bool outlined_before_blink = true;
  LitStyle lit_style = LitStyle::OutlineAndFill;
  float settled_colour = kTextColour;  // the outline around a box once its digit stands
  EntryEnding ending = EntryEnding::Range;
  EntryConfirmation confirmation;
  // Limits of the range test (both included, or above `low` when
  // `strict_low`); the silent test uses `high` alone.
  float low = 0, high = 0;
  bool strict_low = false;
  std::optional<Rect> pre_test_wipe;
  LimitMessage limit_message;
  float hold_counts = 0;
  std::optional<Rect> closing_wipe;
};

// Runs the entry until a value is accepted and gives it; there is no other
// way out. What the ending leaves on screen stays there for the caller.
float run_digit_box_entry(const DigitBoxEntry& entry);

}  // namespace tk
