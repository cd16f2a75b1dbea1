// The energy series menu KINET.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/test_support.h"

using testing_support::has_text;

namespace {

TEST(Kinet, ShowsItsSixChoicesAndIgnoresOtherKeys) {
  // "7" and "a" are typed before the captures, so the menu must still be on screen after them; the
  // "3" comes last because it leaves the menu.
  const auto r = rt::simrun("kinet", "type 7a\nwait 1\ntext menu.txt\nshot menu.png\nkey 3\nwait 1\n");
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 3, 27, "CONSERVATION DE L'ENERGIE"));
  const struct {
    int row;
    const char* text;
  } lines[] = {
      {11, "Pour la chute libre:              Appuyez sur 1"}, {13, "Pour le pendule:                  Appuyez sur 2"},
      {15, "Pour le toboggan:                 Appuyez sur 3"}, {17, "Pour les deux aimants:            Appuyez sur 4"},
      {19, "Pour le satellite:                Appuyez sur 5"}, {22, "Pour terminer:                    Appuyez sur 6"},
  };
  for (const auto& l : lines) EXPECT_TRUE(has_text(menu, l.row, 9, l.text));
  // front() on an empty vector is undefined, so an empty list has to end the test here.
  ASSERT_FALSE(r.events.empty());
  // Had "7" or "a" started something, its event would stand ahead of this one.
  EXPECT_EQ(r.events.front(), "start kinet3");
  // Text colour 1 on background display colour 10, title band in red.
  const auto& shot = r.capture("menu.png");
  // Entry 0 of the palette carries the background, so the pixel of index 0 checked below shows as
  // colour 10.
  EXPECT_EQ(shot.palette[0], rt::ega_colour(10));
  EXPECT_EQ(shot.index(160, 70), 4);
  EXPECT_EQ(shot.index(5, 5), 0);
}

TEST(Kinet, EachDigitStartsItsProgramAndSixEnds) {
  for (char digit = '1'; digit <= '5'; ++digit) {
    // "0" and "x" go first and must start nothing: "0x3" has to give "start kinet3" as its first
    // event.
    const auto r = rt::simrun("kinet", std::string("type 0x") + digit + "\n");
    ASSERT_FALSE(r.events.empty());
    EXPECT_EQ(r.events.front(), std::string("start kinet") + digit);
  }
  const auto r = rt::simrun("kinet", "type 6\n");
  // Comparing the whole list also rules out a start before the end.
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});
  EXPECT_EQ(r.status, 0);
}

}  // namespace

namespace {

// Random keys through the whole series: the menu, every simulation, and back
// ("6", which ends the menu, left out).
TEST(Kinet, RandomKeysThroughTheSeriesNeverStopWithAReport) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const auto r = rt::simrun("kinet", testing_support::random_key_script(seed, 1500, "12345789aAqQoOnN+-x \r"));
    EXPECT_FALSE(testing_support::has_error(r)) << "seed " << seed;
    // One simulation and the return to the menu give two starts, so a third proves that the keys
    // went on from there.
    EXPECT_GT(
        std::count_if(r.events.begin(), r.events.end(), [](const std::string& e) { return e.rfind("start ", 0) == 0; }),
        2);
  }
}

}  // namespace
