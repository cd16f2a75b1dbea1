// Programs of the collection and the chain of programs started by name.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "runtime/host.h"

namespace rt {

// A program of the collection: its lower-case name and its entry point. A
// program ends by returning (status 0), by end_program, or by starting
// another program by name.
struct ProgramInfo {
  std::string_view name;
  void (*entry)();
  // Whether the program writes in the console fonts: every face of them is
  // then read before it starts, so that a missing one stops it at once
  // rather than at its first screen of that size.
  bool console_text = true;
};

// Control flow out of a running program.
struct StartProgram {
  std::string name;
};
struct EndProgram {
  int status = 0;
};
struct RuntimeFault {
  std::string report;
};

[[noreturn]] void start_program(std::string_view name);
[[noreturn]] void end_program(int status = 0);
// Stops the program with the run-time's report (on screen and on standard
// error) and a non-zero status.
[[noreturn]] void fail(std::string_view report);
// Stops the program because a file it needs (a font) cannot be read: an
// error report without a screen, which may need what is missing, and the
// run-time's error status.
[[noreturn]] void fail_missing(std::string_view report);

// The host of the running chain.
Host& host();

// Runs `first` and every program started after it by name, in this process,
// on `host`, and returns the status of the last one. A name missing from the
// collection shows a message, waits for a key and gives status 1; a run-time
// error gives status 2; a closed host gives 0. A HostFailure passes through.
int run_chain(Host& host, std::span<const ProgramInfo> collection, std::string_view first);

// Hooks called before each program of a chain starts (so that a layer can
// reset its own state); at most a few are registered at start-up.
void on_program_start(void (*hook)());

}  // namespace rt
