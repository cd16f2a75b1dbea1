// KADRO4, the point of a rolling wheel, driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;

constexpr int kGreen = 2, kRed = 4, kMagenta = 5, kYellow = 14;

TEST(Kadro4, MenuPresentationAndLeaving) {
  const auto r = rt::simrun("kadro4",
                            "wait 0.2\ntext menu.txt\ntype 05a\nkey Enter\nwait 0.2\nshot same.png\nkey 1\nwait 0.2\n"
                            "text page.txt\nkey x\nwait 0.2\ntext again.txt\nkey 4\nwait 0.2\n");
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 25, "Mouvement d'un point d'une roue"));
  EXPECT_TRUE(has_text(menu, 18, 5, "pour la composition des vitesses:"));
  EXPECT_TRUE(has_text(menu, 22, 5, "Pour terminer"));
  EXPECT_TRUE(has_text(menu, 22, 55, "Appuyez sur 4"));
  EXPECT_EQ(r.capture("same.png").index(160, 10), kGreen);  // other keys clear nothing
  const auto& page = r.capture("page.txt");
  EXPECT_TRUE(has_text(page, 17, 54, "V véhicule/sol"));
  EXPECT_TRUE(has_text(page, 23, 20, "Appuyez sur une touche pour revenir au menu"));
  EXPECT_TRUE(has_text(r.capture("again.txt"), 14, 5, "Pour voir le mouvement seul:"));
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(r.events[0], "start kadro");
}

// 631 frames of one tick each, about 35 s, then the end prompt.
TEST(Kadro4, MotionAloneRollsTheTractorAcross) {
  const auto r = rt::simrun("kadro4",
                            "key 2\nwait 0.3\ntext wait.txt\nkey x\nwait 5\nshot rolling.png\nwait 31\nshot end.png\n"
                            "text end.txt\nkey y\nwait 0.3\ntext menu.txt\n");
  EXPECT_TRUE(has_text(r.capture("wait.txt"), 19, 53, "Appuyez sur une touche"));
  const auto& rolling = r.capture("rolling.png");
  EXPECT_GT(count_colour(rolling, 1, 71, 639, 184, kRed), 5000);
  EXPECT_GT(count_colour(rolling, 1, 71, 639, 184, kYellow), 100);  // rims and spokes
  EXPECT_TRUE(has_text(r.capture("end.txt"), 20, 53, "    pour continuer    "));
  // The body ends at x 630: its front beyond the screen, its back at 570.
  const auto& end = r.capture("end.png");
  EXPECT_EQ(end.index(580, 100), kRed);  // behind the cab window
  EXPECT_EQ(end.index(300, 100), 0);
  EXPECT_TRUE(has_text(r.capture("menu.txt"), 14, 5, "Pour voir le mouvement seul:"));
  EXPECT_FALSE(has_error(r));

  // No key is read while it rolls: one typed then answers the end prompt.
  const auto typed = rt::simrun("kadro4", "key 2\nwait 0.3\nkey x\nwait 5\nkey y\nwait 31\ntext menu.txt\n");
  EXPECT_TRUE(has_text(typed.capture("menu.txt"), 14, 5, "Pour voir le mouvement seul:"));
}

int px(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// The point's velocity relative to the vehicle, for the vehicle at x, as
// the program computes it from its spoke table.
struct Velocity {
  float vx, vy;
};
Velocity big_wheel(float x) {
  const float a = x / 45;
  const float px1 = 44 * std::cos(a) + x, py1 = 33 * std::sin(a) + 150;
  return {-60 * ((py1 - 150) / 33), 45 * ((px1 - x) / 44)};
}
Velocity small_wheel(float x) {
  const float b = x / 20;
  const float px5 = 19 * std::cos(b + 3.14f) + x + 100, py5 = 14.25f * std::sin(b + 3.14f) + 168;
  return {-60 * (py5 * 0.07017544f - 11.78947f), 45 * ((px5 - x - 100) / 19)};
}

// A key typed with the start key pauses the first frame, x = 165, drawn for
// the vehicle at 166; the next key resumes and the diagrams go.
TEST(Kadro4, PauseDrawsBothCompositions) {
  const auto r = rt::simrun("kadro4",
                            "key 3\nwait 0.5\ntext start.txt\ntype xp\nwait 0.5\nshot pause.png\ntext pause.txt\n"
                            "key x\nwait 0.2\nshot resumed.png\ntext resumed.txt\nwait 20\ntext end.txt\n");
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("start.txt"), 2, 32, "    pour continuer    "));
  EXPECT_TRUE(has_text(r.capture("pause.txt"), 2, 32, "    pour continuer    "));
  const auto& pause = r.capture("pause.png");
  EXPECT_EQ(pause.index(165 + 75, 75), kRed);  // the vehicle's velocity on the cab
  struct Wheel {
    Velocity v;
    int origin_x;
    int sum_colour;
  };
  for (const Wheel& w : {Wheel{big_wheel(166), 200, kGreen}, Wheel{small_wheel(166), 500, kMagenta}}) {
    SCOPED_TRACE(w.origin_x);
    // The vehicle's arrow, the point's arrow and the sum from the origin,
    // each checked at the middle of its shaft.
    EXPECT_EQ(pause.index(w.origin_x + 30, 290), kRed);
    EXPECT_EQ(pause.index(px(w.origin_x + w.v.vx / 2), px(290 + w.v.vy / 2)), kYellow);
    EXPECT_EQ(pause.index(px(w.origin_x + (w.v.vx + 60) / 2), px(290 + w.v.vy / 2)), w.sum_colour);
  }
  const auto& resumed = r.capture("resumed.png");
  EXPECT_TRUE(has_text(r.capture("resumed.txt"), 2, 32, "     pour arrêter     "));
  EXPECT_EQ(count_colour(resumed, 1, 231, 639, 349, kRed), 0);
  // Only the marks of the two points stay on the wheels seen from the vehicle.
  EXPECT_GT(count_colour(pause, 1, 231, 639, 349, kGreen), 100);
  EXPECT_LT(count_colour(resumed, 1, 231, 639, 349, kGreen), 20);
  EXPECT_LT(count_colour(resumed, 1, 231, 639, 349, kMagenta), 20);
  // 331 frames in all, then the end prompt.
  EXPECT_TRUE(has_text(r.capture("end.txt"), 2, 32, "    pour continuer    "));
}

TEST(Kadro4, NoRandomKeysStopItWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    const auto r = rt::simrun("kadro4", testing_support::random_key_script(seed, 150, "1235aqx \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
    EXPECT_TRUE(r.events.empty());
  }
}

}  // namespace
