// Writes the presentation background of chromix, MOLVER0.ROM and MOLVER1.ROM,
// into the folder given (the current one by default).
#include <iostream>

#include "colour/molver_art.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: make_molver [FOLDER]\n";
    return 2;
  }
  std::string error;
  if (!colour::write_molver_files(argc == 2 ? argv[1] : ".", error)) {
    std::cerr << "make_molver: " << error << "\n";
    return 1;
  }
  return 0;
}
