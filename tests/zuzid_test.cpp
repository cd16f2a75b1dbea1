// ZUZID, the acid-base titration, driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/number_format.h"
#include "tests/test_support.h"
#include "titration/zuzid_chemistry.h"

namespace {

using testing_support::has_error;
using testing_support::has_text;
using namespace titration;

float hundredths(float ph) { return std::floor(100 * ph) / 100; }

// The keys of one curve's choices: the acid kind, Ca and Cb (four digits
// each, confirmed), and for a weak acid the pKa (three digits, confirmed).
std::string entry_keys(char kind, std::string_view ca, std::string_view cb, std::string_view pka = "") {
  std::string s = std::string("key ") + kind + "\nwait 0.4\ntype " + std::string(ca) + "o\nwait 2.4\ntype " +
                  std::string(cb) + "o\nwait 2.4\n";
  if (kind == '2') s += "type " + std::string(pka) + "o\nwait 2.4\n";
  return s;
}
// Then the start of the titration and a wait long enough for all its steps.
std::string curve_keys(char kind, std::string_view ca, std::string_view cb, std::string_view pka = "") {
  return entry_keys(kind, ca, cb, pka) + "key x\nwait 160\n";
}

TEST(Zuzid, ApparatusAndTheNumberOfCurves) {
  const auto r = rt::simrun("zuzid",
                            "wait 0.4\ntext start.txt\nshot start.png\ntype 04a2\nwait 0.4\ntext "
                            "table.txt\nshot table.png\n");
  const auto& start = r.capture("start.txt");
  EXPECT_TRUE(has_text(start, 2, 5, "Voulez-vous 1,2 ou 3 courbes ?"));
  EXPECT_TRUE(has_text(start, 23, 14, "5           10           15           20   mL"));
  EXPECT_TRUE(has_text(start, 22, 66, "Va = 10 mL"));
  EXPECT_TRUE(has_text(start, 18, 74, "pH"));
  const auto& shot = r.capture("start.png");
  EXPECT_EQ(shot.palette[0], rt::ega_colour(9));
  EXPECT_EQ(shot.index(10, 200), 15);   // the pH axis
  EXPECT_EQ(shot.index(15, 195), 15);   // the dotted pH 7
  EXPECT_EQ(shot.index(501, 155), 15);  // the burette's level
  // "0", "4" and "a" are ignored; "2" gives a table of two rows.
  const auto& table = r.capture("table.txt");
  EXPECT_TRUE(has_text(table, 2, 45, "   Ca       Cb       pKa      VE   "));
  EXPECT_TRUE(has_text(table, 2, 3, " Appuyez sur 1 pour un zuzid fort "));
  EXPECT_TRUE(has_text(table, 3, 3, "Appuyez sur 2 pour un zuzid faible"));
  EXPECT_EQ(r.capture("table.png").index(400, 14 * 2 + 51), 15);
  EXPECT_EQ(r.capture("table.png").index(400, 14 * 3 + 51), 0);
}

// Concentrations: above 0 and at most 0,1, the first box only "0" or "1";
// "n" at the question gives a fresh entry. pKa: 1 to 13.
TEST(Zuzid, EntriesAndTheirLimits) {
  const auto r =
      rt::simrun("zuzid",
                 "type 1\nwait 0.4\ntype 2\nwait 0.4\ntext ca.txt\ntype 1001o\nwait 1.6\ntext high.txt\nwait "
                 "1.2\ntype 0000o\nwait 1.6\ntext zero.txt\nwait 4.8\ntype 90500\nwait 1.6\ntext confirm.txt\ntype "
                 "n\nwait 0.4\ntype 1000o\nwait 1.6\ntext cb.txt\ntype 0500o\nwait 1.6\ntext pka.txt\ntype "
                 "131o\nwait 1.6\ntext pka_high.txt\nwait 4.8\ntype 009o\nwait 1.6\ntext pka_low.txt\nwait 4.8\ntype "
                 "130o\nwait 1.6\ntext done.txt\n");
  EXPECT_FALSE(has_error(r));
  const auto& ca = r.capture("ca.txt");
  EXPECT_TRUE(has_text(ca, 2, 4, "Choisissez Ca"));
  EXPECT_TRUE(has_text(ca, 3, 4, "  ≤0,1 mol/L "));
  EXPECT_TRUE(has_text(ca, 2, 26, "0, "));
  EXPECT_TRUE(has_text(r.capture("high.txt"), 3, 5, "0,1 ≥Ca≥ 0"));
  EXPECT_TRUE(has_text(r.capture("zero.txt"), 3, 5, "0,1 ≥Ca≥ 0"));
  // "9" is refused by the first box: 0,050 then the question.
  const auto& confirm = r.capture("confirm.txt");
  EXPECT_TRUE(has_text(confirm, 2, 6, "Validez Ca"));
  EXPECT_TRUE(has_text(confirm, 4, 6, "  (o/n)?  "));
  EXPECT_TRUE(has_text(confirm, 2, 29, "0 5 0 0"));
  const auto& cb = r.capture("cb.txt");
  EXPECT_TRUE(has_text(cb, 4, 46, " .1 "));
  EXPECT_TRUE(has_text(cb, 2, 4, "Choisissez Cb"));
  const auto& pka = r.capture("pka.txt");
  EXPECT_TRUE(has_text(pka, 4, 55, " .05 "));
  EXPECT_TRUE(has_text(pka, 4, 72, " 20 "));
  EXPECT_TRUE(has_text(pka, 2, 4, "Choisissez le pKa"));
  EXPECT_TRUE(has_text(pka, 3, 4, "  1 ≤ pKa ≤ 13   "));
  EXPECT_TRUE(has_text(r.capture("pka_high.txt"), 3, 5, "13 ≥pKa≥ 1"));
  EXPECT_TRUE(has_text(r.capture("pka_low.txt"), 3, 5, "13 ≥pKa≥ 1"));
  const auto& done = r.capture("done.txt");
  EXPECT_TRUE(has_text(done, 4, 65, " 13 "));
  EXPECT_TRUE(has_text(done, 2, 9, "Appuyez sur une touche"));
  EXPECT_TRUE(has_text(done, 3, 9, "    pour commencer    "));
}

// The pH values the meter shows, from the scan with the factor 1/2.3.
TEST(Zuzid, PhOfTheMixtures) {
  const Titration strong = strong_titration(0.1f, 0.1f);
  EXPECT_FLOAT_EQ(hundredths(initial_ph(strong)), 1);
  EXPECT_NEAR(initial_ph(strong), 1.0011f, 1e-4f);
  const struct { float step, shown; } cases[] = {{25, 1.5f}, {49, 3}, {51, 11.01f}, {100, 12.51f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(hundredths(mixture_ph(strong, c.step / 5, 14)), c.shown) << c.step;

  const Titration weak = weak_titration(0.1f, 0.1f, 4.8f);
  EXPECT_NEAR(initial_ph(weak), 2.90f, 0.03f);
  EXPECT_FLOAT_EQ(std::floor(10 * mixture_ph(weak, equivalence_volume(weak), 14)) / 10, 8.7f);
  EXPECT_NEAR(mixture_ph(weak, 5, 14), 4.81f, 0.03f);
}

// VE in the table is 10 Ca / Cb truncated to hundredths, of the digits as
// typed: a volume of whole hundredths shows exactly, whole volumes without a
// point.
TEST(Zuzid, TheTableShowsTheEquivalenceVolumeOfTheTypedConcentrations) {
  const struct {
    const char *ca, *cb, *shown;
  } cases[] = {{"0100", "1000", " 1 "},   {"0100", "0500", " 2 "},    {"0007", "0005", " 14 "},
               {"0011", "0010", " 11 "},  {"0030", "0070", " 4.28 "}, {"0999", "1000", " 9.99 "},
               {"0001", "1000", " .01 "}, {"1000", "0500", " 20 "},   {"0201", "0100", "> 20 mL"}};
  for (const auto& c : cases) {
    const auto r = rt::simrun("zuzid", "type 1\n" + entry_keys('1', c.ca, c.cb) + "text table.txt\n");
    EXPECT_TRUE(has_text(r.capture("table.txt"), 4, 72, c.shown)) << c.ca << " / " << c.cb;
  }
}

// A strong acid's curve: the meter and the curve follow the scan at every
// step, a key pauses with the stopcock closed, and the construction of a
// single curve marks the equivalence volume from pH 7 down.
TEST(Zuzid, StrongAcidCurveAndItsEquivalence) {
  const auto r = rt::simrun("zuzid", "type 1\n" + entry_keys('1', "1000", "0500") +
                                         "key x\nwait 12\nkey p\nwait 2\ntext paused.txt\nshot "
                                         "paused.png\nkey x\nwait 160\ntext end.txt\nshot end.png\nkey x\n");
  EXPECT_FALSE(has_error(r));
  const Titration t = strong_titration(0.1f, 0.05f);
  // The pause: the volume reached and its pH.
  const auto& paused = r.capture("paused.txt");
  EXPECT_TRUE(has_text(paused, 3, 9, "    pour continuer    "));
  const float vb = std::stof(paused.text_row(13).substr(70, 6));
  EXPECT_TRUE(has_text(paused, 16, 72, rt::format_number(hundredths(mixture_ph(t, vb, 14)))));
  EXPECT_EQ(r.capture("paused.png").index(509, 232), 15);  // closed

  const auto& end = r.capture("end.txt");
  EXPECT_TRUE(has_text(end, 4, 72, " 20 "));
  EXPECT_TRUE(has_text(end, 4, 67, "!"));
  EXPECT_TRUE(has_text(end, 13, 71, " 20 "));
  EXPECT_TRUE(has_text(end, 16, 72, rt::format_number(hundredths(mixture_ph(t, 20, 14)))));
  EXPECT_TRUE(has_text(end, 3, 9, "Appuyez sur une touche"));
  EXPECT_EQ(end.text.find("pH(E)"), std::string::npos);
  const auto& shot = r.capture("end.png");
  for (float i : {1.0f, 50.0f, 75.0f, 100.0f}) {
    const float y = 300 - 15 * mixture_ph(t, i / 5, 14);
    EXPECT_EQ(shot.index(static_cast<int>(4 * i + 10), static_cast<int>(std::floor(y + 0.5f))), 15) << i;
  }
  // VE = 20 mL: dots at x = 410 from y = 195 every 3 pixels.
  EXPECT_EQ(shot.index(410, 198), 15);
  EXPECT_EQ(r.events.back(), "end 0");
}

// A weak acid alone: the pH of the equivalence printed and marked, and the
// half-equivalence at half the equivalence volume, even beyond 20 mL.
TEST(Zuzid, WeakAcidEquivalenceAndHalfEquivalence) {
  const struct {
    std::string cb;
    float cb_value;
    const char* ph_e;
    const char* ve_cell;
  } cases[] = {{"1000", 0.1f, "pH(E) =  8.7 ", " 10 "}, {"0300", 0.03f, "pH(E) =  8.6 ", "> 20 mL"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cb);
    const auto r =
        rt::simrun("zuzid", "type 1\n" + curve_keys('2', "1000", c.cb, "048") + "text end.txt\nshot end.png\nkey x\n");
    EXPECT_FALSE(has_error(r));
    const auto& end = r.capture("end.txt");
    EXPECT_TRUE(has_text(end, 7, 55, c.ph_e));
    EXPECT_TRUE(has_text(end, 4, 72, c.ve_cell));
    EXPECT_TRUE(has_text(end, 4, 65, " 4.8 "));
    const Titration t = weak_titration(0.1f, c.cb_value, 4.8f);
    const float half = equivalence_volume(t) / 2;
    const float y = 300 - 15 * mixture_ph(t, half, 14);
    const auto& shot = r.capture("end.png");
    // The dotted vertical, ten dots below the point, away from the curve.
    EXPECT_EQ(shot.index(static_cast<int>(std::floor(20 * half + 10 + 0.5f)), static_cast<int>(std::floor(y + 30.5f))),
              15);
    EXPECT_EQ(shot.index(14, static_cast<int>(std::floor(y + 0.5f))), 15);  // the dotted horizontal
  }
}

// Equivalence volumes far beyond the screen: the construction's points off
// the screen are not drawn, and the program goes on.
TEST(Zuzid, EquivalenceFarBeyondTheScreen) {
  const auto r = rt::simrun("zuzid", "type 1\n" + curve_keys('2', "1000", "0001", "048") + "text end.txt\nkey x\n");
  EXPECT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("end.txt"), 4, 72, "> 20 mL"));
  EXPECT_NE(r.capture("end.txt").text.find("pH(E) = "), std::string::npos);
  EXPECT_EQ(r.events.back(), "end 0");
}

// Three curves keep their colours; no construction is drawn.
TEST(Zuzid, ThreeCurvesInTheirColours) {
  const auto r =
      rt::simrun("zuzid", "type 3\n" + curve_keys('1', "1000", "1000") + curve_keys('1', "0100", "1000") +
                              curve_keys('2', "1000", "1000", "060") + "shot end.png\ntext end.txt\nkey x\n");
  EXPECT_FALSE(has_error(r));
  const auto& shot = r.capture("end.png");
  const Titration curves[] = {strong_titration(0.1f, 0.1f), strong_titration(0.01f, 0.1f),
                              weak_titration(0.1f, 0.1f, 6)};
  const int colours[] = {15, 12, 11};
  for (int k = 0; k < 3; ++k) {
    const float y = 300 - 15 * mixture_ph(curves[k], 2, 14);
    EXPECT_EQ(shot.index(50, static_cast<int>(std::floor(y + 0.5f))), colours[k]) << k;
  }
  EXPECT_EQ(r.capture("end.txt").text.find("pH(E)"), std::string::npos);
  EXPECT_TRUE(has_text(r.capture("end.txt"), 6, 65, " 6 "));
}

TEST(Zuzid, RandomKeysNeverStopWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    const auto r = rt::simrun("zuzid", testing_support::random_key_script(seed, 300, "0123459aqonx \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
  }
}

}  // namespace
