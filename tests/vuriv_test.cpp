// VURIV, the bus wiper, driven through the headless host.
#include <gtest/gtest.h>

#include <string>

#include "solid/vuriv_wiper.h"
#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;
using testing_support::repeat;
using testing_support::type_keys;
using namespace solid::vuriv;

// Past the bus and the presentation to the choice of OM.
constexpr std::string_view kToChoice = "wait 0.3\nkey x\nwait 0.1\nkey x\nwait 0.1\n";

// With OM chosen by `om_keys`, past the set-up, then `frames` keys that only
// use up one frame's poll each, and `last` for the next frame.
std::string sweep_script(const std::string& om_keys, int frames, std::string_view last) {
  return std::string(kToChoice) + type_keys(om_keys) + "key Enter\nwait 0.1\nkey x\ntype " + repeat("x", frames) +
         std::string(last) + "\nwait " + std::to_string(0.2 + 0.06 * frames) + "\n";
}

TEST(Vuriv, BusPresentationAndTheChoiceOfM) {
  const auto r = rt::simrun("vuriv",
                            "wait 0.5\ntext bus.txt\nshot bus.png\nkey x\nwait 0.1\ntext page.txt\nkey "
                            "x\nwait 0.1\nshot choice.png\ntext choice.txt\ntype " +
                                repeat("+", 20) + "\nwait 0.1\nshot high.png\ntext high.txt\ntype " + repeat("-", 40) +
                                "\nwait 0.1\nshot low.png\ntext low.txt\n");
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("bus.txt"), 5, 32, "CENTRE VILLE"));
  EXPECT_TRUE(has_text(r.capture("bus.txt"), 23, 14, "Appuyez sur une touche pour la suite du programme"));
  // Background display colour 14; the body and windscreen filled inside
  // their contours, the bumper below.
  const auto& bus = r.capture("bus.png");
  EXPECT_EQ(bus.palette[0], rt::ega_colour(14));
  EXPECT_EQ(bus.index(20, 20), 0);
  EXPECT_EQ(bus.index(115, 60), 10);
  EXPECT_EQ(bus.index(200, 150), 11);
  EXPECT_EQ(bus.index(300, 303), 10);

  const auto& page = r.capture("page.txt");
  EXPECT_TRUE(has_text(page, 2, 35, "Le programme montre les trajectoires des"));
  EXPECT_TRUE(has_text(page, 12, 33, "points."));
  EXPECT_TRUE(has_text(page, 16, 43, "Appuyez sur une touche"));
  EXPECT_TRUE(has_text(page, 20, 21, "O"));

  // The figure stays beside the choice; M stands at y = 3·(90 − OM).
  const auto& choice = r.capture("choice.txt");
  EXPECT_TRUE(has_text(choice, 3, 52, "       OC = 50 cm"));
  EXPECT_TRUE(has_text(choice, 6, 52, "  entre 10 cm et 40 cm   "));
  EXPECT_TRUE(has_text(choice, 9, 58, "OM =  25  cm"));
  EXPECT_TRUE(has_text(choice, 4, 22, "A"));
  EXPECT_TRUE(has_text(choice, 2, 35, "     "));
  EXPECT_EQ(r.capture("choice.png").index(170, 195), 14);
  EXPECT_TRUE(has_text(r.capture("high.txt"), 9, 58, "OM =  40  cm"));
  EXPECT_TRUE(has_text(r.capture("low.txt"), 9, 58, "OM =  10  cm"));
  for (const auto& [name, y] : {std::pair{"high.png", 150}, std::pair{"low.png", 240}}) {
    const auto& shot = r.capture(name);
    EXPECT_EQ(shot.index(170, y), 14) << name;
    // Only one M on the arm: the old ones are wiped, the arm drawn again.
    EXPECT_EQ(count_colour(shot, 166, 100, 174, 269, 14), count_colour(shot, 166, y - 3, 174, y + 3, 14)) << name;
    EXPECT_EQ(shot.index(170, 195), 1) << name;
  }
}

TEST(Vuriv, SetUpAndTheRunHints) {
  const auto r = rt::simrun("vuriv", std::string(kToChoice) +
                                         "type ++\nkey Enter\nwait 0.1\ntext setup.txt\nshot "
                                         "setup.png\nkey x\nwait 0.1\ntext run.txt\n");
  const auto& setup = r.capture("setup.txt");
  EXPECT_TRUE(has_text(setup, 2, 54, "OM =  27  cm"));
  EXPECT_TRUE(has_text(setup, 19, 56, "Appuyez sur une touche"));
  EXPECT_TRUE(has_text(setup, 20, 56, "    pour continuer    "));
  // The dotted path of C passes through its position at step 0.
  const Point c0 = arm_end(arm_angle(0));
  EXPECT_EQ(r.capture("setup.png").index(static_cast<int>(c0.x + 0.5f), static_cast<int>(c0.y + 0.5f)), 6);
  const auto& run = r.capture("run.txt");
  EXPECT_TRUE(has_text(run, 19, 54, "Appuyez sur A pour arrêter"));
  EXPECT_TRUE(has_text(run, 20, 54, "Appuyez sur Q pour quitter"));
}

// A pause at step I draws the velocities at the wiper of step I − 1: the
// same vector on A, B and C, OM/50 of it on M.
TEST(Vuriv, PauseShowsTheVelocities) {
  const int frame = 20;  // step 23
  const float step = 3 + frame, om = 20;
  const auto r = rt::simrun("vuriv", sweep_script(repeat("-", 5), frame, "a") +
                                         "text paused.txt\nshot paused.png\nkey x\nwait 0.02\nshot resumed.png\n"
                                         "text resumed.txt\n");
  EXPECT_FALSE(has_error(r));
  WiperTable table;
  fill_wiper_table(table);
  const Point c = table.at(step - 1), v = blade_velocity(step);
  const auto tip = [&](Point from, float scale) {
    return std::pair{static_cast<int>(from.x + v.x * scale + 0.5f),
                     static_cast<int>(from.y - 0.75f * v.y * scale + 0.5f)};
  };
  const auto& paused = r.capture("paused.png");
  EXPECT_TRUE(has_text(r.capture("paused.txt"), 19, 56, "Appuyez sur une touche"));
  const struct {
    Point from;
    float scale;
    int colour;
  } vectors[] = {{blade_top(c), 1, 4}, {blade_bottom(c), 1, 5}, {c, 1, 6}, {arm_point(c, om), om / 50, 14}};
  for (const auto& vec : vectors) {
    const auto [x, y] = tip(vec.from, vec.scale);
    EXPECT_EQ(paused.index(x, y), vec.colour) << vec.colour;
  }
  EXPECT_TRUE(has_text(r.capture("resumed.txt"), 19, 54, "Appuyez sur A pour arrêter"));
  const auto [x, y] = tip(blade_top(c), 1);
  EXPECT_NE(r.capture("resumed.png").index(x, y), 4);
}

TEST(Vuriv, QuitAtTheFirstFrameStartsTheSeriesMenu) {
  const auto r = rt::simrun("vuriv", sweep_script("", 0, "Q"));
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(r.events.front(), "start solix");
}

// Step 102 repeats step 2 in whole pixels, so that a sweep follows the one
// before without a jump.
TEST(Vuriv, WiperTable) {
  WiperTable table;
  fill_wiper_table(table);
  EXPECT_EQ(table.x[2], 182);
  EXPECT_EQ(table.y[2], 120);
  EXPECT_EQ(table.x[102], table.x[2]);
  EXPECT_EQ(table.y[102], table.y[2]);
}

TEST(Vuriv, RandomKeysNeverStopWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    const auto r = rt::simrun("vuriv", testing_support::random_key_script(seed, 400, "aAx+-\r \r+-xaAq"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
  }
}

}  // namespace
