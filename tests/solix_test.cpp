// The solid-motion series menu SOLIX.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/test_support.h"

namespace {

using testing_support::has_text;

TEST(Solix, ShowsItsFourChoicesAndIgnoresOtherKeys) {
  const auto r = rt::simrun("solix", "type 0956aq\nwait 1\ntext menu.txt\nshot menu.png\ntype 4\n");
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 36, "MOUVEMENT"));
  EXPECT_TRUE(has_text(menu, 3, 26, "DE TRANSLATION ET DE ROTATION"));
  EXPECT_TRUE(has_text(menu, 4, 35, "D'UN SOLIDE"));
  EXPECT_TRUE(has_text(menu, 12, 4, "Pour obtenir les mouvements de translation:           Appuyez sur 1"));
  EXPECT_TRUE(has_text(menu, 14, 4, "Pour obtenir un mouvement de rotation:                Appuyez sur 2"));
  EXPECT_TRUE(has_text(menu, 16, 4, "Pour obtenir le mouvement d'un essuie-glace de bus:   Appuyez sur 3"));
  EXPECT_TRUE(has_text(menu, 19, 4, "                 Pour terminer:                       Appuyez sur 4"));
  // Text colour 1 on background display colour 7; the title between two
  // outlines 2 pixels apart.
  const auto& shot = r.capture("menu.png");
  EXPECT_EQ(shot.palette[0], rt::ega_colour(7));
  for (int x : {168, 170, 470, 472}) EXPECT_EQ(shot.index(x, 45), 1) << x;
  for (int x : {169, 171, 469, 471}) EXPECT_EQ(shot.index(x, 45), 0) << x;
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});
}

// "1" starts GLIDEX, which is not in the collection: the run-time's message
// names it and the chain ends after a key.
TEST(Solix, EachDigitStartsItsProgramByName) {
  const struct {
    char key;
    const char* program;
  } cases[] = {{'1', "glidex"}, {'2', "virex"}, {'3', "vuriv"}};
  for (const auto& c : cases) {
    const auto r = rt::simrun("solix", std::string("type x") + c.key + "\nwait 0.5\ntext after.txt\n");
    ASSERT_FALSE(r.events.empty());
    EXPECT_EQ(r.events.front(), std::string("start ") + c.program);
  }
  const auto glidex = rt::simrun("solix", "type 1\nwait 0.5\ntext missing.txt\nkey x\n");
  EXPECT_NE(glidex.capture("missing.txt").text.find("\"glidex\""), std::string::npos);
  EXPECT_EQ(glidex.events.back(), "end 1");
}

// Random keys through the series: the menu, VIREX, VURIV and back ("1",
// which starts the missing GLIDEX, and "4", which ends the menu, left out).
TEST(Solix, RandomKeysThroughTheSeriesNeverStopWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    const auto r = rt::simrun("solix", testing_support::random_key_script(seed, 800, "23aAqQoOnN+-x \r0579"));
    EXPECT_FALSE(testing_support::has_error(r)) << "seed " << seed;
    EXPECT_GT(
        std::count_if(r.events.begin(), r.events.end(), [](const std::string& e) { return e.rfind("start ", 0) == 0; }),
        2);
  }
}

}  // namespace
