// The wave-front view of SIRNA3, SIRNA4 and SIRNA1 keys 1 and 2, driven
// through the headless host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

using testing_support::count_events;
using testing_support::has_error;
using testing_support::has_text;

// The columns of the time axis that hold a red reception mark.
std::vector<int> reception_marks(const rt::Capture& c) {
  std::vector<int> xs;
  for (int x = 100; x <= 620; ++x)
    if (c.index(x, 25) == 4) xs.push_back(x);
  return xs;
}

// The speed typed and confirmed, the still picture's key, the five phases
// (about 20 s), a picture of the end, and the final key.
std::string run_script(std::string_view digits) {
  return "type " + std::string(digits) + "o\nwait 2\nkey Space\nwait 100\nshot end.png\ntext end.txt\nkey Space\n";
}

TEST(WaveFronts, ReceptionMarksAndClicksAtTheArrivalTimes) {
  const struct {
    const char* program;
    const char* digits;
    std::vector<int> marks;  // x = 100 + 2·T of the passes that mark a reception
  } cases[] = {
      {"sirna3", "000", {160, 220, 280, 340, 400}},
      {"sirna3", "050", {280, 308, 340, 368, 400}},
      {"sirna3", "100", {400}},                 // every front arrives at 150
      {"sirna3", "150", {400, 428, 460, 488}},  // front 0 (210) arrives after the run
      // 30 + 120·1,35 = 192 exactly: the pass T = 192, not 190.
      {"sirna3", "135", {400, 420, 440, 460, 484}},
      {"sirna4", "000", {160, 220, 280, 340, 400}},
      {"sirna4", "150", {160, 308, 460}},  // fronts 3 and 4 arrive after the run
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.digits);
    const auto r = rt::simrun(c.program, run_script(c.digits));
    ASSERT_FALSE(has_error(r));
    const auto& end = r.capture("end.png");
    EXPECT_EQ(reception_marks(end), c.marks);
    EXPECT_EQ(count_events(r, "tone 1000 0.1"), static_cast<int>(c.marks.size()));
    EXPECT_EQ(count_events(r, "tone 500 0.1"), 5);
    for (int x : {100, 160, 220, 280, 340}) EXPECT_EQ(end.index(x, 12), 14) << x;  // the emissions
    EXPECT_TRUE(has_text(r.capture("end.txt"), 20, 23, "Appuyez   sur une touche pour continuer"));
    EXPECT_EQ(r.events.back(), "end 0");
  }
}

TEST(WaveFronts, TheSourceSpeedEntry) {
  // 1,51 is refused with the message, then 1,50 is taken.
  const auto r =
      rt::simrun("sirna3", "type 151o\nwait 0.8\ntext refused.txt\nwait 4\ntext again.txt\n" + run_script("150"));
  EXPECT_TRUE(has_text(r.capture("refused.txt"), 2, 4, "Respectez les limites imposées pour la vitesse"));
  EXPECT_TRUE(has_text(r.capture("again.txt"), 2, 2, "  Affichez la valeur de la vitesse de la source  "));
  EXPECT_EQ(reception_marks(r.capture("end.png")), (std::vector<int>{400, 428, 460, 488}));
}

// SIRNA1 prints the speed and the received period beside the axis; what it
// prints is the decimal typed.
TEST(WaveFronts, Sirna1SpeedAndPeriodTexts) {
  const struct {
    char key;
    const char* digits;
    int row, column;
    const char* text;
  } cases[] = {
      {'1', "090", 5, 67, "V = .9 *C"},      // the speed as the run-time prints it
      {'1', "090", 6, 65, "Tr  =  .1 *"},    // V ≤ 0.9 holds for 0,90
      {'1', "053", 6, 65, "Tr  =  .47 Ts"},  // "Ts" stands over the "*"
      {'1', "100", 6, 65, "          "},     // no Tr line above 0.9
      {'2', "053", 5, 1, "V =  .53 *C"},     // the hundredths typed, not .52
      {'2', "053", 6, 1, "Tr  =  1.53 *"},   // nor 1.52
      {'2', "146", 6, 1, "Tr  =  2.46 *"},   // nor 2.45
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + " " + c.digits);
    const auto r = rt::simrun("sirna1", std::string("type ") + c.key + "\nwait 0.8\ntype " + c.digits +
                                            "o\nwait 2\nkey Space\nwait 8\ntext run.txt\nwait 100\ntext end.txt\n"
                                            "key Space\nwait 2\ntext menu.txt\nkey 6\n");
    ASSERT_FALSE(has_error(r));
    const auto& run = r.capture("run.txt");
    EXPECT_TRUE(has_text(run, c.row, c.column, c.text));
    EXPECT_TRUE(has_text(run, 3, 79, "t"));
    // The end stands alone on the still page; the menu comes back without
    // its title.
    EXPECT_TRUE(has_text(r.capture("end.txt"), 20, 23, "Appuyez   sur une touche pour continuer"));
    EXPECT_TRUE(has_text(r.capture("end.txt"), 3, 79, " "));
    EXPECT_TRUE(has_text(r.capture("menu.txt"), 2, 20, "                        "));
    EXPECT_TRUE(has_text(r.capture("menu.txt"), 22, 63, "Appuyer sur 6"));
    EXPECT_EQ(r.events.back(), "end 0");
  }
}

}  // namespace
