// simrun [--clock SECONDS] [--no-mouse] NAME [SCRIPT]
// Runs a program of the collection on the headless host, following the chain
// of programs it starts, and prints one event a line. The exit status is the
// program's, or one of simrun_status when simrun itself stops the run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "hosts/collection.h"
#include "hosts/headless_host.h"

namespace {

namespace status = rt::simrun_status;

int usage() {
  std::cerr << "usage: simrun [--clock SECONDS] [--no-mouse] NAME [SCRIPT|-]\n";
  return status::kUsage;
}

// A time of day in seconds: a decimal number from 0 up to a day.
std::optional<double> time_of_day(const char* text) {
  const auto seconds = rt::decimal_number(text);
  if (!seconds || *seconds < 0 || *seconds >= 86400) return std::nullopt;
  return seconds;
}

// The whole script from a regular file or, for "-", standard input (a pipe
// as well); nothing, with the reason in `why`, when it cannot be read. At
// most rt::kMostScriptBytes are read, so that an endless source (a device, a
// pipe that never closes) is refused rather than filling memory.
std::optional<std::string> read_script(const std::string& source, std::string& why) {
  int fd = STDIN_FILENO;
  if (source != "-") {
    // Not blocking, so that opening a FIFO without a writer returns at once.
    fd = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      why = std::strerror(errno);
      return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
      why = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
      why = std::strerror(EISDIR);
    else if (!S_ISREG(info.st_mode))
      why = "not a regular file";
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
      why = std::strerror(errno);
  }
  std::string script;
  if (why.empty()) {
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
      if (n <= 0) continue;
      script.append(buffer, static_cast<size_t>(n));
      if (script.size() > rt::kMostScriptBytes) {
        why = "longer than " + std::to_string(rt::kMostScriptBytes >> 20) + " MiB";
        break;
      }
    }
    if (n < 0) why = std::strerror(errno);
  }
  if (fd != STDIN_FILENO) ::close(fd);
  if (!why.empty()) return std::nullopt;
  return script;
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
      const auto clock = time_of_day(argv[++i]);
      if (!clock) return usage();
      options.clock = *clock;
    } else {
      return usage();
    }
  }
  if (i >= argc || argc - i > 2) return usage();
  const std::string name = argv[i];
  std::string script;
  if (i + 1 < argc) {
    std::string why;
    const auto text = read_script(argv[i + 1], why);
    if (!text) {
      std::cerr << "simrun: cannot read " << argv[i + 1] << ": " << why << "\n";
      return status::kNoScript;
    }
    script = *text;
  }
  std::optional<rt::HeadlessHost> host;
  try {
    host.emplace(rt::parse_script(script), options);
  } catch (const std::invalid_argument& e) {
    std::cerr << "simrun: " << e.what() << "\n";
    return status::kScriptError;
  }
  try {
    const int chain_status = rt::run_chain(*host, rt::collection(), name);
    if (host->timed_out()) {
      std::cerr << "simrun: stopped at the time limit of " << options.time_limit << " virtual seconds\n";
      return status::kTimeLimit;
    }
    return chain_status;
  } catch (const rt::HostFailure& failure) {
    std::cerr << "simrun: " << failure.message << "\n";
    return status::kHostError;
  } catch (const std::exception& e) {
    std::cerr << "simrun: " << e.what() << "\n";
    return status::kHostError;
  }
}
