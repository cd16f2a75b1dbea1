// When a host that shows the picture as a program draws it may show it: only
// while the program waits, so that a frame is never shown between its erase
// and its redraw, and no more often than the display refreshes.
#pragma once
#include <cstdint>

#include "runtime/host.h"

namespace rt {

class PresentationPolicy {
 public:
  // Key reads in a row, with the picture unchanged, after which a program is
  // taken to be waiting for a key (a menu's polling loop).
  static constexpr int kQuietKeyReads = 3;
  // Clock reads in a row, with the picture unchanged: a busy wait on the clock
  // (a program may well read the clock twice between an erase and a redraw).
  static constexpr int kQuietClockReads = 4;
  // A changed picture is shown at the next poll once it has waited this long,
  // for a program that never waits (better a rare torn frame than a frozen
  // screen).
  static constexpr double kStaleAfter = 0.25;

  explicit PresentationPolicy(double refresh_interval = 1.0 / 60.0) : refresh_interval_(refresh_interval) {}
  void set_refresh_interval(double seconds) { refresh_interval_ = seconds; }
  double refresh_interval() const { return refresh_interval_; }

  // Called at every poll with the display's generation and the display
  // clock; true when the picture should be shown now.
  bool at_poll(PollKind kind, uint64_t generation, double now);
  // The picture of `generation` was shown at `now`.
  void presented(uint64_t generation, double now);

  // Whether the picture changed since it was last shown.
  bool pending(uint64_t generation) const { return generation != shown_generation_; }
  // The earliest time the next picture may be shown.
  double next_refresh() const { return last_present_ + refresh_interval_; }

 private:
  double refresh_interval_;
  uint64_t shown_generation_ = ~uint64_t{0};
  double last_present_ = -1e9;
  PollKind last_kind_ = PollKind::Plain;
  uint64_t last_poll_generation_ = ~uint64_t{0};
  int streak_ = 0;             // polls of last_kind_ in a row, picture unchanged
  double unshown_since_ = -1;  // when a change not yet shown was first seen
};

}  // namespace rt
