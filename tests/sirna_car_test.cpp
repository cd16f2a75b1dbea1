// SIRNA1 key 5, the passing car, driven through the headless host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doppler/sirna_car_model.h"
#include "runtime/sim.h"
#include "tests/test_support.h"

namespace {

using testing_support::has_error;
using testing_support::has_text;

std::vector<std::string> tones(const rt::SimRunResult& r) {
  std::vector<std::string> out;
  for (const auto& e : r.events)
    if (e.rfind("tone ", 0) == 0) out.push_back(e);
  return out;
}

// From the menu: the two entries, the start key, a picture half-way through
// the moving away (the approach takes 200 counts a step, the moving away 400),
// then "n" and the end of SIRNA1.
std::string drive_script(const std::string& kmh, const std::string& hertz) {
  const float s100 = std::stof(kmh) / 100;
  const double steps = doppler::car::drive_steps(s100);
  const double count = sim::kSecondsPerCount;
  return "key 5\nwait 2\ntype " + kmh + hertz + "\nwait 4\ntext entered.txt\nkey Space\nwait " +
         std::to_string(steps * 200 * count + steps * 200 * count) + "\ntext away.txt\nwait " +
         std::to_string(steps * 400 * count) + "\ntext question.txt\ntype xOn\nwait 0.8\nkey 6\n";
}

TEST(PassingCar, PrintedAndSoundedFrequencies) {
  const struct {
    const char *kmh, *hertz;
    const char* speed_line;
    const char *before, *after;
    std::vector<std::string> tones;
  } cases[] = {
      {"100",
       "500",
       " 100  km/h =  27  m/s",
       "avant:  540  hertz",
       "après:  459  hertz",
       {"tone 500 50", "tone 541 500", "tone 0 0", "tone 459 500", "tone 0 0"}},
      {"500",
       "999",
       " 500  km/h =  138  m/s",
       "avant:  1406  hertz",
       "après:  591  hertz",
       {"tone 999 50", "tone 1407 500", "tone 0 0", "tone 591 100", "tone 0 0"}},
      {"050",
       "080",
       " 50  km/h =  13  m/s",
       "avant:  83  hertz",
       "après:  76  hertz",
       {"tone 80 50", "tone 83 500", "tone 0 0", "tone 77 1000", "tone 0 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kmh) + " km/h, " + c.hertz + " Hz");
    const auto r = rt::simrun("sirna1", drive_script(c.kmh, c.hertz));
    ASSERT_FALSE(has_error(r));
    EXPECT_EQ(tones(r), c.tones);
    const auto& entered = r.capture("entered.txt");
    EXPECT_TRUE(has_text(entered, 10, 55, "Vitesse de la voiture:"));
    EXPECT_TRUE(has_text(entered, 11, 55, c.speed_line));
    EXPECT_TRUE(has_text(entered, 2, 55, "Appuyez sur une touche"));
    const auto& away = r.capture("away.txt");
    EXPECT_TRUE(has_text(away, 17, 55, c.before));
    EXPECT_TRUE(has_text(away, 20, 55, c.after));
    // The question over a wiped panel; only "o" and "n" answer it.
    const auto& question = r.capture("question.txt");
    EXPECT_TRUE(has_text(question, 2, 55, "voulez-vous recommencer?"));
    EXPECT_TRUE(has_text(question, 17, 55, "                  "));
    EXPECT_EQ(r.events.back(), "end 0");
  }
  EXPECT_EQ(doppler::car::drive_steps(0.5f), 388);  // "about 389"
  EXPECT_EQ(doppler::car::drive_steps(5), 39);
}

TEST(PassingCar, EntriesRefuseWhatIsOutOfRangeAndRunAgainOnO) {
  // 501 and 049 km/h and 079 Hz are refused; "o" asks again without
  // drawing the scene again.
  const auto r =
      rt::simrun("sirna1",
                 "key 5\nwait 2\ntype 6501\nwait 1.6\ntext refused.txt\ntype 049\nwait 4\ntype 100\nwait 1.2\n"
                 "type 079\nwait 1.2\ntext hertz.txt\ntype 080\nwait 2\nkey Space\nwait 60\nshot first.png\nkey o\n"
                 "wait 0.8\ntext again.txt\nshot again.png\n");
  ASSERT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("refused.txt"), 2, 55, "Respectez les limites"));
  EXPECT_TRUE(has_text(r.capture("hertz.txt"), 2, 55, "Respectez les limites"));
  EXPECT_EQ(tones(r).front(), "tone 80 50");
  EXPECT_TRUE(has_text(r.capture("again.txt"), 22, 55, "Vitesse du son 340 m/s"));
  EXPECT_TRUE(has_text(r.capture("again.txt"), 2, 55, "Vitesse de la voiture "));
  // The road and the listener stay as they were.
  const auto &first = r.capture("first.png"), &again = r.capture("again.png");
  for (auto [x, y] : {std::pair{110, 335}, {5, 5}, {200, 200}, {300, 110}})
    EXPECT_EQ(again.index(x, y), first.index(x, y));
  EXPECT_EQ(again.index(110, 335), 12);  // the listener's face
}

}  // namespace
