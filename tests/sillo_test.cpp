// SILLO1 (a rope) and SILLO4 (a spring), driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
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

constexpr double kRopePeriod = 0.03;
constexpr int kGrey = 7, kGreen = 2, kLightRed = 12, kWhite = 15;

// From the menu through a scene's presentation (its key) to its still page.
std::string to_still_page(char scene) {
  return std::string("wait 0.2\nkey ") + scene + "\nwait 0.3\nkey Space\nwait 0.3\n";
}

TEST(Sillo1, MenuAndItsEnd) {
  const auto r = rt::simrun("sillo1", "wait 0.2\ntext menu.txt\nshot menu.png\nkey 9\nkey 4\nwait 0.2\n");
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 25, "PROPAGATION d'une ONDE"));
  EXPECT_TRUE(has_text(menu, 8, 5, "Pour la naissance d'un signal:"));
  EXPECT_TRUE(has_text(menu, 11, 5, "Pour la naissance d'une onde progressive:"));
  EXPECT_TRUE(has_text(menu, 14, 5, "Pour les propriétés d'une onde progressive:"));
  EXPECT_TRUE(has_text(menu, 19, 5, "Pour terminer:"));
  EXPECT_TRUE(has_text(menu, 19, 55, "Appuyez sur 4"));
  EXPECT_EQ(r.capture("menu.png").index(10, 10), kGreen);  // the title band
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});
}

TEST(Sillo1, SignalRunsItsPassesPausesOnTheStillPageAndReplaysOnEmptyGraphs) {
  // Frame 61 is frame A of K = 600, frame 151 frame A of K = 150, the last
  // pass; frame 152 reads one more key, then the question reads "o".
  const auto r = rt::simrun(
      "sillo1", to_still_page('1') + "shot still.png\n" + shoot_frame(61, kRopePeriod, "pause61", "frame61") +
                    idle_keys(151 - 62) + "key a\n" + wait_for_frames(100, kRopePeriod) +
                    "key Space\nwait 0.002\nshot frame151\nkey x\nkey o\nwait 0.5\ntext replay.txt\n"
                    "key Space\nwait 0.001\nshot replay\nkey x\n");
  EXPECT_FALSE(has_error(r));
  const auto& still = r.capture("still.png");
  EXPECT_EQ(still.index(0, 70), kGrey);
  EXPECT_EQ(still.index(549, 70), kGrey);

  // The pause shows the still page: the rope at rest and the resume prompt.
  EXPECT_TRUE(has_text(r.capture("pause61.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));
  EXPECT_EQ(r.capture("pause61").index(150, 70), kGrey);

  // K = 600: the crest (entries 742 to 759) stands at x = 150 on the rope.
  const auto& f61 = r.capture("frame61");
  EXPECT_EQ(f61.index(150, 45), kGrey);
  EXPECT_EQ(f61.index(150, 70), 0);
  EXPECT_EQ(f61.index(153, 70), 0);
  EXPECT_TRUE(has_text(r.capture("pause61.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));

  // The last pass (K = 150): the rope straight again, both graphs ending at
  // 151-152 and 451-452 on their axes.
  const auto& f151 = r.capture("frame151");
  EXPECT_EQ(f151.index(150, 70), kGrey);
  EXPECT_EQ(f151.index(151, 160), kGreen);
  EXPECT_EQ(f151.index(152, 160), kGreen);
  EXPECT_EQ(f151.index(153, 160), kGrey);
  EXPECT_EQ(f151.index(452, 160), kLightRed);
  EXPECT_EQ(f151.index(453, 160), kGrey);
  EXPECT_GT(count_colour(f151, 16, 136, 280, 190, kGreen), 100);

  // "o" replays the scene from its start screens, graphs empty.
  EXPECT_TRUE(has_text(r.capture("replay.txt"), 2, 15, "Appuyez sur une touche pour continuer"));
  const auto& replay = r.capture("replay");
  EXPECT_EQ(count_colour(replay, 16, 136, 280, 190, kGreen), 0);
  EXPECT_EQ(count_colour(replay, 318, 136, 581, 190, kLightRed), 0);
  EXPECT_EQ(replay.index(100, 10), kGreen);  // the band of the hint
}

TEST(Sillo1, ASignalRunTakesItsFramesAtTheScenesPeriod) {
  // 152 frames of 0.03 s between the still page and the question; the keys
  // typed ahead are read one a frame, then by the question and the menu.
  const auto r = rt::simrun("sillo1", to_still_page('1') + "key Space\n" + idle_keys(152) + "key n\nkey 4\n");
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});
  EXPECT_NEAR(r.elapsed, 0.8 + 152 * kRopePeriod, 0.1);
}

TEST(Sillo1, TheSignalChosenAgainShowsTheSamePulse) {
  // A whole run, "n", then the scene again from the menu: the crest at
  // x = 150 for K = 600 once more.
  const auto r = rt::simrun("sillo1", to_still_page('1') + "key Space\n" + idle_keys(152) + "key n\nwait 6\n" +
                                          to_still_page('1') + shoot_frame(61, kRopePeriod, "pause", "frame61") +
                                          "wait 4\nkey n\n");
  EXPECT_EQ(r.capture("frame61").index(150, 45), kGrey);
  EXPECT_EQ(r.capture("frame61").index(150, 70), 0);
}

TEST(Sillo1, WaveStillPageAndTheDelayOfM) {
  // K = 1940 is frame A of the 27th pass, frame 53; "A" pauses as "a" does.
  const auto r = rt::simrun("sillo1", to_still_page('2') + "shot still\n" +
                                          shoot_frame(53, kRopePeriod, "pause", "frame53", 'A') + "wait 5\nkey n\n");
  const auto& still = r.capture("still");
  EXPECT_EQ(still.index(0, 39), kGrey);  // entry 2200 = 39
  EXPECT_EQ(still.index(3, 40), kGrey);
  EXPECT_EQ(still.index(3, 39), 0);
  EXPECT_TRUE(has_text(r.capture("pause.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));
  const auto& f = r.capture("frame53");
  // The M graph on its axis until K = 1950 (x = 351, 352), off it at 1940.
  EXPECT_EQ(f.index(351, 160), kLightRed);
  EXPECT_EQ(f.index(352, 160), kLightRed);
  EXPECT_NE(f.index(353, 160), kLightRed);
  EXPECT_EQ(count_colour(f, 353, 140, 353, 180, kLightRed), 1);
  EXPECT_EQ(f.index(258, 30), kGrey);  // the guide line through M
  EXPECT_EQ(f.index(1, 30), kGrey);
  EXPECT_TRUE(r.has_event("end 0") == false);
  EXPECT_FALSE(has_error(r));
}

TEST(Sillo1And4, WaveScenesRunTheirPassesThenAsk) {
  // 120 passes, K from 2200 down to 1010: a pause at the 240th and last
  // stop check; the next key typed ahead is the question's answer.
  for (const char* program : {"sillo1", "sillo4"}) {
    SCOPED_TRACE(program);
    const auto r = rt::simrun(program, to_still_page('2') + "key Space\n" + idle_keys(239) + "key a\n" +
                                           wait_for_frames(241, kRopePeriod) +
                                           "text pause.txt\nkey Space\nkey n\nwait 0.3\ntext menu.txt\nkey 4\n");
    EXPECT_FALSE(has_error(r));
    EXPECT_TRUE(has_text(r.capture("pause.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));
    EXPECT_TRUE(has_text(r.capture("menu.txt"), 19, 5, "Pour terminer:"));
    EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});
  }
}

// The properties scene: values chosen with "+", "-" and Enter, then the
// points M1 and M2.
std::string properties_script(const std::string& n, const std::string& c, const std::string& a, const std::string& x1,
                              const std::string& x2) {
  const auto keys = [](const std::string& k) { return k.empty() ? std::string() : "type " + k + "\n"; };
  return "wait 0.2\nkey 3\nwait 0.2\nkey Space\n" + keys(n) + "key Enter\n" + keys(c) + "key Enter\n" + keys(a) +
         "key Enter\nwait 0.5\n" + keys(x1) + "key Enter\n" + keys(x2) + "key Enter\nwait 0.3\n";
}

TEST(Sillo1, PropertiesHeadingsStandOnTheTitleBandUntilTheAmplitudeIsChosen) {
  // The page before the choosers ends by clearing the screen; the band is
  // drawn again under the headings, and wiped once A is validated.
  const auto r =
      rt::simrun("sillo1",
                 "wait 0.2\nkey 3\nwait 0.2\nkey Space\nwait 0.2\nshot n\ntext n.txt\n"
                 "key Enter\nkey Enter\nwait 0.2\ntext a.txt\nkey Enter\nwait 0.1\nshot done\ntext done.txt\n");
  EXPECT_TRUE(has_text(r.capture("n.txt"), 3, 25, "Choisissez la fréquence"));
  EXPECT_EQ(r.capture("n").index(130, 20), kGreen);
  EXPECT_EQ(r.capture("n").index(420, 50), kGreen);
  EXPECT_TRUE(has_text(r.capture("a.txt"), 3, 25, "Choisissez l'amplitude "));
  EXPECT_EQ(count_colour(r.capture("done"), 130, 20, 420, 50, kGreen), 0);
  EXPECT_TRUE(has_text(r.capture("done.txt"), 3, 25, "                       "));
  EXPECT_EQ(r.capture("done").index(275, 60), 4);  // the wavelength's box
}

TEST(Sillo1, PropertiesChoosersWavelengthAndPassCount) {
  struct Case {
    std::string n, c, a, x1, x2;
    const char* frequency;
    const char* wavelength;
    const char* x1_text;
    const char* x2_text;
    int frames;  // 101 passes of two frames
  };
  const Case cases[] = {
      {"", "", "", "", "", " 3 ", " 133.33 ", " 300 ", " 300 ", 202},
      {"++++++", "---", "", std::string(70, '+'), std::string(70, '-'), " 5 ", " 32 ", " 540 ", " 0 ", 202},
      {"------", "+++", "----------", "", "", " 1 ", " 480 ", " 300 ", " 300 ", 202},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency);
    // The last frame pauses; after it the question reads "o".
    const auto r =
        rt::simrun("sillo1", properties_script(c.n, c.c, c.a, c.x1, c.x2) + "text points.txt\nkey Space\n" +
                                 idle_keys(c.frames - 1) + "key a\n" + wait_for_frames(c.frames, kRopePeriod) +
                                 "text pause.txt\nkey Space\nkey o\nwait 0.3\ntext replay.txt\nkey n\n");
    EXPECT_FALSE(has_error(r));
    const auto& points = r.capture("points.txt");
    EXPECT_TRUE(has_text(points, 1, 5, std::string("Fréquence N = ") + c.frequency));
    EXPECT_TRUE(has_text(points, 3, 5, std::string("Longueur d'onde = ") + c.wavelength));
    EXPECT_TRUE(has_text(points, 2, 50, std::string("X1 = ") + c.x1_text));
    EXPECT_TRUE(has_text(points, 4, 50, std::string("X2 = ") + c.x2_text));
    EXPECT_TRUE(has_text(r.capture("pause.txt"), 19, 17, "Appuyer sur une touche pour relancer"));
    EXPECT_TRUE(has_text(r.capture("replay.txt"), 19, 17, "Appuyer sur une touche pour continuer"));
  }
}

TEST(Sillo4, MenuSignalPassesAndSpringGraphs) {
  // 86 passes: frame 171 is frame A of K = 50; after frame 172 the question.
  const auto r =
      rt::simrun("sillo4",
                 "wait 0.2\ntext menu.txt\nkey 1\nwait 0.3\nshot presentation\ntext presentation.txt\nkey Space\n"
                 "wait 0.3\nshot still\n" +
                     shoot_frame(171, kRopePeriod, "pause", "frame171") + "key x\nkey o\nwait 0.3\ntext replay.txt\n");
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("menu.txt"), 2, 20, "PROPAGATION d'une ONDE LONGITUDINALE"));
  EXPECT_TRUE(has_text(r.capture("presentation.txt"), 10, 5,
                       "La spire S se déplace parallèlement à l'axe du ressort elle crée"));
  const auto& presentation = r.capture("presentation");
  EXPECT_EQ(presentation.index(120, 85), kGreen);
  EXPECT_EQ(presentation.index(260, 85), 4);
  EXPECT_EQ(presentation.index(125, 85), kWhite);

  const auto& still = r.capture("still");
  EXPECT_EQ(still.index(20, 50), kGreen);
  EXPECT_EQ(still.index(260, 50), kLightRed);
  EXPECT_EQ(still.index(30, 50), kWhite);
  EXPECT_EQ(still.index(630, 50), kWhite);

  // K = 50, the last pass: the spring at rest again, the graphs' last
  // samples at 171-172 and 471-472, on their axes (y = 160 − D).
  const auto& f = r.capture("frame171");
  EXPECT_EQ(f.index(30, 50), kWhite);
  EXPECT_EQ(f.index(171, 160), kGreen);
  EXPECT_EQ(f.index(172, 160), kGreen);
  EXPECT_EQ(f.index(472, 160), kLightRed);
  EXPECT_EQ(f.index(20, 25), kGreen);                         // the tick above S
  EXPECT_GT(count_colour(f, 16, 136, 170, 159, kGreen), 20);  // the push drawn upward
  EXPECT_TRUE(has_text(r.capture("replay.txt"), 2, 15, "Appuyez sur une touche pour continuer"));
}

TEST(Sillo4, WaveFrontArrowAndJoinedSamples) {
  // Frame 21 is frame A of K = 2100: the arrow runs from 110 to 120.
  const auto r = rt::simrun("sillo4", to_still_page('2') + shoot_frame(21, kRopePeriod, "pause", "frame21"));
  const auto& f = r.capture("frame21");
  EXPECT_EQ(count_colour(f, 110, 73, 120, 73, kWhite), 11);
  EXPECT_EQ(f.index(119, 72), kWhite);
  EXPECT_EQ(f.index(119, 74), kWhite);
  // Joined samples: the S graph has no gap from its first to its last column.
  for (int x = 1; x <= 21; ++x) EXPECT_GT(count_colour(f, x, 140, x, 180, kGreen), 0) << x;
}

TEST(Sillo4, PropertiesRunsDownToTenAndGoesBackToTheMenu) {
  // c = 400: pass step 5, K from 2400 down to 10, 479 passes.
  const int frames = 958;
  const auto r =
      rt::simrun("sillo4", properties_script("", "", "", std::string(40, '-'), "") + "text points.txt\nkey Space\n" +
                               idle_keys(frames - 1) + "key a\n" + wait_for_frames(frames, 0.02) +
                               "text pause.txt\nkey Space\nkey 4\nwait 0.3\n");
  EXPECT_FALSE(has_error(r));
  const auto& points = r.capture("points.txt");
  EXPECT_TRUE(has_text(points, 1, 5, "Fréquence N =  2 "));
  EXPECT_TRUE(has_text(points, 3, 5, "Longueur d'onde =  200 "));
  EXPECT_TRUE(has_text(points, 2, 50, "X1 =  20 "));  // the spring's chooser stops at 20
  EXPECT_TRUE(has_text(r.capture("pause.txt"), 19, 17, "Appuyer sur une touche pour relancer"));
  EXPECT_TRUE(r.has_event("end 0"));
}

TEST(Sillo1And4, NoRandomKeysStopThemWithAReport) {
  for (const char* program : {"sillo1", "sillo4"}) {
    for (unsigned seed : {1u, 2u}) {
      // Without "4" the program is never left, so every key reaches it.
      const auto r = rt::simrun(program, testing_support::random_key_script(seed, 300, "123aAoOnx +-\r"));
      EXPECT_FALSE(has_error(r)) << program << " seed " << seed;
      EXPECT_TRUE(r.events.empty()) << program << " " << r.events.front();
    }
  }
}

}  // namespace
