/*
 * Runs a program against a virtual clock and a scripted user, and records what it sounds, prints
 * and shows. parse_script checks each command with its argument up front, so run_due_commands can
 * use the parsed values without testing them again. Time passes only when the program polls or
 * waits; a poll then carries out the commands that have come due and decides whether the run is
 * over. A run is ended by an exception: HostClosed once the script is done or the time limit is
 * passed, HostFailure when a capture cannot be written.
 */
#include "hosts/headless_host.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "runtime/program.h"
#include "runtime/text_cells.h"
#include "runtime/utf8.h"

namespace rt {
namespace {

std::string trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return std::string(s.substr(a, b - a));
}

// %g keeps six significant digits and drops trailing zeros: 440.0 gives 440, but 1234567 gives
// 1.23457e+06.
std::string number_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A console text as one quoted line: the bell as \a, other control
// characters as \xNN.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  // Taken as unsigned, the bytes of a non-ASCII character are 128 or more and pass through
  // unchanged; as negative chars they would fall under c < 32 and be escaped.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == 7)
      out += "\\a";
    else if (c == '\n')
      out += "\\n";
    else if (c < 32 || c == 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// A piece of a script line in an error message: at most its first 80 bytes
// (cut between characters), quoted.
std::string quoted_for_message(std::string_view text) {
  constexpr size_t kMost = 80;
  if (text.size() <= kMost) return quoted(std::string(text));
  // text[cut] is the first byte left out. While it continues a character, the cut moves back to
  // that character's first byte: with a three-byte character at bytes 79 to 81, cut goes from 80
  // to 79.
  size_t cut = kMost;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return quoted(std::string(text.substr(0, cut))) + "…";
}

unsigned button_bit(const std::string& name, int line) {
  if (name == "left") return kMouseLeft;
  if (name == "right") return kMouseRight;
  if (name == "middle") return kMouseMiddle;
  throw std::invalid_argument("line " + std::to_string(line) + ": unknown mouse button " + quoted_for_message(name));
}

// The two coordinates of a `mouse` command, whole numbers within the range.
std::optional<std::pair<int, int>> mouse_position(std::string_view argument) {
  std::istringstream in{std::string(argument)};
  // The third word is there to catch a surplus: `10 20 30` fills it and is refused, while `10`
  // alone leaves the second one empty.
  std::string words[3];
  in >> words[0] >> words[1] >> words[2];
  if (words[1].empty() || !words[2].empty()) return std::nullopt;
  int xy[2];
  for (int i = 0; i < 2; ++i) {
    // One sign at most, then digits alone.
    const std::string& w = words[i];
    const bool negative = w[0] == '-';
    // from_chars takes no sign for an unsigned number, so one is stepped over here; `+-5` then
    // fails at its second sign and a lone `-` for want of digits.
    const char* first = w.data() + (negative || w[0] == '+' ? 1 : 0);
    unsigned long magnitude = 0;
    const auto [end, error] = std::from_chars(first, w.data() + w.size(), magnitude);
    // The range is tested before the narrowing to int, so 1000000 passes and 1000001 does not.
    if (error != std::errc{} || end != w.data() + w.size() || magnitude > static_cast<unsigned long>(kMouseRange))
      return std::nullopt;
    xy[i] = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
  }
  return std::pair{xy[0], xy[1]};
}

// Where a line stops being UTF-8 text (a NUL byte counts as not text).
std::optional<std::string> text_fault(std::string_view line) {
  // NUL is valid UTF-8, so it needs a test of its own. Byte positions in both messages count from
  // 1.
  if (const size_t nul = line.find('\0'); nul != std::string_view::npos)
    return "a NUL byte (byte " + std::to_string(nul + 1) + " of the line)";
  if (const size_t bad = invalid_utf8_at(line); bad != std::string_view::npos)
    return "not UTF-8 text from byte " + std::to_string(bad + 1) + " of the line";
  return std::nullopt;
}

// Where the first word of a line ends: at a space or a tab.
size_t word_end(std::string_view s) {
  const size_t at = s.find_first_of(" \t");
  return at == std::string_view::npos ? s.size() : at;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// The loop settles the form before from_chars converts, since from_chars alone would also take
// `inf` or `nan`. `-.5` has one digit and one point and gives -0.5; `1.2.3` stops at its second
// point.
std::optional<double> decimal_number(std::string_view text) {
  size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  const size_t first = i;
  size_t digits = 0, points = 0;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      ++digits;
    else if (text[i] == '.' && ++points == 1)
      continue;
    else
      return std::nullopt;
  }
  // Turns away empty text as well as `+` and `.`, so text[0] exists when the sign is applied at
  // the end.
  if (digits == 0) return std::nullopt;
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data() + first, text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return text[0] == '-' ? -value : value;
}

std::optional<std::string> key_text(std::string_view name) {
  // The arrow keys are two characters, a NUL and a code; without the explicit length the string
  // would end at the NUL.
  static const std::map<std::string, std::string, std::less<>> named = {{"Enter", "\r"},
                                                                        {"Esc", "\x1b"},
                                                                        {"Space", " "},
                                                                        {"Backspace", "\b"},
                                                                        {"Tab", "\t"},
                                                                        {"Up", std::string("\0H", 2)},
                                                                        {"Down", std::string("\0P", 2)},
                                                                        {"Left", std::string("\0K", 2)},
                                                                        {"Right", std::string("\0M", 2)}};
  if (name.size() == 1) return std::string(name);
  if (const auto it = named.find(name); it != named.end()) return it->second;
  if (name.size() >= 2 && name[0] == 'F') {
    // atoi ignores what follows the digits, so n is printed back and compared: `F1x` and `F01` are
    // refused. F1 becomes NUL and 59, F10 NUL and 68.
    const int n = std::atoi(std::string(name.substr(1)).c_str());
    if (n >= 1 && n <= 10 && std::to_string(n) == name.substr(1))
      return std::string(1, '\0') + static_cast<char>(58 + n);
  }
  // A single non-ASCII character, given in UTF-8.
  const auto decoded = decode_utf8(name);
  if (decoded.size() == 1) return std::string(name);
  return std::nullopt;
}

// Blank and comment lines are counted too, so that messages give the line's place in the script.
// The first fault ends the parse, and no commands are returned.
std::vector<ScriptCommand> parse_script(std::string_view text) {
  std::vector<ScriptCommand> commands;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    // `type` takes its text from raw, where the carriage return of a CR LF ending would count as a
    // typed Enter.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string stripped = trim(raw);
    if (stripped.empty() || stripped[0] == '#') continue;
    // Comes after the skip, so a comment may hold bytes that are not UTF-8. It looks at raw, not
    // stripped, so that byte positions count from the line's start.
    if (const auto fault = text_fault(raw)) throw std::invalid_argument("line " + std::to_string(line) + ": " + *fault);
    const size_t verb_end = word_end(stripped);
    ScriptCommand c{stripped.substr(0, verb_end), trim(std::string_view(stripped).substr(verb_end)), line};
    if (c.verb == "type") {
      // Every character after "type" and its one separator counts, blanks
      // included.
      const size_t at = raw.find("type") + 4;
      // at is the index of the separator: in `type  ab`, with two spaces, it is 4 and the argument
      // is ` ab`. An empty argument is allowed and queues no key.
      c.argument = at < raw.size() ? raw.substr(at + 1) : "";
    }
    const auto bad = [&](const std::string& why) {
      return std::invalid_argument("line " + std::to_string(line) + ": " + why);
    };
    if (c.verb == "key") {
      if (!key_text(c.argument)) throw bad("unknown key " + quoted_for_message(c.argument));
    } else if (c.verb == "wait") {
      const auto seconds = decimal_number(c.argument);
      if (!seconds || *seconds < 0) throw bad("wait needs a decimal number of seconds");
    } else if (c.verb == "mouse") {
      if (!mouse_position(c.argument))
        throw bad("mouse needs X Y, whole numbers from -" + std::to_string(kMouseRange) + " to " +
                  std::to_string(kMouseRange));
    } else if (c.verb == "press" || c.verb == "release") {
      // Called for its exception alone; the bit is looked up again when the command runs.
      button_bit(c.argument, line);
    } else if (c.verb == "shot" || c.verb == "text") {
      if (c.argument.empty()) throw bad(c.verb + " needs a file name");
    } else if (c.verb != "type") {
      throw bad("unknown command " + quoted_for_message(c.verb));
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

// A row below 1 or past the last line gives an empty string.
std::string Capture::text_row(int r) const {
  std::istringstream in(text);
  std::string line;
  for (int i = 1; i <= r && std::getline(in, line); ++i) {
    if (i == r) return line;
  }
  return {};
}

HeadlessHost::HeadlessHost(std::vector<ScriptCommand> script, Options options)
    : script_(std::move(script)), options_(std::move(options)) {}

void HeadlessHost::event(std::string line) {
  if (options_.echo_events) std::cout << line << std::endl;
  events_.push_back(std::move(line));
}

Capture HeadlessHost::capture() const {
  Capture c;
  c.width = display_.width();
  c.height = display_.height();
  const uint8_t* page = display_.page(display_.visible_page());
  c.indices.assign(page, page + c.width * c.height);
  c.palette = display_.palette();
  c.text = visible_text(display_, display_.visible_page());
  return c;
}

// All commands up to the next wait run within one poll, so a `press` followed directly by its
// `release` is never seen by the program; a `wait` must stand between them.
void HeadlessHost::run_due_commands() {
  while (next_command_ < script_.size() && elapsed_ >= hold_until_) {
    const ScriptCommand& c = script_[next_command_++];
    if (c.verb == "key") {
      keys_.push_back(*key_text(c.argument));
      key_progress_at_ = elapsed_;
    } else if (c.verb == "type") {
      // Each character becomes a key of its own, as next_key hands out one entry at a time.
      for (char32_t ch : decode_utf8(c.argument)) {
        std::string one;
        append_utf8(one, ch);
        keys_.push_back(one);
      }
      key_progress_at_ = elapsed_;
    } else if (c.verb == "wait") {
      // Counts from the moment the command runs: at 2.0 seconds, `wait 0.5` holds the script until
      // 2.5.
      hold_until_ = elapsed_ + *decimal_number(c.argument);
    } else if (c.verb == "mouse") {
      std::tie(mouse_.x, mouse_.y) = *mouse_position(c.argument);
    } else if (c.verb == "press") {
      mouse_.buttons |= button_bit(c.argument, c.line);
    } else if (c.verb == "release") {
      mouse_.buttons &= ~button_bit(c.argument, c.line);
    } else if (c.verb == "shot" || c.verb == "text") {
      take_capture(c);
    }
  }
}

void HeadlessHost::take_capture(const ScriptCommand& c) {
  Capture shot = capture();
  if (!options_.write_files) {
    // A later capture of the same name replaces the earlier one.
    captures_[c.argument] = std::move(shot);
    return;
  }
  // Written, a capture is not kept: a long script may take thousands.
  try {
    if (c.verb == "shot") {
      write_png(c.argument, shot);
    } else {
      write_text(c.argument, shot);
    }
  } catch (const std::runtime_error& e) {
    throw HostFailure{"line " + std::to_string(c.line) + ": " + e.what()};
  }
}

// The run stops once the script is used up and every typed key was read, or
// a while after when the program reads no more of them; and at its limit.
void HeadlessHost::stop_when_done() {
  // The hold is tested so that a closing `wait` lasts its full length. The time allowed for unread
  // keys counts from the later of the hold's end and the last key queued or read: with these at 12
  // and 20 seconds, the run stops after 50.
  if (next_command_ >= script_.size() && elapsed_ >= hold_until_ &&
      (keys_.empty() || elapsed_ - std::max(hold_until_, key_progress_at_) > kUnreadKeysTime))
    throw HostClosed{};
  if (elapsed_ > options_.time_limit) {
    if (!timed_out_) event("timeout " + number_text(options_.time_limit));
    timed_out_ = true;
    throw HostClosed{};
  }
}

void HeadlessHost::poll() {
  ++polls_;
  // Each poll costs time, so a program that does nothing but poll still reaches the end of a
  // `wait` and the time limit. Commands run before the stop is considered, so a closing `shot` is
  // taken before HostClosed is thrown.
  elapsed_ += kPollStep;
  run_due_commands();
  stop_when_done();
}

MouseState HeadlessHost::mouse() {
  // mouse_ keeps the scripted place as given and only this copy is limited, to the display's size
  // at the time of the call: x 700 on a display 640 wide reads as 639.
  MouseState m = mouse_;
  m.x = std::clamp(m.x, 0, display_.width() - 1);
  m.y = std::clamp(m.y, 0, display_.height() - 1);
  return m;
}

std::optional<std::string> HeadlessHost::next_key() {
  if (keys_.empty()) return std::nullopt;
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  key_progress_at_ = elapsed_;
  return k;
}

// Wraps at midnight: a clock of 86399 with 2 seconds elapsed gives 1.
double HeadlessHost::time_of_day() { return std::fmod(options_.clock + elapsed_, 86400.0); }

// Moves the clock and nothing else; commands that come due meanwhile run at the next poll.
void HeadlessHost::wait(double seconds) {
  if (seconds > 0) elapsed_ += seconds;
}

void HeadlessHost::tone(double hz, double, double ticks) {
  event("tone " + number_text(hz) + " " + number_text(ticks));
}

void HeadlessHost::music(const std::string& text, const std::vector<Note>&) { event("music " + quoted(text)); }

void HeadlessHost::console(const std::string& text) {
  std::string line = text;
  if (!line.empty() && line.back() == '\n') line.pop_back();
  event("console " + quoted(line));
}

bool SimRunResult::has_event(std::string_view line) const {
  return std::find(events.begin(), events.end(), line) != events.end();
}

SimRunResult simrun_in(std::span<const ProgramInfo> programs, std::string_view program, std::string_view script,
                       SimRunOptions options) {
  HeadlessHost::Options o;
  if (options.clock) o.clock = *options.clock;
  o.mouse = !options.no_mouse;
  o.time_limit = options.time_limit;
  HeadlessHost host(parse_script(script), o);
  SimRunResult result;
  result.status = run_chain(host, programs, program);
  // The time limit throws the same HostClosed as a finished script, so the flag tells them apart
  // and overrides the chain's status.
  if (host.timed_out()) result.status = simrun_status::kTimeLimit;
  result.screen = host.capture();
  result.events = host.events();
  result.captures = host.captures();
  result.elapsed = host.elapsed();
  return result;
}

}  // namespace rt
