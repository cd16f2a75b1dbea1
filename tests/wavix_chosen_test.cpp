// WAVIX3 and WAVIX6, progressive waves of a chosen frequency and celerity,
// driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/number_format.h"
#include "tests/test_support.h"
#include "waves/wavix_chosen_wave.h"

namespace {

using testing_support::has_error;
using testing_support::has_text;

// Gives the script lines that press one key the given number of times.
std::string keys(std::string_view k, int times) { return testing_support::key_lines(k, times); }
// The sign picks the key and the size gives the number of presses: steps(-3) is three presses of
// "-", and steps(0) goes through the "+" branch with a count of zero.
std::string steps(int n) { return n >= 0 ? keys("+", n) : keys("-", -n); }

// From the menu through the instructions to the first chooser.
const std::string kToChoosers = "key 2\nwait 0.2\nkey x\nwait 0.1\n";

// Each program runs once: the menu is captured, "1" opens the presentation, a key goes back, and
// "3" then a key leaves, which the host records as "start wavix". Titles are compared literally,
// so their spelling here has to follow what the screen prints.
TEST(WavixChosen, MenusPresentationsAndLeaving) {
  for (const auto& [program, title] : {std::pair{"wavix3", "Etude d'une onde progressive transversale"},
                                       std::pair{"wavix6", "Etude d'une onde progressive logitudinale"}}) {
    SCOPED_TRACE(program);
    const auto r = rt::simrun(program,
                              "wait 0.1\ntext menu.txt\nkey 1\nwait 0.1\ntext page.txt\nshot page.png\n"
                              "key x\nwait 0.1\nkey 3\nwait 0.1\nkey x\nwait 0.1\n");
    EXPECT_TRUE(has_text(r.capture("menu.txt"), 3, 20, title));
    EXPECT_TRUE(has_text(r.capture("menu.txt"), 14, 10, "Pour lancer le logiciel:                  Appuyez sur 2"));
    EXPECT_TRUE(has_text(r.capture("page.txt"), 11, 4, "d'onde     = c/N."));
    EXPECT_EQ(r.capture("page.png").index(95, 150), 15) << "the λ's pen start";
    // An ASSERT, because the next line would index an empty vector if nothing had been recorded.
    ASSERT_GE(r.events.size(), 1u);
    EXPECT_EQ(r.events[0], "start wavix");
  }
}

// The values reachable with "+" and "-": both limits, never beyond; the
// wavelength c/N in hundredths rounded down; Enter alone validates, so keys
// typed ahead each step once.
TEST(WavixChosen, ChoosersOfTheRope) {
  // The frequency's keys are ready script text, so that a case can also type them ahead in one
  // line; the other two are signed counts for steps(). The last three fields are the values
  // expected after clamping.
  struct Case {
    std::string n_keys;
    int c_steps, a_steps;
    float n, c, a;
  };
  // The choosers start at N = 3, c = 400 and A = 15, and one press moves them by 1, 80 and 1. The
  // first row therefore asks for -2, -80 and 5 and must stop at 1, 160 and 8; the second asks for
  // 8, 880 and 27 and must stop at 5, 480 and 25.
  const Case cases[] = {
      {steps(-5), -6, -10, 1, 160, 8},
      {steps(5), 6, 12, 5, 480, 25},
      {"type ++\n", 0, 0, 5, 400, 15},  // typed ahead: two steps
      {"type -+-\n", -1, 1, 2, 320, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n_keys);
    // The order of the captures matters: lambda.txt is taken after the second Enter and before the
    // amplitude's keys, so it shows the wavelength already computed while the amplitude is still
    // being asked for.
    const auto r = rt::simrun("wavix3", kToChoosers + c.n_keys + "key Enter\n" + steps(c.c_steps) + "key Enter\n" +
                                            "wait 0.1\ntext lambda.txt\n" + steps(c.a_steps) +
                                            "key Enter\nwait 0.1\ntext boxes.txt\nwait 0.5\ntext values.txt\n");
    const auto& boxes = r.capture("boxes.txt");
    EXPECT_TRUE(has_text(boxes, 8, 6, rt::format_number(c.n)));
    EXPECT_TRUE(has_text(boxes, 8, 23, rt::format_number(c.c)));  // one column right once validated
    EXPECT_TRUE(has_text(boxes, 8, 57, rt::format_number(c.a)));
    const float lambda = std::floor(c.c / c.n * 100) / 100;
    EXPECT_EQ(waves::chosen::wavelength(c.c, c.n), lambda);
    EXPECT_TRUE(has_text(r.capture("lambda.txt"), 8, 38, rt::format_number(lambda)));
    EXPECT_TRUE(has_text(r.capture("lambda.txt"), 3, 25, "Choisissez l'amplitude"));
    const auto& values = r.capture("values.txt");
    EXPECT_TRUE(has_text(values, 1, 5, "Fréquence N = " + rt::format_number(c.n)));
    EXPECT_TRUE(has_text(values, 3, 5, "Longueur d'onde = " + rt::format_number(lambda)));
    EXPECT_TRUE(has_text(values, 4, 5, "Amplitude A = " + rt::format_number(c.a)));
  }
  // In the table above c/N is whole in each case (160, 96, 80, 160), so only these two lines
  // exercise the rounding down. 320/3 = 106.666... must give 106.66, where rounding to nearest
  // would give 106.67.
  EXPECT_EQ(waves::chosen::wavelength(400, 3), 133.33f);
  EXPECT_EQ(rt::format_number(waves::chosen::wavelength(320, 3)), " 106.66 ");
}

// The rope's rows about 100 are floored, the spring's offsets rounded to
// nearest; every index the animations read lies in the table.
TEST(WavixChosen, TablesOfTheRopeAndTheSpring) {
  wave::DisplacementTable rope(waves::chosen::kLastEntry), spring(waves::chosen::kLastEntry);
  waves::chosen::fill_rope(rope, 25, 53.33f);
  waves::chosen::fill_spring(spring, 5.666f, 106.66f);
  for (int i = 0; i <= waves::chosen::kLastEntry; ++i) {
    // The comparisons below are exact, so the expected values need the same 6.28f and the same
    // float arithmetic as the tables; a more precise pi would shift some entries.
    const float phase = 6.28f * static_cast<float>(i);
    // The two roundings differ below zero: a displacement of -0.3 puts the rope at row 99, but
    // leaves the spring's offset at 0.
    ASSERT_EQ(rope(static_cast<float>(i)), 100 + std::floor(25 * std::sin(phase / 53.33f))) << i;
    ASSERT_EQ(spring(static_cast<float>(i)), std::floor(5.666f * std::sin(phase / 106.66f) + 0.5f)) << i;
  }
  // Largest reads: the rope's K + x + D at x = 550, D = 12; the spring's K + 600.
  EXPECT_LE(waves::chosen::kFirstK + 550 + 12, waves::chosen::kLastEntry);
  EXPECT_LE(waves::chosen::kFirstK + 600, waves::chosen::kLastEntry);
}

// The spring's wavelength and the amplitude that follows from it, which is
// not shown.
TEST(WavixChosen, ChoosersOfTheSpring) {
  // Only two choosers need an Enter here, since the amplitude is derived from the wavelength.
  const auto r = rt::simrun("wavix6", kToChoosers + steps(-3) + "key Enter\n" + steps(5) +
                                          "key Enter\nwait 0.1\ntext boxes.txt\nwait 0.5\ntext values.txt\n");
  const auto& boxes = r.capture("boxes.txt");
  EXPECT_TRUE(has_text(boxes, 8, 16, " 1 "));
  EXPECT_TRUE(has_text(boxes, 8, 39, " 480 "));
  // With N = 1 the wavelength is 480 / 1, so this box holds the same number as the one before it.
  EXPECT_TRUE(has_text(boxes, 8, 60, " 480 "));
  EXPECT_TRUE(has_text(r.capture("values.txt"), 17, 13, "  Choisissez l'abscisse d'une spire M1 <300  "));
  // The whole row is searched, so the word is caught at any column.
  EXPECT_EQ(r.capture("values.txt").text_row(4).find("Amplitude"), std::string::npos);
  EXPECT_EQ(waves::chosen::spring_amplitude(480), 43);
  EXPECT_EQ(waves::chosen::spring_amplitude(80), 3);
}

// Placing the points, within their limits: both can stand at 300.
TEST(WavixChosen, PlacingThePoints) {
  // Signed key counts for each point, then the abscissas where the points must end up.
  struct Case {
    const char* program;
    int x1_steps, x2_steps;
    float x1, x2;
  };
  const Case cases[] = {
      {"wavix3", -50, -50, 0, 300},
      {"wavix3", 30, 40, 300, 540},
      {"wavix6", -20, 20, 50, 540},
      {"wavix6", 15, -15, 300, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.x1) + " " + std::to_string(c.x2));
    const bool rope = std::string(c.program) == "wavix3";
    // Enter alone accepts each chooser's starting value: three for the rope, two for the spring.
    // The key x after placed.txt is what starts the animation captured in run.txt.
    const auto r = rt::simrun(c.program, kToChoosers + keys("Enter", rope ? 3 : 2) + "wait 0.5\n" + steps(c.x1_steps) +
                                             "key Enter\n" + steps(c.x2_steps) +
                                             "key Enter\nwait 0.5\ntext placed.txt\nkey x\nwait 0.3\n"
                                             "text run.txt\nshot run.png\n");
    const auto& placed = r.capture("placed.txt");
    // The spring's are on the still page, which its animation pages hide.
    if (rope) {
      EXPECT_TRUE(has_text(placed, 2, 50, "X1 = " + rt::format_number(c.x1)));
      EXPECT_TRUE(has_text(placed, 4, 50, "X2 = " + rt::format_number(c.x2)));
    }
    EXPECT_TRUE(has_text(placed, 2, 50, (rope ? "X1 = " : "x1 = ") + rt::format_number(c.x1)));
    const auto& run = r.capture("run.txt");
    // When both points stand at 300 the difference shown is 0.
    EXPECT_TRUE(has_text(run, 4, 48, "x2 - x1 = " + rt::format_number(c.x2 - c.x1)));
    // The spring's hint starts one column further left but has one more space in the middle, so
    // "Q" falls in the same column in both programs.
    EXPECT_TRUE(has_text(run, 19, rope ? 20 : 19,
                         rope ? "A: pour arrêter      Q: pour quitter" : "A: pour arrêter       Q: pour quitter"));
  }
}

// Frames of the animations: M1 and M2 at their entries K + x; the rope's M2
// in light red, the spring's in red.
TEST(WavixChosen, PointsOfTheFrames) {
  // Where the points stand when Enter accepts them without any step.
  const float x1 = 200, x2 = 400;
  {
    wave::DisplacementTable y(waves::chosen::kLastEntry);
    waves::chosen::fill_rope(y, 15, 133.33f);
    // Twenty typed keys use up twenty polls and "a" pauses at the next, so K has gone down twenty
    // times by D = 10, to 2200. M1 then reads entry 2400 and M2 entry 2600.
    const float k = 2400 - 10 * 20;  // D = 400 / 40
    const auto r = rt::simrun("wavix3", kToChoosers + keys("Enter", 5) + "wait 0.5\nkey Enter\n" + "type " +
                                            std::string(20, 'x') + "a\nwait 3\nshot pause.png\ntext p.txt\n");
    const auto& shot = r.capture("pause.png");
    EXPECT_TRUE(has_text(r.capture("p.txt"), 19, 20, "Appuyez sur une touche pour relancer"));
    // The rope's entries are screen rows, and the pixel tested lies one row above. For M1, 15
    // sin(6.28 * 2400 / 133.33) is about -0.8, floored to -1: entry 99, pixel row 98.
    EXPECT_EQ(shot.index(static_cast<int>(x1), static_cast<int>(y(k + x1)) - 1), 2);
    EXPECT_EQ(shot.index(static_cast<int>(x2), static_cast<int>(y(k + x2)) - 1), 12);
  }
  {
    wave::DisplacementTable y(waves::chosen::kLastEntry);
    waves::chosen::fill_spring(y, waves::chosen::spring_amplitude(160), 160);
    // A pass takes two polls, so twenty keys make ten passes and K = 2320.
    const float k = 2400 - 8 * 10;  // D = 320 / 40; the 21st poll is frame A of pass 10
    const auto r = rt::simrun("wavix6", kToChoosers + keys("Enter", 4) + "wait 0.5\nkey Enter\n" + "type " +
                                            std::string(20, 'x') + "a\nwait 3\nshot pause.png\n");
    const auto& shot = r.capture("pause.png");
    // The spring's entries are offsets along x, so they are added to the abscissa while the row
    // stays fixed.
    EXPECT_EQ(shot.index(static_cast<int>(x1 + y(k + x1)), 75), 2);
    EXPECT_EQ(shot.index(static_cast<int>(x2 + y(k + x2)), 75), 4);
    // The bar is looked for at x1 itself, without the displacement.
    EXPECT_EQ(shot.index(static_cast<int>(x1), 100), 2) << "the bar under M1";
  }
}

TEST(WavixChosen, QuitReturnsToTheMenu) {
  // The counts are the choosers plus the two points to place: 3 + 2 and 2 + 2.
  for (const auto& [program, enters] : {std::pair{"wavix3", 5}, std::pair{"wavix6", 4}}) {
    const auto r = rt::simrun(program, kToChoosers + keys("Enter", enters) +
                                           "wait 0.5\nkey Enter\nwait 0.3\nkey x\n"
                                           "wait 1\nkey q\nwait 0.3\ntext menu.txt\n");
    EXPECT_TRUE(has_text(r.capture("menu.txt"), 18, 10, "Pour revenir au menu:")) << program;
    // Leaving through the menu's "3" records an event, so an empty list shows that "q" stayed
    // within the program.
    EXPECT_TRUE(r.events.empty()) << program;
  }
}

TEST(WavixChosen, RandomKeysNeverStopThePrograms) {
  for (const char* program : {"wavix3", "wavix6"})
    for (unsigned seed = 1; seed <= 2; ++seed) {
      // The key set has "2" to enter the run but not "3", the menu's key for leaving.
      const auto r = rt::simrun(program, testing_support::random_key_script(seed, 300, "2aAqQx+-+-+-\r\r\r "));
      EXPECT_FALSE(has_error(r)) << program << " seed " << seed;
    }
}

}  // namespace
