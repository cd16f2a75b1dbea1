// KADRO6, the stick in free fall, driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;

constexpr int kGreen = 2, kCyan = 3, kLightGreen = 10, kYellow = 14, kWhite = 15;

// The page, the angular speed typed ahead, the real-time pass (about 5.5 s,
// no key read), the two prompts before the slowed pass and a key that its
// first frame, t = 0, reads as a pause.
std::string paused_at_launch(std::string_view entry) {
  return "wait 0.8\ntext page.txt\nkey x\nwait 1.2\ntext entry.txt\ntype " + std::string(entry) +
         "\nwait 8\nshot flight.png\nwait 20\ntext between.txt\nkey x\nwait 1.2\nshot trajectories.png\n"
         "text trajectories.txt\ntype xp\nwait 2\nshot pause.png\ntext pause.txt\nkey x\nwait 1.2\n"
         "text redrawn.txt\nkey x\nwait 1.2\ntext resumed.txt\nwait 52\n";
}

TEST(Kadro6, EntryPassesAndPauseAtTheLaunch) {
  // "9" is refused by the digit box, which takes "0" to "8".
  const auto r = rt::simrun("kadro6", paused_at_launch("+98o"));
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("page.txt"), 2, 26, "TIGE EN CHUTE LIBRE"));
  EXPECT_TRUE(has_text(r.capture("page.txt"), 6, 1,
                       "centre d'inertie est 20 m/s. Ce vecteur vitesse fait un angle de 80° avec "));
  EXPECT_TRUE(has_text(r.capture("entry.txt"), 3, 4, "    comprise entre -8 et 8 rad/s  "));
  // The real-time pass draws the stick alone.
  const auto& flight = r.capture("flight.png");
  EXPECT_GT(count_colour(flight, 0, 0, 639, 349, kWhite), 40);
  EXPECT_EQ(count_colour(flight, 0, 0, 639, 349, kGreen), 0);
  EXPECT_TRUE(has_text(r.capture("between.txt"), 22, 40, "Appuyez sur une touche pour continuer"));
  EXPECT_TRUE(has_text(r.capture("trajectories.txt"), 23, 57, "   pour continuer     "));
  EXPECT_GT(count_colour(r.capture("trajectories.png"), 0, 0, 639, 349, kYellow), 300);  // M's trajectory

  // At t = 0, w = 8: V(I/sol) = (18, 73), V(M/I) = (0, 60) up.
  const auto& text = r.capture("pause.txt");
  EXPECT_TRUE(has_text(text, 15, 57, "VI/sol =  19.95  m/s"));
  EXPECT_TRUE(has_text(text, 16, 57, "VM/I =  16  m/s"));
  EXPECT_TRUE(has_text(text, 17, 57, "VM/sol =  35.8  m/s"));
  const auto& pause = r.capture("pause.png");
  EXPECT_EQ(pause.index(359, 164), kLightGreen);  // V(I/sol) from (350,200) to (368,127)
  EXPECT_EQ(pause.index(368, 97), kCyan);         // V(M/I) from (368,127) to (368,67)
  EXPECT_EQ(pause.index(359, 134), kYellow);      // the sum back to (350,200)
  EXPECT_EQ(pause.index(540, 70), kCyan);         // V(M/I) at M' = (540,100)

  // The first key after the pause redraws the screen, the second resumes.
  EXPECT_TRUE(has_text(r.capture("redrawn.txt"), 23, 57, "    pour continuer    "));
  EXPECT_TRUE(has_text(r.capture("redrawn.txt"), 15, 57, "          "));
  EXPECT_TRUE(has_text(r.capture("resumed.txt"), 23, 57, "     pour arrêter     "));
  // After the last frame of the slowed pass "kadro" starts, without a prompt.
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(r.events[0], "start kadro");
}

// A still stick only follows I: V(M/I) has no length and M moves as I does;
// minus zero is no different.
TEST(Kadro6, StillStickMovesWithItsCentre) {
  for (std::string_view entry : {"+0o", "-0o"}) {
    SCOPED_TRACE(entry);
    const auto r = rt::simrun("kadro6", paused_at_launch(entry));
    EXPECT_FALSE(has_error(r));
    const auto& text = r.capture("pause.txt");
    EXPECT_TRUE(has_text(text, 15, 57, "VI/sol =  19.95  m/s"));
    EXPECT_TRUE(has_text(text, 16, 57, "VM/I =  0  m/s"));
    EXPECT_TRUE(has_text(text, 17, 57, "VM/sol =  19.95  m/s"));
    // No cyan shaft up from M' = (540,100), beside the circle of the frame of I.
    EXPECT_EQ(count_colour(r.capture("pause.png"), 536, 40, 560, 85, kCyan), 0);
  }
}

TEST(Kadro6, NoRandomKeysStopItWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    const auto r = rt::simrun("kadro6", testing_support::random_key_script(seed, 120, "+-0123456789onx \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
  }
}

}  // namespace
