// HARMO, the sinusoidal oscillator, driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/number_format.h"
#include "tests/test_support.h"
#include "waves/harmo_motion.h"

namespace {

using testing_support::has_error;
using testing_support::has_text;

std::string repeat(std::string_view key, int times) { return testing_support::key_lines(key, times); }

// Keys for the three choosers: steps of Xm, T and n from their start values.
std::string choose(int xm_steps, int t_steps, int n_steps) {
  // A negative count becomes that many minus keys, and zero sends no step at all, so the chooser
  // keeps its start value.
  const auto steps = [](int n) { return n >= 0 ? repeat("+", n) : repeat("-", -n); };
  // Each Enter accepts one chooser and moves on to the next, so the order Xm, T, n matters. The
  // closing wait lets the program react before the caller's next command.
  return steps(xm_steps) + "key Enter\n" + steps(t_steps) + "key Enter\n" + steps(n_steps) + "key Enter\nwait 0.2\n";
}

// The motion as the program must compute it, in single precision.
struct Reference {
  // Amplitude in cm, period in seconds and phase in radians.
  float xm, period, phi;
  // Samples are 0.05 s apart: with a period of 10 and no phase, sample 20 is t = 1 s and the angle
  // is 0.628. The factor stays 6.28f, since a closer value of two pi could change the printed
  // digits.
  float angle(int i) const { return 6.28f * (0.05f * static_cast<float>(i)) / period + phi; }
  // Adding 0.5 and taking the floor rounds halves upward for negative values too: -2.5 gives -2,
  // where std::lround would give -3.
  float x(int i) const { return std::floor(xm * std::cos(angle(i)) + 0.5f); }
  // v and a are heights on a scale of 50, not physical values; PauseValues converts to cm/s and
  // cm/s/s.
  float v(int i) const { return std::floor(-50 * std::sin(angle(i)) + 0.5f); }
  float a(int i) const { return std::floor(-50 * std::cos(angle(i)) + 0.5f); }
};

TEST(Harmo, FixedPictureAndChooserLimits) {
  // Each chooser gets more keys than its range allows. Xm would go from 60 to 105 but stops at
  // 100, T from 10 to 0 but stops at 5. The phase stops at -5.π/6, and 20 steps up from there end
  // at π.
  const auto r = rt::simrun("harmo", "wait 0.2\ntext start.txt\n" + repeat("+", 45) + "wait 0.1\ntext xm.txt\n" +
                                         "key Enter\n" + repeat("-", 10) + "wait 0.1\ntext t.txt\nkey Enter\n" +
                                         repeat("-", 9) + "wait 0.1\ntext low.txt\n" + repeat("+", 20) +
                                         "wait 0.1\ntext high.txt\nkey Enter\nwait 0.2\ntext eq.txt\nshot eq.png\n");
  const auto& start = r.capture("start.txt");
  EXPECT_TRUE(has_text(start, 3, 43, "Choisissez l'amplitude Xm comprise"));
  EXPECT_TRUE(has_text(start, 11, 55, "Xm =  60  cm  "));
  EXPECT_TRUE(has_text(start, 6, 45, "Appuyez sur  +  pour augmenter"));
  EXPECT_TRUE(has_text(start, 22, 1, "-100"));
  EXPECT_TRUE(has_text(start, 16, 68, " 20 "));
  EXPECT_TRUE(has_text(r.capture("xm.txt"), 11, 55, "Xm =  100  cm "));
  EXPECT_TRUE(has_text(r.capture("t.txt"), 11, 55, "  T =  5  s "));
  EXPECT_TRUE(has_text(r.capture("t.txt"), 3, 43, " Choisissez la période T comprise"));
  EXPECT_TRUE(has_text(r.capture("low.txt"), 11, 53, " φ = -5.π/6 rad  "));
  EXPECT_TRUE(has_text(r.capture("high.txt"), 11, 53, "  φ = π rad   "));
  // Xm = 100 moves the equation one column left; a phase adds its label.
  const auto& eq = r.capture("eq.txt");
  EXPECT_TRUE(has_text(eq, 4, 44, "x = 100 . cos        .t +π"));
  EXPECT_TRUE(has_text(eq, 5, 45, "                5 "));
  EXPECT_TRUE(has_text(eq, 2, 33, "Relation horaire:"));
  EXPECT_EQ(eq.index(550 + 50, 50), 1);  // the right parenthesis around (550,50)
}

TEST(Harmo, EquationWithoutPhase) {
  const auto r = rt::simrun("harmo", choose(0, 0, 0) + "text eq.txt\nshot eq.png\n");
  const auto& eq = r.capture("eq.txt");
  EXPECT_TRUE(has_text(eq, 4, 45, "x = 60 . cos       .t "));
  EXPECT_TRUE(has_text(eq, 1, 11, "Patientez") || has_text(eq, 2, 5, "Appuyez sur une touche"));
  EXPECT_EQ(r.capture("eq.png").index(485 + 50, 50), 1);
  // The body stands at x = 60 cm: its top edge at y = 136.
  EXPECT_EQ(r.capture("eq.png").index(50, 136), 1);
}

// Pauses in each pass: t, x, v and a as computed in single precision, the
// unit texts printed at their own columns over the digits, and the sentence.
TEST(Harmo, PauseValues) {
  struct Case {
    int xm_steps, t_steps, n_steps, pass;
    double wait;  // seconds into the pass
  };
  const Case cases[] = {{0, 0, 2, 1, 7}, {40, -5, -6, 2, 3}, {-40, 10, 6, 3, 8}, {0, 0, 0, 1, 9.2}};
  for (const Case& c : cases) {
    std::string script = choose(c.xm_steps, c.t_steps, c.n_steps) + "key Space\n";
    // Every earlier pass gets 23 s to run out, then Space starts the next, so the wait that
    // follows counts from the start of the tested pass.
    for (int p = 1; p < c.pass; ++p) script += "wait 23\nkey Space\n";
    script += "wait " + std::to_string(c.wait) + "\nkey a\nwait 0.2\ntext pause.txt\n";
    const auto r = rt::simrun("harmo", script);
    const auto& t = r.capture("pause.txt");
    const std::string line = t.text_row(23);
    // The sample from the printed time.
    const float shown_t = std::stof(line.substr(26, 6));
    // The pause may fall on any frame, so the sample comes from the screen: 7.05 s gives 141.
    // Rounding absorbs the float error of the product.
    const int i = static_cast<int>(std::lround(shown_t * 20));
    SCOPED_TRACE("pass " + std::to_string(c.pass) + ", sample " + std::to_string(i));
    // The start values 60 and 10 are repeated here and must follow the program's. The phase comes
    // from the program's own header, so this test does not check it independently.
    const Reference ref{60.0f + c.xm_steps, 10.0f + c.t_steps, waves::harmo::phase(c.n_steps).phi};
    // Uses the already rounded height, as a does with x below. For Xm = 60 and T = 10, a height of
    // -50 gives -50 / 500 * 60 * 6.28 = -37.68 cm/s.
    const float v = ref.v(i) / (50 * ref.period) * ref.xm * 6.28f;
    const float a = -ref.x(i) / (ref.period * ref.period) * 39.43f;
    // Pads a short value or drops the digits that the unit text covers: at width 7, "v=-37.68"
    // becomes "v=-37.6".
    const auto cut = [](std::string s, size_t width) {
      s.resize(width, ' ');
      return s;
    };
    EXPECT_TRUE(has_text(t, 23, 25, cut("t=" + rt::format_number(static_cast<float>(i) / 20), 7) + " s   "));
    EXPECT_TRUE(has_text(t, 23, 38, "x=" + rt::format_number(ref.x(i)) + "cm"));
    EXPECT_TRUE(has_text(t, 23, 50, cut("v=" + rt::format_number(v), 7) + " cm/s"));
    EXPECT_TRUE(has_text(t, 23, 64, cut("a=" + rt::format_number(a), 7) + " cm/s/s"));
    // Opposite signs mean slowing down. A product of zero, when either rounded height is 0, counts
    // as accelerated.
    const bool decelerated = ref.v(i) * ref.a(i) < 0;
    EXPECT_TRUE(has_text(t, 7, 47, decelerated ? "Le mouvement est retardé" : "Le mouvement est accéléré"));
    EXPECT_TRUE(has_text(t, 2, 5, "Appuyez sur une touche"));
  }
}

// A pause mark in the second pass goes without leaving a hole in the time
// axis or in the graph of x drawn before.
TEST(Harmo, PauseMarkLeavesNoHole) {
  const auto r = rt::simrun("harmo", choose(0, 0, 0) +
                                         "key Space\nwait 23\nkey Space\nwait 4\nkey a\nwait 0.2\ntext pause.txt\n"
                                         "shot pause.png\nkey x\nwait 0.3\nshot after.png\n");
  const std::string line = r.capture("pause.txt").text_row(23);
  const int i = static_cast<int>(std::lround(std::stof(line.substr(26, 6)) * 20));
  const Reference ref{60, 10, 0};
  // The graph starts at x = 150 and advances one pixel per sample.
  const int x = 150 + i;
  const auto& pause = r.capture("pause.png");
  const auto& after = r.capture("after.png");
  // Half of v lies between the axis and the graph of v, clear of both. At sample 80, v is -29, the
  // division truncates to -14, and the row tested is 214.
  EXPECT_EQ(pause.index(x, 200 - static_cast<int>(ref.v(i)) / 2), 5) << "the mark is drawn";
  EXPECT_EQ(after.index(x, 200), 1) << "time axis";
  EXPECT_EQ(after.index(x, 200 - static_cast<int>(ref.x(i))), 1) << "graph of x";
  for (int y = 140; y <= 260; ++y) {
    // Skips the axis and both curves, with one row either side for their slope. At sample 80 these
    // are rows 200, 247 to 249 and 228 to 230; the rest of the column must be background.
    if (y == 200 || std::abs(y - (200 - ref.x(i))) <= 1 || std::abs(y - (200 - ref.v(i))) <= 1) continue;
    EXPECT_EQ(after.index(x, y), 0) << "mark left at y = " << y;
  }
}

TEST(Harmo, QuitEndsTheProgramAndTheLastKeyToo) {
  const auto quit = rt::simrun("harmo", choose(0, 0, 0) + "key Space\nkey q\nwait 0.5\n");
  // Must be an ASSERT, because the next line indexes the first event.
  ASSERT_EQ(quit.events.size(), 1u);
  EXPECT_EQ(quit.events[0], "end 0");
  // Q during a pause only resumes.
  const auto resumed = rt::simrun("harmo", choose(0, 0, 0) + "key Space\nkey a\nwait 0.5\nkey q\nwait 1\n");
  EXPECT_TRUE(resumed.events.empty());
  // Three full passes lead to the last prompt, where one more key must end the program with the
  // same event as quitting.
  const auto whole = rt::simrun("harmo", choose(0, 0, 0) +
                                             "key Space\nwait 23\nkey Space\nwait 23\nkey Space\nwait 23\n"
                                             "text last.txt\nkey Space\nwait 0.2\n");
  EXPECT_TRUE(has_text(whole.capture("last.txt"), 2, 7, "   Appuyez sur   "));
  EXPECT_TRUE(has_text(whole.capture("last.txt"), 3, 7, " sur une touche  "));
  ASSERT_EQ(whole.events.size(), 1u);
  EXPECT_EQ(whole.events[0], "end 0");
}

TEST(Harmo, RandomKeysNeverStopTheProgram) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    // The key set has no "q", so no run is cut short by quitting. Events are not checked, as the
    // keys may carry a run to its normal end.
    const auto r = rt::simrun("harmo", testing_support::random_key_script(seed, 300, "aAx+-+-\r \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
  }
}

}  // namespace
