// The shells of SIRNA1 to SIRNA4: the menus, leaving, and random keys.
#include <gtest/gtest.h>

#include <string>

#include "tests/test_support.h"

namespace {

using testing_support::has_error;
using testing_support::has_text;

// The captures are taken before any key, so they show the untouched menu. A wait follows 7, x and
// 0, so that a key that wrongly acted has time to show in the events or on the final screen.
TEST(Sirna, MenusAndLeaving) {
  const auto one = rt::simrun("sirna1", "wait 0.1\ntext menu.txt\nshot menu.png\ntype 7x0\nwait 0.2\nkey 6\n");
  const auto& menu = one.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 20, "ETUDE DE L'EFFET DOPPLER"));
  EXPECT_TRUE(has_text(menu, 8, 18, "La source est en mouvement par rapport au milieu"));
  EXPECT_TRUE(has_text(menu, 15, 5, "La source se rapproche du recepteur (1 dimension):        Appuyez sur 3"));
  EXPECT_TRUE(has_text(menu, 17, 5, "La source s'éloigne du récepteur (1 dimension):           appuyez sur 4"));
  EXPECT_TRUE(has_text(menu, 22, 18, "Pour terminer:"));
  EXPECT_TRUE(has_text(menu, 22, 63, "Appuyer sur 6"));
  const auto& shot = one.capture("menu.png");
  EXPECT_EQ(shot.index(110, 10), 2);  // the title band
  // With cells 8 pixels wide and 14 high, (140, 105) lies in the cell of row 8, column 18, where
  // the line checked above begins; that pixel must show colour 0.
  EXPECT_EQ(shot.index(8 * 17 + 4, 7 * 14 + 7), 0);
  EXPECT_EQ(one.screen.index(110, 10), 2);  // "6" ends at once, nothing cleared
  // Other keys do nothing: "6" is the first key that acts.
  EXPECT_EQ(one.events, (std::vector<std::string>{"end 0"}));

  const auto two = rt::simrun("sirna2", "wait 0.1\ntext menu.txt\nkey 5\n");
  const auto& menu2 = two.capture("menu.txt");
  EXPECT_TRUE(has_text(menu2, 2, 20, "ETUDE DE L'EFFET DOPPLER"));
  EXPECT_TRUE(has_text(menu2, 7, 18, " La source est au repos par rapport au milieu"));
  EXPECT_TRUE(has_text(menu2, 18, 5, "Une cible se rapproche d'une arme automatique:             Appuyez sur 4"));
  EXPECT_TRUE(has_text(menu2, 21, 64, "Appuyer sur 5"));
  EXPECT_EQ(two.events, (std::vector<std::string>{"end 0"}));
}

TEST(Sirna, RandomKeysNeverStopAProgram) {
  for (const char* program : {"sirna1", "sirna2", "sirna3", "sirna4"}) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      // A seed always gives the same script, so the seed printed on a failure is enough to repeat
      // the run. A key that leaves the program early is no failure, since only error events count.
      const auto r = rt::simrun(program, testing_support::random_key_script(seed, 400, "0123456789aAoOnx \r"));
      EXPECT_FALSE(has_error(r)) << program << " seed " << seed << ": " << (r.events.empty() ? "" : r.events.back());
    }
  }
}

}  // namespace
