// What a program needs of the machine it runs on: the display, the keyboard,
// the mouse, the time of day, the speaker and a console. Two hosts implement
// it: a window on the desktop and a headless one for tests and screenshots.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "runtime/display.h"

namespace rt {

// The length of the run-time's beep.
constexpr double kBeepSeconds = 0.25;

enum MouseButton : unsigned { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };

struct MouseState {
  int x = 0, y = 0;      // pointer in screen pixels of the current geometry
  unsigned buttons = 0;  // MouseButton bits
};

// What a program is doing when it polls. A host that shows the picture as it
// goes shows it only while the program waits, never between the erase and
// the redraw of a frame.
enum class PollKind {
  Plain,      // an input poll of a layer of its own (the mouse driver's)
  KeyRead,    // a key read, which never waits
  ClockRead,  // a read of the time of day
  Wait,       // a delay, a frame wait or a tune being played
};

struct Note {
  double hz = 0;  // 0 for a pause
  double seconds = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  Display& display() { return display_; }

  // Called at every poll of the keys, the mouse or the clock: the host takes
  // in its input, shows the display when it changed, and lets time pass a
  // little so that a polling loop does not burn a core.
  virtual void poll() = 0;
  // poll() on behalf of a run-time operation of the given kind.
  void poll_as(PollKind kind) {
    struct Restore {
      PollKind& kind;
      ~Restore() { kind = PollKind::Plain; }
    } restore{poll_kind_};
    poll_kind_ = kind;
    poll();
  }
  PollKind poll_kind() const { return poll_kind_; }

  // The next typed key text, if any: one character, or character 0 followed
  // by a scan code for a key without a character.
  virtual std::optional<std::string> next_key() = 0;

  // Seconds since midnight, with the host's own resolution.
  virtual double time_of_day() = 0;

  // Lets the given time pass (a busy wait that rests the host).
  virtual void wait(double seconds) = 0;

  virtual bool has_mouse() = 0;
  virtual MouseState mouse() = 0;
  // The mouse driver confines its pointer (an object held) or frees it; a
  // host on a desktop keeps the hand inside its window meanwhile.
  virtual void confine_mouse(bool) {}

  // A square-wave tone; seconds 0 or hz 0 silences. A new tone replaces the
  // one sounding. `ticks` is the duration as the program gave it.
  virtual void tone(double hz, double seconds, double ticks) = 0;
  // Plays a parsed music string (the text is kept for the event log); the
  // caller waits for its duration.
  virtual void music(const std::string& text, const std::vector<Note>& notes) = 0;
  // The short beep: kBeepSeconds of 800 Hz; the caller waits for it.
  virtual void beep() = 0;

  // Text a program writes to its console.
  virtual void console(const std::string& text) = 0;

  // Lifecycle events of a chain of programs.
  virtual void program_started(const std::string& name) = 0;
  virtual void program_ended(int status) = 0;
  virtual void runtime_error(const std::string& report) = 0;

 protected:
  Display display_;

 private:
  PollKind poll_kind_ = PollKind::Plain;
};

// Thrown through a program to stop it: the host has been closed, or a test
// script is used up.
struct HostClosed {};

// Thrown through a program when the host itself fails (a capture cannot be
// written): not the program's fault, so the chain stops without a report of
// its own and the host's owner says what went wrong.
struct HostFailure {
  std::string message;
};

}  // namespace rt
