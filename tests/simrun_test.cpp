// simrun and the headless host at the edges where outside data comes in:
// the options, the script, the files it writes, the time a run may take.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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

// Runs a shell command in `folder`, with $SIMRUN naming the simrun
// executable; stops it after a minute.
Outcome shell_process(const Folder& folder, const std::string& command) {
  std::ofstream(folder / "run.sh") << command << "\n";
  const std::string line =
      "cd '" + folder.path().string() + "' && SIMRUN='" + HOSTS_DIR + "/simrun' timeout 60 sh run.sh >stdout 2>stderr";
  const int wait_status = std::system(line.c_str());
  return {WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1, read_file(folder / "stdout"),
          read_file(folder / "stderr")};
}

bool reports_a_program_error(const Outcome& o) {
  return o.out.find("\nerror ") != std::string::npos || o.out.rfind("error ", 0) == 0;
}

// ---- Options and the script file ---------------------------------------

TEST(SimrunOptions, TheClockIsAFiniteTimeOfDay) {
  Folder folder;
  for (const char* clock : {"nan", "", "inf", "-1", "86400", "1e400", "12abc", " ", "0x10", "1e3", " 16", "16 "})
    EXPECT_EQ(simrun_process(folder, {"--clock", clock, "kinet"}).status, status::kUsage) << '"' << clock << '"';
  for (const char* clock : {"0", "86399.5", "16", ".5"})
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

// Scripts are read up to a cap: a device or a FIFO named as the script is
// refused at once, and standard input, a pipe as well, is read up to the cap.
TEST(SimrunScript, AnEndlessScriptIsRefusedAtItsCap) {
  Folder folder;
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  const struct {
    const char* command;
    int status;
    const char* message;
  } cases[] = {
      {"\"$SIMRUN\" kinet /dev/zero", status::kNoScript, "simrun: cannot read /dev/zero: not a regular file"},
      {"\"$SIMRUN\" kinet fifo", status::kNoScript, "simrun: cannot read fifo: not a regular file"},
      {"\"$SIMRUN\" kinet - < /dev/zero", status::kNoScript, "simrun: cannot read -: longer than 64 MiB"},
      {"yes 'wait 1' | \"$SIMRUN\" kinet -", status::kNoScript, "simrun: cannot read -: longer than 64 MiB"},
      {"printf 'key 6\\n' | \"$SIMRUN\" kinet -", 0, ""},
  };
  for (const auto& c : cases) {
    const Outcome o = shell_process(folder, c.command);
    EXPECT_EQ(o.status, c.status) << c.command << ": " << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.command << ": " << o.err;
    EXPECT_EQ(o.out, c.status == 0 ? "end 0\n" : "") << c.command;
  }
  // Just at the cap, a script is read.
  std::ofstream(folder / "large") << std::string(rt::kMostScriptBytes - 6, '#') << "\nkey 6";
  EXPECT_EQ(simrun_process(folder, {"kinet", "large"}).status, 0);
}

// Numbers are decimal, words are separated by spaces or tabs, and a
// byte-order mark may open a script.
TEST(SimrunScript, ScriptTextAndNumbers) {
  const struct {
    const char* text;
    std::optional<double> value;
  } numbers[] = {
      {"16", 16},  {"0.5", 0.5}, {".5", 0.5},   {"5.", 5},     {"+2", 2},   {"007", 7},  {"0x10", {}}, {"0X10", {}},
      {"1e3", {}}, {"1E-3", {}}, {"0x1p4", {}}, {"inf", {}},   {"nan", {}}, {"", {}},    {".", {}},    {"+", {}},
      {" 1", {}},  {"1 ", {}},   {"1\t", {}},   {"1.2.3", {}}, {"1,5", {}}, {"++1", {}}, {"١", {}},
  };
  for (const auto& n : numbers) EXPECT_EQ(rt::decimal_number(n.text), n.value) << '"' << n.text << '"';

  const struct {
    std::string line;
    const char* verb;
    const char* argument;
  } accepted[] = {
      {"\xEF\xBB\xBFkey a", "key", "a"},    {"key\ta", "key", "a"},
      {"\tmouse\t1\t2\t", "mouse", "1\t2"}, {"wait\t0.5", "wait", "0.5"},
      {"press \t left", "press", "left"},   {"type\tab c", "type", "ab c"},
      {"type \tab", "type", "\tab"},        {"shot\ta b.png", "shot", "a b.png"},
  };
  for (const auto& a : accepted) {
    const auto commands = rt::parse_script(a.line + "\n");
    ASSERT_EQ(commands.size(), 1u) << a.line;
    EXPECT_EQ(commands[0].verb, a.verb) << a.line;
    EXPECT_EQ(commands[0].argument, a.argument) << a.line;
  }
  // A mark anywhere but at the start is no blank.
  for (const char* bad : {"wait 1e3", "wait 16s", "key a\n\xEF\xBB\xBFkey b", "key a \xEF\xBB\xBF"})
    EXPECT_THROW(rt::parse_script(bad), std::invalid_argument) << bad;

  // A script written by an editor that marks its files and indents with tabs.
  Folder folder;
  const Outcome o = simrun_process(folder, {"kinet", "-"}, "\xEF\xBB\xBF\twait\t0.5\r\nkey\t6\r\n");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "end 0\n");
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
      {"mouse +-5 2", "mouse needs X Y"},
      {"mouse 5 +-0", "mouse needs X Y"},
      {"mouse -+5 2", "mouse needs X Y"},
      {"mouse --5 2", "mouse needs X Y"},
      {"mouse - 2", "mouse needs X Y"},
      {"wait inf", "wait needs a decimal number of seconds"},
      {"wait 0x10", "wait needs a decimal number of seconds"},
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
  for (const char* good : {"mouse -1000000 +1000000", "mouse 0 0", "mouse -0 +0", "type é à ü", "wait 0.5", "key é"})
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

// A capture reads as the picture does: a letter covered by a later fill or
// wipe reads as a blank; a line across a letter leaves it.
void cover_some_letters() {
  sim::set_screen(9);
  sim::set_colors(14);
  sim::print_at(1, 1, "ABCDEFGH");
  sim::fill_box(8, 0, 15, 13, 0);     // B wiped
  sim::fill_box(16, 0, 23, 13, 14);   // C covered in its own colour
  sim::fill_box(24, 0, 31, 13, 4);    // D covered in another
  sim::draw_line(32, 7, 47, 7, 4);    // E and F crossed by a line
  sim::draw_line(51, 0, 51, 13, 14);  // G crossed in its own colour
  sim::fill_box(56, 0, 63, 6, 0);     // the top half of H wiped
  for (;;) sim::read_key();
}

TEST(SimrunCaptures, TheTextReadsAsThePictureShows) {
  const auto fixture = testing_support::run_body(cover_some_letters, "wait 0.1\n");
  EXPECT_EQ(testing_support::text_at(fixture.screen, 1, 1, 9), "A   EFG  ");

  // VIREX's distance after 60 "+" is written over its longer values, and
  // KADRO5's confirmation over the prompt, each on a panel drawn anew.
  const struct {
    const char* program;
    std::string script;
    int row, column;
    std::string reads;
    int x1, x2, y1, y2;  // the cells of the old text's tail, now of one colour
  } cases[] = {
      {"virex", "wait 0.5\nkey x\nwait 0.1\nkey x\nwait 0.1\ntype " + testing_support::repeat("+", 60) + "\nwait 0.1\n",
       9, 60, "R1 =  1  m" + std::string(11, ' '), 8 * 70, 8 * 71 - 1, 14 * 8, 14 * 9 - 1},
      {"kadro5", "wait 0.8\nkey x\nwait 1.2\ntype +25\nwait 3\n", 2, 4, "  Validez la vitesse angulaire    ", 8 * 33,
       8 * 36 - 1, 14 * 1, 14 * 2 - 1},
  };
  for (const auto& c : cases) {
    const auto r = rt::simrun(c.program, c.script);
    EXPECT_EQ(testing_support::text_at(r.screen, c.row, c.column, rt::decode_utf8(c.reads).size()), c.reads)
        << c.program;
    const int background = r.screen.index(c.x1, c.y1);
    EXPECT_EQ(testing_support::count_colour(r.screen, c.x1, c.y1, c.x2, c.y2, background),
              (c.x2 - c.x1 + 1) * (c.y2 - c.y1 + 1))
        << c.program;
  }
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

// Every console face is read as a program starts: without one, the program
// stops before its first screen with the report it would have given there.
// chromix writes in no console font and starts without them.
TEST(SimrunFiles, AMissingConsoleFaceStopsTheProgramAsItStarts) {
  Folder folder;
  fs::create_directories(folder / "fonts");
  for (const auto& file : fs::directory_iterator("/usr/share/consolefonts")) {
    const std::string name = file.path().filename().string();
    if (name.ends_with("14.psf.gz") || name.ends_with("16.psf.gz")) fs::copy(file.path(), folder / "fonts" / name);
  }
  const std::string fonts = "CONSOLE_FONT_DIR=" + (folder / "fonts").string();
  for (const char* name : {"sillo1", "kinet"}) {
    const Outcome o = simrun_process(folder, {name, "-"}, "wait 0.2\ntext menu.txt\n", {fonts});
    EXPECT_EQ(o.status, 2) << name;
    EXPECT_EQ(o.out, "error no console font 8x8 in " + (folder / "fonts").string() +
                         " (install the console-setup-linux package)\nend 2\n")
        << name;
    EXPECT_FALSE(fs::exists(folder / "menu.txt")) << name;
  }
  const Outcome chromix = simrun_process(folder, {"chromix", "-"}, "wait 0.5\n", {"CONSOLE_FONT_DIR=/nowhere"});
  EXPECT_EQ(chromix.status, 0) << chromix.err;
  EXPECT_EQ(chromix.out, "");
}

// A file a program cannot do without stops it as a missing console font does.
TEST(SimrunFiles, AMissingFileIsARunTimeError) {
  const auto r = testing_support::run_body([] { rt::fail_missing("police introuvable : x.jhf"); });
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.events, (std::vector<std::string>{"error police introuvable : x.jhf", "end 2"}));
}

// chromix without its stroked fonts (hidden here by an empty folder mounted
// over theirs, where the machine allows it).
TEST(SimrunFiles, ChromixWithoutItsFontsEndsWithARunTimeError) {
  if (std::system("unshare -rm sh -c 'mount -t tmpfs none /usr/share/hershey-fonts' 2>/dev/null") != 0)
    GTEST_SKIP() << "no mount namespace to hide the fonts in";
  Folder folder;
  const Outcome o = shell_process(
      folder,
      "unshare -rm sh -c 'mount -t tmpfs none /usr/share/hershey-fonts && exec \"$SIMRUN\" chromix -' < /dev/null");
  EXPECT_EQ(o.status, 2) << o.err;
  const std::string report = "police introuvable : /usr/share/hershey-fonts/rowmant.jhf (paquet hershey-fonts-data)";
  EXPECT_EQ(o.out, "error " + report + "\nend 2\n");
  EXPECT_NE(o.err.find(report), std::string::npos) << o.err;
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
