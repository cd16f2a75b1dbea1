// TRAKO, the vehicle on a caterpillar track: its table of track points, and
// the program driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frames/trako_track.h"
#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;
using namespace frames::trako;

constexpr int kColourRed = 4, kColourMagenta = 5, kColourGrey = 7, kColourYellow = 14, kColourWhite = 15;

// Every link, from the first frame to the final picture, reads a filled
// entry and moves smoothly: about 2 px a frame at most (the table's pieces
// meet within a few hundredths), forward but on the rear half turn; a change
// of phase set changes no link's place.
TEST(Trako, LinksMoveAlongTheTrackWithoutJumps) {
  TrackTable t;
  fill_track_table(t);
  for (float x = kFirstX; x <= kFinalX; x += 1) {
    const auto phases = link_phases(x), next = link_phases(x + 1);
    for (size_t k = 0; k < phases.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "x " << x << " link " << k);
      ASSERT_GE(x + phases[k], 0);
      ASSERT_LE(x + phases[k], 550);
      if (x == kFinalX) continue;
      const frames::Point a = link(t, x, phases[k]), b = link(t, x + 1, next[k]);
      EXPECT_LE(std::hypot(b.x - a.x, b.y - a.y), 2.25f);
      EXPECT_GE(b.x - a.x, x + phases[k] > 250 && x + phases[k] <= 450 ? -2.25f : -0.06f);
    }
  }
  // On the ground a link stays put while the vehicle passes over it; after
  // 400 frames it is back at its place on the vehicle, 400 px further.
  for (float x = 251; x <= 350; x += 1) EXPECT_EQ(link(t, x, 0).x, 350);
  EXPECT_NEAR(link(t, 451, 0).x - link(t, 51, 0).x, 400, 0.01f);
  // The final picture puts the link of phase 50 where it truly is.
  const frames::Point last = link(t, kFinalX, link_phases(kFinalX)[1]);
  EXPECT_NEAR(last.x, 602, 0.01f);
  EXPECT_NEAR(last.y, 149, 0.02f);
}

TEST(Trako, MenuPresentationAndLeaving) {
  const auto r = rt::simrun("trako",
                            "wait 0.2\ntext menu.txt\nkey 5\nkey x\nkey 1\nwait 0.2\ntext page.txt\nkey x\nwait 0.2\n"
                            "text again.txt\nkey 4\nwait 0.2\n");
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 28, "VEHICULE AVEC CHENILLETTE"));
  EXPECT_TRUE(has_text(menu, 14, 5, "Pour voir le mouvement seul:"));
  EXPECT_TRUE(has_text(menu, 22, 5, "Pour terminer"));
  EXPECT_TRUE(has_text(menu, 22, 55, "Appuyez sur 4"));
  const auto& page = r.capture("page.txt");
  EXPECT_TRUE(has_text(page, 1, 28, "Véhicule avec chenillette"));
  EXPECT_TRUE(has_text(page, 12, 1, "véhicule par rapport au sol           , le vecteur vitesse du point     par"));
  EXPECT_TRUE(has_text(page, 17, 38, "V  /véhicule"));
  EXPECT_TRUE(has_text(page, 23, 20, "Appuyer sur une touche pour revenir au menu"));
  EXPECT_TRUE(has_text(r.capture("again.txt"), 18, 5, "Pour la composition des vitesses:"));
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(r.events[0], "start kadro");
}

// 451 frames of one tick each, about 25 s, then the final picture with the
// vehicle at 501. No key is read while it runs: a key typed then answers the
// end prompt.
TEST(Trako, MotionAloneEndsOnTheFinalPicture) {
  const auto r = rt::simrun("trako",
                            "key 2\nwait 0.3\ntext start.txt\nkey x\nwait 5\nshot moving.png\nwait 22\n"
                            "shot end.png\ntext end.txt\nkey y\nwait 0.2\ntext menu.txt\n");
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("start.txt"), 22, 23, "Appuyer sur une touche pour démarrer"));
  EXPECT_EQ(r.capture("moving.png").index(181, 125), kColourWhite);  // the body near x 141
  const auto& end = r.capture("end.png");
  EXPECT_TRUE(has_text(r.capture("end.txt"), 22, 18, "Appuyer sur une touche pour revenir au menu"));
  EXPECT_EQ(end.index(560, 120), kColourWhite);  // the body
  EXPECT_EQ(end.index(200, 120), 0);             // gone from the left
  // The link of phase 50 shown at (602,149): its top above the run and arc.
  EXPECT_GT(count_colour(end, 599, 146, 605, 147, kColourWhite), 0);
  EXPECT_TRUE(has_text(r.capture("menu.txt"), 2, 28, "VEHICULE AVEC CHENILLETTE"));

  const auto typed = rt::simrun("trako", "key 2\nwait 0.3\nkey x\nwait 5\nkey y\nwait 22\ntext menu.txt\n");
  EXPECT_TRUE(has_text(typed.capture("menu.txt"), 2, 28, "VEHICULE AVEC CHENILLETTE"));
}

// Keys: the composition, the start, then pauses at chosen places.
std::string composition(std::string_view keys_after_start) {
  return "key 3\nwait 0.3\ntext start.txt\ntype x" + std::string(keys_after_start) +
         "\nwait 0.3\nshot pause.png\ntext pause.txt\nkey x\nwait 0.2\nshot resumed.png\ntext resumed.txt\n";
}

// "q" is no key of the motion: dropped, then "A" pauses the second frame,
// x = 51, on the upper run: three parallel arrows, the sum twice the
// vehicle's velocity.
TEST(Trako, CompositionOnTheUpperRun) {
  const auto r = rt::simrun("trako", composition("qA"));
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("start.txt"), 22, 40, "Appuyer sur une touche pour démarrer"));
  EXPECT_TRUE(has_text(r.capture("pause.txt"), 22, 54, "     pour continuer   "));
  const auto& pause = r.capture("pause.png");
  EXPECT_EQ(pause.index(51 + 91, 110), kColourMagenta);  // V(véhicule/sol) on the vehicle
  EXPECT_EQ(pause.index(320, 309), kColourMagenta);
  EXPECT_EQ(pause.index(320, 314), kColourYellow);  // V(point/véhicule)
  EXPECT_EQ(pause.index(370, 311), kColourRed);     // the sum, 80 px
  EXPECT_EQ(pause.index(381, 311), 0);
  EXPECT_EQ(pause.index(71, 270), kColourYellow);    // at the point seen from the vehicle
  EXPECT_EQ(pause.index(52 + 60, 150), kColourRed);  // the sum at the marked link (52,150)
  // Resumed: the scene built again around the vehicle, the arrows gone.
  EXPECT_TRUE(has_text(r.capture("resumed.txt"), 21, 54, "Appuyer sur la touche A"));
  const auto& resumed = r.capture("resumed.png");
  EXPECT_EQ(count_colour(resumed, 250, 290, 400, 330, kColourRed), 0);
  EXPECT_NE(resumed.index(52 + 60, 150), kColourRed);
  EXPECT_NE(resumed.index(71, 270), kColourYellow);
  EXPECT_EQ(count_colour(resumed, 250, 290, 400, 330, kColourMagenta), 0);
}

// A pause on the front half turn closes the parallelogram with grey dashed
// sides; on the lower run V(point/véhicule) points backward and there is no
// sum: the link stands on the ground.
TEST(Trako, CompositionOnTheHalfTurnAndOnTheGround) {
  const auto turn = rt::simrun("trako", composition("\nwait 8\nkey a"));
  EXPECT_FALSE(has_error(turn));
  const auto& t = turn.capture("pause.png");
  EXPECT_GT(count_colour(t, 295, 300, 390, 349, kColourGrey), 8);
  EXPECT_GT(count_colour(t, 295, 300, 390, 349, kColourRed), 20);
  EXPECT_GT(count_colour(t, 295, 300, 390, 349, kColourYellow), 10);

  const auto ground = rt::simrun("trako", composition("\nwait 14\nkey A"));
  const auto& g = ground.capture("pause.png");
  EXPECT_EQ(g.index(280, 309), kColourYellow);
  EXPECT_EQ(count_colour(g, 250, 300, 400, 349, kColourRed), 0);
  EXPECT_EQ(count_colour(g, 250, 300, 400, 349, kColourGrey), 0);
}

TEST(Trako, CompositionEndsBackAtTheMenu) {
  const auto r = rt::simrun("trako", "key 3\nwait 0.3\nkey x\nwait 26\ntext end.txt\nkey x\nwait 0.2\ntext menu.txt\n");
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("end.txt"), 22, 37, "Appuyer sur une touche pour revenir au menu"));
  EXPECT_TRUE(has_text(r.capture("menu.txt"), 10, 5, "Pour la présentation du logiciel:"));
}

TEST(Trako, NoRandomKeysStopItWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    // Without "4" the program is never left.
    const auto r = rt::simrun("trako", testing_support::random_key_script(seed, 150, "1233aAqx \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
    EXPECT_TRUE(r.events.empty());
  }
}

}  // namespace
