// DigitBoxEntry over every use the collection makes of it, driven as a small
// program on the headless host.
#include "toolkit/digit_box.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/test_support.h"

using testing_support::has_text;
using testing_support::run_body;

namespace {

using tk::DigitBox;
using tk::DigitBoxEntry;
using tk::EntryEnding;
using tk::EntryOpening;
using tk::LimitMessage;

// A 15 × 21 box at (x, y) with its digit cell.
DigitBox box(float x, float y, float seed_x, float seed_y, float row, float column, int place,
             std::string_view accepted = "0123456789") {
  return {{x, y, x + 14, y + 20}, seed_x, seed_y, row, column, place, accepted};
}

LimitMessage message(LimitMessage::Clearing clearing, std::string text, float delay = 10000) {
  return {clearing, {0, 0, 639, 55}, {0, 0, 400, 40}, {{2, 4, std::move(text)}}, delay};
}

// The three boxes "units, tenths, hundredths" with a comma, as the Doppler
// entries place them.
std::vector<DigitBox> units_and_hundredths() {
  return {box(468, 10, 470, 15, 2, 60, 0), box(500, 10, 505, 15, 2, 64, -1), box(516, 10, 525, 15, 2, 66, -2)};
}

// The uses, with the arguments that set each apart (the programs give their
// own texts and places).
std::map<std::string, DigitBoxEntry> uses() {
  using enum LimitMessage::Clearing;
  std::map<std::string, DigitBoxEntry> u;
  u["source speed"] = {.opening = EntryOpening::FullClear,
                       .panel = tk::Rect{0, 0, 420, 60},
                       .prompts = {{2, 2, "  Affichez la valeur de la vitesse de la source  "}},
                       .boxes = units_and_hundredths(),
                       .separator = tk::EntryLine{3, 62, ","},
                       .ending = EntryEnding::ConfirmationThenRange,
                       .confirmation = {{0, 0, 420, 60}, {{2, 5, "Validez la valeur de la vitesse de la source"}}},
                       .low = 0,
                       .high = 1.5f,
                       .limit_message = message(Screen, "Respectez les limites imposées pour la vitesse")};
  u["car speed"] = {.panel = tk::Rect{410, 1, 630, 50},
                    .unit = tk::EntryLine{6, 70, "km/h"},
                    .boxes = {box(485, 65, 495, 70, 6, 62, 2, "012345"), box(501, 65, 510, 75, 6, 64, 1),
                              box(517, 65, 520, 75, 6, 66, 0)},
                    .ending = EntryEnding::Range,
                    .low = 50,
                    .high = 500,
                    .limit_message = message(Nothing, "Respectez les limites")};
  u["frequency"] = u["car speed"];
  u["frequency"].boxes[0].accepted = "0123456789";
  u["frequency"].low = 80;
  u["frequency"].high = 2000;
  u["receiver speed, key 1"] = {.panel = tk::Rect{50, 240, 450, 290},
                                .boxes = {box(516, 250, 525, 255, 19, 66, -1)},
                                .ending = EntryEnding::SilentTestThenHold,
                                .high = 0.5f,
                                .hold_counts = 10000,
                                .closing_wipe = tk::Rect{1, 230, 630, 300}};
  u["receiver speed, key 2"] = u["receiver speed, key 1"];
  u["receiver speed, key 2"].ending = EntryEnding::Hold;
  u["period"] = {.opening = EntryOpening::HideKeyLine,
                 .panel = tk::Rect{0, 0, 350, 50},
                 .boxes = units_and_hundredths(),
                 .separator = tk::EntryLine{3, 62, ","},
                 .ending = EntryEnding::Range,
                 .low = 0.5f,
                 .high = 5,
                 .pre_test_wipe = tk::Rect{0, 0, 639, 55},
                 .limit_message = message(Nothing, "Respectez les limites imposées ")};
  u["projectile speed"] = {.panel = tk::Rect{0, 0, 350, 50},
                           .boxes = {box(500, 10, 505, 15, 2, 64, 1), box(516, 10, 525, 15, 2, 66, 0)},
                           .ending = EntryEnding::Range,
                           .low = 25,
                           .high = 80,
                           .pre_test_wipe = tk::Rect{0, 0, 639, 55},
                           .limit_message = message(Wipe, "pour la vitesse des projectiles")};
  u["target speed"] = u["projectile speed"];  // key 3 after a projectile speed of 25
  u["target speed"].low = 20;
  u["target speed"].high = 20;
  u["target speed"].pre_test_wipe.reset();
  u["kadro1 speed"] = {.opening = EntryOpening::ModeAgain,
                       .boxes = {box(468, 10, 470, 15, 2, 60, 0)},
                       .settled_colour = 2,
                       .ending = EntryEnding::Hold,
                       .hold_counts = 9000,
                       .closing_wipe = tk::Rect{468, 10, 482, 30}};
  u["kadro1 crossing"] = {.boxes = {box(572, 80, 574, 82, 7, 73, 0)},
                          .outlined_before_blink = false,
                          .settled_colour = 2,
                          .ending = EntryEnding::Hold,
                          .hold_counts = 9000,
                          .closing_wipe = tk::Rect{572, 80, 586, 100}};
  DigitBox sign = box(380, 10, 390, 20, 2, 49, 0);
  sign.lit_counts = 1500;
  sign.dark_counts = 3000;
  DigitBox tenths = box(420, 10, 425, 15, 2, 54, -1);
  tenths.lit_counts = 1500;
  tenths.dark_counts = 3000;
  DigitBox hundredths = box(436, 10, 445, 15, 2, 56, -2);
  hundredths.dark_counts = 3000;
  u["kadro5 angular speed"] = {.opening = EntryOpening::Wipe,
                               .opening_wipe = {0, 0, 550, 60},
                               .panel = tk::Rect{0, 0, 350, 60},
                               .sign_box = sign,
                               .boxes = {tenths, hundredths},
                               .separator = tk::EntryLine{2, 51, "0, "},
                               .ending = EntryEnding::Confirmation,
                               .confirmation = {{0, 0, 350, 60}, {{2, 6, "Validez la vitesse angulaire"}}},
                               .closing_wipe = tk::Rect{0, 0, 550, 60}};
  DigitBox units = box(420, 10, 425, 15, 2, 54, 0, "012345678");
  units.lit_counts = 1500;
  units.dark_counts = 3000;
  u["kadro6 angular speed"] = u["kadro5 angular speed"];
  u["kadro6 angular speed"].boxes = {units};
  u["kadro6 angular speed"].separator.reset();
  u["virex angular speed"] = {.opening = EntryOpening::Wipe,
                              .opening_wipe = {0, 0, 639, 50},
                              .panel = tk::Rect{0, 5, 400, 45},
                              .unit = tk::EntryLine{2, 68, "rad/s"},
                              .boxes = {box(468, 10, 470, 15, 2, 60, 0), box(500, 10, 505, 15, 2, 64, -1)},
                              .separator = tk::EntryLine{3, 62, ","},
                              .ending = EntryEnding::Range,
                              .low = 0.5f,
                              .high = 2,
                              .limit_message = message(Nothing, "Respectez les limites imposées pour w")};
  DigitBox rapidity{{410, 10, 430, 30}, 425, 15, 2, 53, 0, "123", 1000, 1000};
  u["vapro rapidity"] = {.panel = tk::Rect{0, 0, 400, 40},
                         .boxes = {rapidity},
                         .lit_style = tk::LitStyle::Filled,
                         .settled_colour = 2,
                         .ending = EntryEnding::Hold,
                         .hold_counts = 9000,
                         .closing_wipe = tk::Rect{0, 0, 450, 42}};
  u["zuzid concentration"] = {
      .opening = EntryOpening::Wipe,
      .opening_wipe = {0, 0, 350, 60},
      .panel = tk::Rect{0, 0, 150, 60},
      .boxes = {box(220, 10, 225, 15, 2, 29, -1, "01"), box(236, 10, 245, 15, 2, 31, -2),
                box(252, 10, 260, 15, 2, 33, -3), box(268, 10, 270, 15, 2, 35, -4)},
      .separator = tk::EntryLine{2, 26, "0, "},
      .ending = EntryEnding::ConfirmationThenRange,
      .confirmation = {{0, 0, 150, 60}, {{4, 6, "  (o/n)?  "}}},
      .low = 0,
      .high = 0.1f,
      .strict_low = true,
      .limit_message = {
          LimitMessage::Clearing::Wipe, {0, 0, 290, 60}, {0, 0, 150, 60}, {{3, 5, "0,1 ≥ C ≥ 0"}}, 20000}};
  u["zuzid pKa"] = {
      .opening = EntryOpening::Wipe,
      .opening_wipe = {0, 0, 335, 60},
      .panel = tk::Rect{0, 0, 180, 60},
      .boxes = {box(220, 10, 225, 15, 2, 29, 1, "01"), box(236, 10, 245, 15, 2, 31, 0),
                box(268, 10, 270, 15, 2, 35, -1)},
      .separator = tk::EntryLine{2, 33, ","},
      .ending = EntryEnding::ConfirmationThenRange,
      .confirmation = {{0, 0, 180, 60}, {{4, 6, "    (o/n)?    "}}},
      .low = 1,
      .high = 13,
      .limit_message = {
          LimitMessage::Clearing::Wipe, {0, 0, 290, 60}, {0, 0, 150, 60}, {{3, 5, "1 ≤ pKa ≤ 13"}}, 20000}};
  return u;
}

DigitBoxEntry entry_under_test;
float entered;
bool returned;

struct Seen {
  float value;
  bool returned;
  rt::SimRunResult run;
};

Seen enter(const DigitBoxEntry& e, const std::string& script) {
  entry_under_test = e;
  returned = false;
  auto run = run_body(
      [] {
        sim::set_screen(9);
        entered = tk::run_digit_box_entry(entry_under_test);
        returned = true;
      },
      script + "wait 12\n");
  return {entered, returned, std::move(run)};
}

TEST(DigitBoxEntry, EveryUseTakesItsDigitsLimitsAndEnding) {
  const auto all = uses();
  const struct {
    const char* use;
    std::string script;
    float value;
    // A text seen in the capture "m.txt" that the script takes (the limit
    // message, a refused entry's trace), if any.
    int row = 0, column = 0;
    const char* text = "";
  } cases[] = {
      // Limits spelled exactly pass; one hundredth more shows the message,
      // then a fresh entry from 0.
      {"source speed", "type 150o\n", 1.5f},
      {"source speed", "type 151o\nwait 1.2\ntext m.txt\ntype 070o\n", 0.7f, 2, 4,
       "Respectez les limites imposées pour la vitesse"},
      // "n" starts again from 0; only the lower-case answers count.
      {"source speed", "type 050OYn070o\n", 0.7f},
      // The nearest float to the decimal typed.
      {"source speed", "type 090o\n", 0.9f},
      {"source speed", "type 053o\n", 0.53f},
      {"source speed", "type 105o\n", 1.05f},
      // A refused key is consumed and the box blinks on.
      {"source speed", "type x,1\nkey Enter\ntype E5-0o\n", 1.5f},
      // The first box of the car speed refuses 6 to 9.
      {"car speed", "type 6789100\n", 100},
      {"car speed", "type 501\nwait 1.2\ntext m.txt\ntype 500\n", 500, 2, 4, "Respectez les limites"},
      {"car speed", "type 049050\n", 50},
      {"frequency", "type 079080\n", 80},
      {"frequency", "type 999\n", 999},
      // The silent test: "7" is refused and the entry starts again from 0,
      // so "5" gives 0.5 (never 0.7 + 0.5); the box, blinking again over the
      // refused digit, hides it.
      {"receiver speed, key 1", "type 7\nwait 0.16\ntext m.txt\ntype 5\n", 0.5f, 19, 66, " "},
      {"receiver speed, key 1", "type 98765\n", 0.5f},
      {"receiver speed, key 1", "type 0\n", 0},
      {"receiver speed, key 2", "type 9\n", 0.9f},
      {"period", "type 049\nwait 1.2\ntext m.txt\ntype 500\n", 5, 2, 4, "Respectez les limites imposées "},
      {"period", "type 050\n", 0.5f},
      {"projectile speed", "type 8180\n", 80},
      {"projectile speed", "type 2580\n", 25},
      {"target speed", "type 21\nwait 1.2\ntext m.txt\ntype 20\n", 20, 2, 4, "pour la vitesse des projectiles"},
      {"kadro1 speed", "type x7\n", 7},
      {"kadro1 crossing", "type 0\n", 0},
      {"kadro5 angular speed", "type 5-25n+99o\n", 0.99f},
      {"kadro5 angular speed", "type -25o\n", -0.25f},
      {"kadro6 angular speed", "type -98o\n", -8},
      {"virex angular speed", "type 04\nwait 1.2\ntext m.txt\ntype 20\n", 2, 2, 4,
       "Respectez les limites imposées pour w"},
      {"virex angular speed", "type 05\n", 0.5f},
      {"vapro rapidity", "type 042\n", 2},
      {"zuzid concentration", "type 0000o\nwait 1.2\ntext m.txt\ntype 1000o\n", 0.1f, 3, 5, "0,1 ≥ C ≥ 0"},
      {"zuzid concentration", "type 20001o\n", 0.0001f},
      {"zuzid pKa", "type 2131o\nwait 1.2\ntext m.txt\ntype 130o\n", 13, 3, 5, "1 ≤ pKa ≤ 13"},
      {"zuzid pKa", "type 009o010o\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.use) + ": " + c.script);
    const Seen seen = enter(all.at(c.use), c.script);
    ASSERT_TRUE(seen.returned);
    EXPECT_EQ(seen.value, c.value);
    if (c.row != 0) {
      EXPECT_TRUE(has_text(seen.run.capture("m.txt"), c.row, c.column, c.text));
    }
  }
}

// The script's first command runs at the first poll, at the end of the first
// lit phase; a blink of 500 and 500 counts lasts 0.2 s.

// An entry's picture: the lit box, the "±" of a blinking sign box, the
// settled outline and digit, and what the closing wipe leaves.
TEST(DigitBoxEntry, BlinksSettlesAndWipes) {
  const auto all = uses();
  // The lit phase of the first box: outline 2, inside 10.
  auto lit = enter(all.at("source speed"), "shot lit.png\ntype 100o\n");
  EXPECT_EQ(lit.run.capture("lit.png").index(468, 10), 2);
  EXPECT_EQ(lit.run.capture("lit.png").index(475, 20), 10);

  // A filled lit box (VAPRO), and the settled outline in colour 2 during the
  // hold; the closing wipe then takes the panel away.
  auto held = enter(all.at("vapro rapidity"), "shot lit.png\ntype 3\nwait 0.8\nshot held.png\n");
  EXPECT_EQ(held.run.capture("lit.png").index(420, 20), 2);
  EXPECT_EQ(held.run.capture("held.png").index(410, 10), 2);
  EXPECT_EQ(held.run.capture("held.png").index(5, 5), 2);  // the panel, still there
  EXPECT_EQ(held.value, 3);
  EXPECT_EQ(held.run.screen.index(5, 5), 0);
  EXPECT_EQ(held.run.screen.index(410, 10), 0);

  // The sign box shows "±" while it blinks, and the sign alone afterwards,
  // with no outline; the boxes of the digits are outlined in the text colour.
  auto signed_entry = enter(all.at("kadro5 angular speed"),
                            "text sign.txt\ntype -\nwait 2.4\ntext after.txt\nshot after.png\ntype 25o\n");
  EXPECT_TRUE(has_text(signed_entry.run.capture("sign.txt"), 2, 49, "±"));
  EXPECT_TRUE(has_text(signed_entry.run.capture("after.txt"), 2, 49, "-"));
  EXPECT_TRUE(has_text(signed_entry.run.capture("after.txt"), 2, 51, "0, "));
  const auto& after = signed_entry.run.capture("after.png");
  EXPECT_EQ(after.index(380, 10), 0);
  EXPECT_NE(after.index(436, 10), 0);  // the second digit box waits, outlined
  EXPECT_NE(after.index(450, 30), 0);
  EXPECT_EQ(signed_entry.value, -0.25f);
}

}  // namespace
