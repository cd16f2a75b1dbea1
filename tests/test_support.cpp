/*
 * Writes scripts of random keys, and runs a bare function as the program "test" in a table holding
 * nothing else, so that a test can drive code that is not in the collection.
 */
#include "tests/test_support.h"

#include <random>

namespace testing_support {

std::string random_key_script(unsigned seed, size_t count, std::string_view alphabet) {
  std::mt19937 rng(seed);
  // The alphabet must not be empty, or size() - 1 wraps round to the largest size_t.
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> pause(0, 9);
  std::string script;
  for (size_t i = 0; i < count; ++i) {
    const char c = alphabet[pick(rng)];
    script += c == '\r' ? "key Enter\n" : c == ' ' ? "key Space\n" : std::string("key ") + c + "\n";
    // Mostly short pauses, now and then a longer one, so that animations run.
    script += "wait " + std::string(pause(rng) == 0 ? "2" : "0.05") + "\n";
  }
  return script;
}

}  // namespace testing_support

namespace testing_support {

rt::SimRunResult run_body(void (*body)(), std::string_view script, rt::SimRunOptions options) {
  const rt::ProgramInfo programs[] = {{"test", body}};
  return rt::simrun_in(programs, "test", script, options);
}

}  // namespace testing_support
