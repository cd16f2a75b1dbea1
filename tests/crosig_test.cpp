// CROSIG, two crossing signals: its tables and the whole program driven
// through the headless host.
#include <gtest/gtest.h>

#include <string>

#include "tests/test_support.h"
#include "tests/wave_scripts.h"
#include "waves/crosig_signals.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;
using testing_support::run_body;
using wave_scripts::idle_keys;
using wave_scripts::wait_for_frames;
using waves::crosig::Signals;

constexpr double kPeriod = 0.03;
constexpr int kGreen = 2, kLightRed = 12, kYellow = 14;

TEST(CrosigSignals, TheListIsReadToItsEndAndTheSecondSignalHasTwoLobes) {
  const auto r = run_body([] {
    Signals s;
    sim::DataList list = waves::crosig::signal_list();
    waves::crosig::fill_signals(s, list);
    int rest = 0;
    for (int i = 0; i <= 751; ++i) rest += s.y2(static_cast<float>(i)) == 70;
    for (int i = 890; i <= 1580; ++i) rest += s.y2(static_cast<float>(i)) == 70;
    int top = 0, bottom = 0;
    for (int i = 752; i <= 889; ++i) {
      top += s.y2(static_cast<float>(i)) == 60;
      bottom += s.y2(static_cast<float>(i)) == 91;
    }
    sim::print_at(1, 1, rest, top, bottom, s.y2(889), s.y2(856), s.y2(863), s.y2(798), s.y2(800), s.y1(742));
    list.read_data_integer();  // nothing is left
  });
  // 752 + 691 rest entries; 60 at 856 to 863, 91 at 798 to 800.
  EXPECT_TRUE(has_text(r.screen, 1, 1, " 1443  8  3  69  60  60  91  91  45 "));
  EXPECT_TRUE(r.has_event("error Plus de données à lire"));
}

// From the start to the still page of stage 1, M at 300.
const std::string kToStageOne =
    "wait 0.2\nkey Space\nwait 0.2\nkey Enter\nwait 0.2\nkey Space\nwait 0.2\n"
    "key Space\nwait 0.2\nkey Space\nwait 0.2\n";

// The stop checks of a stage: 149 (75 passes, none after the last frame B)
// or 151 in stage 3 (76 passes). Pausing at the last one leaves the next
// key to what follows the stage.
std::string stage_to_last_check(int checks, const std::string& pause_text) {
  return "key Space\n" + idle_keys(checks - 1) + "key a\n" + wait_for_frames(checks + 1, kPeriod) + "text " +
         pause_text + "\nkey Space\nwait 0.3\n";
}

TEST(Crosig, ThreeStagesTheirPassesGraphsAndTheEnd) {
  // Stage 1 to its last check, then stage 2's two opening keys and its
  // still page, and so on; stage 3 pauses once more at its frame 141 and
  // shows its graph at frame 140.
  const std::string stage_opening = "key Space\nwait 0.2\nkey Space\nwait 0.2\n";
  const std::string script = kToStageOne + "text stage1.txt\n" + stage_to_last_check(149, "p1.txt") + "shot after1\n" +
                             stage_opening + stage_to_last_check(149, "p2.txt") + stage_opening +
                             "shot still3\nkey Space\n" + idle_keys(139) + "key a\n" + wait_for_frames(141, kPeriod) +
                             "shot pause3\nkey Space\nwait 0.002\nshot frame140\n" + idle_keys(9) + "key a\n" +
                             wait_for_frames(12, kPeriod) + "shot pause3b\ntext p3.txt\nkey Space\nwait 1\n";
  const auto r = rt::simrun("crosig", script);
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("stage1.txt"), 2, 15, "Appuyez sur une touche pour continuer"));
  for (const char* pause : {"p1.txt", "p2.txt", "p3.txt"})
    EXPECT_TRUE(has_text(r.capture(pause), 2, 15, "Appuyer sur une touche  pour relancer")) << pause;
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});  // right after stage 3's last pass

  // Stage 3 at frame 140 (frame B of K = 210): the graph of the sum over
  // the two component graphs, drawn in full from 101 to 480.
  const auto& f = r.capture("frame140");
  EXPECT_EQ(f.index(101, 160), kYellow);  // K = 900 on the axis
  EXPECT_EQ(count_colour(f, 446, 130, 450, 190, kYellow), 5);
  EXPECT_EQ(count_colour(f, 451, 130, 480, 190, kYellow), 0);  // K = 200 not yet
  EXPECT_GT(count_colour(f, 102, 130, 446, 190, kGreen), 20);
  EXPECT_GT(count_colour(f, 102, 130, 446, 190, kLightRed), 20);

  // Pauses in stage 3 show both signals apart, 92 dots each at most: the
  // first pause's dots were taken away.
  for (const char* pause : {"pause3", "pause3b"}) {
    const auto& p = r.capture(pause);
    EXPECT_GT(count_colour(p, 0, 40, 546, 100, kLightRed), 0) << pause;
    EXPECT_LE(count_colour(p, 0, 40, 546, 100, kLightRed), 92) << pause;
    EXPECT_LE(count_colour(p, 0, 40, 546, 100, kGreen), 92) << pause;
  }
}

TEST(Crosig, StageGraphsStartAndEndWhereTheyShould) {
  // Stage 1: pause at check 147 (frame A of K = 170), and the page of that
  // frame shows the graph from 101 to 466-470.
  const auto r =
      rt::simrun("crosig", kToStageOne + "key Space\n" + idle_keys(146) + "key a\n" + wait_for_frames(150, kPeriod) +
                               "key Space\nwait 0.002\nshot frame147\nkey x\nkey x\n");
  const auto& f = r.capture("frame147");
  EXPECT_EQ(count_colour(f, 101, 140, 101, 180, kLightRed), 1);
  EXPECT_EQ(count_colour(f, 466, 140, 470, 180, kLightRed), 5);
  EXPECT_EQ(count_colour(f, 471, 140, 480, 180, kLightRed), 0);
  EXPECT_GT(count_colour(f, 102, 140, 470, 159, kLightRed), 0);  // the first signal passed M
}

TEST(Crosig, TheChoiceOfMStopsAt540) {
  const auto r = rt::simrun("crosig", "wait 0.2\nkey Space\nwait 0.2\ntype " + std::string(60, '+') +
                                          "\nwait 0.2\nkey Enter\nwait 0.2\ntext chosen.txt\nshot chosen\n");
  EXPECT_TRUE(has_text(r.capture("chosen.txt"), 3, 29, "xM =  540 "));
  EXPECT_EQ(r.capture("chosen").index(540, 99), kYellow);  // the circle on the rope
}

TEST(Crosig, NoRandomKeysStopItWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    const auto r = rt::simrun("crosig", testing_support::random_key_script(seed, 300, "aAx +-\r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
  }
}

}  // namespace
