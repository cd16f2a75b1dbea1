// SILLO3, standing waves, reflection and refraction, driven through the
// headless host.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/test_support.h"
#include "tests/wave_scripts.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;
using wave_scripts::idle_keys;
using wave_scripts::shoot_frame;
using wave_scripts::wait_for_frames;

constexpr double kPeriod = 0.03;
constexpr int kGreen = 2, kBlue = 9, kLightRed = 12, kYellow = 14;

std::string repeat(char key, int times) { return testing_support::type_keys(std::string(std::max(times, 0), key)); }

TEST(Sillo3, MenuAndItsEnd) {
  const auto r = rt::simrun("sillo3", "wait 0.2\ntext menu.txt\nkey 7\nkey 6\nwait 0.2\n");
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 25, "REFLEXION ET REFRACTION"));
  EXPECT_TRUE(has_text(menu, 8, 5, "Pour les ondes stationnaires:"));
  EXPECT_TRUE(has_text(menu, 12, 5, "Pour la réflexion d'un train d'onde:"));
  EXPECT_TRUE(has_text(menu, 16, 5, "Pour la réfraction d'une onde:"));
  EXPECT_TRUE(has_text(menu, 21, 55, "Appuyez sur 6"));
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});
}

TEST(Sillo3, StandingWaveChooserNodesBandsAndPassCount) {
  // Pass 2 pauses: M goes from 270 to 350 (a node); then page B of pass 1
  // and the still page of pass 3; pass 42 pauses to show pass 41 on page
  // B; pass 139, the last, pauses again; after it the menu reads "6".
  const std::string script = "wait 0.2\nkey 1\nwait 0.2\nkey Space\nkey x\nkey a\nwait 0.3\n" + repeat('+', 16) +
                             "wait 4\nshot chooser\ntext chooser.txt\nkey Enter\nwait 0.3\nkey Space\n"
                             "wait 0.001\nshot page_b\ntext page_b.txt\nwait 0.02\nshot still\n" +
                             idle_keys(39) + "key a\n" + wait_for_frames(80, kPeriod) +
                             "key Enter\nwait 0.3\nkey Space\nwait 0.001\nshot node\n" + idle_keys(96) + "key a\n" +
                             wait_for_frames(200, kPeriod) + repeat('+', 60) +
                             "wait 13\ntext last.txt\nkey Enter\nwait 0.2\nkey Space\nkey 6\nwait 0.5\n";
  const auto r = rt::simrun("sillo3", script);
  EXPECT_FALSE(has_error(r));
  const auto& chooser = r.capture("chooser.txt");
  EXPECT_TRUE(has_text(chooser, 17, 13, "Choisissez l'abscisse d'un point M de la corde"));
  EXPECT_TRUE(has_text(chooser, 23, 34, " 350 "));
  // Every place visited leaves a dot of the rope: at the node 350 on row 70.
  const auto& c = r.capture("chooser");
  EXPECT_EQ(c.index(350, 70), 15);
  for (int x = 275; x < 350; x += 5) EXPECT_EQ(count_colour(c, x, 30, x, 110, 15), 1) << x;

  // The frame B of pass 1 with its band and hint.
  const auto& b = r.capture("page_b");
  EXPECT_TRUE(has_text(r.capture("page_b.txt"), 2, 15, "Appuyer sur la touche a pour arrêter    "));
  EXPECT_EQ(b.index(100, 2), kGreen);
  EXPECT_EQ(b.index(450, 25), kGreen);
  // The still page between passes: a plain green band.
  EXPECT_EQ(count_colour(r.capture("still"), 100, 2, 450, 25, kGreen), 351 * 24);
  // M at the node stays on row 70.
  const auto& node = r.capture("node");
  EXPECT_GT(count_colour(node, 346, 69, 354, 71, kYellow), 0);
  EXPECT_EQ(count_colour(node, 340, 30, 360, 68, kYellow), 0);
  EXPECT_EQ(count_colour(node, 340, 72, 360, 110, kYellow), 0);

  // The chooser stops at 590.
  EXPECT_TRUE(has_text(r.capture("last.txt"), 23, 34, " 590 "));
  EXPECT_TRUE(r.has_event("end 0"));
}

std::string reflection_to_run(char scene) {
  return std::string("wait 0.2\nkey ") + scene + "\nwait 0.3\nkey Space\nwait 0.3\nkey Enter\nkey Space\nwait 0.3\n";
}

TEST(Sillo3, ReflectionOfASignalComesBackInvertedAndTheEndStaysStill) {
  // M at 300. Frame 139 is frame A of K = 600, frame 225 of K = 170; frame
  // 227 (K = 160) is the last with a stop check, then the menu.
  const auto r =
      rt::simrun("sillo3", reflection_to_run('2') + "shot still\n" + shoot_frame(139, kPeriod, "pause", "frame139") +
                               idle_keys(225 - 140) + "key a\n" + wait_for_frames(90, kPeriod) +
                               "key Space\nwait 0.002\nshot frame225\nkey x\nkey a\n" + wait_for_frames(3, kPeriod) +
                               "text last.txt\nkey Space\nkey 6\nwait 0.3\n");
  EXPECT_FALSE(has_error(r));
  EXPECT_EQ(r.capture("still").index(451, 60), 7);  // the fixed end
  EXPECT_TRUE(has_text(r.capture("pause.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));

  // K = 600: the reflected crest, below the rest row, at x = 350.
  const auto& f = r.capture("frame139");
  EXPECT_EQ(f.index(450, 70), 7);
  EXPECT_EQ(f.index(351, 95), 7);
  EXPECT_EQ(count_colour(f, 330, 41, 370, 69, 7), 0);

  // The graph ends at 561 for K = 170, on its axis past it.
  const auto& g = r.capture("frame225");
  EXPECT_EQ(g.index(450, 70), 7);
  EXPECT_EQ(g.index(557, 160), kLightRed);
  EXPECT_EQ(g.index(561, 160), kLightRed);
  EXPECT_EQ(g.index(562, 160), 7);
  EXPECT_TRUE(has_text(r.capture("last.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));
  EXPECT_TRUE(r.has_event("end 0"));
}

TEST(Sillo3, ChoosersStopAtTheirLimits) {
  struct Case {
    const char* keys;  // to the chooser, then the steps
    int row, column;
    const char* shown;
  };
  const std::string many_plus = repeat('+', 70), many_minus = repeat('-', 70);
  const Case cases[] = {
      {"key 2\nwait 0.3\nkey Space\nwait 0.3\n", 3, 29, "xM =  445 "},
      {"key 4\nwait 0.3\nkey Space\nwait 0.3\n", 3, 29, "v2 =  400 "},
      {"key 5\nwait 0.3\nkey Space\nwait 0.3\n", 3, 29, "v2 =  500 "},
      {"key 4\nwait 0.3\nkey Space\nwait 0.3\nkey Enter\nwait 0.5\n", 3, 32, "x1 =  0 "},
      {"key 4\nwait 0.3\nkey Space\nwait 0.3\nkey Enter\nwait 0.5\nkey Enter\n", 3, 32, "x2 =  300 "},
  };
  for (const auto& c : cases) {
    const auto up = rt::simrun("sillo3", std::string("wait 0.2\n") + c.keys + many_plus + "wait 0.3\ntext t.txt\n");
    EXPECT_TRUE(has_text(up.capture("t.txt"), c.row, c.column, c.shown)) << c.keys;
  }
  // The lower limits: 0 for M, 100 for v2, -300 for M1, 0 for M2.
  const Case low[] = {
      {"key 2\nwait 0.3\nkey Space\nwait 0.3\n", 3, 29, "xM =  0 "},
      {"key 5\nwait 0.3\nkey Space\nwait 0.3\n", 3, 29, "v2 =  100 "},
      {"key 4\nwait 0.3\nkey Space\nwait 0.3\nkey Enter\nwait 0.5\n", 3, 32, "x1 = -300 "},
      {"key 4\nwait 0.3\nkey Space\nwait 0.3\nkey Enter\nwait 0.5\nkey Enter\n", 3, 32, "x2 =  0 "},
  };
  for (const auto& c : low) {
    const auto down = rt::simrun("sillo3", std::string("wait 0.2\n") + c.keys + many_minus + "wait 0.3\ntext t.txt\n");
    EXPECT_TRUE(has_text(down.capture("t.txt"), c.row, c.column, c.shown)) << c.keys;
  }
}

TEST(Sillo3, WaveTrainIsOnTheRopeFromTheFirstFrame) {
  const auto r = rt::simrun("sillo3", reflection_to_run('3') + shoot_frame(1, kPeriod, "pause", "frame1") + "wait 9\n");
  EXPECT_FALSE(has_error(r));
  const auto& f = r.capture("frame1");
  EXPECT_EQ(f.index(450, 70), 7);
  EXPECT_EQ(f.index(0, 63), 7);  // D(1290) − D(2190) + 70 = 63
}

TEST(Sillo3, WaveTrainRunsItsPassesThenTheMenuComesBack) {
  // 114 passes, K from 1290 down to 160: 227 stop checks, the last a pause;
  // the next key typed ahead reaches the menu, with no question between.
  const auto r =
      rt::simrun("sillo3", reflection_to_run('3') + "key Space\n" + idle_keys(226) + "key a\n" +
                               wait_for_frames(229, kPeriod) + "text pause.txt\nkey Space\nkey 6\nwait 0.2\n");
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("pause.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});
}

// A refraction scene up to its run: v2, x1 and x2 chosen with the keys.
std::string refraction_script(char scene, int v2_steps, char v2_key, int x1_plus, int x2_minus) {
  std::string s = std::string("wait 0.2\nkey ") + scene + "\nwait 0.3\nkey Space\n" + repeat(v2_key, v2_steps) +
                  "key Enter\nwait 0.5\n" + repeat('+', x1_plus) + "key Enter\n" + repeat('-', x2_minus) +
                  "key Enter\n";
  // The wave runs as soon as M2 is chosen; the signal waits for a key.
  if (scene == '4') s += "wait 0.3\ntext points.txt\nshot points\nkey Space\nwait 0.3\n";
  return s;
}

TEST(Sillo3, RefractionOfASignalChoosersAndPointsAtTheJunction) {
  // v2 stops at 400; M1 and M2 both at the junction move together, so the
  // two graphs have the same shape. 90 passes, the last check at frame 179.
  const auto r =
      rt::simrun("sillo3", refraction_script('4', 30, '+', 40, 40) + "shot still\n" +
                               shoot_frame(121, kPeriod, "pause", "frame121") + idle_keys(179 - 122) + "key a\n" +
                               wait_for_frames(60, kPeriod) + "text last.txt\nkey Space\nkey 6\nwait 0.3\n");
  EXPECT_FALSE(has_error(r));
  const auto& points = r.capture("points.txt");
  EXPECT_TRUE(has_text(points, 2, 50, "Vitesse V2 =  400 "));
  // After M2 as after M1 the text colour is grey again.
  const auto& colours = r.capture("points");
  EXPECT_GT(count_colour(colours, 8, 24, 120, 31, 7), 0);
  EXPECT_EQ(count_colour(colours, 8, 24, 120, 31, kYellow), 0);
  EXPECT_TRUE(has_text(points, 4, 2, "x1 =  0 "));
  EXPECT_TRUE(has_text(points, 4, 50, "x2 =  0 "));
  const auto& still = r.capture("still");
  EXPECT_EQ(still.index(297, 70), kGreen);
  EXPECT_EQ(still.index(303, 70), kBlue);

  const auto& f = r.capture("frame121");
  int m1 = 0;
  for (int x = 1; x <= 180; ++x) {
    for (int y = 136; y <= 190; ++y) {  // under the labels
      EXPECT_EQ(f.index(x, y) == kGreen, f.index(x + 300, y) == kBlue) << x << "," << y;
      if (f.index(x, y) == kGreen && y != 160) ++m1;
    }
  }
  EXPECT_GT(m1, 10);  // the signal has reached the junction
  EXPECT_TRUE(has_text(r.capture("last.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));
  EXPECT_TRUE(r.has_event("end 0"));
}

TEST(Sillo3, RefractionOfAWaveHalvesItsWavelengthAtTheLowestCelerity) {
  // v2 stops at 100: L2 = 50. 75 passes, the last check at frame 149.
  const auto r =
      rt::simrun("sillo3", refraction_script('5', 10, '-', 0, 0) + idle_keys(148) + "key a\n" +
                               wait_for_frames(150, kPeriod) + "text last.txt\nkey Space\nkey 6\nwait 0.3\n");
  EXPECT_FALSE(has_error(r));
  const auto& points = r.capture("last.txt");
  EXPECT_TRUE(has_text(points, 3, 50, "Longueur d'onde L2 = 50 "));
  EXPECT_TRUE(has_text(points, 2, 50, "Vitesse V2 =  100 "));
  EXPECT_TRUE(has_text(r.capture("last.txt"), 20, 18, "Appuyer sur une touche pour relancer"));
  EXPECT_TRUE(r.has_event("end 0"));
}

TEST(Sillo3, NoRandomKeysStopItWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    // Without "6" the program is never left, so every key reaches it.
    const auto r = rt::simrun("sillo3", testing_support::random_key_script(seed, 300, "12345aAx +-\r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
    EXPECT_TRUE(r.events.empty()) << r.events.front();
  }
}

}  // namespace
