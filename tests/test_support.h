// Helpers for tests that drive programs through the headless host.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "hosts/headless_host.h"
#include "runtime/utf8.h"

namespace testing_support {

// `length` characters of row `row` from column `column` (1-based) of a text
// capture, in UTF-8.
inline std::string text_at(const rt::Capture& capture, int row, int column, size_t length) {
  const std::u32string line = rt::decode_utf8(capture.text_row(row));
  std::string out;
  for (size_t i = static_cast<size_t>(column - 1); i < line.size() && i < static_cast<size_t>(column - 1) + length; ++i)
    rt::append_utf8(out, line[i]);
  return out;
}

// Whether `text` stands at (row, column) of the capture.
inline ::testing::AssertionResult has_text(const rt::Capture& capture, int row, int column, std::string_view text) {
  const size_t length = rt::decode_utf8(text).size();
  const std::string found = text_at(capture, row, column, length);
  if (found == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << row << "," << column << ") found \"" << found << "\", expected \""
                                       << text << "\"";
}

// The number of pixels of a colour index inside a rectangle (inclusive).
inline int count_colour(const rt::Capture& capture, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (capture.index(x, y) == colour) ++n;
  return n;
}

// Whether a run stopped on a run-time error.
inline bool has_error(const rt::SimRunResult& result) {
  for (const auto& e : result.events)
    if (e.rfind("error ", 0) == 0) return true;
  return false;
}

// How many of a run's events are exactly `line`.
inline int count_events(const rt::SimRunResult& result, std::string_view line) {
  int n = 0;
  for (const auto& e : result.events)
    if (e == line) ++n;
  return n;
}

// `keys` written `times` times over, for a script's "type" command.
inline std::string repeat(std::string_view keys, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += keys;
  return out;
}

// A "type" command for keys that may be none.
inline std::string type_keys(std::string_view keys) { return keys.empty() ? "" : "type " + std::string(keys) + "\n"; }

// `times` "key" commands of one key (a character or a key name such as Enter).
inline std::string key_lines(std::string_view key, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += "key " + std::string(key) + "\n";
  return out;
}

// A script of `count` random keys drawn from `alphabet`, with short waits so
// that the program runs between them; deterministic for a seed.
std::string random_key_script(unsigned seed, size_t count, std::string_view alphabet = "0123456789aAqQoOnN+-x \r");

}  // namespace testing_support

namespace rt {

// Runs a program of the collection on the headless host with a script, in
// this process; captures are kept in the result, not written. (Tests that
// call it link the collection.)
SimRunResult simrun(std::string_view program, std::string_view script, SimRunOptions options = {});

}  // namespace rt

namespace testing_support {

// Runs `body` as a program of its own on the headless host with a script,
// and gives what the run showed; `result.screen` is the final screen.
rt::SimRunResult run_body(void (*body)(), std::string_view script = "", rt::SimRunOptions options = {});

}  // namespace testing_support
