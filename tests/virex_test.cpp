// VIREX, the solid turning about a fixed axis, driven through the headless
// host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "solid/virex_geometry.h"
#include "tests/test_support.h"

namespace {

using testing_support::has_error;
using testing_support::has_text;
using testing_support::repeat;
using testing_support::type_keys;
using namespace solid::virex;

// Past the title picture.
constexpr std::string_view kTitleKey = "wait 0.5\nkey x\nwait 0.1\n";

// From the presentation page to the entry of w: the keys for R1 and R2
// (each ended by Enter) and the digits of w, then a wait for the entry to
// take them.
std::string choices_script(const std::string& r1_keys, const std::string& r2_keys, const std::string& w_digits) {
  std::string s = "key x\n" + type_keys(r1_keys) + "key Enter\n" + type_keys(r2_keys) + "key Enter\nwait 0.2\n";
  if (!w_digits.empty()) s += "type " + w_digits + "\nwait 6\n";
  return s;
}
std::string entry_script(const std::string& r1_keys, const std::string& r2_keys, const std::string& w_digits) {
  return std::string(kTitleKey) + choices_script(r1_keys, r2_keys, w_digits);
}

// On to the animation: the summary's key, then `frames` keys that only use
// up one frame's poll each, and `last` for the next frame.
std::string run_keys(int frames, std::string_view last) {
  return "key x\ntype " + repeat("x", frames) + std::string(last) + "\nwait " + std::to_string(0.3 + 0.12 * frames) +
         "\n";
}
std::string animation_script(const std::string& r1_keys, const std::string& r2_keys, const std::string& w_digits,
                             int frames, std::string_view last) {
  return entry_script(r1_keys, r2_keys, w_digits) + run_keys(frames, last);
}

TEST(Virex, TitlePresentationAndTheTwoDistances) {
  const auto r = rt::simrun("virex",
                            "wait 1\ntext title.txt\nshot title.png\nkey x\nwait 0.1\ntext page.txt\nkey x\nwait 0.1\n"
                            "text r1.txt\nshot r1.png\ntype " +
                                repeat("+", 60) +
                                "\nwait 0.1\ntext r1_high.txt\nkey Enter\nwait 0.1\nshot "
                                "r2.png\ntype " +
                                repeat("-", 50) +
                                "\nwait 0.1\nshot r2_low.png\ntext r2_low.txt\nkey Enter\nwait 0.1\ntext chosen.txt\n");
  EXPECT_FALSE(has_error(r));
  const auto& title = r.capture("title.txt");
  EXPECT_TRUE(has_text(title, 2, 35, "ROTATION"));
  EXPECT_TRUE(has_text(title, 22, 21, "Appuyer sur une touche pour continuer"));
  // The cylinder turns about 0.4 rad a second (8 steps of 0.002 rad a frame
  // of 0.04 s): after a second its first quarter has turned red up to about
  // 0.4 rad and is still blue further on.
  const auto& turning = r.capture("title.png");
  EXPECT_EQ(turning.palette[0], rt::ega_colour(7));
  const auto top_point = [](float a) {
    return std::pair{static_cast<int>(std::lround(320 + 60 * std::cos(a))),
                     static_cast<int>(std::lround(90 + 18 * std::sin(a)))};
  };
  const auto [x1, y1] = top_point(0.2f);
  const auto [x2, y2] = top_point(0.8f);
  EXPECT_EQ(turning.index(x1, y1), 4);
  EXPECT_EQ(turning.index(x2, y2), 1);

  const auto& page = r.capture("page.txt");
  EXPECT_TRUE(has_text(page, 2, 31, "MOUVEMENT DE ROTATION"));
  EXPECT_TRUE(has_text(page, 9, 5, "- les trajectoires sont des cercles parallèles centrés sur l'axe."));
  EXPECT_TRUE(has_text(page, 14, 1, "vecteurs vitesses des deux points choisis sur le solide."));
  EXPECT_TRUE(has_text(page, 20, 22, "Appuyez sur une touche pour continuer"));

  const auto& r1 = r.capture("r1.txt");
  EXPECT_TRUE(has_text(r1, 5, 50, "Choisissez la distance R1"));
  EXPECT_TRUE(has_text(r1, 6, 51, "du point M1    à l'axe"));
  EXPECT_TRUE(has_text(r1, 9, 60, "R1 =  .5  m"));
  EXPECT_TRUE(has_text(r1, 16, 50, "Appuyez sur entrée pour valider"));
  // "+" stops at 100 pixels (1 m), "-" at 5 (0.05 m).
  EXPECT_TRUE(has_text(r.capture("r1_high.txt"), 9, 60, "R1 =  1  m"));
  const auto& r2 = r.capture("r2_low.txt");
  EXPECT_TRUE(has_text(r2, 9, 60, "R2 =  .05  m"));
  EXPECT_TRUE(has_text(r2, 19, 1, "R1 =  1  m"));
  // Each point stands on the right edge of the wedge at its radius, from its
  // start at 50 pixels, before any key.
  const int start_y = static_cast<int>(circle_height(kStartRadius));
  EXPECT_EQ(r.capture("r1.png").index(250, start_y), 14);
  EXPECT_EQ(r.capture("r2.png").index(250, start_y), 15);
  EXPECT_EQ(r.capture("r2_low.png").index(205, static_cast<int>(circle_height(5))), 15);

  const auto& chosen = r.capture("chosen.txt");
  EXPECT_TRUE(has_text(chosen, 20, 1, "R2 =  .05  m"));
  EXPECT_TRUE(has_text(chosen, 2, 5, "Affichez la valeur de vitesse angulaire w"));
  EXPECT_TRUE(has_text(chosen, 3, 5, "     comprise entre 0,5 et 2 rad/s       "));
  EXPECT_TRUE(has_text(chosen, 2, 68, "rad/s"));
}

// w from a units and a tenths box, 0.5 to 2 both included; the speeds are
// R·w/100 for the points at 1 m and 0.5 m.
TEST(Virex, AngularSpeedLimitsAndTheSpeedsOfThePoints) {
  const struct {
    std::string digits;
    const char *w, *v1, *v2;
  } accepted[] = {{"20", "w =  2  rad/s", "v1 =  2  m/s", "v2 =  1  m/s"},
                  {"05", "w =  .5  rad/s", "v1 =  .5  m/s", "v2 =  .25  m/s"},
                  {"x+a15", "w =  1.5  rad/s", "v1 =  1.5  m/s", "v2 =  .75  m/s"}};
  for (const auto& c : accepted) {
    SCOPED_TRACE(c.digits);
    const auto r = rt::simrun("virex", entry_script(repeat("+", 50), "", c.digits) + "text summary.txt\n");
    const auto& s = r.capture("summary.txt");
    EXPECT_TRUE(has_text(s, 21, 1, c.w));
    EXPECT_TRUE(has_text(s, 22, 1, c.v1));
    EXPECT_TRUE(has_text(s, 23, 1, c.v2));
    EXPECT_TRUE(has_text(s, 2, 23, "Appuyez sur une touche pour continuer"));
  }
  for (const std::string digits : {"04", "21", "00", "99"}) {
    SCOPED_TRACE(digits);
    const auto r = rt::simrun("virex", entry_script("", "", "") + "type " + digits +
                                           "\nwait 0.8\ntext message.txt\nwait 4\ntext again.txt\ntype 11\nwait "
                                           "1.5\ntext summary.txt\n");
    EXPECT_TRUE(has_text(r.capture("message.txt"), 2, 7, "Respectez les limites imposées pour w"));
    EXPECT_TRUE(has_text(r.capture("again.txt"), 2, 5, "Affichez la valeur de vitesse angulaire w"));
    EXPECT_TRUE(has_text(r.capture("summary.txt"), 21, 1, "w =  1.1  rad/s"));
  }
}

// A pause shows the whole paths (which stay) and the velocities in the top
// view (which go); the frame of the pause is the one the keys counted.
TEST(Virex, PauseShowsThePathsAndTheVelocities) {
  const int frame = 7;
  const float w = 2, r1 = 100, r2 = 50;
  const auto r = rt::simrun(
      "virex", animation_script(repeat("+", 50), "", "20", frame, "A") +
                   "text paused.txt\nshot paused.png\nkey x\nwait 0.05\nshot resumed.png\ntext resumed.txt\n");
  EXPECT_FALSE(has_error(r));
  const float theta = frame_angle(w, frame);
  const VelocityArrow v1 = velocity_arrow(r1, theta, w), v2 = velocity_arrow(r2, theta + 1, w);
  const auto& paused = r.capture("paused.png");
  EXPECT_TRUE(has_text(r.capture("paused.txt"), 2, 23, "Appuyer sur une touche pour continuer"));
  EXPECT_EQ(paused.index(static_cast<int>(v1.tip.x + 0.5f), static_cast<int>(v1.tip.y + 0.5f)), 14);
  EXPECT_EQ(paused.index(static_cast<int>(v2.tip.x + 0.5f), static_cast<int>(v2.tip.y + 0.5f)), 15);
  // The side-view path of M1 at its far left, and the top-view path of M2.
  EXPECT_EQ(paused.index(100, static_cast<int>(circle_height(r1))), 14);
  EXPECT_EQ(paused.index(450, 200), 15);

  const auto& resumed = r.capture("resumed.png");
  EXPECT_TRUE(has_text(r.capture("resumed.txt"), 2, 21, "Appuyez A pour arrêter, sur Q pour quitter"));
  EXPECT_EQ(resumed.index(static_cast<int>(v1.tip.x + 0.5f), static_cast<int>(v1.tip.y + 0.5f)), 0);
  EXPECT_EQ(resumed.index(100, static_cast<int>(circle_height(r1))), 14);
  EXPECT_EQ(resumed.index(450, 200), 15);
}

// "Q" leads to the question: "O" is not "o"; "o" shows the presentation
// page again (not the title), "n" starts the series menu.
TEST(Virex, QuestionAfterLeaving) {
  const auto r = rt::simrun("virex", animation_script("", "", "10", 3, "Q") +
                                         "text question.txt\ntype ON\nwait 0.1\ntext still.txt\ntype o\nwait "
                                         "0.1\ntext page.txt\n" +
                                         choices_script("", "", "10") + run_keys(0, "q") + "type n\nwait 0.1\n");
  EXPECT_TRUE(has_text(r.capture("question.txt"), 2, 25, "Voulez-vous continuer? (o/n)"));
  EXPECT_TRUE(has_text(r.capture("still.txt"), 2, 25, "Voulez-vous continuer? (o/n)"));
  EXPECT_TRUE(has_text(r.capture("page.txt"), 2, 31, "MOUVEMENT DE ROTATION"));
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(r.events.front(), "start solix");
}

// The run ends on its own after the frame k with -2 + 0.1·w·k ≤ 2000.
TEST(Virex, FramesOfARun) {
  EXPECT_TRUE(frame_runs(2, 10010));
  EXPECT_FALSE(frame_runs(2, 10011));
  EXPECT_TRUE(frame_runs(0.5f, 40040));
  EXPECT_FALSE(frame_runs(0.5f, 40041));
  EXPECT_FLOAT_EQ(frame_angle(2, 0), -4);
}

TEST(Virex, RandomKeysNeverStopWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    const auto r = rt::simrun("virex", testing_support::random_key_script(seed, 400, "0123459aAqQoOnN+-x \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
  }
}

}  // namespace
