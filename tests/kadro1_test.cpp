// KADRO1, the boat on the river and across it, driven through the headless
// host.
#include <gtest/gtest.h>

#include <string>

#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;

constexpr int kRiver = 1, kRed = 4, kMagenta = 5, kBrown = 6, kYellow = 14, kWhite = 15;

TEST(Kadro1, OpeningPageMenuAndLeaving) {
  const auto r = rt::simrun("kadro1",
                            "wait 0.8\ntext open.txt\nkey x\nwait 0.8\ntype 05a\nkey Enter\nwait 0.8\n"
                            "text menu.txt\nkey 4\nwait 0.8\n");
  const auto& open = r.capture("open.txt");
  EXPECT_TRUE(has_text(open, 2, 31, "MOUVEMENT D'UN BATEAU"));
  EXPECT_TRUE(has_text(open, 10, 34, "bateau/rivière"));
  EXPECT_TRUE(has_text(open, 18, 1, "bateau se déplacent de conserve."));
  EXPECT_TRUE(has_text(open, 21, 23, "Appuyez sur une touche pour continuer"));
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 30, "RELATIVITE DU MOUVEMENT"));
  EXPECT_TRUE(has_text(menu, 17, 2, "Pour obtenir le bateau qui traverse la rivière:  appuyer sur 3"));
  EXPECT_TRUE(has_text(menu, 23, 2, "Pour terminer:                                    appuyer sur 4"));
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(r.events[0], "start kadro");
}

// Menu key, then the two speeds typed ahead (one key is taken per blink, and
// keys that are not digits keep the box blinking), then the start key.
std::string along(char menu_key, std::string_view current, std::string_view boat) {
  return std::string("key x\nwait 0.4\nkey ") + menu_key + "\nwait 1.2\ntype " + std::string(current) +
         "\nwait 6\ntext first.txt\ntype " + std::string(boat) + "\nwait 6\nshot vectors.png\nkey x\nwait 112\n" +
         "shot end.png\ntext end.txt\n";
}

// Upstream with a current of 5 and a boat of 3: the boat drifts right 0.2 px
// a step, 130 px in 651 steps, while the car goes left 0.3 px a step.
TEST(Kadro1, UpstreamTheBoatDriftsWithAStrongCurrent) {
  const auto r = rt::simrun("kadro1", along('1', "a5", "x3"));
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("first.txt"), 2, 5, "vitesse du bateau/rivière entre 0 et 9 m/s ?"));
  const auto& before = r.capture("vectors.png");
  EXPECT_EQ(before.index(263 + 50, 137), kRed);      // the current's tip
  EXPECT_EQ(before.index(499 - 30, 230), kMagenta);  // the boat's vector at the bow
  EXPECT_EQ(before.index(300 + 20, 337), kYellow);   // the sum, 2 m/s to the right
  const auto& end = r.capture("end.png");
  EXPECT_TRUE(has_text(r.capture("end.txt"), 2, 20, "Appuyer sur une touche pour revenir au menu"));
  // The boat's body went from 520-560 to 650-690: its bow edges stand at 630-639.
  EXPECT_EQ(end.index(635, 230), kWhite);
  EXPECT_EQ(end.index(540, 230), kRiver);
  // The car went from 500-520 to 305-325.
  EXPECT_EQ(end.index(310, 264), kWhite);
  EXPECT_EQ(end.index(327, 264), 0);
  EXPECT_EQ(end.index(515, 264), 0);
  // The composition stays under the animation; the vectors in the river went.
  EXPECT_EQ(end.index(320, 337), kYellow);
  EXPECT_EQ(count_colour(end, 264, 134, 320, 140, kRed), 0);
}

// Downstream with no current the river's velocity is -0: its arrows have no
// length and their head strokes make a vertical bar; the boat and the car go
// left together.
TEST(Kadro1, NoCurrentDownstreamDrawsABarAndTheBoatKeepsUpWithTheCar) {
  const auto r = rt::simrun("kadro1", along('2', "0", "3"));
  EXPECT_FALSE(has_error(r));
  const auto& end = r.capture("end.png");
  for (int y : {338, 339, 341, 342}) EXPECT_EQ(end.index(300, y), kRed) << y;
  EXPECT_NE(end.index(302, 338), kRed);
  // 0.3 px a step each: the bow's point from 500 to 305, the car from 500 to 305.
  EXPECT_EQ(end.index(306, 230), kWhite);
  EXPECT_EQ(end.index(300, 230), kRiver);
  EXPECT_EQ(end.index(306, 264), kWhite);
  EXPECT_EQ(end.index(300, 264), 0);
}

// The crossing, with a picture 4 s into it and one `seconds` after its start.
std::string crossing(std::string_view current, std::string_view boat, double seconds) {
  return "key x\nwait 0.4\nkey 3\nwait 1.2\ntext first.txt\ntype " + std::string(current) +
         "\nwait 6\ntext second.txt\ntype " + std::string(boat) + "\nwait 6\nshot diagram.png\nkey x\nwait 4\n" +
         "shot middle.png\nwait " + std::to_string(seconds - 4) +
         "\nshot end.png\ntext end.txt\nkey x\nwait 1.2\ntext menu.txt\n";
}

// A current of 9 and a boat of 9: 347 steps (t to 346 of 346.67); the boat
// climbs 233.55 px and drifts 311.4 px, the car climbs beside the bridge.
TEST(Kadro1, CrossingTheBoatDriftsDownstream) {
  const auto r = rt::simrun("kadro1", crossing("9", "9", 16));
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("first.txt"), 4, 38, "Vitesse du courant entre 0 et 9 m/s ?"));
  EXPECT_TRUE(has_text(r.capture("second.txt"), 3, 36, "Vitesse du bateau par rapport à la rivière"));
  // The diagram at (530,300): the current 90 px across, the boat 67.5 px up,
  // the sum to their corner.
  const auto& diagram = r.capture("diagram.png");
  EXPECT_EQ(diagram.index(600, 300), kRed);
  EXPECT_EQ(diagram.index(530, 250), kMagenta);
  EXPECT_EQ(diagram.index(575, 266), kYellow);
  // Under way the floating points are white like the scenery's: above the
  // boat and the figures only (130,30) has not yet drifted out of the river.
  const auto& middle = r.capture("middle.png");
  EXPECT_EQ(count_colour(middle, 101, 21, 500, 70, kWhite), 1);
  EXPECT_EQ(count_colour(middle, 101, 21, 500, 70, kBrown), 0);
  const auto& end = r.capture("end.png");
  EXPECT_TRUE(has_text(r.capture("end.txt"), 4, 56, "pour retourner au menu"));
  // The boat: from 140-174 to 451-485 across, its top at y 20 (the end band
  // covers it from y 25).
  EXPECT_EQ(end.index(470, 22), kWhite);
  EXPECT_EQ(end.index(440, 22), kRiver);
  EXPECT_EQ(count_colour(end, 140, 254, 174, 283, kWhite), 0);
  // The car: its top from y 254 to 20.
  EXPECT_EQ(end.index(85, 25), kWhite);
  EXPECT_EQ(end.index(85, 260), 0);
  // Nothing drifted over the bridge's road, and the diagram stayed.
  EXPECT_EQ(count_colour(end, 53, 20, 97, 300, kRiver), 0);
  EXPECT_EQ(count_colour(end, 53, 20, 97, 300, kWhite), 12 * 16);  // the car, its last row erased
  EXPECT_EQ(end.index(575, 266), kYellow);
  EXPECT_TRUE(has_text(r.capture("menu.txt"), 2, 30, "RELATIVITE DU MOUVEMENT"));
}

// A boat of 0 only drifts, for 1200 steps; with no current either, the sum
// has no length: only the point of its shaft shows at the origin.
TEST(Kadro1, CrossingWithoutBoatSpeedOnlyDrifts) {
  const auto drifting = rt::simrun("kadro1", crossing("1", "0", 50));
  const auto& end = drifting.capture("end.png");
  EXPECT_EQ(end.index(280, 270), kWhite);  // 120 px to the right
  EXPECT_EQ(end.index(250, 270), kRiver);
  EXPECT_EQ(end.index(85, 260), kWhite);  // the car stands

  const auto still = rt::simrun("kadro1", crossing("0", "0", 50));
  const auto& diagram = still.capture("diagram.png");
  EXPECT_EQ(diagram.index(530, 300), kYellow);
  EXPECT_EQ(count_colour(diagram, 520, 290, 540, 310, kYellow), 1);
  EXPECT_FALSE(has_error(still));
}

TEST(Kadro1, NoRandomKeysStopItWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    // Without "4" the program is never left.
    const auto r = rt::simrun("kadro1", testing_support::random_key_script(seed, 120, "0123599aqx \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
    EXPECT_TRUE(r.events.empty());
  }
}

}  // namespace
