// The speaker's sound: a square wave through a sequence of notes, the first
// one sounding. A new sequence replaces what sounds; an empty one cuts it.
// A tone too short to be heard as more than nothing (a tenth of a clock tick
// is 5.5 ms) sounds as a click: at least kClickSeconds long, at full
// strength, and a cut does not shorten it further.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "runtime/host.h"

namespace rt {

class SquareWave {
 public:
  static constexpr double kClickSeconds = 0.012;
  static constexpr int16_t kLevel = 6000, kClickLevel = 12000;

  explicit SquareWave(int rate = 44100) : rate_(rate) {}
  void set_rate(int rate) { rate_ = rate; }

  void play(const std::vector<Note>& sequence);
  // The next `samples` samples, mono.
  void fill(int16_t* out, int samples);
  bool sounding() const { return !notes_.empty(); }

 private:
  void start_front();

  int rate_;
  std::deque<Note> notes_;
  double phase_ = 0;
  double left_ = 0;    // seconds left of the front note
  double played_ = 0;  // seconds played of the front note
};

}  // namespace rt
