// WAVIX1 and WAVIX2, the transverse signal and wave on a rope, driven
// through the headless host.
#include <gtest/gtest.h>

#include <string>

#include "tests/test_support.h"
#include "wave_engine/wave_engine.h"

namespace {

using testing_support::has_error;
using testing_support::has_text;

wave::DisplacementTable signal_table() {
  wave::DisplacementTable y(1600);
  sim::DataList list = wave::rope_pulse_list();
  wave::fill_pulse(y, wave::Medium::Rope, 700, 1580, list);
  return y;
}

wave::DisplacementTable wave_table() {
  wave::DisplacementTable y(3100);
  wave::fill_wave(y, wave::Medium::Rope);
  return y;
}

// From the menu into the run; `frames` keys that each use up one frame's
// poll, then `last`, read by frame frames + 1.
std::string run_script(int frames, std::string_view last) {
  return "key 2\nwait 0.3\nkey Space\ntype " + std::string(static_cast<size_t>(frames), 'x') + std::string(last) +
         "\nwait " + std::to_string(0.3 + 0.06 * frames) + "\n";
}

TEST(WavixRope, MenusPresentationsAndLeaving) {
  struct Case {
    const char* program;
    const char* title;
    const char* first_line;
    int text_row;
    const char* text;
  };
  const Case cases[] = {
      {"wavix1", "PROPAGATION D'UN SIGNAL TRANSVERSAL", "Pour la présentation du logiciel:         Appuyez sur 1", 10,
       "Le point S se déplace perpendiculairement à la corde est crée une"},
      {"wavix2", "PROPAGATION D'UNE ONDE TRANSVERSALE", "Pour la présentation du logiciel:          Appuyez sur 1", 14,
       "et reproduit la mouvement de S avec un retard Θ= SM/c ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const auto r =
        rt::simrun(c.program,
                   "wait 0.1\ntext menu.txt\nkey 1\nwait 0.1\ntext page.txt\nkey x\nwait 0.1\nkey 3\nwait 0.1\n"
                   "key x\nwait 0.1\n");
    EXPECT_TRUE(has_text(r.capture("menu.txt"), 2, 23, c.title));
    EXPECT_TRUE(has_text(r.capture("menu.txt"), 10, 10, c.first_line));
    EXPECT_TRUE(has_text(r.capture("page.txt"), c.text_row, c.text_row == 10 ? 5 : 4, c.text));
    EXPECT_TRUE(has_text(r.capture("page.txt"), 20, 19, "Appuyez sur une touche pour revenir au menu"));
    ASSERT_GE(r.events.size(), 1u);
    EXPECT_EQ(r.events[0], "start wavix");
  }
}

// The signal: the rope at rest until S moves in the fifth frame (K = 870);
// the graph of S leaves its axis a frame earlier, from the point x = 6.
TEST(WavixRope, FirstFramesOfTheSignal) {
  const auto y = signal_table();
  for (const int frames : {3, 4, 60}) {
    SCOPED_TRACE(frames);
    const float k = 890 - 5.0f * static_cast<float>(frames);
    const auto r = rt::simrun("wavix1", run_script(frames, "a") + "shot pause.png\ntext pause.txt\n");
    const auto& shot = r.capture("pause.png");
    EXPECT_TRUE(has_text(r.capture("pause.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));
    // The tops of the markers' circles, which the dots beside them do not cover.
    EXPECT_EQ(shot.index(4, static_cast<int>(y(k + 4)) - 1), 2) << "S at its row";
    EXPECT_EQ(shot.index(258, static_cast<int>(y(k + 258)) - 1), 12) << "M at its row";
    for (float x = 9; x <= 630; x += 3) {
      if (x > 250 && x < 266) continue;
      ASSERT_EQ(shot.index(static_cast<int>(x), static_cast<int>(y(k + x))), 15) << x;
    }
    // The graph segments drawn so far, from this frame's value to the next.
    for (float kk = 890; kk >= k; kk -= 5) {
      EXPECT_EQ(shot.index(static_cast<int>(181 - kk / 5), static_cast<int>(y(kk + 6) + 90)), 2) << kk;
      EXPECT_EQ(shot.index(static_cast<int>(481 - kk / 5), static_cast<int>(y(kk + 253) + 90)), 12) << kk;
    }
  }
  EXPECT_EQ(y(875 + 4), 70);
  EXPECT_NE(y(870 + 4), 70);
}

TEST(WavixRope, WaveFramesAndItsGuideLines) {
  const auto y = wave_table();
  // S first moves in the second frame (K = 2195).
  EXPECT_EQ(y(2200 + 4), 40);
  EXPECT_NE(y(2195 + 4), 40);
  const auto second = rt::simrun("wavix2", run_script(1, "a") + "shot pause.png\n");
  // The right end of S's circle: the guide line runs through its centre.
  EXPECT_EQ(second.capture("pause.png").index(7, static_cast<int>(y(2195 + 4))), 2);
  EXPECT_NE(second.capture("pause.png").index(7, 40), 2);

  const float k = 2200 - 5 * 30;
  const auto r = rt::simrun("wavix2", run_script(30, "a") + "shot pause.png\ntext pause.txt\n");
  const auto& shot = r.capture("pause.png");
  EXPECT_TRUE(has_text(r.capture("pause.txt"), 2, 15, "Appuyez sur une touche pour relancer "));
  EXPECT_EQ(shot.index(300, 23), 15);
  EXPECT_EQ(shot.index(300, 56), 15);
  EXPECT_EQ(shot.index(4, 30), 2);
  EXPECT_EQ(shot.index(258, 30), 12);
  EXPECT_EQ(shot.index(7, static_cast<int>(y(k + 4))), 2);
  for (float kk = 2200; kk >= k; kk -= 5) {
    EXPECT_EQ(shot.index(static_cast<int>(444 - kk / 5), static_cast<int>(y(kk) + 120)), 2) << kk;
    EXPECT_EQ(shot.index(static_cast<int>(741 - kk / 5), static_cast<int>(y(kk + 258) + 120)), 12) << kk;
  }
}

// The hint after a pause, the end prompt, and leaving by "q".
TEST(WavixRope, PauseEndAndQuit) {
  const auto wave2 = rt::simrun("wavix2", run_script(2, "ax") +
                                              "wait 0.2\ntext hint.txt\nwait 20\ntext end.txt\nshot end.png\n"
                                              "key x\nwait 0.2\ntext menu.txt\n");
  EXPECT_TRUE(has_text(wave2.capture("hint.txt"), 2, 15, "A:pour arrêter       Q: pour quitter "));
  EXPECT_TRUE(has_text(wave2.capture("end.txt"), 2, 15, "Appuyez sur une touche pour continuer"));
  // The two white lines are drawn once, before the run: the markers' round
  // circles (one pixel high on either side of rows 25 to 54) never cut them.
  for (const int row : {23, 56})
    for (int x = 2; x <= 630; ++x) ASSERT_EQ(wave2.capture("end.png").index(x, row), 15) << x << "," << row;
  EXPECT_TRUE(has_text(wave2.capture("menu.txt"), 14, 10, "Pour lancer le logiciel:"));
  const auto signal = rt::simrun("wavix1", run_script(0, "") +
                                               "wait 0.3\ntext hint.txt\nkey Q\nwait 0.2\n"
                                               "text menu.txt\nwait 15\n");
  EXPECT_TRUE(has_text(signal.capture("hint.txt"), 2, 15, "A: pour arrêter       Q: pour quitter"));
  EXPECT_TRUE(has_text(signal.capture("menu.txt"), 2, 23, "PROPAGATION D'UN SIGNAL TRANSVERSAL"));
  EXPECT_TRUE(signal.events.empty());
}

TEST(WavixRope, RandomKeysNeverStopThePrograms) {
  for (const char* program : {"wavix1", "wavix2"})
    for (unsigned seed = 1; seed <= 2; ++seed) {
      const auto r = rt::simrun(program, testing_support::random_key_script(seed, 200, "12aAqQx \r"));
      EXPECT_FALSE(has_error(r)) << program << " seed " << seed;
    }
}

}  // namespace
