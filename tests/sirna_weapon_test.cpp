// SIRNA2 keys 3 and 4, the weapon and its target, driven through the
// headless host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::count_events;
using testing_support::has_error;
using testing_support::has_text;

// The columns of a chart axis's band that hold a mark of `colour`.
std::vector<int> marks(const rt::Capture& c, int y, int colour) {
  std::vector<int> xs;
  for (int x = 0; x < 640; ++x)
    if (c.index(x, y) == colour) xs.push_back(x);
  return xs;
}

std::vector<int> every(int first, int step, int last) {
  std::vector<int> xs;
  for (int x = first; x <= last; x += step) xs.push_back(x);
  return xs;
}

// From SIRNA2's menu: the key, the three entries, the start key, then after
// `seconds` a picture; the last key goes back to the menu, and "5" ends.
std::string fire_script(char key, const std::string& digits, double seconds) {
  return std::string("key ") + key + "\nwait 1.2\ntype " + digits + "\nwait 6\ntext results.txt\nkey Space\nwait " +
         std::to_string(seconds) + "\nshot end.png\ntext end.txt\nkey Space\nwait 1.2\nkey 5\n";
}

TEST(Weapon, ShotsImpactsAndTheEndOfTheRun) {
  const struct {
    char key;
    const char* digits;  // period, projectile speed, target speed
    const char *spacing, *first_impact, *impact_period;
    int shots, impacts;
    std::vector<int> shot_marks, impact_marks;
    const char* clock;  // the last clock shown
  } cases[] = {
      // The target passes 550 m in the step 17,3 s (552.5).
      {'3', "1005025", " 50  m", " 4  s", " 2  s", 18, 7, every(0, 20, 340), every(80, 40, 320), " 17 , 3  s"},
      // Impacts every tenth from 5 s; the target passes 50 m at 5,9 s.
      {'4', "0502080", " 10  m", " 5  s", " .1  s", 12, 8, every(0, 10, 110), every(100, 2, 114), " 5 , 9  s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + " " + c.digits);
    const auto r = rt::simrun("sirna2", fire_script(c.key, c.digits, 24));
    ASSERT_FALSE(has_error(r));
    const auto& results = r.capture("results.txt");
    EXPECT_TRUE(has_text(results, 17, 40, std::string("distance entre 2 projectiles: ") + c.spacing));
    EXPECT_TRUE(has_text(results, 18, 40, std::string("date du premier impact: ") + c.first_impact));
    EXPECT_TRUE(has_text(results, 19, 40, std::string("période des impacts: ") + c.impact_period));
    EXPECT_TRUE(has_text(results, 2, 23, "Appuyez sur une touche pour commencer"));
    EXPECT_TRUE(has_text(results, 22, 37, "0,0 s"));
    EXPECT_EQ(count_events(r, "tone 1500 0.1"), c.shots);
    EXPECT_EQ(count_events(r, "tone 500 0.1"), c.impacts);
    const auto& end = r.capture("end.png");
    EXPECT_EQ(marks(end, 160, 2), c.shot_marks);
    EXPECT_EQ(marks(end, 180, 4), c.impact_marks);
    EXPECT_TRUE(has_text(r.capture("end.txt"), 22, 36, c.clock));
    EXPECT_TRUE(has_text(r.capture("end.txt"), 2, 20, "Appuyez sur une touche pour revenir au menu"));
    EXPECT_EQ(r.events.back(), "end 0");
  }
}

TEST(Weapon, TheTargetSpeedLimitFollowsTheProjectileSpeed) {
  const auto r =
      rt::simrun("sirna2",
                 "key 3\nwait 1.2\ntype 10025\nwait 2\ntext prompt.txt\ntype 21\nwait 1.2\ntext refused.txt\n"
                 "wait 2\ntype 20\nwait 2\ntext results.txt\n");
  EXPECT_TRUE(has_text(r.capture("prompt.txt"), 3, 5, "    comprise entre 20 et 20  m/s    "));
  EXPECT_TRUE(has_text(r.capture("refused.txt"), 3, 7, "  pour la vitesse de la cible  "));
  EXPECT_TRUE(has_text(r.capture("results.txt"), 19, 1, "vitesse de la cible: 20  m/s"));
  EXPECT_TRUE(has_text(r.capture("results.txt"), 18, 40, "date du premier impact:  20  s"));
}

// A target at rest 500 m away and a shot every half second: past 25 s new
// projectiles still leave the muzzle, and the run ends at the first impact
// once the chart holds its 30 s of shots.
TEST(Weapon, ProjectilesForEveryShotOfTheLongestRun) {
  const auto r = rt::simrun("sirna2",
                            "key 4\nwait 1.2\ntype 0508000\nwait 6\nkey Space\nwait 28\nshot late.png\n"
                            "wait 20\ntext end.txt\nkey Space\nwait 1.2\nkey 5\n");
  ASSERT_FALSE(has_error(r));
  EXPECT_GT(count_colour(r.capture("late.png"), 18, 97, 62, 103, 15), 0);
  EXPECT_EQ(count_events(r, "tone 1500 0.1"), 61);
  EXPECT_EQ(count_events(r, "tone 500 0.1"), 49);
  EXPECT_TRUE(has_text(r.capture("end.txt"), 22, 36, " 30 , 3  s"));
}

}  // namespace
