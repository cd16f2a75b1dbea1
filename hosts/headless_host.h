// The headless host: a virtual clock, scripted keys and mouse, and captures
// of what the screen shows. `simrun` runs the collection on it.
#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/host.h"
#include "runtime/program.h"

namespace rt {

// One command of a script: key, type, wait, mouse, press, release, shot, text.
struct ScriptCommand {
  std::string verb;
  std::string argument;
  int line = 0;
};

// Parses a script; throws std::invalid_argument naming the line at fault.
// Each command line must be UTF-8 text without NUL bytes (a byte-order mark
// may open the script); words are separated by spaces or tabs; mouse
// coordinates are whole numbers within kMouseRange of 0.
std::vector<ScriptCommand> parse_script(std::string_view text);
inline constexpr long kMouseRange = 1'000'000;
// The most bytes of a script that simrun reads.
inline constexpr size_t kMostScriptBytes = size_t{64} << 20;
// A number of a script or an option: decimal digits with an optional sign
// and point, nothing else (no exponent, no hexadecimal, no blanks); nothing
// when the text is not one.
std::optional<double> decimal_number(std::string_view text);
// The key text of a `key` argument ("a", "Enter", "F1", …); nullopt if unknown.
std::optional<std::string> key_text(std::string_view name);

// What the screen showed at a `shot` or `text` command.
struct Capture {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;  // the visible page
  std::array<Rgb, 16> palette{};
  std::string text;  // 25 lines of 80 characters, each ending in '\n'

  int index(int x, int y) const { return indices.at(static_cast<size_t>(y * width + x)); }
  Rgb rgb(int x, int y) const { return palette[static_cast<size_t>(index(x, y) & 15)]; }
  std::string text_row(int r) const;  // row r (1-25), UTF-8, 80 characters
};

class HeadlessHost : public Host {
 public:
  struct Options {
    double clock = 36000.0;    // time of day at start
    bool mouse = true;         // a mouse driver answers
    bool write_files = false;  // write shot and text files (paths as given), keep no capture
    bool echo_events = false;  // print events to standard output as they come
    double time_limit = 3600;  // virtual seconds before the run is stopped
  };

  // Virtual seconds a run goes on once its script is used up while typed
  // keys wait that the program does not read.
  static constexpr double kUnreadKeysTime = 30;

  HeadlessHost(std::vector<ScriptCommand> script, Options options);

  void poll() override;
  std::optional<std::string> next_key() override;
  double time_of_day() override;
  void wait(double seconds) override;
  bool has_mouse() override { return options_.mouse; }
  // The scripted hand, kept on the screen.
  MouseState mouse() override;
  void tone(double hz, double seconds, double ticks) override;
  void music(const std::string& text, const std::vector<Note>& notes) override;
  void beep() override { event("beep"); }
  void console(const std::string& text) override;
  void program_started(const std::string& name) override { event("start " + name); }
  void program_ended(int status) override { event("end " + std::to_string(status)); }
  void runtime_error(const std::string& report) override { event("error " + report); }

  const std::vector<std::string>& events() const { return events_; }
  Capture capture() const;
  const std::map<std::string, Capture>& captures() const { return captures_; }
  double elapsed() const { return elapsed_; }
  // Whether the run was stopped at its time limit (a "timeout" event says so).
  bool timed_out() const { return timed_out_; }
  // Polls of the keys, the mouse or the clock so far.
  long polls() const { return polls_; }

  // Virtual seconds that each poll lets pass.
  static constexpr double kPollStep = 0.001;

 private:
  void run_due_commands();
  void take_capture(const ScriptCommand& command);
  void stop_when_done();
  void event(std::string line);

  std::vector<ScriptCommand> script_;
  size_t next_command_ = 0;
  double hold_until_ = 0;
  Options options_;
  double elapsed_ = 0;
  long polls_ = 0;
  bool timed_out_ = false;
  double key_progress_at_ = 0;  // when a typed key was last queued or read
  std::deque<std::string> keys_;
  MouseState mouse_;
  std::vector<std::string> events_;
  std::map<std::string, Capture> captures_;
};

// Writes a capture as a PNG at its native size in the displayed colours, or
// its text grid; throws std::runtime_error saying why when it cannot.
void write_png(const std::string& path, const Capture& capture);
void write_text(const std::string& path, const Capture& capture);

// Exit statuses of simrun besides the program's own (0; 1 for a program not
// in the collection; 2 for a run-time error).
namespace simrun_status {
inline constexpr int kUsage = 64;        // bad options or arguments
inline constexpr int kScriptError = 65;  // the script has a bad line
inline constexpr int kNoScript = 66;     // the script cannot be read
inline constexpr int kHostError = 74;    // a capture cannot be written
inline constexpr int kTimeLimit = 124;   // stopped at the time limit
}  // namespace simrun_status

struct SimRunOptions {
  std::optional<double> clock;
  bool no_mouse = false;
  double time_limit = 3600;
};

struct SimRunResult {
  int status = 0;  // the chain's, or simrun_status::kTimeLimit
  std::vector<std::string> events;
  std::map<std::string, Capture> captures;
  Capture screen;  // what the screen showed when the run stopped
  double elapsed = 0;

  bool has_event(std::string_view line) const;
  const Capture& capture(const std::string& name) const { return captures.at(name); }
};

// Runs a program of `programs` on the headless host with a script, in this
// process; captures are kept in the result, not written.
SimRunResult simrun_in(std::span<const ProgramInfo> programs, std::string_view program, std::string_view script,
                       SimRunOptions options = {});

}  // namespace rt
