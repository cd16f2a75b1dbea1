// WAVIX4 and WAVIX5, the longitudinal signal and wave on a spring, driven
// through the headless host.
#include <gtest/gtest.h>

#include <string>

#include "tests/test_support.h"
#include "wave_engine/wave_engine.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;

wave::DisplacementTable signal_table() {
  wave::DisplacementTable y(1600);
  sim::DataList list = wave::spring_pulse_list();
  wave::fill_pulse(y, wave::Medium::Spring, 700, 1580, list);
  return y;
}

wave::DisplacementTable wave_table() {
  wave::DisplacementTable y(3600);
  wave::fill_wave(y, wave::Medium::Spring);
  return y;
}

// From the menu through the waiting screen and the still page; `frames`
// keys that each use up one frame's poll, then `last`: a pause read by
// frame A of pass `frames` / 2 leaves that frame shown.
std::string run_script(int frames, std::string_view last) {
  return "key 2\nwait 0.2\nkey x\nwait 0.2\nkey Space\ntype " + std::string(static_cast<size_t>(frames), 'x') +
         std::string(last) + "\nwait " + std::to_string(0.3 + 0.06 * frames) + "\n";
}

TEST(WavixSpring, MenusPresentationsAndLeaving) {
  for (const auto& [program, title] : {std::pair{"wavix4", "PROPAGATION D'UN SIGNAL LONGITUDINAL"},
                                       std::pair{"wavix5", "PROPAGATION D'UNE ONDE LONGITUDINALE"}}) {
    SCOPED_TRACE(program);
    const auto r =
        rt::simrun(program,
                   "wait 0.1\ntext menu.txt\nkey 1\nwait 0.1\ntext page.txt\nshot page.png\nkey x\nwait 0.1\n"
                   "key 3\nwait 0.1\nkey x\nwait 0.1\n");
    EXPECT_TRUE(has_text(r.capture("menu.txt"), 2, 23, title));
    EXPECT_TRUE(has_text(r.capture("menu.txt"), 18, 10, "Pour revenir au menu:                     Appuyez sur 3"));
    EXPECT_TRUE(has_text(r.capture("page.txt"), 13, 4, "mouvement de la spire S avec un retard Θ=SM/c"));
    EXPECT_EQ(r.capture("page.png").index(120, 80), 2);
    EXPECT_EQ(r.capture("page.png").index(260, 80), 12);
    EXPECT_EQ(r.capture("page.png").index(125, 80), 15);
    ASSERT_GE(r.events.size(), 1u);
    EXPECT_EQ(r.events[0], "start wavix");
  }
}

TEST(WavixSpring, StillPageHasNoAxesNorBand) {
  const auto r =
      rt::simrun("wavix4", "key 2\nwait 0.2\ntext wait.txt\nkey x\nwait 0.2\nshot still.png\ntext still.txt\n");
  EXPECT_TRUE(has_text(r.capture("wait.txt"), 20, 22, "Appuyez sur une touche pour continuer"));
  const auto& still = r.capture("still.png");
  EXPECT_TRUE(has_text(r.capture("still.txt"), 2, 22, "Appuyez sur une touche pour continuer"));
  EXPECT_EQ(still.index(20, 50), 2);
  EXPECT_EQ(still.index(260, 50), 12);
  EXPECT_EQ(still.index(30, 50), 15);
  EXPECT_EQ(count_colour(still, 0, 100, 639, 199, 15), 0) << "no axes";
  EXPECT_EQ(count_colour(still, 150, 5, 490, 20, 2), 0) << "no band";
}

// Pauses show page 2, frame A of the pass: every coil at its place plus its
// entry, S at the entry of place 0 in WAVIX4, and the graphs so far.
TEST(WavixSpring, FramesOfTheSignal) {
  const auto y = signal_table();
  for (const int pass : {2, 3, 5, 30}) {
    SCOPED_TRACE(pass);
    const float k = 900 - 10.0f * static_cast<float>(pass);
    const auto r = rt::simrun("wavix4", run_script(2 * pass, "a") + "shot pause.png\ntext pause.txt\n");
    const auto& shot = r.capture("pause.png");
    EXPECT_TRUE(has_text(r.capture("pause.txt"), 2, 22, "Appuyez sur une touche pour continuer"));
    EXPECT_EQ(shot.index(static_cast<int>(20 + y(k)), 45), 2) << "S";
    EXPECT_EQ(shot.index(static_cast<int>(260 + y(k + 260)), 45), 12) << "M";
    for (float x = 30; x <= 630; x += 10) {
      if (x == 260) continue;
      EXPECT_EQ(shot.index(static_cast<int>(x + y(k + x)), 45), 15) << x;
    }
    EXPECT_EQ(shot.index(20, 25), 2);
    for (float kk = 900; kk >= k; kk -= 10) {
      EXPECT_EQ(shot.index(static_cast<int>(181 - kk / 5), static_cast<int>(160 - y(kk))), 2) << kk;
      EXPECT_EQ(shot.index(static_cast<int>(481 - kk / 5), static_cast<int>(160 - y(kk + 254))), 12) << kk;
    }
  }
  // The source first moves in the second frame of the third pass.
  EXPECT_EQ(y(880), 0);
  EXPECT_EQ(y(875), 2);
}

// In WAVIX5 the graphs sample S and M at the coils' own entries: M's graph
// leaves its axis 48 pixels (SM/c) after S's.
TEST(WavixSpring, WaveGraphsShowTheDelayOfTheCoils) {
  const auto y = wave_table();
  // Coil S first moves in the third pass (F = 2180, entry 2200).
  EXPECT_EQ(y(2190 + 20), 0);
  EXPECT_EQ(y(2180 + 20), 1);
  const auto third = rt::simrun("wavix5", run_script(4, "a") + "shot pause.png\n");
  EXPECT_EQ(third.capture("pause.png").index(21, 45), 2);
  const float k = 2200 - 10 * 40;
  const auto r = rt::simrun("wavix5", run_script(80, "a") + "shot pause.png\n");
  const auto& shot = r.capture("pause.png");
  EXPECT_EQ(shot.index(static_cast<int>(20 + y(k + 20)), 45), 2);
  EXPECT_EQ(shot.index(static_cast<int>(260 + y(k + 260)), 45), 12);
  const auto departure = [&](int first, int last, int colour) {
    for (int x = first; x <= last; ++x)
      if (count_colour(shot, x, 140, x, 159, colour) + count_colour(shot, x, 161, x, 180, colour) > 0) return x;
    return -1;
  };
  const int s = departure(1, 240, 2), m = departure(301, 540, 12);
  EXPECT_EQ(s, 5);
  EXPECT_EQ(m - 301 - (s - 1), 48);
}

TEST(WavixSpring, EndAndQuitGoStraightToTheMenu) {
  const auto end = rt::simrun("wavix4", run_script(0, "") + "wait 12\ntext menu.txt\n");
  EXPECT_TRUE(has_text(end.capture("menu.txt"), 2, 23, "PROPAGATION D'UN SIGNAL LONGITUDINAL"));
  const auto quit = rt::simrun("wavix5", run_script(3, "q") + "text menu.txt\n");
  EXPECT_TRUE(has_text(quit.capture("menu.txt"), 10, 10, "Pour la présentation du logiciel:"));
  EXPECT_TRUE(quit.events.empty());
}

TEST(WavixSpring, RandomKeysNeverStopThePrograms) {
  for (const char* program : {"wavix4", "wavix5"})
    for (unsigned seed = 1; seed <= 2; ++seed) {
      const auto r = rt::simrun(program, testing_support::random_key_script(seed, 200, "12aAqQx \r"));
      EXPECT_FALSE(has_error(r)) << program << " seed " << seed;
    }
}

}  // namespace
