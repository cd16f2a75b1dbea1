// simrun [--clock SECONDS] [--no-mouse] NAME [SCRIPT]
// Runs a program of the collection on the headless host, following the chain
// of programs it starts, and prints one event a line.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "hosts/collection.h"
#include "hosts/headless_host.h"

namespace {

int usage() {
  std::cerr << "usage: simrun [--clock SECONDS] [--no-mouse] NAME [SCRIPT|-]\n";
  return 64;
}

}  // namespace

int main(int argc, char** argv) {
  rt::HeadlessHost::Options options;
  options.write_files = true;
  options.echo_events = true;
  int i = 1;
  for (; i < argc && std::string(argv[i]).rfind("--", 0) == 0; ++i) {
    const std::string opt = argv[i];
    if (opt == "--no-mouse") {
      options.mouse = false;
    } else if (opt == "--clock" && i + 1 < argc) {
      char* end = nullptr;
      options.clock = std::strtod(argv[++i], &end);
      if (*end || options.clock < 0 || options.clock >= 86400) return usage();
    } else {
      return usage();
    }
  }
  if (i >= argc || argc - i > 2) return usage();
  const std::string name = argv[i];
  std::string script;
  if (i + 1 < argc) {
    const std::string source = argv[i + 1];
    if (source == "-") {
      script.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
      std::ifstream in(source, std::ios::binary);
      if (!in) {
        std::cerr << "simrun: cannot read " << source << "\n";
        return 66;
      }
      script.assign(std::istreambuf_iterator<char>(in), {});
    }
  }
  try {
    rt::HeadlessHost host(rt::parse_script(script), options);
    return rt::run_chain(host, rt::collection(), name);
  } catch (const std::exception& e) {
    std::cerr << "simrun: " << e.what() << "\n";
    return 65;
  }
}
