/*
 * Runs an animation frame by frame through the caller's hooks. run_frames offers check_at each of
 * the four placements, and only the one equal to loop.check reads a key, so PauseCheck::None never
 * polls. Any result other than Continue ends the run at once, skipping the rest of that frame.
 */
#include "toolkit/frame_loop.h"

namespace tk {

namespace {

// Calling an empty std::function throws, hence the test that makes a hook optional.
void run_step(const std::function<void()>& step) {
  if (step) step();
}

// The check of the frame at `here`: Continue when it is elsewhere or this
// frame has none.
PauseResult check_at(const FrameLoop& loop, PauseCheck here) {
  if (loop.check != here || (loop.checks && !loop.checks())) return PauseResult::Continue;
  run_step(loop.before_check);
  const PauseResult result = pause_key(loop.pause_form, [&] {
    if (loop.freeze) freeze_frame(*loop.freeze);
    run_step(loop.on_pause);
  });
  if (result == PauseResult::Leave) return result;
  // A pause that does not stop the run falls through to after_check and is reported as Continue,
  // so callers see Paused only for a stop. Neither ending runs after_check.
  if (result == PauseResult::Paused && loop.stops_after_pause && loop.stops_after_pause()) return result;
  run_step(loop.after_check);
  return PauseResult::Continue;
}

void wait(const FrameLoop& loop, const FramePacer& pacer) {
  if (loop.waits && !loop.waits()) return;
  if (loop.pacing == FramePacing::Counts) {
    sim::delay_counts(loop.counts);
    return;
  }
  // Asked anew for each frame that waits on the clock, so the period may follow the hooks'
  // variables.
  const double period = loop.period_of ? loop.period_of() : loop.period;
  if (loop.pacing == FramePacing::FromFrameStart)
    pacer.wait(static_cast<float>(period));
  else
    sim::wait_frame(period);
}

}  // namespace

FrameRunEnd run_frames(const FrameLoop& loop) {
  FramePacer pacer;
  // A check that ends the run: Leave for a quit key, Paused for a stop.
  const auto ended = [](PauseResult r) { return r == PauseResult::Leave ? FrameRunEnd::Left : FrameRunEnd::Stopped; };
  for (;;) {
    if (loop.runs && !loop.runs()) return FrameRunEnd::Completed;
    if (auto r = check_at(loop, PauseCheck::BeforeStart); r != PauseResult::Continue) return ended(r);
    run_step(loop.before_start);
    if (loop.pacing == FramePacing::FromFrameStart || loop.pacing == FramePacing::AfterPreviousWaitClockRead)
      pacer.start();
    if (auto r = check_at(loop, PauseCheck::AfterStart); r != PauseResult::Continue) return ended(r);
    run_step(loop.draw);
    if (auto r = check_at(loop, PauseCheck::BeforeWait); r != PauseResult::Continue) return ended(r);
    wait(loop, pacer);
    run_step(loop.after_wait);
    if (auto r = check_at(loop, PauseCheck::AfterWait); r != PauseResult::Continue) return ended(r);
    // Ending here leaves `next` unrun, so the caller's variables still describe the last frame
    // drawn.
    if (loop.ends_after && loop.ends_after()) return FrameRunEnd::Completed;
    run_step(loop.next);
  }
}

}  // namespace tk
