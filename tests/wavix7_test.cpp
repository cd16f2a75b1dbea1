// WAVIX7, the transverse and longitudinal waves compared, driven headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/test_support.h"
#include "waves/wavix7_turn.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;

float wave(int i) { return std::floor(25 * std::sin(0.02f * static_cast<float>(i))); }

// From the menu to the run, then `frames` keys that each use up one frame's
// poll before `last` is read: `last` is read by the frame K = 2300 − 10·frames.
std::string run_script(int frames, std::string_view last) {
  return "key 2\nwait 0.8\nkey Space\ntype " + std::string(static_cast<size_t>(frames), 'x') + std::string(last) +
         "\nwait " + std::to_string(0.2 + 0.12 * frames) + "\n";
}

TEST(Wavix7, MenuPresentationAndLeaving) {
  const auto r = rt::simrun("wavix7",
                            "wait 0.4\ntext menu.txt\nshot menu.png\nkey 1\nwait 0.4\ntext page.txt\n"
                            "key x\nwait 0.4\nkey 3\nwait 0.4\ntext gone.txt\nkey x\nwait 0.4\n");
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 23, "COMPARAISON DE 2 ONDES SINUSOIDALES"));
  EXPECT_TRUE(has_text(menu, 10, 10, "Pour la présentation du logiciel:         Appuyez sur 1"));
  EXPECT_TRUE(has_text(menu, 18, 10, "Pour revenir au menu:                     Appuyez sur 3"));
  EXPECT_EQ(r.capture("menu.png").index(158, 20), 2);
  EXPECT_EQ(r.capture("menu.png").index(160, 20), 2);
  const auto& page = r.capture("page.txt");
  EXPECT_TRUE(has_text(page, 11, 4, "d'onde et de même amplitude, l'une étant transversale, l'autre longitudinale."));
  EXPECT_TRUE(has_text(page, 13, 4, "les points correspondants des 2 milieux élastiques ont la même élongation"));
  EXPECT_TRUE(has_text(page, 20, 19, "Appuyez sur une touche pour revenir au menu"));
  // "wavix" is not part of the collection: the run-time says so.
  EXPECT_TRUE(r.capture("gone.txt").text.find("wavix") != std::string::npos);
  ASSERT_GE(r.events.size(), 1u);
  EXPECT_EQ(r.events[0], "start wavix");
}

TEST(Wavix7, QuarterTurnHasThirtyOneSingleStepsOfFloat) {
  const auto angles = waves::wavix7::turn_angles();
  ASSERT_EQ(angles.size(), 31u);
  float theta = 0;
  for (const float a : angles) EXPECT_EQ(a, theta = theta + 0.05f);
  EXPECT_LT(angles.back(), 1.55f);
  EXPECT_GT(angles.back(), 1.5499f);
}

TEST(Wavix7, WaveTable) {
  waves::wavix7::WaveTable y(waves::wavix7::kLastEntry);
  waves::wavix7::fill_wave(y);
  float lowest = 0, highest = 0;
  for (int i = 0; i <= waves::wavix7::kLastEntry; ++i) {
    ASSERT_EQ(y[static_cast<float>(i)], wave(i)) << i;
    lowest = std::min(lowest, wave(i));
    highest = std::max(highest, wave(i));
  }
  EXPECT_EQ(lowest, -25);
  EXPECT_EQ(highest, 24);
}

// The particles of a frame stand at their elongations, and the coloured
// particles on their guide lines.
TEST(Wavix7, ParticlesOfAFrame) {
  for (const int frames : {0, 7, 40}) {
    SCOPED_TRACE(frames);
    const auto r = rt::simrun("wavix7", run_script(frames, "a") + "shot frame.png\ntext frame.txt\n");
    const auto& shot = r.capture("frame.png");
    EXPECT_TRUE(has_text(r.capture("frame.txt"), 20, 20, "Voulez-vous comparer les élongations? (o/n)"));
    const int k = 2300 - 10 * frames;
    for (int x = 30; x <= 600; x += 30) {
      const float e = wave(k + x);
      const int colour = x == 30 ? 5 : x == 300 ? 4 : 15;
      // The rightmost pixel of each circle of radius 2.
      EXPECT_EQ(shot.index(x + 2, static_cast<int>(std::floor(90 - 0.75f * e + 0.5f))), colour) << x;
      EXPECT_EQ(shot.index(x + static_cast<int>(e) + 2, 170), colour) << x;
    }
  }
}

// The comparison: brown arrows turned up from the longitudinal rest places,
// the same arrows from the transverse rest line; a zero elongation has none
// and loses its tick; nothing of the turning arrows stays behind.
TEST(Wavix7, ComparisonOfTheElongations) {
  int frames = 0;
  while (frames < 200) {
    bool zero = false;
    for (int x = 30; x <= 600; x += 30) zero = zero || wave(2300 - 10 * frames + x) == 0;
    if (zero) break;
    ++frames;
  }
  const int k = 2300 - 10 * frames;
  const auto r = rt::simrun("wavix7", run_script(frames, "ao") +
                                          "wait 40\nshot done.png\ntext done.txt\n"
                                          "key x\nwait 2\nshot again.png\n");
  const auto& shot = r.capture("done.png");
  EXPECT_TRUE(has_text(r.capture("done.txt"), 20, 23, "Appuyez sur une touche pour continuer"));
  for (int x = 30; x <= 600; x += 30) {
    const float e = wave(k + x);
    SCOPED_TRACE("x = " + std::to_string(x) + ", e = " + std::to_string(e));
    if (e == 0) {
      EXPECT_EQ(shot.index(x, 195), 0) << "the tick is gone";
      EXPECT_EQ(count_colour(shot, x - 5, 60, x + 5, 200, 6), 0) << "no arrow";
      continue;
    }
    if (std::fabs(e) < 10) continue;  // the particle covers short arrows
    const int mid = static_cast<int>(std::lround(0.75f * e / 2));
    EXPECT_EQ(shot.index(x, 90 - mid), 6);
    EXPECT_EQ(shot.index(x, 170 - mid), 6);
  }
  // Every brown pixel of the longitudinal medium belongs to a final arrow.
  for (int y = 130; y <= 200; ++y)
    for (int px = 0; px < 640; ++px)
      if (shot.index(px, y) == 6) {
        const int place = (px + 15) / 30 * 30;
        EXPECT_LE(std::abs(px - place), 3) << "stray arrow pixel at " << px << "," << y;
      }
  // The animation starts again on a clean screen from its first frame.
  EXPECT_EQ(count_colour(r.capture("again.png"), 0, 0, 639, 349, 6), 0);
}

TEST(Wavix7, NoGoesOnAndQuitReturnsToTheMenu) {
  const auto r = rt::simrun("wavix7", run_script(3, "axn") + "wait 1.2\ntext on.txt\nkey q\nwait 0.8\ntext menu.txt\n");
  EXPECT_TRUE(has_text(r.capture("on.txt"), 20, 23, "A: pour arrêter       Q: pour quitter"));
  EXPECT_TRUE(has_text(r.capture("menu.txt"), 14, 10, "Pour lancer le logiciel:"));
  EXPECT_TRUE(r.events.empty());
}

TEST(Wavix7, RandomKeysNeverStopTheProgram) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    const auto r = rt::simrun("wavix7", testing_support::random_key_script(seed, 250, "12aAqQoOnNx \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
  }
}

}  // namespace
