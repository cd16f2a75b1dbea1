// Toolkit elements, each driven as a small program on the headless host.
#include <gtest/gtest.h>

#include <string>

#include "tests/test_support.h"
#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

using testing_support::run_body;

namespace {

// ---- ParamStepper ---------------------------------------------------------

tk::ParamStepper stepper_under_test;
// run_body takes a plain function pointer, so the bodies in these tests cannot capture anything;
// inputs and results pass through variables at namespace scope such as these.
float stepped_value;
int shows;

// Replaces the stepper's show_value with a counter, so that shows tells how many presses changed
// the value. The Enter after the keys validates the value and lets the stepper return.
float run_stepper(const tk::ParamStepper& s, const std::string& keys) {
  stepper_under_test = s;
  stepper_under_test.show_value = [](float) { ++shows; };
  shows = 0;
  run_body([] { stepped_value = tk::run_param_stepper(stepper_under_test); }, "type " + keys + "\nkey Enter\n");
  return stepped_value;
}

// The value after pressing keys, as float running sums.
float float_sum(float start, float step, int ups, int downs) {
  // The additions are made one by one because each rounds: 13 steps of 0.1f from 2 give 3.2999988,
  // not 3.3. Computing start + n * step could differ in the last bits, and the tests compare for
  // exact equality.
  float v = start;
  for (int i = 0; i < ups; ++i) v += step;
  for (int i = 0; i < downs; ++i) v -= step;
  return v;
}

TEST(ParamStepper, ReachesTheValuesOfItsFloatRunningSum) {
  // A limit is tested on the value before the press, so a step may land on it or pass it. From
  // about 3.1999989, still below 3.2, the 13th "+" gives 3.2999988, and the 14th does nothing.
  // With low_inclusive a value at the low limit may still go down, which takes height from about
  // 0.01 to about 0.
  const tk::ParamStepper length{.start = 2, .step = 0.1f, .low = 1.5f, .high = 3.2f};
  const tk::ParamStepper height{.start = 0.1f, .step = 0.01f, .low = 0.01f, .high = 0.29f, .low_inclusive = true};
  const tk::ParamStepper drop{.start = 75, .step = 1, .low = 45, .high = 90};
  const tk::ParamStepper speed{.start = 4200, .step = 100, .low = 3500, .high = 5400};
  const struct {
    const tk::ParamStepper* stepper;
    int ups, downs;  // presses typed
    float expected;  // the value validated
    int changes;     // presses that acted
  } cases[] = {
      {&length, 14, 0, float_sum(2, 0.1f, 13, 0), 13},  // 3.2999988: 33 dm, then "+" does nothing
      {&length, 0, 6, float_sum(2, 0.1f, 0, 5), 5},     // 1.4999999: 15 dm
      {&height, 20, 0, float_sum(0.1f, 0.01f, 19, 0), 19},
      {&height, 0, 11, float_sum(0.1f, 0.01f, 0, 10), 10},  // about 0 cm, reached at or above the low limit
      {&drop, 16, 0, 90, 15},
      {&drop, 0, 31, 45, 30},
      {&speed, 13, 0, 5400, 12},
      {&speed, 0, 8, 3500, 7},
  };
  // Each case types one press more than may act, so the value shows where the stepper stopped and
  // shows proves that the extra press was ignored.
  for (const auto& c : cases) {
    const float v = run_stepper(
        *c.stepper, std::string(static_cast<size_t>(c.ups), '+') + std::string(static_cast<size_t>(c.downs), '-'));
    EXPECT_EQ(v, c.expected) << c.stepper->start << " +" << c.ups << " -" << c.downs;
    EXPECT_EQ(shows, c.changes);
  }
  EXPECT_FLOAT_EQ(float_sum(2, 0.1f, 13, 0), 3.2999988f);
  // Enter at once validates the start; other keys change nothing.
  EXPECT_EQ(run_stepper(length, "=a\t"), 2.0f);
  EXPECT_EQ(shows, 0);
  // Going up and then down must carry the rounding of the way up along, so the value is not worked
  // out afresh from a count of presses. The 18th "-" starts just below 1.6 and still acts.
  EXPECT_EQ(run_stepper(length, std::string(13, '+') + std::string(18, '-')), float_sum(2, 0.1f, 13, 18));
}

// ---- PauseKey -------------------------------------------------------------

tk::PauseForm form_under_test;
tk::PauseResult pause_result;
bool paused;

TEST(PauseKey, EachFormPausesAndLeavesOnItsOwnKeys) {
  using F = tk::PauseForm;
  using R = tk::PauseResult;
  // PauseAndQuit takes its letters in either case, PauseAndQuitLower only the small ones, and
  // AnyKey pauses even on Q. Continue is expected where the key means nothing to the form.
  const struct {
    F form;
    const char* key;
    R expected;
  } cases[] = {
      {F::PauseAndQuit, "A", R::Paused},
      {F::PauseAndQuit, "a", R::Paused},
      {F::PauseAndQuit, "Q", R::Leave},
      {F::PauseAndQuit, "q", R::Leave},
      {F::PauseAndQuit, "x", R::Continue},
      {F::PauseAndQuit, "Enter", R::Continue},
      {F::PauseAndQuitLower, "A", R::Continue},
      {F::PauseAndQuitLower, "a", R::Paused},
      {F::PauseAndQuitLower, "Q", R::Continue},
      {F::PauseAndQuitLower, "q", R::Leave},
      {F::PauseOnly, "a", R::Paused},
      {F::PauseOnly, "q", R::Continue},
      {F::AnyKey, "Enter", R::Paused},
      {F::AnyKey, "x", R::Paused},
      {F::AnyKey, "Q", R::Paused},
  };
  for (const auto& c : cases) {
    form_under_test = c.form;
    // Both variables outlive a case, so they are reset here; otherwise the loop below might not
    // even start after a case that paused or left.
    paused = false;
    pause_result = R::Continue;
    // The pause waits for a key of its own, which the second key gives.
    run_body(
        [] {
          // Polls until the key under test has arrived and been judged. Paused or Leave ends the
          // loop through its condition.
          while (pause_result == tk::PauseResult::Continue) {
            pause_result = tk::pause_key(form_under_test, [] {
              paused = true;
              tk::wait_any_key();
            });
            // An empty read means no key yet, so the loop goes round again. A key read here ends
            // the body with pause_result still at Continue; the spare z keys make sure there is
            // one to read even if pause_key took the first.
            if (pause_result == tk::PauseResult::Continue && !sim::read_key().empty()) return;
          }
        },
        std::string("key ") + c.key + "\nkey z\nkey z\n");
    EXPECT_EQ(pause_result, c.expected) << static_cast<int>(c.form) << " " << c.key;
    // The callback must run for a pause only, so leaving has to keep paused false.
    EXPECT_EQ(paused, c.expected == R::Paused);
  }
}

// ---- VectorArrow ----------------------------------------------------------

TEST(VectorArrow, ShaftTipAndHeadEnds) {
  // Positive y points up the screen and vertical lengths shrink by 0.75: a component of 20 ends 15
  // pixels above the start, at 85. Each head stroke goes 4 back and 4 sideways before that
  // scaling, so the tip (110, 100) has ends near 106 and at 100 plus or minus 3.
  const auto r = run_body([] {
    sim::set_screen(9);
    tk::vector_arrow(100, 100, 10, 0, 4);      // head ends (106.003, 103), (106.003, 97)
    tk::vector_arrow(300, 100, 0, 20, 4);      // tip (300, 85), ends (304, 88), (296, 88)
    tk::vector_arrow(500, 100, -10, 0, 4);     // points left: ends (494, 97), (494, 103)
    tk::vector_arrow(200, 200, 0, 0, 4);       // nothing at all
    // Not zero, so a test for zero components alone would let it through, yet its square
    // underflows to 0 in float.
    tk::vector_arrow(200, 200, 1e-30f, 0, 4);  // too short to have a direction: nothing, no stop
  });
  EXPECT_FALSE(testing_support::has_error(r));
  for (auto [x, y] :
       {std::pair{110, 100}, {106, 103}, {106, 97}, {300, 85}, {304, 88}, {296, 88}, {490, 100}, {494, 97}, {494, 103}})
    EXPECT_EQ(r.screen.index(x, y), 4) << x << "," << y;
  EXPECT_EQ(testing_support::count_colour(r.screen, 190, 190, 210, 210, 4), 0);
  // These comparisons are exact: along the axes the angle is the rounded 1.57 or 3.14, so a plain
  // atan2, which gives 1.5707964 for the first, would fail. Other directions are compared within
  // 1e-5.
  EXPECT_EQ(tk::arrow_direction(0, 20), 1.57f);
  EXPECT_EQ(tk::arrow_direction(0, -20), -1.57f);
  EXPECT_EQ(tk::arrow_direction(-10, 0), 3.14f);
  EXPECT_NEAR(tk::arrow_direction(30, 40), 0.92730f, 1e-5);
}

TEST(VectorArrow, ErasingLeavesHolesInWhatItCrossed) {
  const auto r = run_body([] {
    sim::set_screen(9);
    sim::fill_box(50, 50, 200, 200, 2);
    tk::vector_arrow(100, 150, 30, 40, 4);
    // Drawing again in colour 0 must cover the same pixels as the first arrow. It does not bring
    // back the box's colour 2, so the start and the tip, at 150 - 40 * 0.75 = 120, end as 0.
    tk::vector_arrow(100, 150, 30, 40, 0);
  });
  EXPECT_EQ(testing_support::count_colour(r.screen, 50, 50, 200, 200, 4), 0);
  EXPECT_EQ(r.screen.index(100, 150), 0);
  EXPECT_EQ(r.screen.index(130, 120), 0);
  EXPECT_EQ(r.screen.index(60, 60), 2);
}

TEST(SymbolDisc, FilledAndErased) {
  const auto r = run_body([] {
    sim::set_screen(9);
    tk::symbol_disc(50, 50, 3, 1, true);
    // The first disc stays as it was drawn, to show that erasing the second has something to
    // remove and touches nothing else.
    tk::symbol_disc(150, 50, 3, 1, true);
    tk::erase_symbol_disc(150, 50, 3, true);
  });
  EXPECT_EQ(r.screen.index(50, 50), 1);
  EXPECT_EQ(r.screen.index(51, 50), 1);
  EXPECT_EQ(testing_support::count_colour(r.screen, 145, 45, 155, 55, 1), 0);
}

// ---- FramePacer -----------------------------------------------------------

float pacer_period, frame_drawing;
long ticks_after;

TEST(FramePacer, WaitsWholeTicksAndAcrossMidnight) {
  const struct {
    double clock;
    float period;
    float drawing;  // seconds the frame took before its wait
    long ticks;     // after the wait
  } cases[] = {
      {1572479 / 18.2 + 1e-4, 0.05f, 0, 0},  // one tick, across midnight
      {36000 / 1.0 + 1e-4, 0.05f, 0, 655201},
      {36000 / 1.0 + 1e-4, 0.08f, 0, 655202},
      {36000 / 1.0 + 1e-4, 0.1f, 0, 655202},
      {36000 / 1.0 + 1e-4, 0.05f, 0.2f, 655203},  // a long frame is not waited for
  };
  for (const auto& c : cases) {
    pacer_period = c.period;
    frame_drawing = c.drawing;
    const auto r = run_body(
        [] {
          tk::FramePacer pacer;
          pacer.start();
          // Stands for the drawing time. With 0.2 s, 3.64 ticks go by, so the clock is already at
          // 655203 and the wait must add nothing.
          sim::delay_counts(frame_drawing / static_cast<float>(sim::kSecondsPerCount));
          pacer.wait(pacer_period);
          ticks_after = sim::clock_ticks();
        },
        "wait 10\n", {.clock = c.clock});
    EXPECT_EQ(ticks_after, c.ticks) << c.clock << " " << c.period;
    // The tick alone would not show a wait that went on far too long, such as one for a tick
    // number that midnight has taken away. The longest proper wait here is two ticks, 0.11 s.
    EXPECT_LT(r.elapsed, c.drawing + 0.2);
  }
}

// ---- TitleMenu ------------------------------------------------------------

int screens_built, actions_run;

// Of x, a, 7 and 1 only the last acts, which runs its action and builds the screen a second time.
// The "3" then ends the menu, and must do so without a third build.
TEST(TitleMenu, OnlyItsKeysSelectAndTheScreenIsBuiltAgainAfterAnAction) {
  screens_built = actions_run = 0;
  const auto r = run_body(
      [] {
        tk::TitleMenu menu{
            [] {
              ++screens_built;
              tk::open_screen({.text_colour = 1, .background = 18});
            },
            {{"1", {{10, 10, "Un"}}, [] { ++actions_run; }}, {"3", {{18, 10, "Trois"}}, [] {}, true, true}}};
        tk::run_title_menu(menu);
      },
      "type xa71\nwait 0.1\ntype 3\n");
  EXPECT_EQ(actions_run, 1);
  EXPECT_EQ(screens_built, 2);
  EXPECT_EQ(r.status, 0);
}

}  // namespace

// ---- FrameLoop ------------------------------------------------------------

namespace {

tk::FrameLoop loop_under_test;
tk::FrameRunEnd loop_end;
std::string loop_steps;  // one letter a step, in the order they ran
int frames_drawn;

// Clears the log and the frame count, which the hooks of the loops below add to, so that each run
// starts from nothing.
tk::FrameRunEnd run_loop(const tk::FrameLoop& loop, const std::string& script) {
  loop_under_test = loop;
  loop_steps.clear();
  frames_drawn = 0;
  // The wait keeps the host open until the loop ends.
  run_body([] { loop_end = tk::run_frames(loop_under_test); }, script + "wait 5\n");
  return loop_end;
}

// Two frames, with every step written down: r(uns) s(tart) d(raw) k(ey
// check) P(ause) c (after the check) w(ait) e (after the wait) ?(end test)
// n(ext).
tk::FrameLoop logged_loop(tk::PauseCheck check) {
  // Designated initialisers must follow the order in which FrameLoop declares its members, which
  // is not the order the hooks run in; a new hook goes at its declared place.
  return {
      .period_of =
          [] {
            loop_steps += 'w';
            // A period of 0 keeps the run short; the call itself is what marks the wait in the
            // log.
            return 0.0;
          },
      .runs =
          [] {
            loop_steps += 'r';
            // draw raises the count, so this is asked three times: twice it allows a frame, and
            // the third time it ends the run, which is the last "r" of each expected log.
            return frames_drawn < 2;
          },
      .before_start = [] { loop_steps += 's'; },
      .draw =
          [] {
            loop_steps += 'd';
            ++frames_drawn;
          },
      .after_wait = [] { loop_steps += 'e'; },
      .ends_after =
          [] {
            loop_steps += '?';
            return false;
          },
      .next = [] { loop_steps += 'n'; },
      .check = check,
      .before_check = [] { loop_steps += 'k'; },
      .on_pause = [] { loop_steps += 'P'; },
      .after_check = [] { loop_steps += 'c'; },
  };
}

}  // namespace

// Read a log by its frames: "rskPcdwe?n" is the first frame with the check after the start, and
// "rskcdwe?n" the second, without P because the one key is used up. The step after the check runs
// whether or not there was a pause, and AfterWait checks after the after-wait step but before the
// end test.
TEST(FrameLoop, RunsTheStepsOfAFrameWithTheCheckInItsPlace) {
  const struct {
    tk::PauseCheck check;
    const char* steps;
  } cases[] = {
      {tk::PauseCheck::None, "rsdwe?nrsdwe?nr"},
      {tk::PauseCheck::BeforeStart, "rkPcsdwe?nrkcsdwe?nr"},
      {tk::PauseCheck::AfterStart, "rskPcdwe?nrskcdwe?nr"},
      {tk::PauseCheck::BeforeWait, "rsdkPcwe?nrsdkcwe?nr"},
      {tk::PauseCheck::AfterWait, "rsdwekPc?nrsdwekc?nr"},
  };
  for (const auto& c : cases) {
    // The key typed before the run pauses the first frame's check only.
    EXPECT_EQ(run_loop(logged_loop(c.check), "type x\n"), tk::FrameRunEnd::Completed);
    EXPECT_EQ(loop_steps, c.steps) << static_cast<int>(c.check);
  }
}

TEST(FrameLoop, EndsOnItsConditionsAndOnTheKeysThatLeave) {
  // The condition is asked before a frame is drawn, so counted(0) draws none. It captures its
  // limit by value, since the returned function outlives the call.
  const auto counted = [](int frames) { return [frames] { return frames_drawn < frames; }; };
  const auto draw = [] { ++frames_drawn; };
  // Left, Stopped and Completed tell apart a key that leaves, a pause after which
  // stops_after_pause says yes, and a run that reached its own end. The checks here come after
  // draw, so a run ended by a key in its first frame has drawn one frame, not none. A loop without
  // runs goes on until ends_after holds.
  const struct {
    tk::FrameLoop loop;
    const char* keys;
    tk::FrameRunEnd end;
    int frames;
  } cases[] = {
      {{.runs = counted(0), .draw = draw}, "", tk::FrameRunEnd::Completed, 0},
      {{.runs = counted(3), .draw = draw}, "", tk::FrameRunEnd::Completed, 3},
      {{.draw = draw, .ends_after = [] { return frames_drawn == 4; }}, "", tk::FrameRunEnd::Completed, 4},
      {{.runs = counted(3),
        .draw = draw,
        .check = tk::PauseCheck::BeforeWait,
        .pause_form = tk::PauseForm::PauseAndQuit},
       "q",
       tk::FrameRunEnd::Left,
       1},
      {{.runs = counted(3),
        .draw = draw,
        .check = tk::PauseCheck::AfterWait,
        .pause_form = tk::PauseForm::AnyKeyLeaves},
       "z",
       tk::FrameRunEnd::Left,
       1},
      // A pause that does not stop the run; then one that does.
      {{.runs = counted(3),
        .draw = draw,
        .check = tk::PauseCheck::BeforeWait,
        .stops_after_pause = [] { return false; }},
       "z",
       tk::FrameRunEnd::Completed,
       3},
      {{.runs = counted(3),
        .draw = draw,
        .check = tk::PauseCheck::BeforeWait,
        .stops_after_pause = [] { return true; }},
       "z",
       tk::FrameRunEnd::Stopped,
       1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run_loop(c.loop, testing_support::type_keys(c.keys)), c.end) << c.keys << " " << c.frames;
    EXPECT_EQ(frames_drawn, c.frames) << c.keys;
  }
}

// On the clock, five frames of two ticks take 10 / 18.2 = 0.549 s. After the previous wait, only
// four of the five frames wait, 4 * 0.1 = 0.4 s. By counts, five delays of 0.1 s come to 0.5 s.
TEST(FrameLoop, WaitsItsPeriodInEachPacing) {
  // Five frames of 0.1 s: on the clock each lasts two whole ticks (0.11 s);
  // after the previous wait, the first frame has none to wait for; counted
  // delays (500 counts) add up whatever the frame took.
  const struct {
    tk::FramePacing pacing;
    double low, high;
  } cases[] = {
      {tk::FramePacing::FromFrameStart, 0.54, 0.56},
      {tk::FramePacing::AfterPreviousWait, 0.4, 0.41},
      {tk::FramePacing::AfterPreviousWaitClockRead, 0.4, 0.41},
      {tk::FramePacing::Counts, 0.5, 0.51},
  };
  for (const auto& c : cases) {
    // Period and counts are both set so that one loop serves every pacing.
    loop_under_test = {.pacing = c.pacing, .period = 0.1, .counts = 500};
    const auto r = run_body(
        [] {
          tk::FrameLoop loop = loop_under_test;
          int n = 0;
          // A local copy of the loop lets this hook refer to n, which lives until run_frames
          // returns. It is true for n from 0 to 4, which makes five frames, and the sixth call
          // ends the run. With no draw step, nearly all the time measured is waiting.
          loop.runs = [&n] { return n++ < 5; };
          tk::run_frames(loop);
        },
        "wait 5\n");
    EXPECT_GT(r.elapsed, c.low) << static_cast<int>(c.pacing);
    EXPECT_LT(r.elapsed, c.high) << static_cast<int>(c.pacing);
  }
}
