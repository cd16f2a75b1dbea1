// KADRO5, the pseudo-isolated stick, driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/number_format.h"
#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;

constexpr int kGreen = 2, kMagenta = 5, kYellow = 14, kWhite = 15;

// Whether a pixel within one of (x, y) has the colour: the shafts are
// checked near their computed points.
bool near(const rt::Capture& c, float x, float y, int colour) {
  const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (c.index(cx + dx, cy + dy) == colour) return true;
  return false;
}

// The page, then the angular speed typed ahead (one key a blink), the start
// key and a key that the first frame, x = 2, reads as a pause.
std::string paused_at_first_frame(std::string_view entry) {
  return "wait 0.8\ntext page.txt\nkey x\nwait 1.2\ntext entry.txt\ntype " + std::string(entry) +
         "\nwait 12\ntext scene.txt\ntype xp\nwait 2\nshot pause.png\ntext pause.txt\nkey x\nwait 0.8\n"
         "shot resumed.png\ntext resumed.txt\n";
}

// The speed of M relative to the ground at frame 2, as the program computes
// it, rounded down to thousandths.
float speed_at_frame_2(float w) {
  const float phi = w / 25 * 2 + 1;
  const float across = 0.5f * w * std::sin(phi) - 0.25f, up = 0.5f * w * std::cos(phi);
  return std::floor(1000 * std::sqrt(across * across + up * up)) / 1000;
}

TEST(Kadro5, PageEntryAndPauseAtTheFirstFrame) {
  // The sign box refuses "5", the first digit box "+", the second "-"; "n"
  // starts the entry again.
  const auto r = rt::simrun("kadro5", paused_at_first_frame("5-+3-7n+25o"));
  EXPECT_FALSE(has_error(r));
  const auto& page = r.capture("page.txt");
  EXPECT_TRUE(has_text(page, 2, 26, "BATON PSEUDO-ISOLE"));
  EXPECT_TRUE(has_text(page, 15, 1, "trajectoire de M par rapport à I et la trajectoire de M par rapport au sol."));
  EXPECT_TRUE(has_text(page, 21, 17, "Appuyez sur une touche pour continuer"));
  const auto& entry = r.capture("entry.txt");
  EXPECT_TRUE(has_text(entry, 3, 4, "comprise entre -0,99 et 0,99 rad/s"));
  EXPECT_TRUE(has_text(entry, 2, 51, "0,"));

  const float w = 0.25f;
  const auto& scene = r.capture("scene.txt");
  EXPECT_TRUE(has_text(scene, 1, 1, "V     = 0,25 m/s"));
  EXPECT_TRUE(has_text(scene, 1, 65, "V    =  .125 m/s"));
  EXPECT_TRUE(has_text(scene, 2, 22, "Appuyez sur une touche pour commencer"));

  const auto& pause = r.capture("pause.txt");
  EXPECT_TRUE(has_text(pause, 2, 23, "Appuyez sur une touche pour continuer"));
  EXPECT_TRUE(has_text(pause, 3, 64, "V    = " + rt::format_number(speed_at_frame_2(w)) + "m/s"));
  EXPECT_TRUE(has_text(pause, 4, 65, "M/sol"));
  // The triangle: V(I/sol) from (450,250), V(M/I) from its tip and the sum
  // one pixel beside them.
  const float a = w / 25, phi = 2 * a + 1;
  const float vx = 2500 * a * std::cos(phi + 1.57f), vy = 1875 * a * std::sin(phi + 1.57f);
  const auto& shot = r.capture("pause.png");
  EXPECT_EQ(shot.index(475, 250), kYellow);
  EXPECT_TRUE(near(shot, 500 + vx / 2, 250 - vy / 2, kMagenta));
  const float sum_y = vx < 0 ? 250 : vy > 0 ? 249 : 251;
  EXPECT_TRUE(near(shot, (450 + 500 + vx) / 2 - (vx < 0 ? 0.5f : 0), sum_y - vy / 2, kGreen));
  // V(I/sol) at I, which stands at (2,100).
  EXPECT_EQ(shot.index(32, 100), kYellow);

  // Resumed: the running prompt one column further, the value wiped, the
  // triangle and the vectors gone.
  const auto& resumed_text = r.capture("resumed.txt");
  EXPECT_TRUE(has_text(resumed_text, 2, 24, "Appuyez sur une touche pour arrêter"));
  EXPECT_TRUE(has_text(resumed_text, 3, 64, "V           "));
  const auto& resumed = r.capture("resumed.png");
  EXPECT_EQ(count_colour(resumed, 350, 150, 620, 349, kMagenta) + count_colour(resumed, 350, 150, 620, 349, kGreen) +
                count_colour(resumed, 350, 150, 620, 349, kYellow),
            0);
  EXPECT_EQ(resumed.index(32, 100), 0);
}

// A still stick (either sign of 0) only slides: V(M/I) has no length and no
// head, the label shows no "-0", and M moves at 0,25 m/s. A stick turning
// clockwise shows a negative speed relative to I, as entered.
TEST(Kadro5, SpeedLabelAndStillStick) {
  struct Case {
    std::string_view entry;
    float w;
    std::string_view label;
  };
  for (const Case& c : {Case{"-00o", -0.0f, "V    =  0 m/s"}, Case{"+00o", 0, "V    =  0 m/s"},
                        Case{"-99o", -0.99f, "V    = -.495 m/s"}}) {
    SCOPED_TRACE(c.entry);
    const auto r = rt::simrun("kadro5", paused_at_first_frame(c.entry));
    EXPECT_FALSE(has_error(r));
    EXPECT_TRUE(has_text(r.capture("scene.txt"), 1, 65, c.label));
    EXPECT_TRUE(has_text(r.capture("pause.txt"), 3, 64, "V    = " + rt::format_number(speed_at_frame_2(c.w)) + "m/s"));
    if (c.w == 0) {
      EXPECT_TRUE(has_text(r.capture("pause.txt"), 3, 64, "V    =  .25 m/s"));
      // The null V(M/I) is one point at the tip of V(I/sol), with no head.
      EXPECT_EQ(count_colour(r.capture("pause.png"), 350, 150, 620, 349, kMagenta), 1);
    }
  }
}

// 599 frames of one tick each, about 33 s; then a key starts "kadro".
TEST(Kadro5, TheEndPromptLeavesForTheSeriesMenu) {
  const auto r = rt::simrun("kadro5",
                            "key x\nwait 1.2\ntype +50o\nwait 12\nkey x\nwait 136\ntext end.txt\nshot end.png\n"
                            "key x\nwait 0.8\n");
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("end.txt"), 2, 32, "Appuyez sur une touche"));
  // The stick at its last place, around I at (600,100).
  const auto& end = r.capture("end.png");
  EXPECT_GT(count_colour(end, 550, 40, 639, 160, kWhite), 50);
  EXPECT_EQ(count_colour(end, 40, 40, 540, 160, kWhite), 0);
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(r.events[0], "start kadro");
}

TEST(Kadro5, NoRandomKeysStopItWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    const auto r = rt::simrun("kadro5", testing_support::random_key_script(seed, 120, "+-0123456789onx \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
  }
}

}  // namespace
