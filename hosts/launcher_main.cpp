// A deliverable of the collection: opens the window and runs the program
// named at build time, and every program it starts by name.
#include <iostream>

#include "hosts/collection.h"
#include "hosts/window_host.h"

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME must name the program this executable starts"
#endif

int main() {
  try {
    rt::WindowHost host(PROGRAM_NAME);
    return rt::run_chain(host, rt::collection(), PROGRAM_NAME);
  } catch (const std::exception& e) {
    std::cerr << PROGRAM_NAME << ": " << e.what() << "\n";
    return 1;
  }
}
