/*
 * Lets a changed picture through once repeated polls suggest waiting or the change has aged, and a
 * refresh interval has passed; presented() then restarts both timings.
 */
#include "hosts/presentation_policy.h"

namespace rt {

bool PresentationPolicy::at_poll(PollKind kind, uint64_t generation, double now) {
  if (kind == last_kind_ && generation == last_poll_generation_)
    ++streak_;
  else
    streak_ = 1;
  last_kind_ = kind;
  last_poll_generation_ = generation;

  if (!pending(generation)) return false;
  // Later changes keep this first time, so constant redrawing cannot postpone the stale limit.
  if (unshown_since_ < 0) unshown_since_ = now;

  bool waiting = false;
  switch (kind) {
    case PollKind::Plain:
    case PollKind::Wait: waiting = true; break;
    case PollKind::KeyRead: waiting = streak_ >= kQuietKeyReads; break;
    case PollKind::ClockRead: waiting = streak_ >= kQuietClockReads; break;
  }
  // A change first seen at 1.0 passes here from 1.25 on, whatever the poll.
  if (!waiting && now - unshown_since_ < kStaleAfter) return false;
  return now >= next_refresh();
}

void PresentationPolicy::presented(uint64_t generation, double now) {
  shown_generation_ = generation;
  last_present_ = now;
  unshown_since_ = -1;
}

}  // namespace rt
