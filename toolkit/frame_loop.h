// toolkit/frame_loop.h: FrameLoop, the paced loop of an animation's frames
// (tk::FrameLoop, run by tk::run_frames).
//
// Every animation draws its frames in the same few steps, but each in its
// own order, and the order is part of its timing: the clock and the keyboard
// are read in the order the steps run. One frame of the loop is
//
//   `runs`            false ends the run (the loop's condition)
//   check             PauseCheck::BeforeStart
//   `before_start`    what the frame does before its clock starts
//   clock start       read once, unless paced AfterPreviousWait or Counts
//   check             PauseCheck::AfterStart
//   `draw`
//   check             PauseCheck::BeforeWait
//   wait              unless `waits` says this frame does not
//   `after_wait`      usually the erase
//   check             PauseCheck::AfterWait
//   `ends_after`      true ends the run (a condition met by the frame)
//   `next`            on to the next frame (the loop's step)
//
// where "check" is the one pause check of the frame, at its placement, made
// of `before_check`, one key read and, after it, `after_check`.
//
// A hook left empty is skipped. The hooks take no arguments: the caller keeps
// the frame's own values (its index, its time, what is on the screen) in the
// variables its hooks share, steps them in `next`, and may change them in a
// pause (a frame shown again after a pause steps its index back).
#pragma once
#include <functional>
#include <optional>

#include "toolkit/animation.h"

namespace tk {

// How the wait of a frame is measured.
enum class FramePacing {
  FromFrameStart,     // `period` after the frame's clock start (a FramePacer)
  AfterPreviousWait,  // `period` after the previous frame's wait (sim::wait_frame)
  // As AfterPreviousWait, with the clock still read at the frame's start:
  // the read is one of the polls by which a host paces what it shows.
  AfterPreviousWaitClockRead,
  // `counts` of the run-time's counting delay (sim::delay_counts), however
  // long the frame took; the clock is not read.
  Counts,
};

// Where the frame's pause check falls.
enum class PauseCheck { None, BeforeStart, AfterStart, BeforeWait, AfterWait };

enum class FrameRunEnd {
  Completed,  // `runs` gave false or `ends_after` true
  Left,       // a key of the pause form that leaves
  Stopped,    // `stops_after_pause` gave true
};

struct FrameLoop {
  // ---- Pacing
  FramePacing pacing = FramePacing::FromFrameStart;
  double period = sim::kFramePeriod;  // seconds
  std::function<double()> period_of;  // optional: a period that changes from frame to frame
  float counts = 0;                   // FramePacing::Counts: the delay of a frame
  std::function<bool()> waits;        // optional: whether this frame waits (every frame when empty)

  // ---- Steps of a frame
  std::function<bool()> runs;  // empty: the frames go on until another end
  std::function<void()> before_start;
  std::function<void()> draw;
  std::function<void()> after_wait;
  std::function<bool()> ends_after;
  std::function<void()> next;

  // ---- The pause check
  PauseCheck check = PauseCheck::None;
  PauseForm pause_form = PauseForm::AnyKey;
  std::function<bool()> checks;        // optional: whether this frame has the check
  std::function<void()> before_check;  // right before the key read (a running prompt)
  // A pause shows `freeze` (the values of the frame), when given, then runs
  // `on_pause`.
  std::optional<FreezeFrame> freeze;
  std::function<void()> on_pause;
  // Optional: true after a pause ends the run at once (Stopped).
  std::function<bool()> stops_after_pause;
  std::function<void()> after_check;  // right after the check, whatever the key
};

// Runs the frames until one of the ends; says which.
FrameRunEnd run_frames(const FrameLoop& loop);

}  // namespace tk
