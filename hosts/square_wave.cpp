/*
 * Turns a queue of notes into samples: play() swaps the queue, fill() drains it by counting down
 * the front note's seconds, and both restart the counters through start_front().
 */
#include "hosts/square_wave.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

bool is_click(const Note& n) { return n.hz > 0 && n.seconds < SquareWave::kClickSeconds; }

}  // namespace

void SquareWave::start_front() {
  played_ = 0;
  left_ = notes_.empty() ? 0 : notes_.front().seconds;
  if (!notes_.empty() && is_click(notes_.front())) left_ = kClickSeconds;
}

void SquareWave::play(const std::vector<Note>& sequence) {
  if (sequence.empty() && !notes_.empty() && is_click(notes_.front())) {
    notes_.resize(1);
    // A click cut after 5 ms still gets its remaining 7 ms.
    left_ = std::max(0.0, kClickSeconds - played_);
    return;
  }
  notes_.assign(sequence.begin(), sequence.end());
  start_front();
}

void SquareWave::fill(int16_t* out, int samples) {
  const double dt = 1.0 / rate_;
  for (int i = 0; i < samples; ++i) {
    // Loops because several zero-length rests may follow one another.
    while (!notes_.empty() && left_ <= 0) {
      notes_.pop_front();
      start_front();
    }
    int16_t v = 0;
    if (!notes_.empty()) {
      const Note& n = notes_.front();
      // Only what a speaker and an ear can take; other frequencies are silent.
      if (n.hz >= 20 && n.hz <= 20000) {
        // Phase carries over between notes; at 44100 samples a second, 441 Hz adds 0.01 each,
        // giving 50 high, then 50 low.
        phase_ += n.hz * dt;
        phase_ -= std::floor(phase_);
        const int16_t level = is_click(n) ? kClickLevel : kLevel;
        v = phase_ < 0.5 ? level : static_cast<int16_t>(-level);
      }
      // Silent notes use up their time too.
      left_ -= dt;
      played_ += dt;
    }
    out[i] = v;
  }
}

}  // namespace rt
