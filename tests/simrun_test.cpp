// simrun and the headless host at the edges where outside data comes in:
// the options, the script, the files it writes, the time a run may take.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/program.h"
#include "runtime/sim.h"
#include "runtime/utf8.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;
namespace status = rt::simrun_status;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of its own for a test, removed afterwards.
class Folder {
 public:
  Folder() : path_(fs::temp_directory_path() / ("simrun-test-" + std::to_string(::getpid()) + "-" + name())) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  static std::string name() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
  }
  fs::path path_;
};

struct Outcome {
  int status = -1;  // the exit status; -1 when it had to be stopped
  std::string out, err;
};

// Runs the simrun executable in `folder` with the script on its standard
// input and the given environment added; stops it after a minute.
Outcome simrun_process(const Folder& folder, const std::vector<std::string>& arguments, const std::string& script = "",
                       const std::vector<std::string>& environment = {}) {
  const fs::path input = folder / "stdin", output = folder / "stdout", errors = folder / "stderr";
  std::ofstream(input, std::ios::binary) << script;
  const std::string program = std::string(HOSTS_DIR) + "/simrun";
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : environment) ::putenv(const_cast<char*>(e.c_str()));
    const int in = ::open(input.c_str(), O_RDONLY), out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
              err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || ::chdir(folder.path().c_str()) != 0) ::_exit(127);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  Outcome outcome;
  int wait_status = 0;
  // A guard against a hang, not a timing: 12,000 naps of 5 ms last a minute
  // at least, and longer on a busy machine, where the run is slower too.
  for (int naps = 0; ::waitpid(child, &wait_status, WNOHANG) == 0; ++naps) {
    if (naps == 12000) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &wait_status, 0);
      ADD_FAILURE() << "simrun did not end within a minute";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(wait_status)) outcome.status = WEXITSTATUS(wait_status);
  outcome.out = read_file(output);
  outcome.err = read_file(errors);
  return outcome;
}

bool reports_a_program_error(const Outcome& o) {
  return o.out.find("\nerror ") != std::string::npos || o.out.rfind("error ", 0) == 0;
}

// ---- Options and the script file ---------------------------------------

TEST(SimrunOptions, TheClockIsAFiniteTimeOfDay) {
  Folder folder;
  for (const char* clock : {"nan", "", "inf", "-1", "86400", "1e400", "12abc", " "})
    EXPECT_EQ(simrun_process(folder, {"--clock", clock, "kinet"}).status, status::kUsage) << '"' << clock << '"';
  for (const char* clock : {"0", "86399.5"})
    EXPECT_EQ(simrun_process(folder, {"--clock", clock, "kinet"}).status, 0) << clock;
}

TEST(SimrunScript, AScriptThatCannotBeReadIsSaidAndEndsWith66) {
  Folder folder;
  std::ofstream(folder / "plain") << "key 1\n";
  for (const auto& [path, reason] : {std::pair{folder.path().string(), "Is a directory"},
                                     {(folder / "missing").string(), "No such file"},
                                     {(folder / "plain" / "below").string(), "Not a directory"}}) {
    const Outcome o = simrun_process(folder, {"kinet", path});
    EXPECT_EQ(o.status, status::kNoScript) << path;
    EXPECT_NE(o.err.find("simrun: cannot read " + path + ": " + reason), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "") << path;
  }
}

// Each bad line is a script error naming its line, and quotes at most the
// first 80 bytes of what it found there.
TEST(SimrunScript, BadLinesAreScriptErrorsWithTheirLine) {
  const std::string long_word(5000, 'x'), long_accents = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += "é";
    return s;
  }();
  const std::pair<std::string, std::string> cases[] = {
      {"mouse 1 2 3", "mouse needs X Y"},
      {"mouse 1.5 2", "mouse needs X Y"},
      {"mouse 1e3 2", "mouse needs X Y"},
      {"mouse 1000001 0", "mouse needs X Y"},
      {"mouse 0 -1000001", "mouse needs X Y"},
      {"mouse 2147483647 -2147483648", "mouse needs X Y"},
      {"mouse 99999999999999999999 0", "mouse needs X Y"},
      {"wait inf", "wait needs a number of seconds"},
      {std::string("key a\0", 6), "a NUL byte (byte 6 of the line)"},
      {std::string("shot a\0b.png", 12), "a NUL byte"},
      {"type h\xffllo", "not UTF-8 text from byte 7"},
      {"shot \xc0\xaf.png", "not UTF-8"},      // an overlong "/"
      {"text \xed\xa0\x80.txt", "not UTF-8"},  // a surrogate
      {"type \xf4\x90\x80\x80", "not UTF-8"},  // beyond U+10FFFF
      {"type ab\xe2\x82", "not UTF-8"},        // cut short
      {long_word, "unknown command \"" + std::string(80, 'x') + "\"…"},
      {"key " + long_accents, "unknown key \"" + long_accents.substr(0, 80) + "\"…"},
      {"press " + long_word, "unknown mouse button \"" + std::string(80, 'x') + "\"…"},
  };
  for (const auto& [line, message] : cases) {
    try {
      rt::parse_script("# a first line\nwait 1\n" + line + "\nkey a\n");
      ADD_FAILURE() << "accepted: " << line.substr(0, 40);
    } catch (const std::invalid_argument& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.rfind("line 3: ", 0), 0u) << what;
      EXPECT_NE(what.find(message), std::string::npos) << what;
      EXPECT_LT(what.size(), 130u) << line.substr(0, 40);
      EXPECT_EQ(rt::invalid_utf8_at(what), std::string_view::npos) << what;
    }
  }
  for (const char* good : {"mouse -1000000 +1000000", "mouse 0 0", "type é à ü", "wait 0.5", "key é"})
    EXPECT_NO_THROW(rt::parse_script(good)) << good;
}

TEST(SimrunScript, AScriptErrorEndsWith65BeforeAnyProgramRuns) {
  Folder folder;
  const Outcome o = simrun_process(folder, {"kinet", "-"}, "key 1\ntype caf\xe9\n");
  EXPECT_EQ(o.status, status::kScriptError);
  EXPECT_EQ(o.out, "");
  EXPECT_NE(o.err.find("simrun: line 2: not UTF-8 text from byte 9 of the line"), std::string::npos) << o.err;
}

// ---- The hand -----------------------------------------------------------

std::vector<rt::MouseState> hands;

void note_the_hand() {
  for (;;) {
    sim::read_key();
    const rt::MouseState m = rt::host().mouse();
    if (hands.empty() || m.x != hands.back().x || m.y != hands.back().y) hands.push_back(m);
  }
}

TEST(HeadlessHost, KeepsTheHandOnTheScreen) {
  hands.clear();
  testing_support::run_body(note_the_hand,
                            "mouse 5000 -20\nwait 0.1\nmouse -1000000 1000000\nwait 0.1\nmouse 320 175\nwait 0.1\n");
  ASSERT_EQ(hands.size(), 3u);
  EXPECT_EQ(std::pair(hands[0].x, hands[0].y), std::pair(639, 0));
  EXPECT_EQ(std::pair(hands[1].x, hands[1].y), std::pair(0, 349));
  EXPECT_EQ(std::pair(hands[2].x, hands[2].y), std::pair(320, 175));
}

// ---- Captures -----------------------------------------------------------

// A capture that cannot be written is the host's failure, not the program's:
// a message, a status of its own, no error event; nothing leaks on the way.
TEST(SimrunCaptures, AFailedWriteIsAHostError) {
  Folder folder;
  fs::create_directories(folder / "folder.png");
  fs::create_directories(folder / "folder.txt");
  for (const std::string verb : {"shot", "text"})
    for (const auto& [path, reason] : {std::pair{std::string("/dev/full"), "No space left on device"},
                                       {"no-such-folder/x", "No such file or directory"},
                                       {verb == "shot" ? "folder.png" : "folder.txt", "Is a directory"}}) {
      const Outcome o = simrun_process(folder, {"kinet", "-"}, "wait 0.5\n" + verb + " " + path + "\nkey 1\n");
      EXPECT_EQ(o.status, status::kHostError) << verb << " " << path;
      EXPECT_NE(o.err.find("simrun: line 2: cannot write " + path + ": " + reason), std::string::npos) << o.err;
      EXPECT_FALSE(reports_a_program_error(o)) << o.out;
    }
}

// A picture larger than the output buffer fails inside the PNG encoder.
TEST(SimrunCaptures, ALargePictureOnAFullDiskIsAHostError) {
  Folder folder;
  const Outcome o = simrun_process(folder, {"chromix", "-"}, "wait 0.5\nshot /dev/full\n");
  EXPECT_EQ(o.status, status::kHostError);
  EXPECT_NE(o.err.find("cannot write /dev/full: No space left on device"), std::string::npos) << o.err;
  EXPECT_FALSE(reports_a_program_error(o)) << o.out;
}

void show_a_line() {
  sim::set_screen(9);
  sim::print("une ligne");
  for (;;) sim::read_key();
}

TEST(SimrunCaptures, WrittenCapturesAreNotKept) {
  Folder folder;
  std::string script;
  for (int i = 0; i < 20; ++i) script += "text " + (folder / ("t" + std::to_string(i) + ".txt")).string() + "\n";
  script += "shot " + (folder / "s.png").string() + "\n";
  rt::HeadlessHost::Options options;
  options.write_files = true;
  rt::HeadlessHost host(rt::parse_script(script), options);
  const rt::ProgramInfo programs[] = {{"test", show_a_line}};
  EXPECT_EQ(rt::run_chain(host, programs, "test"), 0);
  EXPECT_TRUE(host.captures().empty());
  const std::string text = read_file(folder / "t19.txt");
  EXPECT_EQ(text.size(), 25u * 81u);
  EXPECT_EQ(text.rfind("une ligne", 0), 0u);
  EXPECT_EQ(read_file(folder / "s.png").substr(1, 3), "PNG");
}

// ---- How long a run goes on -----------------------------------------------

// Watches the clock and never reads a key.
void watch_the_clock() {
  for (;;) sim::clock_ticks();
}

TEST(SimrunTime, TheTimeLimitIsReportedWithAnEventAndAStatus) {
  rt::SimRunOptions options;
  options.time_limit = 2;
  const auto r = testing_support::run_body(watch_the_clock, "wait 5\n", options);
  EXPECT_EQ(r.status, status::kTimeLimit);
  EXPECT_EQ(r.events, std::vector<std::string>{"timeout 2"});
  EXPECT_NEAR(r.elapsed, 2, 0.01);
}

TEST(SimrunTime, TheExecutableEndsWithItsOwnStatusAtTheLimit) {
  Folder folder;
  const Outcome o = simrun_process(folder, {"kinet", "-"}, "wait 4000\n");
  EXPECT_EQ(o.status, status::kTimeLimit);
  EXPECT_EQ(o.out, "timeout 3600\n");
  EXPECT_NE(o.err.find("time limit"), std::string::npos) << o.err;
}

// Typed keys that the program never reads end the run a while after the
// script, not at the limit; keys read late still count.
void read_a_key_after(double seconds) {
  rt::host().wait(seconds);
  for (;;)
    if (sim::read_key() == "b") rt::host().console("b\n");
}

TEST(SimrunTime, KeysNobodyReadsEndTheRunAWhileAfterTheScript) {
  const auto ignored = testing_support::run_body(watch_the_clock, "wait 1\nkey a\n");
  EXPECT_EQ(ignored.status, 0);
  EXPECT_NEAR(ignored.elapsed, 1 + rt::HeadlessHost::kUnreadKeysTime, 0.1);

  const auto late = testing_support::run_body([] { read_a_key_after(20); }, "key b\n");
  EXPECT_TRUE(late.has_event("console \"b\""));
}

// ---- Files read at start ---------------------------------------------------

std::string last_line(const std::string& text) {
  const size_t end = text.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  const size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Without a console font every program name gets the same report: a
// message, an end event and the run-time's error status.
TEST(SimrunFiles, AMissingConsoleFontIsReportedAlikeForEveryName) {
  Folder folder;
  const std::string fonts = "CONSOLE_FONT_DIR=" + (folder / "no-fonts").string();
  for (const char* name : {"kinet", "no-such-program"}) {
    const Outcome o = simrun_process(folder, {name, "-"}, "key 1\n", {fonts});
    EXPECT_EQ(o.status, 2) << name;
    EXPECT_EQ(last_line(o.out), "end 2") << name << ": " << o.out;
    EXPECT_NE(o.err.find("no console font 8x14 in " + (folder / "no-fonts").string()), std::string::npos) << o.err;
  }
}

// A FIFO or a device under a font's name is no font, and opening it neither
// waits for a writer nor reads without end.
TEST(SimrunFiles, OnlyRegularFilesAreReadAsConsoleFonts) {
  Folder folder;
  ASSERT_EQ(::mkfifo((folder / "Uni2-VGA14.psf.gz").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder / "Uni1-VGA14.psf.gz");
  fs::create_directories(folder / "Lat15-VGA14.psf.gz");
  const Outcome o = simrun_process(folder, {"kinet", "-"}, "key 1\n", {"CONSOLE_FONT_DIR=" + folder.path().string()});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(last_line(o.out), "end 2");
  EXPECT_NE(o.err.find("no console font 8x14 in " + folder.path().string()), std::string::npos) << o.err;
}

// The backgrounds of chromix: the first regular file of the right size, from
// the current folder then beside the program (where the build puts them);
// what does not fit is passed over with a line, and a FIFO is no file.
TEST(SimrunFiles, ChromixPassesOverBackgroundsThatAreNotItsImages) {
  Folder folder;
  std::ofstream(folder / "MOLVER0.ROM", std::ios::binary) << std::string(30000, '\0');
  ASSERT_EQ(::mkfifo((folder / "MOLVER1.ROM").c_str(), 0600), 0);
  const Outcome o = simrun_process(folder, {"chromix", "-"}, "wait 0.5\n");
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.err.find("chromix : MOLVER0.ROM ignoré"), std::string::npos) << o.err;
  EXPECT_EQ(o.err.find("MOLVER1.ROM"), std::string::npos) << o.err;
  EXPECT_EQ(o.err.find("reste noir"), std::string::npos) << o.err;
}

}  // namespace
